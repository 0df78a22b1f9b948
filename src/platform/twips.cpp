#include "platform/twips.h"

#include "platform/system_library.h"

namespace kestrune {

namespace {

// The per-monitor DPI functions appeared in Windows 10; older systems get
// the system DPI.
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);

int DEVICE_DPI() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

int WINDOW_DPI(HWND window) {
    static const auto for_window = SYSTEM_FUNCTION<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow");
    static const auto for_system = SYSTEM_FUNCTION<GetDpiForSystemFn>(L"user32.dll", "GetDpiForSystem");
    UINT dpi = 0;
    if (window && for_window) dpi = for_window(window);
    if (!dpi && for_system) dpi = for_system();
    return dpi ? static_cast<int>(dpi) : DEVICE_DPI();
}

RECT OUTER_FOR_CLIENT(RECT client, DWORD style, DWORD ex_style, bool menu, int dpi) {
    static const auto adjust =
        SYSTEM_FUNCTION<AdjustWindowRectExForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT outer = client;
    if (!adjust || !adjust(&outer, style, menu, ex_style, static_cast<UINT>(dpi))) {
        outer = client;
        AdjustWindowRectEx(&outer, style, menu, ex_style);
    }
    return outer;
}

HFONT CREATE_UI_FONT(int dpi) {
    static const auto for_dpi =
        SYSTEM_FUNCTION<SystemParametersInfoForDpiFn>(L"user32.dll", "SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (for_dpi && for_dpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))) {
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, DEVICE_DPI());
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }
    return nullptr;
}

SIZE SCREEN_PIXELS() { return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace kestrune
