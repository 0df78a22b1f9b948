// The main window in this process: its design, TEXT_SET, CP, the check box,
// the size rule, the menu, and the start-up and close with settings in memory.
#include "main_window/main_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windowsx.h>

#include <memory>
#include <vector>

#include "core/main_form.h"
#include "core/texts.h"
#include "main_window/main_window_ids.h"
#include "platform/app_identity.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "choose_forms.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::CHILD_RECT;
using test::CLIPBOARD_TEXT;
using test::DialogAnswerer;
using test::MemorySettings;
using test::PUMP_MESSAGES;
using test::WINDOW_TEXT;

std::wstring W(const char16_t* text) { return WIDE(text); }

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings);
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        dpi = WINDOW_DPI(mf->WINDOW());
    }
    void TearDown() override {
        mf.reset();
        SET_LANGUAGE(LANGUAGE::JAPANESE);
        PUMP_MESSAGES();
    }
    void SHOW() {
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        PUMP_MESSAGES(50);
    }
    int PX(double twips) const { return TWIPS_TO_PIXELS(twips, dpi); }
    RECT CLIENT() const { return test::CLIENT_RECT(mf->WINDOW()); }
    void CLICK_CHECK1() {
        SendMessageW(mf->Check1(), BM_CLICK, 0, 0);
        PUMP_MESSAGES();
    }
    bool CHECKED() const { return Button_GetCheck(mf->Check1()) == BST_CHECKED; }

    MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
    int dpi = 96;
};

TEST_F(MainWindowTest, StandsAsDesigned) {
    const LONG style = GetWindowLongW(mf->WINDOW(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_EQ(WINDOW_TEXT(mf->WINDOW()), L"Kestrune");
    EXPECT_NE(GetClassLongPtrW(mf->WINDOW(), GCLP_HICON), 0u);

    SHOW();
    const RECT client = CLIENT();
    EXPECT_EQ(client.right, PX(6660));
    EXPECT_EQ(client.bottom, PX(690));
    POINT origin{0, 0};
    ClientToScreen(mf->WINDOW(), &origin);
    EXPECT_EQ(origin.x, PX(1395));
    EXPECT_EQ(origin.y, PX(2310));

    const struct {
        HWND control;
        TWIPS_RECT twips;
        const char16_t* text;
    } controls[] = {
        {mf->Label1_0(), design::LABEL1_0, TEXT_OF(TEXT_ID::LABEL_FILE_NAME)},
        {mf->Check1(), design::CHECK1, TEXT_OF(TEXT_ID::CHECK1_CAPTION)},
        {mf->Text1(), {60, 360, 6660 - 120, 270}, u""},
    };
    for (const auto& c : controls) {
        const RECT r = CHILD_RECT(c.control);
        EXPECT_EQ(r.left, PX(c.twips.left)) << WIDE(c.text);
        EXPECT_EQ(r.top, PX(c.twips.top)) << WIDE(c.text);
        EXPECT_EQ(r.right - r.left, PX(c.twips.left + c.twips.width) - PX(c.twips.left)) << WIDE(c.text);
        EXPECT_EQ(r.bottom - r.top, PX(c.twips.height)) << WIDE(c.text);
        EXPECT_EQ(WINDOW_TEXT(c.control), WIDE(c.text));
    }
    EXPECT_FALSE(CHECKED());
    // Tab order: the text box, then the check box; the label takes no focus.
    EXPECT_EQ(GetNextDlgTabItem(mf->WINDOW(), mf->Text1(), FALSE), mf->Check1());
    EXPECT_EQ(GetNextDlgTabItem(mf->WINDOW(), mf->Check1(), FALSE), mf->Text1());
    EXPECT_EQ(GetFocus(), mf->Text1());
}

TEST_F(MainWindowTest, MenuBarHoldsFiveCommandsWithAccessKeys) {
    HMENU menu = GetMenu(mf->WINDOW());
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    const struct {
        int id;
        const char16_t* caption;
    } items[] = {
        {ids::FIL, u"File参照(&L)..."}, {ids::CP, u"ｺﾋﾟｰ(&C)"}, {ids::HLP, u"ﾍﾙﾌﾟ(&H)"},
        {ids::HLP_ABOUT, u"???について(&A)..."}, {ids::AP_END, u"終了(&E)"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, i)), items[i].id);
        wchar_t caption[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), caption, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(caption), W(items[i].caption));
        EXPECT_EQ(GetSubMenu(menu, i), nullptr);
    }
    mf->LOAD_COMMON_TAIL();
    wchar_t about[64] = {};
    GetMenuStringW(menu, ids::HLP_ABOUT, about, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(about), L"Kestrune" + W(u"について(&A)..."));
}

