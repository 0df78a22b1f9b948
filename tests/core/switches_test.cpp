#include "core/switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/texts.h"
#include "row_name.h"
#include "u16_print.h"

namespace kestrune {
namespace {

struct SwitchCase {
    const char* what;
    const char16_t* tail;
    std::int32_t e, p, f;
    const char16_t* file_text;
    bool conflict;
    TAIL_ASKS asks;
    std::vector<std::u16string> names;  // as READ_TAIL gives them, in the tail's own case
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }

class SwitchParse : public ::testing::TestWithParam<SwitchCase> {};

// The tail is read once: the switches and the file text, then what the
// start is asked to do and the names it is to copy.
TEST_P(SwitchParse, GivesPositionsFileTextAndConflict) {
    const SwitchCase& c = GetParam();
    const SWITCHES s = SWITCH_PARSE(c.tail);
    EXPECT_EQ(s.E_POS, c.e);
    EXPECT_EQ(s.P_POS, c.p);
    EXPECT_EQ(s.F_POS, c.f);
    EXPECT_EQ(s.FILE_TEXT, c.file_text);
    EXPECT_EQ(SWITCHES_CONFLICT(s), c.conflict);
    const TAIL_READING reading = READ_TAIL(c.tail);
    EXPECT_EQ(reading.asks, c.asks);
    EXPECT_EQ(reading.names, c.names);
    EXPECT_EQ(reading.folders, c.p != 0);
}

constexpr TAIL_ASKS COPY = TAIL_ASKS::COPY_NAMES;
constexpr TAIL_ASKS CONFLICT = TAIL_ASKS::CONFLICT;

INSTANTIATE_TEST_SUITE_P(Tails, SwitchParse, ::testing::Values(
    SwitchCase{"help example", uR"(/pe a:\command.com)", 2, 1, 0, uR"(A:\COMMAND.COM)", false, COPY,
               {uR"(a:\command.com)"}},
    SwitchCase{"no slash: all file text", uR"(c:\x\y.txt)", 0, 0, 0, uR"(C:\X\Y.TXT)", false, COPY, {uR"(c:\x\y.txt)"}},
    SwitchCase{"minus is no switch", uR"(-pe a:\b.c)", 0, 0, 0, uR"(-PE A:\B.C)", false, COPY, {u"-pe", uR"(a:\b.c)"}},
    SwitchCase{"text before the slash is dropped", uR"(word /P c:\a)", 0, 1, 0, uR"(C:\A)", false, COPY, {uR"(c:\a)"}},
    SwitchCase{"slash inside the group", uR"(/P/E c:\a)", 3, 1, 0, uR"(C:\A)", false, COPY, {uR"(c:\a)"}},
    SwitchCase{"empty group", uR"(/ c:\a)", 0, 0, 0, uR"(C:\A)", false, COPY, {uR"(c:\a)"}},
    SwitchCase{"further spaces stay", u"/e   c:\\a b", 1, 0, 0, u"  C:\\A B", false, COPY, {u"c:\\a b"}},
    SwitchCase{"repeats and other letters", uR"(/xEpEE c:\a)", 2, 3, 0, uR"(C:\A)", false, COPY, {uR"(c:\a)"}},
    SwitchCase{"quotes are kept", uR"(/f "c:\a b")", 0, 0, 1, uR"("C:\A B")", false, COPY, {uR"(c:\a b)"}},
    SwitchCase{"full-width letters are no switches", u"/ｐｅ c:\\a", 0, 0, 0, u"C:\\A", false, COPY, {u"c:\\a"}},
    SwitchCase{"a tab ends the group as a space does", u"/fe\tc:\\a", 2, 0, 1, u"C:\\A", false, COPY, {u"c:\\a"}},
    // A "/" inside a word belongs to a name: Windows reads it as "\".
    SwitchCase{"a drive path written with slashes", u"C:/Users/Public/Documents/report.txt", 0, 0, 0,
               u"C:/USERS/PUBLIC/DOCUMENTS/REPORT.TXT", false, COPY, {u"C:/Users/Public/Documents/report.txt"}},
    SwitchCase{"a slash inside a name", u"report/v2.txt", 0, 0, 0, u"REPORT/V2.TXT", false, COPY, {u"report/v2.txt"}},
    SwitchCase{"P and F letters in a name", u"Z:/tmp/files/report.txt", 0, 0, 0, u"Z:/TMP/FILES/REPORT.TXT", false,
               COPY, {u"Z:/tmp/files/report.txt"}},
    SwitchCase{"after a switch group", u"/fe C:/x/a.txt", 2, 0, 1, u"C:/X/A.TXT", false, COPY, {u"C:/x/a.txt"}},
    SwitchCase{"inside quotes, after a blank", uR"("C:\a /pe\b.txt")", 0, 0, 0, uR"("C:\A /PE\B.TXT")", false, COPY,
               {uR"(C:\a /pe\b.txt)"}},
    // A "/" that no blank follows starts a group only for switch text.
    SwitchCase{"a group of switches alone: S needs no name", u"/pes", 2, 1, 0, u"", false, TAIL_ASKS::COPY_SELECTION,
               {}},
    SwitchCase{"switches after the file", uR"(c:\a.txt /pe)", 2, 1, 0, u"", false, TAIL_ASKS::NAME_MISSING, {}},
    SwitchCase{"switches after the file and a tab", u"c:\\a.txt\t/pe", 2, 1, 0, u"", false, TAIL_ASKS::NAME_MISSING,
               {}},
    SwitchCase{"a name from the root", u"/tmp/a.txt", 0, 0, 0, u"/TMP/A.TXT", false, COPY, {u"/tmp/a.txt"}},
    SwitchCase{"a share written with slashes", u"//server/share/a.txt", 0, 0, 0, u"//SERVER/SHARE/A.TXT", false, COPY,
               {u"//server/share/a.txt"}},
    SwitchCase{"an S in a name turns nothing on", u"/usr/s", 0, 0, 0, u"/USR/S", false, COPY, {u"/usr/s"}},
    SwitchCase{"a name after a word", u"word /docs/a.txt", 0, 0, 0, u"WORD /DOCS/A.TXT", false, COPY,
               {u"word /docs/a.txt"}},
    // Help, and the tails that name no file.
    SwitchCase{"help", u"/?", 0, 0, 0, u"", false, TAIL_ASKS::HELP, {}},
    // Its letters are found as in any group; the help comes first.
    SwitchCase{"help as other programs ask for it", u"/Help", 2, 4, 0, u"", false, TAIL_ASKS::HELP, {}},
    SwitchCase{"help, short", u"/h", 0, 0, 0, u"", false, TAIL_ASKS::HELP, {}},
    SwitchCase{"help with a minus", u"-?", 0, 0, 0, u"-?", false, TAIL_ASKS::HELP, {}},
    SwitchCase{"a minus and h is a name", u"-h", 0, 0, 0, u"-H", false, COPY, {u"-h"}},
    SwitchCase{"a group H before a name", u"/h c:\\a", 0, 0, 0, u"C:\\A", false, COPY, {u"c:\\a"}},
    SwitchCase{"a question mark before a name is a group", u"/? c:\\a", 0, 0, 0, u"C:\\A", false, COPY, {u"c:\\a"}},
    SwitchCase{"group only", u"/fe", 2, 0, 1, u"", false, TAIL_ASKS::NAME_MISSING, {}},
    SwitchCase{"slash only", u"/", 0, 0, 0, u"", false, TAIL_ASKS::NAME_MISSING, {}},
    SwitchCase{"space ends the tail", u"/pe ", 2, 1, 0, u"", false, TAIL_ASKS::NAME_MISSING, {}},
    SwitchCase{"empty quotes", u"/pe \"\"", 2, 1, 0, u"\"\"", false, TAIL_ASKS::NAME_MISSING, {}},
    SwitchCase{"empty quotes without switches", u"\"\"", 0, 0, 0, u"\"\"", false, TAIL_ASKS::NAME_MISSING, {}},
    // A second group written apart once named "\E REPORT.TXT".
    SwitchCase{"a second group", uR"(/P /E c:\a)", 0, 1, 0, uR"(/E C:\A)", false, TAIL_ASKS::GROUPS_APART, {}},
    SwitchCase{"a second group, F", u"/p /f report.txt", 0, 1, 0, u"/F REPORT.TXT", false, TAIL_ASKS::GROUPS_APART, {}},
    SwitchCase{"a second group alone", u"/p /e", 0, 1, 0, u"/E", false, TAIL_ASKS::GROUPS_APART, {}},
    SwitchCase{"a second group after blanks", u"/p  \t/e/u x", 0, 1, 0, u" \t/E/U X", false, TAIL_ASKS::GROUPS_APART,
               {}},
    SwitchCase{"a name from the root after a group", u"/p /tmp/a.txt", 0, 1, 0, u"/TMP/A.TXT", false, COPY,
               {u"/tmp/a.txt"}},
    // A group after a name once made "C:\A.TXT \E" a name nobody gave.
    SwitchCase{"a group after a name", uR"(/fe C:\a.txt /e)", 2, 0, 1, uR"(C:\A.TXT /E)", false,
               TAIL_ASKS::GROUPS_APART, {}},
    SwitchCase{"a group after a quoted name", uR"(/f "C:\a b.txt" /pe)", 0, 0, 1, uR"("C:\A B.TXT" /PE)", false,
               TAIL_ASKS::GROUPS_APART, {}},
    SwitchCase{"a group between names", uR"(/f C:\a.txt /e D:\b.txt)", 0, 0, 1, uR"(C:\A.TXT /E D:\B.TXT)", false,
               TAIL_ASKS::GROUPS_APART, {}},
    SwitchCase{"no switch text after a name", uR"(/f C:\a.txt /x)", 0, 0, 1, uR"(C:\A.TXT /X)", false, COPY,
               {uR"(C:\a.txt /x)"}},
    SwitchCase{"a group inside quotes is a name's", uR"(/f "C:\a /e")", 0, 0, 1, uR"("C:\A /E")", false, COPY,
               {uR"(C:\a /e)"}},
    // Quoted as scripts quote every argument.
    SwitchCase{"help in quotes", u"\"/?\"", 0, 0, 0, u"\"/?\"", false, TAIL_ASKS::HELP, {}},
    SwitchCase{"a folder's closing backslash before the quote", uR"(/fe "C:\My Dir\\")", 2, 0, 1, uR"("C:\MY DIR\\")",
               false, COPY, {uR"(C:\My Dir\)"}},
    SwitchCase{"an extension glued to the quote", uR"(/fe "C:\a b".txt)", 2, 0, 1, uR"("C:\A B".TXT)", false, COPY,
               {uR"(C:\a b.txt)"}}), test::RowName());

INSTANTIATE_TEST_SUITE_P(Conflicts, SwitchParse, ::testing::Values(
    SwitchCase{"PF", uR"(/PF c:\a)", 0, 1, 2, uR"(C:\A)", true, CONFLICT, {}},
    SwitchCase{"fp lower case", uR"(/fp c:\a)", 0, 2, 1, uR"(C:\A)", true, CONFLICT, {}},
    SwitchCase{"Ep then f", uR"(/Epf c:\a)", 1, 2, 3, uR"(C:\A)", true, CONFLICT, {}},
    SwitchCase{"PF alone", u"/pf", 0, 1, 2, u"", true, CONFLICT, {}},
    SwitchCase{"PF before S", u"/pfs", 0, 1, 2, u"", true, CONFLICT, {}},
    SwitchCase{"F with E is no conflict", uR"(/fe c:\a)", 2, 0, 1, uR"(C:\A)", false, COPY, {uR"(c:\a)"}},
    // B, the names alone, excludes both as they exclude each other.
    SwitchCase{"B with P", uR"(/bpe c:\a)", 3, 2, 0, uR"(C:\A)", true, CONFLICT, {}},
    SwitchCase{"F with B", uR"(/fb c:\a)", 0, 0, 1, uR"(C:\A)", true, CONFLICT, {}},
    SwitchCase{"all three", uR"(/pfb c:\a)", 0, 1, 2, uR"(C:\A)", true, CONFLICT, {}},
    SwitchCase{"B with E is no conflict", uR"(/ben c:\a)", 2, 0, 0, uR"(C:\A)", false, COPY, {uR"(c:\a)"}},
    SwitchCase{"P and F in the file text only", uR"(/e c:\pf)", 1, 0, 0, uR"(C:\PF)", false, COPY, {uR"(c:\pf)"}}),
    test::RowName());

// E ends a start that copies nothing as it ends one that copies: from the
// group, or from a second group written apart, as the one who wrote it meant.
// A conflict never ends the program: the window shows the message.
TEST(ReadTail, EndsWhereEitherGroupAsksTo) {
    const struct {
        const char16_t* tail;
        bool ends;
    } cases[] = {
        {u"/fe", true}, {u"/f", false}, {u"/p /e report.txt", true}, {u"/p /f report.txt", false},
        {u"/pe /f report.txt", true}, {u"/?", false}, {u"/e c:\\a", true}, {u"c:\\a /e", true},
        {u"/pfe c:\\a", false}, {u"", false}, {u"/fe c:\\a /e", true}, {u"/f c:\\a /e", true},
        {u"/f c:\\a /p", false},
    };
    for (const auto& c : cases) EXPECT_EQ(READ_TAIL(c.tail).ends, c.ends) << TO_UTF8(c.tail);
}

// U, M, S, N and B join E, P and F in the group, in any case and any order.
TEST(SwitchParse, FindsTheFormLettersAnywhereInTheGroup) {
    struct Case {
        const char16_t* tail;
        std::int32_t e, p, f, u, m, s, n;
        std::int32_t b = 0;
    };
    const Case cases[] = {
        {uR"(/feu c:\a)", 2, 0, 1, 3, 0, 0, 0},   {uR"(/pem c:\a)", 2, 1, 0, 0, 3, 0, 0},
        {uR"(/u c:\a)", 0, 0, 0, 1, 0, 0, 0},     {uR"(/M c:\a)", 0, 0, 0, 0, 1, 0, 0},
        {uR"(/UmFe c:\a)", 4, 0, 3, 1, 2, 0, 0},  {uR"(/mPuE c:\a)", 4, 2, 0, 3, 1, 0, 0},
        {uR"(/uu/mm c:\a)", 0, 0, 0, 1, 4, 0, 0}, {uR"(/e c:\um)", 1, 0, 0, 0, 0, 0, 0},
        {uR"(/fes c:\a)", 2, 0, 1, 0, 0, 3, 0},   {uR"(/SpEu c:\a)", 3, 2, 0, 4, 0, 1, 0},
        {uR"(/e c:\s)", 1, 0, 0, 0, 0, 0, 0},
        {uR"(/fen c:\a)", 2, 0, 1, 0, 0, 0, 3}, {uR"(/fesn c:\a)", 2, 0, 1, 0, 0, 3, 4},
        {uR"(/e c:\n)", 1, 0, 0, 0, 0, 0, 0},
        {uR"(/ben c:\a)", 2, 0, 0, 0, 0, 0, 3, 1}, {uR"(/umB c:\a)", 0, 0, 0, 1, 2, 0, 0, 3},
        {uR"(/e c:\b)", 1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const SWITCHES s = SWITCH_PARSE(c.tail);
        SCOPED_TRACE(TO_UTF8(c.tail));
        EXPECT_EQ(s.E_POS, c.e);
        EXPECT_EQ(s.P_POS, c.p);
        EXPECT_EQ(s.F_POS, c.f);
        EXPECT_EQ(s.U_POS, c.u);
        EXPECT_EQ(s.M_POS, c.m);
        EXPECT_EQ(s.S_POS, c.s);
        EXPECT_EQ(s.N_POS, c.n);
        EXPECT_EQ(s.B_POS, c.b);
        EXPECT_FALSE(s.FILE_TEXT.empty());
    }
}

TEST(SwitchParse, PositionsOfALongGroupStayNonZero) {
    // A group longer than 32767 characters must not wrap a position to 0.
    std::u16string tail = u"/" + std::u16string(70000, u'x') + u"P c:\\a";
    const SWITCHES s = SWITCH_PARSE(tail);
    EXPECT_EQ(s.P_POS, 70001);
    EXPECT_EQ(s.FILE_TEXT, u"C:\\A");
}

TEST(SwitchParse, ConflictMessageIsTheProgramsOwnText) {
    EXPECT_EQ(std::u16string(TEXT_OF(TEXT_ID::SWITCH_CONFLICT)),
              u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。");
}

// The message names what was given together: P and F in the program's own
// words, or which of them came with B.
TEST(ReadTail, SaysWhichSwitchesConflict) {
    const struct {
        const char16_t* tail;
        const char16_t* message;  // nullptr: no conflict
    } cases[] = {
        {uR"(/pf c:\a)", u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。"},
        {uR"(/pfb c:\a)", u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。"},
        {uR"(/bp c:\a)", u"起動時の動作指定で排他スイッチ、PとBが双方指定されています。"},
        {uR"(/Bf c:\a)", u"起動時の動作指定で排他スイッチ、FとBが双方指定されています。"},
        {uR"(/be c:\a)", nullptr},
    };
    for (const auto& c : cases) {
        const TAIL_READING reading = READ_TAIL(c.tail);
        EXPECT_EQ(reading.asks == TAIL_ASKS::CONFLICT, c.message != nullptr) << TO_UTF8(c.tail);
        EXPECT_EQ(reading.conflict, c.message ? c.message : u"") << TO_UTF8(c.tail);
    }
}

}  // namespace
}  // namespace kestrune
