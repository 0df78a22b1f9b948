// The network form against Windows' own answers: stand-ins for the two
// lookups that answer as Windows documents it (and as it should not), the
// main window's text box and drops in the forms, and a real SUBST drive.
#include "platform/drive_lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drop_block.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "platform/stored_settings.h"
#include "platform/wide.h"
#include "choose_forms.h"
#include "win32_support.h"

namespace kestrune {
namespace {

// QueryDosDeviceW and WNetGetConnectionW as a table says, counting the calls.
struct LookupStandIns {
    struct CONNECTION_ANSWER {
        DWORD result;
        std::wstring name;  // written for NO_ERROR and ERROR_CONNECTION_UNAVAIL when not empty
    };
    static inline std::map<wchar_t, std::wstring> devices;  // a list of strings, each ended by a null
    static inline std::map<wchar_t, CONNECTION_ANSWER> connections;
    static inline std::map<wchar_t, UINT> drive_types;  // DRIVE_NO_ROOT_DIR for any other letter
    static inline int device_calls = 0, connection_calls = 0;
    // Whether the size ERROR_MORE_DATA asks for counts the terminating null:
    // the documentation does not say.
    static inline bool size_counts_null = true;

    static DriveLookupCalls CALLS() {
        devices.clear();
        connections.clear();
        drive_types.clear();
        device_calls = connection_calls = 0;
        return {QUERY_DOS_DEVICE, GET_CONNECTION, GET_DRIVE_TYPE};
    }

    static UINT WINAPI GET_DRIVE_TYPE(LPCWSTR root) {
        const auto found = drive_types.find(root[0]);
        return found == drive_types.end() ? DRIVE_NO_ROOT_DIR : found->second;
    }

    static DWORD WINAPI QUERY_DOS_DEVICE(LPCWSTR device, LPWSTR target, DWORD length) {
        ++device_calls;
        const auto found = devices.find(device[0]);
        if (found == devices.end()) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return 0;
        }
        const std::wstring list = found->second + L'\0';
        if (list.size() > length) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        list.copy(target, list.size());
        return static_cast<DWORD>(list.size());
    }

