// The Send To commands in this process: the shortcuts they make, update,
// leave and delete, read back through the shell; what a failed step, another
// program's hold or an earlier run leaves behind; the account named when
// elevated.
#include <gtest/gtest.h>
#include <objbase.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/texts.h"
#include "core/web_mark.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "platform/message_box.h"
#include "platform/web_mark.h"
#include "platform/wide.h"
#include "shell/keyboard_route_command.h"
#include "shell/send_to_command.h"
#include "shortcut_support.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::DELETE_FILE;
using test::FILE_BYTES;
using test::FOLDER_CONTENTS;
using test::READ_SHORTCUT;
using test::WRITE_SHORTCUT;

std::wstring W(std::u16string_view text) { return WIDE(text); }

// The commands' work in `folder`: on the three Send To shortcuts, and on the
// keyboard route's.
SEND_TO_REPORT REGISTER_SEND_TO(std::u16string_view exe_path, std::u16string_view folder,
                                std::u16string_view temporary_folder, const SendToCalls& calls = {}) {
    return REGISTER_SHORTCUTS(SEND_TO_SET, exe_path, folder, temporary_folder, calls);
}
SEND_TO_REPORT REMOVE_SEND_TO(std::u16string_view exe_path, std::u16string_view folder,
                              const SendToCalls& calls = {}) {
    return REMOVE_SHORTCUTS(SEND_TO_SET, exe_path, folder, calls);
}
SEND_TO_REPORT REGISTER_KEYBOARD_ROUTE(std::u16string_view exe_path, std::u16string_view folder,
                                       std::u16string_view temporary_folder, const SendToCalls& calls = {}) {
    return REGISTER_SHORTCUTS(KEYBOARD_ROUTE_SET, exe_path, folder, temporary_folder, calls);
}
SEND_TO_REPORT REMOVE_KEYBOARD_ROUTE(std::u16string_view exe_path, std::u16string_view folder,
                                     const SendToCalls& calls = {}) {
    return REMOVE_SHORTCUTS(KEYBOARD_ROUTE_SET, exe_path, folder, calls);
}

const std::wstring FULL = L"フルパスをコピー";
const std::wstring FOLDER = L"フォルダーをコピー";
const std::wstring FILE_NAMES = L"ファイル名をコピー";
// The files of the three.
const std::set<std::wstring> THREE_LINKS = {FULL + L".lnk", FOLDER + L".lnk", FILE_NAMES + L".lnk"};

// A register or remove run's message as the user reads it.
std::wstring SAID(const SEND_TO_REPORT& report) { return W(report.text); }

// The last lines of every register run that put a shortcut in place.
const std::wstring WINDOWS_11 =
    L"\r\nファイルを右クリックして「送る」から選ぶと、そのパスをクリップボードにコピーします。"
    L"\r\nWindows 11 では、右クリックメニューの「その他のオプションを確認」の中に「送る」があります"
    L"（Shift キーを押しながら右クリックすると、すぐに表示されます）。";

// The first line of every register run that changed nothing.
const std::wstring NOT_REGISTERED =
    L"「送る」メニューに登録できませんでした。ショートカットは何も変更していません。\r\n";

// `path` in its 8.3 form, as the system may have started the program by it.
std::wstring SHORT_FORM(const std::wstring& path) {
    wchar_t buffer[MAX_PATH * 2] = {};
    const DWORD length = GetShortPathNameW(path.c_str(), buffer, MAX_PATH * 2);
    return length > 0 && length < MAX_PATH * 2 ? std::wstring(buffer, length) : path;
}

// Marks `path` as last written long ago, so that writing it again shows.
void AGE(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SYSTEMTIME then{};
    then.wYear = 2020;
    then.wMonth = 1;
    then.wDay = 2;
    FILETIME written{};
    SystemTimeToFileTime(&then, &written);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &written));
    CloseHandle(file);
}

