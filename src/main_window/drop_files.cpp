#include "main_window/drop_files.h"

#include <utility>

#include "main_window/main_window.h"
#include "platform/shell_drop.h"

namespace kestrune {

std::vector<std::u16string> DD_LIST;
std::int32_t DD_COUNT = 0;

void DD_START(MainWindow& mf) {
    DRAG_ACCEPT_FILES(mf.WINDOW(), true);
    mf.WinMsg1.SET_WINDOW(mf.WINDOW());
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
    std::vector<std::u16string> paths = DRAG_QUERY_FILES(drop);
    const std::size_t first = static_cast<std::size_t>(DD_COUNT);
    if (DD_LIST.size() < first + paths.size()) DD_LIST.resize(first + paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) DD_LIST[first + i] = std::move(paths[i]);
    DD_COUNT += static_cast<std::int32_t>(paths.size());
    DD_FLUSH(mf);
    DRAG_FINISH(drop);
}

void DD_FLUSH(MainWindow& mf) {
    // Nothing is painted until the flush ends, so the text box itself is
    // given only the text that stays: with thousands of paths, setting each
    // in turn would take seconds.
    mf.HOLD_TEXT1(true);
    while (DD_COUNT != 0) {
        mf.DD_EXEC(DD_LIST[static_cast<std::size_t>(DD_COUNT - 1)]);
        --DD_COUNT;
    }
    mf.HOLD_TEXT1(false);
    mf.WinMsg1.SET_MESSAGE0(DROP_MESSAGE);
}

}  // namespace kestrune
