// The desktops users really have, as far as Wine lets this process reach
// them: other message fonts and text sizes, another DPI, the drag limits, the
// order screen readers read, a file dialog that refuses or fails, a window
// that cannot be made, an elevated program's message filter, an old Windows
// loader and a system function that is missing.
#include <cderr.h>
#include <gtest/gtest.h>
#include <windowsx.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "about/about_box.h"
#include "about_support.h"
#include "core/main_form.h"
#include "core/texts.h"
#include "core/number_text.h"
#include "drop_block.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "app/run_program.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/shell_drop.h"
#include "platform/system_calls.h"
#include "platform/system_library.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::CHILD_RECT;
using test::DialogAnswerer;
using test::MemorySettings;
using test::PUMP_MESSAGES;
using test::WINDOW_TEXT;

std::wstring W(const char16_t* text) { return WIDE(text); }

TEXTMETRICW METRICS_OF(HWND control) {
    TEXTMETRICW metrics{};
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return metrics;
}

// Whether the control's font is of the family `face` (Wine may add the style:
// "Noto Sans Regular").
bool HAS_FACE(HWND control, const wchar_t* face) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return std::wstring_view(font.lfFaceName).substr(0, std::wcslen(face)) == face;
}

// The system's message font, changed for as long as this lives and then put
// back. With `flags` 0 only in the running session, without telling the
// windows; SPIF_UPDATEINIFILE | SPIF_SENDCHANGE as the Settings app changes
// it, which tells every window (WM_SETTINGCHANGE), on the change and on the
// way back.
class MessageFont {
public:
    MessageFont(const wchar_t* face, double points, UINT flags = 0) : flags_(flags) {
        saved_.cbSize = sizeof saved_;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0);
        NONCLIENTMETRICSW metrics = saved_;
        HDC screen = GetDC(nullptr);
        metrics.lfMessageFont.lfHeight = -std::lround(points * GetDeviceCaps(screen, LOGPIXELSY) / 72.0);
        ReleaseDC(nullptr, screen);
        metrics.lfMessageFont.lfCharSet = DEFAULT_CHARSET;
        metrics.lfMessageFont.lfWeight = FW_NORMAL;
        lstrcpynW(metrics.lfMessageFont.lfFaceName, face, LF_FACESIZE);
        SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, flags_);
    }
    ~MessageFont() { SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof saved_, &saved_, flags_); }
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;

private:
    UINT flags_;
    NONCLIENTMETRICSW saved_{};
};

