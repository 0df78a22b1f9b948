#include "main_form.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <unordered_set>
#include <vector>

#include "command_line.h"
#include "texts.h"
#include "number_text.h"
#include "path_parts.h"
#include "text.h"

namespace kestrune {

namespace {

// TEXT_SET's text without the mail form: the full path or the folder of
// `name`, upper-cased unless `keep_case`, in the network form when it is
// chosen.
TEXT_SET_RESULT DERIVE_UNWRAPPED(std::u16string_view file_name, int check_value, const PATH_FORMS& forms,
                                 DriveLookup* drives, bool keep_case) {
    TEXT_SET_RESULT result;
    std::u16string local(file_name);
    if (local.empty()) return result;
    result.runs = true;
    PATH_SPLIT(local, keep_case);
    local = FOLDER_PATH();
    result.init_dir = local;
    if (forms.network && drives) {
        local = NETWORK_FORM(file_name, *drives);
        PATH_SPLIT(local, keep_case);
        local = FOLDER_PATH();
    }
    result.label = TEXT_ID::LABEL_PATH_NAME;
    if (check_value == 0) {
        local += u'\\';
        local += PARTS.FNAME;
        local += PARTS.EXT;
        result.label = TEXT_ID::LABEL_FILE_NAME;
    }
    result.text = local;
    return result;
}

// `names` upper-cased, as a tail's file text is, but for those that keep
// their case (KEEPS_CASE) in the forms the run will take.
std::vector<std::u16string> CASED(std::vector<std::u16string> names, const SWITCHES& switches,
                                  const PATH_FORMS& stored, DriveLookup* drives) {
    const bool network = stored.network || switches.U_POS > 0;
    for (std::u16string& name : names) {
        if (!KEEPS_CASE(name, drives, network)) name = UPPER_TEXT(name);
    }
    return names;
}

}  // namespace

TEXT_SET_RESULT TEXT_SET_DERIVE(std::u16string_view file_name, int check_value, const PATH_FORMS& forms,
                                DriveLookup* drives) {
    TEXT_SET_RESULT result =
        DERIVE_UNWRAPPED(file_name, check_value, forms, drives, KEEPS_CASE(file_name, drives, forms.network));
    if (forms.mail && !result.text.empty()) result.text = MAIL_FORM(result.text);
    return result;
}

COMMAND_LINE_RUN PLAN_COMMAND_LINE_RUN(const TAIL_READING& reading, const PATH_FORMS& stored, DriveLookup* drives,
                                       FullNames* full_names) {
    if (reading.asks != TAIL_ASKS::COPY) {
        COMMAND_LINE_RUN nothing;
        nothing.switches = reading.switches;
        nothing.forms = stored;
        return nothing;
    }
    const std::vector<std::u16string> names =
        CASED(MADE_FULL(reading.names, full_names), reading.switches, stored, drives);
    return PLAN_RUN_OF_NAMES(reading.switches, names, stored, drives);
}

COMMAND_LINE_RUN PLAN_SELECTION_RUN(const SWITCHES& switches, const std::vector<std::u16string>& selected,
                                    const PATH_FORMS& stored, DriveLookup* drives) {
    // As a command tail brings them, so that the dialog's file name and
    // INFILE read the same whichever way the names came.
    return PLAN_RUN_OF_NAMES(switches, CASED(selected, switches, stored, drives), stored, drives);
}

COMMAND_LINE_RUN PLAN_RUN_OF_NAMES(const SWITCHES& switches, const std::vector<std::u16string>& names,
                                   const PATH_FORMS& stored, DriveLookup* drives) {
    COMMAND_LINE_RUN run;
    run.switches = switches;
    run.forms = stored;
    if (run.switches.U_POS > 0) run.forms.network = true;
    if (run.switches.M_POS > 0) run.forms.mail = true;
    if (SWITCHES_CONFLICT(run.switches)) {
        run.conflict = true;
        return run;
    }
    if (run.switches.P_POS > 0) run.check_value = 1;
    if (!names.empty()) run.file_name = names.front();
    // The text box is still empty here, so its folder is the empty text.
    std::u16string empty_text_box;
    PATH_SPLIT(empty_text_box);
    run.init_dir = FOLDER_PATH();
    const TEXT_SET_RESULT derived = TEXT_SET_DERIVE(run.file_name, run.check_value, run.forms, drives);
    if (derived.runs) {
        run.init_dir = derived.init_dir;
        run.label = derived.label;
        run.text = derived.text;
    }
    run.clipboard_lines = PATH_LINES(names, run.check_value, run.forms, drives);
    run.copies = true;
    run.ends = run.switches.E_POS > 0;
    return run;
}

std::vector<std::u16string> PATH_LINES(const std::vector<std::u16string>& names, int check_value,
                                       const PATH_FORMS& forms, DriveLookup* drives) {
    // Each name is split in turn, so PARTS is left with the last name's parts;
    // whatever reads PARTS splits its own text first.
    std::vector<std::u16string> lines;
    std::unordered_set<std::u16string> folders;
    for (const std::u16string& name : names) {
        const std::u16string text =
            DERIVE_UNWRAPPED(name, check_value, forms, drives, KEEPS_CASE(name, drives, forms.network)).text;
        if (text.empty()) continue;
        if (check_value != 0 && !folders.insert(text).second) continue;
        lines.push_back(forms.mail ? MAIL_FORM(text) : text);
    }
    return lines;
}

std::u16string NAME_AT_START(std::u16string_view stored_text, std::u16string_view stored_name, DriveLookup* drives) {
    const std::u16string_view unwrapped = WITHOUT_MAIL_FORM(stored_text);
    if (stored_name.empty() || stored_text.empty()) return std::u16string(unwrapped);
    // Whether the folder was case-sensitive is not asked at start, which
    // could wake a sleeping disk: the text in either case will do.
    const auto gives = [&](int check_value, bool network) {
        for (const bool keep_case : {false, true}) {
            const std::u16string text =
                DERIVE_UNWRAPPED(stored_name, check_value, {network, false}, drives, keep_case).text;
            if (text == stored_text || text == unwrapped) return true;
        }
        return false;
    };
    for (const int check_value : {0, 1}) {
        if (gives(check_value, false)) return std::u16string(stored_name);
    }
    // Drive letters are looked up only for a text that can be the name's
    // network form: one that ends as the name's own text does after its
    // drive, or, for a drive's root alone ("X:"), a share's root or another
    // drive's folder. A text typed by hand then rarely costs a network
    // provider at start.
    const auto may_be_network_form = [&](int check_value) {
        const std::u16string own = DERIVE_UNWRAPPED(stored_name, check_value, {}, nullptr, false).text;
        const std::u16string_view after_drive = std::u16string_view(own).substr(std::min<std::size_t>(2, own.size()));
        if (after_drive.empty()) return unwrapped.size() > 2;
        return unwrapped.size() >= after_drive.size() &&
               UPPER_TEXT(unwrapped.substr(unwrapped.size() - after_drive.size())) == after_drive;
    };
    if (drives) {
        for (const int check_value : {0, 1}) {
            if (may_be_network_form(check_value) && gives(check_value, true)) return std::u16string(stored_name);
        }
    }
    return std::u16string(unwrapped);
}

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

std::u16string NOT_COPIED_TEXT(TAIL_ASKS asks) {
    const bool apart = asks == TAIL_ASKS::GROUPS_APART;
    std::u16string text = TEXT_OF(apart ? TEXT_ID::TAIL_GROUPS_APART : TEXT_ID::TAIL_NAME_MISSING);
    text += u"\r\n";
    text += TEXT_OF(apart ? TEXT_ID::HELP_SWITCHES_TOGETHER : TEXT_ID::TAIL_NAME_AFTER_SWITCHES);
    return text;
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
