#include "units.h"

#include <cmath>

namespace kestrune {

int TWIPS_TO_PIXELS(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

float PIXELS_TO_TWIPS(int pixels, int dpi) { return static_cast<float>(pixels * 1440.0 / dpi); }

PIXEL_RECT TWIPS_TO_PIXELS(const TWIPS_RECT& twips, int dpi) {
    return {TWIPS_TO_PIXELS(twips.left, dpi), TWIPS_TO_PIXELS(twips.top, dpi), TWIPS_TO_PIXELS(twips.width, dpi),
            TWIPS_TO_PIXELS(twips.height, dpi)};
}

int FONT_HEIGHT_OF_POINTS(double points, int dpi) { return -static_cast<int>(std::lround(points * dpi / 72.0)); }

}  // namespace kestrune
