// The shell's file-drop functions, from shell32.dll, which is loaded when
// first needed. Paths are read with the Unicode query, in buffers as long as
// each path, so no name is cut or turned into question marks.
#pragma once

#include <windows.h>
// Declarations only (HDROP); the functions themselves are looked up at run time.
#include <shellapi.h>

#include <cstdint>
#include <string>

namespace kestrune {

void DRAG_ACCEPT_FILES(HWND window, bool accept);
std::uint32_t DRAG_QUERY_COUNT(HDROP drop);
std::u16string DRAG_QUERY_FILE(HDROP drop, std::uint32_t index);
void DRAG_FINISH(HDROP drop);

}  // namespace kestrune