// A stand-in for GetTokenInformation: the token's elevation as the test
// says, every other answer the real token's. Wine runs every program
// elevated, and Windows as the user started the tests.
enum class Elevation { NOT_ELEVATED, ELEVATED, UNKNOWN };
Elevation ELEVATION = Elevation::NOT_ELEVATED;
BOOL WINAPI TOKEN_AS_SAID(HANDLE token, TOKEN_INFORMATION_CLASS what, LPVOID buffer, DWORD size, PDWORD needed) {
    if (what != TokenElevation) return GetTokenInformation(token, what, buffer, size, needed);
    if (ELEVATION == Elevation::UNKNOWN) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    *needed = sizeof(TOKEN_ELEVATION);
    if (size < sizeof(TOKEN_ELEVATION)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    static_cast<TOKEN_ELEVATION*>(buffer)->TokenIsElevated = ELEVATION == Elevation::ELEVATED;
    return TRUE;
}

// A stand-in for MoveFileExW. It fails the moves listed in `failing`, as a
// file held open by another program makes them fail; it makes the others,
// and then clears the last error, which a system call may leave as it likes
// when it succeeds. Before each move it notes every file of the moved file's
// folder that the Send To menu would show as an item besides the .lnk files:
// one that is not hidden. When told so, it opens each file it moved aside
// to a backup name without delete sharing, as the search indexer may open
// a new file, and keeps it open until the test lets it go.
struct MoveWatch {
    std::set<std::pair<std::wstring, std::wstring>> failing;  // from, to
    std::vector<std::wstring> moves;                          // "from -> to", each as asked
    std::vector<std::wstring> shown;                          // a file in view at a move
    std::map<std::wstring, std::string> appearing;  // to: what another program writes there just before the move
    bool hold_backups = false;
    std::vector<HANDLE> holding;
    void LET_GO() {
        for (HANDLE held : holding) CloseHandle(held);
        holding.clear();
    }
};
MoveWatch* WATCH = nullptr;

BOOL WINAPI WATCHED_MOVE(LPCWSTR from, LPCWSTR to, DWORD flags) {
    const std::wstring source = from;
    const std::wstring folder = source.substr(0, source.rfind(L'\\'));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            const bool link = name.size() > 4 && name.compare(name.size() - 4, 4, L".lnk") == 0;
            if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN)) && !link) {
                WATCH->shown.push_back(name);
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    WATCH->moves.push_back(source + L" -> " + to);
    if (const auto appears = WATCH->appearing.find(to); appears != WATCH->appearing.end()) {
        test::PUT_FILE_BYTES(to, appears->second);
    }
    if (WATCH->failing.count({source, to})) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    if (!MoveFileExW(from, to, flags)) return FALSE;
    const std::wstring target = to;
    if (WATCH->hold_backups && target.size() > 4 && target.compare(target.size() - 4, 4, L".bak") == 0) {
        WATCH->holding.push_back(
            CreateFileW(to, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

// A stand-in for SHChangeNotify that records each notice: the event and
// the path it names.
using Notices = std::vector<std::pair<LONG, std::wstring>>;
Notices NOTICES;
void WINAPI RECORD_NOTICE(LONG event, UINT flags, LPCVOID first, LPCVOID second) {
    EXPECT_EQ(flags, static_cast<UINT>(SHCNF_PATHW));
    EXPECT_EQ(second, nullptr);
    NOTICES.emplace_back(event, static_cast<const wchar_t*>(first));
}

class SendToTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stand-ins for the executable: only their paths go into the shortcuts.
        exe = MAKE_FILE(scratch.PATH() + L"\\新しい フォルダー", L"KESTRUNE.EXE");
        moved = MAKE_FILE(scratch.PATH() + L"\\moved", L"KESTRUNE.EXE");
        links = scratch.PATH() + L"\\SendTo";
        CreateDirectoryW(links.c_str(), nullptr);
        // The stand-ins lie in the scratch folder, in the real temporary
        // folder: this one stands for the temporary folder instead.
        temporary = scratch.PATH() + L"\\Temp";
        CreateDirectoryW(temporary.c_str(), nullptr);
        WATCH = &watch;
        ELEVATION = Elevation::NOT_ELEVATED;
        NOTICES.clear();
    }
    void TearDown() override {
        watch.LET_GO();
        WATCH = nullptr;
    }
    static std::wstring MAKE_FILE(const std::wstring& folder, const std::wstring& name) {
        CreateDirectoryW(folder.c_str(), nullptr);
        test::PUT_FILE_BYTES(folder + L"\\" + name, "");
        return folder + L"\\" + name;
    }
    std::wstring LINK(const std::wstring& name) const { return LINK_IN(links, name); }
    static std::wstring LINK_IN(const std::wstring& folder, const std::wstring& name) {
        return folder + L"\\" + name + L".lnk";
    }
    // The commands as the token says, ELEVATION, telling the shell through RECORD_NOTICE.
    SEND_TO_REPORT REGISTER(const std::wstring& program, const std::wstring& folder) {
        return REGISTER_SEND_TO(U16(program), U16(folder), U16(temporary), CALLS(MoveFileExW));
    }
    // Registers with WATCHED_MOVE in MoveFileExW's place.
    SEND_TO_REPORT REGISTER_WATCHED(const std::wstring& program, const std::wstring& folder) {
        return REGISTER_SEND_TO(U16(program), U16(folder), U16(temporary), CALLS(WATCHED_MOVE));
    }
    SEND_TO_REPORT REMOVE(const std::wstring& program, const std::wstring& folder) {
        return REMOVE_SEND_TO(U16(program), U16(folder), CALLS(MoveFileExW));
    }
    static SendToCalls CALLS(MoveFileFn move) { return {move, TOKEN_AS_SAID, READ_WEB_MARK, RECORD_NOTICE}; }
    // The names of the files in `folder`.
    static std::set<std::wstring> NAMES_IN(const std::wstring& folder) {
        std::set<std::wstring> names;
        for (const auto& [name, fingerprint] : FOLDER_CONTENTS(folder)) names.insert(name);
        return names;
    }
    // The three shortcuts, or those of them named in `which`, point to
    // `program` as the user's Send To needs them, each with its switches,
    // and show in its menu.
    static void EXPECT_POINT_TO(const std::wstring& folder, const std::wstring& program,
                                const std::set<std::wstring>& which = THREE_LINKS) {
        const std::wstring program_folder = program.substr(0, program.rfind(L'\\'));
        const struct {
            const std::wstring& name;
            const wchar_t* arguments;
            const wchar_t* description;
        } expected[] = {
            {FULL, L"/fen", L"ファイルのフルパスをクリップボードにコピーします"},
            {FOLDER, L"/pen", L"ファイルのあるフォルダーのパスをクリップボードにコピーします"},
            {FILE_NAMES, L"/ben", L"ファイルの名前だけを、フォルダーを除いて1行に1つずつクリップボードにコピーします"},
        };
        for (const auto& e : expected) {
            if (!which.count(e.name + L".lnk")) continue;
            const std::optional<test::SHORTCUT> link = READ_SHORTCUT(LINK_IN(folder, e.name));
            ASSERT_TRUE(link) << e.name;
            EXPECT_EQ(link->target, program) << e.name;
            EXPECT_EQ(link->arguments, e.arguments) << e.name;
            EXPECT_EQ(link->working_folder, program_folder) << e.name;
            EXPECT_EQ(link->icon_file, program) << e.name;
            EXPECT_EQ(link->icon_index, 0) << e.name;
            EXPECT_EQ(link->description, e.description) << e.name;
            EXPECT_EQ(GetFileAttributesW(LINK_IN(folder, e.name).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << e.name;
        }
    }

    test::ScratchFolder scratch;
    std::wstring exe, moved, links, temporary;
    MoveWatch watch;
};

TEST_F(SendToTest, RealSendToFolderMakesUpdatesLeavesAndRemoves) {
    test::SendToFolderGuard guard;
    const std::wstring send_to = test::SEND_TO();
    ASSERT_FALSE(send_to.empty());
    // Besides what was there, the folder holds the shortcuts and nothing
    // else: no temporary, no backup.
    std::set<std::wstring> there;
    for (const auto& [name, fingerprint] : FOLDER_CONTENTS(send_to)) there.insert(name);
    const auto expect_added = [&](const std::set<std::wstring>& added, const char* when) {
        std::set<std::wstring> expected = there;
        expected.insert(added.begin(), added.end());
        std::set<std::wstring> now;
        for (const auto& [name, fingerprint] : FOLDER_CONTENTS(send_to)) now.insert(name);
        EXPECT_EQ(now, expected) << when;
    };

    SEND_TO_REPORT report = REGISTER(exe, send_to);
    EXPECT_EQ(SAID(report),
              std::wstring(test::ALL_REGISTERED_LINE) + WINDOWS_11);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_POINT_TO(send_to, exe);
    expect_added(THREE_LINKS, "after register");

    // The program was moved: the same shortcuts now point to its new place.
    report = REGISTER(moved, send_to);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューの「フルパスをコピー」と「フォルダーをコピー」と「ファイル名をコピー」を、"
              L"このプログラムを指すように更新しました。" +
                  WINDOWS_11);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_POINT_TO(send_to, moved);
    expect_added(THREE_LINKS, "after register again");

    // A shortcut of the same name to another program is the user's.
    const std::wstring other = MAKE_FILE(scratch.PATH() + L"\\Other Tool", L"Other.exe");
    ASSERT_TRUE(DELETE_FILE(LINK_IN(send_to, FOLDER)));
    ASSERT_TRUE(WRITE_SHORTCUT(LINK_IN(send_to, FOLDER), other));
    const std::optional<std::string> users = FILE_BYTES(LINK_IN(send_to, FOLDER));
    report = REGISTER(exe, send_to);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューの「フルパスをコピー」と「ファイル名をコピー」を、このプログラムを指すように更新しました。\r\n"
              L"「フォルダーをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: " +
                  other + WINDOWS_11);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(READ_SHORTCUT(LINK_IN(send_to, FULL))->target, exe);
    EXPECT_EQ(READ_SHORTCUT(LINK_IN(send_to, FILE_NAMES))->target, exe);
    EXPECT_EQ(FILE_BYTES(LINK_IN(send_to, FOLDER)), users);

    report = REMOVE(exe, send_to);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューから「フルパスをコピー」と「ファイル名をコピー」を削除しました。\r\n"
              L"「フォルダーをコピー」は別のプログラムを指しているため、削除しませんでした。リンク先: " +
                  other);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(GetFileAttributesW(LINK_IN(send_to, FULL).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW(LINK_IN(send_to, FILE_NAMES).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(FILE_BYTES(LINK_IN(send_to, FOLDER)), users);
    expect_added({FOLDER + L".lnk"}, "after remove");

    ASSERT_TRUE(DELETE_FILE(LINK_IN(send_to, FOLDER)));
    report = REMOVE(exe, send_to);
    EXPECT_EQ(SAID(report), L"「送る」メニューに、削除するショートカットはありませんでした。");
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
}

// What stands under the first name beforehand, and what registering does with it.
TEST_F(SendToTest, AnExistingShortcutIsOursByItsTargetsFileNameAlone) {
    enum Before { SHORTCUT_TO, BYTES, SUBFOLDER };
    const struct {
        const char* what;
        Before kind;
        std::wstring content;  // the target, or the bytes
        bool replaced;
        std::wstring line;  // the message's line about it
    } cases[] = {
        {"made by hand, in other case", SHORTCUT_TO, scratch.PATH() + L"\\old\\kestrune.exe", true,
         L"「送る」メニューの「フルパスをコピー」を、このプログラムを指すように更新しました。"},
        {"to another program", SHORTCUT_TO, scratch.PATH() + L"\\KESTRUNE.EXE.old", false,
         L"「フルパスをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: " + scratch.PATH() +
             L"\\KESTRUNE.EXE.old"},
        {"not a shortcut", BYTES, L"KESTRUNE.EXE", false,
         L"「フルパスをコピー」はショートカットとして読み取れないため、変更しませんでした。"},
        {"a folder of that name", SUBFOLDER, L"", false,
         L"「フルパスをコピー」はショートカットとして読み取れないため、変更しませんでした。"},
    };
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        const std::wstring path = LINK_IN(folder.PATH(), FULL);
        if (c.kind == SHORTCUT_TO) {
            MAKE_FILE(c.content.substr(0, c.content.rfind(L'\\')), c.content.substr(c.content.rfind(L'\\') + 1));
            ASSERT_TRUE(WRITE_SHORTCUT(path, c.content)) << c.what;
        } else if (c.kind == BYTES) {
            test::PUT_FILE_BYTES(path, std::string(c.content.begin(), c.content.end()));
        } else {
            CreateDirectoryW(path.c_str(), nullptr);
        }
        const std::map<std::wstring, std::string> before = FOLDER_CONTENTS(folder.PATH());

        const std::wstring text = SAID(REGISTER(exe, folder.PATH()));
        EXPECT_NE(text.find(c.line), std::wstring::npos) << c.what << "\n" << testing::PrintToString(text);
        // The others are made whatever became of the first.
        for (const std::wstring& made : {FOLDER, FILE_NAMES}) {
            EXPECT_EQ(READ_SHORTCUT(LINK_IN(folder.PATH(), made))->target, exe) << c.what;
        }
        if (c.replaced) {
            EXPECT_EQ(READ_SHORTCUT(path)->target, exe) << c.what;
        } else {
            std::map<std::wstring, std::string> after = FOLDER_CONTENTS(folder.PATH());
            after.erase(FOLDER + L".lnk");
            after.erase(FILE_NAMES + L".lnk");
            EXPECT_EQ(after, before) << c.what;
        }
    }
}

// A step that fails leaves the folder as it was: no temporary, no backup,
// no shortcut of the set made alone, and each updated shortcut's own file
// back in its place, untouched (its bytes, its attributes, its time). The
// message gives the system's reason for the step that failed. Whenever a
// file is moved, the temporaries and backups are hidden.
TEST_F(SendToTest, AFailedStepLeavesTheFolderAsItWas) {
    const std::wstring old_place = MAKE_FILE(scratch.PATH() + L"\\old", L"KESTRUNE.EXE");
    const std::wstring taken = W(SYSTEM_ERROR_TEXT(ERROR_FILE_EXISTS));
    const std::wstring held = W(SYSTEM_ERROR_TEXT(ERROR_SHARING_VIOLATION));
    enum Second { NOTHING, OURS, OURS_HELD };  // held open by another program: it cannot be moved aside
    const struct {
        const char* what;
        bool full_is_ours;      // the first name holds our shortcut to the old place, else nothing
        Second second;          // what the second name holds
        bool block_writing;     // a folder under each name the second's temporary may take
        bool fail_second_move;  // moving the second's temporary into place fails
        std::wstring line;      // the message's line about the second, with the reason
    } cases[] = {
        {"the second cannot be written: no name is free", false, NOTHING, true, false,
         L"「フォルダーをコピー」を作成できませんでした。" + taken},
        {"the second cannot be moved aside, the first was made", false, OURS_HELD, false, false,
         L"「フォルダーをコピー」を更新できませんでした。" + held},
        {"the second cannot be moved aside, the first was updated", true, OURS_HELD, false, false,
         L"「フォルダーをコピー」を更新できませんでした。" + held},
        {"the second cannot be moved into place, the first was updated", true, NOTHING, false, true,
         L"「フォルダーをコピー」を作成できませんでした。" + held},
        {"the second cannot be moved into place after it was moved aside", true, OURS, false, true,
         L"「フォルダーをコピー」を更新できませんでした。" + held},
    };
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        const std::wstring full = LINK_IN(folder.PATH(), FULL), second = LINK_IN(folder.PATH(), FOLDER);
        if (c.full_is_ours) {
            ASSERT_TRUE(WRITE_SHORTCUT(full, old_place));
            AGE(full);
        }
        if (c.second != NOTHING) {
            ASSERT_TRUE(WRITE_SHORTCUT(second, old_place));
            AGE(second);
        }
        for (unsigned attempt = 1; c.block_writing && attempt <= SEND_TO_SCRATCH_ATTEMPTS; ++attempt) {
            CreateDirectoryW(W(SEND_TO_TEMPORARY_PATH(U16(folder.PATH()), U16(FOLDER), attempt)).c_str(), nullptr);
        }
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (c.second == OURS_HELD) {
            holder = CreateFileW(second.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        }
        watch = MoveWatch{};
        if (c.fail_second_move)
            watch.failing.insert({W(SEND_TO_TEMPORARY_PATH(U16(folder.PATH()), U16(FOLDER))), second});
        const std::map<std::wstring, std::string> before = FOLDER_CONTENTS(folder.PATH());
        NOTICES.clear();

        const SEND_TO_REPORT report = REGISTER_WATCHED(exe, folder.PATH());
        if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);

        EXPECT_EQ(FOLDER_CONTENTS(folder.PATH()), before) << c.what;
        // Each name holds what it held: the shell has nothing to learn.
        EXPECT_EQ(NOTICES, Notices{}) << c.what;
        const std::wstring text = SAID(report);
        EXPECT_EQ(text.rfind(NOT_REGISTERED, 0), 0u) << c.what << "\n" << testing::PrintToString(text);
        EXPECT_NE(text.find(c.line), std::wstring::npos) << c.what << "\n" << testing::PrintToString(text);
        EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION)) << c.what;
        EXPECT_EQ(watch.shown, std::vector<std::wstring>{}) << c.what << "\n" << testing::PrintToString(watch.moves);
    }

    // No Send To folder at all: nothing is made anywhere.
    const std::wstring missing = scratch.PATH() + L"\\missing";
    const std::wstring text = SAID(REGISTER(exe, missing));
    EXPECT_EQ(GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(text.find(L"「フルパスをコピー」を作成できませんでした。"), std::wstring::npos)
        << testing::PrintToString(text);
}

// When an updated shortcut cannot be put back after a later step failed, it
// is kept whole under its backup name, and the message says where.
TEST_F(SendToTest, AShortcutThatCannotBePutBackIsKeptUnderItsBackupName) {
    const std::wstring old_place = MAKE_FILE(scratch.PATH() + L"\\old", L"KESTRUNE.EXE");
    const std::wstring full = LINK(FULL);
    ASSERT_TRUE(WRITE_SHORTCUT(full, old_place));
    const std::optional<std::string> users = FILE_BYTES(full);
    const std::wstring backup = W(SEND_TO_BACKUP_PATH(U16(links), U16(FULL)));
    watch.failing = {{W(SEND_TO_TEMPORARY_PATH(U16(links), U16(FOLDER))), LINK(FOLDER)}, {backup, full}};

    const SEND_TO_REPORT report = REGISTER_WATCHED(exe, links);
    const std::wstring held = W(SYSTEM_ERROR_TEXT(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(SAID(report),
              L"「送る」メニューに登録できませんでした。\r\n"
              L"「フルパスをコピー」を元に戻せませんでした。" +
                  held + L"\r\n" + L"元のショートカットは次の隠しファイルに残っています: " + backup + L"\r\n" +
                  L"「フォルダーをコピー」を作成できませんでした。" + held);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(FILE_BYTES(backup), users);
    EXPECT_NE(GetFileAttributesW(backup.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    // The new one stays where the old one could not go back; nothing else is left.
    EXPECT_EQ(READ_SHORTCUT(full)->target, exe);
    EXPECT_EQ(NOTICES, (Notices{{SHCNE_UPDATEITEM, full}}));
    std::set<std::wstring> names;
    for (const auto& [name, fingerprint] : FOLDER_CONTENTS(links)) names.insert(name);
    EXPECT_EQ(names, (std::set<std::wstring>{FULL + L".lnk", backup.substr(backup.rfind(L'\\') + 1)}));
}

// A file that another program puts at a shortcut's name after ours was
// moved aside, and before the new one is moved into place, is someone
// else's: the roll-back leaves it there, and keeps the user's shortcut
// under its backup name, which the message gives.
TEST_F(SendToTest, ARollBackNeverReplacesAFileThatCameMeanwhile) {
    const std::wstring old_place = MAKE_FILE(scratch.PATH() + L"\\old", L"KESTRUNE.EXE");
    const std::wstring full = LINK(FULL);
    ASSERT_TRUE(WRITE_SHORTCUT(full, old_place));
    const std::optional<std::string> users = FILE_BYTES(full);
    watch.appearing[full] = "someone else's";

    const SEND_TO_REPORT report = REGISTER_WATCHED(exe, links);
    const std::wstring backup = W(SEND_TO_BACKUP_PATH(U16(links), U16(FULL)));
    const std::wstring exists = W(SYSTEM_ERROR_TEXT(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(SAID(report), L"「送る」メニューに登録できませんでした。\r\n"
                            L"「フルパスをコピー」を元に戻せませんでした。" +
                                exists + L"\r\n" + L"元のショートカットは次の隠しファイルに残っています: " + backup);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(FILE_BYTES(full), std::optional<std::string>("someone else's"));
    EXPECT_EQ(FILE_BYTES(backup), users);
    // Another file stands under the shortcut's name now.
    EXPECT_EQ(NOTICES, (Notices{{SHCNE_UPDATEITEM, full}}));
    EXPECT_EQ(NAMES_IN(links), (std::set<std::wstring>{FULL + L".lnk", backup.substr(backup.rfind(L'\\') + 1)}));
}

// The shell is told of each shortcut made, updated and removed, by its
// path, once, and of nothing when nothing was written: Explorer may not see
// another process's change to the Send To or Start menu folder until then.
TEST_F(SendToTest, TheShellIsToldOfEachShortcutMadeUpdatedOrRemoved) {
    const std::wstring route = LINK(L"Kestrune 選択中のファイルのパスをコピー");
    // `event` for each of the three Send To shortcuts, in their order.
    const auto each = [&](LONG event) {
        return Notices{{event, LINK(FULL)}, {event, LINK(FOLDER)}, {event, LINK(FILE_NAMES)}};
    };
    const struct {
        const char* what;
        std::function<void()> command;
        Notices told;
    } steps[] = {
        {"made", [&] { REGISTER(exe, links); }, each(SHCNE_CREATE)},
        {"already there", [&] { REGISTER(exe, links); }, {}},
        {"updated", [&] { REGISTER(moved, links); }, each(SHCNE_UPDATEITEM)},
        {"removed", [&] { REMOVE(moved, links); }, each(SHCNE_DELETE)},
        {"nothing to remove", [&] { REMOVE(moved, links); }, {}},
        {"the keyboard route's made",
         [&] { REGISTER_KEYBOARD_ROUTE(U16(exe), U16(links), U16(temporary), CALLS(MoveFileExW)); },
         {{SHCNE_CREATE, route}}},
        {"the keyboard route's removed",
         [&] { REMOVE_KEYBOARD_ROUTE(U16(exe), U16(links), CALLS(MoveFileExW)); },
         {{SHCNE_DELETE, route}}},
    };
    for (const auto& step : steps) {
        NOTICES.clear();
        step.command();
        EXPECT_EQ(NOTICES, step.told) << step.what;
    }
}

// Registering again where the three shortcuts already point here with
// their switches writes nothing, and says so. One that the menu does not
// show (hidden) is written again.
TEST_F(SendToTest, RegisteringAgainWritesNothing) {
    ASSERT_EQ(REGISTER(exe, links).style, static_cast<unsigned>(MB_ICONINFORMATION));
    for (const std::wstring& name : {FULL, FOLDER, FILE_NAMES}) AGE(LINK(name));
    const std::map<std::wstring, std::string> before = FOLDER_CONTENTS(links);

    SEND_TO_REPORT report = REGISTER(exe, links);
    EXPECT_EQ(SAID(report),
              std::wstring(test::ALL_ALREADY_LINE) + WINDOWS_11);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(FOLDER_CONTENTS(links), before);
    // Started by its 8.3 name, the program is still the one they point to.
    EXPECT_EQ(SAID(REGISTER(SHORT_FORM(exe), links)),
              std::wstring(test::ALL_ALREADY_LINE) + WINDOWS_11);
    EXPECT_EQ(FOLDER_CONTENTS(links), before);

    ASSERT_TRUE(SetFileAttributesW(LINK(FULL).c_str(), FILE_ATTRIBUTE_HIDDEN));
    report = REGISTER(exe, links);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューの「フルパスをコピー」を、このプログラムを指すように更新しました。\r\n"
              L"「送る」メニューには「フォルダーをコピー」と「ファイル名をコピー」がすでに登録されています。" +
                  WINDOWS_11);
    EXPECT_POINT_TO(links, exe);
    EXPECT_EQ(FOLDER_CONTENTS(links).at(FOLDER + L".lnk"), before.at(FOLDER + L".lnk"));
    EXPECT_EQ(FOLDER_CONTENTS(links).at(FILE_NAMES + L".lnk"), before.at(FILE_NAMES + L".lnk"));
}

// Where an earlier version made the two older shortcuts, to this
// executable with their switches, register adds the file names' one beside
// them and leaves them unwritten (their bytes, attributes and time); the
// message says which was made and which were there. Remove then deletes
// all three.
TEST_F(SendToTest, OverAnEarlierVersionsTwoRegisterAddsTheFileNamesOneAndRemoveTakesAllThree) {
    ASSERT_TRUE(WRITE_SHORTCUT(LINK(FULL), exe, L"/fen"));
    ASSERT_TRUE(WRITE_SHORTCUT(LINK(FOLDER), exe, L"/pen"));
    AGE(LINK(FULL));
    AGE(LINK(FOLDER));
    const std::map<std::wstring, std::string> before = FOLDER_CONTENTS(links);

    SEND_TO_REPORT report = REGISTER(exe, links);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューに「ファイル名をコピー」を登録しました。\r\n"
              L"「送る」メニューには「フルパスをコピー」と「フォルダーをコピー」がすでに登録されています。" +
                  WINDOWS_11);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_POINT_TO(links, exe, {FILE_NAMES + L".lnk"});
    std::map<std::wstring, std::string> after = FOLDER_CONTENTS(links);
    EXPECT_EQ(after.erase(FILE_NAMES + L".lnk"), 1u);
    EXPECT_EQ(after, before);
    EXPECT_EQ(NOTICES, (Notices{{SHCNE_CREATE, LINK(FILE_NAMES)}}));

    NOTICES.clear();
    report = REMOVE(exe, links);
    EXPECT_EQ(SAID(report), test::ALL_REMOVED_LINE);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{});
    EXPECT_EQ(NOTICES,
              (Notices{{SHCNE_DELETE, LINK(FULL)}, {SHCNE_DELETE, LINK(FOLDER)}, {SHCNE_DELETE, LINK(FILE_NAMES)}}));
}

// The executable's mark of the web, as a stand-in reads it: the message
// warns of Explorer's question before each run for the Internet zone, of
// its block for the restricted zone, and of nothing else.
std::optional<std::string> MARK;
std::optional<std::string> MARK_AS_SAID(std::u16string_view) { return MARK; }

TEST_F(SendToTest, AProgramFromTheInternetIsToldHowToUnblock) {
    const std::wstring unblock =
        L"\r\n確認やブロックを止めるには: KESTRUNE.EXE を右クリック →「プロパティ」→「全般」の「セキュリティ」で"
        L"「許可する」にチェック → OK";
    const std::wstring asks =
        L"\r\nWindows のセキュリティの確認: この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
        L"「送る」から起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。" +
        unblock;
    const std::wstring blocks =
        L"\r\nWindows のセキュリティの確認: この KESTRUNE.EXE には「制限付きサイト」から入手したファイルの印があるため、"
        L"「送る」から起動しても Windows が実行をブロックすることがあります。" +
        unblock;
    const struct {
        const char* what;
        std::optional<std::string> mark;
        std::wstring warning;
    } cases[] = {
        {"the Internet", "[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=https://example.com/k.zip\r\n", asks},
        {"restricted", "[ZoneTransfer]\r\nZoneId=4\r\n", blocks},
        {"trusted", "[ZoneTransfer]\r\nZoneId=2\r\n", L""},
        {"no mark", std::nullopt, L""},
    };
    for (const auto& c : cases) {
        MARK = c.mark;
        test::ScratchFolder folder;
        const SEND_TO_REPORT report =
            REGISTER_SEND_TO(U16(exe), U16(folder.PATH()), U16(temporary), {MoveFileExW, TOKEN_AS_SAID, MARK_AS_SAID});
        EXPECT_EQ(SAID(report), std::wstring(test::ALL_REGISTERED_LINE) +
                                    WINDOWS_11 + c.warning)
            << c.what;
        EXPECT_EQ(report.style, static_cast<unsigned>(c.warning.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION))
            << c.what;
        EXPECT_POINT_TO(folder.PATH(), exe);
    }
}

// The stream is read as a file "NAME:Zone.Identifier", which Windows opens
// as the stream and Wine as a plain file of that name: a few KB at most.
TEST_F(SendToTest, TheMarkOfTheWebIsReadAsTheFilesStream) {
    const std::wstring stream = exe + L":Zone.Identifier";
    EXPECT_EQ(READ_WEB_MARK(U16(exe)), std::nullopt);
    const std::string mark = "[ZoneTransfer]\r\nZoneId=3\r\n";
    ASSERT_TRUE(test::PUT_FILE_BYTES(stream, mark));
    EXPECT_EQ(READ_WEB_MARK(U16(exe)), mark);
    ASSERT_TRUE(test::PUT_FILE_BYTES(stream, mark + std::string(100000, '#')));
    const std::optional<std::string> huge = READ_WEB_MARK(U16(exe));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->size(), WEB_MARK_LIMIT + 1);
    EXPECT_EQ(WEB_ZONE_OF(huge), WEB_ZONE::NONE);
    test::DELETE_FILE(stream);
}

// Register refuses to begin, and changes nothing, for an executable in the
// user's temporary folder, however either path is written, and for one
// whose path a shortcut cannot hold; remove works from there all the same.
TEST_F(SendToTest, RegisterRefusesFromTheTemporaryFolderOrAPathTooLong) {
    const std::wstring from_temporary = NOT_REGISTERED + W(TEXT_OF(TEXT_ID::RUN_FROM_TEMPORARY_FOLDER));
    // A folder under the scratch folder, named to make the executable's path 260 characters long.
    const std::wstring name = L"\\KESTRUNE.EXE";
    const std::wstring long_folder =
        scratch.PATH() + L"\\" + std::wstring(259 - scratch.PATH().size() - name.size(), L'x');
    const std::wstring too_long = MAKE_FILE(long_folder, L"KESTRUNE.EXE");
    ASSERT_EQ(too_long.size(), 260u);
    ASSERT_NE(GetFileAttributesW(too_long.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_NE(SHORT_FORM(scratch.PATH()), scratch.PATH()) << "no 8.3 names here";
    const struct {
        const char* what;
        std::wstring program, temporary_folder, said;
    } cases[] = {
        {"in the temporary folder", exe, scratch.PATH(), from_temporary},
        {"the temporary folder in its 8.3 form", exe, SHORT_FORM(scratch.PATH()) + L"\\", from_temporary},
        {"the executable in its 8.3 form", SHORT_FORM(exe), scratch.PATH(), from_temporary},
        {"the executable after \\\\?\\", L"\\\\?\\" + exe, scratch.PATH(), from_temporary},
        {"the temporary folder in other case", exe, CharUpperW(std::wstring(scratch.PATH()).data()), from_temporary},
        {"260 characters", too_long, temporary, NOT_REGISTERED + W(TEXT_OF(TEXT_ID::PATH_TOO_LONG))},
    };
    // A good registration stays as it is.
    ASSERT_EQ(REGISTER(moved, links).style, static_cast<unsigned>(MB_ICONINFORMATION));
    const std::map<std::wstring, std::string> before = FOLDER_CONTENTS(links);
    for (const auto& c : cases) {
        const SEND_TO_REPORT report =
            REGISTER_SEND_TO(U16(c.program), U16(links), U16(c.temporary_folder), {MoveFileExW, TOKEN_AS_SAID});
        EXPECT_EQ(SAID(report), c.said) << c.what;
        EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION)) << c.what;
        EXPECT_EQ(FOLDER_CONTENTS(links), before) << c.what;
    }
    EXPECT_EQ(SAID(REMOVE(SHORT_FORM(exe), links)),
              test::ALL_REMOVED_LINE);
}

// The shortcuts hold the executable's path in its long form without
// "\\?\", however the system started it, and remove knows them by it.
TEST_F(SendToTest, ShortcutsHoldTheExecutablesLongPath) {
    // A long file name, whose 8.3 form is another name.
    const std::wstring program = MAKE_FILE(scratch.PATH() + L"\\Kestrune Tools", L"Kestrune Copy.exe");
    const std::wstring short_form = SHORT_FORM(program);
    ASSERT_NE(short_form.substr(short_form.rfind(L'\\')), L"\\Kestrune Copy.exe") << "no 8.3 names here";
    const struct {
        const char* what;
        std::wstring started_as;
    } cases[] = {
        {"8.3 names", short_form},
        {"\\\\?\\", L"\\\\?\\" + program},
        {"as it is", program},
    };
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        EXPECT_EQ(REGISTER(c.started_as, folder.PATH()).style, static_cast<unsigned>(MB_ICONINFORMATION)) << c.what;
        EXPECT_POINT_TO(folder.PATH(), program);
        EXPECT_EQ(SAID(REMOVE(c.started_as, folder.PATH())), test::ALL_REMOVED_LINE) << c.what;
    }
}

// Another program (a virus scanner, the search indexer) that holds one of
// our shortcuts open for a moment, without delete sharing, is waited out:
// register updates it and remove deletes it, and nothing else is left in
// the folder, hidden or not.
TEST_F(SendToTest, AMomentaryHoldByAnotherProgramIsWaitedOut) {
    const std::wstring old_place = MAKE_FILE(scratch.PATH() + L"\\old", L"KESTRUNE.EXE");
    for (const std::wstring& name : {FULL, FOLDER, FILE_NAMES}) ASSERT_TRUE(WRITE_SHORTCUT(LINK(name), old_place));
    {
        test::FileHeldElsewhere held(LINK(FULL), 700);
        ASSERT_TRUE(held.HELD());
        const SEND_TO_REPORT report = REGISTER(exe, links);
        EXPECT_EQ(SAID(report),
                  L"「送る」メニューの「フルパスをコピー」と「フォルダーをコピー」と「ファイル名をコピー」を、"
                  L"このプログラムを指すように更新しました。" +
                      WINDOWS_11);
        EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    }
    EXPECT_POINT_TO(links, exe);
    EXPECT_EQ(NAMES_IN(links), THREE_LINKS);
    {
        test::FileHeldElsewhere held(LINK(FOLDER), 700);
        ASSERT_TRUE(held.HELD());
        const SEND_TO_REPORT report = REMOVE(exe, links);
        EXPECT_EQ(SAID(report), test::ALL_REMOVED_LINE);
        EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    }
    EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{});
}

// After an update, the old shortcut moved aside is deleted, a read-only one
// too. One that another program keeps open past the wait stays, hidden (no
// item of the menu) and otherwise as it was, and the message names it.
TEST_F(SendToTest, AnOldShortcutThatCannotBeDeletedStaysHiddenAndIsNamed) {
    const std::wstring old_place = MAKE_FILE(scratch.PATH() + L"\\old", L"KESTRUNE.EXE");
    const std::wstring registered =
        L"「送る」メニューに「フォルダーをコピー」と「ファイル名をコピー」を登録しました。\r\n"
        L"「送る」メニューの「フルパスをコピー」を、このプログラムを指すように更新しました。";
    const struct {
        const char* what;
        DWORD attributes;  // the old shortcut's
        bool held;         // open in another program when it is to be deleted
    } cases[] = {
        {"read-only", FILE_ATTRIBUTE_READONLY, false},
        {"held open", FILE_ATTRIBUTE_NORMAL, true},
        {"read-only and held open", FILE_ATTRIBUTE_READONLY, true},
    };
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        const std::wstring full = LINK_IN(folder.PATH(), FULL);
        ASSERT_TRUE(WRITE_SHORTCUT(full, old_place));
        const std::optional<std::string> users = FILE_BYTES(full);
        ASSERT_TRUE(SetFileAttributesW(full.c_str(), c.attributes));
        watch = MoveWatch{};
        watch.hold_backups = c.held;

        const SEND_TO_REPORT report = REGISTER_WATCHED(exe, folder.PATH());
        watch.LET_GO();

        EXPECT_POINT_TO(folder.PATH(), exe);
        std::set<std::wstring> names = THREE_LINKS;
        if (!c.held) {
            EXPECT_EQ(SAID(report), registered + WINDOWS_11) << c.what;
            EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION)) << c.what;
            EXPECT_EQ(NAMES_IN(folder.PATH()), names) << c.what;
            continue;
        }
        const std::wstring backup = W(SEND_TO_BACKUP_PATH(U16(folder.PATH()), U16(FULL)));
        EXPECT_EQ(SAID(report), registered +
                                    L"\r\n「フルパスをコピー」の更新前のショートカットを削除できませんでした。"
                                    L"次の隠しファイルに残っています: " +
                                    backup + WINDOWS_11)
            << c.what;
        EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION)) << c.what;
        EXPECT_EQ(FILE_BYTES(backup), users) << c.what;
        EXPECT_EQ(GetFileAttributesW(backup.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
                  FILE_ATTRIBUTE_HIDDEN | (c.attributes & FILE_ATTRIBUTE_READONLY))
            << c.what;
        names.insert(backup.substr(backup.rfind(L'\\') + 1));
        EXPECT_EQ(NAMES_IN(folder.PATH()), names) << c.what;
    }
}

