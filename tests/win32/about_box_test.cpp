// The About box in this process, over the real main window.
#include "about/about_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/units.h"
#include "core/texts.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "about_support.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::CHILD_RECT;
using test::DialogAnswerer;
using test::WINDOW_TEXT;

std::wstring W(const char16_t* text) { return WIDE(text); }

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings);
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        mf->LOAD_NORMAL();
        mf->LOAD_COMMON_TAIL();
        SetWindowPos(mf->WINDOW(), nullptr, 200, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        test::PUMP_MESSAGES();
        about = std::make_unique<AboutBox>(mf->WINDOW());
        ASSERT_TRUE(test::LOAD_HIDDEN(*about, mf->WINDOW()));
        dpi = WINDOW_DPI(about->WINDOW());
    }
    void TearDown() override {
        about.reset();
        mf.reset();
        test::PUMP_MESSAGES();
    }
    HWND CONTROL(int id) const { return GetDlgItem(about->WINDOW(), id); }
    HWND LABEL(int index) const { return CONTROL(about_ids::LABEL1_0 + index); }
    RECT CLIENT() const { return test::CLIENT_RECT(about->WINDOW()); }
    int PX(double twips) const { return TWIPS_TO_PIXELS(twips, dpi); }
    void DBLCLICK_LABEL(int label) { SendMessageW(LABEL(label), WM_LBUTTONDBLCLK, 0, MAKELPARAM(2, 2)); }

    test::MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
    std::unique_ptr<AboutBox> about;
    int dpi = 96;
};

TEST_F(AboutBoxTest, ShowsTheIdentity) {
    EXPECT_EQ(WINDOW_TEXT(about->WINDOW()), L"Kestrune" + W(u"について"));
    EXPECT_EQ(WINDOW_TEXT(LABEL(0)), L"File Kestrune Tool");
    EXPECT_EQ(WINDOW_TEXT(LABEL(1)), L"Kestrune");
    EXPECT_EQ(WINDOW_TEXT(LABEL(2)), L"Ver 1.31");
    EXPECT_EQ(WINDOW_TEXT(LABEL(3)), L"Copyright (C) 2026 The Kestrune Authors\r\nE-mail:kestrune@example.org");
    EXPECT_EQ(CONTACT_LINE(), u"E-mail:kestrune@example.org");
    EXPECT_EQ(WINDOW_TEXT(CONTROL(about_ids::COMMAND1_0)), L"ID Copy");
    EXPECT_EQ(WINDOW_TEXT(CONTROL(about_ids::COMMAND1_1)), W(u"了解"));
}

