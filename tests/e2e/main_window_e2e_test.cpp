// KESTRUNE.EXE as a user meets it: started with and without a command tail,
// closed, restarted; checked through its windows, the clipboard and the
// registry from this process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

constexpr int TEXT1 = 102;
constexpr int CHECK1 = 101;
constexpr int LABEL1_0 = 100;
constexpr int HLP = 203;
constexpr int AP_END = 205;

int DPI() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        DELETE_SETTINGS();
        SET_CLIPBOARD_TEXT(L"OLD");
    }
    // Closes the program's window as the close box does and waits for the end.
    void CLOSE(KestruneProcess& program, HWND window) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WAIT_EXIT(), 0u);
    }
    static std::wstring TEXT_OF(HWND window, int id) { return WINDOW_TEXT(GetDlgItem(window, id)); }
};

// A Send To run shows no window, so it has no place of the window to keep:
// "Top" and "Left" stay where the user last left the window, or stay absent,
// and the next start opens there.
TEST_F(EndToEnd, CopyAndExitRunShowsNoWindowAndStoresTheCopiedText) {
    const struct {
        const char* what;
        std::optional<std::wstring> top, left;
        LONG outer_top, outer_left;  // where the next start opens, in pixels
    } cases[] = {
        {"a stored position", std::to_wstring(40 * 1440 / DPI()), std::to_wstring(60 * 1440 / DPI()), 40, 60},
        {"no stored position", std::nullopt, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DELETE_SETTINGS();
        if (c.top) WRITE_SETTING(L"Top", *c.top);
        if (c.left) WRITE_SETTING(L"Left", *c.left);
        WRITE_SETTING(L"INFILE", L"earlier text");
        KestruneProcess program;
        ASSERT_TRUE(program.START(LR"(/fe C:\x\y.txt)"));
        EXPECT_EQ(program.WINDOWS_SEEN_UNTIL_EXIT(), 0);
        EXPECT_EQ(program.WAIT_EXIT(), 0u);
        EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\X\\Y.TXT");
        EXPECT_EQ(READ_SETTING(L"INFILE"), L"C:\\X\\Y.TXT");
        EXPECT_EQ(READ_SETTING(L"Top"), c.top);
        EXPECT_EQ(READ_SETTING(L"Left"), c.left);

        KestruneProcess next;
        ASSERT_TRUE(next.START(L""));
        HWND window = next.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        RECT outer;
        GetWindowRect(window, &outer);
        EXPECT_EQ(outer.top, c.outer_top);
        EXPECT_EQ(outer.left, c.outer_left);
        EXPECT_EQ(TEXT_OF(window, TEXT1), L"C:\\X\\Y.TXT");
        CLOSE(next, window);
    }
}

TEST_F(EndToEnd, HelpExampleCopiesTheFolderOnly) {
    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/pe a:\command.com)"));
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"A:");
}

// Exact command lines, as Explorer's Send To, a drop onto the icon and cmd
// write them: a name with blanks in quotes, one name for each selected file.
// Every file is copied, one line each (each folder once); the first is the
// one stored, as the text box would have shown it.
TEST_F(EndToEnd, CopyAndExitRunsCopyEveryNameWithoutItsQuotes) {
    const struct {
        const wchar_t* tail;
        const wchar_t* copied;
        const wchar_t* stored;
    } cases[] = {
        {LR"(/fe "C:\Program Files\Sub Dir\x y.txt")", LR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)",
         LR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)"},
        {LR"(/pe "C:\Program Files\Sub Dir\x y.txt")", LR"(C:\PROGRAM FILES\SUB DIR)", LR"(C:\PROGRAM FILES\SUB DIR)"},
        {LR"(/fe C:\My Documents\x y.txt)", LR"(C:\MY DOCUMENTS\X Y.TXT)", LR"(C:\MY DOCUMENTS\X Y.TXT)"},
        // A Send To shortcut whose arguments end in a blank: two blanks
        // before the name, which the name does not keep.
        {LR"(/fe  C:\My Documents\x y.txt)", LR"(C:\MY DOCUMENTS\X Y.TXT)", LR"(C:\MY DOCUMENTS\X Y.TXT)"},
        {LR"(/pe  C:\a\x.txt)", LR"(C:\A)", LR"(C:\A)"},
        // Three selected files, one of them quoted for its blanks.
        {LR"(/fe C:\a\x.txt "C:\My Docs\資料 一覧.txt" D:\b\y.txt)",
         L"C:\\A\\X.TXT\r\nC:\\MY DOCS\\資料 一覧.TXT\r\nD:\\B\\Y.TXT", LR"(C:\A\X.TXT)"},
        {LR"(/fe "C:\a b\x.txt" "C:\c d\y.txt")", L"C:\\A B\\X.TXT\r\nC:\\C D\\Y.TXT", LR"(C:\A B\X.TXT)"},
        // Folders: files from two folders, one of them twice, give two lines.
        {LR"(/pe "C:\a b\x.txt" C:\c\y.txt "C:\A B\z.txt")", L"C:\\A B\r\nC:\\C", LR"(C:\A B)"},
    };
    for (const auto& c : cases) {
        SET_CLIPBOARD_TEXT(L"OLD");
        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail));
        EXPECT_EQ(program.WAIT_EXIT(), 0u) << c.tail;
        EXPECT_EQ(CLIPBOARD_TEXT(), c.copied) << c.tail;
        EXPECT_EQ(READ_SETTING(L"INFILE"), c.stored) << c.tail;
    }
}

