#include "platform/shell_drop.h"

#include <shlobj.h>

#include <optional>

#include "platform/wide.h"

namespace kestrune {

namespace {

DragQueryFileWFn QUERY() { return SYSTEM_CALLS.DragQueryFileW.GET(); }

std::uint32_t QUERY_COUNT(HDROP drop) { return QUERY() ? QUERY()(drop, 0xFFFFFFFF, nullptr, 0) : 0; }

std::u16string QUERY_FILE(HDROP drop, std::uint32_t index) {
    const UINT length = QUERY()(drop, index, nullptr, 0);
    if (length == 0) return {};
    std::wstring path(static_cast<std::size_t>(length) + 1, L'\0');
    const UINT copied = QUERY()(drop, index, path.data(), length + 1);
    path.resize(copied <= length ? copied : length);
    return U16(path);
}

// The DROPFILES block behind the handle, read once; nothing when it is not
// laid out as expected.
std::optional<std::vector<std::u16string>> READ_DROP_FILES(HDROP drop) {
    const SIZE_T size = GlobalSize(drop);
    if (size < sizeof(DROPFILES)) return std::nullopt;
    const auto* block = static_cast<const BYTE*>(GlobalLock(drop));
    if (!block) return std::nullopt;
    std::optional<std::vector<std::u16string>> paths;
    const auto* header = reinterpret_cast<const DROPFILES*>(block);
    if (header->pFiles >= sizeof(DROPFILES) && header->pFiles < size) {
        paths.emplace();
        const SIZE_T unit = header->fWide ? sizeof(wchar_t) : 1;
        SIZE_T at = header->pFiles;
        for (;;) {
            SIZE_T end = at;
            while (end + unit <= size && (header->fWide ? *reinterpret_cast<const wchar_t*>(block + end) != 0
                                                        : block[end] != 0)) {
                end += unit;
            }
            if (end + unit > size) {  // no terminating null inside the block
                paths.reset();
                break;
            }
            if (end == at) break;  // the empty string that ends the list
            if (header->fWide) {
                paths->push_back(U16(std::wstring_view(reinterpret_cast<const wchar_t*>(block + at), (end - at) / unit)));
            } else {
                const int chars = MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(block + at),
                                                      static_cast<int>(end - at), nullptr, 0);
                std::wstring wide(static_cast<std::size_t>(chars), L'\0');
                MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(block + at), static_cast<int>(end - at),
                                    wide.data(), chars);
                paths->push_back(U16(wide));
            }
            at = end + unit;
        }
    }
    GlobalUnlock(drop);
    return paths;
}

}  // namespace

void DRAG_ACCEPT_FILES(HWND window, bool accept) {
    // DragAcceptFiles sets or clears exactly this style. Setting it here keeps
    // shell32, a heavy DLL, from loading at every start; it loads with the
    // first drop instead.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    SetWindowLongPtrW(window, GWL_EXSTYLE, accept ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES);
    if (accept) ALLOW_DROP_MESSAGES(window);
}

bool ALLOW_DROP_MESSAGES(HWND window, ChangeWindowMessageFilterExFn filter) {
    if (!filter) {
        // Windows 7 and later; user32 is loaded already.
        filter = SYSTEM_CALLS.ChangeWindowMessageFilterEx.GET();
    }
    if (!filter) return false;
    bool allowed = true;
    for (const UINT message : DROP_FILTER_MESSAGES) {
        allowed = filter(window, message, MSGFLT_ALLOW, nullptr) != FALSE && allowed;
    }
    return allowed;
}

std::vector<std::u16string> DRAG_QUERY_FILES(HDROP drop) {
    const std::uint32_t count = QUERY_COUNT(drop);
    std::optional<std::vector<std::u16string>> paths = READ_DROP_FILES(drop);
    if (paths && paths->size() == count) return std::move(*paths);
    std::vector<std::u16string> queried;
    queried.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) queried.push_back(QUERY_FILE(drop, i));
    return queried;
}

void RELEASE_DROP(HDROP drop, DragFinishFn finish) {
    if (finish) {
        finish(drop);
    } else {
        GlobalFree(drop);
    }
}

void DRAG_FINISH(HDROP drop) {
    RELEASE_DROP(drop, SYSTEM_CALLS.DragFinish.GET());
}

}  // namespace kestrune