struct TextSetCase {
    const char16_t* file_name;
    bool path_only;
    const char16_t* text;  // Text1 afterwards
    const char16_t* label;
    const char16_t* init_dir;
};

TEST_F(MainWindowTest, TextSetDerivesTextLabelAndInitialDirectory) {
    const TextSetCase cases[] = {
        {uR"(c:\windows\system\foo.txt)", false, uR"(C:\WINDOWS\SYSTEM\FOO.TXT)", TEXT_OF(TEXT_ID::LABEL_FILE_NAME),
         uR"(C:\WINDOWS\SYSTEM)"},
        {uR"(c:\windows\system\foo.txt)", true, uR"(C:\WINDOWS\SYSTEM)", TEXT_OF(TEXT_ID::LABEL_PATH_NAME),
         uR"(C:\WINDOWS\SYSTEM)"},
        {uR"(A:\COMMAND.COM)", true, u"A:", TEXT_OF(TEXT_ID::LABEL_PATH_NAME), u"A:"},
        // An empty folder composition leaves the text box alone; the label still changes.
        {u"readme", true, u"before", TEXT_OF(TEXT_ID::LABEL_PATH_NAME), u""},
    };
    for (const TextSetCase& c : cases) {
        SetWindowTextW(mf->Text1(), L"before");
        SetWindowTextW(mf->Label1_0(), L"label");
        Button_SetCheck(mf->Check1(), c.path_only ? BST_CHECKED : BST_UNCHECKED);
        mf->CommonDialog1.FileName = c.file_name;
        mf->CommonDialog1.InitDir = u"old";
        mf->TEXT_SET();
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), W(c.text)) << W(c.file_name);
        EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(c.label)) << W(c.file_name);
        EXPECT_EQ(mf->CommonDialog1.InitDir, c.init_dir);
        EXPECT_EQ(mf->CommonDialog1.FileName, c.file_name);  // keeps its own case
    }
}

TEST_F(MainWindowTest, TextSetWithAnEmptyFileNameChangesNothing) {
    SetWindowTextW(mf->Text1(), L"typed");
    SetWindowTextW(mf->Label1_0(), L"label");
    mf->CommonDialog1.InitDir = u"old";
    for (bool path_only : {false, true}) {
        Button_SetCheck(mf->Check1(), path_only ? BST_CHECKED : BST_UNCHECKED);
        mf->TEXT_SET();
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"typed");
        EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), L"label");
        EXPECT_EQ(mf->CommonDialog1.InitDir, u"old");
    }
}

