#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text.h"

namespace kestrune {

double TEXT_TO_NUMBER(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IS_BLANK(text[i])) ++i;

    // The number's characters, as ASCII: sign, digits, point, digits, exponent.
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number += static_cast<char>(text[i++]);
    std::size_t digits = 0;
    for (; i < text.size() && IS_DECIMAL_DIGIT(text[i]); ++i, ++digits) number += static_cast<char>(text[i]);
    if (i < text.size() && text[i] == u'.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        for (; j < text.size() && IS_DECIMAL_DIGIT(text[j]); ++j) ++fraction;
        if (digits + fraction > 0) {
            for (; i < j; ++i) number += static_cast<char>(text[i]);
            digits += fraction;
        }
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
        const std::size_t first_digit = j;
        while (j < text.size() && IS_DECIMAL_DIGIT(text[j])) ++j;
        if (j > first_digit) {
            for (; i < j; ++i) number += static_cast<char>(text[i]);
        }
    }
    // strtod reads exactly this syntax. The program never changes the C
    // locale, so the decimal point is "." whatever the user's settings are;
    // overflow gives an infinity and underflow 0, as documented.
    return std::strtod(number.c_str(), nullptr);
}

std::u16string NUMBER_TO_TEXT(float value) {
    if (value == 0.0f) return u"0";  // "-0" would be a surprise
    if (std::isnan(value)) return u"NaN";
    if (std::isinf(value)) return value < 0 ? u"-Infinity" : u"Infinity";
    // The fewest decimals that read back as the same single-precision value:
    // none for whole numbers, a few for the fractions a DPI can give.
    char buffer[256];
    for (int decimals = 0; decimals <= 160; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        if (static_cast<float>(std::strtod(buffer, nullptr)) == value) break;
    }
    return std::u16string(buffer, buffer + std::strlen(buffer));
}

}  // namespace kestrune