TEST_F(AboutBoxTest, IsAFixedBoxWithoutControlMenu) {
    const LONG style = GetWindowLongW(about->WINDOW(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_FALSE(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(GetWindow(about->WINDOW(), GW_OWNER), mf->WINDOW());
    EXPECT_TRUE(GetWindowLongW(CONTROL(about_ids::COMMAND1_1), GWL_STYLE) & BS_DEFPUSHBUTTON);
    EXPECT_FALSE(style & DS_SETFONT);  // the fonts are the box's own, not the dialog manager's
}

TEST_F(AboutBoxTest, FontsAndColours) {
    const struct {
        HWND control;
        double points;
        bool underline;
    } fonts[] = {{LABEL(0), 9.75, false}, {LABEL(1), 36, true}, {LABEL(2), 9.75, false}, {LABEL(3), 9.75, false}};
    for (const auto& f : fonts) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(f.control, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_EQ(std::wstring(font.lfFaceName), L"ＭＳ Ｐゴシック");
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_EQ(font.lfHeight, -std::lround(f.points * dpi / 72.0));
        EXPECT_EQ(font.lfUnderline != 0, f.underline);
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
    }
    HDC dc = CreateCompatibleDC(nullptr);
    for (int i = 0; i < 4; ++i) {
        SendMessageW(about->WINDOW(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(LABEL(i)));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 192)) << i;
    }
    DeleteDC(dc);
}

// What the box is told about high contrast in place of the system, which
// under Wine cannot turn it on.
bool HIGH_CONTRAST = false;
bool TOLD_HIGH_CONTRAST() { return HIGH_CONTRAST; }

// The colours a high-contrast theme sets with it, white text on black, for
// as long as this lives; then the colours before.
class HighContrastColours {
public:
    HighContrastColours() {
        for (int i = 0; i < 2; ++i) saved_[i] = GetSysColor(ELEMENTS[i]);
        const COLORREF theme[] = {RGB(255, 255, 255), RGB(0, 0, 0)};
        SetSysColors(2, ELEMENTS, theme);
    }
    ~HighContrastColours() { SetSysColors(2, ELEMENTS, saved_); }
    HighContrastColours(const HighContrastColours&) = delete;
    HighContrastColours& operator=(const HighContrastColours&) = delete;

private:
    static constexpr int ELEMENTS[] = {COLOR_WINDOWTEXT, COLOR_BTNFACE};
    COLORREF saved_[2]{};
};

// Under high contrast the labels take the system's text colour on its face
// colour, as every other static does, instead of dark blue, which cannot be
// read on a black face. The box reads the state when it loads and follows it
// while it is open, drawing its labels again.
TEST_F(AboutBoxTest, HighContrastDrawsTheLabelsInTheSystemsColours) {
    HighContrastColours theme;
    const auto expect_colours = [](HWND box, COLORREF text, const char* when) {
        HDC dc = CreateCompatibleDC(nullptr);
        for (int i = 0; i < 4; ++i) {
            SetTextColor(dc, RGB(1, 2, 3));
            SetBkColor(dc, RGB(1, 2, 3));
            HWND label = GetDlgItem(box, about_ids::LABEL1_0 + i);
            const LRESULT brush =
                SendMessageW(box, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
            EXPECT_EQ(GetTextColor(dc), text) << when << ", label " << i;
            EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE)) << when << ", label " << i;
            EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE))) << when << ", label " << i;
        }
        DeleteDC(dc);
    };
    const COLORREF dark_blue = RGB(0, 0, 192);
    const COLORREF system = GetSysColor(COLOR_WINDOWTEXT);
    ASSERT_EQ(system, RGB(255, 255, 255));

    HIGH_CONTRAST = true;
    AboutBox box(mf->WINDOW());
    box.high_contrast_on = TOLD_HIGH_CONTRAST;
    ASSERT_TRUE(test::LOAD_HIDDEN(box, mf->WINDOW()));
    expect_colours(box.WINDOW(), system, "on when it loads");
    ShowWindow(box.WINDOW(), SW_SHOWNA);

    const struct {
        const char* what;
        bool on;
        UINT message;
        WPARAM setting;
    } changes[] = {{"turned off, the setting", false, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
                   {"turned on, the colours", true, WM_SYSCOLORCHANGE, 0},
                   {"turned off, the colours", false, WM_SYSCOLORCHANGE, 0},
                   {"turned on, a setting not named", true, WM_SETTINGCHANGE, 0}};
    for (const auto& c : changes) {
        test::PUMP_MESSAGES(20);
        HIGH_CONTRAST = c.on;
        SendMessageW(box.WINDOW(), c.message, c.setting, 0);
        expect_colours(box.WINDOW(), c.on ? system : dark_blue, c.what);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(test::WHOLLY_INVALID(GetDlgItem(box.WINDOW(), about_ids::LABEL1_0 + i)))
                << c.what << ", label " << i;
        }
    }
    HIGH_CONTRAST = false;
}

TEST_F(AboutBoxTest, LaysOutFromTheMeasuredTexts) {
    const RECT icon = CHILD_RECT(CONTROL(about_ids::PICTURE1));
    EXPECT_EQ(icon.left, PX(100));
    EXPECT_EQ(icon.top, PX(100));
    const RECT l0 = CHILD_RECT(LABEL(0)), l1 = CHILD_RECT(LABEL(1)), l2 = CHILD_RECT(LABEL(2)), l3 = CHILD_RECT(LABEL(3));
    EXPECT_NEAR(l0.left, icon.right + PX(200), 1);  // the text column starts 200 right of the icon
    EXPECT_EQ(l1.left, l0.left);
    EXPECT_NEAR(l2.bottom, l1.bottom, 1);  // version text on the product name's bottom edge
    EXPECT_NEAR(l2.left, l1.right + PX(100), 1);
    EXPECT_NEAR(l3.top, l1.bottom + PX(400), 1);

    const RECT client = CLIENT();
    const int widest = std::max({l0.right, l2.right, l3.right});
    EXPECT_NEAR(client.right, widest + PX(200), 1);
    EXPECT_NEAR(l3.left + l3.right, client.right, 2);  // label 3 centred

    const RECT b0 = CHILD_RECT(CONTROL(about_ids::COMMAND1_0)), b1 = CHILD_RECT(CONTROL(about_ids::COMMAND1_1));
    EXPECT_EQ(b0.right - b0.left, PX(1215));
    EXPECT_EQ(b0.bottom - b0.top, PX(375));
    EXPECT_LT(b0.left, b1.left);  // "ID Copy" on the left
    EXPECT_NEAR(b1.left - b0.right, PX(200), 1);
    EXPECT_NEAR(b0.left + b1.right, client.right, 2);  // centred
    EXPECT_EQ(b0.top, b1.top);
    EXPECT_NEAR(b0.top, l3.bottom + PX(200), 1);
    EXPECT_NEAR(client.bottom, b0.bottom + PX(400), 1);
}

