// KESTRUNE.EXE on a desktop of two monitors side by side, the primary one and
// a smaller one to its right, as tests/e2e/two_monitors.sh sets them up under
// Wine: where the window comes back to and where the About box opens. Where
// only one monitor can be seen the tests skip themselves, unless the script
// asked for two.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

constexpr int HLP_ABOUT = 204;
constexpr wchar_t ABOUT_CLASS[] = L"KestruneAbout";

std::vector<MONITORINFO> MONITORS() {
    std::vector<MONITORINFO> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM into) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) reinterpret_cast<std::vector<MONITORINFO>*>(into)->push_back(info);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::string SHOW(const RECT& r) {
    std::ostringstream out;
    out << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
    return out.str();
}

bool INSIDE(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Stored positions are twips at the system DPI.
std::wstring TWIPS(int pixels) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return std::to_wstring(MulDiv(pixels, 1440, dpi));
}

class TwoMonitors : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<MONITORINFO> monitors = MONITORS();
        std::string seen;
        for (const MONITORINFO& m : monitors) {
            seen += " " + SHOW(m.rcMonitor) + (m.dwFlags & MONITORINFOF_PRIMARY ? " (primary)" : "");
            if (m.dwFlags & MONITORINFOF_PRIMARY) primary = m.rcMonitor;
        }
        bool found = false;
        bool listed_on_the_primary = false;
        for (const MONITORINFO& m : monitors) {
            if (m.dwFlags & MONITORINFOF_PRIMARY) continue;
            if (m.rcMonitor.left == primary.right) {
                second = m.rcMonitor;
                second_work = m.rcWork;
                found = true;
            }
            listed_on_the_primary = listed_on_the_primary || EqualRect(&m.rcMonitor, &primary);
        }
        if (found) {
            DELETE_SETTINGS();
            return;
        }
        // Wine 10 lists the second Xinerama head but gives it the primary's
        // rectangle and display mode; only its work area is right.
        if (listed_on_the_primary) {
            GTEST_SKIP() << "Wine " << WINE_VERSION() << " gives the second monitor the primary's rectangle:" << seen
                         << "; two monitors cannot be shown this way";
        }
        if (GetEnvironmentVariableW(L"KESTRUNE_TWO_MONITORS", nullptr, 0) != 0) {
            FAIL() << "two monitors side by side asked for, Wine " << WINE_VERSION() << " shows:" << seen;
        }
        GTEST_SKIP() << "one monitor; tests/e2e/two_monitors.sh runs these on two";
    }

    // Starts the program at the stored place and waits for its window.
    HWND START_AT(KestruneProcess& program, int top, int left) {
        WRITE_SETTING(L"Top", TWIPS(top));
        WRITE_SETTING(L"Left", TWIPS(left));
        if (!program.START(L"")) return nullptr;
        return program.WAIT_MAIN_WINDOW();
    }
    static RECT RECT_OF(HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    RECT primary{};
    RECT second{};
    RECT second_work{};
};

TEST_F(TwoMonitors, AStoredPlaceComesBackWholeOnTheSecondMonitor) {
    enum Expected { KEPT, BOTTOM_ON_ITS_BOTTOM, RIGHT_ON_ITS_RIGHT };
    const struct {
        const char* what;
        int top, left;
        Expected expected;
    } cases[] = {
        {"on the second monitor: kept", second.top + 100, second.left + 80, KEPT},
        // Lower than the second monitor is high, not than the primary.
        {"near its bottom: up onto it", second.bottom - 40, second.left + 80, BOTTOM_ON_ITS_BOTTOM},
        {"beyond the right edge of both: back on the nearest", second.top + 100, second.right + 200,
         RIGHT_ON_ITS_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KestruneProcess program;
        HWND window = START_AT(program, c.top, c.left);
        ASSERT_NE(window, nullptr);
        const RECT outer = RECT_OF(window);
        EXPECT_TRUE(INSIDE(outer, second_work)) << SHOW(outer) << " on " << SHOW(second_work);
        EXPECT_EQ(outer.top, c.expected == BOTTOM_ON_ITS_BOTTOM ? second_work.bottom - (outer.bottom - outer.top)
                                                                : c.top);
        EXPECT_EQ(outer.left, c.expected == RIGHT_ON_ITS_RIGHT ? second_work.right - (outer.right - outer.left)
                                                               : c.left);
        // The close stores where it stood: the next start comes back there.
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WAIT_EXIT(), 0u);
        EXPECT_EQ(READ_SETTING(L"Top"), TWIPS(outer.top));
        EXPECT_EQ(READ_SETTING(L"Left"), TWIPS(outer.left));
    }
}

TEST_F(TwoMonitors, TheAboutBoxOpensOnTheMonitorOfTheMainWindow) {
    // The main window on the second monitor's bottom edge: the box, taller,
    // centred over it would reach below that monitor, though not below the
    // primary, which is higher.
    KestruneProcess program;
    HWND window = START_AT(program, second.bottom, second.left + 100);
    ASSERT_NE(window, nullptr);
    const RECT main = RECT_OF(window);
    ASSERT_EQ(main.bottom, second_work.bottom);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(HLP_ABOUT, 0), 0);
    HWND box = program.WAIT_WINDOW(ABOUT_CLASS);
    ASSERT_NE(box, nullptr);
    const RECT own = RECT_OF(box);
    ASSERT_GT(own.bottom - own.top, main.bottom - main.top);
    EXPECT_TRUE(INSIDE(own, second_work)) << SHOW(own) << " on " << SHOW(second_work);
    EXPECT_EQ(own.bottom, second_work.bottom);
    EXPECT_NEAR(own.left + own.right, main.left + main.right, 2);  // still centred across
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    for (int i = 0; i < 250 && IsWindow(box); ++i) Sleep(20);
    EXPECT_FALSE(IsWindow(box));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
