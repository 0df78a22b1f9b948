#include "core/main_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/messages.h"
#include "u16_print.h"

namespace kestrune {
namespace {

const std::u16string FILE_LABEL = messages::LABEL_FILE_NAME;
const std::u16string PATH_LABEL = messages::LABEL_PATH_NAME;

struct TextSetCase {
    const char16_t* file_name;
    int check;
    const char16_t* init_dir;
    const std::u16string* label;
    const char16_t* text;  // empty: Text1 keeps its text
};

TEST(TextSetDerive, FollowsTheCheckBox) {
    const TextSetCase cases[] = {
        {uR"(c:\windows\system\foo.txt)", 0, uR"(C:\WINDOWS\SYSTEM)", &FILE_LABEL, uR"(C:\WINDOWS\SYSTEM\FOO.TXT)"},
        {uR"(c:\windows\system\foo.txt)", 1, uR"(C:\WINDOWS\SYSTEM)", &PATH_LABEL, uR"(C:\WINDOWS\SYSTEM)"},
        {uR"(A:\COMMAND.COM)", 1, u"A:", &PATH_LABEL, u"A:"},
        {uR"(A:\COMMAND.COM)", 0, u"A:", &FILE_LABEL, uR"(A:\COMMAND.COM)"},
        // No drive and no folder: the folder text is empty and leaves Text1 alone.
        {u"readme", 1, u"", &PATH_LABEL, u""},
        {u"readme", 0, u"", &FILE_LABEL, u"\\README"},
    };
    for (const TextSetCase& c : cases) {
        const TEXT_SET_RESULT r = TEXT_SET_DERIVE(c.file_name, c.check);
        EXPECT_TRUE(r.runs);
        EXPECT_EQ(r.init_dir, c.init_dir) << TO_UTF8(c.file_name) << " check " << c.check;
        EXPECT_EQ(r.label, *c.label) << TO_UTF8(c.file_name) << " check " << c.check;
        EXPECT_EQ(r.text, c.text) << TO_UTF8(c.file_name) << " check " << c.check;
    }
}

TEST(TextSetDerive, EmptyFileNameChangesNothing) {
    EXPECT_FALSE(TEXT_SET_DERIVE(u"", 0).runs);
    EXPECT_FALSE(TEXT_SET_DERIVE(u"", 1).runs);
}

struct RunCase {
    const char* what;
    const char16_t* tail;
    bool conflict, ends;
    int check;
    const char16_t* file_name;
    const char16_t* init_dir;
    const std::u16string* label;
    const char16_t* text;
};

TEST(CommandLineRun, DerivesWhatIsCopied) {
    const RunCase cases[] = {
        {"help example", uR"(/pe a:\command.com)", false, true, 1, uR"(A:\COMMAND.COM)", u"A:", &PATH_LABEL, u"A:"},
        {"plain path", uR"(c:\x\y.txt)", false, false, 0, uR"(C:\X\Y.TXT)", uR"(C:\X)", &FILE_LABEL,
         uR"(C:\X\Y.TXT)"},
        {"F and E", uR"(/fe c:\x\y.txt)", false, true, 0, uR"(C:\X\Y.TXT)", uR"(C:\X)", &FILE_LABEL,
         uR"(C:\X\Y.TXT)"},
        {"empty file text", u"/e ", false, true, 0, u"", u"", &FILE_LABEL, u""},
        {"group only", u"/pe", false, true, 1, u"", u"", &FILE_LABEL, u""},
        {"conflict", uR"(/pfe c:\x\y.txt)", true, false, 0, u"", u"", &FILE_LABEL, u""},
    };
    for (const RunCase& c : cases) {
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(c.tail);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run.conflict, c.conflict);
        EXPECT_EQ(run.copies, !c.conflict);
        EXPECT_EQ(run.ends, c.ends);
        EXPECT_EQ(run.check_value, c.check);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(run.init_dir, c.init_dir);
        EXPECT_EQ(run.label, *c.label);
        EXPECT_EQ(run.text, c.text);
    }
}

TEST(CommandLineRun, UsesTheFirstNameUnquotedAsExplorerAndCmdHandItOver) {
    struct Case {
        const char16_t* tail;
        const char16_t* file_name;  // the dialog's FileName, and what TEXT_SET derives from
        const char16_t* init_dir;
        const char16_t* copied;
    };
    const Case cases[] = {
        {uR"(/fe "C:\Program Files\Sub Dir\x y.txt")", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)",
         uR"(C:\PROGRAM FILES\SUB DIR)", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)"},
        {uR"(/pe "C:\Program Files\Sub Dir\x y.txt")", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)",
         uR"(C:\PROGRAM FILES\SUB DIR)", uR"(C:\PROGRAM FILES\SUB DIR)"},
        {uR"(/fe "C:\a b\x.txt" "C:\c d\y.txt")", uR"(C:\A B\X.TXT)", uR"(C:\A B)", uR"(C:\A B\X.TXT)"},
        {uR"(/fe C:\a\x.txt C:\b\y.txt)", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A\X.TXT)"},
        {uR"(/fe C:\My Documents\x y.txt)", uR"(C:\MY DOCUMENTS\X Y.TXT)", uR"(C:\MY DOCUMENTS)",
         uR"(C:\MY DOCUMENTS\X Y.TXT)"},
        // Dropped onto the program's icon: no switches, one quoted name or several.
        {uR"("C:\a b\x.txt")", uR"(C:\A B\X.TXT)", uR"(C:\A B)", uR"(C:\A B\X.TXT)"},
        {uR"(C:\a\x.txt "C:\c d\y.txt")", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A\X.TXT)"},
        // Nothing between the quotes is an empty file text: the empty text is copied.
        {u"/fe \"\"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(c.tail);
        SCOPED_TRACE(TO_UTF8(c.tail));
        EXPECT_TRUE(run.copies);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(run.init_dir, c.init_dir);
        EXPECT_EQ(run.text, c.copied);
    }
}

