#include "switches.h"

#include "text.h"
#include "texts.h"

namespace kestrune {

namespace {

// Where the switch group's "/" stands: the first "/" that begins `text` or
// follows a blank, and is not inside double quotes, where a name with a
// blank may hold " /". npos when there is none.
std::size_t GROUP_SLASH(std::u16string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') {
            quoted = !quoted;
        } else if (!quoted && text[i] == u'/' && (i == 0 || IS_BLANK(text[i - 1]))) {
            return i;
        }
    }
    return std::u16string_view::npos;
}

std::int32_t POSITION(std::u16string_view group, char16_t letter) {
    return static_cast<std::int32_t>(FIND_FROM(group, letter));
}

// The letters of the switches, upper case.
bool IS_SWITCH_LETTER(char16_t c) {
    return c == u'E' || c == u'P' || c == u'F' || c == u'U' || c == u'M' || c == u'S' || c == u'N' || c == u'B';
}

}  // namespace

bool IS_SWITCH_TEXT(std::u16string_view text) {
    bool after_letter = false;
    for (const char16_t c : text) {
        if (IS_SWITCH_LETTER(UPPER_CHAR(c))) {
            after_letter = true;
        } else if (c == u'/' && after_letter) {
            after_letter = false;
        } else {
            return false;
        }
    }
    return text.empty() || after_letter;
}

SWITCHES SWITCH_PARSE(std::u16string_view tail) {
    SWITCHES result;
    const std::u16string upper = UPPER_TEXT(tail);
    const std::u16string_view text(upper);

    const std::size_t slash = GROUP_SLASH(text);
    if (slash == std::u16string_view::npos) {
        result.FILE_TEXT = upper;
        // "?" can be no file's name; a script that quotes every argument
        // hands "/?" over in quotes.
        result.HELP = text == u"-?" || text == u"\"/?\"";
        return result;
    }
    std::size_t blank = slash + 1;
    while (blank < text.size() && !IS_BLANK(text[blank])) ++blank;
    const std::u16string_view group = text.substr(slash + 1, blank - slash - 1);
    if (blank == text.size()) {
        // Nothing follows: only switches, or a question for help, make this a group.
        result.HELP = group == u"?" || group == u"H" || group == u"HELP";
        if (!result.HELP && !IS_SWITCH_TEXT(group)) {
            result.FILE_TEXT = upper;
            return result;
        }
    } else {
        result.FILE_TEXT = text.substr(blank + 1);
    }
    result.GROUP = true;
    result.E_POS = POSITION(group, u'E');
    result.P_POS = POSITION(group, u'P');
    result.F_POS = POSITION(group, u'F');
    result.U_POS = POSITION(group, u'U');
    result.M_POS = POSITION(group, u'M');
    result.S_POS = POSITION(group, u'S');
    result.N_POS = POSITION(group, u'N');
    result.B_POS = POSITION(group, u'B');
    return result;
}

bool SWITCHES_CONFLICT(const SWITCHES& switches) {
    return (switches.P_POS != 0) + (switches.F_POS != 0) + (switches.B_POS != 0) >= 2;
}

std::u16string CONFLICT_TEXT(const SWITCHES& switches) {
    if (switches.P_POS != 0 && switches.F_POS != 0) return TEXT_OF(TEXT_ID::SWITCH_CONFLICT);
    return FORMATTED(TEXT_ID::SWITCH_CONFLICT_WITH_B, {switches.P_POS != 0 ? u"P" : u"F"});
}

}  // namespace kestrune
