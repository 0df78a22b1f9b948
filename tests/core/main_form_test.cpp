#include "core/main_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/texts.h"
#include "core/number_text.h"
#include "core/text.h"
#include "u16_print.h"

namespace kestrune {
namespace {

TEST(PositionFromText, KeepsWhatAWindowCanTakeAndReadsTheRestAsZero) {
    struct Case {
        const char16_t* text;
        int dpi;
        float twips;
    };
    const Case cases[] = {
        {u"1290", 96, 1290.0f},  {u"-555", 96, -555.0f},   {u"  7.5e2", 96, 750.0f},
        {u"abc", 96, 0.0f},      {u"", 96, 0.0f},          {u"NaN", 96, 0.0f},
        {u"-Infinity", 96, 0.0f}, {u"1e39", 96, 0.0f},     {u"-1e39", 96, 0.0f},
        {u"1e300", 96, 0.0f},    {u"491505", 96, 491505.0f},  // 32767 pixels
        {u"491520", 96, 0.0f},   {u"-491520", 96, -491520.0f}, // -32768 pixels
        {u"-491535", 96, 0.0f},  {u"491505", 192, 0.0f},   {u"245752", 192, 245752.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(POSITION_FROM_TEXT(c.text, c.dpi), c.twips) << TO_UTF8(c.text);
}

// A monitor without a taskbar: its work area is all of it.
MONITOR_AREA BARE(SCREEN_AREA area, bool primary = false) { return {area, area, primary}; }
TEST(ClampToMonitor, KeepsAWindowThatCanBeSeenWholeAndBringsTheRestIntoTheWorkArea) {
    struct Case {
        const char* what;
        WINDOW_POSITION in;
        float height, width;
        WINDOW_POSITION out;
    };
    // One 15360 x 11520 twips screen (1024 x 768 pixels at 96 dpi).
    const MONITOR_AREAS screen{BARE({0, 0, 15360, 11520}, true)};
    const Case cases[] = {
        {"inside", {100, 200}, 1500, 7000, {100, 200}},
        {"exactly on the edges", {10020, 8360}, 1500, 7000, {10020, 8360}},
        {"at the top-left corner", {0, 0}, 1500, 7000, {0, 0}},
        {"bottom edge below the screen", {11000, 200}, 1500, 7000, {10020, 200}},
        {"right edge beyond the screen", {100, 9000}, 1500, 7000, {100, 8360}},
        {"both", {11000, 9000}, 1500, 7000, {10020, 8360}},
        {"above and left of the screen", {-300, -400}, 1500, 7000, {0, 0}},
        {"above only", {-1, 200}, 1500, 7000, {0, 200}},
        {"far above and far left", {-400000, -400000}, 1500, 7000, {0, 0}},
        {"larger than the screen: title bar and left edge in reach", {0, 0}, 12000, 16000, {0, 0}},
        {"larger, stored beyond the bottom right", {5000, 5000}, 12000, 16000, {0, 0}},
        {"taller only, stored above", {-3000, 500}, 12000, 7000, {0, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, c.height, c.width, screen);
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
}

TEST(ClampToMonitor, KeepsClearOfATaskbarOnAnySideOnlyForAWindowItMoves) {
    struct Case {
        const char* what;
        SCREEN_AREA work;  // the screen less a 600 twips (40 pixels) taskbar
        WINDOW_POSITION in;
        WINDOW_POSITION out;
    };
    // The screen 15360 x 11520 as above; the window 1500 high, 7000 wide.
    const Case cases[] = {
        {"bottom bar: over it, stays", {0, 0, 15360, 10920}, {10020, 100}, {10020, 100}},
        {"bottom bar: beyond the screen, lands above the bar", {0, 0, 15360, 10920}, {11000, 100}, {9420, 100}},
        {"bottom bar: above the screen, to its top", {0, 0, 15360, 10920}, {-500, 100}, {0, 100}},
        {"top bar: over it, stays", {0, 600, 15360, 11520}, {0, 100}, {0, 100}},
        {"top bar: off the top, lands below the bar", {0, 600, 15360, 11520}, {-500, 100}, {600, 100}},
        {"top bar: beyond the bottom", {0, 600, 15360, 11520}, {11000, 100}, {10020, 100}},
        {"left bar: over it, stays", {600, 0, 15360, 11520}, {100, 0}, {100, 0}},
        {"left bar: off the left, lands right of the bar", {600, 0, 15360, 11520}, {100, -500}, {100, 600}},
        {"right bar: over it, stays", {0, 0, 14760, 11520}, {100, 8360}, {100, 8360}},
        {"right bar: beyond the right, lands left of the bar", {0, 0, 14760, 11520}, {100, 9000}, {100, 7760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, 1500, 7000, {{{0, 0, 15360, 11520}, c.work, true}});
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
    // Larger than the work area: flush with the work area's top and left,
    // whichever side the bar is on.
    const SCREEN_AREA works[] = {
        {0, 0, 15360, 10920}, {0, 600, 15360, 11520}, {600, 0, 15360, 11520}, {0, 0, 14760, 11520}};
    for (const SCREEN_AREA& work : works) {
        const WINDOW_POSITION p = CLAMP_TO_MONITOR({3000, 3000}, 12000, 16000, {{{0, 0, 15360, 11520}, work, true}});
        EXPECT_EQ(p.top, work.top);
        EXPECT_EQ(p.left, work.left);
    }
}

// Windows 10 and later draw the resize border on the left, right and bottom
// invisible: a window snapped against an edge has it beyond the edge.
TEST(ClampToMonitor, LetsTheInvisibleResizeBorderReachPastTheEdges) {
    struct Case {
        const char* what;
        WINDOW_POSITION in;
        WINDOW_POSITION out;
    };
    // The screen 15360 x 11520 with a bottom taskbar of 600; the window 1500
    // high, 7000 wide, its border 105 twips (7 pixels at 96 dpi).
    const MONITOR_AREAS screen{{{0, 0, 15360, 11520}, {0, 0, 15360, 10920}, true}};
    const Case cases[] = {
        {"snapped to the left edge: stays", {100, -105}, {100, -105}},
        {"snapped to the right edge: stays", {100, 8465}, {100, 8465}},
        {"its border below the screen's bottom: stays", {10125, 100}, {10125, 100}},
        {"left by more than the border: moved wholly into the work area", {100, -500}, {100, 0}},
        {"right by more than the border", {100, 9000}, {100, 8360}},
        {"below the screen by more than the border: above the taskbar", {11000, 100}, {9420, 100}},
        {"its top above the screen: no border there", {-50, 100}, {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, 1500, 7000, screen, 105);
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
    // A border measured wider than the window is taken as half its height:
    // the window is still moved when more than that is off the screen.
    EXPECT_EQ(CLAMP_TO_MONITOR({100, -700}, 1500, 7000, screen, 100000).left, -700.0f);
    EXPECT_EQ(CLAMP_TO_MONITOR({100, -800}, 1500, 7000, screen, 100000).left, 0.0f);
}

TEST(ClampToMonitor, UsesTheMonitorTheWindowLandsOn) {
    struct Case {
        const char* what;
        WINDOW_POSITION in;
        WINDOW_POSITION out;
    };
    // The primary monitor 15360 x 11520 at 0, 0 and one more on each side of
    // it, the one on the left reaching higher and lower, with its taskbar on
    // its left side. The window 1500 high, 7000 wide.
    const MONITOR_AREAS monitors{
        BARE({0, 0, 15360, 11520}, true),
        BARE({15360, 0, 34560, 16200}),                         // right, taller
        {{-19200, -2000, 0, 12400}, {-18600, -2000, 0, 12400}},  // left, negative coordinates
        BARE({0, -10800, 19200, 0}),                            // above
        BARE({0, 11520, 15360, 23040}),                         // below
    };
    const Case cases[] = {
        {"closed on the right monitor: stays there", {12000, 20000}, {12000, 20000}},
        {"right monitor, past its bottom", {16000, 20000}, {14700, 20000}},
        {"right monitor, past its right edge", {1000, 30000}, {1000, 27560}},
        {"left monitor: negative coordinates kept", {-1500, -15000}, {-1500, -15000}},
        {"left monitor, over its taskbar: kept", {-1500, -19200}, {-1500, -19200}},
        {"left monitor, past its bottom", {12000, -15000}, {10900, -15000}},
        {"left monitor, its top above the primary's", {-2000, -12000}, {-2000, -12000}},
        {"left monitor, above its top and left of its left edge", {-2500, -19500}, {-2000, -18600}},
        {"above the primary", {-9000, 2000}, {-9000, 2000}},
        {"above, past its right edge", {-9000, 15000}, {-9000, 12200}},
        {"above, past its top", {-11000, 2000}, {-10800, 2000}},
        {"below the primary", {15000, 2000}, {15000, 2000}},
        {"below, past its bottom", {22000, 2000}, {21540, 2000}},
        {"straddling, mostly on the primary: its right edge", {1000, 10000}, {1000, 8360}},
        {"straddling, mostly on the right monitor: its left edge", {1000, 14000}, {1000, 15360}},
        {"straddling the primary and the one above", {-500, 2000}, {0, 2000}},
        {"on no monitor, nearest the right one", {1000, 40000}, {1000, 27560}},
        {"on no monitor, below the right one", {20000, 25000}, {14700, 25000}},
        {"on no monitor, far left: right of the left one's taskbar", {1000, -40000}, {1000, -18600}},
        {"on no monitor, far above: on the top one", {-30000, 5000}, {-10800, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, 1500, 7000, monitors);
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
    // Nothing known of the monitors: nothing to clamp to.
    const WINDOW_POSITION p = CLAMP_TO_MONITOR({50000, 50000}, 1500, 7000, {});
    EXPECT_EQ(p.top, 50000);
    EXPECT_EQ(p.left, 50000);
}

TEST(ClampToMonitor, ComparesInSinglePrecision) {
    // 16777217 is not a float: as a float sum the window fits exactly.
    const WINDOW_POSITION p = CLAMP_TO_MONITOR({16777216.0f, 0}, 1.0f, 1.0f, {BARE({0, 0, 10.0f, 16777217.0f})});
    EXPECT_EQ(p.top, 16777216.0f);
}

TEST(MonitorOf, PicksTheLargestOverlapElseTheNearest) {
    // The first monitor's taskbar takes its lower half: the choice goes by
    // the whole monitor, as Windows makes it.
    const MONITOR_AREAS monitors{
        {{0, 0, 100, 100}, {0, 0, 100, 50}}, BARE({100, 0, 300, 100}), BARE({-100, -50, 0, 150})};
    struct Case {
        const char* what;
        SCREEN_AREA window;
        int monitor;  // index, -1 for none
    };
    const Case cases[] = {
        {"inside the first", {10, 10, 50, 50}, 0},
        {"across two: the larger part", {80, 10, 140, 50}, 1},
        {"across two, equal parts: the first", {50, 10, 150, 50}, 0},
        {"across two, the larger part over the first's taskbar", {60, 60, 110, 90}, 0},
        {"on negative coordinates", {-90, -40, -10, 140}, 2},
        {"off to the right: nearest", {400, 10, 450, 50}, 1},
        {"off below the first", {30, 120, 70, 160}, 0},
        {"off to the far left: nearest", {-500, 0, -400, 50}, 2},
        {"no area, inside the second", {150, 50, 150, 50}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MONITOR_AREA* found = MONITOR_OF(monitors, c.window);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found - monitors.data(), c.monitor);
    }
    EXPECT_EQ(MONITOR_OF({}, {0, 0, 10, 10}), nullptr);
}

TEST(PrimaryWorkArea, IsWhereAWindowWithoutAStoredPlaceOpens) {
    const SCREEN_AREA left_bar{600, 0, 15360, 11520};
    const MONITOR_AREA primary{{0, 0, 15360, 11520}, left_bar, true};
    const MONITOR_AREA left = BARE({-19200, -2000, 0, 12400});
    const MONITOR_AREA top_bar{{0, -10800, 19200, 0}, {0, -10200, 19200, 0}};
    struct Case {
        const char* what;
        MONITOR_AREAS monitors;
        SCREEN_AREA work;
    };
    const Case cases[] = {
        {"the primary listed after a monitor left of it", {left, primary}, left_bar},
        {"the primary listed first", {primary, left}, left_bar},
        {"none marked primary: the first", {top_bar, left}, top_bar.work},
        {"no monitors", {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SCREEN_AREA work = PRIMARY_WORK_AREA(c.monitors);
        EXPECT_EQ(work.left, c.work.left);
        EXPECT_EQ(work.top, c.work.top);
        EXPECT_EQ(work.right, c.work.right);
        EXPECT_EQ(work.bottom, c.work.bottom);
    }
}

TEST(StoredPosition, RoundTripsAtTheSystemDpiOnEveryMonitor) {
    // Stored as twips at the system DPI, whatever the DPI of the monitor the
    // window stood on: every pixel position comes back exactly.
    for (const int system_dpi : {96, 120, 144, 168, 192, 240, 288}) {
        for (const int pixels : {-32768, -7681, -1921, -1, 0, 1, 7, 1279, 1920, 3839, 5759, 32767}) {
            const std::u16string stored = NUMBER_TO_TEXT(PIXELS_TO_TWIPS(pixels, system_dpi));
            EXPECT_EQ(TWIPS_TO_PIXELS(POSITION_FROM_TEXT(stored, system_dpi), system_dpi), pixels)
                << system_dpi << " dpi, " << pixels << " px stored as " << TO_UTF8(stored);
        }
    }
    // A single 96 dpi monitor keeps the figures it always had: 15 twips a pixel.
    EXPECT_EQ(NUMBER_TO_TEXT(PIXELS_TO_TWIPS(120, 96)), u"1800");
    EXPECT_EQ(NUMBER_TO_TEXT(PIXELS_TO_TWIPS(-7, 96)), u"-105");
}

TEST(MainFormArrange, KeepsTheDesignWhereTheFontFitsAndMakesRoomWhereItDoesNot) {
    struct Case {
        const char* what;
        int dpi;
        MF_FONT_MEASURES font;
        PIXEL_RECT label, check, text;
        int client_height;
    };
    // At 96 dpi the design is: label 4, 4, 61 x 17; check box 224, 4, 97 x 17;
    // text box 4, 24, 433 x 18; client 46 high.
    const Case cases[] = {
        {"Wine's default font: the design", 96, {13, 4, 40, 80}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 18}, 46},
        {"a line that just fits the text box", 96, {14, 4, 40, 80}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 18},
         46},
        {"Segoe UI 9 pt: a taller text box", 96, {16, 4, 45, 85}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 20},
         48},
        {"a line as tall as the row", 96, {17, 4, 40, 80}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 21}, 49},
        {"text at 150 %: taller rows, the text box lower", 96, {26, 4, 59, 108}, {4, 4, 61, 26}, {224, 4, 108, 26},
         {4, 33, 433, 30}, 67},
        {"a wider label caption", 96, {13, 4, 75, 80}, {4, 4, 75, 17}, {224, 4, 97, 17}, {4, 24, 433, 18}, 46},
        {"144 dpi, default font scaled: the design", 144, {20, 6, 58, 120}, {6, 6, 92, 26}, {336, 6, 146, 26},
         {6, 36, 650, 27}, 69},
        {"144 dpi, a tall font", 144, {39, 6, 90, 160}, {6, 6, 92, 39}, {336, 6, 160, 39}, {6, 49, 650, 45}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MF_LAYOUT layout = MF_ARRANGE(c.dpi, c.font);
        const struct {
            const PIXEL_RECT& got;
            const PIXEL_RECT& expected;
        } controls[] = {{layout.Label1_0, c.label}, {layout.Check1, c.check}, {layout.Text1, c.text}};
        for (const auto& [got, expected] : controls) {
            EXPECT_EQ(got.left, expected.left);
            EXPECT_EQ(got.top, expected.top);
            EXPECT_EQ(got.width, expected.width);
            EXPECT_EQ(got.height, expected.height);
        }
        EXPECT_EQ(layout.client_height, c.client_height);
        // Whatever the font, every line fits whole and the rows do not meet.
        EXPECT_GE(layout.Text1.height - c.font.text_frame, c.font.line_height);
        EXPECT_GE(layout.Label1_0.height, c.font.line_height);
        EXPECT_GT(layout.Text1.top, layout.Label1_0.top + layout.Label1_0.height);
    }
}

TEST(FileDialogFailureText, GivesTheCodeInHexAsWindowsDocumentsIt) {
    const struct {
        unsigned code;
        const char16_t* shown;
    } cases[] = {{0x0002, u"0x0002"}, {0x3002, u"0x3002"}, {0xFFFF, u"0xFFFF"}, {0x12345, u"0x12345"}, {0, u"0x0000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FILE_DIALOG_FAILURE_TEXT(c.code),
                  u"ファイルの参照ダイアログを開けませんでした。エラー コード: " + std::u16string(c.shown));
    }
}

TEST(SizeRule, HeightSpringsBackAndWidthFollows) {
    // 96 dpi: Text1 at top 24, height 18, left 4 pixels; frame and menu 50 pixels.
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(96, 46, 24, 18, 4), 96);
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(200, 150, 24, 18, 4), 96);  // dragged taller
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(60, 10, 24, 18, 4), 96);    // dragged shorter
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(115, 46, 24, 18, 4), 115);  // menu wrapped: client stays 46
    EXPECT_EQ(SIZE_RULE_TEXT_WIDTH(444, 4), 436);
    EXPECT_EQ(SIZE_RULE_TEXT_WIDTH(8, 4), 0);
    EXPECT_EQ(SIZE_RULE_TEXT_WIDTH(3, 4), 0);  // never negative
}

}  // namespace
}  // namespace kestrune