TEST_F(MainWindowTest, CheckBoxClickRederivesFromTheDialogsFileName) {
    SHOW();
    mf->CommonDialog1.FileName = uR"(c:\data\report.txt)";
    SetWindowTextW(mf->Text1(), L"edited by hand");
    CLICK_CHECK1();
    EXPECT_TRUE(CHECKED());
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"C:\\DATA");
    EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(TEXT_OF(TEXT_ID::LABEL_PATH_NAME)));
    SetWindowTextW(mf->Text1(), L"edited again");
    CLICK_CHECK1();
    EXPECT_FALSE(CHECKED());
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"C:\\DATA\\REPORT.TXT");
    EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(TEXT_OF(TEXT_ID::LABEL_FILE_NAME)));

    // With no file name a click changes the check box alone.
    mf->CommonDialog1.FileName.clear();
    SetWindowTextW(mf->Text1(), L"dropped");
    CLICK_CHECK1();
    EXPECT_TRUE(CHECKED());
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"dropped");
    EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(TEXT_OF(TEXT_ID::LABEL_FILE_NAME)));
}

TEST_F(MainWindowTest, CopyPutsTheTextBoxExactlyOnTheClipboard) {
    SHOW();
    const wchar_t* texts[] = {L"c:\\Mixed Case\\日本語 ファイル.txt", L"  spaces kept  ", L""};
    for (const wchar_t* text : texts) {
        test::SET_CLIPBOARD_TEXT(L"OLD");
        SetWindowTextW(mf->Text1(), text);
        EXPECT_TRUE(mf->CP());
        EXPECT_EQ(CLIPBOARD_TEXT(), text);
    }
    // The whole clipboard is replaced: no format of the old content is left.
    EXPECT_EQ(IsClipboardFormatAvailable(CF_HDROP), FALSE);
}

TEST_F(MainWindowTest, CopyMenuCommandCopies) {
    SHOW();
    test::SET_CLIPBOARD_TEXT(L"OLD");
    SetWindowTextW(mf->Text1(), L"Z:\\menu.txt");
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"Z:\\menu.txt");
}

// ｺﾋﾟｰ follows the mail form as the window holds it (the stored choice, the
// switch, or the system menu's item): each path goes as a link too.
TEST_F(MainWindowTest, CopyCarriesEachPathAsALinkInTheMailFormOnly) {
    SHOW();
    SetWindowTextW(mf->Text1(), L"<Z:\\a b.txt>");
    for (const bool mail : {true, false}) {
        SCOPED_TRACE(mail ? "the mail form" : "no mail form");
        test::CHOOSE_FORMS(*mf, {false, mail});
        test::SET_CLIPBOARD_TEXT(L"OLD");
        SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
        EXPECT_EQ(CLIPBOARD_TEXT(), L"<Z:\\a b.txt>");
        const auto lines = test::CLIPBOARD_HTML_LINES();
        if (mail) {
            EXPECT_EQ(lines, (std::vector<test::HTML_LINE>{{true, "file:///Z:/a%20b.txt", "Z:\\a b.txt", true}}));
        } else {
            EXPECT_FALSE(lines);
        }
    }
}

TEST_F(MainWindowTest, CopyToABusyClipboardSaysSoAndCopiesNothing) {
    SHOW();
    test::SET_CLIPBOARD_TEXT(L"OLD");
    SetWindowTextW(mf->Text1(), L"C:\\NEW.TXT");
    bool copied = true;
    {
        test::ClipboardHolder holder(2000);
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        copied = mf->CP();
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, W(TEXT_OF(TEXT_ID::CLIPBOARD_BUSY)));
        EXPECT_EQ(box.title, L"Kestrune");
        EXPECT_TRUE(box.has_icon);
        EXPECT_EQ(box.owner, mf->WINDOW());
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
}

