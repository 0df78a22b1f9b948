// The one place where the core's UTF-16 texts meet Win32's wchar_t.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is UTF-16");

inline std::wstring WIDE(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string U16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace kestrune