    static DWORD WINAPI GET_CONNECTION(LPCWSTR local, LPWSTR remote, LPDWORD length) {
        ++connection_calls;
        const auto found = connections.find(local[0]);
        if (found == connections.end()) return ERROR_NOT_CONNECTED;
        const CONNECTION_ANSWER& answer = found->second;
        if (answer.result == ERROR_MORE_DATA) {  // never enough, whatever the caller offers
            *length += 1;
            return ERROR_MORE_DATA;
        }
        if (answer.name.empty()) return answer.result;
        if (answer.name.size() + 1 > *length) {
            *length = static_cast<DWORD>(answer.name.size() + (size_counts_null ? 1 : 0));
            return ERROR_MORE_DATA;
        }
        answer.name.copy(remote, answer.name.size());
        remote[answer.name.size()] = L'\0';
        return answer.result;
    }
};

TEST(SystemDrives, TakesWindowsAnswersWhereTheyNameSomething) {
    const DriveLookupCalls calls = LookupStandIns::CALLS();
    const std::wstring long_share = L"\\\\filesrv\\" + std::wstring(400, L's');
    const std::wstring long_device = L"\\??\\C:\\" + std::wstring(600, L'd');
    LookupStandIns::devices = {
        {L'S', std::wstring(L"\\??\\C:\\dir\0\\??\\D:\\earlier", 22)},  // the first is the one in use
        {L'L', long_device},
    };
    LookupStandIns::connections = {
        {L'X', {NO_ERROR, L"\\\\filesrv\\share"}},
        {L'L', {NO_ERROR, long_share}},
        {L'R', {ERROR_CONNECTION_UNAVAIL, L"\\\\oldsrv\\docs"}},  // remembered, filled in
        {L'Q', {ERROR_CONNECTION_UNAVAIL, L""}},                  // remembered, not filled in
        {L'N', {ERROR_NO_NETWORK, L""}},
        {L'E', {ERROR_EXTENDED_ERROR, L""}},
    };
    SystemDrives drives(calls);
    EXPECT_EQ(drives.DOS_DEVICE(u'S'), u"\\??\\C:\\dir");
    EXPECT_EQ(drives.DOS_DEVICE(u'L'), U16(long_device));
    EXPECT_EQ(drives.DOS_DEVICE(u'Z'), u"");
    EXPECT_EQ(drives.CONNECTION(u'X'), u"\\\\filesrv\\share");
    for (const bool counts_null : {true, false}) {
        LookupStandIns::size_counts_null = counts_null;
        EXPECT_EQ(drives.CONNECTION(u'L'), U16(long_share)) << "the size asked for counts the null: " << counts_null;
    }
    LookupStandIns::size_counts_null = true;
    EXPECT_EQ(drives.CONNECTION(u'R'), u"\\\\oldsrv\\docs");
    for (const char16_t letter : {u'Q', u'N', u'E', u'C'}) EXPECT_EQ(drives.CONNECTION(letter), u"") << char(letter);
}

TEST(SystemDrives, TellsANetworkDriveAndALetterThatIsNoDriveFromTheRest) {
    DriveLookupCalls calls = LookupStandIns::CALLS();
    LookupStandIns::drive_types = {{L'A', DRIVE_UNKNOWN}, {L'C', DRIVE_FIXED}, {L'E', DRIVE_REMOVABLE},
                                   {L'D', DRIVE_CDROM},   {L'R', DRIVE_RAMDISK}, {L'X', DRIVE_REMOTE}};
    SystemDrives drives(calls);
    const struct {
        char16_t letter;
        DRIVE_KIND kind;
    } cases[] = {
        {u'A', DRIVE_KIND::LOCAL},   {u'C', DRIVE_KIND::LOCAL},   {u'E', DRIVE_KIND::LOCAL},
        {u'D', DRIVE_KIND::LOCAL},   {u'R', DRIVE_KIND::LOCAL},   {u'X', DRIVE_KIND::NETWORK},
        {u'Q', DRIVE_KIND::UNDEFINED},
    };
    for (const auto& c : cases) EXPECT_EQ(drives.DRIVE_TYPE(c.letter), c.kind) << char(c.letter);
    // The real call: the system folder's drive is this PC's own.
    wchar_t system_folder[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system_folder, MAX_PATH), 0u);
    EXPECT_EQ(SystemDrives().DRIVE_TYPE(static_cast<char16_t>(system_folder[0])), DRIVE_KIND::LOCAL);
}

TEST(SystemDrives, GivesUpOnABufferThatIsNeverLargeEnough) {
    const DriveLookupCalls calls = LookupStandIns::CALLS();
    LookupStandIns::connections = {{L'M', {ERROR_MORE_DATA, L""}}};
    SystemDrives drives(calls);
    EXPECT_EQ(drives.CONNECTION(u'M'), u"");
    EXPECT_LE(LookupStandIns::connection_calls, 3);
}

