// Reads what is selected in the Explorer window in front, or on the desktop,
// for a start with S. Only such a start loads ole32; the reading runs on a
// thread of its own, in its own apartment, and is waited for a bounded time.
#pragma once

#include <windows.h>

#include "core/explorer_selection.h"
#include "platform/com.h"

struct IShellWindows;

namespace kestrune {

// How long a start with S waits for Explorer's answer. Explorer answers in
// milliseconds; one that is hung (a network folder that does not answer, a
// shell extension that blocks) must not hang this program with it.
inline constexpr DWORD SELECTION_WAIT_MS = 5000;

// Once a call has been cancelled, how long the reading has to answer again
// or end. A hung window elsewhere (one waiting on an offline share) blocks
// only its own call: cancelled, that call returns at once, and the reading
// goes on with the next window in milliseconds.
inline constexpr DWORD SELECTION_GRACE_MS = 1000;

// Above this many selected items the paths come in one call, as a data
// object, rather than two calls for each item. Up to it, the item-by-item
// route costs at most 34 round trips to Explorer for the items, too few to
// notice, and each item answers for its own path, with no data object for
// Explorer to build; above it, the data object's fixed handful of calls
// wins, and Ctrl+A in a folder of 10,000 files costs that handful instead
// of 20,000 round trips.
inline constexpr DWORD SELECTION_ONE_CALL_ABOVE = 16;

// What a test may give the reading in place of the system's.
struct SelectionCalls {
    // Makes the collection of the shell's windows, on the reading thread and
    // in its apartment: CoCreateInstance of CLSID_ShellWindows when null.
    using ShellWindowsFn = HRESULT (*)(IShellWindows** windows);
    ShellWindowsFn shell_windows = nullptr;
    // Cancels the call to another process that the reading thread waits in,
    // and says what came of it, as CoCancelCall does.
    using CancelFn = HRESULT (*)(DWORD thread_id);
    CancelFn cancel = CANCEL_CALL_OF;
    DWORD wait_ms = SELECTION_WAIT_MS;
    DWORD grace_ms = SELECTION_GRACE_MS;
};

// The file-system paths of the items selected where the user was working
// when the program was started: `foreground` is the window that was in front
// then. The desktop's window (IS_DESKTOP_WINDOW_CLASS) stands for the
// desktop; an Explorer window (IS_EXPLORER_WINDOW_CLASS) is looked for among
// the shell's windows, as the top-level window of the browser of one of
// them, and of a window with tabs only the browser whose own window is
// visible counts (CHOOSE_BROWSER); any other window is NO_WINDOW, and the
// shell is not asked. The selection is read from that browser's active view
// (IFolderView::Items), in the order the documentation of SVGIO gives (the
// focused item first), each item by its file-system path; items without one
// are left out (SELECTION_OF_ITEMS). Above SELECTION_ONE_CALL_ABOVE items,
// all of them of the file system, the paths come in one data object's
// CF_HDROP; where that does not give every item's path, item by item.
// All or nothing: an item that cannot be had fails the whole reading, never
// leaves a short list.
// When Explorer has answered nothing for `calls.wait_ms`, the call the
// reading waits in is cancelled (`calls.cancel`); after that, silence of
// `calls.grace_ms` cancels the next call that blocks. What a reading that
// ends after such a cancel read counts; but once a call was cancelled, any
// call that fails is taken for Explorer not answering, NO_ANSWER, an item's
// path among them. A cancel that brings neither an answer nor the end within
// `calls.grace_ms` gives up: NO_ANSWER, with the reading left running
// (left_running); so does, at once, a cancel the system refuses
// (CANCEL_REPLY_OF), unless the reading answered as it came.
SELECTION READ_EXPLORER_SELECTION(HWND foreground, const SelectionCalls& calls = {});

// What CoCancelCall's `result` says of the call: ASKED for S_OK (the
// request was made), RPC_E_CALL_COMPLETE (the call had ended) and
// RPC_E_CALL_CANCELED (it had been cancelled before), and for any other
// success; REFUSED for every failure else: CO_E_CANCEL_DISABLED
// (cancelling is not on for the thread), E_NOINTERFACE (no call of the
// thread's that COM can cancel), E_FAIL, E_OUTOFMEMORY, E_UNEXPECTED, or
// ole32 without the function.
CANCEL_REPLY CANCEL_REPLY_OF(HRESULT result);

}  // namespace kestrune
