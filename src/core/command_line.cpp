#include "command_line.h"

#include "path_forms.h"
#include "switches.h"
#include "text.h"

#include <utility>

namespace kestrune {

namespace {

// A quote, a drive letter with its colon, or "\\": how a further name begins.
bool BEGINS_A_NAME(std::u16string_view text) {
    if (text.empty()) return false;
    if (text[0] == u'"') return true;
    if (text.size() < 2) return false;
    return (IS_ASCII_LETTER(text[0]) && text[1] == u':') || (text[0] == u'\\' && text[1] == u'\\');
}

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

std::vector<std::u16string> FILE_NAMES(std::u16string_view file_text) {
    std::vector<std::u16string> names;
    // Where a blank that begins a further name stands, from `from` on; the
    // end of the text when none does.
    const auto next_name_boundary = [&](std::size_t from) {
        for (std::size_t i = from; i < file_text.size(); ++i) {
            if (IS_BLANK(file_text[i]) && BEGINS_A_NAME(file_text.substr(i + 1))) return i;
        }
        return file_text.size();
    };
    std::size_t at = 0;
    for (;;) {
        while (at < file_text.size() && IS_BLANK(file_text[at])) ++at;
        if (at == file_text.size()) break;
        std::u16string name;
        if (file_text[at] == u'"') {
            const std::size_t close = file_text.find(u'"', at + 1);
            const std::size_t end = close == std::u16string_view::npos ? file_text.size() : close;
            name = file_text.substr(at + 1, end - at - 1);
            at = close == std::u16string_view::npos ? end : next_name_boundary(close + 1);
        } else {
            const std::size_t boundary = next_name_boundary(at);
            std::size_t end = boundary;
            while (end > at && IS_BLANK(file_text[end - 1])) --end;
            name.reserve(end - at);
            for (const char16_t c : file_text.substr(at, end - at)) {
                if (c != u'"') name += c;
            }
            at = boundary;
        }
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

TAIL_READING READ_TAIL(std::u16string_view tail) {
    TAIL_READING reading;
    if (tail.empty()) return reading;
    const SWITCHES switches = SWITCH_PARSE(tail);
    reading.folders = switches.P_POS > 0;
    reading.notice = switches.N_POS > 0;
    reading.forms = {switches.U_POS > 0, switches.M_POS > 0};
    if (switches.HELP) {
        reading.asks = TAIL_ASKS::HELP;
        return reading;
    }
    // P with F is a conflict however the rest reads, and S takes no name.
    if (SWITCHES_CONFLICT(switches)) {
        reading.asks = TAIL_ASKS::CONFLICT;
        return reading;
    }
    reading.ends = switches.E_POS > 0;
    if (switches.S_POS > 0) {
        reading.asks = TAIL_ASKS::COPY_SELECTION;
        return reading;
    }
    // The file text is the tail's own end, upper-cased letter for letter.
    const std::u16string_view file_text = tail.substr(tail.size() - switches.FILE_TEXT.size());
    std::u16string_view rest = file_text;
    while (!rest.empty() && IS_BLANK(rest.front())) rest.remove_prefix(1);
    if (switches.GROUP && !rest.empty() && rest.front() == u'/') {
        // "/p /e report.txt" once read "/E REPORT.TXT" as the name of a file
        // in the current drive's root: a file nobody named.
        std::size_t end = 1;
        while (end < rest.size() && !IS_BLANK(rest[end])) ++end;
        const std::u16string_view second = rest.substr(1, end - 1);
        if (second == u"?" || IS_SWITCH_TEXT(second)) {
            reading.asks = TAIL_ASKS::GROUPS_APART;
            reading.ends = reading.ends || UPPER_TEXT(second).find(u'E') != std::u16string::npos;
            return reading;
        }
    }
    reading.names = FILE_NAMES(file_text);
    reading.asks = reading.names.empty() ? TAIL_ASKS::NAME_MISSING : TAIL_ASKS::COPY_NAMES;
    return reading;
}

bool IS_FULL_NAME(std::u16string_view name) {
    const auto separator = [](char16_t c) { return c == u'\\' || c == u'/'; };
    if (name.size() >= 2 && separator(name[0]) && separator(name[1])) return true;
    return name.size() >= 3 && IS_ASCII_LETTER(name[0]) && name[1] == u':' && separator(name[2]);
}

std::vector<std::u16string> MADE_FULL(std::vector<std::u16string> names, FullNames* full_names) {
    for (std::u16string& name : names) {
        if (IS_FULL_NAME(name)) {
            // "\\?\" hands the name to the file system untouched, "/" and all.
            if (name.substr(0, LONG_PREFIX.size()) == LONG_PREFIX) continue;
            for (char16_t& c : name) {
                if (c == u'/') c = u'\\';
            }
            continue;
        }
        if (!full_names) continue;
        std::u16string full = full_names->FULL_NAME(name);
        const bool device = full.substr(0, 4) == u"\\\\.\\";
        if (!full.empty() && !device) name = std::move(full);
    }
    return names;
}

std::u16string EXE_BASE_NAME(std::u16string_view path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::u16string(name);
}

}  // namespace kestrune
