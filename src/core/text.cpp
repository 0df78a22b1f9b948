#include "text.h"

namespace kestrune {

namespace {

// Lower-case letters whose upper-case partner is `c - 1` in ranges where
// upper and lower case alternate (Latin Extended-A).
bool IS_ALTERNATING_LOWER(char16_t c) {
    if (c >= 0x0100 && c <= 0x0137) return (c & 1) == 1;
    if (c >= 0x0139 && c <= 0x0148) return (c & 1) == 0;
    if (c >= 0x014A && c <= 0x0177) return (c & 1) == 1;
    return c == 0x017A || c == 0x017C || c == 0x017E;
}

}  // namespace

char16_t UPPER_CHAR(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c < 0x00E0) return c;
    // Latin-1: à-þ except the division sign; ÿ has its partner in Latin Extended-A.
    if (c <= 0x00FE) return c == 0x00F7 ? c : static_cast<char16_t>(c - 0x20);
    if (c == 0x00FF) return 0x0178;
    if (IS_ALTERNATING_LOWER(c)) return static_cast<char16_t>(c - 1);
    // Greek: α-ω except final sigma, which becomes Σ like σ.
    if (c == 0x03C2) return 0x03A3;
    if (c >= 0x03B1 && c <= 0x03C9) return static_cast<char16_t>(c - 0x20);
    // Cyrillic: а-я and ѐ-џ.
    if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
    // Full-width ａ-ｚ, as typed with a Japanese input method.
    if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 0x20);
    return c;
}

std::u16string UPPER_TEXT(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result) c = UPPER_CHAR(c);
    return result;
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

}  // namespace kestrune
