// The program starts under Wine, shows its window to other processes and ends
// when that window is closed.
#include <gtest/gtest.h>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

TEST(Pipeline, StartsShowsItsWindowAndEndsWhenClosed) {
    DELETE_SETTINGS();
    KestruneProcess program;
    ASSERT_TRUE(program.START(L""));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WINDOW_TEXT(window), L"Kestrune");
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
