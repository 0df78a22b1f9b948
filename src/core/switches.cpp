#include "switches.h"

#include "text.h"

namespace kestrune {

SWITCHES SWITCH_PARSE(std::u16string_view tail) {
    SWITCHES result;
    const std::u16string upper = UPPER_TEXT(tail);
    const std::u16string_view text(upper);

    const std::size_t s = FIND_FROM(text, u'/');
    if (s == 0) {
        result.FILE_TEXT = upper;
        return result;
    }

    std::size_t b = FIND_FROM(text, u' ', s + 1);
    if (b == 0) b = text.size() + 1;  // group to the end, no file text
    const std::u16string_view group = text.substr(s, b - s - 1);
    if (b < text.size()) result.FILE_TEXT = text.substr(b);

    result.E_POS = static_cast<std::int32_t>(FIND_FROM(group, u'E'));
    result.P_POS = static_cast<std::int32_t>(FIND_FROM(group, u'P'));
    result.F_POS = static_cast<std::int32_t>(FIND_FROM(group, u'F'));
    result.U_POS = static_cast<std::int32_t>(FIND_FROM(group, u'U'));
    result.M_POS = static_cast<std::int32_t>(FIND_FROM(group, u'M'));
    result.S_POS = static_cast<std::int32_t>(FIND_FROM(group, u'S'));
    return result;
}

bool SWITCHES_CONFLICT(const SWITCHES& switches) {
    return switches.P_POS != 0 && switches.F_POS != 0;
}

}  // namespace kestrune
