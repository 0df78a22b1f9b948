#include "core/switches.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "u16_print.h"

namespace kestrune {
namespace {

struct SwitchCase {
    const char* what;
    const char16_t* tail;
    std::int32_t e, p, f;
    const char16_t* file_text;
    bool conflict;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }

class SwitchParse : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchParse, GivesPositionsFileTextAndConflict) {
    const SwitchCase& c = GetParam();
    const SWITCHES s = SWITCH_PARSE(c.tail);
    EXPECT_EQ(s.E_POS, c.e);
    EXPECT_EQ(s.P_POS, c.p);
    EXPECT_EQ(s.F_POS, c.f);
    EXPECT_EQ(s.FILE_TEXT, c.file_text);
    EXPECT_EQ(SWITCHES_CONFLICT(s), c.conflict);
}

INSTANTIATE_TEST_SUITE_P(Tails, SwitchParse, ::testing::Values(
    SwitchCase{"help example", uR"(/pe a:\command.com)", 2, 1, 0, uR"(A:\COMMAND.COM)", false},
    SwitchCase{"no slash: all file text", uR"(c:\x\y.txt)", 0, 0, 0, uR"(C:\X\Y.TXT)", false},
    SwitchCase{"minus is no switch", uR"(-pe a:\b.c)", 0, 0, 0, uR"(-PE A:\B.C)", false},
    SwitchCase{"text before the slash is dropped", uR"(word /P c:\a)", 0, 1, 0, uR"(C:\A)", false},
    SwitchCase{"a second group is file text", uR"(/P /E c:\a)", 0, 1, 0, uR"(/E C:\A)", false},
    SwitchCase{"slash inside the group", uR"(/P/E c:\a)", 3, 1, 0, uR"(C:\A)", false},
    SwitchCase{"empty group", uR"(/ c:\a)", 0, 0, 0, uR"(C:\A)", false},
    SwitchCase{"further spaces stay", u"/e   c:\\a b", 1, 0, 0, u"  C:\\A B", false},
    SwitchCase{"repeats and other letters", uR"(/xEpEE c:\a)", 2, 3, 0, uR"(C:\A)", false},
    SwitchCase{"quotes are kept", uR"(/f "c:\a b")", 0, 0, 1, uR"("C:\A B")", false},
    SwitchCase{"space ends the tail", u"/pe ", 2, 1, 0, u"", false},
    SwitchCase{"full-width letters are no switches", u"/ｐｅ c:\\a", 0, 0, 0, u"C:\\A", false},
    // A group that no space follows runs to the end; nothing is left for the file.
    SwitchCase{"group only", u"/pe", 2, 1, 0, u"", false},
    SwitchCase{"switches after the file", uR"(c:\a.txt /p)", 0, 1, 0, u"", false},
    SwitchCase{"slash only", u"/", 0, 0, 0, u"", false}));

INSTANTIATE_TEST_SUITE_P(Conflicts, SwitchParse, ::testing::Values(
    SwitchCase{"PF", uR"(/PF c:\a)", 0, 1, 2, uR"(C:\A)", true},
    SwitchCase{"fp lower case", uR"(/fp c:\a)", 0, 2, 1, uR"(C:\A)", true},
    SwitchCase{"Ep then f", uR"(/Epf c:\a)", 1, 2, 3, uR"(C:\A)", true},
    SwitchCase{"F with E is no conflict", uR"(/fe c:\a)", 2, 0, 1, uR"(C:\A)", false},
    SwitchCase{"P and F in the file text only", uR"(/e c:\pf)", 1, 0, 0, uR"(C:\PF)", false}));

// U, M and S join E, P and F in the group, in any case and any order.
TEST(SwitchParse, FindsTheFormLettersAnywhereInTheGroup) {
    struct Case {
        const char16_t* tail;
        std::int32_t e, p, f, u, m, s;
    };
    const Case cases[] = {
        {uR"(/feu c:\a)", 2, 0, 1, 3, 0, 0},   {uR"(/pem c:\a)", 2, 1, 0, 0, 3, 0},
        {uR"(/u c:\a)", 0, 0, 0, 1, 0, 0},     {uR"(/M c:\a)", 0, 0, 0, 0, 1, 0},
        {uR"(/UmFe c:\a)", 4, 0, 3, 1, 2, 0},  {uR"(/mPuE c:\a)", 4, 2, 0, 3, 1, 0},
        {uR"(/uu/mm c:\a)", 0, 0, 0, 1, 4, 0}, {uR"(/e c:\um)", 1, 0, 0, 0, 0, 0},
        {uR"(/fes c:\a)", 2, 0, 1, 0, 0, 3},   {uR"(/SpEu c:\a)", 3, 2, 0, 4, 0, 1},
        {uR"(/e c:\s)", 1, 0, 0, 0, 0, 0},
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
    EXPECT_EQ(std::u16string(messages::SWITCH_CONFLICT),
              u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。");
}

}  // namespace
}  // namespace kestrune
