#include "send_to.h"

#include <algorithm>
#include <string>

#include "path_forms.h"
#include "text.h"

namespace kestrune {

namespace {

constexpr unsigned STYLE_INFORMATION = 64;  // MB_OK | MB_ICONINFORMATION
constexpr unsigned STYLE_EXCLAMATION = 48;  // MB_OK | MB_ICONEXCLAMATION

// 「A」と「B」, or "A" and "B": the names of the links whose action is
// `action` and whose result is `result`.
std::u16string NAMES(const std::vector<LINK_OUTCOME>& links, LINK_ACTION (*action_of)(LINK_FOUND), LINK_ACTION action,
                     LINK_RESULT result) {
    std::vector<std::u16string> names;
    for (const LINK_OUTCOME& link : links) {
        if (action_of(link.found) != action || link.result != result) continue;
        names.push_back(QUOTED_NAME(link.name));
    }
    return LISTED(names);
}

bool ANY(const std::vector<LINK_OUTCOME>& links, LINK_RESULT result) {
    return std::any_of(links.begin(), links.end(),
                       [result](const LINK_OUTCOME& link) { return link.result == result; });
}

// One line for each shortcut left alone; true when there was one.
bool ADD_LEFT_ALONE(std::vector<std::u16string>& lines, const std::vector<LINK_OUTCOME>& links, TEXT_ID other_text,
                    TEXT_ID unreadable_text) {
    bool any = false;
    for (const LINK_OUTCOME& link : links) {
        if (link.found == LINK_FOUND::OTHER) {
            lines.push_back(FORMATTED(other_text, {QUOTED_NAME(link.name), link.target}));
        } else if (link.found == LINK_FOUND::UNREADABLE) {
            lines.push_back(FORMATTED(unreadable_text, {QUOTED_NAME(link.name)}));
        } else {
            continue;
        }
        any = true;
    }
    return any;
}

constexpr std::u16string_view SCRATCH_EXTENSIONS[] = {u".tmp", u".bak"};  // in SCRATCH's order

// How many characters from the start of `text` satisfy `digit`, at most `limit`.
std::size_t DIGITS(std::u16string_view text, bool (*digit)(char16_t), std::size_t limit) {
    std::size_t count = 0;
    while (count < text.size() && count < limit && digit(text[count])) ++count;
    return count;
}

// A drive's root ("R:", "R:\") or a share's ("\\server\share\"): a whole volume.
bool IS_ROOT(std::u16string_view folder) {
    while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) folder.remove_suffix(1);
    if (folder.size() == 2 && folder[1] == u':') return true;
    if (folder.size() < 5 || !folder.starts_with(u"\\\\")) return false;
    const std::u16string_view server_share = folder.substr(2);
    const std::size_t separator = server_share.find_first_of(u"\\/");
    return separator != std::u16string_view::npos && separator > 0 && separator + 1 < server_share.size() &&
           server_share.find_first_of(u"\\/", separator + 1) == std::u16string_view::npos;
}

// The report's lines, and its icon: a warning unless all went as the user asked.
SEND_TO_REPORT REPORT(const std::vector<std::u16string>& lines, bool all_as_asked) {
    return {JOINED_LINES(lines), all_as_asked ? STYLE_INFORMATION : STYLE_EXCLAMATION};
}

}  // namespace

std::u16string_view FILE_NAME_OF(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(u"\\/:");
    return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

std::u16string SEND_TO_LINK_PATH(std::u16string_view folder, std::u16string_view name) {
    std::u16string path(folder);
    if (!path.empty() && path.back() != u'\\') path += u'\\';
    path += name;
    path += u".lnk";
    return path;
}

std::u16string WITHOUT_LONG_PATH_PREFIX(std::u16string_view path) {
    if (!path.starts_with(LONG_PREFIX)) return std::u16string(path);
    if (std::u16string share = SHARE_OF_LONG_FORM(path); !share.empty()) return share;
    const std::u16string_view rest = path.substr(LONG_PREFIX.size());
    const bool drive = rest.size() >= 3 && IS_ASCII_LETTER(rest[0]) && rest[1] == u':' && rest[2] == u'\\';
    return std::u16string(drive ? rest : path);
}

bool IS_IN_FOLDER(std::u16string_view path, std::u16string_view folder, SAME_FILE_NAME_FN same_file_name) {
    while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) folder.remove_suffix(1);
    if (folder.empty() || path.size() <= folder.size()) return false;
    const char16_t after = path[folder.size()];
    return (after == u'\\' || after == u'/') && same_file_name(path.substr(0, folder.size()), folder);
}

