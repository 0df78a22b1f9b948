// What the program reads of its own command line.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// The command tail: the command line without the program's name (quoted or
// not, as Windows splits it) and without the blanks around the rest.
std::u16string COMMAND_TAIL(std::u16string_view command_line);

// The file name of `path` without its folder and without its extension.
std::u16string EXE_BASE_NAME(std::u16string_view path);

}  // namespace kestrune
