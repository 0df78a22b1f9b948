#include "about_layout.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "text.h"
#include "texts.h"

namespace kestrune {

namespace {

constexpr double EDGE_X = 100;
constexpr double EDGE_Y = 100;
constexpr double SPACE_X = 100;
constexpr std::int32_t SPACE_Y = 200;  // whole, so that label 3's top is a whole-number sum

// One axis of FORM_CENTER: centred over the main window.
float CENTRED(float main_start, float main_size, float size) { return (main_size - size) / 2.0f + main_start; }

}  // namespace

std::int32_t ROUND_TWIPS(double value) {
    if (std::isnan(value)) return 0;
    // By hand rather than nearbyint, which would follow whatever rounding
    // mode the floating-point environment happens to be in.
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Saturate: converting a double outside the int32 range is undefined.
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if (whole <= lowest) return lowest;
    if (whole >= highest) return highest;
    return static_cast<std::int32_t>(whole);
}

ABOUT_LAYOUT ABOUT_ARRANGE(const ABOUT_MEASURES& measures) {
    ABOUT_LAYOUT layout;
    auto& label = layout.Label1;
    auto& button = layout.Command1;
    const auto& text = measures.texts;

    layout.Picture1 = {EDGE_X, EDGE_Y, measures.icon.width, measures.icon.height};
    const TWIPS_RECT& icon = layout.Picture1;
    const double text_left = EDGE_X + icon.left + icon.width + SPACE_X;

    // The rows below start under the comments, not under the icon: a tall
    // icon overlaps them rather than pushing them down.
    label[0] = {text_left, EDGE_Y, text[0].width, text[0].height};
    std::int32_t row_top = ROUND_TWIPS(SPACE_Y + label[0].top + label[0].height);

    label[1] = {text_left, static_cast<double>(row_top), text[1].width, text[1].height};
    // The version stands right of the product name with the bottom edges
    // level, however tall the 36 pt name is.
    label[2] = {text_left + label[1].width + SPACE_X, row_top + label[1].height - text[2].height, text[2].width,
                text[2].height};
    row_top = ROUND_TWIPS(SPACE_Y + label[1].top + label[1].height);

    // Two steps of SPACE_Y above the notice, not one. Its left only stands in
    // for the width test below; the notice is centred once the width is known.
    // The sum goes through ROUND_TWIPS to saturate as a 32-bit sum would overflow.
    label[3] = {SPACE_X + SPACE_X, static_cast<double>(ROUND_TWIPS(static_cast<double>(row_top) + SPACE_Y)),
                text[3].width, text[3].height};
    row_top = ROUND_TWIPS(SPACE_Y + label[3].top + label[3].height);

    // Label 1 always ends left of label 2 and the icon left of the text
    // column; the buttons are centred in whatever width results. So only
    // labels 0, 2 and 3 decide the width.
    std::int32_t right_edge = ROUND_TWIPS(label[0].left + label[0].width);
    for (const int i : {2, 3}) {
        const double right = label[i].left + label[i].width;
        if (right > right_edge) right_edge = ROUND_TWIPS(right);
    }
    layout.outer_width = measures.frame.width + right_edge + EDGE_X + EDGE_X;
    const double client_width = right_edge + EDGE_X + EDGE_X;

    // Integer division truncates toward zero, also for the negative spare
    // width of buttons that do not fit.
    const std::int32_t spare =
        ROUND_TWIPS(client_width - measures.buttons[0].width - measures.buttons[1].width - 2 * SPACE_X);
    button[0] = {static_cast<double>(spare / 2), static_cast<double>(row_top), measures.buttons[0].width,
                 measures.buttons[0].height};
    button[1] = {button[0].left + button[0].width + 2 * SPACE_X, static_cast<double>(row_top),
                 measures.buttons[1].width, measures.buttons[1].height};
    row_top = ROUND_TWIPS(SPACE_Y + button[0].top + button[0].height);
    layout.outer_height = measures.frame.height + row_top + SPACE_Y;

    label[3].left = ROUND_TWIPS(client_width - label[3].width) / 2;
    return layout;
}

FORM_POSITION FORM_CENTER_POSITION(const FORM_CENTER_INPUT& input) {
    FORM_POSITION position{CENTRED(input.main_left, input.main_width, input.width),
                           CENTRED(input.main_top, input.main_height, input.height)};
    const MONITOR_AREA* monitor = MONITOR_OF(
        input.monitors, {position.left, position.top, position.left + input.width, position.top + input.height});
    if (!monitor) return position;
    // Always into the work area, even when the centred box lies wholly on the
    // monitor: a box half under the taskbar helps nobody.
    position.left = KEEP_WITHIN(position.left, input.width, monitor->work.left, monitor->work.right);
    position.top = KEEP_WITHIN(position.top, input.height, monitor->work.top, monitor->work.bottom);
    return position;
}

std::u16string VERSION_TEXT(std::uint16_t major, std::uint16_t minor) {
    // At least two digits for the minor version; three or more stand as they are.
    return TEXT_OF(TEXT_ID::VERSION_PREFIX) + DECIMAL_TEXT(major) + u"." + DIGITS_TEXT(minor, 10, 2);
}

std::u16string REVISION_TEXT(std::uint16_t revision) { return TEXT_OF(TEXT_ID::REVISION_PREFIX) + DECIMAL_TEXT(revision); }

}  // namespace kestrune