std::optional<TEXT_ID> REGISTER_REFUSAL(std::u16string_view exe_path, std::u16string_view temporary_folder,
                                        SAME_FILE_NAME_FN same_file_name) {
    if (!IS_ROOT(temporary_folder) && IS_IN_FOLDER(exe_path, temporary_folder, same_file_name)) {
        return TEXT_ID::RUN_FROM_TEMPORARY_FOLDER;
    }
    if (exe_path.size() >= SEND_TO_PATH_LIMIT) return TEXT_ID::PATH_TOO_LONG;
    return std::nullopt;
}

std::u16string SEND_TO_SCRATCH_PATH(std::u16string_view folder, std::u16string_view name, std::uint32_t process,
                                    unsigned attempt, SCRATCH kind) {
    std::u16string path = SEND_TO_LINK_PATH(folder, name);
    path += u".";
    path += HEX_TEXT(process, 1);
    path += u"-";
    path += DECIMAL_TEXT(attempt);
    path += SCRATCH_EXTENSIONS[static_cast<int>(kind)];
    return path;
}

bool IS_SEND_TO_SCRATCH(std::u16string_view file_name, std::u16string_view name, SAME_FILE_NAME_FN same_file_name) {
    const std::u16string prefix = std::u16string(name) + u".lnk.0x";
    if (file_name.size() <= prefix.size() || !same_file_name(file_name.substr(0, prefix.size()), prefix)) return false;
    std::u16string_view rest = file_name.substr(prefix.size());
    // A process ID is 32 bits: at most 8 hexadecimal digits.
    const std::size_t process = DIGITS(rest, IS_HEX_DIGIT, 8);
    if (process == 0) return false;
    rest.remove_prefix(process);
    if (!rest.empty() && rest.front() == u'-') {
        const std::size_t attempt = DIGITS(rest.substr(1), IS_DECIMAL_DIGIT, 10);
        if (attempt == 0) return false;
        rest.remove_prefix(1 + attempt);
    }
    return std::any_of(std::begin(SCRATCH_EXTENSIONS), std::end(SCRATCH_EXTENSIONS),
                       [&](std::u16string_view extension) { return same_file_name(rest, extension); });
}

LINK_FOUND CLASSIFY_LINK(const LINK_SEEN& seen, std::u16string_view exe_path, std::u16string_view arguments,
                         SAME_FILE_NAME_FN same_file_name) {
    if (!seen.exists) return LINK_FOUND::ABSENT;
    // A shortcut to a Control Panel item or a printer has no file target.
    if (!seen.target || seen.target->empty()) return LINK_FOUND::UNREADABLE;
    const std::u16string_view name = FILE_NAME_OF(*seen.target);
    if (name.empty() || !same_file_name(name, FILE_NAME_OF(exe_path))) return LINK_FOUND::OTHER;
    // Switch letters are read in any case.
    const bool current = same_file_name(*seen.target, exe_path) && UPPER_TEXT(seen.arguments) == UPPER_TEXT(arguments) &&
                         !seen.hidden;
    return current ? LINK_FOUND::CURRENT : LINK_FOUND::OURS;
}

// What each command does with what it finds, in LINK_FOUND's order.
constexpr struct {
    LINK_ACTION on_register, on_remove;
} ACTIONS[] = {
    {LINK_ACTION::MAKE, LINK_ACTION::NOTHING},   // ABSENT
    {LINK_ACTION::UPDATE, LINK_ACTION::REMOVE},  // OURS
    {LINK_ACTION::LEAVE, LINK_ACTION::LEAVE},    // OTHER
    {LINK_ACTION::LEAVE, LINK_ACTION::LEAVE},    // UNREADABLE
    {LINK_ACTION::NOTHING, LINK_ACTION::REMOVE}, // CURRENT
};

