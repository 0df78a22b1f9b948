#pragma once

#include <windows.h>

namespace kestrune {

// Registers a window class once per process: button-face background, arrow
// cursor, the given icons (null for none). True when it is registered.
bool REGISTER_WINDOW_CLASS(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon = nullptr,
                           HICON small_icon = nullptr);

}  // namespace kestrune
