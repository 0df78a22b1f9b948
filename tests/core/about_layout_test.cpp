#include "core/about_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "u16_print.h"

namespace kestrune {
namespace {

using PLACE = std::array<double, 4>;  // left, top, width, height: gtest prints it whole

PLACE OF(const TWIPS_RECT& r) { return {r.left, r.top, r.width, r.height}; }

// A 32 × 32 icon at 15 twips a pixel, the identity's texts as a 9.75 pt
// window font and a 36 pt product name measure them, buttons as designed.
ABOUT_MEASURES TYPICAL() {
    ABOUT_MEASURES m;
    m.icon = {.width = 480, .height = 480};
    m.texts[0] = {.width = 1620, .height = 180};  // "File Kestrune Tool"
    m.texts[1] = {.width = 2850, .height = 720};  // "Kestrune" at 36 pt
    m.texts[2] = {.width = 660, .height = 180};   // "Ver 1.31"
    m.texts[3] = {.width = 3000, .height = 360};  // notice and contact line
    m.frame = {.width = 90, .height = 405};
    return m;
}

using CHANGE = void (*)(ABOUT_MEASURES&);

ABOUT_LAYOUT ARRANGE_TYPICAL(CHANGE change) {
    ABOUT_MEASURES m = TYPICAL();
    if (change != nullptr) change(m);
    return ABOUT_ARRANGE(m);
}

// The worked example the tables below vary: the text column starts at 780,
// label 2 is the widest label and ends at 4390, so the client area is 4590
// wide; the rows start at 480, 1400 (label 3 at 1600) and 2160 (buttons), and
// the client area ends 400 below the buttons at 2935.
TEST(AboutArrange, PlacesEveryControlOfATypicalBox) {
    const ABOUT_LAYOUT l = ABOUT_ARRANGE(TYPICAL());
    EXPECT_EQ(OF(l.Picture1), (PLACE{100, 100, 480, 480}));
    EXPECT_EQ(OF(l.Label1[0]), (PLACE{780, 100, 1620, 180}));
    EXPECT_EQ(OF(l.Label1[1]), (PLACE{780, 480, 2850, 720}));
    EXPECT_EQ(OF(l.Label1[2]), (PLACE{3730, 1020, 660, 180}));
    EXPECT_EQ(OF(l.Label1[3]), (PLACE{795, 1600, 3000, 360}));
    EXPECT_EQ(OF(l.Command1[0]), (PLACE{980, 2160, 1215, 375}));
    EXPECT_EQ(OF(l.Command1[1]), (PLACE{2395, 2160, 1215, 375}));
    EXPECT_EQ(l.outer_width, 4680);
    EXPECT_EQ(l.outer_height, 3340);
}

TEST(AboutArrange, VersionSitsOnTheProductNamesBottomEdge) {
    struct Case {
        const char* what;
        double name_height, version_height;
        double version_top;  // bottom edge on the name's: 480 + name height
        double notice_top;   // 400 below the name's bottom edge, rounded
    };
    const Case cases[] = {
        {"36 pt name, 9.75 pt version", 720, 180, 1020, 1600},
        {"equal heights", 180, 180, 480, 1060},
        {"version taller: it starts above the row", 150, 180, 450, 1030},
        {"fractions kept in the version's top", 727.25, 180.5, 1026.75, 1607},
        {"row after the name rounds 1406.5 to even", 726.5, 180, 1026.5, 1606},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ABOUT_MEASURES m = TYPICAL();
        m.texts[1].height = c.name_height;
        m.texts[2].height = c.version_height;
        const ABOUT_LAYOUT l = ABOUT_ARRANGE(m);
        EXPECT_EQ(OF(l.Label1[1]), (PLACE{780, 480, 2850, c.name_height}));
        EXPECT_EQ(OF(l.Label1[2]), (PLACE{3730, c.version_top, 660, c.version_height}));
        EXPECT_EQ(l.Label1[3].top, c.notice_top);
    }
}

// Each row starts a rounded 200 below the one above; a half goes to the even
// neighbour, which half-up rounding would miss by one twip all the way down.
TEST(AboutArrange, RowTopsRoundHalfToEven) {
    struct Case {
        const char* what;
        CHANGE change;
        double name_top, notice_top, buttons_top, outer_height;
    };
    const Case cases[] = {
        {"typical", nullptr, 480, 1600, 2160, 3340},
        {"480.5 under the comments", [](ABOUT_MEASURES& m) { m.texts[0].height = 180.5; }, 480, 1600, 2160, 3340},
        {"481.5 under the comments", [](ABOUT_MEASURES& m) { m.texts[0].height = 181.5; }, 482, 1602, 2162, 3342},
        {"1400.5 under the name", [](ABOUT_MEASURES& m) { m.texts[1].height = 720.5; }, 480, 1600, 2160, 3340},
        {"1401.5 under the name", [](ABOUT_MEASURES& m) { m.texts[1].height = 721.5; }, 480, 1602, 2162, 3342},
        {"2160.5 under the notice", [](ABOUT_MEASURES& m) { m.texts[3].height = 360.5; }, 480, 1600, 2160, 3340},
        {"2161.5 under the notice", [](ABOUT_MEASURES& m) { m.texts[3].height = 361.5; }, 480, 1600, 2162, 3342},
        {"2734.5 under the buttons", [](ABOUT_MEASURES& m) { m.buttons[0].height = 374.5; }, 480, 1600, 2160, 3339},
        {"2735.5 under the buttons", [](ABOUT_MEASURES& m) { m.buttons[0].height = 375.5; }, 480, 1600, 2160, 3341},
        {"only ID Copy's height counts", [](ABOUT_MEASURES& m) { m.buttons[1].height = 1000; }, 480, 1600, 2160, 3340},
        {"a tall icon pushes no row down", [](ABOUT_MEASURES& m) { m.icon.height = 3000; }, 480, 1600, 2160, 3340},
        {"the frame is added unrounded", [](ABOUT_MEASURES& m) { m.frame.height = 405.5; }, 480, 1600, 2160, 3340.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ABOUT_LAYOUT l = ARRANGE_TYPICAL(c.change);
        EXPECT_EQ(l.Label1[1].top, c.name_top);
        EXPECT_EQ(l.Label1[3].top, c.notice_top);
        EXPECT_EQ(l.Command1[0].top, c.buttons_top);
        EXPECT_EQ(l.Command1[1].top, c.buttons_top);
        EXPECT_EQ(l.outer_height, c.outer_height);
    }
}

TEST(AboutArrange, WindowWidthFollowsLabels0And2And3) {
    struct Case {
        const char* what;
        CHANGE change;
        double outer_width;  // frame 90 + widest right edge, rounded + 200
    };
    const Case cases[] = {
        {"label 2 widest, ends at 4390", nullptr, 4680},
        {"label 0 widest, ends at 5780", [](ABOUT_MEASURES& m) { m.texts[0].width = 5000; }, 6070},
        {"label 3 widest from its provisional 200", [](ABOUT_MEASURES& m) { m.texts[3].width = 6000; }, 6490},
        // Label 1 itself never counts; it only carries label 2 along, to 11540.
        {"very wide product name", [](ABOUT_MEASURES& m) { m.texts[1].width = 10000; }, 11830},
        // The icon only moves the text column, to 2300: label 2 ends at 5910.
        {"very wide icon", [](ABOUT_MEASURES& m) { m.icon.width = 2000; }, 6200},
        {"wide buttons do not widen it", [](ABOUT_MEASURES& m) { m.buttons[0].width = m.buttons[1].width = 3000; },
         4680},
        {"right edge 4390.5 rounds to even", [](ABOUT_MEASURES& m) { m.texts[2].width = 660.5; }, 4680},
        {"right edge 4391.5 rounds to even", [](ABOUT_MEASURES& m) { m.texts[2].width = 661.5; }, 4682},
        {"the frame is added unrounded", [](ABOUT_MEASURES& m) { m.frame.width = 90.5; }, 4680.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ARRANGE_TYPICAL(c.change).outer_width, c.outer_width);
    }
}

// Narrow labels: label 0 ends at 780 + width, label 2 at 1180, label 3 at 1700.
void NARROW(ABOUT_MEASURES& m, double comments_width) {
    m.texts[0].width = comments_width;
    m.texts[1].width = 100;
    m.texts[2].width = 200;
    m.texts[3].width = 1500;
}

TEST(AboutArrange, ButtonsCentred200ApartIdCopyLeft) {
    struct Case {
        const char* what;
        CHANGE change;
        double id_copy_left, ok_left;
        double outer_width;
    };
    const Case cases[] = {
        {"client 4590: 980 either side", nullptr, 980, 2395, 4680},
        {"client 4591: the odd twip goes right", [](ABOUT_MEASURES& m) { m.texts[2].width = 661; }, 980, 2395, 4681},
        {"unequal buttons",
         [](ABOUT_MEASURES& m) {
             m.buttons[0].width = 1500;
             m.buttons[1].width = 900;
         },
         995, 2695, 4680},
        {"spare 1959.75 rounded, the second left keeps the fraction",
         [](ABOUT_MEASURES& m) { m.buttons[0].width = 1215.25; }, 980, 2395.25, 4680},
        // Client 1980 is 650 short of the buttons and their gap; the window stays.
        {"buttons wider than the client area", [](ABOUT_MEASURES& m) { NARROW(m, 1000); }, -325, 1090, 2070},
        // Spare -649: div truncates toward zero, to -324, not down to -325.
        {"odd negative spare width", [](ABOUT_MEASURES& m) { NARROW(m, 1001); }, -324, 1091, 2071},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ABOUT_LAYOUT l = ARRANGE_TYPICAL(c.change);
        EXPECT_EQ(l.Command1[0].left, c.id_copy_left);
        EXPECT_EQ(l.Command1[1].left, c.ok_left);
        EXPECT_EQ(l.outer_width, c.outer_width);
    }
}

TEST(AboutArrange, NoticeCentredInTheFinalClientArea) {
    struct Case {
        const char* what;
        CHANGE change;
        double notice_left;
    };
    const Case cases[] = {
        {"client 4590, notice 3000", nullptr, 795},
        {"odd remainder 1591", [](ABOUT_MEASURES& m) { m.texts[3].width = 2999; }, 795},
        {"remainder 1589.25 rounded", [](ABOUT_MEASURES& m) { m.texts[3].width = 3000.75; }, 794},
        {"narrow notice", [](ABOUT_MEASURES& m) { m.texts[3].width = 100; }, 2245},
        {"the notice sets the width: 200 either side", [](ABOUT_MEASURES& m) { m.texts[3].width = 6000; }, 200},
        {"wider comments widen the client area to 5980", [](ABOUT_MEASURES& m) { m.texts[0].width = 5000; }, 1490},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ABOUT_LAYOUT l = ARRANGE_TYPICAL(c.change);
        EXPECT_EQ(l.Label1[3].left, c.notice_left);
        EXPECT_EQ(l.Label1[3].top, 1600);
    }
}

TEST(AboutArrange, AbsurdMeasuresSaturateInsteadOfWrapping) {
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    ABOUT_MEASURES m = TYPICAL();
    m.texts[0].height = 1e10;
    const ABOUT_LAYOUT l = ABOUT_ARRANGE(m);
    EXPECT_EQ(l.Label1[1].top, highest);
    EXPECT_EQ(l.Label1[3].top, highest);  // the whole-number sum row + 200 stops at the limit too
    EXPECT_EQ(l.Command1[0].top, highest);
    EXPECT_EQ(l.outer_height, 405 + highest + 200);
}

TEST(AboutRoundTwips, NearestWithHalvesToEvenWithin32Bits) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int32_t rounded;
    };
    const Case cases[] = {
        // Halves go to the even neighbour, on both sides of 0.
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        // Anything else to the nearest.
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {-7.25, -7},
        {1440, 1440},
        // Beyond 32 bits: the nearest limit, even after rounding up to it.
        {2147483647.4, highest},
        {2147483647.5, highest},
        {-2147483648.5, lowest},
        {-2147483649.0, lowest},
        {1e12, highest},
        {-1e12, lowest},
        {infinity, highest},
        {-infinity, lowest},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ROUND_TWIPS(c.value), c.rounded) << c.value;
}

// A monitor without a taskbar: its work area is all of it.
MONITOR_AREA BARE(SCREEN_AREA area) { return {area, area, false}; }

TEST(AboutFormCenter, CentresOverTheMainWindowWithinTheScreen) {
    struct Case {
        const char* what;
        FORM_CENTER_INPUT input;
        float left, top;
    };
    // Screen 19200 × 14400; the box 4680 × 3340; the main window 9000 × 1600
    // unless a case moves or resizes it.
    const MONITOR_AREAS screen{BARE({0, 0, 19200, 14400})};
    const Case cases[] = {
        {"middle", {1395, 2310, 9000, 1600, 4680, 3340, screen}, 3555, 1440},
        {"near the left edge", {0, 2310, 3000, 1600, 4680, 3340, screen}, 0, 1440},
        {"near the top edge", {1395, 0, 9000, 1600, 4680, 3340, screen}, 3555, 0},
        {"near the right edge", {17000, 2310, 9000, 1600, 4680, 3340, screen}, 14520, 1440},
        {"near the bottom edge", {1395, 13000, 9000, 1600, 4680, 3340, screen}, 3555, 11060},
        {"larger than the screen: title bar and left edge on it", {1395, 2310, 9000, 1600, 20000, 15000, screen}, 0, 0},
        {"wider than the screen only", {1395, 2310, 9000, 1600, 20000, 3340, screen}, 0, 1440},
        {"larger, over a main window beyond the top left", {-30000, -30000, 9000, 1600, 20000, 15000, screen}, 0, 0},
        {"half twips kept", {1395, 2310, 9001, 1601, 4680, 3340, screen}, 3555.5, 1440.5},
        {"quarter twips kept", {1395, 2310, 9000.5, 1599.5, 4680, 3340, screen}, 3555.25, 1439.75},
        {"half twips at the far edges", {17000, 13000, 9000, 1600, 4680.5, 3340.5, screen}, 14519.5, 11059.5},
        {"no monitor known: centred only", {17000, 13000, 9000, 1600, 4680, 3340, {}}, 19160, 12130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FORM_POSITION p = FORM_CENTER_POSITION(c.input);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
}

TEST(AboutFormCenter, KeepsClearOfTheTaskbarEvenWhenCentredOnTheScreen) {
    struct Case {
        const char* what;
        SCREEN_AREA work;  // the screen less a 600 twips taskbar
        float main_left, main_top;
        float left, top;
    };
    // Screen 19200 × 14400; the box 4680 × 3340 over a main window of 9000 × 1600.
    const Case cases[] = {
        {"bottom bar, the box on the screen but partly under it", {0, 0, 19200, 13800}, 1395, 11500, 3555, 10460},
        {"bottom bar, clear of it", {0, 0, 19200, 13800}, 1395, 2310, 3555, 1440},
        {"top bar, the box on the screen but partly under it", {0, 600, 19200, 14400}, 1395, 900, 3555, 600},
        {"left bar", {600, 0, 19200, 14400}, -2000, 2310, 600, 1440},
        {"right bar", {0, 0, 18600, 14400}, 15000, 2310, 13920, 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FORM_POSITION p =
            FORM_CENTER_POSITION({c.main_left, c.main_top, 9000, 1600, 4680, 3340, {{{0, 0, 19200, 14400}, c.work}}});
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
    // Larger than the work area: on its top and left, whichever side the bar is on.
    const SCREEN_AREA works[] = {
        {0, 0, 19200, 13800}, {0, 600, 19200, 14400}, {600, 0, 19200, 14400}, {0, 0, 18600, 14400}};
    for (const SCREEN_AREA& work : works) {
        const FORM_POSITION p =
            FORM_CENTER_POSITION({1395, 2310, 9000, 1600, 20000, 15000, {{{0, 0, 19200, 14400}, work}}});
        EXPECT_EQ(p.left, work.left);
        EXPECT_EQ(p.top, work.top);
    }
}

TEST(AboutFormCenter, KeepsToTheMonitorTheBoxLandsOn) {
    struct Case {
        const char* what;
        float main_left, main_top;
        float left, top;
    };
    // The primary 19200 × 14400 at 0, 0; a second one of 28800 × 16200 to
    // its right, its top 1800 higher; one left of the primary with its
    // taskbar on its left side, and one above it. The box 4680 × 3340 over a
    // main window of 9000 × 1600.
    const MONITOR_AREAS monitors{
        BARE({0, 0, 19200, 14400}),
        BARE({19200, -1800, 48000, 14400}),
        {{-19200, 0, 0, 14400}, {-18600, 0, 0, 14400}},
        BARE({0, -14400, 19200, 0}),
    };
    const Case cases[] = {
        {"on the second monitor, clear of its edges", 30000, 2000, 32160, 1130},
        {"near the second monitor's top: pushed to its top, above the primary's", 30000, -1800, 32160, -1800},
        {"near the second monitor's right edge", 43000, 2000, 43320, 1130},
        {"near the second monitor's bottom", 30000, 13800, 32160, 11060},
        {"mostly on the second monitor: its left edge", 16000, 2000, 19200, 1130},
        {"mostly on the primary: its right edge", 13000, 2000, 14520, 1130},
        {"on the left monitor, clear of its edges", -15000, 2000, -12840, 1130},
        {"on the left monitor, beyond its left edge: right of its taskbar", -21000, 2000, -18600, 1130},
        {"on the monitor above, near its top", 2000, -14400, 4160, -14400},
        {"on the monitor above, near its bottom: kept off the primary", 2000, -1000, 4160, -3340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FORM_POSITION p = FORM_CENTER_POSITION({c.main_left, c.main_top, 9000, 1600, 4680, 3340, monitors});
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
}

TEST(AboutVersionText, MinorPaddedToTwoDigits) {
    struct Case {
        std::uint16_t major, minor;
        const char16_t* text;
    };
    const Case cases[] = {
        {1, 31, u"Ver 1.31"},
        {1, 5, u"Ver 1.05"},
        {1, 0, u"Ver 1.00"},
        {1, 10, u"Ver 1.10"},
        {12, 7, u"Ver 12.07"},
        {1, 123, u"Ver 1.123"},
        {65535, 65535, u"Ver 65535.65535"},
    };
    for (const Case& c : cases) EXPECT_EQ(VERSION_TEXT(c.major, c.minor), c.text) << TO_UTF8(c.text);
}

TEST(AboutVersionText, RevisionIsNotPadded) {
    struct Case {
        std::uint16_t revision;
        const char16_t* text;
    };
    const Case cases[] = {{17, u"Revision=17"}, {5, u"Revision=5"}, {0, u"Revision=0"}, {65535, u"Revision=65535"}};
    for (const Case& c : cases) EXPECT_EQ(REVISION_TEXT(c.revision), c.text) << TO_UTF8(c.text);
}

}  // namespace
}  // namespace kestrune
