// Files dropped onto the main window. The shell sends WM_DROPFILES; while
// WinMsg1's slot holds that message, the window hands it to DD_RECEIVE,
// which queues the paths in DD_LIST and hands them to DD_EXEC last first,
// so that the text box ends up showing the drop's first path, exactly as
// the shell gave it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

class MainWindow;

// WinMsg1: which message the window reports to DD_RECEIVE, and for which
// window. While slot 0 holds a message number other than 0, every such
// message that reaches the watched window goes to DD_RECEIVE instead of the
// window's own handling; 0 stops the reports at once.
class MessageSlot {
public:
    void SET_WINDOW(HWND window) { window_ = window; }
    HWND WINDOW() const { return window_; }
    void SET_MESSAGE0(UINT message) { message0_ = message; }
    UINT MESSAGE0() const { return message0_; }
    bool REPORTS(HWND window, UINT message) const {
        return message != 0 && message == message0_ && window == window_;
    }

private:
    HWND window_ = nullptr;
    UINT message0_ = 0;
};

// The paths of the drop being handled: DD_LIST[0] to DD_LIST[DD_COUNT - 1].
// The queue grows with the largest drop; slots at or above DD_COUNT keep old
// paths, which later drops overwrite. DD_COUNT is 0 whenever no drop is handled.
extern std::vector<std::u16string> DD_LIST;
extern std::int32_t DD_COUNT;

inline constexpr UINT DROP_MESSAGE = WM_DROPFILES;  // 563

// Registers `mf` for drops and arms WinMsg1: the last step of the start-up.
void DD_START(MainWindow& mf);

// WinMsg1's report: the message number and its first parameter.
void DD_RECEIVE(MainWindow& mf, UINT message, WPARAM first_parameter);

// Hands the queued paths to DD_EXEC, last first, and re-arms WinMsg1.
void DD_FLUSH(MainWindow& mf);

}  // namespace kestrune