// Typed at a command prompt in a folder, a name without a drive is the file
// in that folder, as every Windows program reads it; the dialog's name is
// stored for the next start, made full too.
TEST_F(EndToEnd, ANameWithoutADriveIsTheFileInTheFolderItWasTypedIn) {
    const std::wstring prompt = LR"(C:\users\Public\Documents)";
    CreateDirectoryW(prompt.c_str(), nullptr);
    const struct {
        const wchar_t* tail;
        const wchar_t* copied;
        const wchar_t* name;  // stored for the dialog
    } cases[] = {
        {L"/fe report.txt", LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)"},
        {L"/pe report.txt", LR"(C:\USERS\PUBLIC\DOCUMENTS)", LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)"},
        {LR"(/fe .\sub\..\report.txt)", LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)",
         LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)"},
        {LR"(/fe \dir\a.txt)", LR"(C:\DIR\A.TXT)", LR"(C:\DIR\A.TXT)"},
        {LR"(/fe report.txt "sub\b c.txt")",
         L"C:\\USERS\\PUBLIC\\DOCUMENTS\\REPORT.TXT\r\nC:\\USERS\\PUBLIC\\DOCUMENTS\\SUB\\B C.TXT",
         LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)"},
        // Full names stay exactly as given, ".." and all.
        {LR"(/fe c:\x\..\y.txt)", LR"(C:\X\..\Y.TXT)", LR"(C:\X\..\Y.TXT)"},
    };
    for (const auto& c : cases) {
        SET_CLIPBOARD_TEXT(L"OLD");
        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail, L"", prompt));
        EXPECT_EQ(program.WAIT_EXIT(), 0u) << c.tail;
        EXPECT_EQ(CLIPBOARD_TEXT(), c.copied) << c.tail;
        EXPECT_EQ(READ_SETTING(L"FILENAME"), c.name) << c.tail;
    }
}

// A selection as large as a command line can carry: Windows takes at most
// 32,767 characters, the terminating null included. Every name is copied,
// in order, and nothing is cut.
TEST_F(EndToEnd, TheLongestCommandLineCopiesEveryName) {
    const std::wstring program = L"\"" + TEST_FOLDER() + L"KESTRUNE.EXE\"";
    std::wstring tail = L"/fe";
    std::wstring expected;
    int names = 0;
    for (;; ++names) {
        wchar_t name[32];
        swprintf(name, 32, names % 2 ? L"\"C:\\My Docs\\f%05d.txt\"" : L"C:\\Docs\\f%05d.txt", names);
        if (program.size() + 1 + tail.size() + 1 + wcslen(name) + 1 > 32767) break;
        tail += L" ";
        tail += name;
        wchar_t line[32];
        swprintf(line, 32, names % 2 ? L"C:\\MY DOCS\\F%05d.TXT" : L"C:\\DOCS\\F%05d.TXT", names);
        expected += (names ? L"\r\n" : L"") + std::wstring(line);
    }
    ASSERT_GT(names, 1000);
    KestruneProcess program_run;
    ASSERT_TRUE(program_run.START(tail));
    EXPECT_EQ(program_run.WAIT_EXIT(), 0u);
    const std::wstring copied = CLIPBOARD_TEXT();
    EXPECT_EQ(copied.size(), expected.size());
    EXPECT_TRUE(copied == expected) << "first difference at " << std::mismatch(copied.begin(), copied.end(),
                                                                               expected.begin(), expected.end())
                                                                         .first -
                                                                     copied.begin();
    EXPECT_EQ(READ_SETTING(L"INFILE"), L"C:\\DOCS\\F00000.TXT");
}

