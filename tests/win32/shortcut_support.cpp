#include "shortcut_support.h"

#include <objbase.h>
#include <shlobj.h>
#define SECURITY_WIN32
#include <security.h>

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "core/keyboard_route.h"
#include "core/send_to.h"
#include "platform/wide.h"

namespace kestrune::test {

namespace {

// COM for one call, and the shell's link object with its file interface.
class Link {
public:
    Link() {
        initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link)))) {
            link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
        }
    }
    ~Link() {
        if (file) file->Release();
        if (link) link->Release();
        if (initialized_) CoUninitialize();
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;

private:
    bool initialized_ = false;
};

std::wstring TEXT_OF(HRESULT (*get)(IShellLinkW*, wchar_t*, int), IShellLinkW* link) {
    wchar_t buffer[1024] = {};
    return SUCCEEDED(get(link, buffer, 1024)) ? buffer : L"<failed>";
}

// A file's size and FNV-1a hash, its attributes and when it was last
// written: equal for the same file left alone, different for the same bytes
// written again, and short enough to read in a failure message.
std::string FINGERPRINT(const std::optional<std::string>& bytes, const WIN32_FIND_DATAW& found) {
    if (!bytes) return "<unreadable>";
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : *bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    const std::uint64_t written =
        (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime;
    char text[128];
    std::snprintf(text, sizeof text, "%zu bytes, %016llx, attributes %lx, written %llu", bytes->size(),
                  static_cast<unsigned long long>(hash), static_cast<unsigned long>(found.dwFileAttributes),
                  static_cast<unsigned long long>(written));
    return text;
}

void DELETE_TREE(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring inner = path + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DELETE_TREE(inner);
            } else {
                DELETE_FILE(inner);
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
}

}  // namespace

std::optional<SHORTCUT> READ_SHORTCUT(const std::wstring& path) {
    Link shell;
    if (!shell.file || FAILED(shell.file->Load(path.c_str(), STGM_READ))) return std::nullopt;
    SHORTCUT shortcut;
    shortcut.target =
        TEXT_OF([](IShellLinkW* l, wchar_t* b, int n) { return l->GetPath(b, n, nullptr, SLGP_RAWPATH); }, shell.link);
    shortcut.arguments = TEXT_OF([](IShellLinkW* l, wchar_t* b, int n) { return l->GetArguments(b, n); }, shell.link);
    shortcut.working_folder =
        TEXT_OF([](IShellLinkW* l, wchar_t* b, int n) { return l->GetWorkingDirectory(b, n); }, shell.link);
    shortcut.description =
        TEXT_OF([](IShellLinkW* l, wchar_t* b, int n) { return l->GetDescription(b, n); }, shell.link);
    wchar_t icon[1024] = {};
    if (SUCCEEDED(shell.link->GetIconLocation(icon, 1024, &shortcut.icon_index))) shortcut.icon_file = icon;
    shell.link->GetHotkey(&shortcut.hotkey);
    return shortcut;
}

bool WRITE_SHORTCUT(const std::wstring& path, const std::wstring& target, const std::wstring& arguments) {
    Link shell;
    return shell.file && SUCCEEDED(shell.link->SetPath(target.c_str())) &&
           (arguments.empty() || SUCCEEDED(shell.link->SetArguments(arguments.c_str()))) &&
           SUCCEEDED(shell.file->Save(path.c_str(), TRUE));
}

namespace {

std::wstring KNOWN_FOLDER(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path))) folder = path;
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

std::wstring SEND_TO() { return KNOWN_FOLDER(FOLDERID_SendTo); }

std::wstring PROGRAMS() { return KNOWN_FOLDER(FOLDERID_Programs); }

std::optional<std::string> FILE_BYTES(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

bool PUT_FILE_BYTES(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL done = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return done && written == bytes.size();
}

std::map<std::wstring, std::string> FOLDER_CONTENTS(const std::wstring& folder) {
    std::map<std::wstring, std::string> contents;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return contents;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        contents[name] = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY
                             ? std::string("<folder>")
                             : FINGERPRINT(FILE_BYTES(folder + L"\\" + name), found);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return contents;
}

bool DELETE_FILE(const std::wstring& path) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> count{0};
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    path_ = std::wstring(temp) + L"kestrune-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++count);
    DELETE_TREE(path_);
    CreateDirectoryW(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { DELETE_TREE(path_); }

ShortcutsGuard::ShortcutsGuard(const std::wstring& folder, std::span<const SEND_TO_LINK> links) {
    // Under its name in either language: a test may make either.
    for (const SEND_TO_LINK& link : links) {
        for (const LANGUAGE language : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
            const std::wstring path = WIDE(SEND_TO_LINK_PATH(U16(folder), TEXT_OF(link.name, language)));
            kept_[path] = FILE_BYTES(path);
            DELETE_FILE(path);
        }
    }
}

SendToFolderGuard::SendToFolderGuard() : ShortcutsGuard(SEND_TO(), SEND_TO_LINKS) {}

ProgramsFolderGuard::ProgramsFolderGuard() : ShortcutsGuard(PROGRAMS(), KEYBOARD_ROUTE_LINKS) {}

ShortcutsGuard::~ShortcutsGuard() {
    for (const auto& [path, bytes] : kept_) {
        DELETE_FILE(path);
        if (bytes) PUT_FILE_BYTES(path, *bytes);
    }
}

FileHeldElsewhere::FileHeldElsewhere(const std::wstring& path, DWORD milliseconds) {
    wchar_t module[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH * 4);
    const std::wstring self = module;
    const std::wstring probe = self.substr(0, self.rfind(L'\\') + 1) + L"probe.exe";
    std::wstring command_line = L"\"" + probe + L"\" hold-file \"" + path + L"\" " + std::to_wstring(milliseconds);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0)) return;
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (CreateProcessW(probe.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &info)) {
        CloseHandle(info.hThread);
        process_ = info.hProcess;
    }
    // Only the probe writes to the pipe now: its end of file is the probe's exit.
    CloseHandle(write);
    std::string said;
    char buffer[64];
    DWORD got = 0;
    while (process_ && said.find("held") == std::string::npos && ReadFile(read, buffer, sizeof buffer, &got, nullptr) &&
           got > 0) {
        said.append(buffer, got);
    }
    CloseHandle(read);
    held_ = said.find("held") != std::string::npos;
}

FileHeldElsewhere::~FileHeldElsewhere() {
    if (!process_) return;
    WaitForSingleObject(process_, 10000);
    CloseHandle(process_);
}

std::wstring ELEVATED_ACCOUNT_LINE(const wchar_t* where) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return L"<no token>";
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const BOOL asked = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    CloseHandle(token);
    if (!asked || !elevation.TokenIsElevated) return L"";
    return ACCOUNT_LINE(where);
}

std::wstring ACCOUNT_LINE(const wchar_t* where) {
    wchar_t account[512] = {};
    ULONG length = 512;
    if (!GetUserNameExW(NameSamCompatible, account, &length)) return L"<no account name>";
    return std::wstring(L"\r\n管理者として実行されているため、対象はアカウント「") + account + L"」の" + where +
           L"です。";
}

}  // namespace kestrune::test
