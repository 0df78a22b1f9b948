// The shell's file-drop functions, from shell32.dll, which is loaded when
// the first drop arrives. Paths are read with the Unicode query, in buffers as long as
// each path, so no name is cut or turned into question marks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// HDROP, and the types of the functions, which are looked up at run time.
#include "platform/system_calls.h"

namespace kestrune {

// Registers `window` for drops, as DragAcceptFiles does, and lets the drop's
// messages through the message filter.
void DRAG_ACCEPT_FILES(HWND window, bool accept);

// A program run as administrator gets no messages from Explorer, which runs
// at a lower integrity level, unless it lets them through: WM_DROPFILES and
// the two the shell's drag and drop hands the drop over with (WM_COPYDATA,
// and WM_COPYGLOBALDATA, 0x0049). `filter` is ChangeWindowMessageFilterEx,
// looked up in user32 when null. True when every message was let through;
// false, harmlessly, where the system has no such filter.
inline constexpr UINT DROP_FILTER_MESSAGES[] = {WM_DROPFILES, WM_COPYDATA, 0x0049};
bool ALLOW_DROP_MESSAGES(HWND window, ChangeWindowMessageFilterExFn filter = nullptr);

// Releases a drop. `finish` is DragFinish; without it (shell32 could not be
// loaded) the drop's memory is freed directly, which is all DragFinish does.
void RELEASE_DROP(HDROP drop, DragFinishFn finish);
void DRAG_FINISH(HDROP drop);

// Every path of the drop, in the shell's order. The list is read in one pass
// from the drop's DROPFILES block, checked against its size and against the
// shell's own count; the shell's per-path query, which walks the list from
// its start for every path, is the fallback for a block that does not check out.
std::vector<std::u16string> DRAG_QUERY_FILES(HDROP drop);

}  // namespace kestrune