TEST_F(EndToEnd, WindowRunsShowTheFirstNameAndCopyEveryOne) {
    const struct {
        const wchar_t* tail;
        bool path_only;
        const wchar_t* shown;
        const wchar_t* copied;
        const wchar_t* after_click;  // Check1 clicked: re-derived from the first name
    } cases[] = {
        {LR"(/p "C:\a b\x.txt")", true, LR"(C:\A B)", LR"(C:\A B)", LR"(C:\A B\X.TXT)"},
        // Files dropped onto the program's icon: no switches, every file.
        {LR"("C:\a b\x.txt" "C:\c d\y.txt" C:\e\z.txt)", false, LR"(C:\A B\X.TXT)",
         L"C:\\A B\\X.TXT\r\nC:\\C D\\Y.TXT\r\nC:\\E\\Z.TXT", LR"(C:\A B)"},
    };
    for (const auto& c : cases) {
        SET_CLIPBOARD_TEXT(L"OLD");
        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail));
        HWND window = program.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr) << c.tail;
        EXPECT_EQ(CLIPBOARD_TEXT(), c.copied) << c.tail;
        EXPECT_EQ(TEXT_OF(window, TEXT1), c.shown) << c.tail;
        HWND check = GetDlgItem(window, CHECK1);
        EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), c.path_only ? BST_CHECKED : BST_UNCHECKED) << c.tail;
        SendMessageTimeoutW(check, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        EXPECT_EQ(TEXT_OF(window, TEXT1), c.after_click) << c.tail;
        EXPECT_EQ(TEXT_OF(window, LABEL1_0), c.path_only ? L"ﾌｧｲﾙ名 :" : L"ﾊﾟｽ名 :") << c.tail;
        CLOSE(program, window);
        EXPECT_EQ(READ_SETTING(L"INFILE"), c.after_click) << c.tail;
    }
}

TEST_F(EndToEnd, CopyReplacesEveryFormatOfTheOldClipboard) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const UINT html = RegisterClipboardFormatW(L"HTML Format");
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, 16);
    memcpy(GlobalLock(data), "<b>old</b>", 11);
    GlobalUnlock(data);
    SetClipboardData(html, data);
    CloseClipboard();

    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/e c:\new.txt)"));
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\NEW.TXT");
    EXPECT_FALSE(IsClipboardFormatAvailable(html));
}

TEST_F(EndToEnd, CommandLineRunWithoutEndShowsTheCopiedTextAtTheStoredPlace) {
    WRITE_SETTING(L"Top", std::to_wstring(40 * 1440 / DPI()));
    WRITE_SETTING(L"Left", std::to_wstring(60 * 1440 / DPI()));
    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/p c:\Docs\Report.txt)"));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\DOCS");
    EXPECT_EQ(TEXT_OF(window, TEXT1), L"C:\\DOCS");
    EXPECT_EQ(TEXT_OF(window, LABEL1_0), L"ﾊﾟｽ名 :");
    EXPECT_EQ(SendMessageW(GetDlgItem(window, CHECK1), BM_GETCHECK, 0, 0), BST_CHECKED);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.top, 40);
    EXPECT_EQ(outer.left, 60);
    CLOSE(program, window);
}

TEST_F(EndToEnd, NormalStartRestoresWhatTheLastCloseStored) {
    KestruneProcess first;
    ASSERT_TRUE(first.START(L""));
    HWND window = first.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TEXT_OF(window, TEXT1), L"");
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 0);  // first start: top-left corner
    EXPECT_EQ(outer.top, 0);
    SetWindowPos(window, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageTimeoutW(GetDlgItem(window, TEXT1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"typed: 日本語 Text"),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    // The menu's End command stores the same as the close box.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(AP_END, 0), 0);
    EXPECT_EQ(first.WAIT_EXIT(), 0u);
    EXPECT_EQ(READ_SETTING(L"Top"), std::to_wstring(90 * 1440 / DPI()));
    EXPECT_EQ(READ_SETTING(L"Left"), std::to_wstring(120 * 1440 / DPI()));
    EXPECT_EQ(READ_SETTING(L"INFILE"), L"typed: 日本語 Text");

    KestruneProcess second;
    ASSERT_TRUE(second.START(L""));
    window = second.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TEXT_OF(window, TEXT1), L"typed: 日本語 Text");
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 120);
    EXPECT_EQ(outer.top, 90);
    CLOSE(second, window);
}

