// The mark of the web in a real NTFS stream: a copy of KESTRUNE.EXE marked
// as from the Internet, as a browser or Windows' own ZIP folders mark what
// they save, and the Send To register of that copy's window menu, chosen by
// its item's id. Wine keeps no alternate data streams: the end-to-end test
// there writes a plain file named "KESTRUNE.EXE:Zone.Identifier" beside
// the copy, which the program reads the same way.
#include <windows.h>

#include <optional>
#include <string>

#include "main_window/main_window_ids.h"
#include "shortcut_support.h"
#include "windows_support.h"

namespace kestrune::windows_test {
namespace {

// A copy of KESTRUNE.EXE in a folder of its own beside the test (not in the
// temporary folder, from where register refuses), removed with its folder.
class MarkedCopy {
public:
    MarkedCopy() : folder_(e2e::TEST_FOLDER() + L"web mark " + std::to_wstring(GetCurrentProcessId())) {
        CreateDirectoryW(folder_.c_str(), nullptr);
        copied_ = CopyFileW((e2e::TEST_FOLDER() + L"KESTRUNE.EXE").c_str(), PATH().c_str(), FALSE) != FALSE;
    }
    ~MarkedCopy() {
        test::DELETE_FILE(PATH() + L":Zone.Identifier");
        test::DELETE_FILE(PATH());
        RemoveDirectoryW(folder_.c_str());
    }
    MarkedCopy(const MarkedCopy&) = delete;
    MarkedCopy& operator=(const MarkedCopy&) = delete;
    bool COPIED() const { return copied_; }
    const std::wstring& FOLDER() const { return folder_; }
    std::wstring PATH() const { return folder_ + L"\\KESTRUNE.EXE"; }

private:
    std::wstring folder_;
    bool copied_ = false;
};

// Whether the file has the stream of this name: listed by FindFirstStreamW.
bool HAS_STREAM(const std::wstring& file, const std::wstring& stream) {
    WIN32_FIND_STREAM_DATA found{};
    HANDLE search = FindFirstStreamW(file.c_str(), FindStreamInfoStandard, &found, 0);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool listed = false;
    do {
        listed = listed || lstrcmpiW(found.cStreamName, stream.c_str()) == 0;
    } while (FindNextStreamW(search, &found));
    FindClose(search);
    return listed;
}

// The window menu's item `item`, as the menu sends it; the message box it
// shows, answered with OK.
std::wstring MESSAGE_OF_ITEM(const KestruneProcess& program, HWND window, int item) {
    PostMessageW(window, WM_SYSCOMMAND, static_cast<WPARAM>(item), 0);
    return e2e::MESSAGE_CLOSED_WITH_OK(program);
}

std::wstring FIRST_LINE(const std::wstring& text) { return text.substr(0, text.find(L"\r\n")); }

using SendToOnWindows = OnWindows;

// Explorer asks before each Send To run of a marked program: the register's
// message says so and how to unblock, below what it did. The user's Send
// To folder is put back as it was.
TEST_F(SendToOnWindows, RegisterFromAMarkedCopySaysHowToUnblock) {
    const MarkedCopy copy;
    ASSERT_TRUE(copy.COPIED()) << SYSTEM_TEXT(GetLastError());
    ASSERT_TRUE(test::PUT_FILE_BYTES(copy.PATH() + L":Zone.Identifier", "[ZoneTransfer]\r\nZoneId=3\r\n"));
    // A stream of the file, not a file beside it.
    if (!HAS_STREAM(copy.PATH(), L":Zone.Identifier:$DATA")) {
        GTEST_SKIP() << "the volume of " << copy.FOLDER() << " keeps no alternate data streams";
    }
    EXPECT_EQ(test::FOLDER_CONTENTS(copy.FOLDER()).size(), 1u);

    test::SendToFolderGuard guard;
    KestruneProcess program;
    ASSERT_TRUE(program.START(L"", copy.PATH()));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);

    const std::wstring unblock = test::UNBLOCK_LINES;
    const std::wstring registered = MESSAGE_OF_ITEM(program, window, ids::SEND_TO_REGISTER);
    EXPECT_EQ(FIRST_LINE(registered), test::ALL_REGISTERED_LINE);
    ASSERT_GE(registered.size(), unblock.size()) << testing::PrintToString(registered);
    EXPECT_EQ(registered.substr(registered.size() - unblock.size()), unblock) << testing::PrintToString(registered);
    const std::optional<test::SHORTCUT> link = test::READ_SHORTCUT(test::SEND_TO() + L"\\フルパスをコピー.lnk");
    ASSERT_TRUE(link);
    EXPECT_EQ(lstrcmpiW(link->target.c_str(), copy.PATH().c_str()), 0) << link->target;

    EXPECT_EQ(FIRST_LINE(MESSAGE_OF_ITEM(program, window, ids::SEND_TO_REMOVE)), test::ALL_REMOVED_LINE);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::windows_test