TEST_F(MainWindowTest, ACopyThatFailsOnceTheClipboardIsOpenSaysSoAndNotThatItWasBusy) {
    SHOW();
    test::SET_CLIPBOARD_TEXT(L"OLD");
    SetWindowTextW(mf->Text1(), L"C:\\NEW.TXT");
    mf->clipboard_calls = test::ClipboardStandIns::CALLS({CF_UNICODETEXT});
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text, W(TEXT_OF(TEXT_ID::CLIPBOARD_NOT_SET)) + L"\r\n" + WIDE(SYSTEM_ERROR_TEXT(ERROR_NOT_ENOUGH_MEMORY)));
    EXPECT_EQ(box.title, L"Kestrune");
    EXPECT_TRUE(box.has_icon);
    EXPECT_EQ(box.owner, mf->WINDOW());
    EXPECT_TRUE(test::ClipboardStandIns::MEMORY_ACCOUNTED_FOR());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(MainWindowTest, CopySucceedsWhenTheClipboardIsFreedWithinHalfASecond) {
    SHOW();
    SetWindowTextW(mf->Text1(), L"C:\\AFTER.TXT");
    test::ClipboardHolder holder(200);
    EXPECT_TRUE(mf->CP());
    EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\AFTER.TXT");
}

// The text box's balloon as the window asks for it, which Wine's edit
// control neither draws nor accepts: the control subclassed, each balloon
// asked for kept and answered as Windows' control answers one it shows,
// each hide counted. Every message goes on to the control.
class BalloonWatch {
public:
    struct BALLOON {
        DWORD size;
        std::wstring title, text;
        INT icon;
    };
    explicit BalloonWatch(HWND edit) : edit_(edit) {
        watching_ = this;
        control_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BalloonWatch::PROC)));
    }
    ~BalloonWatch() {
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control_));
        watching_ = nullptr;
    }
    BalloonWatch(const BalloonWatch&) = delete;
    BalloonWatch& operator=(const BalloonWatch&) = delete;

    std::vector<BALLOON> shown;
    int hidden = 0;

private:
    static LRESULT CALLBACK PROC(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
        BalloonWatch& self = *watching_;
        const LRESULT answer = CallWindowProcW(self.control_, edit, message, wparam, lparam);
        if (message == EM_SHOWBALLOONTIP) {
            const auto* balloon = reinterpret_cast<const EDITBALLOONTIP*>(lparam);
            self.shown.push_back({balloon->cbStruct, balloon->pszTitle ? balloon->pszTitle : L"<null>",
                                  balloon->pszText ? balloon->pszText : L"<null>", balloon->ttiIcon});
            return TRUE;
        }
        if (message == EM_HIDEBALLOONTIP) {
            ++self.hidden;
            return TRUE;
        }
        return answer;
    }
    static inline BalloonWatch* watching_ = nullptr;
    HWND edit_;
    WNDPROC control_ = nullptr;
};

// ｺﾋﾟｰ that worked says so on the text box, in the language chosen, as one
// line with no title and no icon; the focus stays, and typing goes on.
TEST_F(MainWindowTest, ACopyFromTheMenuBarSaysSoOnTheTextBoxAndTypingGoesOn) {
    SHOW();
    const struct {
        LANGUAGE language;
        const wchar_t* sign;
    } cases[] = {
        {LANGUAGE::JAPANESE, L"クリップボードにコピーしました。"},
        {LANGUAGE::ENGLISH, L"Copied to the clipboard."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        SET_LANGUAGE(c.language);
        BalloonWatch balloon(mf->Text1());
        test::SET_CLIPBOARD_TEXT(L"OLD");
        SetWindowTextW(mf->Text1(), L"C:\\A.TXT");
        SendMessageW(mf->Text1(), EM_SETSEL, 8, 8);
        SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
        EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\A.TXT");
        ASSERT_EQ(balloon.shown.size(), 1u);
        EXPECT_EQ(balloon.shown[0].size, sizeof(EDITBALLOONTIP));
        EXPECT_EQ(balloon.shown[0].text, c.sign);
        EXPECT_EQ(balloon.shown[0].title, L"");
        EXPECT_EQ(balloon.shown[0].icon, TTI_NONE);
        PUMP_MESSAGES(50);
        EXPECT_EQ(GetFocus(), mf->Text1());
        PostMessageW(GetFocus(), WM_CHAR, L'x', 1);
        PUMP_MESSAGES();
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"C:\\A.TXTx");
    }
}