// A folder's case-sensitive flag, as FILE_CASE_SENSITIVE_INFO gives it:
// only FILE_CS_FLAG_CASE_SENSITIVE_DIR counts, and a folder that cannot be
// read is not case-sensitive. The real call, on this system, opens a
// folder and a name that is none without a question to the user.
TEST(SystemDrives, ReadsTheFolderCaseSensitiveFlag) {
    static std::map<std::wstring, std::optional<ULONG>> flags;
    flags = {{LR"(C:\src\Proj)", 1}, {LR"(C:\src)", 0}, {LR"(C:\other)", 0x3}, {LR"(C:\gone)", std::nullopt}};
    DriveLookupCalls calls;
    calls.folder_case_flags = [](const wchar_t* path, ULONG& answer) {
        const auto found = flags.find(path);
        if (found == flags.end() || !found->second) return false;
        answer = *found->second;
        return true;
    };
    SystemDrives drives(calls);
    EXPECT_TRUE(drives.CASE_SENSITIVE_FOLDER(uR"(C:\src\Proj)"));
    EXPECT_FALSE(drives.CASE_SENSITIVE_FOLDER(uR"(C:\src)"));
    EXPECT_TRUE(drives.CASE_SENSITIVE_FOLDER(uR"(C:\other)"));
    EXPECT_FALSE(drives.CASE_SENSITIVE_FOLDER(uR"(C:\gone)"));

    wchar_t temporary[MAX_PATH + 1] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH + 1, temporary), 0u);
    ULONG read = 0;
    // Wine keeps no such flag; Windows 10 1803 and later answer 0 for a
    // folder no one marked.
    if (FOLDER_CASE_FLAGS(temporary, read)) {
        EXPECT_EQ(read & 1u, 0u);
    }
    EXPECT_FALSE(SystemDrives().CASE_SENSITIVE_FOLDER(U16(temporary)));
    EXPECT_FALSE(SystemDrives().CASE_SENSITIVE_FOLDER(U16(std::wstring(temporary) + L"no such folder")));
    EXPECT_FALSE(SystemDrives().CASE_SENSITIVE_FOLDER(uR"(Q:\no such drive)"));
}

class FormsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings);
        mf->drive_calls = LookupStandIns::CALLS();
        LookupStandIns::devices = {{L'X', L"\\Device\\LanmanRedirector\\;X:000000000001e2f3\\filesrv\\share"},
                                   {L'C', L"\\Device\\HarddiskVolume3"}};
        LookupStandIns::connections = {{L'X', {NO_ERROR, L"\\\\FileSrv\\Share"}}};
        LookupStandIns::drive_types = {{L'X', DRIVE_REMOTE}, {L'C', DRIVE_FIXED}};
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        mf->LOAD_NORMAL();
        mf->LOAD_COMMON_TAIL();
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        test::PUMP_MESSAGES();
    }
    void TearDown() override {
        mf.reset();
        test::PUMP_MESSAGES();
    }
    std::wstring TEXT1_NOW() const { return test::WINDOW_TEXT(mf->Text1()); }

    test::MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
};

