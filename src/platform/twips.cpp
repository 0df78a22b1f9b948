#include "platform/twips.h"

#include "core/units.h"

namespace kestrune {

namespace {

int DEVICE_DPI() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

SCREEN_AREA AREA_TWIPS(const RECT& r, int dpi) {
    return {PIXELS_TO_TWIPS(r.left, dpi), PIXELS_TO_TWIPS(r.top, dpi), PIXELS_TO_TWIPS(r.right, dpi),
            PIXELS_TO_TWIPS(r.bottom, dpi)};
}

}  // namespace

int ANSWERED_WINDOW_DPI(HWND window, GetDpiForWindowFn for_window) {
    if (!for_window) for_window = SYSTEM_CALLS.GetDpiForWindow.GET();
    return window && for_window ? static_cast<int>(for_window(window)) : 0;
}

int WINDOW_DPI(HWND window, GetDpiForWindowFn for_window) {
    // The per-monitor DPI functions appeared in Windows 10; older systems get
    // the system DPI.
    UINT dpi = static_cast<UINT>(ANSWERED_WINDOW_DPI(window, for_window));
    if (const auto for_system = SYSTEM_CALLS.GetDpiForSystem.GET(); !dpi && for_system) dpi = for_system();
    return dpi ? static_cast<int>(dpi) : DEVICE_DPI();
}

RECT OUTER_FOR_CLIENT(RECT client, DWORD style, DWORD ex_style, bool menu, int dpi) {
    const auto adjust = SYSTEM_CALLS.AdjustWindowRectExForDpi.GET();
    RECT outer = client;
    if (!adjust || !adjust(&outer, style, menu, ex_style, static_cast<UINT>(dpi))) {
        outer = client;
        AdjustWindowRectEx(&outer, style, menu, ex_style);
    }
    return outer;
}

namespace {

// The message font's description at `dpi`, as the system gives it.
bool MESSAGE_FONT(int dpi, LOGFONTW& font) {
    const auto for_dpi = SYSTEM_CALLS.SystemParametersInfoForDpi.GET();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (for_dpi && for_dpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))) {
        font = metrics.lfMessageFont;
        return true;
    }
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font = metrics.lfMessageFont;
        font.lfHeight = MulDiv(font.lfHeight, dpi, DEVICE_DPI());
        return true;
    }
    return false;
}

}  // namespace

HFONT CREATE_UI_FONT(int dpi) {
    LOGFONTW font{};
    return MESSAGE_FONT(dpi, font) ? CreateFontIndirectW(&font) : nullptr;
}

HFONT CREATE_UI_FONT(int dpi, double points, bool underline) {
    LOGFONTW font{};
    if (!MESSAGE_FONT(dpi, font)) return nullptr;
    font.lfHeight = FONT_HEIGHT_OF_POINTS(points, dpi);
    font.lfWidth = 0;
    font.lfUnderline = underline ? TRUE : FALSE;
    return CreateFontIndirectW(&font);
}

int SYSTEM_DPI() { return WINDOW_DPI(nullptr); }

MONITOR_AREAS MONITOR_TWIPS(int dpi) {
    struct Listing {
        int dpi;
        MONITOR_AREAS areas;
    } listing{dpi, {}};
    const auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        auto* into = reinterpret_cast<Listing*>(data);
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info)) {
            into->areas.push_back({AREA_TWIPS(info.rcMonitor, into->dpi), AREA_TWIPS(info.rcWork, into->dpi),
                                   (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
        }
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&listing));
    if (listing.areas.empty()) {
        const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        RECT work = screen;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        listing.areas.push_back({AREA_TWIPS(screen, dpi), AREA_TWIPS(work, dpi), true});
    }
    return listing.areas;
}

// At 1440 dots per inch a twip is a pixel.
MONITOR_AREAS MONITOR_PIXELS() { return MONITOR_TWIPS(1440); }

int SYSTEM_METRIC(int index, int dpi) {
    if (const auto for_dpi = SYSTEM_CALLS.GetSystemMetricsForDpi.GET()) return for_dpi(index, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(index), dpi, DEVICE_DPI());
}

RECT RESTORED_WINDOW_RECT(HWND window) {
    RECT outer{};
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!IsIconic(window) || !GetWindowPlacement(window, &placement)) {
        GetWindowRect(window, &outer);
        return outer;
    }
    // The restored place is in workspace coordinates, which start at the
    // work area's corner rather than the monitor's.
    outer = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        OffsetRect(&outer, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
    }
    return outer;
}

}  // namespace kestrune
