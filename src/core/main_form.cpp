#include "main_form.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "number_text.h"
#include "text.h"
#include "texts.h"

namespace kestrune {

float POSITION_FROM_TEXT(std::u16string_view text, int dpi) {
    const double twips = TEXT_TO_NUMBER(text);
    if (!std::isfinite(twips) || std::fabs(twips) > std::numeric_limits<float>::max()) return 0.0f;
    const double pixels = static_cast<float>(twips) * static_cast<double>(dpi) / 1440.0;
    if (pixels < -32768.0 || pixels > 32767.0) return 0.0f;
    return static_cast<float>(twips);
}

WINDOW_POSITION CLAMP_TO_MONITOR(WINDOW_POSITION position, float height, float width, const MONITOR_AREAS& monitors,
                                 float frame) {
    // Never wider than half the window: something of it stays between its
    // borders whatever the caller measured.
    frame = std::clamp(frame, 0.0f, std::max(0.0f, std::min(width, height) / 2));
    const SCREEN_AREA window{position.left, position.top, position.left + width, position.top + height};
    const SCREEN_AREA seen{window.left + frame, window.top, window.right - frame, window.bottom - frame};
    // Where the user put it, over a taskbar too, as long as all of it can be seen.
    if (WHOLLY_ON_A_MONITOR(monitors, seen)) return position;
    const MONITOR_AREA* monitor = MONITOR_OF(monitors, window);
    if (!monitor) return position;
    // A window that is moved goes wholly into the work area, border and all:
    // a gap the width of an invisible border is nothing, a border beyond the
    // screen where it is drawn (Windows 7, the classic theme) would be.
    position.top = KEEP_WITHIN(position.top, height, monitor->work.top, monitor->work.bottom);
    position.left = KEEP_WITHIN(position.left, width, monitor->work.left, monitor->work.right);
    return position;
}

MF_LAYOUT MF_ARRANGE(int dpi, const MF_FONT_MEASURES& font) {
    MF_LAYOUT layout{TWIPS_TO_PIXELS(design::LABEL1_0, dpi), TWIPS_TO_PIXELS(design::CHECK1, dpi),
                     TWIPS_TO_PIXELS(design::TEXT1, dpi)};
    const int design_row_bottom = std::max(layout.Label1_0.top + layout.Label1_0.height,
                                           layout.Check1.top + layout.Check1.height);
    const int gap = layout.Text1.top - design_row_bottom;

    for (PIXEL_RECT* row : {&layout.Label1_0, &layout.Check1}) row->height = std::max(row->height, font.line_height);
    layout.Label1_0.width = std::max(layout.Label1_0.width, font.label_width);
    layout.Check1.width = std::max(layout.Check1.width, font.check_width);
    const int row_bottom =
        std::max(layout.Label1_0.top + layout.Label1_0.height, layout.Check1.top + layout.Check1.height);

    layout.Text1.top = std::max(layout.Text1.top, row_bottom + gap);
    layout.Text1.height = std::max(layout.Text1.height, font.line_height + font.text_frame);
    layout.client_height = layout.Text1.top + layout.Text1.height + layout.Text1.left;
    return layout;
}

std::u16string FILE_DIALOG_FAILURE_TEXT(unsigned code) {
    return FORMATTED(TEXT_ID::FILE_DIALOG_FAILED, {HEX_TEXT(code, 4)});
}

int SIZE_RULE_OUTER_HEIGHT(int outer_height, int client_height, int text_top, int text_height, int text_left) {
    return outer_height - client_height + text_top + text_height + text_left;
}

int SIZE_RULE_TEXT_WIDTH(int client_width, int text_left) {
    const int width = client_width - 2 * text_left;
    return width < 0 ? 0 : width;
}

}  // namespace kestrune
