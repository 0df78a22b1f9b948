// Twips, the unit of the design (1/1440 inch), and the pixels they come to at
// a window's real DPI (1440 / DPI twips per pixel), which differs from one
// monitor to the next.
#pragma once

namespace kestrune {

// A place and size in twips. Doubles: a measured text may end in a fraction
// of a twip, and the layouts that take such a value over keep it. A size
// alone (a measured text) is a rectangle at 0, 0.
struct TWIPS_RECT {
    double left = 0, top = 0, width = 0, height = 0;
};

// A place and size in pixels at one DPI.
struct PIXEL_RECT {
    int left = 0, top = 0, width = 0, height = 0;
};

// Twips and pixels at `dpi` dots per inch, to the nearest pixel.
int TWIPS_TO_PIXELS(double twips, int dpi);
float PIXELS_TO_TWIPS(int pixels, int dpi);
PIXEL_RECT TWIPS_TO_PIXELS(const TWIPS_RECT& twips, int dpi);

// A font's LOGFONT height for `points` at `dpi`: negative, so that it is
// the character's height without the leading, as a point size means.
int FONT_HEIGHT_OF_POINTS(double points, int dpi);

}  // namespace kestrune
