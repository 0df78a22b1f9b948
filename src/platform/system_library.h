// Functions of DLLs that only some commands need (the file-open dialog's,
// the shell's), loaded from the system folder when first called, so a
// copy-and-exit run never pays for them.
#pragma once

#include <windows.h>

namespace kestrune {

// The address of `name` in the system DLL `dll`; nullptr when either is missing.
FARPROC SYSTEM_PROC(const wchar_t* dll, const char* name);

template <typename Function>
Function SYSTEM_FUNCTION(const wchar_t* dll, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(SYSTEM_PROC(dll, name)));
}

// Loads the system DLL `dll` with `load` (LoadLibraryExW's signature) from the
// system folder only. Asked with LOAD_LIBRARY_SEARCH_SYSTEM32 first; where
// the system refuses that flag (Windows 7 without update KB2533623), by its
// full path in the system folder. Never from the program's folder or the
// current directory.
using LoadLibraryExFn = HMODULE(WINAPI*)(LPCWSTR, HANDLE, DWORD);
HMODULE LOAD_SYSTEM_LIBRARY(const wchar_t* dll, LoadLibraryExFn load = LoadLibraryExW);

}  // namespace kestrune