// The sign goes by itself once its time is up, once.
TEST_F(MainWindowTest, TheSignAfterACopyGoesByItself) {
    SHOW();
    mf->copied_sign_ms = 100;
    BalloonWatch balloon(mf->Text1());
    SetWindowTextW(mf->Text1(), L"C:\\A.TXT");
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
    ASSERT_EQ(balloon.shown.size(), 1u);
    EXPECT_EQ(balloon.hidden, 0);
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (balloon.hidden == 0 && GetTickCount64() < deadline) PUMP_MESSAGES(20);
    EXPECT_EQ(balloon.hidden, 1);
    PUMP_MESSAGES(400);
    EXPECT_EQ(balloon.hidden, 1);
    EXPECT_EQ(GetFocus(), mf->Text1());
}

// Only a copy that worked, and only the menu bar's: a failed one keeps its
// message alone, and a command-line start's copy comes before the window shows.
TEST_F(MainWindowTest, NoSignAfterAFailedCopyOrACommandLineStartsCopy) {
    SHOW();
    BalloonWatch balloon(mf->Text1());
    SetWindowTextW(mf->Text1(), L"C:\\NEW.TXT");
    {
        SCOPED_TRACE("a busy clipboard");
        test::ClipboardHolder holder(2000);
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, W(TEXT_OF(TEXT_ID::CLIPBOARD_BUSY)));
        EXPECT_TRUE(balloon.shown.empty());
    }
    {
        SCOPED_TRACE("a text the system refused");
        mf->clipboard_calls = test::ClipboardStandIns::CALLS({CF_UNICODETEXT});
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::CP, 0), 0);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text.substr(0, box.text.find(L"\r\n")), W(TEXT_OF(TEXT_ID::CLIPBOARD_NOT_SET)));
        EXPECT_TRUE(balloon.shown.empty());
        mf->clipboard_calls = {};
    }
    {
        SCOPED_TRACE("a command-line start");
        test::SET_CLIPBOARD_TEXT(L"OLD");
        mf->LOAD_COMMAND_LINE(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(c:\docs\a.txt)")));
        EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\DOCS\\A.TXT");
        EXPECT_TRUE(balloon.shown.empty());
    }
}

TEST_F(MainWindowTest, SizeRuleKeepsTheHeightAndStretchesTheTextBox) {
    SHOW();
    HWND window = mf->WINDOW();
    RECT outer;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;

    const struct {
        int width, height;
    } sizes[] = {{width, height + 80}, {width, height - 20}, {width + 150, height}, {width - 100, height + 33}};
    for (const auto& size : sizes) {
        SetWindowPos(window, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER);
        PUMP_MESSAGES();
        const RECT client = CLIENT();
        GetWindowRect(window, &outer);
        EXPECT_EQ(client.bottom, PX(360) + PX(270) + PX(60)) << size.width << "x" << size.height;
        EXPECT_EQ(outer.right - outer.left, size.width);
        EXPECT_EQ(CHILD_RECT(mf->Text1()).right - CHILD_RECT(mf->Text1()).left, client.right - 2 * PX(60));
    }

    ShowWindow(window, SW_MINIMIZE);
    PUMP_MESSAGES(50);
    ShowWindow(window, SW_RESTORE);
    PUMP_MESSAGES(50);
    const RECT client = CLIENT();
    EXPECT_EQ(client.bottom, PX(360) + PX(270) + PX(60));
    EXPECT_EQ(CHILD_RECT(mf->Text1()).right - CHILD_RECT(mf->Text1()).left, client.right - 2 * PX(60));
}

TEST_F(MainWindowTest, HelpShowsTheTwelveLinesWithTheExecutablesName) {
    SHOW();
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::HLP, 0), 0);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.title, L"Kestrune");
    EXPECT_TRUE(box.has_icon);
    EXPECT_EQ(box.text.substr(0, 1), L"\u3000");
    const std::wstring last_line = box.text.substr(box.text.rfind(L"\r\n") + 2);
    EXPECT_EQ(last_line, L"例 " + WIDE(APP().exe_name) + L" /pe a:\\command.com");
}

