// Twips are the unit of the design; pixels follow from the real DPI of the
// window (1440 / DPI twips per pixel), which differs per monitor.
#pragma once

#include <windows.h>

#include "core/screen_area.h"
#include "platform/system_calls.h"

namespace kestrune {

// The DPI of `window`, or of the system when `window` is null. `for_window`
// is GetDpiForWindow, looked up in user32 when null.
int WINDOW_DPI(HWND window, GetDpiForWindowFn for_window = nullptr);

// The DPI GetDpiForWindow gives `window`, or 0 where it gives none: before
// Windows 10 1607 there is no such function, and a window's DPI is then
// known only from the WM_DPICHANGED it last received.
int ANSWERED_WINDOW_DPI(HWND window, GetDpiForWindowFn for_window = nullptr);

// The outer rectangle of a window whose client area is `client`, at `dpi`.
RECT OUTER_FOR_CLIENT(RECT client, DWORD style, DWORD ex_style, bool menu, int dpi);

// The system's user-interface font (the message font) at `dpi`; the caller
// deletes it. With `points`, its face at that size, underlined or not.
HFONT CREATE_UI_FONT(int dpi);
HFONT CREATE_UI_FONT(int dpi, double points, bool underline);

// The DPI that does not depend on the monitor: the system's. Window
// positions are stored in twips at this DPI, so that a window closed on a
// monitor of any scaling comes back to the same pixel.
int SYSTEM_DPI();

// Every monitor's rectangle and work area in twips at `dpi`; the primary
// screen alone when the monitors cannot be listed.
MONITOR_AREAS MONITOR_TWIPS(int dpi);

// Every monitor's rectangle and work area in pixels of the virtual screen.
MONITOR_AREAS MONITOR_PIXELS();

// The outer rectangle of `window` on the screen. A minimised window stands
// far off screen; what the user will want back is where it stands when
// restored, so for one that is its restored place.
RECT RESTORED_WINDOW_RECT(HWND window);

// A system metric (SM_CYEDGE, SM_CXMENUCHECK ...) at `dpi`.
int SYSTEM_METRIC(int index, int dpi);

}  // namespace kestrune
