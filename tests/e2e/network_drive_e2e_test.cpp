// Paths a colleague can open, as a user gets them: KESTRUNE.EXE run on real
// network drives (the test command maps X: and Y: to \\filesrv\share in the
// Wine prefix, as an office PC maps one file server twice) and on SUBST
// drives this test defines while it runs; the clipboard, the registry and
// the window read from outside.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

constexpr int TEXT1 = 102;
constexpr int FIL = 201;
constexpr int NETWORK_FORM = 0x1020;
constexpr int MAIL_FORM = 0x1030;

// The folder the file-open dialog is in, as its "Look in" box (1137) lists
// it: the drive's item, "... (X:)", and the folders under it down to the
// one selected, "X:\D". Empty when the selected folder is on no drive.
std::wstring FILE_DIALOG_FOLDER(HWND dialog) {
    HWND look_in = GetDlgItem(dialog, 1137);
    const auto item = [&](LRESULT index) {
        const LRESULT length = SendMessageW(look_in, CB_GETLBTEXTLEN, index, 0);
        if (length <= 0 || length > 1000) return std::wstring();
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(look_in, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        return std::wstring(text.c_str());
    };
    std::wstring folders;
    for (LRESULT index = SendMessageW(look_in, CB_GETCURSEL, 0, 0); index >= 0; --index) {
        const std::wstring text = item(index);
        const std::size_t drive = text.rfind(L":)");
        if (drive != std::wstring::npos && drive >= 2 && text[drive - 2] == L'(') {
            return text.substr(drive - 1, 2) + folders;
        }
        folders = L"\\" + text + folders;
    }
    return {};
}

class NetworkDrives : public ::testing::Test {
protected:
    void SetUp() override {
        if (GetDriveTypeW(L"X:\\") != DRIVE_REMOTE || GetDriveTypeW(L"Y:\\") != DRIVE_REMOTE) {
            GTEST_SKIP() << "X: and Y: are not network drives here; the test command maps them in its Wine prefix";
        }
        DELETE_SETTINGS();
        SET_CLIPBOARD_TEXT(L"OLD");
    }
    void TearDown() override { DELETE_SETTINGS(); }

    // Runs a copy-and-exit tail; the clipboard's text afterwards.
    static std::wstring COPIED_BY(const std::wstring& tail) {
        SET_CLIPBOARD_TEXT(L"OLD");
        KestruneProcess program;
        if (!program.START(tail)) return L"<not started>";
        if (program.WAIT_EXIT() != 0u) return L"<failed>";
        return CLIPBOARD_TEXT();
    }
};

// The switches turn a form on for one run; a Send To shortcut ("/fe", "/pe")
// follows what the user chose and the program stored.
TEST_F(NetworkDrives, CopyAndExitRunsTakeTheFormsFromTheSwitchesAndTheStore) {
    const struct {
        const char* what;
        const wchar_t* tail;
        std::optional<std::wstring> unc, mail;  // stored before the run
        const wchar_t* copied;
    } cases[] = {
        {"U", LR"(/feu X:\営業\2026\見積.xlsx)", {}, {}, LR"(\\FILESRV\SHARE\営業\2026\見積.XLSX)"},
        {"nothing chosen", LR"(/fe X:\営業\2026\見積.xlsx)", {}, {}, LR"(X:\営業\2026\見積.XLSX)"},
        // Two letters for one share: one folder, in the mail form.
        {"P, M and U", LR"(/pemu X:\D\A.TXT Y:\D\B.TXT)", {}, {}, LR"(<\\FILESRV\SHARE\D>)"},
        {"P alone", LR"(/pe X:\D\A.TXT Y:\D\B.TXT)", {}, {}, L"X:\\D\r\nY:\\D"},
        {"UNC stored", LR"(/fe "X:\見積 2026.xlsx")", L"1", {}, LR"(\\FILESRV\SHARE\見積 2026.XLSX)"},
        {"both stored", LR"(/pe X:\D\A.TXT "C:\a b\c.txt")", L"1", L"1", L"<\\\\FILESRV\\SHARE\\D>\r\n<C:\\A B>"},
        {"both stored off", LR"(/fe X:\D\A.TXT)", L"0", L"0", LR"(X:\D\A.TXT)"},
        {"U on a local drive", LR"(/feu C:\windows\a.txt)", {}, {}, LR"(C:\WINDOWS\A.TXT)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DELETE_SETTINGS();
        if (c.unc) WRITE_SETTING(L"UNC", *c.unc);
        if (c.mail) WRITE_SETTING(L"MAIL", *c.mail);
        EXPECT_EQ(COPIED_BY(c.tail), c.copied);
        // A run's switches are not the user's choice: nothing of them is stored.
        EXPECT_EQ(READ_SETTING(L"UNC"), c.unc);
        EXPECT_EQ(READ_SETTING(L"MAIL"), c.mail);
    }
}

// A drive of this PC is never asked what share it was once mapped to, so a
// copy-and-exit run with U on C: leaves mpr.dll, and every network provider
// behind it, alone. The run is caught alive by holding the clipboard: it
// then waits in its message that the clipboard is busy.
TEST_F(NetworkDrives, ALocalNameNeverLoadsTheNetworkProviders) {
    const struct {
        const wchar_t* tail;
        bool loads;
    } cases[] = {{LR"(/feu C:\windows\a.txt)", false}, {LR"(/feu X:\D\a.txt)", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tail)));
        test::ClipboardHolder holder(5000);
        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail));
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(HAS_LOADED(program.ID(), L"mpr.dll"), c.loads);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_NE(program.WAIT_EXIT(), std::optional<DWORD>(0u));
    }
}

