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

// One monitor: the whole of it, and its work area, which leaves out the
// taskbar and any bar docked beside it.
struct MONITOR_AREA {
    SCREEN_AREA full;
    SCREEN_AREA work;
    bool primary = false;
};

using MONITOR_AREAS = std::vector<MONITOR_AREA>;

// A window's outer top and left edges, as "Top" and "Left" keep them.
struct WINDOW_POSITION {
    float top, left;
};

// The monitor a window's rectangle lands on, as Windows' MonitorFromRect
// chooses it with MONITOR_DEFAULTTONEAREST from the monitors' full
// rectangles: the one the rectangle overlaps most, or, when it overlaps none,
// the one nearest to it; the first of equals. Null when there are no monitors.
const MONITOR_AREA* MONITOR_OF(const MONITOR_AREAS& monitors, const SCREEN_AREA& window);

// Whether the window lies wholly on one monitor (inside its full rectangle,
// edges included), taskbar or not.
bool WHOLLY_ON_A_MONITOR(const MONITOR_AREAS& monitors, const SCREEN_AREA& window);

// The primary monitor's work area: where a window without a stored place
// opens. The first monitor's when none is marked primary; all zero when
// there are no monitors.
SCREEN_AREA PRIMARY_WORK_AREA(const MONITOR_AREAS& monitors);

// One axis of a window, from `start` and `size` long, moved (never resized)
// into the span from `first` to `end`: first its far edge back onto `end`,
// then its near edge onto `first`. A window longer than the span so keeps
// its near edge, the title bar or the left edge, where the user can reach it.
float KEEP_WITHIN(float start, float size, float first, float end);

}  // namespace kestrune