TEST_F(MainWindowTest, NormalStartRestoresTheTextAsStoredAndThePosition) {
    settings.values = {{u"INFILE", uR"(c:\Stored\Path.txt)"}, {u"Top", u"1500"}, {u"Left", u"300"}};
    mf->LOAD_NORMAL();
    mf->LOAD_COMMON_TAIL();
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"c:\\Stored\\Path.txt");
    EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(TEXT_OF(TEXT_ID::LABEL_FILE_NAME)));
    EXPECT_FALSE(CHECKED());
    EXPECT_EQ(mf->CommonDialog1.FileName, uR"(c:\Stored\Path.txt)");
    EXPECT_EQ(mf->CommonDialog1.InitDir, uR"(C:\STORED)");
    EXPECT_EQ(mf->CommonDialog1.DialogTitle, TEXT_OF(TEXT_ID::DIALOG_TITLE));
    EXPECT_EQ(mf->CommonDialog1.Flags, 260u);
    RECT outer;
    GetWindowRect(mf->WINDOW(), &outer);
    EXPECT_EQ(outer.top, PX(1500));
    EXPECT_EQ(outer.left, PX(300));
}

TEST_F(MainWindowTest, StoredPositionComesBackWholeOnTheScreenOrReadsAsZero) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT outer;
    GetWindowRect(mf->WINDOW(), &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const struct {
        const char16_t* top;
        const char16_t* left;
        int expected_top, expected_left;
    } cases[] = {
        {u"200000", u"200000", screen.cy - height, screen.cx - width},
        {u"-3000", u"-4500", 0, 0},  // left of and above the only monitor
        {u"-15", u"1500", 0, PX(1500)},
        {u"abc", u"", 0, 0},
        {u"1e39", u"NaN", 0, 0},
        {u"-1e39", u"-Infinity", 0, 0},
        {u"9e9", u"-9e9", 0, 0},  // beyond any window position
    };
    for (const auto& c : cases) {
        settings.values = {{u"Top", c.top}, {u"Left", c.left}};
        mf->LOAD_COMMON_TAIL();
        GetWindowRect(mf->WINDOW(), &outer);
        EXPECT_EQ(outer.top, c.expected_top) << WIDE(c.top);
        EXPECT_EQ(outer.left, c.expected_left) << WIDE(c.left);
    }
}

TEST_F(MainWindowTest, CloseStoresTopLeftTextAndNameInOrder) {
    SHOW();
    SetWindowPos(mf->WINDOW(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    mf->CommonDialog1.FileName = uR"(X:\d\a.txt)";
    SetWindowTextW(mf->Text1(), L"typed Text");
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::AP_END, 0), 0);
    EXPECT_EQ(mf->WINDOW(), nullptr);
    ASSERT_EQ(settings.writes.size(), 4u);
    EXPECT_EQ(settings.writes[0].first, u"Top");
    EXPECT_EQ(settings.writes[0].second, U16(std::to_wstring(static_cast<int>(PIXELS_TO_TWIPS(30, dpi)))));
    EXPECT_EQ(settings.writes[1].first, u"Left");
    EXPECT_EQ(settings.writes[1].second, U16(std::to_wstring(static_cast<int>(PIXELS_TO_TWIPS(40, dpi)))));
    EXPECT_EQ(settings.writes[2].first, u"INFILE");
    EXPECT_EQ(settings.writes[2].second, u"typed Text");
    EXPECT_EQ(settings.writes[3].first, u"FILENAME");
    EXPECT_EQ(settings.writes[3].second, uR"(X:\d\a.txt)");
}

