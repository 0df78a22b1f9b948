// Every text the program shows to its user, in one place. The half-width
// katakana, ideographic spaces and trailing blanks are deliberate: these are
// the program's own texts, character for character.
#pragma once

namespace kestrune::messages {

// Start-up: P and F given together.
inline constexpr char16_t SWITCH_CONFLICT[] =
    u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。";

}  // namespace kestrune::messages
