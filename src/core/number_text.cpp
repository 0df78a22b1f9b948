#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kestrune {

namespace {

bool IS_DIGIT(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IS_BLANK(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

double TEXT_TO_NUMBER(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IS_BLANK(text[i])) ++i;

    // Collect the number's characters as ASCII for from_chars, which reads
    // the same way whatever the user's locale says a decimal point is.
    std::string number;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::size_t digits = 0;
    std::ptrdiff_t leading_digits = 0;  // significant digits before the point
    bool significant = false;
    for (; i < text.size() && IS_DIGIT(text[i]); ++i, ++digits) {
        significant = significant || text[i] != u'0';
        if (significant) ++leading_digits;
        number += static_cast<char>(text[i]);
    }
    if (i < text.size() && text[i] == u'.') {
        std::size_t j = i + 1;
        std::string fraction = ".";
        for (; j < text.size() && IS_DIGIT(text[j]); ++j, ++digits) {
            if (!significant && text[j] == u'0') --leading_digits;
            significant = significant || text[j] != u'0';
            fraction += static_cast<char>(text[j]);
        }
        if (j > i + 1 || digits > 0) {
            number += fraction;
            i = j;
        }
    }
    if (digits == 0) return 0.0;

    long long exponent = 0;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        std::size_t j = i + 1;
        std::string part = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) part += static_cast<char>(text[j++]);
        const std::size_t first_digit = j;
        bool exponent_negative = part.size() == 2 && part[1] == '-';
        for (; j < text.size() && IS_DIGIT(text[j]); ++j) {
            part += static_cast<char>(text[j]);
            if (exponent < 100000) exponent = exponent * 10 + (text[j] - u'0');
        }
        if (j > first_digit) {
            number += part;
            if (exponent_negative) exponent = -exponent;
        } else {
            exponent = 0;
        }
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here: decide between an
        // overflow and an underflow from the magnitude of the text.
        value = significant && leading_digits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{}) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::u16string NUMBER_TO_TEXT(float value) {
    char buffer[128];
    std::to_chars_result result;
    if (value == std::trunc(value) && std::fabs(value) < 1e18f) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    }
    return std::u16string(buffer, result.ptr);
}

}  // namespace kestrune
