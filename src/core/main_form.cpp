#include "main_form.h"

#include <cmath>
#include <limits>

#include "command_line.h"
#include "messages.h"
#include "number_text.h"
#include "path_parts.h"

namespace kestrune {

TEXT_SET_RESULT TEXT_SET_DERIVE(std::u16string_view file_name, int check_value) {
    TEXT_SET_RESULT result;
    std::u16string local(file_name);
    if (local.empty()) return result;
    result.runs = true;
    PATH_SPLIT(local);
    local = FOLDER_PATH();
    result.init_dir = local;
    result.label = messages::LABEL_PATH_NAME;
    if (check_value == 0) {
        local += u'\\';
        local += PARTS.FNAME;
        local += PARTS.EXT;
        result.label = messages::LABEL_FILE_NAME;
    }
    result.text = local;
    return result;
}

COMMAND_LINE_RUN PLAN_COMMAND_LINE_RUN(std::u16string_view tail) {
    COMMAND_LINE_RUN run;
    run.switches = SWITCH_PARSE(tail);
    run.label = messages::LABEL_FILE_NAME;
    if (SWITCHES_CONFLICT(run.switches)) {
        run.conflict = true;
        return run;
    }
    if (run.switches.P_POS > 0) run.check_value = 1;
    run.file_name = FIRST_FILE_NAME(run.switches.FILE_TEXT);
    // The text box is still empty here, so its folder is the empty text.
    std::u16string empty_text_box;
    PATH_SPLIT(empty_text_box);
    run.init_dir = FOLDER_PATH();
    const TEXT_SET_RESULT derived = TEXT_SET_DERIVE(run.file_name, run.check_value);
    if (derived.runs) {
        run.init_dir = derived.init_dir;
        run.label = derived.label;
        run.text = derived.text;
    }
    run.copies = true;
    run.ends = run.switches.E_POS > 0;
    return run;
}

int TWIPS_TO_PIXELS(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

float PIXELS_TO_TWIPS(int pixels, int dpi) { return static_cast<float>(pixels * 1440.0 / dpi); }

float POSITION_FROM_TEXT(std::u16string_view text, int dpi) {
    const double twips = TEXT_TO_NUMBER(text);
    if (!std::isfinite(twips) || std::fabs(twips) > std::numeric_limits<float>::max()) return 0.0f;
    const double pixels = static_cast<float>(twips) * static_cast<double>(dpi) / 1440.0;
    if (pixels < -32768.0 || pixels > 32767.0) return 0.0f;
    return static_cast<float>(twips);
}

WINDOW_POSITION CLAMP_TO_SCREEN(WINDOW_POSITION position, float height, float width, float screen_height,
                                float screen_width) {
    if (position.top + height > screen_height) position.top = screen_height - height;
    if (position.left + width > screen_width) position.left = screen_width - width;
    return position;
}

int SIZE_RULE_OUTER_HEIGHT(int outer_height, int client_height, int text_top, int text_height, int text_left) {
    return outer_height - client_height + text_top + text_height + text_left;
}

int SIZE_RULE_TEXT_WIDTH(int client_width, int text_left) {
    const int width = client_width - 2 * text_left;
    return width < 0 ? 0 : width;
}

}  // namespace kestrune
