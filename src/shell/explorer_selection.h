// Reads what is selected in the Explorer window in front, or on the desktop,
// for a start with S. Only such a start loads ole32; the reading runs on a
// thread of its own, in its own apartment, and is waited for a bounded time.
#pragma once

#include <windows.h>

#include "core/explorer_selection.h"

struct IShellWindows;

namespace kestrune {

// How long a start with S waits for Explorer's answer. Explorer answers in
// milliseconds; one that is hung (a network folder that does not answer, a
// shell extension that blocks) must not hang this program with it.
inline constexpr DWORD SELECTION_WAIT_MS = 5000;

// What a test may give the reading in place of the system's.
struct SelectionCalls {
    // Makes the collection of the shell's windows, on the reading thread and
    // in its apartment: CoCreateInstance of CLSID_ShellWindows when null.
    using ShellWindowsFn = HRESULT (*)(IShellWindows** windows);
    ShellWindowsFn shell_windows = nullptr;
    DWORD wait_ms = SELECTION_WAIT_MS;
};

// The file-system paths of the items selected where the user was working
// when the program was started: `foreground` is the window that was in front
// then. The desktop's window (IS_DESKTOP_WINDOW_CLASS) stands for the
// desktop; an Explorer window (IS_EXPLORER_WINDOW_CLASS) is looked for among
// the shell's windows, as the top-level window of the browser of one of
// them, and of a window with tabs only the browser whose own window is
// visible counts (CHOOSE_BROWSER); any other window is NO_WINDOW, and the
// shell is not asked. The selection is read from that browser's active view,
// in the order the view gives it (the focused item first), each item by its
// file-system path; items without one are left out (SELECTION_OF_ITEMS).
// NO_ANSWER when Explorer has answered nothing for `calls.wait_ms`: the call
// the reading waits in is cancelled, and a reading that still does not end
// is left running (left_running).
SELECTION READ_EXPLORER_SELECTION(HWND foreground, const SelectionCalls& calls = {});

}  // namespace kestrune
