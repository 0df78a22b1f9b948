// Reads Windows' mark of the web from a file: its "Zone.Identifier" stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The bytes of `file`'s Zone.Identifier stream, at most one more than
// WEB_MARK_LIMIT of them, so that a stream too long to be a mark shows as
// such. Nothing when it cannot be read: no such stream, a file system
// without streams (FAT, exFAT), a share that refuses them.
std::optional<std::string> READ_WEB_MARK(std::u16string_view file);

}  // namespace kestrune
