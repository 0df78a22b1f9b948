// probe.exe: looks at a running Kestrune from another Wine process, for the
// run script and the end-to-end tests written as shell or Python.
//
//   probe keepalive [MS]         keep a Wine process (and so the clipboard) alive
//                                for MS ms, or until killed
//   probe wait-window MS         wait up to MS ms for the main window to be shown;
//                                prints its handle, exit 1 on timeout
//   probe close MS               close the main window (WM_CLOSE) and wait up to
//                                MS ms for it to go; exit 1 if it stays
//   probe clipboard              print the clipboard's Unicode text as UTF-8
//   probe text ID                print the text of the main window's control ID
//   probe hold-clipboard MS      open the clipboard and keep it open for MS ms
//   probe click ID               click the main window's control ID (BM_CLICK)
//   probe command ID             send the main window the menu command ID
//   probe dialog ID [MS]         wait up to MS ms (default 10000) for a dialog or
//                                message box of the program and press its button ID;
//                                prints the message box's text
//   probe hold-file PATH MS      open the file PATH without delete sharing, as a virus
//                                scanner or the search indexer opens a new file, print
//                                "held" and keep it open for MS ms; exit 1 if it cannot
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "visible_window.h"

namespace {

constexpr wchar_t MAIN_CLASS[] = L"Kestrune";

void WRITE_UTF8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

HWND VISIBLE_MAIN_WINDOW() {
    HWND window = FindWindowW(MAIN_CLASS, nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

int KEEPALIVE(DWORD milliseconds) {
    // A window owned by this process keeps Wine's clipboard server running.
    HWND window = CreateWindowExW(0, L"STATIC", L"probe", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window) return 1;
    if (milliseconds) SetTimer(window, 1, milliseconds, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) break;
        DispatchMessageW(&message);
    }
    return 0;
}

int WAIT_WINDOW(DWORD timeout) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeout) {
        if (HWND window = VISIBLE_MAIN_WINDOW()) {
            std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window)));
            return 0;
        }
        Sleep(50);
    }
    return 1;
}

int CLOSE(DWORD timeout) {
    HWND window = FindWindowW(MAIN_CLASS, nullptr);
    if (!window) return 0;
    PostMessageW(window, WM_CLOSE, 0, 0);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeout) {
        if (!IsWindow(window)) return 0;
        Sleep(50);
    }
    return 1;
}

int CLIPBOARD() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr)) {
            std::wstring text;
            bool found = false;
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                    text = chars;
                    found = true;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
            if (!found) return 2;
            WRITE_UTF8(text);
            return 0;
        }
        Sleep(20);
    }
    return 1;
}

int CONTROL_TEXT(int id) {
    HWND window = FindWindowW(MAIN_CLASS, nullptr);
    HWND control = window ? GetDlgItem(window, id) : nullptr;
    if (!control) return 1;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return 1;
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             5000, &copied)) {
        return 1;
    }
    text.resize(copied);
    WRITE_UTF8(text);
    return 0;
}

int HOLD_CLIPBOARD(DWORD milliseconds) {
    if (!OpenClipboard(nullptr)) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(milliseconds);
    CloseClipboard();
    return 0;
}

int CLICK(int id) {
    HWND window = FindWindowW(MAIN_CLASS, nullptr);
    HWND control = window ? GetDlgItem(window, id) : nullptr;
    if (!control) return 1;
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(control, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) ? 0 : 1;
}

int COMMAND(int id) {
    HWND window = FindWindowW(MAIN_CLASS, nullptr);
    return window && PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0) ? 0 : 1;
}

int DIALOG(int button, DWORD timeout) {
    HWND main = FindWindowW(MAIN_CLASS, nullptr);
    DWORD process = 0;
    if (main) GetWindowThreadProcessId(main, &process);
    HWND dialog = nullptr;
    const DWORD start = GetTickCount();
    while (process && !(dialog = kestrune::tools::VISIBLE_WINDOW(process, L"#32770")) && GetTickCount() - start < timeout) {
        Sleep(50);
    }
    if (!dialog) return 1;
    Sleep(100);  // let the dialog finish its own start-up
    if (HWND text = GetDlgItem(dialog, 0xFFFF)) {
        wchar_t buffer[4096] = {};
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(text, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, &copied);
        WRITE_UTF8(buffer);
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    return 0;
}

int HOLD_FILE(const wchar_t* path, DWORD milliseconds) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(milliseconds);
    CloseHandle(file);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 64;
    const std::wstring command = argv[1];
    const DWORD number = argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 0;
    if (command == L"keepalive") return KEEPALIVE(number);
    if (command == L"wait-window") return WAIT_WINDOW(number);
    if (command == L"close") return CLOSE(number);
    if (command == L"clipboard") return CLIPBOARD();
    if (command == L"text") return CONTROL_TEXT(static_cast<int>(number));
    if (command == L"hold-clipboard") return HOLD_CLIPBOARD(number);
    if (command == L"click") return CLICK(static_cast<int>(number));
    if (command == L"command") return COMMAND(static_cast<int>(number));
    if (command == L"hold-file" && argc > 3) {
        return HOLD_FILE(argv[2], static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)));
    }
    if (command == L"dialog") {
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 10000;
        return DIALOG(static_cast<int>(number), timeout);
    }
    return 64;
}