TEST(Twips, ConvertAtTheWindowsDpi) {
    EXPECT_EQ(TWIPS_TO_PIXELS(1440, 96), 96);
    EXPECT_EQ(TWIPS_TO_PIXELS(690, 96), 46);
    EXPECT_EQ(TWIPS_TO_PIXELS(690, 144), 69);
    EXPECT_EQ(TWIPS_TO_PIXELS(60, 120), 5);
    EXPECT_EQ(TWIPS_TO_PIXELS(-1395, 96), -93);
    EXPECT_EQ(PIXELS_TO_TWIPS(86, 96), 1290.0f);
    EXPECT_EQ(PIXELS_TO_TWIPS(86, 144), 860.0f);
    EXPECT_EQ(PIXELS_TO_TWIPS(-7, 96), -105.0f);
}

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

TEST(ClampToScreen, MovesOnlyTheBottomAndRightEdgesIn) {
    struct Case {
        WINDOW_POSITION in;
        float height, width;
        WINDOW_POSITION out;
    };
    // A 15360 x 11520 twips screen (1024 x 768 pixels at 96 dpi).
    const Case cases[] = {
        {{100, 200}, 1500, 7000, {100, 200}},
        {{11000, 200}, 1500, 7000, {10020, 200}},   // bottom edge below the screen
        {{100, 9000}, 1500, 7000, {100, 8360}},     // right edge beyond the screen
        {{11000, 9000}, 1500, 7000, {10020, 8360}},
        {{-300, -400}, 1500, 7000, {-300, -400}},   // negative stays
        {{0, 0}, 12000, 16000, {-480, -640}},        // larger than the screen
        {{10020, 8360}, 1500, 7000, {10020, 8360}},  // exactly on the edges
    };
    for (const Case& c : cases) {
        const WINDOW_POSITION p = CLAMP_TO_SCREEN(c.in, c.height, c.width, 11520, 15360);
        EXPECT_EQ(p.top, c.out.top) << c.in.top << "," << c.in.left;
        EXPECT_EQ(p.left, c.out.left) << c.in.top << "," << c.in.left;
    }
}

TEST(ClampToScreen, ComparesInSinglePrecision) {
    // 16777217 is not a float: as a float sum the window fits exactly.
    const WINDOW_POSITION p = CLAMP_TO_SCREEN({16777216.0f, 0}, 1.0f, 1.0f, 16777217.0f, 10.0f);
    EXPECT_EQ(p.top, 16777216.0f);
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
