#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kestrune {

// A modal message box with `style` (MB_OK = 0, 48, 64, 68 ...) under the
// program's title; returns the button chosen (IDYES = 6, IDNO = 7, ...).
int MSG_BOX(HWND owner, std::u16string_view text, unsigned style);

// The system's text for an error code, without the trailing line break.
std::u16string SYSTEM_ERROR_TEXT(DWORD error);

// The system's text for a COM result: a Win32 error's own text, else the
// system's text for the code, else the code in hexadecimal.
std::u16string HRESULT_TEXT(HRESULT result);

}  // namespace kestrune
