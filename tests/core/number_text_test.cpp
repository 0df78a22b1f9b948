#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "u16_print.h"

namespace kestrune {
namespace {

TEST(TextToNumber, ReadsTheLeadingNumber) {
    struct Case {
        const char16_t* text;
        double value;
    };
    const Case cases[] = {
        {u"0", 0},          {u"1290", 1290},     {u"-555", -555},    {u"+42", 42},
        {u"  17", 17},      {u"\t8", 8},         {u"12abc", 12},     {u"3 4", 3},
        {u"1.5", 1.5},      {u".5", 0.5},        {u"5.", 5},         {u"-0.25", -0.25},
        {u"1e3", 1000},     {u"1E+3", 1000},     {u"25e-1", 2.5},    {u"7e", 7},
        {u"7e+", 7},        {u"1.5.5", 1.5},     {u"", 0},           {u"abc", 0},
        {u"-", 0},          {u".", 0},           {u"+.", 0},         {u"NaN", 0},
        {u"-Infinity", 0},  {u"Inf", 0},         {u"0x10", 0},       {u"１２", 0},
        {u"- 5", 0},        {u"\u3000" u"5", 0}, {u"1e-400", 0},     {u"00012", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(TEXT_TO_NUMBER(c.text), c.value) << TO_UTF8(c.text);
}

TEST(TextToNumber, OverflowGivesInfinityOfTheRightSign) {
    EXPECT_EQ(TEXT_TO_NUMBER(u"1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TEXT_TO_NUMBER(u"-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TEXT_TO_NUMBER(u"1e39"), 1e39);  // fine as a double; too large for a window
    EXPECT_EQ(TEXT_TO_NUMBER(std::u16string(400, u'9')), std::numeric_limits<double>::infinity());
}

TEST(NumberToText, WholeNumbersArePlainDigits) {
    struct Case {
        float value;
        const char16_t* text;
    };
    const Case cases[] = {
        {0.0f, u"0"},     {-0.0f, u"0"},        {1290.0f, u"1290"},      {-555.0f, u"-555"},
        {1440.0f, u"1440"}, {16777216.0f, u"16777216"}, {1.5f, u"1.5"}, {-0.25f, u"-0.25"},
        {1234.5677f, u"1234.5677"}, {0.1f, u"0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(NUMBER_TO_TEXT(c.value), c.text) << c.value;
}

TEST(NumberToText, ReadsBackAsTheSameValue) {
    const float values[] = {0.0f, 1.0f, -1.0f, 15.0f, 1395.0f / 3.0f, 123456.7f, -98765.43f, 3.0e38f, 1.0e-7f};
    for (float v : values) EXPECT_EQ(static_cast<float>(TEXT_TO_NUMBER(NUMBER_TO_TEXT(v))), v) << v;
}

}  // namespace
}  // namespace kestrune
