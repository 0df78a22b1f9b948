// Send To as a user sets it up and uses it: the item chosen from the system
// menu with the keyboard (Alt+Space, then its access key), the shortcut run
// as Explorer runs it, the clipboard read afterwards. The program runs with
// the test's token: when that is elevated (Wine 8), its messages name the
// account.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kestrune_process.h"
#include "shortcut_support.h"

namespace kestrune::e2e {
namespace {

// Alt+Space then U deletes the three shortcuts, at `links`; then the
// program is closed and ends as it should.
void REMOVE_ALL_THEN_CLOSE(KestruneProcess& program, HWND window, const std::vector<std::wstring>& links) {
    EXPECT_EQ(MESSAGE_AFTER_CHOOSING(program, window, 'U'),
              std::wstring(test::ALL_REMOVED_LINE) + test::ELEVATED_ACCOUNT_LINE());
    for (const std::wstring& link : links) EXPECT_EQ(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES) << link;
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

// What follows the program's name when Explorer's Send To runs a shortcut
// for `files`: the shortcut's arguments, then each file's name, quoted when
// it holds a blank.
std::wstring EXPLORER_TAIL(const test::SHORTCUT& link, const std::vector<std::wstring>& files) {
    std::wstring tail = link.arguments;
    for (const std::wstring& file : files) {
        tail += file.find(L' ') == std::wstring::npos ? L" " + file : L" \"" + file + L"\"";
    }
    return tail;
}

// Runs a shortcut as Explorer's Send To does: its target with
// EXPLORER_TAIL, in its working folder. The exit code.
DWORD RUN_AS_EXPLORER_DOES(const test::SHORTCUT& link, const std::wstring& file) {
    std::wstring command_line = L"\"" + link.target + L"\" " + EXPLORER_TAIL(link, {file});
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(link.target.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        link.working_folder.c_str(), &startup, &info)) {
        return GetLastError() | 0x80000000u;
    }
    CloseHandle(info.hThread);
    DWORD code = 0x7FFFFFFF;
    if (WaitForSingleObject(info.hProcess, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    return code;
}

// The user's Send To folder, its shortcuts of ours put back afterwards as
// they were, and the names of the three.
class SendToEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        DELETE_SETTINGS();
        ASSERT_FALSE(send_to.empty());
    }
    test::SendToFolderGuard guard;
    const std::wstring send_to = test::SEND_TO();
    const std::wstring full = send_to + L"\\フルパスをコピー.lnk";
    const std::wstring folder = send_to + L"\\フォルダーをコピー.lnk";
    const std::wstring names = send_to + L"\\ファイル名をコピー.lnk";
    const std::vector<std::wstring> all_three = {full, folder, names};

    // The window menu's register, as a user chooses it, then the window closed.
    void REGISTER_FROM_THE_MENU() {
        KestruneProcess program;
        ASSERT_TRUE(program.START(L""));
        HWND window = program.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        MESSAGE_AFTER_CHOOSING(program, window, 'I');
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WAIT_EXIT(), 0u);
    }
};

// The last lines of a register that leaves the shortcuts in the menu.
const std::wstring WINDOWS_11 =
    L"\r\nファイルを右クリックして「送る」から選ぶと、そのパスをクリップボードにコピーします。"
    L"\r\nWindows 11 では、右クリックメニューの「その他のオプションを確認」の中に「送る」があります"
    L"（Shift キーを押しながら右クリックすると、すぐに表示されます）。";

TEST_F(SendToEndToEnd, RegisteredFromTheSystemMenuThenUsedAsExplorerDoesThenRemoved) {

    KestruneProcess program;
    ASSERT_TRUE(program.START(L""));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    // The items are only menu entries: the shell is loaded when one is chosen,
    // or when the menu opens and the keyboard route's mark is looked for.
    // (Wine's input method support loads ole32 and initialises COM for any
    // window, so COM itself cannot be watched here; the in-process tests show
    // that a command leaves the thread's COM as it found it.)
    EXPECT_TRUE(HAS_LOADED(program.ID(), L"user32.dll"));
    EXPECT_FALSE(HAS_LOADED(program.ID(), L"shell32.dll"));

    EXPECT_EQ(MESSAGE_AFTER_CHOOSING(program, window, 'I'),
              std::wstring(test::ALL_REGISTERED_LINE) + test::ELEVATED_ACCOUNT_LINE() + WINDOWS_11);
    EXPECT_TRUE(HAS_LOADED(program.ID(), L"shell32.dll"));
    const std::wstring exe = TEST_FOLDER() + L"KESTRUNE.EXE";
    const struct {
        const std::wstring& link;
        const wchar_t* copied;
    } uses[] = {
        {full, LR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)"},
        {folder, LR"(C:\PROGRAM FILES\SUB DIR)"},
        {names, L"X Y.TXT"},
    };
    for (const auto& use : uses) {
        const std::optional<test::SHORTCUT> link = test::READ_SHORTCUT(use.link);
        ASSERT_TRUE(link) << use.link;
        EXPECT_EQ(lstrcmpiW(link->target.c_str(), exe.c_str()), 0) << link->target;
        SET_CLIPBOARD_TEXT(L"OLD");
        EXPECT_EQ(RUN_AS_EXPLORER_DOES(*link, LR"(C:\Program Files\Sub Dir\x y.txt)"), 0u) << use.link;
        EXPECT_EQ(CLIPBOARD_TEXT(), use.copied);
    }

    REMOVE_ALL_THEN_CLOSE(program, window, all_three);
}

// Explorer runs a program opened inside a ZIP file from a copy in the
// user's temporary folder, which Windows deletes later. From there register
// changes nothing, a good registration included; remove works all the same.
TEST_F(SendToEndToEnd, FromACopyInTheTemporaryFolderRegisterRefusesAndRemoveWorks) {
    const std::wstring exe = TEST_FOLDER() + L"KESTRUNE.EXE";
    for (const std::wstring& link : all_three) ASSERT_TRUE(test::WRITE_SHORTCUT(link, exe));
    const std::map<std::wstring, std::string> before = test::FOLDER_CONTENTS(send_to);

    // Under a scratch folder in the temporary folder, as Explorer names its copy.
    test::ScratchFolder temporary;
    const std::wstring zip = temporary.PATH() + L"\\Temp1_Kestrune-1.31.0.17-win-x64.zip";
    const std::wstring copy = zip + L"\\KESTRUNE.EXE";
    ASSERT_TRUE(CreateDirectoryW(zip.c_str(), nullptr));
    ASSERT_TRUE(CopyFileW(exe.c_str(), copy.c_str(), TRUE));

    KestruneProcess program;
    ASSERT_TRUE(program.START(L"", copy));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MESSAGE_AFTER_CHOOSING(program, window, 'I'),
              L"「送る」メニューに登録できませんでした。ショートカットは何も変更していません。" +
                  test::ELEVATED_ACCOUNT_LINE() +
                  L"\r\nKESTRUNE.EXE が一時フォルダーから実行されています（ZIP ファイルの中から開いたときなど）。"
                  L"ZIP を展開したフォルダーの KESTRUNE.EXE から登録してください。");
    EXPECT_EQ(test::FOLDER_CONTENTS(send_to), before);

