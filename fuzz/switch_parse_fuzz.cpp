// SWITCH_PARSE, SWITCHES_CONFLICT, FILE_NAMES, PLAN_COMMAND_LINE_RUN and
// PLAN_SELECTION_RUN on any command tail of UTF-16 code units.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_line.h"
#include "core/run_plan.h"
#include "core/texts.h"
#include "core/switches.h"
#include "core/text.h"
#include "fuzz_support.h"
#include "path_reference.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

std::string SHOW_SWITCHES(const SWITCHES& s) {
    return "E_POS=" + std::to_string(s.E_POS) + " P_POS=" + std::to_string(s.P_POS) +
           " F_POS=" + std::to_string(s.F_POS) + " U_POS=" + std::to_string(s.U_POS) +
           " M_POS=" + std::to_string(s.M_POS) + " S_POS=" + std::to_string(s.S_POS) +
           " N_POS=" + std::to_string(s.N_POS) +
           " FILE_TEXT=" + SHOW(s.FILE_TEXT);
}

// 1-based, 0 when absent: the convention of switches.h.
std::int32_t FIRST(const std::u16string& group, char16_t letter) {
    const std::size_t at = group.find(letter);
    return at == std::u16string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string tail = UNITS(data, size);
    const std::u16string upper = UPPER_TEXT(tail);

    const SWITCHES s = SWITCH_PARSE(tail);
    bool group_found = false;
    const auto about = [&] { return "tail: " + SHOW(tail) + "\nparsed: " + SHOW_SWITCHES(s); };

    KESTRUNE_CHECK(s.FILE_TEXT.size() <= upper.size() &&
                       upper.compare(upper.size() - s.FILE_TEXT.size(), s.FILE_TEXT.size(), s.FILE_TEXT) == 0,
                   about() + "\nFILE_TEXT is no suffix of " + SHOW(upper));

    // The group's "/": the first one at the start or after a blank, where
    // no quote before it is left open.
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    std::size_t slash = std::u16string::npos;
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < upper.size() && slash == std::u16string::npos; ++i) {
        if (upper[i] == u'"') ++quotes;
        if (upper[i] == u'/' && quotes % 2 == 0 && (i == 0 || blank(upper[i - 1]))) slash = i;
    }
    // Switch text: pieces between single "/", each made of the switches'
    // letters only; or nothing.
    const auto switch_text = [](std::u16string_view text) {
        if (text.empty()) return true;
        std::size_t piece = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == u'/') {
                if (i == piece) return false;
                piece = i + 1;
            } else if (std::u16string_view(u"EPFUMSNB").find(text[i]) == std::u16string_view::npos) {
                return false;
            }
        }
        return true;
    };
    std::size_t group_end = upper.size();
    if (slash != std::u16string::npos) {
        group_end = slash + 1;
        while (group_end < upper.size() && !blank(upper[group_end])) ++group_end;
        const std::u16string_view rest = std::u16string_view(upper).substr(slash + 1);
        // Nothing after it but a name: no group at all.
        const bool help = rest == u"?" || rest == u"H" || rest == u"HELP";
        if (group_end == upper.size() && !help && !switch_text(rest)) slash = std::u16string::npos;
    }
    group_found = slash != std::u16string::npos;
    if (!group_found) {
        KESTRUNE_CHECK(
            s.E_POS == 0 && s.P_POS == 0 && s.F_POS == 0 && s.U_POS == 0 && s.M_POS == 0 && s.S_POS == 0 && s.N_POS == 0 &&
                s.B_POS == 0,
            about());
        KESTRUNE_CHECK(s.FILE_TEXT == upper && s.HELP == (upper == u"-?" || upper == u"\"/?\"") && !s.GROUP, about());
    } else {
        // The group: after that "/" up to the first blank after it, or to
        // the end, where nothing is left for the file text.
        const std::u16string group = upper.substr(slash + 1, group_end - slash - 1);
        const std::u16string file_text = group_end == upper.size() ? u"" : upper.substr(group_end + 1);
        const auto grouped = [&] { return about() + "\ngroup: " + SHOW(group); };
        KESTRUNE_CHECK(s.FILE_TEXT == file_text, grouped() + "\nexpected FILE_TEXT: " + SHOW(file_text));
        KESTRUNE_CHECK(s.GROUP && s.HELP == ((group == u"?" || group == u"H" || group == u"HELP") &&
                                             group_end == upper.size()),
                       grouped());
        const struct {
            std::int32_t position;
            char16_t letter;
        } found[] = {{s.E_POS, u'E'}, {s.P_POS, u'P'}, {s.F_POS, u'F'},
                     {s.U_POS, u'U'}, {s.M_POS, u'M'}, {s.S_POS, u'S'}, {s.N_POS, u'N'}, {s.B_POS, u'B'}};
        for (const auto& [position, letter] : found) {
            KESTRUNE_CHECK(position >= 0 && static_cast<std::size_t>(position) <= group.size(), grouped());
            if (position > 0) {
                // Inside the group of the upper-cased tail, on the letter itself.
                KESTRUNE_CHECK(upper[slash + static_cast<std::size_t>(position)] == letter, grouped());
            }
            KESTRUNE_CHECK(position == FIRST(group, letter), grouped());
        }
    }
    KESTRUNE_CHECK(SWITCHES_CONFLICT(s) == ((s.P_POS != 0) + (s.F_POS != 0) + (s.B_POS != 0) >= 2), about());

    // What the start is asked to do: nothing for no tail; help for "/?"
    // alone; with P and F, or with S, whatever the file text says; no copy
    // for a second group written apart, or for no name at all. The switches
    // that only shape the copy are read for every tail.
    const TAIL_READING reading = READ_TAIL(tail);
    KESTRUNE_CHECK(reading.folders == (s.P_POS != 0) && reading.notice == (s.N_POS != 0) &&
                       reading.forms.network == (s.U_POS != 0) && reading.forms.mail == (s.M_POS != 0),
                   about());
    // The names are cut from the tail as written, not from the upper-cased
    // file text: upper-casing turns "ı:" into a drive's "I:".
    const std::u16string_view file_text = std::u16string_view(tail).substr(tail.size() - s.FILE_TEXT.size());
    const std::vector<std::u16string> raw_names = FILE_NAMES(file_text);
    // A second group written apart: "/" and switch text after a blank, or at
    // the start, outside quotes. Where the file text holds a quote, one found
    // here may stand inside a quote, where it is a name's: then the program
    // may read either way, but it finds no group this finds nowhere.
    bool group_seen = false;
    for (std::size_t i = 0; group_found && i < file_text.size() && !group_seen; ++i) {
        if (file_text[i] != u'/' || (i > 0 && !blank(file_text[i - 1]))) continue;
        std::size_t word_end = i + 1;
        while (word_end < file_text.size() && !blank(file_text[word_end])) ++word_end;
        const std::u16string word = UPPER_TEXT(file_text.substr(i + 1, word_end - i - 1));
        group_seen = word == u"?" || switch_text(word);
    }
    const bool maybe_quoted = group_seen && file_text.find(u'"') != std::u16string_view::npos;
    const bool second_group = group_seen && (!maybe_quoted || reading.asks == TAIL_ASKS::GROUPS_APART);
    const TAIL_ASKS asks = tail.empty()           ? TAIL_ASKS::NOTHING
                           : s.HELP                 ? TAIL_ASKS::HELP
                           : SWITCHES_CONFLICT(s)   ? TAIL_ASKS::CONFLICT
                           : s.S_POS != 0           ? TAIL_ASKS::COPY_SELECTION
                           : second_group           ? TAIL_ASKS::GROUPS_APART
                           : raw_names.empty()      ? TAIL_ASKS::NAME_MISSING
                                                    : TAIL_ASKS::COPY_NAMES;
    KESTRUNE_CHECK(reading.asks == asks, about() + "\nasks: " + std::to_string(static_cast<int>(reading.asks)));
    // A conflict and a question for help never end the program.
    if (asks == TAIL_ASKS::CONFLICT || asks == TAIL_ASKS::HELP || asks == TAIL_ASKS::NOTHING) {
        KESTRUNE_CHECK(!reading.ends, about());
    }
    const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(reading);
    if (asks != TAIL_ASKS::COPY_NAMES && asks != TAIL_ASKS::CONFLICT) {
        KESTRUNE_CHECK(run.conflict.empty() && run.text.empty() && run.file_name.empty() && run.clipboard_lines.empty(),
                       about());
        // S takes its names from Explorer's selection, never from the file text.
        if (asks == TAIL_ASKS::COPY_SELECTION) KESTRUNE_CHECK(reading.names.empty(), about());
        return 0;
    }
    // READ_TAIL gives the names the file text, as written, is cut into.
    if (asks == TAIL_ASKS::COPY_NAMES) {
        KESTRUNE_CHECK(reading.names == raw_names, about());
    }
    // A full name has "/" read as "\", unless "\\?\" hands it over untouched;
    // then it is upper-cased, but on WSL's shares, where case tells files
    // apart (no drive is looked up here, so no folder counts).
    std::vector<std::u16string> names;
    std::vector<bool> kept;  // the name keeps its case
    for (std::size_t i = 0; i < reading.names.size(); ++i) {
        std::u16string name = reading.names[i];
        const auto separator = [](char16_t c) { return c == u'\\' || c == u'/'; };
        const bool letter = !name.empty() && ((name[0] >= u'A' && name[0] <= u'Z') || (name[0] >= u'a' && name[0] <= u'z'));
        const bool full = (name.size() >= 2 && separator(name[0]) && separator(name[1])) ||
                          (name.size() >= 3 && letter && name[1] == u':' && separator(name[2]));
        if (full && name.rfind(u"\\\\?\\", 0) != 0) std::replace(name.begin(), name.end(), u'/', u'\\');
        std::u16string server = UPPER_TEXT(name);
        if (server.rfind(u"\\\\?\\UNC\\", 0) == 0) {
            server = server.substr(8);
        } else if (server.rfind(u"\\\\", 0) == 0) {
            server = server.substr(2);
        } else {
            server.clear();
        }
        server = server.substr(0, server.find(u'\\'));
        kept.push_back(server == u"WSL$" || server == u"WSL.LOCALHOST");
        if (!kept.back()) name = UPPER_TEXT(name);
        names.push_back(std::move(name));
    }
    const bool mail = s.M_POS != 0;
    KESTRUNE_CHECK(run.forms.mail == mail && run.forms.network == (s.U_POS != 0), about());
    const auto wrapped = [mail](const std::u16string& line) { return mail ? u"<" + line + u">" : line; };
    const auto planned = [&] {
        return about() + "\nrun: conflict=" + SHOW(run.conflict) +
               " check=" + std::to_string(run.check_value) + " file_name=" + SHOW(run.file_name) +
               " init_dir=" + SHOW(run.init_dir) + " text=" + SHOW(run.text) + " ends=" + std::to_string(reading.ends);
    };
    KESTRUNE_CHECK(run.conflict.empty() == (asks != TAIL_ASKS::CONFLICT), planned());
    if (!run.conflict.empty()) {
        // The message only: nothing copied, no text.
        KESTRUNE_CHECK(run.text.empty() && run.file_name.empty() && run.clipboard_lines.empty(), planned());
        return 0;
    }
    KESTRUNE_CHECK(reading.ends == (s.E_POS != 0), planned());
    KESTRUNE_CHECK(run.check_value == (s.P_POS != 0 ? 1 : 0), planned());
    // The names: none empty, each a piece of the file text once its quotes
    // and backslashes are gone (a backslash escapes a quote, two before a
    // quote give one), and all of them together no longer than it. Blanks
    // around an unquoted name are no part of it, so a file text without
    // quotes and without a blank that begins a further name is one name,
    // that text without its outer blanks, as its quoted form is. The window
    // and the dialog take the first name.
    std::size_t start = 0, end = file_text.size();
    while (start < end && blank(file_text[start])) ++start;
    while (end > start && blank(file_text[end - 1])) --end;
    const std::u16string_view trimmed = file_text.substr(start, end - start);
    std::u16string unquoted;
    bool further_name = false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i];
        if (c != u'"') unquoted += c;
        if (!blank(c)) continue;
        const std::u16string_view next = trimmed.substr(i + 1);
        if (!next.empty() && (next[0] == u'"' || (next.size() >= 2 && ((next[0] == u'\\' && next[1] == u'\\') ||
                                                                        (IS_ASCII_LETTER(next[0]) && next[1] == u':'))))) {
            further_name = true;
        }
    }
    const auto bare = [](std::u16string_view text) {
        std::u16string kept;  // blanks at either end included: a quote may hold them
        for (const char16_t c : text) {
            if (c != u'"' && c != u'\\') kept += c;
        }
        return kept;
    };
    const std::u16string all_bare = bare(file_text);
    std::size_t total = 0;
    for (const std::u16string& name : raw_names) {
        KESTRUNE_CHECK(!name.empty(), planned());
        const std::u16string name_bare = bare(name);
        KESTRUNE_CHECK(all_bare.find(name_bare) != std::u16string::npos, planned() + "\nname: " + SHOW(name));
        total += name_bare.size();
    }
    KESTRUNE_CHECK(total <= all_bare.size(), planned());
    KESTRUNE_CHECK(run.file_name == (names.empty() ? u"" : names.front()), planned());
    if (!trimmed.empty() && trimmed[0] != u'"') {
        KESTRUNE_CHECK(!raw_names.empty() && raw_names.front()[0] == trimmed[0], planned());
    }
    // Two backslashes or more at a name's end stand for half as many in quotes.
    const auto ends_in_backslashes = [](std::u16string_view name) {
        return name.size() >= 2 && name[name.size() - 1] == u'\\' && name[name.size() - 2] == u'\\';
    };
    if (unquoted.size() == trimmed.size() && !further_name && !trimmed.empty()) {
        KESTRUNE_CHECK(raw_names.size() == 1 && raw_names.front() == trimmed, planned());
        if (!ends_in_backslashes(trimmed)) {
            KESTRUNE_CHECK(FILE_NAMES(u"\"" + std::u16string(trimmed) + u"\"") == raw_names, planned());
        }
    }

    // The names written back as Explorer writes them come out the same: each
    // in quotes, one blank between; and unquoted, where each begins as a full
    // path does and holds nothing that could begin another.
    std::u16string quoted, plain;
    bool plain_fits = true, quotes_fit = true;
    for (const std::u16string& name : raw_names) {
        quoted += (quoted.empty() ? u"\"" : u" \"") + name + u"\"";
        plain += (plain.empty() ? u"" : u" ") + name;
        // Explorer's names hold no quote, and end in one backslash at most.
        if (name.find(u'"') != std::u16string::npos || ends_in_backslashes(name)) quotes_fit = false;
        const bool full_path = name.size() >= 2 && ((IS_ASCII_LETTER(name[0]) && name[1] == u':') ||
                                                    (name[0] == u'\\' && name[1] == u'\\'));
        if (!full_path || blank(name.front()) || blank(name.back()) || FILE_NAMES(name).size() != 1 ||
            FILE_NAMES(name).front() != name) {
            plain_fits = false;
        }
    }
    if (quotes_fit) KESTRUNE_CHECK(FILE_NAMES(quoted) == raw_names, planned() + "\nquoted again: " + SHOW(quoted));
    if (plain_fits) KESTRUNE_CHECK(FILE_NAMES(plain) == raw_names, planned() + "\nwritten again: " + SHOW(plain));

    // The clipboard: one line per name as the reference split derives it,
    // CR LF between; with P each folder once, with B each name alone and no
    // form, and no line for an empty one.
    const bool file_names = s.B_POS != 0;
    KESTRUNE_CHECK(run.links == (mail && !file_names), planned());
    std::u16string lines;
    std::vector<std::u16string> folders_seen;
    for (const std::u16string& name : names) {
        const PATH_PARTS parts = REFERENCE_SPLIT(name);
        std::u16string line = parts.DRIVE + parts.DIR;
        if (run.check_value == 0) line += u"\\" + parts.FNAME + parts.EXT;
        if (file_names) line = parts.FNAME + parts.EXT;
        if (line.empty()) continue;
        if (file_names) {
            lines += (lines.empty() ? u"" : u"\r\n") + line;
            continue;
        }
        if (run.check_value == 1) {
            if (std::find(folders_seen.begin(), folders_seen.end(), line) != folders_seen.end()) continue;
            folders_seen.push_back(line);
        }
        lines += (lines.empty() ? u"" : u"\r\n") + wrapped(line);
    }
    KESTRUNE_CHECK(JOINED_LINES(run.clipboard_lines) == lines,
                   planned() + "\nclipboard: " + SHOW(JOINED_LINES(run.clipboard_lines)) +
                                                    "\nexpected: " + SHOW(lines));

    // The same names as S brings them from Explorer's selection, in any case
    // where case does not count, and with any file text beside them: planned
    // as the tail's names are.
    std::vector<std::u16string> selected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (kept[i]) {
            selected.push_back(names[i]);
            continue;
        }
        std::u16string lower = names[i];
        for (char16_t& c : lower) {
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        }
        selected.push_back(lower);
    }
    TAIL_READING with_s = reading;
    with_s.asks = TAIL_ASKS::COPY_SELECTION;
    with_s.names = {u"C:\\NOT\\USED.TXT"};
    const RUN_PLAN from_selection = PLAN_SELECTION_RUN(with_s, selected);
    KESTRUNE_CHECK(from_selection.file_name == run.file_name && from_selection.init_dir == run.init_dir &&
                       from_selection.text == run.text && from_selection.clipboard_lines == run.clipboard_lines &&
                       from_selection.label == run.label && from_selection.check_value == run.check_value &&
                       from_selection.forms.network == run.forms.network && from_selection.forms.mail == run.forms.mail,
                   planned() + "\nfrom the selection: file_name=" + SHOW(from_selection.file_name) +
                       " text=" + SHOW(from_selection.text) + " clipboard=" + SHOW(JOINED_LINES(from_selection.clipboard_lines)));

    if (run.file_name.empty()) {
        KESTRUNE_CHECK(run.text.empty() && run.init_dir.empty(), planned());
        KESTRUNE_CHECK(run.label == TEXT_ID::LABEL_FILE_NAME, planned());
        return 0;
    }
    const PATH_PARTS parts = REFERENCE_SPLIT(run.file_name);
    const std::u16string folder = parts.DRIVE + parts.DIR;
    const auto split = [&] { return planned() + "\nreference parts: " + SHOW_PARTS(parts); };
    KESTRUNE_CHECK(run.init_dir == folder, split());
    if (file_names) {
        KESTRUNE_CHECK(run.text == parts.FNAME + parts.EXT, split());
        KESTRUNE_CHECK(run.label == TEXT_ID::LABEL_FILE_NAME, split());
    } else if (run.check_value == 1) {
        KESTRUNE_CHECK(run.text == (folder.empty() ? folder : wrapped(folder)), split());
        KESTRUNE_CHECK(run.label == TEXT_ID::LABEL_PATH_NAME, split());
    } else {
        KESTRUNE_CHECK(run.text == wrapped(folder + u"\\" + parts.FNAME + parts.EXT), split());
        KESTRUNE_CHECK(run.label == TEXT_ID::LABEL_FILE_NAME, split());
    }
    return 0;
}
