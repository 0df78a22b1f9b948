// TEXT_TO_NUMBER against the C library's strtod, and NUMBER_TO_TEXT against
// a fewest-decimals search of its own. The first byte picks what the rest is:
//   0  any UTF-16 text
//   1  a number built field by field (blanks, sign, digits, ".", digits,
//      exponent) followed by any UTF-16 text
//   2  the bits of a float for NUMBER_TO_TEXT
//   3  the bits of a double, printed by printf and read back
#include <locale.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/main_form.h"
#include "core/number_text.h"
#include "fuzz_support.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

// strtod reads "." as the point only in the C locale; the target
// asks for it by name rather than trusting that nobody called setlocale.
locale_t C_LOCALE() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

bool IS_DIGIT(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number at the start of `text` by the grammar number_text.h gives,
// as ASCII; empty when the text does not begin with one.
std::string NUMBER_PREFIX(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number += static_cast<char>(text[i++]);
    std::size_t digits = 0;
    for (; i < text.size() && IS_DIGIT(text[i]); ++i, ++digits) number += static_cast<char>(text[i]);
    if (i < text.size() && text[i] == u'.') {
        std::string fraction = ".";
        std::size_t j = i + 1;
        for (; j < text.size() && IS_DIGIT(text[j]); ++j, ++digits) fraction += static_cast<char>(text[j]);
        number += fraction;
        i = j;
    }
    if (digits == 0) return "";
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) exponent += static_cast<char>(text[j++]);
        const std::size_t first = j;
        for (; j < text.size() && IS_DIGIT(text[j]); ++j) exponent += static_cast<char>(text[j]);
        if (j > first) number += exponent;
    }
    return number;
}

// glibc's strtod rounds correctly and gives ±HUGE_VAL past the largest
// double and 0 (or a subnormal, which is exact enough to stay) below the
// smallest, which is what number_text.h promises.
double REFERENCE_VALUE(std::u16string_view text) {
    const std::string number = NUMBER_PREFIX(text);
    if (number.empty()) return 0.0;
    return strtod_l(number.c_str(), nullptr, C_LOCALE());
}