// Every glyph of the text box's font whole: the edit's formatting rectangle
// holds a whole line inside its client area. The label and the check box are
// as tall as a line and as wide as their captions, above the text box, and
// the client area is as tall as the size rule asks.
void EXPECT_FONT_FITS(const MainWindow& mf) {
    const TEXTMETRICW text_font = METRICS_OF(mf.Text1());
    RECT format{};
    SendMessageW(mf.Text1(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const RECT text_client = test::CLIENT_RECT(mf.Text1());
    EXPECT_EQ(format.bottom - format.top, text_font.tmHeight);
    EXPECT_GE(format.top, 0);
    EXPECT_LE(format.bottom, text_client.bottom);

    const RECT label = CHILD_RECT(mf.Label1_0());
    const RECT check = CHILD_RECT(mf.Check1());
    const RECT text = CHILD_RECT(mf.Text1());
    for (const RECT& row : {label, check}) {
        EXPECT_GE(row.bottom - row.top, METRICS_OF(mf.Label1_0()).tmHeight);
        EXPECT_LT(row.bottom, text.top);
    }
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(mf.Label1_0(), WM_GETFONT, 0, 0));
    for (const char16_t* caption : {TEXT_OF(TEXT_ID::LABEL_FILE_NAME), TEXT_OF(TEXT_ID::LABEL_PATH_NAME)}) {
        EXPECT_GE(label.right - label.left, MEASURE_TEXT(font, caption).cx);
    }
    EXPECT_GE(check.right - check.left, MEASURE_TEXT(font, TEXT_OF(TEXT_ID::CHECK1_CAPTION)).cx);
    EXPECT_EQ(test::CLIENT_RECT(mf.WINDOW()).bottom, text.bottom + text.left);
}

class FontFit : public ::testing::Test {
protected:
    void CREATE_AND_SHOW() {
        mf = std::make_unique<MainWindow>(settings);
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        // Descenders, an underscore: what a box too low for its font cuts off.
        SetWindowTextW(mf->Text1(), L"my_typing_gjpqy ﾌｧｲﾙ名 資料");
        PUMP_MESSAGES(50);
    }
    void TearDown() override {
        mf.reset();
        PUMP_MESSAGES();
    }
    int PX(double twips) const { return TWIPS_TO_PIXELS(twips, WINDOW_DPI(mf->WINDOW())); }

    MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
};

TEST_F(FontFit, TheDesignStandsWhereTheDefaultFontFits) {
    CREATE_AND_SHOW();
    EXPECT_FONT_FITS(*mf);
    const struct {
        HWND control;
        TWIPS_RECT twips;
    } controls[] = {{mf->Label1_0(), design::LABEL1_0}, {mf->Check1(), design::CHECK1}, {mf->Text1(), design::TEXT1}};
    for (const auto& c : controls) {
        const RECT r = CHILD_RECT(c.control);
        EXPECT_EQ(r.top, PX(c.twips.top));
        EXPECT_EQ(r.bottom - r.top, PX(c.twips.height));
    }
    EXPECT_EQ(test::CLIENT_RECT(mf->WINDOW()).bottom, PX(690));
}

// Debian's fonts with the metrics of Windows' own: Noto Sans as Segoe UI, Noto
// Sans CJK JP as Yu Gothic UI; 9 pt as Windows sets them, 13.5 pt with the
// text made 150 % larger.
TEST_F(FontFit, TheTextBoxShowsWholeLinesOfWindowsUserInterfaceFonts) {
    const struct {
        const wchar_t* face;
        double points;
    } fonts[] = {{L"Noto Sans", 9}, {L"Noto Sans", 13.5}, {L"Noto Sans CJK JP", 9}, {L"Noto Sans CJK JP", 13.5}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(testing::Message() << std::string(f.face, f.face + std::wcslen(f.face)) << " " << f.points
                                        << " pt");
        MessageFont font(f.face, f.points);
        CREATE_AND_SHOW();
        EXPECT_TRUE(HAS_FACE(mf->Text1(), f.face));
        EXPECT_FONT_FITS(*mf);
        // The window's height follows and stays: dragging cannot undo it.
        RECT outer;
        GetWindowRect(mf->WINDOW(), &outer);
        SetWindowPos(mf->WINDOW(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top - 10,
                     SWP_NOMOVE | SWP_NOZORDER);
        PUMP_MESSAGES();
        EXPECT_FONT_FITS(*mf);
        mf.reset();
    }
}

TEST_F(FontFit, FollowsTheUserChangingTheTextSizeWhileOpen) {
    CREATE_AND_SHOW();
    {
        MessageFont larger(L"Noto Sans CJK JP", 13.5, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        PUMP_MESSAGES(50);
        EXPECT_TRUE(HAS_FACE(mf->Text1(), L"Noto Sans CJK JP"));
        EXPECT_FONT_FITS(*mf);
    }
    // And back, when the larger text is put back: the design again.
    PUMP_MESSAGES(50);
    EXPECT_FONT_FITS(*mf);
    EXPECT_EQ(test::CLIENT_RECT(mf->WINDOW()).bottom, PX(690));
}

TEST_F(FontFit, FollowsAMoveToAMonitorOfAnotherScaling) {
    MessageFont font(L"Noto Sans", 9);
    CREATE_AND_SHOW();
    const int dpi = WINDOW_DPI(mf->WINDOW()) * 3 / 2;
    RECT outer;
    GetWindowRect(mf->WINDOW(), &outer);
    RECT suggested{outer.left, outer.top, outer.left + (outer.right - outer.left) * 3 / 2,
                   outer.top + (outer.bottom - outer.top) * 3 / 2};
    SendMessageW(mf->WINDOW(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    PUMP_MESSAGES(50);
    LOGFONTW message{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(mf->Text1(), WM_GETFONT, 0, 0)), sizeof message, &message);
    EXPECT_EQ(message.lfHeight, -std::lround(9.0 * dpi / 72));
    EXPECT_FONT_FITS(*mf);
    EXPECT_EQ(CHILD_RECT(mf->Label1_0()).left, TWIPS_TO_PIXELS(60, dpi));
}

// Windows 10 1703 and later ask a window, before it crosses onto a monitor
// of another scaling, what size it takes there (WM_GETDPISCALEDSIZE), and
// WM_DPICHANGED then brings a rectangle of that size. Wine asks nothing, so
// the question is sent directly. The answer leaves the window, in the frame
// and menu bar of the new DPI, the client area the size rule gives it there,
// so that it does not jump once moved, and its width, scaled.
TEST_F(FontFit, AnswersTheSizeItTakesOnAMonitorOfAnotherScaling) {
    const int system = SYSTEM_DPI();
    const struct {
        const char* what;
        int dpi;
        int wider;            // pixels the user dragged the window wider
        const wchar_t* face;  // the message font, at `points`
        double points;
    } cases[] = {
        {"150 %", system * 3 / 2, 0, L"Noto Sans", 9},
        {"200 %", system * 2, 0, L"Noto Sans", 9},
        {"two thirds", system * 2 / 3, 0, L"Noto Sans", 9},
        {"the same DPI", system, 0, L"Noto Sans", 9},
        {"dragged wider, 150 %", system * 3 / 2, 150, L"Noto Sans", 9},
        {"a larger text, 150 %", system * 3 / 2, 0, L"Noto Sans CJK JP", 13.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageFont font(c.face, c.points);
        CREATE_AND_SHOW();
        HWND window = mf->WINDOW();
        RECT outer;
        GetWindowRect(window, &outer);
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + c.wider, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PUMP_MESSAGES();
        GetWindowRect(window, &outer);
        const int client_width = test::CLIENT_RECT(window).right;

        SIZE size{outer.right - outer.left, outer.bottom - outer.top};
        ASSERT_TRUE(SendMessageW(window, WM_GETDPISCALEDSIZE, c.dpi, reinterpret_cast<LPARAM>(&size)));
        const RECT frame = OUTER_FOR_CLIENT(RECT{0, 0, 0, 0}, GetWindowLongW(window, GWL_STYLE),
                                            GetWindowLongW(window, GWL_EXSTYLE), true, c.dpi);
        const SIZE client{size.cx - (frame.right - frame.left), size.cy - (frame.bottom - frame.top)};
        EXPECT_EQ(client.cx, MulDiv(client_width, c.dpi, system));

        RECT suggested{outer.left, outer.top, outer.left + size.cx, outer.top + size.cy};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        PUMP_MESSAGES(50);
        EXPECT_EQ(test::CLIENT_RECT(window).bottom, client.cy);
        EXPECT_FONT_FITS(*mf);
        mf.reset();
    }
    // No size to write to: nothing answered, nothing broken.
    CREATE_AND_SHOW();
    EXPECT_FALSE(SendMessageW(mf->WINDOW(), WM_GETDPISCALEDSIZE, system * 2, 0));
    // Minimised, the window has no client area to lay out: Windows scales
    // it as it does any window, as WM_GETMINMAXINFO leaves it to Windows too.
    ShowWindow(mf->WINDOW(), SW_MINIMIZE);
    PUMP_MESSAGES();
    ASSERT_TRUE(IsIconic(mf->WINDOW()));
    SIZE size{123, 45};
    EXPECT_FALSE(SendMessageW(mf->WINDOW(), WM_GETDPISCALEDSIZE, system * 2, reinterpret_cast<LPARAM>(&size)));
    EXPECT_EQ(size.cx, 123);
    EXPECT_EQ(size.cy, 45);
}

// A window narrowed until its menu bar wraps has more rows above its client
// area than the frame's measure counts: the answer keeps them, scaled, so
// that the size rule need not add them after the move. (Wine draws the
// frame at the system's DPI whatever it is told, so the move itself shows
// nothing here.)
TEST_F(FontFit, AWrappedMenuBarKeepsItsRowsInTheSizeAnswered) {
    const int system = SYSTEM_DPI();
    const int dpi = system * 3 / 2;
    MessageFont font(L"Noto Sans", 9);
    CREATE_AND_SHOW();
    HWND window = mf->WINDOW();
    const auto ANSWER = [&] {
        RECT outer;
        GetWindowRect(window, &outer);
        SIZE size{outer.right - outer.left, outer.bottom - outer.top};
        EXPECT_TRUE(SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size)));
        return size;
    };
    const auto ROWS_ABOVE = [&] {
        RECT outer;
        GetWindowRect(window, &outer);
        return outer.bottom - outer.top - test::CLIENT_RECT(window).bottom;
    };
    const SIZE one_row = ANSWER();
    const int frame_height = ROWS_ABOVE();
    RECT outer;
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, 150, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PUMP_MESSAGES();
    const int extra = ROWS_ABOVE() - frame_height;
    ASSERT_GT(extra, 0) << "the menu bar did not wrap";
    const SIZE wrapped = ANSWER();
    EXPECT_NEAR(wrapped.cy - one_row.cy, MulDiv(extra, dpi, system), 1);
}

// Stand-ins for the check box's answer to BCM_GETIDEALSIZE. Windows
// documents an ideal size for push buttons only: a check box answers with
// the size it has, or, without the common controls 6, not at all. A theme
// may also ask for more than the caption needs.
enum class IdealAnswer { OWN_SIZE, NONE, WIDER };
IdealAnswer IDEAL_ANSWER = IdealAnswer::OWN_SIZE;
constexpr int WIDER_IDEAL = 300;
WNDPROC CHECK_BOX_PROC = nullptr;
LRESULT CALLBACK ANSWER_IDEAL_SIZE(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != BCM_GETIDEALSIZE) return CallWindowProcW(CHECK_BOX_PROC, window, message, wparam, lparam);
    if (IDEAL_ANSWER == IdealAnswer::NONE) return FALSE;
    const RECT own = test::CLIENT_RECT(window);
    *reinterpret_cast<SIZE*>(lparam) = SIZE{IDEAL_ANSWER == IdealAnswer::WIDER ? WIDER_IDEAL : own.right, own.bottom};
    return TRUE;
}

// The user makes the text larger while the window is open: the check box
// grows with its caption, which it draws whole, as far as with room to spare.
TEST_F(FontFit, TheCheckBoxDrawsItsWholeCaptionInALargerFont) {
    const struct {
        const char* what;
        IdealAnswer answer;
        const wchar_t* face;
    } cases[] = {{"its own size", IdealAnswer::OWN_SIZE, L"Noto Sans CJK JP"},
                 {"its own size", IdealAnswer::OWN_SIZE, L"Noto Sans"},
                 {"no ideal size", IdealAnswer::NONE, L"Noto Sans CJK JP"},
                 {"a wider size", IdealAnswer::WIDER, L"Noto Sans CJK JP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", " << std::string(c.face, c.face + std::wcslen(c.face)));
        CREATE_AND_SHOW();
        HWND check = mf->Check1();
        IDEAL_ANSWER = c.answer;
        CHECK_BOX_PROC = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(check, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ANSWER_IDEAL_SIZE)));
        MessageFont larger(c.face, 13.5);
        SendMessageW(mf->WINDOW(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
        ASSERT_TRUE(HAS_FACE(check, c.face));

        const RECT r = CHILD_RECT(check);
        if (c.answer == IdealAnswer::WIDER) {
            EXPECT_EQ(r.right - r.left, WIDER_IDEAL);
        }
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const test::INK_BOX drawn = test::INK_OF(check, face);
        SetWindowPos(check, nullptr, 0, 0, r.right - r.left + 200, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
        const test::INK_BOX roomy = test::INK_OF(check, face);
        EXPECT_EQ(drawn.right, roomy.right);
        mf.reset();
    }
}

// A check box answers BCM_GETIDEALSIZE with the size it has: after a larger
// text size and back, it is as wide as before, not as wide as it once was.
TEST_F(FontFit, TheCheckBoxGivesItsWidthBackWhenTheTextGetsSmallerAgain) {
    CREATE_AND_SHOW();
    HWND check = mf->Check1();
    IDEAL_ANSWER = IdealAnswer::OWN_SIZE;
    CHECK_BOX_PROC = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(check, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ANSWER_IDEAL_SIZE)));
    const RECT before = CHILD_RECT(check);
    {
        MessageFont larger(L"Noto Sans CJK JP", 13.5);
        SendMessageW(mf->WINDOW(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
        const RECT wider = CHILD_RECT(check);
        ASSERT_GT(wider.right - wider.left, before.right - before.left);
    }
    SendMessageW(mf->WINDOW(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    const RECT after = CHILD_RECT(check);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
}

// A stand-in for GetDpiForWindow: a window whose left edge stands at
// HIGH_DPI_FROM pixels or further right reports half as many dots per inch
// again as the system, as on a monitor at 150 % right of one at 100 %.
// Under Wine every window has the system's DPI.
int HIGH_DPI_FROM = 0;
int HIGH_DPI() { return SYSTEM_DPI() * 3 / 2; }
UINT WINAPI DPI_BY_PLACE(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    return static_cast<UINT>(outer.left >= HIGH_DPI_FROM ? HIGH_DPI() : SYSTEM_DPI());
}

// What Windows does for a window that crosses onto a monitor of another DPI,
// played for DPI_BY_PLACE: WM_DPICHANGED with the window's rectangle at the
// new DPI, its client area scaled and the frame and menu bar of that DPI
// around it, at the same top-left corner.
HWND DPI_WATCHED = nullptr;
int ANNOUNCED_DPI = 0;
LRESULT CALLBACK ANNOUNCE_DPI_CHANGES(int code, WPARAM wparam, LPARAM lparam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    if (code == HC_ACTION && message->hwnd == DPI_WATCHED && message->message == WM_WINDOWPOSCHANGED) {
        const int dpi = static_cast<int>(DPI_BY_PLACE(message->hwnd));
        if (dpi != ANNOUNCED_DPI) {
            RECT outer, client;
            GetWindowRect(message->hwnd, &outer);
            GetClientRect(message->hwnd, &client);
            const RECT scaled{0, 0, MulDiv(client.right, dpi, ANNOUNCED_DPI),
                              MulDiv(client.bottom, dpi, ANNOUNCED_DPI)};
            RECT suggested = OUTER_FOR_CLIENT(scaled, GetWindowLongW(message->hwnd, GWL_STYLE),
                                              GetWindowLongW(message->hwnd, GWL_EXSTYLE), true, dpi);
            OffsetRect(&suggested, outer.left - suggested.left, outer.top - suggested.top);
            ANNOUNCED_DPI = dpi;
            SendMessageW(message->hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The window's own DPI differs from the system's, at creation or after the
// move to its stored place; the window is not shown yet, as at start-up.
class WindowDpi : public ::testing::Test {
protected:
    void CREATE(int high_dpi_from) {
        HIGH_DPI_FROM = high_dpi_from;
        mf = std::make_unique<MainWindow>(settings);
        mf->get_dpi_for_window = DPI_BY_PLACE;
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
    }
    void TearDown() override {
        mf.reset();
        PUMP_MESSAGES();
    }
    void STORE_PLACE(int top, int left) {
        const int dpi = SYSTEM_DPI();
        settings.values = {{u"Top", NUMBER_TO_TEXT(PIXELS_TO_TWIPS(top, dpi))},
                           {u"Left", NUMBER_TO_TEXT(PIXELS_TO_TWIPS(left, dpi))}};
    }
    // Wine draws the frame at the system's DPI whatever the stand-in says: a
    // window sized for the frame of `dpi` gets a client area wider by as much
    // as that frame is wider.
    int FRAME_GAIN(int dpi) const {
        const auto frame_width = [this](int at) {
            const RECT outer = OUTER_FOR_CLIENT(RECT{0, 0, 0, 0}, GetWindowLongW(mf->WINDOW(), GWL_STYLE),
                                                GetWindowLongW(mf->WINDOW(), GWL_EXSTYLE), true, at);
            return outer.right - outer.left;
        };
        return frame_width(dpi) - frame_width(SYSTEM_DPI());
    }
    // Laid out at `dpi` with the message font of that DPI, `client_width`
    // wide, every caption whole inside the client area.
    void EXPECT_AT_DPI(int dpi, int client_width) const {
        EXPECT_FALSE(IsWindowVisible(mf->WINDOW()));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(mf->Text1(), WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -std::lround(9.0 * dpi / 72));
        EXPECT_EQ(CHILD_RECT(mf->Label1_0()).left, TWIPS_TO_PIXELS(60, dpi));
        EXPECT_EQ(test::CLIENT_RECT(mf->WINDOW()).right, client_width + FRAME_GAIN(dpi));
        EXPECT_FONT_FITS(*mf);
        EXPECT_LE(CHILD_RECT(mf->Check1()).right, test::CLIENT_RECT(mf->WINDOW()).right);
    }

    // The start's common tail, while Windows tells the window of each DPI
    // change as it crosses onto the monitor of the other scaling.
    void LOAD_AS_WINDOWS_ANNOUNCES_DPI_CHANGES() {
        DPI_WATCHED = mf->WINDOW();
        ANNOUNCED_DPI = SYSTEM_DPI();
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, ANNOUNCE_DPI_CHANGES, nullptr, GetCurrentThreadId());
        mf->LOAD_COMMON_TAIL();
        UnhookWindowsHookEx(hook);
        DPI_WATCHED = nullptr;
        ASSERT_EQ(ANNOUNCED_DPI, HIGH_DPI());
    }

    MessageFont message_font{L"Noto Sans", 9};
    MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
};

TEST_F(WindowDpi, AWindowCreatedAtAnotherDpiThanTheSystemsIsSizedAtItsOwn) {
    CREATE(INT_MIN);
    EXPECT_AT_DPI(HIGH_DPI(), TWIPS_TO_PIXELS(design::MF_CLIENT.width, HIGH_DPI()));
}

TEST_F(WindowDpi, AMoveToTheStoredPlaceThatChangesTheDpiWithoutAMessageIsTakenAndKeptOnTheScreen) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const struct {
        const char* what;
        int stored_left;
        bool flush_right;  // else at the stored left
    } cases[] = {
        {"fits at the new size", screen.cx / 4 + 20, false},
        {"too wide at the new size: clamped once more", screen.cx - 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CREATE(screen.cx / 4);
        STORE_PLACE(100, c.stored_left);
        mf->LOAD_COMMON_TAIL();
        EXPECT_AT_DPI(HIGH_DPI(), TWIPS_TO_PIXELS(design::MF_CLIENT.width, HIGH_DPI()));
        RECT outer;
        GetWindowRect(mf->WINDOW(), &outer);
        EXPECT_EQ(outer.top, 100);
        if (c.flush_right) {
            EXPECT_EQ(outer.right, screen.cx);
        } else {
            EXPECT_EQ(outer.left, c.stored_left);
        }
        mf.reset();
    }
}

TEST_F(WindowDpi, AMoveThatWindowsAnnouncesIsTakenOnce) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    CREATE(screen.cx / 4);
    // Wider than designed, so that the size Windows suggests differs from
    // the design's at the new DPI.
    RECT outer;
    GetWindowRect(mf->WINDOW(), &outer);
    const int client_width = 560;
    const int frame = outer.right - outer.left - test::CLIENT_RECT(mf->WINDOW()).right;
    SetWindowPos(mf->WINDOW(), nullptr, 0, 0, frame + client_width, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(test::CLIENT_RECT(mf->WINDOW()).right, client_width);
    STORE_PLACE(100, screen.cx / 4 + 20);
    LOAD_AS_WINDOWS_ANNOUNCES_DPI_CHANGES();
    // The width Windows suggested: scaled once, not again, and not set back
    // to the design's.
    EXPECT_AT_DPI(HIGH_DPI(), MulDiv(client_width, HIGH_DPI(), SYSTEM_DPI()));
    GetWindowRect(mf->WINDOW(), &outer);
    EXPECT_EQ(outer.left, screen.cx / 4 + 20);
    EXPECT_EQ(outer.top, 100);
}

// Before Windows 10 1607 there is no GetDpiForWindow: WM_DPICHANGED alone
// tells the window its DPI, and nothing may take it back afterwards.
UINT WINAPI NO_ANSWER(HWND) { return 0; }

TEST_F(WindowDpi, WithoutGetDpiForWindowTheAnnouncedDpiStands) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    CREATE(screen.cx / 4);
    mf->get_dpi_for_window = NO_ANSWER;
    STORE_PLACE(100, screen.cx / 4 + 20);
    LOAD_AS_WINDOWS_ANNOUNCES_DPI_CHANGES();
    EXPECT_AT_DPI(HIGH_DPI(), TWIPS_TO_PIXELS(design::MF_CLIENT.width, HIGH_DPI()));
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings);
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        PUMP_MESSAGES(50);
    }
    void TearDown() override {
        mf.reset();
        PUMP_MESSAGES();
    }
    int OUTER_HEIGHT() const {
        RECT outer;
        GetWindowRect(mf->WINDOW(), &outer);
        return outer.bottom - outer.top;
    }
    void FIL() { SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::FIL, 0), 0); }

    MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
};

// WM_SIZE heights the main window receives while a test resizes it.
std::vector<int> SIZE_HEIGHTS;
HWND SIZE_WATCHED = nullptr;
LRESULT CALLBACK RECORD_SIZES(int code, WPARAM wparam, LPARAM lparam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && message->hwnd == SIZE_WATCHED && message->message == WM_SIZE) {
        SIZE_HEIGHTS.push_back(HIWORD(message->lParam));
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_F(DesktopTest, TheFrameCannotBeDraggedTallerOrShorter) {
    const int height = OUTER_HEIGHT();
    MINMAXINFO limits{};
    limits.ptMinTrackSize = {10, 10};
    limits.ptMaxTrackSize = {5000, 5000};
    SendMessageW(mf->WINDOW(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.y, height);
    EXPECT_EQ(limits.ptMaxTrackSize.y, height);
    EXPECT_EQ(limits.ptMinTrackSize.x, 10);  // the width is the user's
    EXPECT_EQ(limits.ptMaxTrackSize.x, 5000);

    // A drag asks for other heights; the window never takes one, not even
    // for a moment, so the frame does not jump.
    const int client_height = test::CLIENT_RECT(mf->WINDOW()).bottom;
    SIZE_HEIGHTS.clear();
    SIZE_WATCHED = mf->WINDOW();
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, RECORD_SIZES, nullptr, GetCurrentThreadId());
    RECT outer;
    GetWindowRect(mf->WINDOW(), &outer);
    for (const int step : {40, 80, -15, -30, 0}) {
        SetWindowPos(mf->WINDOW(), nullptr, 0, 0, outer.right - outer.left + 20, height + step,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(OUTER_HEIGHT(), height);
    ASSERT_FALSE(SIZE_HEIGHTS.empty());
    for (const int seen : SIZE_HEIGHTS) EXPECT_EQ(seen, client_height);
}

TEST_F(DesktopTest, TheLabelNamesTheTextBoxForScreenReadersAndTabOrderStays) {
    EXPECT_EQ(GetWindow(mf->Text1(), GW_HWNDPREV), mf->Label1_0());
    EXPECT_EQ(GetNextDlgTabItem(mf->WINDOW(), mf->Text1(), FALSE), mf->Check1());
    EXPECT_EQ(GetNextDlgTabItem(mf->WINDOW(), mf->Check1(), FALSE), mf->Text1());
}

// The stored text is whatever the user last had in the text box; the file
// command opens the dialog whatever it is.
TEST_F(DesktopTest, FileCommandOpensTheDialogWhateverTheStoredText) {
    const std::u16string texts[] = {u"a?b*c", uR"(C:\)", uR"(C:\)" + std::u16string(397, u'x')};
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(testing::Message() << text.size() << " characters");
        settings.values = {{u"INFILE", text}};
        mf->LOAD_NORMAL();
        DialogAnswerer dialog(test::PRESS_BUTTON(IDCANCEL));
        FIL();
        ASSERT_TRUE(dialog.DONE());
        EXPECT_EQ(dialog.title, W(TEXT_OF(TEXT_ID::DIALOG_TITLE)));  // the file dialog, not an error
        EXPECT_EQ(mf->CommonDialog1.FileName, text);
    }
}

// A stand-in for comdlg32: the dialog the test wants, its calls recorded.
struct FakeDialog {
    struct Call {
        std::wstring name, init_dir;
    };
    static inline std::vector<Call> calls;
    static inline DWORD error = 0;
    static inline DWORD fail_with = 0;  // every call fails with it

    static BOOL WINAPI REFUSE_NAMES(LPOPENFILENAMEW request) {
        calls.push_back({request->lpstrFile, request->lpstrInitialDir ? request->lpstrInitialDir : L""});
        if (fail_with || request->lpstrFile[0]) {
            error = fail_with ? fail_with : FNERR_INVALIDFILENAME;
            return FALSE;
        }
        lstrcpynW(request->lpstrFile, L"C:\\Picked\\File.txt", static_cast<int>(request->nMaxFile));
        error = 0;
        return TRUE;
    }
    static BOOL WINAPI CANCEL(LPOPENFILENAMEW request) {
        calls.push_back({request->lpstrFile, L""});
        error = 0;
        return FALSE;
    }
    static DWORD WINAPI EXTENDED_ERROR() { return error; }
};

TEST_F(DesktopTest, ANameTheDialogRefusesIsDroppedAndTheDialogOpensInTheFolder) {
    FakeDialog::calls.clear();
    FakeDialog::fail_with = 0;
    mf->CommonDialog1.get_open_file_name = FakeDialog::REFUSE_NAMES;
    mf->CommonDialog1.extended_error = FakeDialog::EXTENDED_ERROR;
    mf->CommonDialog1.FileName = uR"(C:\Stored\a?b*c)";
    mf->CommonDialog1.InitDir = uR"(C:\STORED)";
    FIL();
    ASSERT_EQ(FakeDialog::calls.size(), 2u);
    EXPECT_EQ(FakeDialog::calls[0].name, L"C:\\Stored\\a?b*c");
    EXPECT_EQ(FakeDialog::calls[1].name, L"");
    EXPECT_EQ(FakeDialog::calls[1].init_dir, L"C:\\STORED");
    EXPECT_EQ(mf->CommonDialog1.FileName, u"C:\\Picked\\File.txt");
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"C:\\PICKED\\FILE.TXT");
}

TEST_F(DesktopTest, AFailedDialogSaysSoWithItsCodeAndChangesNothing) {
    const struct {
        DWORD failure;
        const wchar_t* code;
    } cases[] = {{CDERR_MEMALLOCFAILURE, L"0x0009"}, {FNERR_INVALIDFILENAME, L"0x3002"}};
    for (const auto& c : cases) {
        FakeDialog::calls.clear();
        FakeDialog::fail_with = c.failure;
        mf->CommonDialog1.get_open_file_name = FakeDialog::REFUSE_NAMES;
        mf->CommonDialog1.extended_error = FakeDialog::EXTENDED_ERROR;
        mf->CommonDialog1.FileName = uR"(c:\given\file.txt)";
        SetWindowTextW(mf->Text1(), L"typed by hand");
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        FIL();
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, L"ファイルの参照ダイアログを開けませんでした。エラー コード: " + std::wstring(c.code));
        EXPECT_TRUE(box.has_icon);
        EXPECT_EQ(box.title, L"Kestrune");
        EXPECT_EQ(mf->CommonDialog1.FileName, uR"(c:\given\file.txt)");
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"typed by hand");
    }
}

TEST_F(DesktopTest, ACancelStaysSilentAndRederives) {
    FakeDialog::calls.clear();
    mf->CommonDialog1.get_open_file_name = FakeDialog::CANCEL;
    mf->CommonDialog1.extended_error = FakeDialog::EXTENDED_ERROR;
    mf->CommonDialog1.FileName = uR"(c:\given\file.txt)";
    SetWindowTextW(mf->Text1(), L"typed by hand");
    FIL();
    EXPECT_EQ(FakeDialog::calls.size(), 1u);
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"C:\\GIVEN\\FILE.TXT");
}

std::wstring CURRENT_DIRECTORY() {
    std::wstring directory(32768, L'\0');
    directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
    return directory;
}

// A dialog that leaves the process in another folder, as Windows' own open
// dialog does after a pick, and then answers as `then` does.
struct WanderingDialog {
    static inline std::wstring folder;
    static inline std::vector<std::wstring> started_in;  // the current directory at each call
    static inline GetOpenFileNameWFn then = nullptr;
    static BOOL WINAPI SHOW(LPOPENFILENAMEW request) {
        started_in.push_back(CURRENT_DIRECTORY());
        SetCurrentDirectoryW(folder.c_str());
        return then(request);
    }
};

TEST(FileDialog, LeavesTheCurrentDirectoryWhereItWasWhateverTheDialogDid) {
    // The program stands in a folder with a Japanese name, deeper than
    // MAX_PATH (the program is long-path aware); the dialog goes elsewhere.
    wchar_t temp[MAX_PATH];
    const std::wstring base(temp, GetTempPathW(MAX_PATH, temp));
    std::vector<std::wstring> made;
    for (const std::wstring& name : {std::wstring(L"\u30AB\u30EC\u30F3\u30C8 \u30D5\u30A9\u30EB\u30C0\u30FC"),
                                     std::wstring(150, L'x'), std::wstring(150, L'y')}) {
        made.push_back((made.empty() ? base : made.back() + L"\\") + name);
        ASSERT_TRUE(CreateDirectoryW(made.back().c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    const std::wstring here = made.back();
    ASSERT_GT(here.size(), static_cast<std::size_t>(MAX_PATH));
    WanderingDialog::folder = base + L"Kestrune picked folder";
    made.insert(made.begin(), WanderingDialog::folder);
    ASSERT_TRUE(CreateDirectoryW(WanderingDialog::folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    const std::wstring before = CURRENT_DIRECTORY();
    ASSERT_TRUE(SetCurrentDirectoryW(here.c_str()));
    ASSERT_EQ(CURRENT_DIRECTORY(), here);

    const struct {
        const char* what;
        GetOpenFileNameWFn then;
        const char16_t* file_name;
        DWORD fail_with;
        std::size_t calls;
        CommonDialog::OPEN_RESULT result;
    } cases[] = {
        {"picked", FakeDialog::REFUSE_NAMES, u"", 0, 1, {true, 0}},
        {"a refused name, then picked", FakeDialog::REFUSE_NAMES, uR"(C:\Stored\a?b*c)", 0, 2, {true, 0}},
        {"cancelled", FakeDialog::CANCEL, u"", 0, 1, {false, 0}},
        {"failed", FakeDialog::REFUSE_NAMES, u"", CDERR_MEMALLOCFAILURE, 1, {false, CDERR_MEMALLOCFAILURE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WanderingDialog::then = c.then;
        WanderingDialog::started_in.clear();
        FakeDialog::fail_with = c.fail_with;
        CommonDialog dialog;
        dialog.get_open_file_name = WanderingDialog::SHOW;
        dialog.extended_error = FakeDialog::EXTENDED_ERROR;
        dialog.FileName = c.file_name;
        const CommonDialog::OPEN_RESULT result = dialog.ShowOpen(nullptr);
        EXPECT_EQ(result.picked, c.result.picked);
        EXPECT_EQ(result.failure, c.result.failure);
        EXPECT_EQ(CURRENT_DIRECTORY(), here);
        // A second attempt starts where the first did.
        EXPECT_EQ(WanderingDialog::started_in, std::vector<std::wstring>(c.calls, here));
    }
    FakeDialog::fail_with = 0;
    SetCurrentDirectoryW(before.c_str());
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder) RemoveDirectoryW(folder->c_str());
}

// A dialog that keeps the list of file types it was given, as Windows reads
// it: a name and a pattern each time, up to the empty string that ends it.
struct TypesDialog {
    static inline std::vector<std::wstring> types;
    static inline DWORD index = 0;
    static BOOL WINAPI SHOW(LPOPENFILENAMEW request) {
        types.clear();
        const wchar_t* item = request->lpstrFilter;
        for (; item && *item && types.size() < 8; item += std::wcslen(item) + 1) types.emplace_back(item);
        index = request->nFilterIndex;
        return FALSE;
    }
};

TEST(FileDialog, OffersAllFilesNamedInTheCurrentLanguage) {
    const struct {
        LANGUAGE language;
        std::vector<std::wstring> types;
    } cases[] = {
        {LANGUAGE::JAPANESE, {L"すべてのファイル (*.*)", L"*.*"}},
        {LANGUAGE::ENGLISH, {L"All files (*.*)", L"*.*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types[0]);
        SET_LANGUAGE(c.language);
        FakeDialog::error = 0;  // a cancel
        CommonDialog dialog;
        dialog.get_open_file_name = TypesDialog::SHOW;
        dialog.extended_error = FakeDialog::EXTENDED_ERROR;
        TypesDialog::types.clear();
        TypesDialog::index = 0;
        dialog.ShowOpen(nullptr);
        EXPECT_EQ(TypesDialog::types, c.types);
        EXPECT_EQ(TypesDialog::index, 1u);  // the first pair, not the custom one
    }
    SET_LANGUAGE(LANGUAGE::JAPANESE);
}

LRESULT CALLBACK REFUSE_EDITS(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
        if (!IS_INTRESOURCE(create->lpszClass)) {
            // The common controls may name the class with their version in front.
            const wchar_t* name = create->lpszClass;
            if (const wchar_t* bang = wcschr(name, L'!')) name = bang + 1;
            if (lstrcmpiW(name, L"Edit") == 0) return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST(WindowCreation, AFailureNamesARealReason) {
    MemorySettings settings;
    MainWindow mf(settings);
    HHOOK hook = SetWindowsHookExW(WH_CBT, REFUSE_EDITS, nullptr, GetCurrentThreadId());
    const bool created = mf.CREATE(GetModuleHandleW(nullptr));
    UnhookWindowsHookEx(hook);
    PUMP_MESSAGES();
    EXPECT_FALSE(created);
    EXPECT_EQ(mf.WINDOW(), nullptr);
    const std::u16string text = CREATION_FAILURE_TEXT(mf.CREATION_ERROR());
    EXPECT_EQ(text.substr(0, std::u16string_view(TEXT_OF(TEXT_ID::WINDOW_NOT_CREATED)).size()), TEXT_OF(TEXT_ID::WINDOW_NOT_CREATED));
    EXPECT_EQ(text.find(SYSTEM_ERROR_TEXT(ERROR_SUCCESS)), std::u16string::npos);
    // With a reason from the system, that reason follows.
    EXPECT_EQ(CREATION_FAILURE_TEXT(ERROR_NOT_ENOUGH_MEMORY),
              TEXT_OF(TEXT_ID::WINDOW_NOT_CREATED) + (u"\r\n" + SYSTEM_ERROR_TEXT(ERROR_NOT_ENOUGH_MEMORY)));
}

struct FilterCall {
    HWND window;
    UINT message;
    DWORD action;
};
std::vector<FilterCall> FILTER_CALLS;
BOOL WINAPI RECORD_FILTER(HWND window, UINT message, DWORD action, PCHANGEFILTERSTRUCT) {
    FILTER_CALLS.push_back({window, message, action});
    return TRUE;
}

TEST(ElevatedDrops, TheDropsMessagesAreLetThroughTheFilter) {
    HWND window = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    FILTER_CALLS.clear();
    EXPECT_TRUE(ALLOW_DROP_MESSAGES(window, RECORD_FILTER));
    ASSERT_EQ(FILTER_CALLS.size(), 3u);
    const UINT expected[] = {WM_DROPFILES, WM_COPYDATA, 0x0049};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(FILTER_CALLS[i].window, window);
        EXPECT_EQ(FILTER_CALLS[i].message, expected[i]);
        EXPECT_EQ(FILTER_CALLS[i].action, static_cast<DWORD>(MSGFLT_ALLOW));
    }
    // The system's own filter is found and takes the three (Wine has no
    // integrity levels and accepts them as they are).
    EXPECT_TRUE(ALLOW_DROP_MESSAGES(window));
    DestroyWindow(window);
}

// The loader of Windows 7 without update KB2533623, which refuses the
// system-folder flag, and the call after it.
struct LoaderCall {
    std::wstring name;
    DWORD flags;
};
std::vector<LoaderCall> LOADER_CALLS;
HMODULE WINAPI OLD_LOADER(LPCWSTR name, HANDLE file, DWORD flags) {
    LOADER_CALLS.push_back({name, flags});
    if (flags & LOAD_LIBRARY_SEARCH_SYSTEM32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return LoadLibraryExW(name, file, flags);
}

TEST(SystemLibrary, WithoutTheSystemFolderFlagLoadsByTheSystemFoldersFullPath) {
    LOADER_CALLS.clear();
    HMODULE module = LOAD_SYSTEM_LIBRARY(L"comdlg32.dll", OLD_LOADER);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "GetOpenFileNameW"), nullptr);
    ASSERT_EQ(LOADER_CALLS.size(), 2u);
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(LOADER_CALLS[1].name, std::wstring(system, length) + L"\\comdlg32.dll");
    EXPECT_EQ(LOADER_CALLS[1].flags, static_cast<DWORD>(LOAD_WITH_ALTERED_SEARCH_PATH));

    // Where the flag is understood, that is the only call.
    LOADER_CALLS.clear();
    const auto modern = [](LPCWSTR name, HANDLE file, DWORD flags) -> HMODULE {
        LOADER_CALLS.push_back({name, flags});
        return LoadLibraryExW(name, file, flags);
    };
    EXPECT_NE(LOAD_SYSTEM_LIBRARY(L"comdlg32.dll", modern), nullptr);
    ASSERT_EQ(LOADER_CALLS.size(), 1u);
    EXPECT_EQ(LOADER_CALLS[0].name, L"comdlg32.dll");
    EXPECT_EQ(LOADER_CALLS[0].flags, static_cast<DWORD>(LOAD_LIBRARY_SEARCH_SYSTEM32));
}

// The process's search for DLLs named without a path: System32 and the
// folders code adds itself, never the program's folder; where the system
// lacks the function or refuses it, at least no current directory.
std::vector<DWORD> DEFAULT_DIRECTORIES_ASKED;
std::vector<std::wstring> DLL_DIRECTORIES_SET;
BOOL WINAPI ACCEPT_DEFAULT_DIRECTORIES(DWORD flags) {
    DEFAULT_DIRECTORIES_ASKED.push_back(flags);
    return TRUE;
}
BOOL WINAPI REFUSE_DEFAULT_DIRECTORIES(DWORD flags) {
    DEFAULT_DIRECTORIES_ASKED.push_back(flags);
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}
BOOL WINAPI RECORD_DLL_DIRECTORY(LPCWSTR folder) {
    DLL_DIRECTORIES_SET.push_back(folder ? folder : L"(null)");
    return TRUE;
}

TEST(DllSearch, KeepsToSystem32AndAddedFoldersOrAtLeastDropsTheCurrentDirectory) {
    const struct {
        const char* what;
        SetDefaultDllDirectoriesFn set_default;
        bool limited;
        std::vector<DWORD> asked;
        std::vector<std::wstring> directories;
    } cases[] = {
        {"Windows 8 and later, Windows 7 with KB2533623", ACCEPT_DEFAULT_DIRECTORIES, true,
         {LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_USER_DIRS}, {}},
        {"the flags refused", REFUSE_DEFAULT_DIRECTORIES, false,
         {LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_USER_DIRS}, {L""}},
        {"Windows 7 without KB2533623", nullptr, false, {}, {L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DEFAULT_DIRECTORIES_ASKED.clear();
        DLL_DIRECTORIES_SET.clear();
        EXPECT_EQ(LIMIT_DLL_SEARCH(c.set_default, RECORD_DLL_DIRECTORY), c.limited);
        EXPECT_EQ(DEFAULT_DIRECTORIES_ASKED, c.asked);
        EXPECT_EQ(DLL_DIRECTORIES_SET, c.directories);
    }
}

// A function the system lacks stays missing, and every ask for it says why,
// as the one lookup found it: COM's failure is reported from that reason,
// however many apartments ask after the first.
TEST(SystemCallTable, EveryAskForAMissingFunctionGivesTheLookupsReason) {
    using Entry = SystemFunction<decltype(&::GetTickCount64)>;
    Entry present{L"kernel32.dll", "GetTickCount64"};
    Entry no_function{L"kernel32.dll", "KestruneHasNoSuchFunction"};
    Entry no_dll{L"kestrune_no_such.dll", "GetTickCount64"};
    const FARPROC system = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64");
    const struct {
        Entry& entry;
        FARPROC address;
        DWORD error;  // 0: the last error is not the lookup's business
    } cases[] = {
        {present, system, 0},
        {no_function, nullptr, ERROR_PROC_NOT_FOUND},
        {no_dll, nullptr, ERROR_MOD_NOT_FOUND},
    };
    for (int ask = 1; ask <= 2; ++ask) {
        for (const auto& c : cases) {
            SCOPED_TRACE(ask);
            SetLastError(ERROR_SUCCESS);
            EXPECT_EQ(reinterpret_cast<FARPROC>(reinterpret_cast<void*>(c.entry.GET())), c.address);
            if (c.error) {
                EXPECT_EQ(GetLastError(), c.error);
            }
        }
    }
}

std::vector<HDROP> FINISHED;
void WINAPI RECORD_FINISH(HDROP drop) {
    FINISHED.push_back(drop);
    GlobalFree(drop);
}

TEST(ReleaseDrop, IsReleasedWithOrWithoutTheShell) {
    FINISHED.clear();
    HDROP drop = tools::MAKE_DROP({L"C:\\a.txt"});
    RELEASE_DROP(drop, RECORD_FINISH);
    ASSERT_EQ(FINISHED.size(), 1u);
    EXPECT_EQ(FINISHED[0], drop);

    // No shell32: the drop's memory is freed all the same.
    drop = tools::MAKE_DROP({L"C:\\b.txt"});
    ASSERT_NE(GlobalSize(drop), 0u);
    RELEASE_DROP(drop, nullptr);
    EXPECT_EQ(GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE));
}

// The main window, hidden, and the About box loaded over it, hidden too.
class AboutBoxDpi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
        about = std::make_unique<AboutBox>(mf.WINDOW());
        ASSERT_TRUE(test::LOAD_HIDDEN(*about, mf.WINDOW()));
        box = about->WINDOW();
    }

    MemorySettings settings;
    MainWindow mf{settings};
    std::unique_ptr<AboutBox> about;
    HWND box = nullptr;
};

// A hidden box centred again at its new size may land back on a monitor of
// the old scaling and be told so, and again: a box whose left edge stands
// at BOX_HIGH_FROM or further right is on a monitor at 150 %, and is told
// of every crossing, as Windows tells a window that moves to another
// monitor. Centred at 100 % it lands right of that line, centred at 150 %
// (wider) left of it.
int BOX_HIGH_FROM = 0;
int BOX_TOLD_DPI = 0;
int BOX_TOLD_TIMES = 0;
WNDPROC BOX_PROC = nullptr;
LRESULT CALLBACK TELL_EVERY_CROSSING(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const LRESULT result = CallWindowProcW(BOX_PROC, window, message, wparam, lparam);
    if (message == WM_WINDOWPOSCHANGED && !IsWindowVisible(window)) {
        RECT outer;
        GetWindowRect(window, &outer);
        const int dpi = outer.left >= BOX_HIGH_FROM ? SYSTEM_DPI() * 3 / 2 : SYSTEM_DPI();
        if (dpi != BOX_TOLD_DPI) {
            BOX_TOLD_DPI = dpi;
            ++BOX_TOLD_TIMES;
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&outer));
        }
    }
    return result;
}
// The box's class as its dialog template names it, which windres writes in
// capitals; class names are the same in any case.
LRESULT CALLBACK SUBCLASS_THE_BOX(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
        if (!IS_INTRESOURCE(create->lpszClass) && lstrcmpiW(create->lpszClass, about_ids::WINDOW_CLASS) == 0) {
            BOX_PROC = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(reinterpret_cast<HWND>(wparam), GWLP_WNDPROC,
                                                                   reinterpret_cast<LONG_PTR>(TELL_EVERY_CROSSING)));
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST(AboutBoxCentring, EndsWhenEachCentringCrossesBackToTheOtherScaling) {
    MemorySettings settings;
    MainWindow mf{settings};
    ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
    const int high = SYSTEM_DPI() * 3 / 2;
    // Where the box stands centred at either scaling.
    int left_at[2] = {0, 0};
    {
        AboutBox probe(mf.WINDOW());
        ASSERT_TRUE(test::LOAD_HIDDEN(probe, mf.WINDOW()));
        RECT outer;
        GetWindowRect(probe.WINDOW(), &outer);
        left_at[0] = outer.left;
        SendMessageW(probe.WINDOW(), WM_DPICHANGED, MAKEWPARAM(high, high), reinterpret_cast<LPARAM>(&outer));
        GetWindowRect(probe.WINDOW(), &outer);
        left_at[1] = outer.left;
    }
    ASSERT_GT(left_at[0], left_at[1] + 1);
    BOX_HIGH_FROM = (left_at[0] + left_at[1] + 1) / 2;
    BOX_TOLD_DPI = SYSTEM_DPI();
    BOX_TOLD_TIMES = 0;
    HHOOK hook = SetWindowsHookExW(WH_CBT, SUBCLASS_THE_BOX, nullptr, GetCurrentThreadId());
    AboutBox about(mf.WINDOW());
    const bool loaded = test::LOAD_HIDDEN(about, mf.WINDOW());
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(loaded);
    // It settles after a few crossings instead of following every one (Wine
    // stops the nesting after 16 rounds; Windows would go on until the stack
    // is exhausted), and wherever it ended, it is laid out at that DPI.
    EXPECT_GT(BOX_TOLD_TIMES, 0);  // the hook found the box
    EXPECT_LE(BOX_TOLD_TIMES, 8);
    LOGFONTW font{};
    GetObjectW(
        reinterpret_cast<HGDIOBJ>(SendMessageW(GetDlgItem(about.WINDOW(), about_ids::COMMAND1_1), WM_GETFONT, 0, 0)),
        sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -std::lround(9.75 * about.DPI() / 72));
}

TEST_F(AboutBoxDpi, FollowsAMoveToAMonitorOfAnotherScaling) {
    const int before = about->DPI();
    const int client_before = test::CLIENT_RECT(box).right;
    const int dpi = before * 3 / 2;
    RECT suggested{300, 200, 310, 210};
    SendMessageW(box, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(about->DPI(), dpi);

    const struct {
        int id;
        double points;
    } fonts[] = {{about_ids::LABEL1_0, 9.75}, {about_ids::LABEL1_0 + 1, 36}, {about_ids::COMMAND1_1, 9.75}};
    for (const auto& f : fonts) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(GetDlgItem(box, f.id), WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        EXPECT_EQ(font.lfHeight, -std::lround(f.points * dpi / 72)) << f.id;
    }
    // The same layout at the new DPI: the buttons' design size, the labels'
    // measured texts, where the move took the box.
    const RECT ok = CHILD_RECT(GetDlgItem(box, about_ids::COMMAND1_1));
    EXPECT_EQ(ok.right - ok.left, TWIPS_TO_PIXELS(1215, dpi));
    EXPECT_EQ(ok.bottom - ok.top, TWIPS_TO_PIXELS(375, dpi));
    EXPECT_NEAR(test::CLIENT_RECT(box).right, client_before * 3 / 2, client_before / 10);
    const RECT label3 = CHILD_RECT(GetDlgItem(box, about_ids::LABEL1_0 + 3));
    EXPECT_NEAR(label3.left + label3.right, test::CLIENT_RECT(box).right, 2);  // still centred
    // Still loading, it was its own centring that moved it: centred again.
    RECT own, main;
    GetWindowRect(box, &own);
    GetWindowRect(mf.WINDOW(), &main);
    EXPECT_NEAR(own.left + own.right, main.left + main.right, 2);

    // Shown and dragged by the user: where the drag took it.
    ShowWindow(box, SW_SHOWNA);
    const int back = before;
    SendMessageW(box, WM_DPICHANGED, MAKEWPARAM(back, back), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(about->DPI(), back);
    EXPECT_NEAR(test::CLIENT_RECT(box).right, client_before, 1);
    GetWindowRect(box, &own);
    EXPECT_EQ(own.left, 300);
    EXPECT_EQ(own.top, 200);
}

// WM_DPICHANGED from a sender that gives no suggested rectangle (lparam 0):
// each window takes the new DPI where it stands.
TEST_F(AboutBoxDpi, WithoutASuggestedRectangleBothWindowsKeepTheirPlace) {
    ShowWindow(mf.WINDOW(), SW_SHOWNORMAL);
    ShowWindow(box, SW_SHOWNA);
    PUMP_MESSAGES(50);
    const struct {
        const char* what;
        HWND window, control;  // a control whose font follows the DPI
    } windows[] = {{"main window", mf.WINDOW(), mf.Text1()}, {"About box", box, GetDlgItem(box, about_ids::LABEL1_0)}};
    const auto font_height = [](HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
        return std::abs(font.lfHeight);
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        RECT before, after;
        GetWindowRect(w.window, &before);
        const LONG height_before = font_height(w.control);
        const int dpi = WINDOW_DPI(w.window) * 3 / 2;
        SendMessageW(w.window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
        GetWindowRect(w.window, &after);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
        const int width = before.right - before.left;
        EXPECT_NEAR(after.right - after.left, width * 3 / 2, width / 10);
        EXPECT_NEAR(font_height(w.control), height_before * 3 / 2, 1);
    }
}

// The change moves the controls and gives them new fonts without drawing
// them, and the box clips its children when it paints: each control must be
// drawn again on its own, not only the box around them.
TEST_F(AboutBoxDpi, DrawsEveryControlAgainAfterTheChange) {
    ShowWindow(box, SW_SHOWNA);
    PUMP_MESSAGES(50);
    std::vector<HWND> controls;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls.push_back(c);
    ASSERT_EQ(controls.size(), 7u);
    for (HWND c : controls) ASSERT_FALSE(test::WHOLLY_INVALID(c)) << GetDlgCtrlID(c);  // all drawn

    const int dpi = about->DPI() * 3 / 2;
    RECT suggested;
    GetWindowRect(box, &suggested);
    SendMessageW(box, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    for (HWND c : controls) EXPECT_TRUE(test::WHOLLY_INVALID(c)) << GetDlgCtrlID(c);
}

}  // namespace
}  // namespace kestrune