TEST_F(MainWindowTest, ClosingMinimisedStoresTheRestoredPlace) {
    SHOW();
    SetWindowPos(mf->WINDOW(), nullptr, 70, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(mf->WINDOW(), SW_MINIMIZE);
    PUMP_MESSAGES(50);
    SendMessageW(mf->WINDOW(), WM_CLOSE, 0, 0);
    EXPECT_EQ(settings.values[u"Top"], U16(std::to_wstring(static_cast<int>(PIXELS_TO_TWIPS(50, dpi)))));
    EXPECT_EQ(settings.values[u"Left"], U16(std::to_wstring(static_cast<int>(PIXELS_TO_TWIPS(70, dpi)))));
}

TEST_F(MainWindowTest, FailedSettingsAreReportedOnce) {
    SHOW();
    settings.fail_with = ERROR_ACCESS_DENIED;
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    SendMessageW(mf->WINDOW(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text.substr(0, box.text.find(L"\r\n")), W(TEXT_OF(TEXT_ID::SETTINGS_NOT_SAVED)));
    EXPECT_EQ(settings.writes.size(), 4u);  // each value was still tried
}

struct CommandLineCase {
    const char16_t* tail;
    bool checked;
    const char16_t* text;
    const char16_t* label;
    const char16_t* file_name;  // the dialog's
    const char16_t* init_dir;
    const char16_t* copied = nullptr;  // the clipboard, when it is not the text shown
};

TEST_F(MainWindowTest, CommandLineWithoutEndCopiesAndShowsTheDerivedText) {
    const CommandLineCase cases[] = {
        {uR"(/p c:\docs\a.txt)", true, uR"(C:\DOCS)", TEXT_OF(TEXT_ID::LABEL_PATH_NAME), uR"(C:\DOCS\A.TXT)", uR"(C:\DOCS)"},
        {uR"(c:\docs\a.txt)", false, uR"(C:\DOCS\A.TXT)", TEXT_OF(TEXT_ID::LABEL_FILE_NAME), uR"(C:\DOCS\A.TXT)",
         uR"(C:\DOCS)"},
        {u"/f c:/docs/a.txt", false, uR"(C:\DOCS\A.TXT)", TEXT_OF(TEXT_ID::LABEL_FILE_NAME), uR"(C:\DOCS\A.TXT)",
         uR"(C:\DOCS)"},
        // Send To's quotes are not part of the name the dialog is given; the
        // window shows the first file and the clipboard gets every folder.
        {uR"(/p "c:\a b\x.txt" "c:\c\y.txt")", true, uR"(C:\A B)", TEXT_OF(TEXT_ID::LABEL_PATH_NAME), uR"(C:\A B\X.TXT)",
         uR"(C:\A B)", u"C:\\A B\r\nC:\\C"},
    };
    for (const CommandLineCase& c : cases) {
        test::SET_CLIPBOARD_TEXT(L"OLD");
        SetWindowTextW(mf->Text1(), L"");
        mf->LOAD_COMMAND_LINE(PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail)));
        EXPECT_EQ(CHECKED(), c.checked);
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), W(c.text));
        EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(c.label));
        EXPECT_EQ(CLIPBOARD_TEXT(), W(c.copied ? c.copied : c.text));
        EXPECT_EQ(mf->CommonDialog1.FileName, c.file_name);
        EXPECT_EQ(mf->CommonDialog1.InitDir, c.init_dir);
        // A command-line start leaves the dialog's title unset.
        EXPECT_EQ(mf->CommonDialog1.DialogTitle, u"");
    }
}