// Windows reuses process IDs: what an earlier run left under this run's
// scratch names (a failed run, a backup that could not be deleted) is
// passed over, untouched, for the next names. Remove deletes the leftovers,
// hidden files named like our shortcuts' temporaries and backups as this
// version or the one before names them, and nothing else.
TEST_F(SendToTest, AnEarlierRunsLeftoversArePassedOverAndRemoveDeletesThem) {
    const std::wstring old_place = MAKE_FILE(scratch.PATH() + L"\\old", L"KESTRUNE.EXE");
    ASSERT_TRUE(WRITE_SHORTCUT(LINK(FULL), old_place));
    wchar_t process[16] = {};
    swprintf(process, 16, L"%lX", GetCurrentProcessId());
    const std::u16string folder = U16(links);
    const struct {
        std::wstring path;
        DWORD attributes;
        bool ours;
    } files[] = {
        {W(SEND_TO_TEMPORARY_PATH(folder, U16(FULL))), FILE_ATTRIBUTE_HIDDEN, true},
        {W(SEND_TO_TEMPORARY_PATH(folder, U16(FOLDER))), FILE_ATTRIBUTE_HIDDEN, true},
        {W(SEND_TO_TEMPORARY_PATH(folder, U16(FILE_NAMES))), FILE_ATTRIBUTE_HIDDEN, true},
        {W(SEND_TO_BACKUP_PATH(folder, U16(FULL))), FILE_ATTRIBUTE_HIDDEN, true},
        {W(SEND_TO_BACKUP_PATH(folder, U16(FULL), 2)), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, true},
        // As the version before named them.
        {LINK(FULL) + L".0x" + process + L".tmp", FILE_ATTRIBUTE_HIDDEN, true},
        {LINK(FOLDER) + L".0x1F4.bak", FILE_ATTRIBUTE_HIDDEN, true},
        // Not ours: in the menu, so the user's; another name; another shortcut's.
        {LINK(FULL) + L".0x1F4-1.tmp", FILE_ATTRIBUTE_NORMAL, false},
        {LINK(FULL) + L".keep.bak", FILE_ATTRIBUTE_HIDDEN, false},
        {links + L"\\Other.lnk.0x1F4-1.tmp", FILE_ATTRIBUTE_HIDDEN, false},
    };
    std::set<std::wstring> not_ours;
    for (const auto& f : files) {
        ASSERT_TRUE(test::PUT_FILE_BYTES(f.path, "left over"));
        ASSERT_TRUE(SetFileAttributesW(f.path.c_str(), f.attributes));
        if (!f.ours) not_ours.insert(f.path.substr(f.path.rfind(L'\\') + 1));
    }
    std::map<std::wstring, std::string> before = FOLDER_CONTENTS(links);
    before.erase(FULL + L".lnk");

    SEND_TO_REPORT report = REGISTER(exe, links);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューに「フォルダーをコピー」と「ファイル名をコピー」を登録しました。\r\n"
              L"「送る」メニューの「フルパスをコピー」を、このプログラムを指すように更新しました。" +
                  WINDOWS_11);
    EXPECT_POINT_TO(links, exe);
    std::map<std::wstring, std::string> after = FOLDER_CONTENTS(links);
    EXPECT_EQ(after.erase(FULL + L".lnk") + after.erase(FOLDER + L".lnk") + after.erase(FILE_NAMES + L".lnk"), 3u);
    EXPECT_EQ(after, before);

    // One held open by another program cannot be deleted: it is named.
    const std::wstring held_path = files[5].path;
    HANDLE held = CreateFileW(held_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    report = REMOVE(exe, links);
    CloseHandle(held);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューから「フルパスをコピー」と「フォルダーをコピー」と「ファイル名をコピー」を削除しました。\r\n"
              L"以前の登録で残っていた隠しファイルも削除しました。\r\n"
              L"以前の登録で残っていた次の隠しファイルを削除できませんでした: " +
                  held_path);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    std::set<std::wstring> left = not_ours;
    left.insert(held_path.substr(held_path.rfind(L'\\') + 1));
    EXPECT_EQ(NAMES_IN(links), left);

    report = REMOVE(exe, links);
    EXPECT_EQ(SAID(report),
              L"「送る」メニューに、削除するショートカットはありませんでした。\r\n"
              L"以前の登録で残っていた隠しファイルも削除しました。");
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(NAMES_IN(links), not_ours);
}

