// The start-up switches: an optional group of letters after "/", ended by one
// space, then the file text. "/pe a:\command.com" copies the folder A: and ends;
// "/feu" copies a name on a network drive as "\\server\share\..." and ends;
// "/fes" copies what is selected in the Explorer window in front and ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

struct SWITCHES {
    // 1-based positions of the first E, P, F, U, M and S inside the switch group, 0
    // when the group holds none. Only zero or not-zero matters to the caller.
    // Held in 32 bits so that no tail, however long, wraps a position to 0.
    std::int32_t E_POS = 0;
    std::int32_t P_POS = 0;
    std::int32_t F_POS = 0;
    std::int32_t U_POS = 0;  // the network form for this run, whatever is stored
    std::int32_t M_POS = 0;  // the mail form for this run, whatever is stored
    std::int32_t S_POS = 0;  // the names are what is selected in Explorer; FILE_TEXT is not used
    std::u16string FILE_TEXT;  // the rest of the upper-cased tail, used as it stands
};

// Parses a non-empty command tail. Text before the first "/" is dropped; the
// group runs to the first space after it. When no space follows, the group
// runs to the end of the tail and the file text is empty.
SWITCHES SWITCH_PARSE(std::u16string_view tail);

// P asks for the folder and F for the full path: both at once is an error.
bool SWITCHES_CONFLICT(const SWITCHES& switches);

}  // namespace kestrune
