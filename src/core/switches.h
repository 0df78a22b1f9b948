// The start-up switches: an optional group of letters after "/", ended by one
// blank, then the file text. "/pe a:\command.com" copies the folder A: and ends;
// "/feu" copies a name on a network drive as "\\server\share\..." and ends;
// "/fes" copies what is selected in the Explorer window in front and ends;
// "/fen", as the program's Send To shortcut writes it, also shows a notice;
// "/ben" copies the files' names alone, one per line.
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
    std::int32_t N_POS = 0;  // the program's own shortcuts started it: a notice shows what was copied
    std::int32_t B_POS = 0;  // the files' names alone, without their folders, one per line
    std::u16string FILE_TEXT;  // the rest of the upper-cased tail, used as it stands
    bool GROUP = false;        // a switch group was found, however empty
    // "/?" and nothing after it, Windows' way to ask a program for help, in
    // quotes or not, or "/h", "/help" or "-?", as other programs take it.
    bool HELP = false;
};

// Whether `text` is what a switch group holds when nothing but switches was
// meant: the switches' letters (any case), with single "/" between them
// ("fe", "P/E"), or nothing at all.
bool IS_SWITCH_TEXT(std::u16string_view text);

// Parses a non-empty command tail. The group starts at the first "/" that
// begins the tail or follows a blank, outside double quotes; a "/" inside a
// word ("C:/Users/a.txt", "report/v2.txt") belongs to a name. Text before
// the group is dropped; the group runs to the first blank after its "/",
// and the file text is what follows that one blank. A "/" that no blank
// follows starts a group only when the rest is switch text or a question
// for help ("?", "h", "help"); anything
// else ("/tmp/a.txt", "//server/share/a.txt") makes the whole tail file text:
// S reads another program's window, and a name that merely holds an S must
// never turn it on.
SWITCHES SWITCH_PARSE(std::u16string_view tail);

// P asks for the folder, F for the full path and B for the name alone: any
// two of them at once is an error.
bool SWITCHES_CONFLICT(const SWITCHES& switches);

// What the user is told of a conflict: that P and F were both given, in the
// program's own words, or which of them was given with B.
std::u16string CONFLICT_TEXT(const SWITCHES& switches);

}  // namespace kestrune