// Run elevated, perhaps by a standard user who typed an administrator's
// password, the commands work on that account's Send To folder: both
// messages name it, right under their first line. The token's answer comes
// from a stand-in; the account's name from the real token.
TEST_F(SendToTest, RunElevatedBothMessagesNameTheAccount) {
    const std::wstring named = test::ACCOUNT_LINE();
    const struct {
        const char* what;
        Elevation elevation;
        std::wstring line;
    } cases[] = {
        {"not elevated", Elevation::NOT_ELEVATED, L""},
        {"elevated", Elevation::ELEVATED, named},
        {"the token cannot say", Elevation::UNKNOWN, L""},
    };
    for (const auto& c : cases) {
        ELEVATION = c.elevation;
        test::ScratchFolder folder;
        EXPECT_EQ(SAID(REGISTER(exe, folder.PATH())), std::wstring(test::ALL_REGISTERED_LINE) + c.line + WINDOWS_11)
            << c.what;
        EXPECT_EQ(SAID(REMOVE(exe, folder.PATH())), std::wstring(test::ALL_REMOVED_LINE) + c.line) << c.what;
    }
}

// With TEMP or TMP at a drive's root (a RAM disk, "R:\"), every program on
// that drive lies in the temporary folder: register refuses only a folder
// that Windows empties, never a whole drive.
TEST_F(SendToTest, ATemporaryFolderAtADrivesRootRefusesNothing) {
    const std::wstring root = exe.substr(0, 3);
    ASSERT_EQ(root.substr(1), L":\\");
    std::wstring lower = root;
    CharLowerW(lower.data());
    for (const std::wstring& temporary_folder : {root, lower, L"\\\\?\\" + root}) {
        test::ScratchFolder folder;
        const SEND_TO_REPORT report =
            REGISTER_SEND_TO(U16(exe), U16(folder.PATH()), U16(temporary_folder), {MoveFileExW, TOKEN_AS_SAID});
        EXPECT_EQ(SAID(report), std::wstring(test::ALL_REGISTERED_LINE) + WINDOWS_11)
            << testing::PrintToString(temporary_folder);
        EXPECT_POINT_TO(folder.PATH(), exe);
    }
}

