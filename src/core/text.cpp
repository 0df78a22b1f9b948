#include "text.h"

#include <charconv>
#include <iterator>

namespace kestrune {

namespace {

// In these ranges upper and lower case alternate: the lower-case letter
// follows its upper-case partner. `odd_lower` says which of the pair is lower.
struct AlternatingRange {
    char16_t first, last;
    bool odd_lower;
};

constexpr AlternatingRange ALTERNATING[] = {
    {0x0100, 0x012F, true},   // Latin Extended-A: Ā ā ... Į į
    {0x0132, 0x0137, true},   // Ĳ ĳ ... Ķ ķ (İ and ı are no pair)
    {0x0139, 0x0148, false},  // Ĺ ĺ ... Ň ň
    {0x014A, 0x0177, true},   // Ŋ ŋ ... Ŷ ŷ
    {0x0179, 0x017E, false},  // Ź ź ... Ž ž
    {0x0460, 0x0481, true},   // Cyrillic: Ѡ ѡ ... Ҁ ҁ
    {0x048A, 0x04BF, true},   // Ҋ ҋ ... Ҿ ҿ, Ґ ґ among them
    {0x04C1, 0x04CE, false},  // Ӂ ӂ ... Ӎ ӎ
    {0x04D0, 0x04FF, true},   // Ӑ ӑ ... Ӿ ӿ
};

}  // namespace

char16_t UPPER_CHAR(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c < 0x00E0) return c;
    // Latin-1: à-þ except the division sign; ÿ has its partner in Latin Extended-A.
    if (c <= 0x00FE) return c == 0x00F7 ? c : static_cast<char16_t>(c - 0x20);
    if (c == 0x00FF) return 0x0178;
    if (c == 0x0131) return u'I';  // dotless ı
    for (const AlternatingRange& range : ALTERNATING) {
        if (c >= range.first && c <= range.last) {
            return ((c & 1) == 1) == range.odd_lower ? static_cast<char16_t>(c - 1) : c;
        }
    }
    // Greek: α-ω (final ς becomes Σ like σ) and the letters with tonos or dialytika.
    if (c == 0x03C2) return 0x03A3;
    if (c >= 0x03B1 && c <= 0x03CB) return static_cast<char16_t>(c - 0x20);
    if (c == 0x03AC) return 0x0386;
    if (c >= 0x03AD && c <= 0x03AF) return static_cast<char16_t>(c - 0x25);
    if (c == 0x03CC) return 0x038C;
    if (c == 0x03CD || c == 0x03CE) return static_cast<char16_t>(c - 0x3F);
    // Cyrillic: а-я and ѐ-џ; ӏ has its partner before the alternating pairs.
    if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
    if (c == 0x04CF) return 0x04C0;
    // Full-width ａ-ｚ, as typed with a Japanese input method.
    if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 0x20);
    return c;
}

std::u16string UPPER_TEXT(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result) c = UPPER_CHAR(c);
    return result;
}

bool STARTS_WITH_ANY_CASE(std::u16string_view text, std::u16string_view upper_prefix) {
    if (text.size() < upper_prefix.size()) return false;
    for (std::size_t i = 0; i < upper_prefix.size(); ++i) {
        if (UPPER_CHAR(text[i]) != upper_prefix[i]) return false;
    }
    return true;
}

std::u16string JOINED_LINES(const std::vector<std::u16string>& lines) {
    std::size_t length = 0;
    for (const std::u16string& line : lines) length += line.size() + 2;
    std::u16string text;
    text.reserve(length);
    for (const std::u16string& line : lines) {
        if (&line != &lines.front()) text += u"\r\n";
        text += line;
    }
    return text;
}

std::vector<std::u16string> SPLIT_LINES(std::u16string_view text) {
    std::vector<std::u16string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(u"\r\n", from);
        if (end == std::u16string_view::npos) {
            lines.emplace_back(text.substr(from));
            return lines;
        }
        lines.emplace_back(text.substr(from, end - from));
        from = end + 2;
    }
}

std::size_t FIND_FROM(std::u16string_view text, char16_t c, std::size_t from) {
    if (from == 0) from = 1;
    if (from > text.size()) return 0;
    std::size_t at = text.find(c, from - 1);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

std::size_t FIND_LAST(std::u16string_view text, char16_t c) {
    std::size_t at = text.rfind(c);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

std::string ASCII_DIGITS(std::uint64_t value, int base, std::size_t width) {
    char buffer[20];  // as many digits as a 64-bit number has in decimal
    // Each base asked for apart: to_chars for any base would carry the code of every base.
    const char* const end = base == 16 ? std::to_chars(std::begin(buffer), std::end(buffer), value, 16).ptr
                                       : std::to_chars(std::begin(buffer), std::end(buffer), value).ptr;
    const auto count = static_cast<std::size_t>(end - buffer);
    std::string digits(width > count ? width - count : 0, '0');
    for (const char* c = buffer; c != end; ++c) {
        // to_chars writes the letters of a hexadecimal number in lower case.
        digits += *c >= 'a' && *c <= 'f' ? static_cast<char>(*c - 'a' + 'A') : *c;
    }
    return digits;
}

std::u16string DIGITS_TEXT(std::uint64_t value, int base, std::size_t width) {
    const std::string digits = ASCII_DIGITS(value, base, width);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string HEX_TEXT(std::uint32_t value, std::size_t digits) { return u"0x" + DIGITS_TEXT(value, 16, digits); }

std::u16string DECIMAL_TEXT(std::uint32_t value) { return DIGITS_TEXT(value, 10); }

}  // namespace kestrune
