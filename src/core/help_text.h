#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// The help message in the current language, CR LF between its lines, the
// last naming the executable as Windows reports it, so a renamed copy shows
// its own name.
std::u16string HELP_TEXT(std::u16string_view exe_name);

}  // namespace kestrune
