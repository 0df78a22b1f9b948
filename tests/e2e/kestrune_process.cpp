#include "kestrune_process.h"

// Needs windows.h before it.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kestrune::e2e {

namespace {

HWND WAIT_FOR(DWORD process, const wchar_t* class_name, DWORD timeout) {
    const ULONGLONG start = GetTickCount64();
    do {
        if (HWND found = test::VISIBLE_WINDOW(process, class_name)) return found;
        Sleep(20);
    } while (GetTickCount64() - start < timeout);
    return nullptr;
}

void KEY(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

}  // namespace

HMODULE LOADED_MODULE(HANDLE opened, const wchar_t* name) {
    std::vector<HMODULE> modules(512);
    DWORD needed = 0;
    if (!K32EnumProcessModules(opened, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed)) {
        return nullptr;
    }
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        wchar_t base[MAX_PATH] = {};
        if (K32GetModuleBaseNameW(opened, module, base, MAX_PATH) && lstrcmpiW(base, name) == 0) return module;
    }
    return nullptr;
}

bool HAS_LOADED(DWORD process, const wchar_t* name) {
    HANDLE opened = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process);
    if (!opened) return false;
    const bool found = LOADED_MODULE(opened, name) != nullptr;
    CloseHandle(opened);
    return found;
}

std::string WINE_VERSION() {
    using WineGetVersionFn = const char*(CDECL*)();
    const auto get = reinterpret_cast<WineGetVersionFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    return get ? get() : "";
}

bool BRING_TO_FRONT(HWND window) {
    const auto in_front = [window] {
        for (int i = 0; i < 25; ++i) {
            if (GetForegroundWindow() == window) return true;
            Sleep(20);
        }
        return false;
    };
    if (GetForegroundWindow() == window) return true;
    if (SetForegroundWindow(window) && in_front()) return true;
    // Refused: the system lets a program take the foreground once the Alt
    // key has been pressed (LockSetForegroundWindow's documentation), as a
    // user's Alt+Tab does. Pressed and let go before the window changes, it
    // reaches the window in front now, not this one.
    KEY(VK_MENU, false);
    KEY(VK_MENU, true);
    SetForegroundWindow(window);
    return in_front();
}

void CHOOSE_FROM_SYSTEM_MENU(HWND window, WORD access_key) {
    if (!BRING_TO_FRONT(window)) {
        ADD_FAILURE() << "Windows did not let the program's window come to the front; no key was sent";
        return;
    }
    Sleep(200);
    KEY(VK_MENU, false);
    KEY(VK_SPACE, false);
    KEY(VK_SPACE, true);
    KEY(VK_MENU, true);
    Sleep(300);  // the menu opens
    KEY(access_key, false);
    KEY(access_key, true);
}

KestruneProcess::~KestruneProcess() {
    if (!process_) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 99);
    CloseHandle(process_);
}

std::wstring TEST_FOLDER() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            std::wstring folder(path.data(), length);
            return folder.substr(0, folder.find_last_of(L'\\') + 1);
        }
        path.resize(path.size() * 2);
    }
}

bool KestruneProcess::START(const std::wstring& tail, const std::wstring& exe, const std::wstring& working_folder) {
    const std::wstring program = exe.empty() ? TEST_FOLDER() + L"KESTRUNE.EXE" : exe;
    std::wstring command_line = L"\"" + program + L"\"";
    if (!tail.empty()) command_line += L" " + tail;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Under Wine, CreateProcessW very rarely fails for a program that starts
    // fine otherwise (seen twice in thousands of starts, both times while the
    // machine was busy building). A failed creation is tried again, and each
    // failure is reported; one that persists fails the test.
    int attempts = 0;
    while (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           working_folder.empty() ? nullptr : working_folder.c_str(), &startup, &info)) {
        std::fwprintf(stderr, L"could not start %ls: error %lu\n", command_line.c_str(), GetLastError());
        if (++attempts == 3) return false;
        Sleep(200);
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
    return true;
}

HWND KestruneProcess::WAIT_MAIN_WINDOW(DWORD timeout) const { return WAIT_FOR(id_, L"Kestrune", timeout); }

int KestruneProcess::WINDOWS_SEEN_UNTIL_EXIT(DWORD timeout) {
    struct Seen {
        DWORD process;
        std::vector<HWND> windows;
    } seen{id_, {}};
    const ULONGLONG start = GetTickCount64();
    while (process_ && WaitForSingleObject(process_, 1) == WAIT_TIMEOUT && GetTickCount64() - start < timeout) {
        EnumWindows(
            [](HWND window, LPARAM seen_address) -> BOOL {
                auto* s = reinterpret_cast<Seen*>(seen_address);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s->process && IsWindowVisible(window) &&
                    std::find(s->windows.begin(), s->windows.end(), window) == s->windows.end()) {
                    s->windows.push_back(window);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&seen));
    }
    return static_cast<int>(seen.windows.size());
}

HWND KestruneProcess::WAIT_MESSAGE_BOX(DWORD timeout) const { return WAIT_FOR(id_, L"#32770", timeout); }

HWND KestruneProcess::WAIT_WINDOW(const wchar_t* class_name, DWORD timeout) const {
    return WAIT_FOR(id_, class_name, timeout);
}

std::optional<DWORD> KestruneProcess::WAIT_EXIT(DWORD timeout) {
    if (!process_ || WaitForSingleObject(process_, timeout) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

std::wstring MESSAGE_BOX_TEXT(HWND box) { return WINDOW_TEXT(GetDlgItem(box, 0xFFFF)); }

std::wstring MESSAGE_AFTER_CHOOSING(KestruneProcess& program, HWND window, WORD access_key) {
    CHOOSE_FROM_SYSTEM_MENU(window, access_key);
    return MESSAGE_CLOSED_WITH_OK(program);
}

std::wstring MESSAGE_CLOSED_WITH_OK(const KestruneProcess& program) {
    HWND box = program.WAIT_MESSAGE_BOX();
    if (!box) return L"<no message box>";
    const std::wstring text = MESSAGE_BOX_TEXT(box);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Gone before anything else is chosen: keys sent meanwhile would reach the box.
    for (const ULONGLONG start = GetTickCount64(); IsWindow(box) && GetTickCount64() - start < 10000;) Sleep(20);
    return text;
}

void DELETE_SETTINGS() { RegDeleteTreeW(HKEY_CURRENT_USER, SETTINGS_KEY); }

std::optional<std::wstring> READ_SETTING(const wchar_t* name) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, SETTINGS_KEY, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, SETTINGS_KEY, name, RRF_RT_REG_SZ, nullptr, value.data(), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(size / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') value.pop_back();
    return value;
}

void WRITE_SETTING(const wchar_t* name, const std::wstring& value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, SETTINGS_KEY, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void WRITE_SETTING_DWORD(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, SETTINGS_KEY, name, REG_DWORD, &value, sizeof value);
}

}  // namespace kestrune::e2e