// Each label is as wide as its text measures, which the label's own drawing
// may find a pixel short. A one-line label then still draws its text on its
// one line, short of at most those pixels; it never wraps the last word onto
// a second line below its height, where nobody sees it. Label 3 keeps its
// two lines.
TEST_F(AboutBoxTest, OneLineLabelsNeverWrap) {
    const struct {
        int label;
        const wchar_t* text;  // nullptr: its own
    } labels[] = {{0, nullptr}, {1, L"Kestrune Tool"} /* a product name of two words */, {2, nullptr}};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const auto& l : labels) {
        HWND label = LABEL(l.label);
        if (l.text) SetWindowTextW(label, l.text);
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        const SIZE text = MEASURE_TEXT(font, U16(WINDOW_TEXT(label)));
        const auto ink_at = [&](int width) {
            SetWindowPos(label, nullptr, 0, 0, width, text.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return test::INK_OF(label, face);
        };
        const int whole = ink_at(text.cx + 40).WIDTH();
        ASSERT_GT(whole, text.cx / 2) << l.label;
        for (const int short_by : {1, 2}) {
            EXPECT_GE(ink_at(text.cx - short_by).WIDTH(), whole - short_by - 1) << l.label << " short by " << short_by;
        }
    }
    const RECT notice = CHILD_RECT(LABEL(3));
    const test::INK_BOX two_lines = test::INK_OF(LABEL(3), face);
    EXPECT_LT(two_lines.top, (notice.bottom - notice.top) / 4);
    EXPECT_GT(two_lines.bottom, (notice.bottom - notice.top) * 3 / 4);
}

TEST_F(AboutBoxTest, IsCentredOverTheMainWindowWithItsIcon) {
    RECT main, own;
    GetWindowRect(mf->WINDOW(), &main);
    GetWindowRect(about->WINDOW(), &own);
    // The main window is smaller, near the top: centred across, pushed down to 0 at most.
    EXPECT_NEAR(own.left + own.right, main.left + main.right, 2);
    EXPECT_NEAR(own.top + own.bottom, main.top + main.bottom, 2);
    const LONG_PTR icon = GetClassLongPtrW(mf->WINDOW(), GCLP_HICON);
    EXPECT_EQ(SendMessageW(about->WINDOW(), WM_GETICON, ICON_BIG, 0), icon);
    EXPECT_EQ(SendMessageW(CONTROL(about_ids::PICTURE1), STM_GETICON, 0, 0), icon);
}

