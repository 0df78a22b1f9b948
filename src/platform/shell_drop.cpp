#include "platform/shell_drop.h"

#include "platform/system_library.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

using DragAcceptFilesFn = void(WINAPI*)(HWND, BOOL);
using DragQueryFileWFn = UINT(WINAPI*)(HDROP, UINT, LPWSTR, UINT);
using DragFinishFn = void(WINAPI*)(HDROP);

DragQueryFileWFn QUERY() {
    static const auto query = SYSTEM_FUNCTION<DragQueryFileWFn>(L"shell32.dll", "DragQueryFileW");
    return query;
}

}  // namespace

void DRAG_ACCEPT_FILES(HWND window, bool accept) {
    static const auto accept_files = SYSTEM_FUNCTION<DragAcceptFilesFn>(L"shell32.dll", "DragAcceptFiles");
    if (accept_files) accept_files(window, accept ? TRUE : FALSE);
}

std::uint32_t DRAG_QUERY_COUNT(HDROP drop) { return QUERY() ? QUERY()(drop, 0xFFFFFFFF, nullptr, 0) : 0; }

std::u16string DRAG_QUERY_FILE(HDROP drop, std::uint32_t index) {
    if (!QUERY()) return {};
    const UINT length = QUERY()(drop, index, nullptr, 0);
    if (length == 0) return {};
    std::wstring path(static_cast<std::size_t>(length) + 1, L'\0');
    const UINT copied = QUERY()(drop, index, path.data(), length + 1);
    path.resize(copied <= length ? copied : length);
    return U16(path);
}

void DRAG_FINISH(HDROP drop) {
    static const auto finish = SYSTEM_FUNCTION<DragFinishFn>(L"shell32.dll", "DragFinish");
    if (finish) finish(drop);
}

}  // namespace kestrune