bool SAME_DOUBLE(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string SHOW_DOUBLE(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return buffer;
}

void CHECK_READ(std::u16string_view text) {
    const double value = TEXT_TO_NUMBER(text);
    const double expected = REFERENCE_VALUE(text);
    KESTRUNE_CHECK(SAME_DOUBLE(value, expected), "text: " + SHOW(text) + "\nnumber part: \"" + NUMBER_PREFIX(text) +
                                                     "\"\nTEXT_TO_NUMBER: " + SHOW_DOUBLE(value) +
                                                     "\nstrtod:         " + SHOW_DOUBLE(expected));

    // A stored window position goes through the same reading; whatever it
    // keeps is that number, finite and within 16-bit pixels.
    for (const int dpi : {96, 144, 192}) {
        const float twips = POSITION_FROM_TEXT(text, dpi);
        const auto position = [&] {
            return "text: " + SHOW(text) + " dpi " + std::to_string(dpi) +
                   "\nPOSITION_FROM_TEXT: " + SHOW_DOUBLE(twips);
        };
        KESTRUNE_CHECK(std::isfinite(twips), position());
        if (twips != 0.0f) {
            KESTRUNE_CHECK(twips == static_cast<float>(expected), position());
            KESTRUNE_CHECK(std::fabs(static_cast<double>(twips) * dpi / 1440.0) <= 32768.0, position());
        }
    }
}

std::u16string WIDEN(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::string DIGITS(BYTES& bytes, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + bytes.U8() % 10);
    return digits;
}

// Mostly short runs of digits, now and then hundreds, where correct
// rounding needs more than 64 bits.
std::size_t DIGIT_COUNT(BYTES& bytes) {
    const std::size_t count = bytes.U8() % 32;
    return count == 31 ? 31 + bytes.U8() * 4u : count;
}

std::string SIGN(BYTES& bytes) {
    const int sign = bytes.U8() % 3;
    return sign == 0 ? "" : sign == 1 ? "+" : "-";
}

std::u16string BUILT_NUMBER(BYTES& bytes) {
    std::string text;
    for (int blanks = bytes.U8() % 4; blanks > 0; --blanks) text += bytes.U8() % 2 ? '\t' : ' ';
    text += SIGN(bytes);
    text += DIGITS(bytes, DIGIT_COUNT(bytes));
    if (bytes.U8() % 2) text += '.' + DIGITS(bytes, DIGIT_COUNT(bytes));
    const int exponent = bytes.U8() % 3;
    if (exponent != 0) {
        text += exponent == 1 ? 'e' : 'E';
        text += SIGN(bytes);
        const std::size_t count = bytes.U8() % 8;
        text += DIGITS(bytes, count == 7 ? 24 : count);
    }
    return WIDEN(text) + bytes.REST();
}

// Adds one unit in the last place of an unsigned decimal "I.FFF" or "I".
std::string INCREMENT(std::string decimal) {
    for (std::size_t i = decimal.size(); i-- > 0;) {
        if (decimal[i] == '.') continue;
        if (decimal[i] != '9') {
            ++decimal[i];
            return decimal;
        }
        decimal[i] = '0';
    }
    return "1" + decimal;
}

// Read back the way the program reads its settings: to the nearest double,
// then to the nearest float.
bool READS_AS(const std::string& sign, const std::string& decimal, float value) {
    return static_cast<float>(strtod_l((sign + decimal).c_str(), nullptr, C_LOCALE())) == value;
}

// The text NUMBER_TO_TEXT should give for a value that is not whole: the
// value rounded correctly (to the nearer, a tie to the even digit) to the
// fewest decimals at which that rounding reads back as the same float.
std::string FEWEST_DECIMALS(float value) {
    const std::string sign = value < 0 ? "-" : "";
    char exact[256];  // every float is exact within 149 digits after the point
    std::snprintf(exact, sizeof exact, "%.160f", std::fabs(static_cast<double>(value)));
    const std::string all(exact);
    const std::size_t point = all.find('.');
    for (std::size_t k = 1; point + k < all.size(); ++k) {
        const std::string below = all.substr(0, point + 1 + k);
        const std::string rest = all.substr(point + 1 + k);
        const std::string half = "5" + std::string(rest.size() - 1, '0');
        const bool up = rest > half || (rest == half && (below.back() - '0') % 2 == 1);
        const std::string rounded = up ? INCREMENT(below) : below;
        if (READS_AS(sign, rounded, value)) return sign + rounded;
    }
    return "(none)";
}

void CHECK_PRINT(float value) {
    const std::u16string text = NUMBER_TO_TEXT(value);
    if (!std::isfinite(value)) {
        const std::u16string expected = std::isnan(value) ? u"NaN" : value < 0 ? u"-Infinity" : u"Infinity";
        KESTRUNE_CHECK(text == expected, "value: not finite\nNUMBER_TO_TEXT: " + SHOW(text));
        return;
    }

    char shown_value[64];
    std::snprintf(shown_value, sizeof shown_value, "%.9g (%a)", value, value);
    const auto about = [&] { return std::string("value: ") + shown_value + "\nNUMBER_TO_TEXT: " + SHOW(text); };

    std::string ascii;
    for (const char16_t c : text) {
        KESTRUNE_CHECK((c >= u'0' && c <= u'9') || c == u'-' || c == u'.', about());  // no exponent, no blank
        ascii += static_cast<char>(c);
    }
    KESTRUNE_CHECK(!ascii.empty(), about());
    KESTRUNE_CHECK((ascii[0] == '-') == (value < 0), about());
    const std::string magnitude = ascii[0] == '-' ? ascii.substr(1) : ascii;
    KESTRUNE_CHECK(!magnitude.empty() && magnitude.find('-') == std::string::npos, about());
    const std::size_t point = magnitude.find('.');
    KESTRUNE_CHECK(point != 0 && point != magnitude.size() - 1 &&
                       (point == std::string::npos || magnitude.find('.', point + 1) == std::string::npos),
                   about());
    // No leading zeros: "0" alone, or "0." before a fraction.
    KESTRUNE_CHECK(magnitude[0] != '0' || magnitude.size() == 1 || magnitude[1] == '.', about());

    KESTRUNE_CHECK(static_cast<float>(TEXT_TO_NUMBER(text)) == value, about());

    if (value == std::trunc(value)) {
        KESTRUNE_CHECK(point == std::string::npos, about());
        if (std::fabs(value) <= 16777216.0f) {
            char whole[64];
            std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value) + 0.0);
            KESTRUNE_CHECK(ascii == whole, about() + "\nexpected: " + whole);
        }
    } else {
        const std::string expected = FEWEST_DECIMALS(value);
        KESTRUNE_CHECK(ascii == expected, about() + "\nexpected: " + expected);
    }
}

void CHECK_PRINTED_DOUBLE(double value, BYTES& bytes) {
    if (!std::isfinite(value)) return;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    CHECK_READ(WIDEN(buffer));
    const int precision = bytes.U8() % 40;
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    CHECK_READ(WIDEN(buffer));
    if (std::fabs(value) < 1e60) {
        std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
        CHECK_READ(WIDEN(buffer));
    }
    // %.17g holds enough digits to give the value back exactly.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    KESTRUNE_CHECK(SAME_DOUBLE(TEXT_TO_NUMBER(WIDEN(buffer)), value),
                   std::string("text: ") + buffer + "\nTEXT_TO_NUMBER: " + SHOW_DOUBLE(TEXT_TO_NUMBER(WIDEN(buffer))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BYTES bytes(data, size);
    switch (bytes.U8() % 4) {
        case 0:
            CHECK_READ(bytes.REST());
            break;
        case 1:
            CHECK_READ(BUILT_NUMBER(bytes));
            break;
        case 2:
            CHECK_PRINT(bytes.F32());
            break;
        default: {
            const double value = bytes.F64();
            CHECK_PRINTED_DOUBLE(value, bytes);
            break;
        }
    }
    return 0;
}
