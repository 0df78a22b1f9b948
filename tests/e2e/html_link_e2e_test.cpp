// The mail form's links as a program that pastes gets them: KESTRUNE.EXE run
// as Send To runs it, or its window's ｺﾋﾟｰ after the system menu's item, and
// "HTML Format" read back from this process. An X program reads the same
// links in html_link_x_test.py.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

constexpr int TEXT1 = 102;
constexpr int CP = 202;
constexpr int MAIL_FORM = 0x1030;

using test::CLIPBOARD_HTML_LINES;
using test::HTML_LINE;

class HtmlLinks : public ::testing::Test {
protected:
    void SetUp() override {
        DELETE_SETTINGS();
        SET_CLIPBOARD_TEXT(L"OLD");
    }
    void TearDown() override { DELETE_SETTINGS(); }

    // Runs a copy-and-exit tail with MAIL stored as given (nothing when
    // null); false when the run did not end well.
    static bool COPY_AND_EXIT(const wchar_t* tail, const wchar_t* mail = nullptr) {
        DELETE_SETTINGS();
        if (mail) WRITE_SETTING(L"MAIL", mail);
        SET_CLIPBOARD_TEXT(L"OLD");
        KestruneProcess program;
        return program.START(tail) && program.WAIT_EXIT() == 0u;
    }
};

// The switch M, or the mail form stored as a Send To shortcut's "/fe" finds
// it: every name a link between "<" and ">", beside the plain text in "<"
// ">". Without the mail form the clipboard holds no links.
TEST_F(HtmlLinks, ACopyAndExitRunInTheMailFormLinksEveryName) {
    const std::vector<HTML_LINE> two_names = {{true, "file:///C:/資料/見積%202026.XLSX", R"(C:\資料\見積 2026.XLSX)", true},
                                              {true, "file://FILESRV/SHARE/A%231.TXT", R"(\\FILESRV\SHARE\A#1.TXT)", true}};
    const struct {
        const char* what;
        const wchar_t* tail;
        const wchar_t* mail;  // stored
        const wchar_t* text;
        std::optional<std::vector<HTML_LINE>> lines;
    } cases[] = {
        {"M", LR"(/fem "C:\資料\見積 2026.xlsx" \\filesrv\share\a#1.txt)", nullptr,
         L"<C:\\資料\\見積 2026.XLSX>\r\n<\\\\FILESRV\\SHARE\\A#1.TXT>", two_names},
        {"stored", LR"(/fe "C:\資料\見積 2026.xlsx" \\filesrv\share\a#1.txt)", L"1",
         L"<C:\\資料\\見積 2026.XLSX>\r\n<\\\\FILESRV\\SHARE\\A#1.TXT>", two_names},
        {"folders, one a drive's root", LR"(/pem "C:\a b.txt" "C:\Tom & Jerry's\x.txt")", nullptr,
         L"<C:>\r\n<C:\\TOM & JERRY'S>",
         std::vector<HTML_LINE>{{true, "file:///C:/", "C:", true},
                                {true, "file:///C:/TOM%20&%20JERRY'S", R"(C:\TOM & JERRY'S)", true}}},
        {"no mail form", LR"(/fe "C:\資料\見積 2026.xlsx")", L"0", LR"(C:\資料\見積 2026.XLSX)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(COPY_AND_EXIT(c.tail, c.mail));
        EXPECT_EQ(CLIPBOARD_TEXT(), c.text);
        EXPECT_EQ(CLIPBOARD_HTML_LINES(), c.lines);
    }
}

// The network form's names are linked as the text shows them: a colleague's
// PC opens \\server\share where the drive letter means nothing.
TEST_F(HtmlLinks, TheNetworkFormsNamesAreLinkedToTheShare) {
    if (GetDriveTypeW(L"X:\\") != DRIVE_REMOTE) {
        GTEST_SKIP() << "X: is not a network drive here; the test command maps it in its Wine prefix";
    }
    ASSERT_TRUE(COPY_AND_EXIT(LR"(/femu "X:\営業\見積 2026.xlsx")"));
    EXPECT_EQ(CLIPBOARD_TEXT(), LR"(<\\FILESRV\SHARE\営業\見積 2026.XLSX>)");
    EXPECT_EQ(CLIPBOARD_HTML_LINES(), (std::vector<HTML_LINE>{{true, "file://FILESRV/SHARE/営業/見積%202026.XLSX",
                                                               R"(\\FILESRV\SHARE\営業\見積 2026.XLSX)", true}}));
}

// In the open window the system menu's item turns the mail form on, and
// ｺﾋﾟｰ then carries the link; the start's own copy, without it, carried none.
TEST_F(HtmlLinks, TheWindowsCopyCarriesTheLinkOnceTheMailFormIsChosen) {
    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/f "C:\x\a b.txt")"));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CLIPBOARD_TEXT(), LR"(C:\X\A B.TXT)");
    EXPECT_EQ(CLIPBOARD_HTML_LINES(), std::nullopt);

    DWORD_PTR ignored = 0;
    ASSERT_NE(SendMessageTimeoutW(window, WM_SYSCOMMAND, MAIL_FORM, 0, SMTO_ABORTIFHUNG, 5000, &ignored), 0);
    EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), LR"(<C:\X\A B.TXT>)");
    EXPECT_EQ(READ_SETTING(L"MAIL"), L"1");
    ASSERT_NE(SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(CP, 0), 0, SMTO_ABORTIFHUNG, 5000, &ignored), 0);
    EXPECT_EQ(CLIPBOARD_TEXT(), LR"(<C:\X\A B.TXT>)");
    EXPECT_EQ(CLIPBOARD_HTML_LINES(), (std::vector<HTML_LINE>{{true, "file:///C:/X/A%20B.TXT", R"(C:\X\A B.TXT)", true}}));

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