TEST_F(SendToTest, RemoveSaysWhichOfOursCouldNotBeDeleted) {
    ASSERT_TRUE(WRITE_SHORTCUT(LINK(FULL), exe));
    ASSERT_TRUE(WRITE_SHORTCUT(LINK(FOLDER), moved));
    HANDLE held = CreateFileW(LINK(FULL).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const SEND_TO_REPORT report = REMOVE(exe, links);
    CloseHandle(held);
    const std::wstring text = SAID(report);
    EXPECT_EQ(text.rfind(L"「送る」メニューから「フォルダーをコピー」を削除しました。\r\n"
                         L"「フルパスをコピー」を削除できませんでした。",
                         0),
              0u)
        << testing::PrintToString(text);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(READ_SHORTCUT(LINK(FULL)));
    EXPECT_EQ(GetFileAttributesW(LINK(FOLDER).c_str()), INVALID_FILE_ATTRIBUTES);
}

// COM is there only while a command works, and the thread's apartment is
// afterwards what the caller had: none, single- or multithreaded.
TEST_F(SendToTest, LeavesTheThreadsComAsItFoundIt) {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    ASSERT_EQ(CoGetApartmentType(&type, &qualifier), CO_E_NOTINITIALIZED);
    const struct {
        const char* what;
        bool initialize;
        DWORD model;
    } cases[] = {
        {"none", false, 0},
        {"single-threaded", true, COINIT_APARTMENTTHREADED},
        {"multithreaded", true, COINIT_MULTITHREADED},
    };
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        if (c.initialize) {
            ASSERT_EQ(CoInitializeEx(nullptr, c.model), S_OK) << c.what;
        }
        APTTYPE before = APTTYPE_CURRENT;
        const HRESULT had = CoGetApartmentType(&before, &qualifier);

        EXPECT_EQ(REGISTER(exe, folder.PATH()).style, static_cast<unsigned>(MB_ICONINFORMATION)) << c.what;
        EXPECT_EQ(REMOVE(exe, folder.PATH()).style, static_cast<unsigned>(MB_ICONINFORMATION)) << c.what;

        APTTYPE after = APTTYPE_CURRENT;
        EXPECT_EQ(CoGetApartmentType(&after, &qualifier), had) << c.what;
        EXPECT_EQ(after, before) << c.what;
        if (c.initialize) CoUninitialize();
        EXPECT_EQ(CoGetApartmentType(&after, &qualifier), CO_E_NOTINITIALIZED) << c.what;
    }
}

