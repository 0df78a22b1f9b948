// Names as Windows itself answers for them: a short (8.3) name, a SUBST
// drive, a drive mapped to a share of this PC, and a folder marked
// case-sensitive, each made for the test on the machine and taken away
// again, and each given to KESTRUNE.EXE on its command line. Wine makes no
// short names, opens no file through a SUBST drive, maps drives only to
// folders of its prefix, and has no case-sensitive folders.
#include <windows.h>
// Need windows.h before them.
#include <lm.h>
#include <winnetwk.h>

#include <string>
#include <vector>

#include "shortcut_support.h"
#include "windows_support.h"

namespace kestrune::windows_test {
namespace {

// A share of this PC's folder `path`, made as `net share` makes one
// (NetShareAdd, which needs an administrator and the Server service), and
// removed when this goes.
class LocalShare {
public:
    explicit LocalShare(const std::wstring& path)
        : name_(L"KestruneTest" + std::to_wstring(GetCurrentProcessId())), path_(path) {
        std::wstring remark = L"Kestrune's test";
        SHARE_INFO_2 info{};
        info.shi2_netname = name_.data();
        info.shi2_type = STYPE_DISKTREE;
        info.shi2_remark = remark.data();
        info.shi2_max_uses = static_cast<DWORD>(-1);
        info.shi2_path = path_.data();
        DWORD wrong_member = 0;
        const NET_API_STATUS status = NetShareAdd(nullptr, 2, reinterpret_cast<LPBYTE>(&info), &wrong_member);
        if (status == NERR_Success) {
            made_ = true;
        } else if (status == ERROR_ACCESS_DENIED) {
            why_not_ = L"making a share needs an administrator: NetShareAdd (as net share) was refused";
        } else if (status == NERR_ServerNotStarted) {
            why_not_ = L"the Server service is not running: this PC shares nothing (no SMB server)";
        } else {
            why_not_ = L"NetShareAdd could not share " + path_ + L": " + SYSTEM_TEXT(status);
        }
    }
    ~LocalShare() {
        if (made_) NetShareDel(nullptr, name_.data(), 0);
    }
    LocalShare(const LocalShare&) = delete;
    LocalShare& operator=(const LocalShare&) = delete;
    const std::wstring& WHY_NOT() const { return why_not_; }  // empty: shared
    const std::wstring& NAME() const { return name_; }

private:
    std::wstring name_, path_;
    bool made_ = false;
    std::wstring why_not_;
};

// A drive letter mapped to `remote` for this logon session, not remembered
// (WNetAddConnection2W), and disconnected when this goes.
class MappedDrive {
public:
    MappedDrive(wchar_t letter, const std::wstring& remote) : device_{letter, L':'}, remote_(remote) {
        NETRESOURCEW resource{};
        resource.dwType = RESOURCETYPE_DISK;
        resource.lpLocalName = device_.data();
        resource.lpRemoteName = remote_.data();
        const DWORD result = letter ? WNetAddConnection2W(&resource, nullptr, nullptr, 0) : ERROR_NO_MORE_ITEMS;
        if (result == NO_ERROR) {
            made_ = true;
        } else {
            why_not_ = remote_ +
                       L" cannot be mapped to a drive (no SMB client, or no logon to this PC's own "
                       L"server): " +
                       SYSTEM_TEXT(result);
        }
    }
    ~MappedDrive() {
        if (made_) WNetCancelConnection2W(device_.c_str(), 0, TRUE);
    }
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;
    const std::wstring& WHY_NOT() const { return why_not_; }  // empty: mapped
    const std::wstring& DEVICE() const { return device_; }    // "L:"

private:
    std::wstring device_, remote_;
    bool made_ = false;
    std::wstring why_not_;
};

struct COPY_CASE {
    std::wstring tail;
    std::wstring copied;
};

void EXPECT_COPIES(const std::vector<COPY_CASE>& cases) {
    for (const COPY_CASE& c : cases) EXPECT_EQ(COPIED_BY(c.tail), c.copied) << testing::PrintToString(c.tail);
}

using NamesOnWindows = OnWindows;

// Explorer and old programs may hand over a name in its short form (a path
// in %TEMP% of an account with a long name, or one written by a program of
// the 8.3 days): the copy names the file as the user sees it.
TEST_F(NamesOnWindows, AShortNameIsCopiedInItsLongForm) {
    test::ScratchFolder scratch;
    const std::wstring folder = LONG_NAME(scratch.PATH()) + L"\\A Folder With A Long Name";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring file = folder + L"\\A File With A Long Name.txt";
    ASSERT_TRUE(test::PUT_FILE_BYTES(file, "x"));
    wchar_t short_name[MAX_PATH * 2] = {};
    const DWORD length = GetShortPathNameW(file.c_str(), short_name, MAX_PATH * 2);
    ASSERT_GT(length, 0u) << SYSTEM_TEXT(GetLastError());
    const std::wstring short_file(short_name, length);
    // Only the folders above may have short names (the runner's profile,
    // made before 8.3 names were turned off): then the test's own folder and
    // file kept their long ones, and nothing here is short.
    if (short_file.find(L' ') != std::wstring::npos) {
        GTEST_SKIP() << "the volume of " << folder.substr(0, 2)
                     << " gave the test's folder and file no short (8.3) names: GetShortPathNameW gives "
                     << testing::PrintToString(short_file);
    }
    EXPECT_COPIES({
        {L"/fe \"" + short_file + L"\"", UPPER(file)},
        {L"/pe " + short_file, UPPER(folder)},
    });
}

// A SUBST drive as subst.exe makes it: with U the name is the folder it
// stands for, as QueryDosDeviceW answers for it on Windows ("\??\C:\...");
// without U the letter stays.
TEST_F(NamesOnWindows, ASubstDriveGivesWayToTheFolderItStandsFor) {
    test::ScratchFolder scratch;
    const std::wstring target = LONG_NAME(scratch.PATH()) + L"\\Subst Target";
    ASSERT_TRUE(CreateDirectoryW(target.c_str(), nullptr));
    const SubstDrive drive(target);
    if (drive.DEVICE().empty()) GTEST_SKIP() << "no SUBST drive could be defined: " << SYSTEM_TEXT(GetLastError());
    wchar_t device[4096] = {};
    ASSERT_GT(QueryDosDeviceW(drive.DEVICE().c_str(), device, 4096), 0u);
    EXPECT_EQ(std::wstring(device), L"\\??\\" + target);
    const std::wstring letter = drive.DEVICE();
    EXPECT_COPIES({
        {L"/feu " + letter + L"\\sub\\a.txt", UPPER(target + L"\\sub\\a.txt")},
        {L"/peu " + letter + L"\\a.txt", UPPER(target)},
        {L"/fe " + letter + L"\\sub\\a.txt", letter + L"\\SUB\\A.TXT"},
    });
}

// A drive mapped to a share of this PC, and a SUBST drive for a folder on
// it: with U both are named by the share, as WNetGetConnectionW answers on
// Windows (Wine maps only folders of its prefix, and its
// WNetGetUniversalNameW is incomplete).
TEST_F(NamesOnWindows, AMappedDriveGivesWayToTheShare) {
    test::ScratchFolder scratch;
    const std::wstring shared = LONG_NAME(scratch.PATH()) + L"\\Shared";
    ASSERT_TRUE(CreateDirectoryW(shared.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((shared + L"\\deep").c_str(), nullptr));
    const LocalShare share(shared);
    if (!share.WHY_NOT().empty()) GTEST_SKIP() << share.WHY_NOT();
    const std::wstring remote = L"\\\\localhost\\" + share.NAME();
    const MappedDrive drive(FREE_DRIVE_LETTER(), remote);
    if (!drive.WHY_NOT().empty()) GTEST_SKIP() << drive.WHY_NOT();
    ASSERT_EQ(GetDriveTypeW((drive.DEVICE() + L"\\").c_str()), static_cast<UINT>(DRIVE_REMOTE));
    const SubstDrive on_share(drive.DEVICE() + L"\\deep");
    ASSERT_FALSE(on_share.DEVICE().empty()) << SYSTEM_TEXT(GetLastError());
    const std::wstring letter = drive.DEVICE();
    EXPECT_COPIES({
        {L"/feu " + letter + L"\\deep\\a.txt", UPPER(remote + L"\\deep\\a.txt")},
        {L"/fe " + letter + L"\\deep\\a.txt", letter + L"\\DEEP\\A.TXT"},
        {L"/peu " + on_share.DEVICE() + L"\\a.txt", UPPER(remote + L"\\deep")},
    });
}

// Under a folder Windows marks case-sensitive (as WSL marks the folders it
// makes) upper case would name another file or none: a name there keeps
// its case, one beside it does not.
TEST_F(NamesOnWindows, ANameUnderACaseSensitiveFolderKeepsItsCase) {
    test::ScratchFolder scratch;
    const std::wstring beside = LONG_NAME(scratch.PATH());
    const std::wstring marked = beside + L"\\Case Sensitive";
    ASSERT_TRUE(CreateDirectoryW(marked.c_str(), nullptr));
    const TOOL_RUN fsutil = RUN_TOOL(L"fsutil.exe file setCaseSensitiveInfo \"" + marked + L"\" enable");
    if (fsutil.code != 0) {
        GTEST_SKIP() << "fsutil did not mark the folder case-sensitive (it needs the right to change the folder's "
                        "attributes, and on some versions of Windows the optional feature Windows Subsystem for "
                        "Linux): exit "
                     << fsutil.code << ": " << fsutil.output;
    }
    // Windows itself now tells the two names apart.
    ASSERT_TRUE(test::PUT_FILE_BYTES(marked + L"\\Notes.md", "a"));
    HANDLE other = CreateFileW((marked + L"\\NOTES.MD").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other == INVALID_HANDLE_VALUE) {
        GTEST_SKIP() << "fsutil answered \"" << fsutil.output << "\", but the folder does not tell Notes.md from "
                     << "NOTES.MD: " << SYSTEM_TEXT(GetLastError());
    }
    CloseHandle(other);
    EXPECT_COPIES({
        {L"/fe \"" + marked + L"\\Notes.md\"", marked + L"\\Notes.md"},
        {L"/fe \"" + marked + L"\\Not Made\\ReadMe.Txt\"", marked + L"\\Not Made\\ReadMe.Txt"},
        {L"/fe \"" + beside + L"\\Other.txt\"", UPPER(beside + L"\\Other.txt")},
    });
}

}  // namespace
}  // namespace kestrune::windows_test
