// Monitors, and which of them a window lands on. Rectangles are in twips of
// the virtual screen, in single precision as window positions are held;
// monitors left of or above the primary one have negative coordinates.
#pragma once

#include <cstddef>
#include <vector>

namespace kestrune {

struct SCREEN_AREA {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

using MONITOR_AREAS = std::vector<SCREEN_AREA>;

// The monitor a window's rectangle lands on, as Windows' MonitorFromRect
// chooses it with MONITOR_DEFAULTTONEAREST: the one the rectangle overlaps
// most, or, when it overlaps none, the one nearest to it; the first of equals.
// Null when there are no monitors.
const SCREEN_AREA* MONITOR_OF(const MONITOR_AREAS& monitors, const SCREEN_AREA& window);

}  // namespace kestrune
