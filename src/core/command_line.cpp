#include "command_line.h"

namespace kestrune {

namespace {

bool IS_BLANK(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::u16string COMMAND_TAIL(std::u16string_view command_line) {
    // Windows takes the program's name up to the closing quote when it starts
    // with one, otherwise up to the first blank; quotes inside are not escapes.
    std::size_t end = 0;
    if (!command_line.empty() && command_line[0] == u'"') {
        const std::size_t close = command_line.find(u'"', 1);
        end = close == std::u16string_view::npos ? command_line.size() : close + 1;
    } else {
        while (end < command_line.size() && !IS_BLANK(command_line[end])) ++end;
    }
    std::u16string_view tail = command_line.substr(end);
    while (!tail.empty() && IS_BLANK(tail.front())) tail.remove_prefix(1);
    while (!tail.empty() && IS_BLANK(tail.back())) tail.remove_suffix(1);
    return std::u16string(tail);
}

std::u16string EXE_BASE_NAME(std::u16string_view path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::u16string(name);
}

}  // namespace kestrune
