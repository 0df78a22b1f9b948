#include "run_plan.h"

#include "path_text.h"

namespace kestrune {

namespace {

RUN_PLAN PLAN_OF_NAMES(const TAIL_READING& reading, const std::vector<std::u16string>& names,
                       const PATH_FORMS& stored, DriveLookup* drives) {
    RUN_PLAN plan;
    plan.forms = {stored.network || reading.forms.network, stored.mail || reading.forms.mail};
    if (reading.asks == TAIL_ASKS::CONFLICT) {
        plan.conflict = reading.conflict;
        return plan;
    }
    plan.check_value = reading.folders ? 1 : 0;
    // The forms make a path one a colleague can open, or keep whole in a
    // mail; a file's name alone is neither.
    plan.links = plan.forms.mail && !reading.file_names;
    NAMES_TEXT copy = reading.file_names ? FILE_NAME_LINES(names, drives)
                                         : PATH_LINES(names, plan.check_value, plan.forms, drives);
    plan.file_name = std::move(copy.file_name);
    plan.init_dir = std::move(copy.first.init_dir);
    plan.label = copy.first.label;
    plan.text = std::move(copy.first.text);
    plan.clipboard_lines = std::move(copy.lines);
    return plan;
}

}  // namespace

RUN_PLAN PLAN_COMMAND_LINE_RUN(const TAIL_READING& reading, const PATH_FORMS& stored, DriveLookup* drives,
                               FullNames* full_names) {
    if (reading.asks != TAIL_ASKS::COPY_NAMES && reading.asks != TAIL_ASKS::CONFLICT) {
        RUN_PLAN nothing;
        nothing.forms = stored;
        return nothing;
    }
    return PLAN_OF_NAMES(reading, MADE_FULL(reading.names, full_names), stored, drives);
}

RUN_PLAN PLAN_SELECTION_RUN(const TAIL_READING& reading, const std::vector<std::u16string>& selected,
                            const PATH_FORMS& stored, DriveLookup* drives) {
    return PLAN_OF_NAMES(reading, selected, stored, drives);
}

std::u16string NO_FILE_NAMES_TEXT(const TAIL_READING& reading, const RUN_PLAN& plan) {
    if (!reading.file_names || !plan.conflict.empty() || !plan.clipboard_lines.empty()) return {};
    return std::u16string(TEXT_OF(TEXT_ID::NO_FILE_NAMES)) + u"\r\n" + TEXT_OF(TEXT_ID::NO_FILE_NAME_OF_A_DRIVE);
}

std::u16string NOT_COPIED_TEXT(TAIL_ASKS asks) {
    const bool apart = asks == TAIL_ASKS::GROUPS_APART;
    std::u16string text = TEXT_OF(apart ? TEXT_ID::TAIL_GROUPS_APART : TEXT_ID::TAIL_NAME_MISSING);
    text += u"\r\n";
    text += TEXT_OF(apart ? TEXT_ID::HELP_SWITCHES_TOGETHER : TEXT_ID::TAIL_NAME_AFTER_SWITCHES);
    return text;
}

}  // namespace kestrune
