// Numbers as the settings store keeps them: decimal texts.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// Reads a decimal number from the start of `text`: blanks skipped, then an
// optional sign, digits, an optional "." with digits and an optional exponent.
// Whatever follows is ignored; a text that does not begin with a number gives
// 0. Too large a magnitude gives an infinity, too small a one 0. Never fails.
double TEXT_TO_NUMBER(std::u16string_view text);

// The decimal text of `value`: plain digits for whole numbers (a leading "-"
// when negative, no point, no exponent), otherwise the value rounded
// correctly to the fewest decimals that read back as the same
// single-precision value, in fixed-point notation.
// "NaN", "Infinity" and "-Infinity" for the values that are no numbers.
std::u16string NUMBER_TO_TEXT(float value);

}  // namespace kestrune
