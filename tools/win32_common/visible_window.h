// Finding a program's window from outside it, as the tests, the probe and the
// start-up benchmark do.
#pragma once

#include <windows.h>

namespace kestrune::tools {

// The first visible top-level window of `process` whose class is `class_name`
// (any class when it is null), or null when there is none yet.
inline HWND VISIBLE_WINDOW(DWORD process, const wchar_t* class_name = nullptr) {
    struct Search {
        DWORD process;
        const wchar_t* class_name;
        HWND found;
    } search{process, class_name, nullptr};
    EnumWindows(
        [](HWND window, LPARAM search_address) -> BOOL {
            auto* search = reinterpret_cast<Search*>(search_address);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search->process || !IsWindowVisible(window)) return TRUE;
            if (search->class_name) {
                wchar_t class_name[64] = {};
                GetClassNameW(window, class_name, 64);
                if (lstrcmpW(class_name, search->class_name) != 0) return TRUE;
            }
            search->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace kestrune::tools
