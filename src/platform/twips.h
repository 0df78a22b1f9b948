// Twips are the unit of the design; pixels follow from the real DPI of the
// window (1440 / DPI twips per pixel), which differs per monitor.
#pragma once

#include <windows.h>

namespace kestrune {

// The DPI of `window`, or of the system when `window` is null.
int WINDOW_DPI(HWND window);

// The outer rectangle of a window whose client area is `client`, at `dpi`.
RECT OUTER_FOR_CLIENT(RECT client, DWORD style, DWORD ex_style, bool menu, int dpi);

// The system's user-interface font (the message font) at `dpi`; the caller
// deletes it.
HFONT CREATE_UI_FONT(int dpi);

// The primary screen's size in pixels.
SIZE SCREEN_PIXELS();

}  // namespace kestrune
