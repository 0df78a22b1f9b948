// The main window's design in twips and the rules it follows, as plain
// functions: where the window may stand, how its controls fit its font and
// how tall it is.
#pragma once

#include <string>
#include <string_view>

#include "screen_area.h"
#include "units.h"

namespace kestrune {

namespace design {

// The client area's place on the screen and its size as designed.
inline constexpr TWIPS_RECT MF_CLIENT{1395, 2310, 6660, 690};
inline constexpr TWIPS_RECT LABEL1_0{60, 60, 915, 255};
inline constexpr TWIPS_RECT CHECK1{3360, 60, 1455, 255};
inline constexpr TWIPS_RECT TEXT1{60, 360, 6495, 270};

// File-open dialog flags of a normal start: OFN_HIDEREADONLY | OFN_NOVALIDATE.
inline constexpr unsigned DIALOG_FLAGS = 260;

}  // namespace design

// A stored "Top" or "Left" as twips. A value the window cannot take (not
// finite, beyond single precision, or a pixel position beyond the 16-bit
// range Windows keeps window coordinates in) reads as 0, like any text that
// is not a number.
float POSITION_FROM_TEXT(std::u16string_view text, int dpi);

// Where the window opens at a stored place, in single precision. A window
// wholly on one monitor stays exactly where it was stored, negative
// coordinates included. Any other is moved into the work area of the monitor
// it lands on (the one it overlaps most, else the nearest): its bottom and
// right edges first, then its top and left ones, so that a window larger
// than the work area keeps its title bar and left edge in reach. No
// monitors: no change.
// `frame` is the width of the window's resize border on its left, right and
// bottom, which Windows 10 and later draw invisible: a window snapped or
// pushed against a monitor's edge has that much of its rectangle beyond it,
// and still counts as wholly on the monitor. The top has none: the title bar
// begins at the rectangle's top.
WINDOW_POSITION CLAMP_TO_MONITOR(WINDOW_POSITION position, float height, float width, const MONITOR_AREAS& monitors,
                                 float frame = 0);

// The main window's controls in pixels at one DPI, for the window's font.
// Where the font fits the design, the design's places and sizes stand. A font
// whose lines are taller than the first row makes the label and the check box
// that tall and moves the text box down by as much, keeping the design's gap
// between the rows; the text box becomes as tall as a line and its borders; a
// caption wider than its control widens the control to the right.
struct MF_FONT_MEASURES {
    int line_height = 0;  // the font's tmHeight
    int text_frame = 0;   // the text box's borders, top and bottom together
    int label_width = 0;  // the wider of Label1(0)'s two captions
    int check_width = 0;  // Check1 with its box and caption, as the control asks for it
};
struct MF_LAYOUT {
    PIXEL_RECT Label1_0, Check1, Text1;
    int client_height = 0;  // what the size rule keeps
};
MF_LAYOUT MF_ARRANGE(int dpi, const MF_FONT_MEASURES& font);

// What the user is told when the file-open dialog fails: the message and
// the dialog's error code as Windows documents it, "0x3002".
std::u16string FILE_DIALOG_FAILURE_TEXT(unsigned code);

// The size rule, in pixels: the outer height that leaves the client area as
// tall as the text box's bottom plus its left margin, and the text box's
// width for a client width (never negative).
int SIZE_RULE_OUTER_HEIGHT(int outer_height, int client_height, int text_top, int text_height, int text_left);
int SIZE_RULE_TEXT_WIDTH(int client_width, int text_left);

}  // namespace kestrune
