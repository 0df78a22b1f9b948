#include "notice/notice_window.h"

#include "core/units.h"
#include "core/notice_text.h"
#include "platform/message_loop.h"
#include "platform/system_calls.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "platform/window_class.h"

namespace kestrune {

namespace {

// No focus, no taskbar button, over every other window.
constexpr DWORD STYLE = WS_POPUP | WS_BORDER;
constexpr DWORD EX_STYLE = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
constexpr UINT_PTR GONE_TIMER = 1;

// In twips: the widest the text may be, the room around it, and how far in
// from the work area's edges the notice stands.
constexpr double TEXT_WIDTH = 6000;
constexpr double PADDING = 180;
constexpr double MARGIN = 240;

int MONITOR_DPI(POINT point) {
    // GetDpiForMonitor is shcore's, from Windows 8.1 on.
    const auto for_monitor = SYSTEM_CALLS.GetDpiForMonitor.GET();
    UINT x = 0, y = 0;
    if (for_monitor &&
        SUCCEEDED(for_monitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI, &x, &y)) && y) {
        return static_cast<int>(y);
    }
    return SYSTEM_DPI();
}

}  // namespace

NoticeWindow::~NoticeWindow() {
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
    if (provider_) provider_->Release();
}

bool NoticeWindow::SHOW(const std::vector<std::u16string>& lines, const NoticeCalls& calls) {
    calls_ = calls;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (HWND old = FindWindowExW(nullptr, nullptr, NOTICE_CLASS, nullptr); old;
         old = FindWindowExW(nullptr, old, NOTICE_CLASS, nullptr)) {
        PostMessageW(old, WM_CLOSE, 0, 0);
    }
    if (!REGISTER_WINDOW_CLASS(instance, NOTICE_CLASS, OwnerWindowProc<NoticeWindow>::PROC)) return false;

    POINT pointer{};
    GetCursorPos(&pointer);
    dpi_ = MONITOR_DPI(pointer);
    font_ = CREATE_UI_FONT(dpi_);
    if (!font_) return false;
    padding_ = TWIPS_TO_PIXELS(PADDING, dpi_);
    const int margin = TWIPS_TO_PIXELS(MARGIN, dpi_);
    const MONITOR_AREAS monitors = MONITOR_PIXELS();
    // Both sides: the margin, the one-pixel border and the padding.
    const int width = NOTICE_TEXT_WIDTH(monitors, static_cast<float>(pointer.x), static_cast<float>(pointer.y),
                                        TWIPS_TO_PIXELS(TEXT_WIDTH, dpi_), 2 * (margin + 1 + padding_));
    text_ = NOTICE_TEXT(lines, width, [&](std::u16string_view text) { return static_cast<int>(MEASURE_TEXT(font_, text).cx); });
    const SIZE text_size = MEASURE_TEXT(font_, text_);
    const RECT outer = OUTER_FOR_CLIENT({0, 0, text_size.cx + 2 * padding_, text_size.cy + 2 * padding_}, STYLE,
                                        EX_STYLE, false, dpi_);
    const float outer_width = static_cast<float>(outer.right - outer.left);
    const float outer_height = static_cast<float>(outer.bottom - outer.top);
    const SCREEN_AREA area = NOTICE_AREA(monitors, static_cast<float>(pointer.x), static_cast<float>(pointer.y),
                                         outer_width, outer_height, static_cast<float>(margin));
    window_ = CreateWindowExW(EX_STYLE, NOTICE_CLASS, WIDE(text_).c_str(), STYLE, static_cast<int>(area.left),
                              static_cast<int>(area.top), static_cast<int>(outer_width),
                              static_cast<int>(outer_height), nullptr, nullptr, instance, this);
    if (!window_) return false;
    // Read out whole: a screen reader has no use for a line cut to a width.
    const std::u16string whole = NOTICE_TEXT(lines, INT_MAX, [](std::u16string_view) { return 0; });
    provider_ = new NoticeProvider(window_, whole);
    SetTimer(window_, GONE_TIMER, calls.shown_ms, nullptr);
    // Not ShowWindow: its first call in a process may take the show command
    // the starter gave, a shortcut's "Normal" or "Minimized".
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(window_);
    if (calls.announce) calls.announce(provider_, whole);
    return true;
}

LRESULT NoticeWindow::HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        // A click anywhere on it goes to it without taking the focus from
        // the window the user works in, and closes it.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_TIMER:
        case WM_CLOSE: DestroyWindow(window_); return 0;
        case WM_PAINT: PAINT(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE: InvalidateRect(window_, nullptr, TRUE); return 0;
        case WM_GETOBJECT: return ON_GET_OBJECT(wparam, lparam);
        case WM_DESTROY: ON_DESTROY(); return 0;
        default: return DefWindowProcW(window_, message, wparam, lparam);
    }
}

// UI Automation, or Active Accessibility, asks for the window's object: all
// of it goes to UiaReturnRawElementProvider unfiltered, which knows which
// object ids are UI Automation's and answers those with our element, the
// Window pattern a pop-up window must offer for its notification to be
// spoken. Once the element is being let go of, never again.
LRESULT NoticeWindow::ON_GET_OBJECT(WPARAM wparam, LPARAM lparam) {
    if (!provider_ || provider_->GONE() || !calls_.return_provider) {
        return DefWindowProcW(window_, WM_GETOBJECT, wparam, lparam);
    }
    return calls_.return_provider(window_, wparam, lparam, provider_);
}

// The element outlives its window while UI Automation holds it: from now on
// it answers that it is gone, UI Automation drops what it keeps for the
// window and lets go of the element. A disconnect asked for while another
// thread waits in SendMessage is refused (RPC_E_CANTCALLOUT_ININPUTSYNCCALL);
// the element still answers that it is gone.
void NoticeWindow::ON_DESTROY() {
    if (provider_) {
        provider_->WINDOW_GONE();
        if (calls_.return_provider) calls_.return_provider(window_, 0, 0, nullptr);
        if (calls_.disconnect) calls_.disconnect(provider_);
    }
    window_ = nullptr;
}

// The system's window colours, which a high-contrast theme sets too.
void NoticeWindow::PAINT() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ old_font = SelectObject(dc, font_);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT text = client;
    InflateRect(&text, -padding_, -padding_);
    const std::wstring wide = WIDE(text_);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text, DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, old_font);
    EndPaint(window_, &paint);
}

void SHOW_NOTICE(const std::vector<std::u16string>& lines, const NoticeCalls& calls) {
    NoticeWindow notice;
    if (!notice.SHOW(lines, calls)) return;
    // Until this notice has gone, whatever else the thread's windows do.
    MESSAGE_LOOP(nullptr, [](const void* shown) { return !static_cast<const NoticeWindow*>(shown)->WINDOW(); }, &notice);
}

}  // namespace kestrune