    REMOVE_ALL_THEN_CLOSE(program, window, all_three);
}

// A KESTRUNE.EXE downloaded and extracted by Windows' own ZIP folders
// carries the mark of the web, and Explorer asks before each Send To run:
// the message says so and how to unblock it, also when the shortcuts were
// already there, which a second register leaves unwritten. Wine keeps the
// stream as a plain file named "KESTRUNE.EXE:Zone.Identifier".
TEST_F(SendToEndToEnd, ADownloadedCopyIsToldHowToUnblockAndRegisteringAgainWritesNothing) {
    // Not in the temporary folder, from where register refuses.
    const std::wstring downloads = L"C:\\users\\Public\\Kestrune 1.31.0.17";
    const std::wstring copy = downloads + L"\\KESTRUNE.EXE";
    CreateDirectoryW(downloads.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW((TEST_FOLDER() + L"KESTRUNE.EXE").c_str(), copy.c_str(), FALSE));
    ASSERT_TRUE(test::PUT_FILE_BYTES(copy + L":Zone.Identifier",
                                     "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://example.com/\r\n"));
    const std::wstring unblock = test::UNBLOCK_LINES;

    KestruneProcess program;
    ASSERT_TRUE(program.START(L"", copy));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MESSAGE_AFTER_CHOOSING(program, window, 'I'),
              std::wstring(test::ALL_REGISTERED_LINE) + test::ELEVATED_ACCOUNT_LINE() + WINDOWS_11 + unblock);
    const std::map<std::wstring, std::string> registered = test::FOLDER_CONTENTS(send_to);
    EXPECT_EQ(MESSAGE_AFTER_CHOOSING(program, window, 'I'),
              std::wstring(test::ALL_ALREADY_LINE) + test::ELEVATED_ACCOUNT_LINE() + WINDOWS_11 + unblock);
    EXPECT_EQ(test::FOLDER_CONTENTS(send_to), registered);

    REMOVE_ALL_THEN_CLOSE(program, window, all_three);
    test::DELETE_FILE(copy + L":Zone.Identifier");
    test::DELETE_FILE(copy);
    RemoveDirectoryW(downloads.c_str());
}