LINK_ACTION REGISTER_ACTION(LINK_FOUND found) { return ACTIONS[static_cast<int>(found)].on_register; }

LINK_ACTION REMOVE_ACTION(LINK_FOUND found) { return ACTIONS[static_cast<int>(found)].on_remove; }

SEND_TO_REPORT REGISTER_REPORT(const std::vector<LINK_OUTCOME>& links, std::u16string_view failure, WEB_ZONE zone,
                               const LINK_TEXTS& texts) {
    std::vector<std::u16string> lines;
    const bool not_undone = ANY(links, LINK_RESULT::NOT_UNDONE);
    const bool failed = !failure.empty() || not_undone || ANY(links, LINK_RESULT::REFUSED);
    const std::u16string made = NAMES(links, REGISTER_ACTION, LINK_ACTION::MAKE, LINK_RESULT::DONE);
    const std::u16string updated = NAMES(links, REGISTER_ACTION, LINK_ACTION::UPDATE, LINK_RESULT::DONE);
    // Only a shortcut already as register would write it is left untouched on purpose.
    const std::u16string already = NAMES(links, REGISTER_ACTION, LINK_ACTION::NOTHING, LINK_RESULT::UNTOUCHED);
    bool backup_kept = false;
    if (failed) {
        // Everything this run did was undone, unless a line below says otherwise.
        std::u16string first = TEXT_OF(texts.register_failed);
        if (!not_undone) first += TEXT_OF(TEXT_ID::NOTHING_CHANGED);
        lines.push_back(first);
        if (!failure.empty()) lines.emplace_back(failure);
        for (const LINK_OUTCOME& link : links) {
            if (link.result == LINK_RESULT::REFUSED) {
                const bool update = REGISTER_ACTION(link.found) == LINK_ACTION::UPDATE;
                lines.push_back(
                    FORMATTED(update ? TEXT_ID::NOT_UPDATED : TEXT_ID::NOT_MADE, {QUOTED_NAME(link.name), link.reason}));
            } else if (link.result == LINK_RESULT::NOT_UNDONE) {
                lines.push_back(FORMATTED(TEXT_ID::NOT_UNDONE, {QUOTED_NAME(link.name), link.reason}));
                if (!link.backup.empty()) lines.push_back(FORMATTED(TEXT_ID::OLD_KEPT, {link.backup}));
            }
        }
    } else {
        if (!made.empty()) lines.push_back(FORMATTED(texts.made, {made}));
        if (!updated.empty()) lines.push_back(FORMATTED(texts.updated, {updated}));
        if (!already.empty()) lines.push_back(FORMATTED(texts.already, {already}));
        if (made.empty() && updated.empty() && already.empty()) lines.emplace_back(TEXT_OF(texts.nothing_registered));
        // The old file of an updated shortcut that could not be deleted.
        for (const LINK_OUTCOME& link : links) {
            if (link.result != LINK_RESULT::DONE || link.backup.empty()) continue;
            lines.push_back(FORMATTED(TEXT_ID::OLD_NOT_DELETED, {QUOTED_NAME(link.name), link.backup}));
            backup_kept = true;
        }
    }
    const bool left = ADD_LEFT_ALONE(lines, links, TEXT_ID::OTHER_NOT_CHANGED, TEXT_ID::UNREADABLE_NOT_CHANGED);
    // Only a register that leaves a shortcut of ours in the menu sends the
    // user looking for it; one who registers again may be looking already.
    const bool in_menu = !failed && !(made.empty() && updated.empty() && already.empty());
    if (in_menu && texts.key) {
        for (const LINK_OUTCOME& link : links) {
            const bool ours = link.found == LINK_FOUND::CURRENT || link.result == LINK_RESULT::DONE;
            if (ours && link.hotkey != 0) lines.push_back(FORMATTED(*texts.key, {HOTKEY_TEXT(link.hotkey)}));
        }
    }
    if (in_menu) {
        for (const TEXT_ID line : texts.in_place) lines.emplace_back(TEXT_OF(line));
    }
    // Explorer asks before it runs a program marked as from the Internet, at
    // each run from a shortcut, and blocks one from a restricted site; only
    // the user may decide to trust the file.
    const bool warned = in_menu && zone != WEB_ZONE::NONE;
    if (warned) {
        lines.emplace_back(TEXT_OF(zone == WEB_ZONE::RESTRICTED ? texts.from_a_restricted_site : texts.from_the_web));
        lines.emplace_back(TEXT_OF(TEXT_ID::UNBLOCK));
    }
    return REPORT(lines, !failed && !left && !backup_kept && !warned);
}

