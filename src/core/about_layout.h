// The About box's arithmetic: where its load handler puts the icon box, the
// four labels and the two buttons, how large it makes the window, and where
// FORM_CENTER then moves the window. The window side measures the texts and
// the frame, hands the numbers in here and applies what comes back.
#pragma once

#include <cstdint>
#include <string>

#include "screen_area.h"
#include "units.h"

namespace kestrune {

// What the load handler measures before it places anything, in twips: sizes
// alone, each a rectangle at 0, 0.
struct ABOUT_MEASURES {
    TWIPS_RECT icon;  // Picture1 after sizing itself to its picture
    // The texts of Label1(0..3): comments, product name, version text, and the
    // maker's notice with the contact line below it (width of the wider line,
    // height of both). Label 1's text is measured at its own 36 pt, the rest
    // in the window's font.
    TWIPS_RECT texts[4];
    // Command1(0..1), never resized.
    TWIPS_RECT buttons[2] = {{.width = 1215, .height = 375}, {.width = 1215, .height = 375}};
    // Outer size minus client size: the borders and the title bar.
    TWIPS_RECT frame;
};

// Indexes follow the controls: Label1(0..3), Command1(0..1). The layout takes
// it that a control reports back the place and size it was given.
struct ABOUT_LAYOUT {
    TWIPS_RECT Picture1;
    TWIPS_RECT Label1[4];
    TWIPS_RECT Command1[2];
    double outer_width = 0;
    double outer_height = 0;
};

// A whole number of twips: to the nearest, a half to the even neighbour.
// Values outside the 32-bit range saturate at its limits, so that no text
// measured absurdly large can make the conversion undefined; NaN gives 0.
std::int32_t ROUND_TWIPS(double value);

// The load handler's placing and sizing, from the icon box to label 3's final,
// centred left. The window's width follows labels 0, 2 and 3 alone, so buttons
// wider than the client area get a negative left rather than a wider window.
ABOUT_LAYOUT ABOUT_ARRANGE(const ABOUT_MEASURES& measures);

// Everything FORM_CENTER reads, outer sizes and screen coordinates in twips,
// in single precision as the window properties hold them.
struct FORM_CENTER_INPUT {
    float main_left = 0;
    float main_top = 0;
    float main_width = 0;
    float main_height = 0;
    float width = 0;  // the window to be placed
    float height = 0;
    MONITOR_AREAS monitors;
};

struct FORM_POSITION {
    float left = 0;
    float top = 0;
};

// Centred over the main window, then moved into the work area of the
// monitor that the centred window lands on (the one it overlaps most, else
// the nearest): first off its right (bottom) edge, then off its left (top)
// one, so a window larger than the work area keeps its title bar and left
// edge on it and reaches beyond the far edges. Not rounded: half twips stay.
// No monitors: centred only.
FORM_POSITION FORM_CENTER_POSITION(const FORM_CENTER_INPUT& input);

// Label 2's text: "Ver 1.31"; a minor number below 10 gets one "0" ("Ver 1.05").
std::u16string VERSION_TEXT(std::uint16_t major, std::uint16_t minor);

// The message for a double-click on the version label: "Revision=17", no padding.
std::u16string REVISION_TEXT(std::uint16_t revision);

}  // namespace kestrune