// After a restart the name the user picked comes back with the text in the
// network form: the dialog opens on its drive letter, and turning the form
// off gives the drive letter again.
TEST_F(NetworkDrives, ARestartKeepsTheDriveLetterTheFileWasPickedOn) {
    CreateDirectoryW(LR"(X:\D)", nullptr);
    WRITE_SETTING(L"UNC", L"1");
    {
        KestruneProcess first;
        ASSERT_TRUE(first.START(LR"(/f X:\d\a.txt)"));
        HWND window = first.WAIT_MAIN_WINDOW();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), LR"(\\FILESRV\SHARE\D\A.TXT)");
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(first.WAIT_EXIT(), 0u);
    }
    EXPECT_EQ(READ_SETTING(L"INFILE"), LR"(\\FILESRV\SHARE\D\A.TXT)");
    EXPECT_EQ(READ_SETTING(L"FILENAME"), LR"(X:\D\A.TXT)");

    KestruneProcess program;
    ASSERT_TRUE(program.START(L""));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), LR"(\\FILESRV\SHARE\D\A.TXT)");
    DWORD_PTR ignored = 0;
    ASSERT_NE(SendMessageTimeoutW(window, WM_SYSCOMMAND, NETWORK_FORM, 0, SMTO_ABORTIFHUNG, 5000, &ignored), 0);
    EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), LR"(X:\D\A.TXT)");
    EXPECT_EQ(READ_SETTING(L"UNC"), L"0");

    PostMessageW(window, WM_COMMAND, MAKEWPARAM(FIL, 0), 0);
    HWND dialog = program.WAIT_MESSAGE_BOX();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FILE_DIALOG_FOLDER(dialog), LR"(X:\D)");
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

TEST_F(NetworkDrives, ASubstDriveGivesWayToTheFolderItStandsFor) {
    const test::SubstDrive local(LR"(\??\C:\windows)", true);
    const test::SubstDrive on_share(LR"(\??\X:\deep)", true);
    ASSERT_FALSE(local.DEVICE().empty());
    ASSERT_FALSE(on_share.DEVICE().empty());
    EXPECT_EQ(COPIED_BY(L"/feu " + local.DEVICE() + LR"(\system32\a.txt)"), LR"(C:\WINDOWS\SYSTEM32\A.TXT)");
    EXPECT_EQ(COPIED_BY(L"/peu " + on_share.DEVICE() + LR"(\a.txt)"), LR"(\\FILESRV\SHARE\DEEP)");
    EXPECT_EQ(COPIED_BY(L"/fe " + on_share.DEVICE() + LR"(\a.txt)"), on_share.DEVICE() + LR"(\A.TXT)");
}

// In the open window the system menu's items turn the forms on and off: the
// text box is derived again at once, the choice stored, nothing copied.
// mpr.dll comes in only when a network name is first asked for.
TEST_F(NetworkDrives, TheSystemMenuItemsChangeTheOpenWindowAndAreStored) {
    KestruneProcess program;
    ASSERT_TRUE(program.START(LR"(/f X:\D\a.txt)"));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), LR"(X:\D\A.TXT)");
    EXPECT_FALSE(HAS_LOADED(program.ID(), L"mpr.dll"));
    SET_CLIPBOARD_TEXT(L"OLD");

    // Chosen as a user chooses it: Alt+Space, then W.
    CHOOSE_FROM_SYSTEM_MENU(window, 'W');
    for (const ULONGLONG start = GetTickCount64();
         WINDOW_TEXT(GetDlgItem(window, TEXT1)) == LR"(X:\D\A.TXT)" && GetTickCount64() - start < 5000;) {
        Sleep(20);
    }
    EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), LR"(\\FILESRV\SHARE\D\A.TXT)");
    EXPECT_EQ(READ_SETTING(L"UNC"), L"1");
    EXPECT_TRUE(HAS_LOADED(program.ID(), L"mpr.dll"));

    const struct {
        int item;
        const wchar_t* key;
        const wchar_t* stored;
        const wchar_t* shown;
    } steps[] = {
        {MAIL_FORM, L"MAIL", L"1", LR"(<\\FILESRV\SHARE\D\A.TXT>)"},
        {NETWORK_FORM, L"UNC", L"0", LR"(<X:\D\A.TXT>)"},
        {MAIL_FORM, L"MAIL", L"0", LR"(X:\D\A.TXT)"},
    };
    for (const auto& step : steps) {
        DWORD_PTR ignored = 0;
        ASSERT_NE(SendMessageTimeoutW(window, WM_SYSCOMMAND, static_cast<WPARAM>(step.item), 0, SMTO_ABORTIFHUNG, 5000,
                                      &ignored),
                  0);
        EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, TEXT1)), step.shown);
        EXPECT_EQ(READ_SETTING(step.key), step.stored);
    }
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
