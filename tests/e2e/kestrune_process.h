// Runs KESTRUNE.EXE as a user would, in its own process, and looks at it from
// outside: its windows, the clipboard and the registry.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "win32_support.h"

namespace kestrune::e2e {

class KestruneProcess {
public:
    KestruneProcess() = default;
    KestruneProcess(const KestruneProcess&) = delete;
    KestruneProcess& operator=(const KestruneProcess&) = delete;
    ~KestruneProcess();

    // Starts KESTRUNE.EXE (beside the test executable, or `exe` when given)
    // with `tail` after the program's name on the command line, in
    // `working_folder` when given, else in the test's own.
    bool START(const std::wstring& tail, const std::wstring& exe = L"", const std::wstring& working_folder = L"");

    // The visible main window of this process, waited for up to `timeout` ms.
    HWND WAIT_MAIN_WINDOW(DWORD timeout = 10000) const;

    // A visible message box (#32770) of this process, waited for up to `timeout` ms.
    HWND WAIT_MESSAGE_BOX(DWORD timeout = 10000) const;

    // A visible top-level window of this process of the class `class_name`,
    // waited for up to `timeout` ms.
    HWND WAIT_WINDOW(const wchar_t* class_name, DWORD timeout = 10000) const;

    // Waits for the process to end; its exit code, or nothing on timeout.
    std::optional<DWORD> WAIT_EXIT(DWORD timeout = 10000);

    // Waits for the process to end while looking for its visible top-level
    // windows every millisecond; how many were seen (a window shown for a
    // moment counts too).
    int WINDOWS_SEEN_UNTIL_EXIT(DWORD timeout = 10000);

    DWORD ID() const { return id_; }

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// The folder of the running test executable, with a trailing "\".
std::wstring TEST_FOLDER();

using test::CLIPBOARD_TEXT;
using test::SET_CLIPBOARD_TEXT;
using test::WINDOW_TEXT;

// The module `name` in the process `opened` (opened with
// PROCESS_QUERY_INFORMATION and PROCESS_VM_READ): its base there; null when
// it has none.
HMODULE LOADED_MODULE(HANDLE opened, const wchar_t* name);

// Whether the process `process` has loaded the DLL `name`.
bool HAS_LOADED(DWORD process, const wchar_t* name);

// Wine's version, as its ntdll tells it; empty on Windows.
std::string WINE_VERSION();

// Brings `window` to the front as a user's click would; whether it is the
// foreground window afterwards. Windows may refuse: a program that is not
// in front may take the foreground only in the cases SetForegroundWindow's
// documentation lists (on a CI runner its own console can hold it).
bool BRING_TO_FRONT(HWND window);

// Alt+Space opens `window`'s system menu; `access_key` then chooses its item.
// A window that cannot be brought to the front fails the test, and no key
// is sent: it would reach whatever window is in front.
void CHOOSE_FROM_SYSTEM_MENU(HWND window, WORD access_key);

// The text of a message box: its static with ID 65535.
std::wstring MESSAGE_BOX_TEXT(HWND box);

// CHOOSE_FROM_SYSTEM_MENU, then the text of the message box `program` shows
// for it, which is closed with OK and gone when this returns.
std::wstring MESSAGE_AFTER_CHOOSING(KestruneProcess& program, HWND window, WORD access_key);

// The text of the next message box `program` shows, which is closed with OK
// and gone when this returns: keys sent meanwhile would reach the box.
std::wstring MESSAGE_CLOSED_WITH_OK(const KestruneProcess& program);

// The program's settings under HKCU.
inline constexpr wchar_t SETTINGS_KEY[] = L"Software\\VB and VBA Program Settings\\Kestrune\\Kestrune";
void DELETE_SETTINGS();
std::optional<std::wstring> READ_SETTING(const wchar_t* name);
void WRITE_SETTING(const wchar_t* name, const std::wstring& value);
void WRITE_SETTING_DWORD(const wchar_t* name, DWORD value);

}  // namespace kestrune::e2e