TEST_F(FormsWindowTest, TextSetShowsTheShareAndTheDialogKeepsTheDrive) {
    const struct {
        const char* what;
        PATH_FORMS forms;
        UINT type;  // GetDriveTypeW's for X:
        LookupStandIns::CONNECTION_ANSWER x;
        const wchar_t* shown;
    } cases[] = {
        {"connected", {true, false}, DRIVE_REMOTE, {NO_ERROR, L"\\\\FileSrv\\Share"},
         LR"(\\FILESRV\SHARE\営業\見積.XLSX)"},
        {"remembered, no drive now", {true, false}, DRIVE_NO_ROOT_DIR,
         {ERROR_CONNECTION_UNAVAIL, L"\\\\FileSrv\\Share"}, LR"(\\FILESRV\SHARE\営業\見積.XLSX)"},
        {"remembered, a USB stick now", {true, false}, DRIVE_REMOVABLE,
         {ERROR_CONNECTION_UNAVAIL, L"\\\\FileSrv\\Share"}, LR"(X:\営業\見積.XLSX)"},
        {"remembered, a partition now", {true, false}, DRIVE_FIXED,
         {ERROR_CONNECTION_UNAVAIL, L"\\\\FileSrv\\Share"}, LR"(X:\営業\見積.XLSX)"},
        // As Wine's WNetGetUniversalNameW answers for a drive's root: no share's name.
        {"an answer that is no share", {true, false}, DRIVE_REMOTE, {NO_ERROR, LR"(X:\)"}, LR"(X:\営業\見積.XLSX)"},
        {"not connected", {true, false}, DRIVE_REMOTE, {ERROR_NOT_CONNECTED, L""}, LR"(X:\営業\見積.XLSX)"},
        {"both forms", {true, true}, DRIVE_REMOTE, {NO_ERROR, L"\\\\FileSrv\\Share"},
         LR"(<\\FILESRV\SHARE\営業\見積.XLSX>)"},
        {"forms off", {false, false}, DRIVE_REMOTE, {NO_ERROR, L"\\\\FileSrv\\Share"}, LR"(X:\営業\見積.XLSX)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LookupStandIns::connections[L'X'] = c.x;
        LookupStandIns::drive_types[L'X'] = c.type;
        test::CHOOSE_FORMS(*mf, c.forms);
        LookupStandIns::device_calls = LookupStandIns::connection_calls = 0;
        mf->CommonDialog1.FileName = uR"(x:\営業\見積.xlsx)";
        mf->TEXT_SET();
        EXPECT_EQ(TEXT1_NOW(), c.shown);
        EXPECT_EQ(mf->CommonDialog1.FileName, uR"(x:\営業\見積.xlsx)");
        EXPECT_EQ(mf->CommonDialog1.InitDir, uR"(X:\営業)");
        // Nothing is looked up unless the network form asks for it, and a
        // drive of this PC is never asked for a connection.
        EXPECT_EQ(LookupStandIns::connection_calls > 0,
                  c.forms.network && (c.type == DRIVE_REMOTE || c.type == DRIVE_NO_ROOT_DIR));
    }
}

TEST_F(FormsWindowTest, ADropTakesTheFormsKeepsItsCaseAndLooksTheDriveUpOnce) {
    test::CHOOSE_FORMS(*mf, {true, true});
    std::vector<std::wstring> paths;
    for (int i = 0; i < 1000; ++i) paths.push_back(L"x:\\Drop\\File " + std::to_wstring(i) + L".txt");
    SendMessageW(mf->WINDOW(), WM_DROPFILES, reinterpret_cast<WPARAM>(tools::MAKE_DROP(paths)), 0);
    EXPECT_EQ(TEXT1_NOW(), LR"(<\\FileSrv\Share\Drop\File 0.txt>)");
    EXPECT_EQ(LookupStandIns::device_calls, 1);
    EXPECT_EQ(LookupStandIns::connection_calls, 1);
    // The dialog's file name is no business of a drop's.
    EXPECT_EQ(mf->CommonDialog1.FileName, u"");
}

// A text stored in the mail form comes back in the text box as it was; the
// dialog gets the name inside, so that deriving again wraps it once.
TEST(FormsAfterARestart, AStoredMailFormIsNotWrappedAgain) {
    test::MemorySettings settings;
    settings.values[u"INFILE"] = uR"(<C:\DIR\A.TXT>)";
    MainWindow mf(settings, KEPT_CHOICES{{false, true}});
    ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
    mf.LOAD_NORMAL();
    EXPECT_EQ(test::WINDOW_TEXT(mf.Text1()), LR"(<C:\DIR\A.TXT>)");
    EXPECT_EQ(mf.CommonDialog1.FileName, uR"(C:\DIR\A.TXT)");
    EXPECT_EQ(mf.CommonDialog1.InitDir, uR"(C:\DIR)");
    SendMessageW(mf.Check1(), BM_CLICK, 0, 0);
    EXPECT_EQ(test::WINDOW_TEXT(mf.Text1()), LR"(<C:\DIR>)");
    mf.CHOOSE(CHOICE::MAIL_FORM);
    EXPECT_EQ(test::WINDOW_TEXT(mf.Text1()), LR"(C:\DIR)");
}

// Closed with the text in the network form, and started again: the text
// comes back as it was, the dialog starts from the name on its drive, and
// either form derives from that name again. A text typed by hand since
// stands for itself.
TEST(FormsAfterARestart, TheNamePickedComesBackOnItsDrive) {
    const struct {
        const char* what;
        const wchar_t* typed;  // into the text box before the close, if anything
        const char16_t* dialog;
        const char16_t* init_dir;
        const wchar_t* network_off;  // the text box after the network form is turned off
    } cases[] = {
        {"derived", nullptr, uR"(X:\d\a.txt)", uR"(X:\D)", LR"(X:\D\A.TXT)"},
        {"typed by hand since", LR"(\\FILESRV\SHARE\TYPED.TXT)", uR"(\\FILESRV\SHARE\TYPED.TXT)", uR"(\\FILESRV\SHARE)",
         LR"(\\FILESRV\SHARE\TYPED.TXT)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::MemorySettings settings;
        settings.values[u"UNC"] = u"1";
        const DriveLookupCalls calls = LookupStandIns::CALLS();
        LookupStandIns::connections = {{L'X', {NO_ERROR, L"\\\\FileSrv\\Share"}}};
        LookupStandIns::drive_types = {{L'X', DRIVE_REMOTE}};
        {
            MainWindow first(settings, STORED_CHOICES(settings));
            first.drive_calls = calls;
            ASSERT_TRUE(first.CREATE(GetModuleHandleW(nullptr)));
            first.LOAD_NORMAL();
            first.CommonDialog1.FileName = uR"(X:\d\a.txt)";
            first.TEXT_SET();
            EXPECT_EQ(test::WINDOW_TEXT(first.Text1()), LR"(\\FILESRV\SHARE\D\A.TXT)");
            if (c.typed) SetWindowTextW(first.Text1(), c.typed);
            first.CLOSE();
        }
        MainWindow mf(settings, STORED_CHOICES(settings));
        mf.drive_calls = calls;
        ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
        mf.LOAD_NORMAL();
        EXPECT_EQ(test::WINDOW_TEXT(mf.Text1()), c.typed ? c.typed : LR"(\\FILESRV\SHARE\D\A.TXT)");
        EXPECT_EQ(mf.CommonDialog1.FileName, c.dialog);
        EXPECT_EQ(mf.CommonDialog1.InitDir, c.init_dir);
        SendMessageW(mf.WINDOW(), WM_SYSCOMMAND, ids::NETWORK_FORM, 0);
        EXPECT_EQ(test::WINDOW_TEXT(mf.Text1()), c.network_off);
        EXPECT_EQ(settings.values[u"UNC"], u"0");
    }
}

// A SUBST drive as the system itself defines it, for this logon session.
TEST(SystemDrives, FollowsARealSubstDrive) {
    const wchar_t letter = test::FREE_DRIVE_LETTER();
    ASSERT_NE(letter, 0) << "no free drive letter";
    const std::wstring device{letter, L':'};
    // As the subst command defines one, from an MS-DOS path that Windows
    // turns into its own form; and with that form given as it is.
    const struct {
        DWORD flags;
        const wchar_t* target;
    } definitions[] = {{0, LR"(C:\windows)"}, {DDD_RAW_TARGET_PATH, LR"(\??\C:\windows)"}};
    for (const auto& d : definitions) {
        SCOPED_TRACE(d.flags);
        ASSERT_TRUE(DefineDosDeviceW(d.flags, device.c_str(), d.target));
        BatchDrives drives;
        EXPECT_EQ(drives.LOOKUP().DOS_DEVICE(static_cast<char16_t>(letter)), u"\\??\\C:\\windows");
        EXPECT_EQ(drives.LOOKUP().CONNECTION(static_cast<char16_t>(letter)), u"");
        EXPECT_EQ(NETWORK_FORM(U16(device + LR"(\system32\a.txt)"), drives.LOOKUP()), uR"(C:\windows\system32\a.txt)");
        EXPECT_TRUE(DefineDosDeviceW(d.flags | DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, device.c_str(),
                                     d.target));
    }
}

}  // namespace
}  // namespace kestrune