SEND_TO_REPORT REMOVE_REPORT(const std::vector<LINK_OUTCOME>& links, std::u16string_view failure,
                             const LEFTOVERS& leftovers, const LINK_TEXTS& texts) {
    std::vector<std::u16string> lines;
    if (!failure.empty()) {
        lines.emplace_back(TEXT_OF(texts.remove_failed));
        lines.emplace_back(failure);
    }
    const std::u16string removed = NAMES(links, REMOVE_ACTION, LINK_ACTION::REMOVE, LINK_RESULT::DONE);
    std::vector<std::u16string> rest;
    for (const LINK_OUTCOME& link : links) {
        if (link.result == LINK_RESULT::REFUSED)
            rest.push_back(FORMATTED(TEXT_ID::NOT_REMOVED, {QUOTED_NAME(link.name), link.reason}));
    }
    const bool refused = !rest.empty();
    const bool left = ADD_LEFT_ALONE(rest, links, TEXT_ID::OTHER_NOT_REMOVED, TEXT_ID::UNREADABLE_NOT_REMOVED);
    if (!removed.empty()) {
        lines.push_back(FORMATTED(texts.removed, {removed}));
    } else if (failure.empty()) {
        lines.emplace_back(TEXT_OF(rest.empty() ? texts.nothing_to_remove : texts.nothing_removed));
    }
    lines.insert(lines.end(), rest.begin(), rest.end());
    if (leftovers.deleted) lines.emplace_back(TEXT_OF(TEXT_ID::LEFTOVERS_REMOVED));
    for (const std::u16string& kept : leftovers.kept) lines.push_back(FORMATTED(TEXT_ID::LEFTOVER_NOT_REMOVED, {kept}));
    return REPORT(lines, failure.empty() && !refused && !left && leftovers.kept.empty());
}

SEND_TO_REPORT WITH_ELEVATED_ACCOUNT(SEND_TO_REPORT report, std::u16string_view account, const LINK_TEXTS& texts) {
    if (account.empty()) return report;
    const std::u16string line = u"\r\n" + FORMATTED(texts.elevated, {account});
    const std::size_t first_line_end = report.text.find(u"\r\n");
    report.text.insert(first_line_end == std::u16string::npos ? report.text.size() : first_line_end, line);
    return report;
}

std::u16string HOTKEY_TEXT(std::uint16_t hotkey) {
    // The HOTKEYF_ flags of the high byte, in the order and with the blanks
    // of the shortcut's 「ショートカット キー」 field, where the user changes it.
    constexpr struct {
        unsigned flag;
        TEXT_ID name;
    } MODIFIERS[] = {{0x02, TEXT_ID::KEY_CTRL}, {0x01, TEXT_ID::KEY_SHIFT}, {0x04, TEXT_ID::KEY_ALT}};
    const unsigned key = hotkey & 0xFFu;
    if (key == 0) return {};
    std::u16string text;
    for (const auto& modifier : MODIFIERS) {
        if ((hotkey >> 8) & modifier.flag) text += TEXT_OF(modifier.name);
    }
    // VK_F1 to VK_F24, named apart from Windows' macros.
    constexpr unsigned F1_KEY = 0x70, F24_KEY = 0x87;
    if ((key >= u'A' && key <= u'Z') || (key >= u'0' && key <= u'9')) {
        text += static_cast<char16_t>(key);
    } else if (key >= F1_KEY && key <= F24_KEY) {
        text += u'F';
        text += DECIMAL_TEXT(key - F1_KEY + 1);
    } else {
        text += HEX_TEXT(key, 2);
    }
    return text;
}

}  // namespace kestrune
