#include "path_forms.h"

#include "text.h"

namespace kestrune {

namespace {

// Index 0 to 25 for A to Z, either case.
std::size_t LETTER_INDEX(char16_t letter) { return static_cast<std::size_t>(UPPER_CHAR(letter) - u'A'); }

std::u16string_view WITHOUT_TRAILING_SEPARATORS(std::u16string_view path) {
    while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
    return path;
}

// A "\\server\share" name with whatever folders follow, its trailing
// separators dropped; an empty result means "not such a name".
std::u16string SHARE_NAME(std::u16string_view answer) {
    answer = WITHOUT_TRAILING_SEPARATORS(answer);
    return IS_SHARE_PATH(answer) ? std::u16string(answer) : std::u16string();
}

}  // namespace

std::u16string FOLDER_OF(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(u"\\/");
    if (separator == std::u16string_view::npos) return {};
    std::u16string folder(path.substr(0, separator));
    // "C:" alone is the drive's current folder, not its root.
    if (folder.size() == 2 && folder[1] == u':') folder += u'\\';
    return folder;
}

std::u16string SHARE_OF_LONG_FORM(std::u16string_view name) {
    constexpr std::u16string_view LONG_UNC_PREFIX = u"\\\\?\\UNC\\";
    if (name.size() <= LONG_UNC_PREFIX.size() || !STARTS_WITH_ANY_CASE(name, LONG_UNC_PREFIX)) return {};
    return u"\\\\" + std::u16string(name.substr(LONG_UNC_PREFIX.size()));
}

bool IS_DRIVE_PATH(std::u16string_view path) {
    return path.size() >= 2 && IS_ASCII_LETTER(path[0]) && path[1] == u':' && (path.size() == 2 || path[2] == u'\\');
}

bool IS_SHARE_PATH(std::u16string_view path) {
    if (!path.starts_with(u"\\\\")) return false;
    const std::u16string_view rest = path.substr(2);
    const std::size_t server_end = rest.find(u'\\');
    if (server_end == 0 || server_end == std::u16string_view::npos) return false;
    const std::u16string_view server = rest.substr(0, server_end);
    if (server == u"?" || server == u".") return false;
    return server_end + 1 < rest.size() && rest[server_end + 1] != u'\\';
}

template <typename Answer>
Answer RememberedDrives::REMEMBERED(ANSWERS<Answer>& answers, Answer (DriveLookup::*ask)(char16_t), char16_t letter) {
    if (!IS_ASCII_LETTER(letter)) return (source_.*ask)(letter);
    std::optional<Answer>& answer = answers[LETTER_INDEX(letter)];
    if (!answer) answer = (source_.*ask)(UPPER_CHAR(letter));
    return *answer;
}

std::u16string RememberedDrives::DOS_DEVICE(char16_t letter) {
    return REMEMBERED(dos_devices_, &DriveLookup::DOS_DEVICE, letter);
}

DRIVE_KIND RememberedDrives::DRIVE_TYPE(char16_t letter) { return REMEMBERED(kinds_, &DriveLookup::DRIVE_TYPE, letter); }

std::u16string RememberedDrives::CONNECTION(char16_t letter) {
    return REMEMBERED(connections_, &DriveLookup::CONNECTION, letter);
}

bool RememberedDrives::CASE_SENSITIVE_FOLDER(std::u16string_view folder) {
    // Windows names folders without regard to case: "C:\Src" is "C:\SRC".
    const auto [answer, asked] = case_sensitive_.try_emplace(UPPER_TEXT(folder), false);
    if (asked) answer->second = source_.CASE_SENSITIVE_FOLDER(folder);
    return answer->second;
}

bool IS_WSL_SHARE(std::u16string_view name) {
    const std::u16string long_form_share = SHARE_OF_LONG_FORM(name);
    const std::u16string_view share = long_form_share.empty() ? name : long_form_share;
    if (!share.starts_with(u"\\\\")) return false;
    std::u16string_view server = share.substr(2);
    server = server.substr(0, server.find(u'\\'));
    const std::u16string upper = UPPER_TEXT(server);
    return upper == u"WSL$" || upper == u"WSL.LOCALHOST";
}

bool KEEPS_CASE(std::u16string_view name, DriveLookup* drives, bool network_form) {
    if (IS_WSL_SHARE(name)) return true;
    if (!drives) return false;
    if (network_form && IS_WSL_SHARE(NETWORK_FORM(name, *drives))) return true;
    const bool long_form = name.starts_with(LONG_PREFIX);
    const std::u16string_view path = long_form ? name.substr(LONG_PREFIX.size()) : name;
    // "X:" alone names no file in a folder; "X:\..." does.
    if (!IS_DRIVE_PATH(path) || path.size() < 3) return false;
    if (drives->DRIVE_TYPE(path[0]) != DRIVE_KIND::LOCAL) return false;
    // Each folder tells case apart among its own names only, and a folder
    // made before its parent was marked is not marked itself: every folder
    // on the way, up to the drive's root, which no one marks.
    for (std::u16string folder = FOLDER_OF(path); folder.size() > 3; folder = FOLDER_OF(folder)) {
        if (drives->CASE_SENSITIVE_FOLDER(long_form ? std::u16string(LONG_PREFIX) + folder : folder)) return true;
    }
    return false;
}

std::u16string NETWORK_FORM(std::u16string_view name, DriveLookup& drives) {
    const bool long_form = name.starts_with(LONG_PREFIX);
    const std::u16string_view path = long_form ? name.substr(LONG_PREFIX.size()) : name;
    if (!IS_DRIVE_PATH(path)) return std::u16string(name);

    char16_t letter = UPPER_CHAR(path[0]);
    // What follows the drive, "\" first, built up from the back as each SUBST
    // drive gives way to its folder.
    std::u16string rest(path.substr(2));
    // The name on `share` ("\\server\share..."), in the name's own kind.
    const auto ON_SHARE = [&](const std::u16string& share) {
        if (share.empty()) return std::u16string(name);
        return (long_form ? u"\\\\?\\UNC" + share.substr(1) : share) + rest;
    };
    bool seen[26] = {};
    for (int step = 0; step < NETWORK_FORM_STEPS; ++step) {
        if (seen[LETTER_INDEX(letter)]) return std::u16string(name);  // a loop
        seen[LETTER_INDEX(letter)] = true;

        const std::u16string device = drives.DOS_DEVICE(letter);
        if (device.starts_with(u"\\??\\")) {
            const std::u16string_view target = WITHOUT_TRAILING_SEPARATORS(std::u16string_view(device).substr(4));
            // The object manager's names are case-blind: "unc\" is "UNC\".
            if (STARTS_WITH_ANY_CASE(target, u"UNC\\")) {
                return ON_SHARE(SHARE_NAME(u"\\\\" + std::u16string(target.substr(4))));
            }
            if (!IS_DRIVE_PATH(target)) return std::u16string(name);
            rest = std::u16string(target.substr(2)) + rest;
            letter = UPPER_CHAR(target[0]);
            continue;
        }

        // A letter reused for a USB stick, a card reader or a partition keeps
        // the mapping Windows remembers from before: only a network drive, or
        // a letter that is no drive now, may be the share it names.
        if (drives.DRIVE_TYPE(letter) != DRIVE_KIND::LOCAL) {
            if (const std::u16string share = SHARE_NAME(drives.CONNECTION(letter)); !share.empty()) {
                return ON_SHARE(share);
            }
        }
        // A drive of this PC's own: the name as given, or the folder its
        // SUBST drives lead to.
        if (step == 0) return std::u16string(name);
        std::u16string local = long_form ? std::u16string(LONG_PREFIX) : std::u16string();
        local += letter;
        local += u':';
        return local + rest;
    }
    return std::u16string(name);  // a chain longer than anyone would make
}

std::u16string MAIL_FORM(std::u16string_view line) {
    std::u16string wrapped;
    wrapped.reserve(line.size() + 2);
    wrapped += u'<';
    wrapped += line;
    wrapped += u'>';
    return wrapped;
}

std::u16string_view WITHOUT_MAIL_FORM(std::u16string_view text) {
    if (text.size() >= 2 && text.front() == u'<' && text.back() == u'>') return text.substr(1, text.size() - 2);
    return text;
}

std::u16string DROP_TEXT(std::u16string_view path, const PATH_FORMS& forms, DriveLookup* drives) {
    std::u16string text = forms.network && drives ? NETWORK_FORM(path, *drives) : std::u16string(path);
    return forms.mail ? MAIL_FORM(text) : text;
}

}  // namespace kestrune
