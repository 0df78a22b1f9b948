// Text helpers shared by the path and switch logic.
//
// Texts are UTF-16 on every platform, so that positions and lengths count the
// same code units Windows counts. Positions are 1-based and 0 means "not
// found", which keeps the arithmetic of the path and switch rules readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// One upper-casing rule for every place that upper-cases: a-z, full-width
// ａ-ｚ, and the lower-case letters of Latin-1, Latin Extended-A, Greek
// (U+0370-03FF) and Cyrillic (U+0400-04FF) that have a single upper-case
// partner, as Unicode pairs them (dotless ı becomes I). Everything else,
// surrogates included, is left as it is, so a text never changes length.
char16_t UPPER_CHAR(char16_t c);
std::u16string UPPER_TEXT(std::u16string_view text);

// Whether `text` begins with `upper_prefix`, in any case: `text` is compared
// as UPPER_TEXT gives it, so the prefix is written in upper case. Where case
// matters, std::u16string_view::starts_with does the job.
bool STARTS_WITH_ANY_CASE(std::u16string_view text, std::u16string_view upper_prefix);

// A to Z or a to z: the letters a drive can have.
inline bool IS_ASCII_LETTER(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// 0 to 9; and 0 to 9, A to F or a to f.
inline bool IS_DECIMAL_DIGIT(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IS_HEX_DIGIT(char16_t c) {
    return IS_DECIMAL_DIGIT(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// A space or a tab: what separates the words of a command line, and what a
// number may have around it.
inline bool IS_BLANK(char16_t c) { return c == u' ' || c == u'\t'; }

// 1-based position of the first `c` at or after `from`, 0 when there is none.
std::size_t FIND_FROM(std::u16string_view text, char16_t c, std::size_t from = 1);

// 1-based position of the last `c`, 0 when there is none.
std::size_t FIND_LAST(std::u16string_view text, char16_t c);

// The digits of `value` in decimal, or with `base` 16 in hexadecimal (A to
// F in upper case), zeros first up to `width` digits; no sign, no prefix,
// no separators. As ASCII for a text of bytes (the clipboard's "HTML
// Format" header).
std::u16string DIGITS_TEXT(std::uint64_t value, int base, std::size_t width = 1);
std::string ASCII_DIGITS(std::uint64_t value, int base, std::size_t width = 1);

// `value` in upper-case hexadecimal, "0x" first, at least `digits` digits.
std::u16string HEX_TEXT(std::uint32_t value, std::size_t digits);

// `lines` as one text, CR LF between each two and none after the last.
std::u16string JOINED_LINES(const std::vector<std::u16string>& lines);

// The lines of `text`, cut at each CR LF: JOINED_LINES taken back. A text
// without one is one line, an empty text one empty line.
std::vector<std::u16string> SPLIT_LINES(std::u16string_view text);

// `value` in decimal digits, without sign or separators.
std::u16string DECIMAL_TEXT(std::uint32_t value);

}  // namespace kestrune