// A copy from the program's own Send To shortcut, run as Explorer runs it,
// shows the notice of the copied path; the window the user works in keeps
// the focus, and the program ends by itself. Once the user has turned the
// notice off, the same run shows nothing.
TEST_F(SendToEndToEnd, ACopyFromOurShortcutShowsTheNoticeAndLeavesTheFocusWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(REGISTER_FROM_THE_MENU());
    const std::optional<test::SHORTCUT> link = test::READ_SHORTCUT(full);
    ASSERT_TRUE(link);
    const std::wstring tail = EXPLORER_TAIL(*link, {LR"(C:\Program Files\Sub Dir\x y.txt)"});

    // The window the user works in, in front.
    HWND working = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 200, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(working, nullptr);
    SetForegroundWindow(working);
    SetFocus(working);
    SET_CLIPBOARD_TEXT(L"OLD");
    KestruneProcess shown;
    ASSERT_TRUE(shown.START(tail, link->target, link->working_folder));
    HWND notice = shown.WAIT_WINDOW(L"KestruneNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(WINDOW_TEXT(notice), L"クリップボードにコピーしました\r\nC:\\PROGRAM FILES\\SUB DIR\\X Y.TXT");
    EXPECT_EQ(CLIPBOARD_TEXT(), LR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)");
    EXPECT_EQ(GetForegroundWindow(), working);
    EXPECT_EQ(shown.WAIT_EXIT(), 0u);
    EXPECT_FALSE(IsWindow(notice));
    EXPECT_EQ(GetForegroundWindow(), working);

    WRITE_SETTING(L"NOTICE", L"0");
    KestruneProcess quiet;
    ASSERT_TRUE(quiet.START(tail, link->target, link->working_folder));
    EXPECT_EQ(quiet.WINDOWS_SEEN_UNTIL_EXIT(), 0);
    EXPECT_EQ(quiet.WAIT_EXIT(), 0u);
    DestroyWindow(working);

    for (const std::wstring& link : all_three) test::DELETE_FILE(link);
}

// The file names' shortcut run as Explorer runs it for three items, two of
// them with blanks and so quoted, one in Japanese, one a folder: each name
// alone on its line, in the order given, upper-cased; neither "< >" nor a
// link although the mail form is stored; the first name kept as INFILE;
// the notice shown.
TEST_F(SendToEndToEnd, TheFileNamesShortcutCopiesEachNameAloneOnItsLine) {
    ASSERT_NO_FATAL_FAILURE(REGISTER_FROM_THE_MENU());
    const std::optional<test::SHORTCUT> link = test::READ_SHORTCUT(names);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->arguments, L"/ben");
    const std::wstring tail = EXPLORER_TAIL(
        *link, {LR"(C:\Program Files\Sub Dir\x y.txt)", LR"(C:\資料\見積書.xlsx)", LR"(C:\Users\Public\Sub Dir)"});
    ASSERT_EQ(tail, LR"(/ben "C:\Program Files\Sub Dir\x y.txt" C:\資料\見積書.xlsx "C:\Users\Public\Sub Dir")");

    WRITE_SETTING(L"MAIL", L"1");
    SET_CLIPBOARD_TEXT(L"OLD");
    KestruneProcess program;
    ASSERT_TRUE(program.START(tail, link->target, link->working_folder));
    HWND notice = program.WAIT_WINDOW(L"KestruneNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(WINDOW_TEXT(notice), L"クリップボードにコピーしました\r\nX Y.TXT\r\nほか 2 件");
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"X Y.TXT\r\n見積書.XLSX\r\nSUB DIR");
    EXPECT_EQ(test::CLIPBOARD_HTML_LINES(), std::nullopt);
    EXPECT_EQ(READ_SETTING(L"INFILE"), L"X Y.TXT");
}

}  // namespace
}  // namespace kestrune::e2e