// The keyboard route's one shortcut, through the same machinery and the
// same stand-ins: made with its switches and its key, named in the message
// with the key; another program's of the same name left alone and named; a
// failed step leaving nothing behind; refused from the temporary folder;
// the account named when elevated; removed.
TEST_F(SendToTest, TheKeyboardRoutesShortcutIsMadeAndRemovedAsSendTosAre) {
    const std::wstring NAME = L"Kestrune 選択中のファイルのパスをコピー";
    const std::wstring link = LINK(NAME);
    const SendToCalls calls{MoveFileExW, TOKEN_AS_SAID};

    ELEVATION = Elevation::ELEVATED;
    SEND_TO_REPORT report = REGISTER_KEYBOARD_ROUTE(U16(exe), U16(links), U16(temporary), calls);
    const std::wstring account_line = test::ACCOUNT_LINE(L"スタート メニュー");
    EXPECT_EQ(SAID(report).rfind(L"スタート メニューに「Kestrune 選択中のファイルのパスをコピー」を作りました。" +
                                     account_line + L"\r\nエクスプローラーかデスクトップでファイルを選んで ",
                                 0),
              0u)
        << testing::PrintToString(SAID(report));
    ELEVATION = Elevation::NOT_ELEVATED;
    const std::optional<test::SHORTCUT> shortcut = READ_SHORTCUT(link);
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(shortcut->target, exe);
    EXPECT_EQ(shortcut->arguments, L"/fesn");
    EXPECT_EQ(shortcut->working_folder, exe.substr(0, exe.rfind(L'\\')));
    EXPECT_EQ(shortcut->icon_file, exe);
    EXPECT_EQ(shortcut->hotkey, (HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_SHIFT) << 8 | 'C');
    EXPECT_EQ(shortcut->description, L"エクスプローラーで選択中のファイルのフルパスをクリップボードにコピーします");
    EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{NAME + L".lnk"});
    EXPECT_TRUE(SHORTCUT_OF_OURS(KEYBOARD_ROUTE_SET, U16(exe), U16(links)));
    // Ours wherever the program now lies, as Send To's are.
    EXPECT_TRUE(SHORTCUT_OF_OURS(KEYBOARD_ROUTE_SET, U16(moved), U16(links)));

    report = REMOVE_KEYBOARD_ROUTE(U16(exe), U16(links), calls);
    EXPECT_EQ(SAID(report), L"スタート メニューから「Kestrune 選択中のファイルのパスをコピー」を削除しました。");
    EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{});
    EXPECT_FALSE(SHORTCUT_OF_OURS(KEYBOARD_ROUTE_SET, U16(exe), U16(links)));

    // The move into place fails: nothing is left, and the message says why.
    watch.failing = {{W(SEND_TO_TEMPORARY_PATH(U16(links), U16(NAME))), link}};
    report =
        REGISTER_SHORTCUTS(KEYBOARD_ROUTE_SET, U16(exe), U16(links), U16(temporary), {WATCHED_MOVE, TOKEN_AS_SAID});
    EXPECT_EQ(SAID(report),
              L"スタート メニューにショートカットを作れませんでした。ショートカットは何も変更していません。\r\n"
              L"「Kestrune 選択中のファイルのパスをコピー」を作成できませんでした。" +
                  W(SYSTEM_ERROR_TEXT(ERROR_SHARING_VIOLATION)));
    EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{});
    EXPECT_EQ(watch.shown, std::vector<std::wstring>{});

    // From a copy in the temporary folder nothing is made.
    report = REGISTER_KEYBOARD_ROUTE(U16(exe), U16(links), U16(scratch.PATH()), calls);
    EXPECT_EQ(SAID(report),
              L"スタート メニューにショートカットを作れませんでした。ショートカットは何も変更していません。\r\n" +
                  W(TEXT_OF(TEXT_ID::RUN_FROM_TEMPORARY_FOLDER)));
    EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{});

    // Another program's shortcut of that name stays as it is, and is named;
    // it is not ours, so the menu item is not marked for it.
    const std::wstring other = MAKE_FILE(scratch.PATH() + L"\\Other Tool", L"Other.exe");
    ASSERT_TRUE(WRITE_SHORTCUT(link, other));
    const std::map<std::wstring, std::string> before = FOLDER_CONTENTS(links);
    EXPECT_FALSE(SHORTCUT_OF_OURS(KEYBOARD_ROUTE_SET, U16(exe), U16(links)));
    report = REGISTER_KEYBOARD_ROUTE(U16(exe), U16(links), U16(temporary), calls);
    EXPECT_EQ(SAID(report),
              L"スタート メニューには何も作りませんでした。\r\n"
              L"「Kestrune 選択中のファイルのパスをコピー」は別のプログラムを指しているため、"
              L"変更しませんでした。リンク先: " +
                  other);
    EXPECT_EQ(report.style, static_cast<unsigned>(MB_ICONEXCLAMATION));
    report = REMOVE_KEYBOARD_ROUTE(U16(exe), U16(links), calls);
    EXPECT_EQ(SAID(report).rfind(L"スタート メニューからは何も削除しませんでした。", 0), 0u);
    EXPECT_EQ(FOLDER_CONTENTS(links), before);
}