TEST_F(EndToEnd, ConflictingSwitchesWarnThenOpenEmptyAndStoreTheEmptyText) {
    WRITE_SETTING(L"INFILE", L"earlier text");
    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/pfe c:\a.txt)"));
    HWND box = program.WAIT_MESSAGE_BOX();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WINDOW_TEXT(box), L"Kestrune");
    EXPECT_EQ(MESSAGE_BOX_TEXT(box), L"起動時の動作指定で排他スイッチ、PとFが双方指定されています。");
    EXPECT_NE(GetDlgItem(box, 1088), nullptr);  // the exclamation icon
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);  // E does not end the program here
    EXPECT_EQ(TEXT_OF(window, TEXT1), L"");
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    CLOSE(program, window);
    EXPECT_EQ(READ_SETTING(L"INFILE"), L"");
}

// Windows reads "/" as "\" in a full name: the name is the same file, and
// every form of it is the same path; a "/" inside a word never starts the
// switches, whatever letters follow it. Upper case, everywhere but where it
// would name another file.
TEST_F(EndToEnd, SlashesNameTheFileWindowsOpens) {
    const struct {
        const wchar_t* tail;
        const wchar_t* copied;
        bool window;  // no E: the window opens, showing the copy
    } cases[] = {
        {L"/fe C:/x/a.txt", LR"(C:\X\A.TXT)", false},
        {L"/pe C:/x/a.txt", LR"(C:\X)", false},
        {L"/fem //filesrv/share/d/a b.txt", LR"(<\\FILESRV\SHARE\D\A B.TXT>)", false},
        // WSL's shares are Linux file systems, where case tells files apart.
        {L"/fe //wsl$/Ubuntu/home/Me/Notes.md", LR"(\\wsl$\Ubuntu\home\Me\Notes.md)", false},
        {LR"(/pe \\wsl.localhost\Ubuntu\home\Me\Notes.md)", LR"(\\wsl.localhost\Ubuntu\home\Me)", false},
        {L"C:/Users/Public/Documents/report.txt", LR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", true},
        {L"Z:/tmp/files/report.txt", LR"(Z:\TMP\FILES\REPORT.TXT)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tail)));
        SET_CLIPBOARD_TEXT(L"OLD");
        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail));
        if (c.window) {
            HWND window = program.WAIT_MAIN_WINDOW();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(TEXT_OF(window, TEXT1), c.copied);
            EXPECT_EQ(CLIPBOARD_TEXT(), c.copied);
            CLOSE(program, window);
        } else {
            EXPECT_EQ(program.WAIT_EXIT(), 0u);
            EXPECT_EQ(CLIPBOARD_TEXT(), c.copied);
        }
        EXPECT_EQ(READ_SETTING(L"INFILE"), c.copied);
    }
}

