// Names without a drive made full as Windows programs make them: against
// the current folder the program was started in, or a drive's own.
#pragma once

#include <string>
#include <string_view>

#include "core/command_line.h"

namespace kestrune {

class SystemFullNames final : public FullNames {
public:
    // GetFullPathNameW's answer; empty when it gives none.
    std::u16string FULL_NAME(std::u16string_view name) override;
    // GetLongPathNameW's answer, which asks the file system for each part;
    // empty when it gives none.
    std::u16string LONG_NAME(std::u16string_view name) override;
};

}  // namespace kestrune
