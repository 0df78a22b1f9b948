// A drop as the shell hands it over: a DROPFILES block of Unicode paths, for
// sending WM_DROPFILES to a window without a drag.
#pragma once

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrune::tools {

// The receiver releases the block (DragFinish), as with a real drop.
inline HDROP MAKE_DROP(const std::vector<std::wstring>& paths) {
    // Each path ends with a null and the list with one more; an empty list
    // still gets two, as the shell writes it.
    std::size_t chars = paths.empty() ? 2 : 1;
    for (const std::wstring& path : paths) chars += path.size() + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    if (!memory) return nullptr;
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto* list = reinterpret_cast<wchar_t*>(header + 1);
    for (const std::wstring& path : paths) {
        std::copy(path.begin(), path.end(), list);
        list += path.size() + 1;
    }
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

}  // namespace kestrune::tools