// Shortcuts made in one language are found in the other: registering in
// English replaces the Japanese-named ones (never two of ours side by side
// in the menu), removing in Japanese removes the English-named ones, and
// another program's shortcut under either name is left alone and named.
TEST_F(SendToTest, ShortcutsMadeInOneLanguageAreFoundInTheOther) {
    struct English {
        English() { SET_LANGUAGE(LANGUAGE::ENGLISH); }
        ~English() { SET_LANGUAGE(LANGUAGE::JAPANESE); }
    };
    const std::wstring english_full = L"Copy full path", english_folder = L"Copy folder path",
                       english_names = L"Copy file names";
    const std::set<std::wstring> english_links = {english_full + L".lnk", english_folder + L".lnk",
                                                  english_names + L".lnk"};
    ASSERT_EQ(REGISTER(exe, links).style, 64u);
    {
        English english;
        const SEND_TO_REPORT report = REGISTER(exe, links);
        EXPECT_EQ(SAID(report).substr(0, SAID(report).find(L"\r\n")),
                  L"Updated \"Copy full path\", \"Copy folder path\" and \"Copy file names\" in the Send To menu to "
                  L"start this program.");
        EXPECT_EQ(NAMES_IN(links), english_links);
        const struct {
            const std::wstring& name;
            const wchar_t* arguments;
            const wchar_t* description;
        } expected[] = {
            {english_full, L"/fen", L"Copies the file's full path to the clipboard"},
            {english_folder, L"/pen", L"Copies the path of the file's folder to the clipboard"},
            {english_names, L"/ben",
             L"Copies the files' names alone, without their folders, one per line, to the clipboard"},
        };
        for (const auto& e : expected) {
            const std::optional<test::SHORTCUT> link = READ_SHORTCUT(LINK(e.name));
            ASSERT_TRUE(link) << e.name;
            EXPECT_EQ(link->arguments, e.arguments) << e.name;
            EXPECT_EQ(link->description, e.description) << e.name;
        }
        // The shell is told of the new names and of the old ones gone.
        EXPECT_NE(std::find(NOTICES.begin(), NOTICES.end(), std::make_pair(LONG{SHCNE_DELETE}, LINK(FULL))),
                  NOTICES.end());
        // Registering again in English writes nothing.
        const std::map<std::wstring, std::string> registered = FOLDER_CONTENTS(links);
        const std::wstring again = SAID(REGISTER(exe, links));
        EXPECT_EQ(again.substr(0, again.find(L"\r\n")),
                  L"Already in the Send To menu: \"Copy full path\", \"Copy folder path\" and \"Copy file names\".");
        EXPECT_EQ(FOLDER_CONTENTS(links), registered);
    }
    // Back in Japanese, remove finds the English-named ones.
    EXPECT_EQ(SAID(REMOVE(exe, links)),
              L"「送る」メニューから「Copy full path」と「Copy folder path」と「Copy file names」を削除しました。");
    EXPECT_TRUE(NAMES_IN(links).empty());

    // Another program's shortcut under the Japanese name stays, and is named.
    ASSERT_TRUE(WRITE_SHORTCUT(LINK(FULL), LR"(C:\Tools\Other.exe)"));
    {
        English english;
        const std::wstring said = SAID(REGISTER(exe, links));
        EXPECT_NE(said.find(L"\"フルパスをコピー\" starts another program, so it was not changed. It points to: "
                            LR"(C:\Tools\Other.exe)"),
                  std::wstring::npos)
            << testing::PrintToString(said);
        std::set<std::wstring> with_others = english_links;
        with_others.insert(FULL + L".lnk");
        EXPECT_EQ(NAMES_IN(links), with_others);
        const std::wstring removed = SAID(REMOVE(exe, links));
        EXPECT_EQ(removed.substr(0, removed.find(L"\r\n")),
                  L"Removed \"Copy full path\", \"Copy folder path\" and \"Copy file names\" from the Send To menu.");
        EXPECT_EQ(NAMES_IN(links), std::set<std::wstring>{FULL + L".lnk"});
    }
}

}  // namespace
}  // namespace kestrune
