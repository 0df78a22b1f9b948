#include "kestrune_process.h"

#include <vector>

namespace kestrune::e2e {

namespace {

struct FindRequest {
    DWORD process;
    const wchar_t* class_name;
    HWND found;
};

BOOL CALLBACK FIND_VISIBLE(HWND window, LPARAM request_address) {
    auto* request = reinterpret_cast<FindRequest*>(request_address);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t class_name[64] = {};
    GetClassNameW(window, class_name, 64);
    if (owner == request->process && IsWindowVisible(window) && lstrcmpW(class_name, request->class_name) == 0) {
        request->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WAIT_FOR(DWORD process, const wchar_t* class_name, DWORD timeout) {
    const ULONGLONG start = GetTickCount64();
    do {
        FindRequest request{process, class_name, nullptr};
        EnumWindows(FIND_VISIBLE, reinterpret_cast<LPARAM>(&request));
        if (request.found) return request.found;
        Sleep(20);
    } while (GetTickCount64() - start < timeout);
    return nullptr;
}

}  // namespace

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

bool KestruneProcess::START(const std::wstring& tail, const std::wstring& exe) {
    const std::wstring program = exe.empty() ? TEST_FOLDER() + L"KESTRUNE.EXE" : exe;
    std::wstring command_line = L"\"" + program + L"\"";
    if (!tail.empty()) command_line += L" " + tail;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        return false;
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
    WaitForInputIdle(process_, 5000);
    return true;
}

HWND KestruneProcess::WAIT_MAIN_WINDOW(DWORD timeout) const { return WAIT_FOR(id_, L"Kestrune", timeout); }

HWND KestruneProcess::WAIT_MESSAGE_BOX(DWORD timeout) const { return WAIT_FOR(id_, L"#32770", timeout); }

std::optional<DWORD> KestruneProcess::WAIT_EXIT(DWORD timeout) {
    if (!process_ || WaitForSingleObject(process_, timeout) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

std::wstring WINDOW_TEXT(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return L"<hung>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             5000, &copied)) {
        return L"<hung>";
    }
    text.resize(copied);
    return text;
}

std::wstring MESSAGE_BOX_TEXT(HWND box) { return WINDOW_TEXT(GetDlgItem(box, 0xFFFF)); }

std::optional<std::wstring> CLIPBOARD_TEXT() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr)) {
            std::optional<std::wstring> text;
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                    text = chars;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
            return text;
        }
        Sleep(20);
    }
    return std::nullopt;
}

bool SET_CLIPBOARD_TEXT(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    bool done = false;
    if (memory) {
        auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(text.c_str(), text.c_str() + text.size() + 1, chars);
        GlobalUnlock(memory);
        done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!done) GlobalFree(memory);
    }
    CloseClipboard();
    return done;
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
