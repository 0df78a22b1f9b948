// Shortcuts, files and folders as the Send To tests make and read them:
// through the shell's own IShellLinkW, apart from the program's code, so a
// fault shared by the program's writer and reader cannot hide.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/send_to.h"

namespace kestrune::test {

struct SHORTCUT {
    std::wstring target, arguments, working_folder, icon_file, description;
    int icon_index = -1;
    WORD hotkey = 0;  // as IShellLinkW::GetHotkey gives it
};
std::optional<SHORTCUT> READ_SHORTCUT(const std::wstring& path);
// A shortcut to `target`, with `arguments` when given, and nothing else set.
bool WRITE_SHORTCUT(const std::wstring& path, const std::wstring& target, const std::wstring& arguments = L"");

// The user's Send To folder, and the Programs folder of the Start menu.
std::wstring SEND_TO();
std::wstring PROGRAMS();

std::optional<std::string> FILE_BYTES(const std::wstring& path);
bool PUT_FILE_BYTES(const std::wstring& path, const std::string& bytes);

// Every entry of `folder`: its name and its bytes' size and hash, its
// attributes and its last write time; "<folder>" for a folder.
std::map<std::wstring, std::string> FOLDER_CONTENTS(const std::wstring& folder);

// Deletes a file whatever its attributes; true when it is gone.
bool DELETE_FILE(const std::wstring& path);

// A new empty folder under the temporary folder, deleted with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::wstring& PATH() const { return path_; }

private:
    std::wstring path_;
};

// Takes any file of the names of the program's shortcuts out of a real
// folder while the test runs, and puts it back afterwards: a test that
// registers there leaves the folder as it found it. The Send To folder with
// its three; the Start menu's Programs folder with the keyboard route's.
class ShortcutsGuard {
public:
    ShortcutsGuard(const std::wstring& folder, std::span<const SEND_TO_LINK> links);
    ~ShortcutsGuard();
    ShortcutsGuard(const ShortcutsGuard&) = delete;
    ShortcutsGuard& operator=(const ShortcutsGuard&) = delete;

private:
    std::map<std::wstring, std::optional<std::string>> kept_;
};
class SendToFolderGuard : public ShortcutsGuard {
public:
    SendToFolderGuard();
};
class ProgramsFolderGuard : public ShortcutsGuard {
public:
    ProgramsFolderGuard();
};

// Another process, probe.exe beside the test, opens `path` without delete
// sharing, as a virus scanner or the search indexer opens a new file, and
// keeps it open for `milliseconds`: meanwhile the file can be neither
// renamed nor deleted. HELD() once it is open; the destructor waits for the
// process to end.
class FileHeldElsewhere {
public:
    FileHeldElsewhere(const std::wstring& path, DWORD milliseconds);
    ~FileHeldElsewhere();
    FileHeldElsewhere(const FileHeldElsewhere&) = delete;
    FileHeldElsewhere& operator=(const FileHeldElsewhere&) = delete;
    bool HELD() const { return held_; }

private:
    HANDLE process_ = nullptr;
    bool held_ = false;
};

// The line the shortcut commands add under their first when run elevated,
// naming this process's account and `where` its folder is ("\r\n" first).
std::wstring ACCOUNT_LINE(const wchar_t* where = L"「送る」メニュー");

// The first line of the messages after registering and removing the three
// Send To items in Japanese, as the end-to-end tests and the Windows-only
// ones both expect them.
inline constexpr wchar_t ALL_REGISTERED_LINE[] =
    L"「送る」メニューに「フルパスをコピー」と「フォルダーをコピー」と「ファイル名をコピー」を登録しました。";
inline constexpr wchar_t ALL_REMOVED_LINE[] =
    L"「送る」メニューから「フルパスをコピー」と「フォルダーをコピー」と「ファイル名をコピー」を削除しました。";
inline constexpr wchar_t ALL_ALREADY_LINE[] =
    L"「送る」メニューには「フルパスをコピー」と「フォルダーをコピー」と「ファイル名をコピー」がすでに登録されています。";

// What the messages after registering end with for a KESTRUNE.EXE with the
// mark of the web, from its line break on.
inline constexpr wchar_t UNBLOCK_LINES[] =
    L"\r\nWindows のセキュリティの確認: この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
    L"「送る」から起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。"
    L"\r\n確認やブロックを止めるには: KESTRUNE.EXE を右クリック →「プロパティ」→「全般」の「セキュリティ」で"
    L"「許可する」にチェック → OK";

// ACCOUNT_LINE when this process runs elevated, empty when it does not.
// Wine 8 reports every program's token as elevated, Wine 10 none.
std::wstring ELEVATED_ACCOUNT_LINE(const wchar_t* where = L"「送る」メニュー");

}  // namespace kestrune::test
