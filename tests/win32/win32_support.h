// Support for tests that create the program's windows in their own process.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "html_block_reader.h"
#include "platform/clipboard.h"
#include "platform/settings_store.h"
#include "visible_window.h"

namespace kestrune::test {

// Settings kept in memory, recording every write in order.
class MemorySettings final : public SettingsStore {
public:
    std::u16string GET_SETTING(std::u16string_view key, std::u16string_view fallback) override;
    DWORD SAVE_SETTING(std::u16string_view key, std::u16string_view value) override;

    std::map<std::u16string, std::u16string> values;
    std::vector<std::pair<std::u16string, std::u16string>> writes;
    DWORD fail_with = ERROR_SUCCESS;  // when set, every write fails with it
};

// Dispatches this thread's pending messages (WM_QUIT included, which is dropped).
void PUMP_MESSAGES(DWORD milliseconds = 0);

using tools::VISIBLE_WINDOW;

// A top-level dialog (#32770, or `class_name`) of this process: a message
// box or the file-open dialog. Waits on a second thread while the test's thread sits in
// the modal loop, hands the dialog to `answer`, and keeps what it saw.
class DialogAnswerer {
public:
    using Answer = std::function<void(HWND dialog)>;
    explicit DialogAnswerer(Answer answer, DWORD timeout = 10000, const wchar_t* class_name = L"#32770");
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Waits for the thread; true when a dialog was found and answered.
    bool DONE();

    std::wstring title;
    std::wstring text;   // a message box's text (static 65535)
    bool has_icon = false;  // a message box shows an icon (static 1088)
    HWND owner = nullptr;

private:
    std::thread thread_;
    std::atomic<bool> answered_{false};
};

// Answers for DialogAnswerer.
void PRESS(HWND dialog, int button_id);

// Closes a message box with OK and keeps its text.
DialogAnswerer::Answer PRESS_BUTTON(int button_id);

// A window's client rectangle, and a child's rectangle in its parent's
// client coordinates.
RECT CLIENT_RECT(HWND window);
RECT CHILD_RECT(HWND child);

// Whether the whole client area of a window waits to be painted again: all
// of it is in its update region.
bool WHOLLY_INVALID(HWND window);

// The first and last columns and rows in which a control draws in any colour
// but `background`, drawn by WM_PRINTCLIENT into a bitmap of its client
// area's size; all -1 when it draws nothing else.
struct INK_BOX {
    int left = -1, top = -1, right = -1, bottom = -1;
    int WIDTH() const { return left < 0 ? 0 : right - left + 1; }
};
INK_BOX INK_OF(HWND control, COLORREF background);

// A window's text, also of another process's control.
std::wstring WINDOW_TEXT(HWND window);
std::wstring CLIPBOARD_TEXT();
bool SET_CLIPBOARD_TEXT(const std::wstring& text);

// The clipboard's `format` as bytes up to its terminating zero, as a reader
// of "HTML Format" takes them; nothing when the format is not there or its
// memory holds no zero.
std::optional<std::string> CLIPBOARD_BYTES(UINT format);

// The lines of the clipboard's "HTML Format" as a program that pastes reads
// them (html_block_reader.h); nothing when the clipboard holds no such
// format. A block that cannot be read fails the test and reads as no lines.
std::optional<std::vector<HTML_LINE>> CLIPBOARD_HTML_LINES();

// Stand-ins for the clipboard's system calls, for one test at a time.
// SetClipboardData refuses the formats given to CALLS, after the clipboard
// was emptied, as the system does when it runs short of memory, and hands
// the others on to the system; GlobalFree frees. Both record the memory they
// were given.
struct ClipboardStandIns {
    static ClipboardCalls CALLS(std::vector<UINT> refuse);  // and forgets what was recorded

    // Memory the clipboard refused was freed, once; memory it took, never.
    static ::testing::AssertionResult MEMORY_ACCOUNTED_FOR();

    static inline std::vector<UINT> refuse;
    static inline std::vector<std::pair<UINT, HANDLE>> taken, refused;
    static inline std::vector<HGLOBAL> freed;
};

// Holds the clipboard open on another thread for `milliseconds`.
class ClipboardHolder {
public:
    explicit ClipboardHolder(DWORD milliseconds);
    ~ClipboardHolder();
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

private:
    std::thread thread_;
};

// A letter no drive uses now, from K: to W: (the test command's Wine prefix
// maps X: and Y:, and Z: is its root); 0 when there is none.
wchar_t FREE_DRIVE_LETTER();

// A SUBST drive on the first free letter, for every process of this logon
// session, until it goes: `target` an MS-DOS path ("C:\dir"), which
// Windows turns into its own form as it does for subst.exe, or with `raw`
// that form itself ("\??\C:\dir").
class SubstDrive {
public:
    explicit SubstDrive(std::wstring target, bool raw = false);
    ~SubstDrive();
    SubstDrive(const SubstDrive&) = delete;
    SubstDrive& operator=(const SubstDrive&) = delete;
    const std::wstring& DEVICE() const { return device_; }  // "K:", empty when none could be made

private:
    std::wstring nt_target_;  // what Windows keeps for the letter
    std::wstring device_;
};

}  // namespace kestrune::test
