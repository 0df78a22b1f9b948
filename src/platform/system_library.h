// System DLLs loaded from the system folder, and nowhere else, for the
// functions the program looks up at run time (platform/system_calls.h).
#pragma once

#include <windows.h>

namespace kestrune {

// The address of `name` in the system DLL `dll`; nullptr when either is missing.
FARPROC SYSTEM_PROC(const wchar_t* dll, const char* name);

// Loads the system DLL `dll` with `load` (LoadLibraryExW, or a stand-in) from the
// system folder only. Asked with LOAD_LIBRARY_SEARCH_SYSTEM32 first; where
// the system refuses that flag (Windows 7 without update KB2533623), by its
// full path in the system folder. Never from the program's folder or the
// current directory.
using LoadLibraryExFn = decltype(&::LoadLibraryExW);
HMODULE LOAD_SYSTEM_LIBRARY(const wchar_t* dll, LoadLibraryExFn load = LoadLibraryExW);

}  // namespace kestrune