TEST_F(AboutBoxTest, StaysOnTheScreenNearItsEdges) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const struct {
        int left, top;
    } places[] = {{-200, -150}, {screen.cx - 100, screen.cy - 60}};
    for (const auto& place : places) {
        SetWindowPos(mf->WINDOW(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        AboutBox box(mf->WINDOW());
        ASSERT_TRUE(test::LOAD_HIDDEN(box, mf->WINDOW()));
        RECT own;
        GetWindowRect(box.WINDOW(), &own);
        if (place.left < 0) {
            EXPECT_EQ(own.left, 0);
            EXPECT_EQ(own.top, 0);
        } else {
            EXPECT_EQ(own.right, screen.cx);
            EXPECT_EQ(own.bottom, screen.cy);
        }
    }
}

TEST_F(AboutBoxTest, TabOrderStartsAtTheOkButton) {
    HWND ok = CONTROL(about_ids::COMMAND1_1);
    HWND copy = CONTROL(about_ids::COMMAND1_0);
    HWND picture = CONTROL(about_ids::PICTURE1);
    EXPECT_EQ(GetNextDlgTabItem(about->WINDOW(), ok, FALSE), copy);
    EXPECT_EQ(GetNextDlgTabItem(about->WINDOW(), copy, FALSE), picture);
    EXPECT_EQ(GetNextDlgTabItem(about->WINDOW(), picture, FALSE), ok);
}

TEST_F(AboutBoxTest, EnterEscAndTheOkButtonClose) {
    const struct {
        const char* what;
        UINT message;
        WPARAM key;
    } ways[] = {{"Enter", WM_KEYDOWN, VK_RETURN}, {"Esc", WM_KEYDOWN, VK_ESCAPE}, {"button", BM_CLICK, 0}};
    for (const auto& way : ways) {
        AboutBox box(mf->WINDOW());
        // Posted once the box is open, handled by the modal loop as a key
        // press or click.
        DialogAnswerer answer(
            [&](HWND dialog) { PostMessageW(GetDlgItem(dialog, about_ids::COMMAND1_1), way.message, way.key, 0); },
            10000, about_ids::WINDOW_CLASS);
        box.SHOW();
        ASSERT_TRUE(answer.DONE()) << way.what;
        EXPECT_EQ(box.WINDOW(), nullptr) << way.what;
        EXPECT_TRUE(IsWindowEnabled(mf->WINDOW())) << way.what;
    }
}

// WM_QUIT while the box is open ends the program: the box closes and hands
// the message on to the program's own loop. (Whether the main window is
// enabled again for the program's last moments is left to the system's
// dialog loop; Wine's leaves it disabled.)
TEST_F(AboutBoxTest, QuitClosesItAndIsHandedOn) {
    const DWORD thread = GetCurrentThreadId();
    AboutBox box(mf->WINDOW());
    DialogAnswerer answer([&](HWND) { PostThreadMessageW(thread, WM_QUIT, 7, 0); }, 10000, about_ids::WINDOW_CLASS);
    box.SHOW();
    ASSERT_TRUE(answer.DONE());
    EXPECT_EQ(box.WINDOW(), nullptr);
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(AboutBoxTest, IdCopyAsksAndCopiesOnlyOnYes) {
    const std::wstring contact = L"E-mail:kestrune@example.org";
    test::SET_CLIPBOARD_TEXT(L"OLD");
    {
        DialogAnswerer box(test::PRESS_BUTTON(IDNO));
        about->COMMAND1_CLICK(0);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, W(TEXT_OF(TEXT_ID::COPY_PROMPT)) + L"\r\n" + contact);
        EXPECT_EQ(box.title, L"Kestrune");
        EXPECT_TRUE(box.has_icon);
        EXPECT_EQ(box.owner, about->WINDOW());
    }
    EXPECT_EQ(test::CLIPBOARD_TEXT(), L"OLD");
    {
        DialogAnswerer box(test::PRESS_BUTTON(IDYES));
        SendMessageW(CONTROL(about_ids::COMMAND1_0), BM_CLICK, 0, 0);
        ASSERT_TRUE(box.DONE());
    }
    EXPECT_EQ(test::CLIPBOARD_TEXT(), contact + L"\r\n");
    EXPECT_EQ(about->TAG(), U16(contact + L"\r\n"));
    EXPECT_TRUE(IsWindow(about->WINDOW()));  // the box stays open
}

TEST_F(AboutBoxTest, DoubleClicksOnTheLabels) {
    const struct {
        int label;
        const wchar_t* message;  // nullptr: nothing is shown
    } cases[] = {{2, L"Revision=17"}, {3, L"痛い。つつかないでください。"}, {0, nullptr}, {1, nullptr}};
    for (const auto& c : cases) {
        DialogAnswerer box(test::PRESS_BUTTON(IDOK), c.message ? 10000 : 500);
        DBLCLICK_LABEL(c.label);
        EXPECT_EQ(box.DONE(), c.message != nullptr) << c.label;
        if (c.message) {
            EXPECT_EQ(box.text, c.message);
            EXPECT_FALSE(box.has_icon);  // style 0: no icon
            EXPECT_EQ(box.title, L"Kestrune");
        }
    }
}

TEST_F(AboutBoxTest, MenuCommandOpensItModally) {
    about.reset();
    std::wstring caption;
    bool main_disabled = false;
    DialogAnswerer answer(
        [&](HWND box) {
            caption = WINDOW_TEXT(box);
            main_disabled = !IsWindowEnabled(mf->WINDOW());
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
        10000, about_ids::WINDOW_CLASS);
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::HLP_ABOUT, 0), 0);
    ASSERT_TRUE(answer.DONE());
    EXPECT_EQ(caption, L"Kestrune" + W(u"について"));
    EXPECT_TRUE(main_disabled);
    EXPECT_TRUE(IsWindowEnabled(mf->WINDOW()));
}

}  // namespace
}  // namespace kestrune
