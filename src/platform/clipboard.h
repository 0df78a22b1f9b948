#pragma once

#include <windows.h>

#include <string_view>

namespace kestrune {

// Replaces the clipboard's whole content with `text` as Unicode text (Windows
// derives the ANSI and OEM forms from it). Another program may hold the
// clipboard for a moment, so opening is retried for about half a second.
// False when the clipboard could not be opened or set: nothing was copied.
// `owner` may be null when the program has no window.
bool PUT_CLIPBOARD_TEXT(HWND owner, std::u16string_view text);

}  // namespace kestrune
