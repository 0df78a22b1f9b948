// The notice after a copy from the shell (Send To, the keyboard shortcut):
// what it says and where it stands, as plain rules. The window itself is
// notice/notice_window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen_area.h"

namespace kestrune {

// The width of a text in the notice's font, in pixels.
using TEXT_WIDTH_FN = std::function<int(std::u16string_view)>;

// `line` as it fits `width`: whole when it fits, else with characters from
// its middle given way to "…", so that both ends stay, a path's drive and
// its file name. The file name is kept whole while the start can keep a few
// characters beside it; a name too long for that loses its middle too. A
// surrogate pair is never cut. Nothing fits: "…" alone.
std::u16string SHORTENED_IN_THE_MIDDLE(std::u16string_view line, int width, const TEXT_WIDTH_FN& width_of);

// The notice's text, which is also its window's text for screen readers:
// that the copy was made, the first line copied as it went on the clipboard
// (mail form and all) fitted to `width`, and for more lines how many more.
std::u16string NOTICE_TEXT(const std::vector<std::u16string>& lines, int width, const TEXT_WIDTH_FN& width_of);

// How wide the notice's text may be: `widest`, or less where the work area
// of the monitor under the pointer (the nearest one when the pointer is on
// none) is narrower than the text and `around` it (the notice's frame,
// padding and margins, both sides together); never less than 1. No
// monitors: `widest`.
int NOTICE_TEXT_WIDTH(const MONITOR_AREAS& monitors, float pointer_x, float pointer_y, int widest, int around);

// Where the notice stands, `width` by `height`: in the bottom right-hand
// corner of the work area of the monitor under the pointer (the nearest one
// when the pointer is on none), `margin` in from its edges, clear of the
// taskbar wherever that is docked. Pixels of the virtual screen. No
// monitors: at the pointer.
SCREEN_AREA NOTICE_AREA(const MONITOR_AREAS& monitors, float pointer_x, float pointer_y, float width, float height,
                        float margin);

}  // namespace kestrune
