// Faults and load from outside: a clipboard held by another program, stored
// settings of the wrong type or with absurd values, many runs in a row, and
// the DLLs a run loads.
#include <gtest/gtest.h>

#include <string>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

constexpr int TEXT1 = 102;
constexpr int CP = 202;
const std::wstring CLIPBOARD_BUSY_START = L"クリップボードを開けませんでした。";

class Faults : public ::testing::Test {
protected:
    void SetUp() override {
        DELETE_SETTINGS();
        SET_CLIPBOARD_TEXT(L"OLD");
    }
};

TEST_F(Faults, ClipboardHeldBrieflyStillGetsTheCopy) {
    test::ClipboardHolder holder(300);
    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/fe C:\x\held.txt)"));
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\X\\HELD.TXT");
}

TEST_F(Faults, ClipboardHeldLongInACopyAndExitRunIsReportedAndFails) {
    KestruneProcess program;
    {
        test::ClipboardHolder holder(5000);
        ASSERT_TRUE(program.START(LR"(/fe C:\x\y.txt)"));
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MESSAGE_BOX_TEXT(box).substr(0, CLIPBOARD_BUSY_START.size()), CLIPBOARD_BUSY_START);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        const std::optional<DWORD> code = program.WAIT_EXIT();
        ASSERT_TRUE(code);
        EXPECT_NE(*code, 0u);
    }
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
}

// The DLLs of the functions the program looks up at run time are loaded
// only by the commands that need them: none of them by a copy-and-exit run,
// caught alive here by holding the clipboard. (Wine's input method support
// loads ole32 for any window, the message box's too, so ole32 cannot be
// watched here.)
TEST_F(Faults, ACopyAndExitRunLoadsNoneOfTheDllsOnlyOtherCommandsNeed) {
    KestruneProcess program;
    test::ClipboardHolder holder(5000);
    ASSERT_TRUE(program.START(LR"(/fe C:\x\y.txt)"));
    HWND box = program.WAIT_MESSAGE_BOX();
    ASSERT_NE(box, nullptr);
    for (const wchar_t* dll :
         {L"comdlg32.dll", L"shell32.dll", L"oleaut32.dll", L"mpr.dll", L"UIAutomationCore.dll", L"shcore.dll"}) {
        EXPECT_FALSE(HAS_LOADED(program.ID(), dll)) << dll;
    }
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(program.WAIT_EXIT());
}

TEST_F(Faults, ClipboardHeldLongInTheWindowIsReportedAndTheProgramGoesOn) {
    KestruneProcess program;
    ASSERT_TRUE(program.START(L""));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    SendMessageTimeoutW(GetDlgItem(window, TEXT1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\NEW.TXT"),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    {
        test::ClipboardHolder holder(5000);
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(CP, 0), 0);
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MESSAGE_BOX_TEXT(box).substr(0, CLIPBOARD_BUSY_START.size()), CLIPBOARD_BUSY_START);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    EXPECT_FALSE(program.WAIT_EXIT(300));  // still running
    EXPECT_TRUE(IsWindowVisible(window));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

TEST_F(Faults, BadStoredSettingsStartAtZeroAndAreReplacedBySoundOnes) {
    const std::wstring long_text = L"C:\\" + std::wstring(99997, L'x');
    const struct {
        const char* what;
        void (*store)(const std::wstring& long_text);
    } cases[] = {
        {"DWORDs", [](const std::wstring&) {
             WRITE_SETTING_DWORD(L"Top", 300);
             WRITE_SETTING_DWORD(L"Left", 400);
             WRITE_SETTING_DWORD(L"INFILE", 5);
         }},
        {"beyond single precision", [](const std::wstring& text) {
             WRITE_SETTING(L"Top", L"1e39");
             WRITE_SETTING(L"Left", L"-1e39");
             WRITE_SETTING(L"INFILE", text);
         }},
        {"no numbers", [](const std::wstring&) {
             WRITE_SETTING(L"Top", L"NaN");
             WRITE_SETTING(L"Left", L"-Infinity");
         }},
        {"beyond any window position", [](const std::wstring&) {
             WRITE_SETTING(L"Top", L"99999999");
             WRITE_SETTING(L"Left", L"-1e20");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DELETE_SETTINGS();
        c.store(long_text);
        KestruneProcess program;
        ASSERT_TRUE(program.START(L""));
        HWND window = program.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        RECT outer;
        GetWindowRect(window, &outer);
        EXPECT_EQ(outer.left, 0);
        EXPECT_EQ(outer.top, 0);
        const std::wstring expected_text = c.what == std::string("beyond single precision") ? long_text : L"";
        EXPECT_TRUE(WINDOW_TEXT(GetDlgItem(window, TEXT1)) == expected_text);
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WAIT_EXIT(), 0u);
        EXPECT_EQ(READ_SETTING(L"Top"), L"0");
        EXPECT_EQ(READ_SETTING(L"Left"), L"0");
        EXPECT_TRUE(READ_SETTING(L"INFILE") == expected_text);
    }
}

TEST_F(Faults, ManyCopyAndExitRunsInARowEachLeaveTheirOwnText) {
    for (int i = 0; i < 200; ++i) {
        const std::wstring path = L"C:\\RUN\\" + std::to_wstring(i) + L"\\ファイル" + std::to_wstring(i * 7) + L".TXT";
        KestruneProcess program;
        ASSERT_TRUE(program.START(L"/fe " + path));
        ASSERT_EQ(program.WAIT_EXIT(), 0u) << i;
        ASSERT_EQ(CLIPBOARD_TEXT(), path) << i;
        ASSERT_EQ(READ_SETTING(L"INFILE"), path) << i;
    }
}

}  // namespace
}  // namespace kestrune::e2e