// Any two of P, F and B: the message names them, in the language chosen,
// and nothing is copied or shown.
TEST_F(MainWindowTest, ConflictingSwitchesShowTheMessageAndDoNothingElse) {
    const struct {
        const char16_t* tail;
        LANGUAGE language;
        std::wstring said;
    } cases[] = {
        {uR"(/PF c:\a.txt)", LANGUAGE::JAPANESE, W(TEXT_OF(TEXT_ID::SWITCH_CONFLICT))},
        {uR"(/bp c:\a.txt)", LANGUAGE::JAPANESE, L"起動時の動作指定で排他スイッチ、PとBが双方指定されています。"},
        {uR"(/FBE c:\a.txt)", LANGUAGE::JAPANESE, L"起動時の動作指定で排他スイッチ、FとBが双方指定されています。"},
        {uR"(/bp c:\a.txt)", LANGUAGE::ENGLISH,
         L"The start-up switches P and B exclude each other, and both were given."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.tail)));
        SET_LANGUAGE(c.language);  // TearDown gives Japanese back
        test::SET_CLIPBOARD_TEXT(L"OLD");
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        mf->LOAD_COMMAND_LINE(PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail)));
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, c.said);
        EXPECT_EQ(box.title, L"Kestrune");
        EXPECT_TRUE(box.has_icon);
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"");
        EXPECT_FALSE(CHECKED());
        EXPECT_EQ(mf->CommonDialog1.FileName, u"");
        EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    }
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// The file-open dialog's name field: ComboBoxEx32 1148, its combo box, its edit.
HWND FILE_NAME_EDIT(HWND dialog) {
    HWND combo_ex = GetDlgItem(dialog, 1148);
    HWND combo = combo_ex ? FindWindowExW(combo_ex, nullptr, L"ComboBox", nullptr) : nullptr;
    HWND edit = combo ? FindWindowExW(combo, nullptr, L"Edit", nullptr) : nullptr;
    return edit ? edit : (combo_ex ? combo_ex : GetDlgItem(dialog, 1152));
}

TEST_F(MainWindowTest, FileCommandShowsThePickedFileAndStartsThereNextTime) {
    SHOW();
    mf->LOAD_NORMAL();
    CLICK_CHECK1();
    const std::wstring picked = L"C:\\windows\\Picked File.txt";
    std::wstring seen_title;
    DialogAnswerer dialog([&](HWND d) {
        seen_title = WINDOW_TEXT(d);
        SendMessageW(FILE_NAME_EDIT(d), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(picked.c_str()));
        test::PRESS(d, IDOK);
    });
    SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::FIL, 0), 0);
    ASSERT_TRUE(dialog.DONE());
    EXPECT_EQ(seen_title, W(TEXT_OF(TEXT_ID::DIALOG_TITLE)));
    EXPECT_EQ(mf->CommonDialog1.FileName, U16(picked));
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), L"C:\\WINDOWS");
    EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), W(TEXT_OF(TEXT_ID::LABEL_PATH_NAME)));
    EXPECT_EQ(mf->CommonDialog1.InitDir, u"C:\\WINDOWS");
}

TEST_F(MainWindowTest, CancelledFileCommandRederivesFromTheKeptFileName) {
    SHOW();
    mf->CommonDialog1.FileName = uR"(c:\given\file.txt)";
    const struct {
        const char16_t* file_name;
        const wchar_t* expected;
    } cases[] = {
        {uR"(c:\given\file.txt)", L"C:\\GIVEN\\FILE.TXT"},
        {u"", L"typed by hand"},  // no file name: the cancel changes nothing
    };
    for (const auto& c : cases) {
        mf->CommonDialog1.FileName = c.file_name;
        SetWindowTextW(mf->Text1(), L"typed by hand");
        DialogAnswerer dialog(test::PRESS_BUTTON(IDCANCEL));
        SendMessageW(mf->WINDOW(), WM_COMMAND, MAKEWPARAM(ids::FIL, 0), 0);
        ASSERT_TRUE(dialog.DONE());
        EXPECT_EQ(mf->CommonDialog1.FileName, c.file_name);
        EXPECT_EQ(WINDOW_TEXT(mf->Text1()), c.expected);
    }
}

}  // namespace
}  // namespace kestrune