// "/?" shows the help; switches with no name, a second group written
// apart, or file names asked of a drive's root, say why nothing was copied. None of them touches the clipboard or
// the stored text; with E the run ends with exit code 2, without it the
// window opens as at a normal start.
TEST_F(EndToEnd, TailsThatNameNoFileCopyNothing) {
    const std::wstring missing = L"ファイル名が書かれていないため、何もコピーしていません。\r\n"
                                 L"スイッチの後に空白を一つ置いて、ファイル名を書いてください。";
    const std::wstring apart = L"スイッチが空白で区切られているため、何もコピーしていません。\r\n"
                               L"/PEのように複数のスイッチは連続して設定してください。";
    const std::wstring no_names = L"コピーできるファイル名がないため、何もコピーしていません。\r\n"
                                  L"ドライブそのものには、ファイル名がありません。";
    const struct {
        const wchar_t* tail;
        std::wstring message;  // empty: the help
        std::optional<DWORD> exit_code;  // none: the window opens
    } cases[] = {
        {L"/?", L"", 0},
        {L"/fe", missing, 2},
        {L"/pe \"\"", missing, 2},
        {L"/f", missing, std::nullopt},
        {L"/p /e report.txt", apart, 2},
        {L"/p /f report.txt", apart, std::nullopt},
        // File names alone of what has none: a drive's root.
        {L"/ben \"D:\\\"", no_names, 2},
        {L"/b D:\\", no_names, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tail)));
        SET_CLIPBOARD_TEXT(L"OLD");
        WRITE_SETTING(L"INFILE", L"earlier text");
        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail));
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        const std::wstring text = MESSAGE_BOX_TEXT(box);
        if (c.message.empty()) {
            EXPECT_EQ(text.substr(text.rfind(L"\r\n") + 2), L"例 KESTRUNE /pe a:\\command.com");
        } else {
            EXPECT_EQ(text, c.message);
        }
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        if (c.exit_code) {
            EXPECT_EQ(program.WAIT_EXIT(), *c.exit_code);
        } else {
            HWND window = program.WAIT_MAIN_WINDOW();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(TEXT_OF(window, TEXT1), L"earlier text");
            CLOSE(program, window);
        }
        EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
        EXPECT_EQ(READ_SETTING(L"INFILE"), L"earlier text");
    }
}

// English is one item of the window menu away, chosen with its access key
// as the user chooses it, kept across a restart, and given back to the
// program's own Japanese captions, exactly, by choosing it again.
TEST_F(EndToEnd, EnglishIsOneMenuItemAwayAndStaysChosen) {
    const auto captions_become = [&](HWND window, const wchar_t* label, const wchar_t* check) {
        for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < 5000; Sleep(20)) {
            if (TEXT_OF(window, LABEL1_0) == label && TEXT_OF(window, CHECK1) == check) return true;
        }
        return false;
    };
    {
        KestruneProcess program;
        ASSERT_TRUE(program.START(L""));
        HWND window = program.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        CHOOSE_FROM_SYSTEM_MENU(window, 'G');
        EXPECT_TRUE(captions_become(window, L"File name:", L"Folder only"));
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(HLP, 0), 0);
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        const std::wstring help = MESSAGE_BOX_TEXT(box);
        EXPECT_EQ(help.substr(0, help.find(L"\r\n")), L"Copies the full path of a file to the clipboard.");
        EXPECT_EQ(help.substr(help.rfind(L"\r\n") + 2), L"Example: KESTRUNE /pe a:\\command.com");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        CLOSE(program, window);
        EXPECT_EQ(READ_SETTING(L"ENGLISH"), L"1");
    }
    {
        // Still English at the next start, and in its first message.
        KestruneProcess program;
        ASSERT_TRUE(program.START(LR"(/pf c:\a.txt)"));
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MESSAGE_BOX_TEXT(box), L"The start-up switches P and F exclude each other, and both were given.");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        HWND window = program.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(captions_become(window, L"File name:", L"Folder only"));
        CHOOSE_FROM_SYSTEM_MENU(window, 'G');
        EXPECT_TRUE(captions_become(window, L"ﾌｧｲﾙ名 :", L"パス名のみ"));
        CLOSE(program, window);
        EXPECT_EQ(READ_SETTING(L"ENGLISH"), L"0");
    }
}

TEST_F(EndToEnd, HelpNamesTheExecutableItRunsAs) {
    const std::wstring copy = TEST_FOLDER() + L"Renamed Tool.exe";
    ASSERT_TRUE(CopyFileW((TEST_FOLDER() + L"KESTRUNE.EXE").c_str(), copy.c_str(), FALSE));
    for (const std::wstring& exe : {std::wstring(), copy}) {
        KestruneProcess program;
        ASSERT_TRUE(program.START(L"", exe));
        HWND window = program.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(HLP, 0), 0);
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        const std::wstring text = MESSAGE_BOX_TEXT(box);
        const std::wstring name = exe.empty() ? L"KESTRUNE" : L"Renamed Tool";
        EXPECT_EQ(text.substr(text.rfind(L"\r\n") + 2), L"例 " + name + L" /pe a:\\command.com");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        CLOSE(program, window);
    }
    DeleteFileW(copy.c_str());
}

}  // namespace
}  // namespace kestrune::e2e
