#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

// Numbers as the program writes them: error codes and keys in messages,
// process IDs in scratch names, the offsets of the clipboard's HTML header.
TEST(Digits, DecimalOrUpperCaseHexadecimalWithZerosUpToTheWidth) {
    const struct {
        std::uint64_t value;
        int base;
        std::size_t width;
        const char* digits;
    } cases[] = {
        {0, 10, 1, "0"},
        {0, 16, 4, "0000"},
        {7, 10, 2, "07"},
        {123, 10, 2, "123"},  // wider than asked: all digits stay
        {1234, 10, 10, "0000001234"},
        {0x2F, 16, 2, "2F"},
        {0xABCDEF, 16, 1, "ABCDEF"},
        {0xFFFFFFFF, 16, 8, "FFFFFFFF"},
        {18446744073709551615u, 10, 1, "18446744073709551615"},
        {18446744073709551615u, 16, 1, "FFFFFFFFFFFFFFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ASCII_DIGITS(c.value, c.base, c.width), c.digits) << c.value;
        const std::string digits = c.digits;
        EXPECT_EQ(DIGITS_TEXT(c.value, c.base, c.width), std::u16string(digits.begin(), digits.end())) << c.value;
    }
    EXPECT_EQ(HEX_TEXT(0x2A, 4), u"0x002A");
    EXPECT_EQ(HEX_TEXT(0x80070005, 8), u"0x80070005");
    EXPECT_EQ(HEX_TEXT(0, 1), u"0x0");
    EXPECT_EQ(DECIMAL_TEXT(0), u"0");
    EXPECT_EQ(DECIMAL_TEXT(4294967295u), u"4294967295");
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
