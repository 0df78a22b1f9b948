// System DLLs loaded from the system folder, and nowhere else, for the
// functions the program looks up at run time (platform/system_calls.h).
#pragma once

#include <windows.h>

#include "platform/system_calls.h"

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

// Where every DLL this process loads by its name alone is looked for, by
// whatever code loads it (the file dialog, the shell extensions it loads,
// and what they load in turn): System32, and the folders such code adds
// itself (AddDllDirectory, SetDllDirectory). Not the program's folder, which
// is the first place the standard search looks, so that a DLL planted
// beside KESTRUNE.EXE in a Downloads folder is never loaded in its stead;
// nor the current directory, the Windows folder or PATH. The program's own
// imports are KnownDLLs and its run-time lookups come from System32 already.
inline constexpr DWORD DLL_SEARCH_FOLDERS = LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_USER_DIRS;

// Makes DLL_SEARCH_FOLDERS the process's search (`set_default`,
// SetDefaultDllDirectories), once, before anything else runs. Where the
// system lacks that (Windows 7 SP1 without update KB2533623: null) or
// refuses it, takes at least the current directory out of the standard
// search (`set_directory`, SetDllDirectoryW with ""); the program's folder
// stays first there. True when the process's search is DLL_SEARCH_FOLDERS.
using SetDllDirectoryFn = decltype(&::SetDllDirectoryW);
bool LIMIT_DLL_SEARCH(SetDefaultDllDirectoriesFn set_default, SetDllDirectoryFn set_directory = SetDllDirectoryW);
// With the system's functions.
bool LIMIT_DLL_SEARCH();

}  // namespace kestrune
