#include "command_line.h"

#include "path_forms.h"
#include "switches.h"
#include "text.h"

#include <algorithm>
#include <optional>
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

// The text of a switch group that starts at `at`: "/" and switch text, or
// "/?", up to the next blank or the end. Nothing when none starts there.
std::optional<std::u16string_view> GROUP_AT(std::u16string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != u'/') return std::nullopt;
    std::size_t end = at + 1;
    while (end < text.size() && !IS_BLANK(text[end])) ++end;
    const std::u16string_view group = text.substr(at + 1, end - at - 1);
    if (group == u"?" || IS_SWITCH_TEXT(group)) return group;
    return std::nullopt;
}

// A quoted part of a name, from just after its opening quote, appended to
// `name`; where it ends, after its closing quote, or the end of the text.
// Backslashes before a quote are read as Windows' own splitting of a
// command line reads them (CommandLineToArgvW): 2n give n and close the
// quote, 2n + 1 give n and a quote that is part of the name. A single one
// before a quote that ends the argument is a drive's root, as Explorer
// writes "D:\" for it: the backslash stays and the quote closes.
std::size_t READ_QUOTED(std::u16string_view text, std::size_t at, std::u16string& name) {
    while (at < text.size()) {
        if (text[at] == u'"') return at + 1;
        if (text[at] != u'\\') {
            name += text[at++];
            continue;
        }
        std::size_t run = at;
        while (run < text.size() && text[run] == u'\\') ++run;
        const std::size_t count = run - at;
        if (run == text.size() || text[run] != u'"') {
            name.append(count, u'\\');
            at = run;
            continue;
        }
        const bool ends_the_argument = run + 1 == text.size() || IS_BLANK(text[run + 1]);
        if (count == 1 && ends_the_argument) {
            name += u'\\';
            return run + 1;
        }
        name.append(count / 2, u'\\');
        if (count % 2 == 0) return run + 1;
        name += u'"';
        at = run + 1;
    }
    return at;
}

struct CUT_TEXT {
    std::vector<std::u16string> names;
    // The first switch group that stands apart from the names: after a
    // blank outside quotes, or at the text's start.
    std::optional<std::u16string_view> group_apart;
};

// FILE_NAMES, and where a switch group stands among the names.
CUT_TEXT CUT_FILE_TEXT(std::u16string_view text) {
    CUT_TEXT cut;
    // A blank, or the start, at `at - 1`: a group may begin at `at`.
    const auto after_a_blank = [&](std::size_t at) {
        if (!cut.group_apart) cut.group_apart = GROUP_AT(text, at);
    };
    std::size_t at = 0;
    after_a_blank(0);
    for (;;) {
        while (at < text.size() && IS_BLANK(text[at])) after_a_blank(++at);
        if (at == text.size()) break;
        // A name that begins with a quote ends at the first blank after its
        // closing quote, with any text glued to that quote; what follows up
        // to the next name belongs to no name. An unquoted one runs up to a
        // blank that begins a further name, blanks within it kept and those
        // at its end dropped.
        const bool quoted = text[at] == u'"';
        std::u16string name;
        std::size_t kept = 0;  // the name without blanks at its end
        while (at < text.size()) {
            const char16_t c = text[at];
            if (c == u'"') {
                at = READ_QUOTED(text, at + 1, name);
                kept = name.size();
                continue;
            }
            if (IS_BLANK(c)) {
                after_a_blank(at + 1);
                if (quoted || BEGINS_A_NAME(text.substr(at + 1))) break;
            }
            name += c;
            if (!IS_BLANK(c)) kept = name.size();
            ++at;
        }
        name.resize(kept);
        if (quoted) {
            while (at < text.size() && !(IS_BLANK(text[at]) && BEGINS_A_NAME(text.substr(at + 1)))) {
                if (IS_BLANK(text[at])) after_a_blank(at + 1);
                ++at;
            }
        }
        if (!name.empty()) cut.names.push_back(std::move(name));
    }
    return cut;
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

std::vector<std::u16string> FILE_NAMES(std::u16string_view file_text) { return CUT_FILE_TEXT(file_text).names; }

TAIL_READING READ_TAIL(std::u16string_view tail) {
    TAIL_READING reading;
    if (tail.empty()) return reading;
    const SWITCHES switches = SWITCH_PARSE(tail);
    reading.folders = switches.P_POS > 0;
    reading.file_names = switches.B_POS > 0;
    reading.notice = switches.N_POS > 0;
    reading.forms = {switches.U_POS > 0, switches.M_POS > 0};
    if (switches.HELP) {
        reading.asks = TAIL_ASKS::HELP;
        return reading;
    }
    // P with F is a conflict however the rest reads, and S takes no name.
    if (SWITCHES_CONFLICT(switches)) {
        reading.asks = TAIL_ASKS::CONFLICT;
        reading.conflict = CONFLICT_TEXT(switches);
        return reading;
    }
    reading.ends = switches.E_POS > 0;
    if (switches.S_POS > 0) {
        reading.asks = TAIL_ASKS::COPY_SELECTION;
        return reading;
    }
    // The file text is the tail's own end, upper-cased letter for letter.
    CUT_TEXT cut = CUT_FILE_TEXT(tail.substr(tail.size() - switches.FILE_TEXT.size()));
    if (switches.GROUP && cut.group_apart) {
        // "/p /e report.txt" once read "/E REPORT.TXT" as the name of a file
        // in the current drive's root, and "/fe C:\a.txt /e" "C:\A.TXT \E":
        // files nobody named.
        reading.asks = TAIL_ASKS::GROUPS_APART;
        reading.ends = reading.ends || UPPER_TEXT(*cut.group_apart).find(u'E') != std::u16string::npos;
        return reading;
    }
    reading.names = std::move(cut.names);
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
            if (!name.starts_with(LONG_PREFIX)) std::replace(name.begin(), name.end(), u'/', u'\\');
        } else if (full_names) {
            std::u16string full = full_names->FULL_NAME(name);
            const bool device = full.starts_with(u"\\\\.\\");
            if (full.empty() || device) continue;
            name = std::move(full);
        } else {
            continue;
        }
        if (!full_names || name.find(u'~') == std::u16string::npos) continue;
        if (std::u16string long_name = full_names->LONG_NAME(name); !long_name.empty()) name = std::move(long_name);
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
