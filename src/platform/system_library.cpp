#include "platform/system_library.h"

#include <string>

namespace kestrune {

HMODULE LOAD_SYSTEM_LIBRARY(const wchar_t* dll, LoadLibraryExFn load) {
    if (HMODULE module = load(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    // A full path is loaded from there and nowhere else; the altered search
    // path makes the DLL's own dependencies come from the same folder.
    std::wstring path(MAX_PATH, L'\0');
    UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
    if (length >= path.size()) {
        path.resize(length);
        length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
    }
    if (length == 0 || length >= path.size()) return nullptr;
    path.resize(length);
    path += L'\\';
    path += dll;
    return load(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

bool LIMIT_DLL_SEARCH(SetDefaultDllDirectoriesFn set_default, SetDllDirectoryFn set_directory) {
    if (set_default && set_default(DLL_SEARCH_FOLDERS)) return true;
    if (set_directory) set_directory(L"");
    return false;
}

bool LIMIT_DLL_SEARCH() { return LIMIT_DLL_SEARCH(SYSTEM_CALLS.SetDefaultDllDirectories.GET()); }

FARPROC SYSTEM_PROC(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (!module) module = LOAD_SYSTEM_LIBRARY(dll);
    return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace kestrune
