#include "main_window/drop_files.h"

#include "main_window/main_window.h"
#include "platform/shell_drop.h"

namespace kestrune {

std::vector<std::u16string> DD_LIST;
std::int32_t DD_COUNT = 0;

void DD_START(MainWindow& mf) {
    DRAG_ACCEPT_FILES(mf.HANDLE(), true);
    mf.WinMsg1.ON_MESSAGE([&mf](UINT message, WPARAM first) { DD_RECEIVE(mf, message, first); });
    mf.WinMsg1.SET_WINDOW(mf.HANDLE());
    mf.WinMsg1.SET_MESSAGE0(DROP_MESSAGE);
}

void DD_RECEIVE(MainWindow& mf, UINT message, WPARAM first_parameter) {
    // Disarmed first, so that no second report can arrive while this one is handled.
    mf.WinMsg1.SET_MESSAGE0(0);
    if (message != DROP_MESSAGE) {
        // Only WM_DROPFILES is ever armed; anything else is not ours to act on.
        mf.WinMsg1.SET_MESSAGE0(DROP_MESSAGE);
        return;
    }
    HDROP drop = reinterpret_cast<HDROP>(first_parameter);
    const std::uint32_t count = DRAG_QUERY_COUNT(drop);
    const std::size_t needed = static_cast<std::size_t>(DD_COUNT) + count;
    if (DD_LIST.size() < needed) DD_LIST.resize(needed);
    for (std::uint32_t i = 0; i < count; ++i) DD_LIST[DD_COUNT + i] = DRAG_QUERY_FILE(drop, i);
    DD_COUNT += static_cast<std::int32_t>(count);
    DD_FLUSH(mf);
    DRAG_FINISH(drop);
}

void DD_FLUSH(MainWindow& mf) {
    while (DD_COUNT != 0) {
        mf.DD_EXEC(DD_LIST[static_cast<std::size_t>(DD_COUNT - 1)]);
        --DD_COUNT;
    }
    mf.WinMsg1.SET_MESSAGE0(DROP_MESSAGE);
}

}  // namespace kestrune
