// Files dropped onto the main window. The shell sends WM_DROPFILES; the
// window's message hook WinMsg1 reports it to DD_RECEIVE, which queues the
// paths in DD_LIST and hands them to DD_EXEC last first, so that the text
// box ends up showing the drop's first path, exactly as the shell gave it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

class MainWindow;

// The paths of the drop being handled: DD_LIST[0] to DD_LIST[DD_COUNT - 1].
// The queue grows with the largest drop; slots at or above DD_COUNT keep old
// paths, which later drops overwrite. DD_COUNT is 0 whenever no drop is handled.
extern std::vector<std::u16string> DD_LIST;
extern std::int32_t DD_COUNT;

inline constexpr UINT DROP_MESSAGE = WM_DROPFILES;  // 563

// Registers `mf` for drops and arms its hook: the last step of the start-up.
void DD_START(MainWindow& mf);

// The hook's event: the message number and its first parameter.
void DD_RECEIVE(MainWindow& mf, UINT message, WPARAM first_parameter);

// Hands the queued paths to DD_EXEC, last first, and re-arms the hook.
void DD_FLUSH(MainWindow& mf);

}  // namespace kestrune
