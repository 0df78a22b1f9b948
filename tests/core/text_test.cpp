#include "core/text.h"

#include <gtest/gtest.h>

#include <vector>

#include "u16_print.h"

namespace kestrune {
namespace {

TEST(UpperText, ChangesLettersAndNothingElse) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const Case cases[] = {
        {u"abcxyz", u"ABCXYZ"},
        {u"ABC 123 !@#[]`{}~\\/:.", u"ABC 123 !@#[]`{}~\\/:."},
        {u"ａｂｃｚ", u"ＡＢＣＺ"},              // full-width letters
        {u"àéîõüþÿ", u"ÀÉÎÕÜÞŸ"},              // Latin-1
        {u"÷ßµ", u"÷ßµ"},                      // no single upper-case partner
        {u"āčďěłńőšžż", u"ĀČĎĚŁŃŐŠŽŻ"},        // Latin Extended-A
        {u"ıiĳ", u"IIĲ"},                      // dotless ı is no partner of İ
        {u"αβωσςάέήίόύώϊϋ", u"ΑΒΩΣΣΆΈΉΊΌΎΏΪΫ"},  // Greek, final sigma and accents too
        {u"ΐΰ", u"ΐΰ"},                        // no single upper-case partner
        {u"абвяёђџ", u"АБВЯЁЂЏ"},              // Cyrillic
        {u"ґѣӏӂӑӿ", u"ҐѢӀӁӐӾ"},                // Ukrainian ґ and the extended letters
        {u"ファイルｶﾀｶﾅ日本", u"ファイルｶﾀｶﾅ日本"},  // no case
        {u"𠀋\xD800", u"𠀋\xD800"},            // surrogates untouched, even unpaired
    };
    for (const Case& c : cases) EXPECT_EQ(UPPER_TEXT(c.in), c.out) << TO_UTF8(c.in);
}

// The prefixes of names Windows reads without regard to case: the prefix
// is written in upper case, the text in any.
TEST(UpperText, StartsWithAnyCase) {
    const struct {
        const char16_t* text;
        const char16_t* prefix;
        bool starts;
    } cases[] = {
        {u"\\\\?\\unc\\server\\share", u"\\\\?\\UNC\\", true},
        {u"Unc\\server", u"UNC\\", true},
        {u"ａｂｃ", u"ＡＢ", true},  // full-width letters have case too
        {u"UNC", u"UNC\\", false},  // shorter than the prefix
        {u"UNX\\", u"UNC\\", false},
        {u"unc\\", u"unc\\", false},  // a prefix in lower case matches nothing with letters
        {u"anything", u"", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(STARTS_WITH_ANY_CASE(c.text, c.prefix), c.starts) << TO_UTF8(c.text) << " " << TO_UTF8(c.prefix);
    }
}

TEST(Find, CountsFromOneAndGivesZeroWhenAbsent) {
    EXPECT_EQ(FIND_FROM(u"a\\b\\c", u'\\'), 2u);
    EXPECT_EQ(FIND_FROM(u"a\\b\\c", u'\\', 3), 4u);
    EXPECT_EQ(FIND_FROM(u"a\\b\\c", u'\\', 5), 0u);
    EXPECT_EQ(FIND_FROM(u"abc", u'c', 9), 0u);
    EXPECT_EQ(FIND_FROM(u"", u'c'), 0u);
    EXPECT_EQ(FIND_LAST(u"a\\b\\c", u'\\'), 4u);
    EXPECT_EQ(FIND_LAST(u"abc", u'\\'), 0u);
}

// A text cut at its CR LFs and joined again is the same text, whatever line
// breaks of other kinds or empty lines it holds.
TEST(Lines, SplitAtCrLfAndJoinedBack) {
    const struct {
        const char16_t* text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"", {u""}},
        {u"C:\\A.TXT", {u"C:\\A.TXT"}},
        {u"A\r\nB\r\nC", {u"A", u"B", u"C"}},
        {u"A\r\n", {u"A", u""}},
        {u"\r\n\r\n", {u"", u"", u""}},
        {u"A\nB\rC", {u"A\nB\rC"}},  // only CR LF ends a line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SPLIT_LINES(c.text), c.lines) << TO_UTF8(c.text);
        EXPECT_EQ(JOINED_LINES(c.lines), c.text) << TO_UTF8(c.text);
    }
}

}  // namespace
}  // namespace kestrune
