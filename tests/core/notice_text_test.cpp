#include "core/notice_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "u16_print.h"

namespace kestrune {
namespace {

// Ten pixels a code unit: a text fits where it has no more than width / 10.
int TEN_EACH(std::u16string_view text) { return static_cast<int>(text.size()) * 10; }

TEST(ShortenedInTheMiddle, KeepsBothEndsAndTheFileName) {
    const struct {
        const char* what;
        const char16_t* line;
        int width;
        const char16_t* shown;
    } cases[] = {
        {"fits exactly", uR"(C:\X\A.TXT)", 100, uR"(C:\X\A.TXT)"},
        // Too wide by one: two characters before the file name are too few.
        {"one character too wide", uR"(C:\X\A.TXT)", 90, uR"(C:\X….TXT)"},
        {"the middle gives way", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", 200, uR"(C:\USERS…\REPORT.TXT)"},
        {"just a few characters before the file name", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", 150,
         uR"(C:\…\REPORT.TXT)"},
        {"the mail form's brackets stay", uR"(<\\FILESRV\SHARE\営業\2026\見積.XLSX>)", 150,
         uR"(<\\FI…\見積.XLSX>)"},
        // A file name too long to keep whole with a few characters before it.
        {"a long file name", uR"(C:\X\A-VERY-LONG-FILE-NAME.TXT)", 100, uR"(C:\X\….TXT)"},
        {"no separator", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 100, u"ABCDE…WXYZ"},
        {"nothing fits", uR"(C:\X\A.TXT)", 5, u"…"},
        {"only the ellipsis fits", uR"(C:\X\A.TXT)", 10, u"…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string shown = SHORTENED_IN_THE_MIDDLE(c.line, c.width, TEN_EACH);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(TEN_EACH(shown), std::max(c.width, 10));
    }
}

TEST(ShortenedInTheMiddle, NeverCutsASurrogatePair) {
    // U+20B9F (𠮟) as its pair, around the middle.
    const std::u16string line = u"C:\\AAAA\U00020B9F\U00020B9F\U00020B9FBBBB.TXT";
    for (int width = 10; width <= 200; width += 10) {
        const std::u16string shown = SHORTENED_IN_THE_MIDDLE(line, width, TEN_EACH);
        const auto high = [&](std::size_t i) { return i < shown.size() && shown[i] >= 0xD800 && shown[i] <= 0xDBFF; };
        const auto low = [&](std::size_t i) { return i < shown.size() && shown[i] >= 0xDC00 && shown[i] <= 0xDFFF; };
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(high(i), low(i + 1)) << width << " at " << i;
        }
        EXPECT_FALSE(low(0)) << width;
    }
}

TEST(NoticeText, SaysWhatWasCopiedAndHowManyMore) {
    const struct {
        const char* what;
        std::vector<std::u16string> lines;
        const char16_t* text;
    } cases[] = {
        {"one", {uR"(C:\X\A.TXT)"}, u"クリップボードにコピーしました\r\nC:\\X\\A.TXT"},
        {"three, the first shortened",
         {uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", uR"(C:\B.TXT)", uR"(C:\C.TXT)"},
         u"クリップボードにコピーしました\r\nC:\\USERS…\\REPORT.TXT\r\nほか 2 件"},
        {"the mail form, as it went", {uR"(<\\SRV\SH\A B.TXT>)", uR"(<\\SRV\SH\C.TXT>)"},
         u"クリップボードにコピーしました\r\n<\\\\SRV\\SH\\A B.TXT>\r\nほか 1 件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NOTICE_TEXT(c.lines, 200, TEN_EACH), c.text);
    }
}

// The corner of the work area of the monitor under the pointer, whichever
// side its taskbar is on; the nearest monitor for a pointer between them.
TEST(NoticeArea, StandsInTheCornerOfTheWorkAreaUnderThePointer) {
    // Left: 1920x1080 primary, taskbar at the bottom. Right: 1280x1024,
    // taskbar on its left. Above the left one: 1600x900 with its taskbar on
    // top, at negative coordinates.
    const MONITOR_AREAS monitors = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
        {{1920, 0, 3200, 1024}, {1982, 0, 3200, 1024}, false},
        {{0, -900, 1600, 0}, {0, -860, 1600, 0}, false},
    };
    const struct {
        const char* what;
        float x, y;
        SCREEN_AREA area;
    } cases[] = {
        {"primary", 500, 500, {1920 - 16 - 400, 1040 - 16 - 80, 1920 - 16, 1040 - 16}},
        {"taskbar on the left", 2500, 100, {3200 - 16 - 400, 1024 - 16 - 80, 3200 - 16, 1024 - 16}},
        {"above, taskbar on top", 100, -100, {1600 - 16 - 400, -16 - 80, 1600 - 16, -16}},
        {"between monitors: the nearest", 3300, 500, {3200 - 16 - 400, 1024 - 16 - 80, 3200 - 16, 1024 - 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SCREEN_AREA area = NOTICE_AREA(monitors, c.x, c.y, 400, 80, 16);
        EXPECT_EQ(area.left, c.area.left);
        EXPECT_EQ(area.top, c.area.top);
        EXPECT_EQ(area.right, c.area.right);
        EXPECT_EQ(area.bottom, c.area.bottom);
    }
    // Wider than a small work area: its left edge stays on the screen.
    const MONITOR_AREAS small = {{{0, 0, 300, 200}, {0, 0, 300, 170}, true}};
    const SCREEN_AREA area = NOTICE_AREA(small, 10, 10, 400, 80, 16);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.bottom, 170 - 16);
}

// The text's width: the most the notice allows, or what a narrow work area
// under the pointer leaves once the room around the text is taken.
TEST(NoticeTextWidth, TheWidestUnlessTheWorkAreaUnderThePointerIsNarrower) {
    const MONITOR_AREAS monitors = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
        {{1920, 0, 2560, 480}, {1982, 0, 2560, 480}, false},  // 640 wide, taskbar on its left
    };
    const struct {
        const char* what;
        const MONITOR_AREAS& monitors;
        float x, y;
        int width;
    } cases[] = {
        {"a wide monitor", monitors, 500, 500, 400},
        {"a narrow work area", monitors, 2000, 100, (2560 - 1982) - 200},
        {"between monitors: the nearest", monitors, 2700, 100, (2560 - 1982) - 200},
        {"no monitors", {}, 10, 10, 400},
        {"no room at all", {{{0, 0, 150, 100}, {0, 0, 150, 100}, true}}, 10, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NOTICE_TEXT_WIDTH(c.monitors, c.x, c.y, 400, 200), c.width);
    }
}

}  // namespace
}  // namespace kestrune
