// The shell's file-drop functions, from shell32.dll, which is loaded when
// the first drop arrives. Paths are read with the Unicode query, in buffers as long as
// each path, so no name is cut or turned into question marks.
#pragma once

#include <windows.h>
// Declarations only (HDROP); the functions themselves are looked up at run time.
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

void DRAG_ACCEPT_FILES(HWND window, bool accept);
void DRAG_FINISH(HDROP drop);

// Every path of the drop, in the shell's order. The list is read in one pass
// from the drop's DROPFILES block, checked against its size and against the
// shell's own count; the shell's per-path query, which walks the list from
// its start for every path, is the fallback for a block that does not check out.
std::vector<std::u16string> DRAG_QUERY_FILES(HDROP drop);

}  // namespace kestrune
