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
            auto* wanted = reinterpret_cast<Search*>(search_address);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != wanted->process || !IsWindowVisible(window)) return TRUE;
            if (wanted->class_name) {
                wchar_t window_class[64] = {};
                GetClassNameW(window, window_class, 64);
                if (lstrcmpW(window_class, wanted->class_name) != 0) return TRUE;
            }
            wanted->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace kestrune::tools
