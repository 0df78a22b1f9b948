#include "platform/system_library.h"

namespace kestrune {

FARPROC SYSTEM_PROC(const wchar_t* dll, const char* name) {
    // Only the system folder is searched, never the program's own folder or
    // the current directory, where a planted DLL of the same name could lie.
    HMODULE module = GetModuleHandleW(dll);
    if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace kestrune
