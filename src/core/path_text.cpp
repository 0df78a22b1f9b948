#include "path_text.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "path_parts.h"
#include "text.h"

namespace kestrune {

namespace {

// TEXT_SET's text without the mail form: the full path or the folder of
// `file_name`, upper-cased unless `keep_case`, in the network form when it
// is chosen. `cased`, when given, takes the name as the split leaves it.
TEXT_SET_RESULT DERIVE_UNWRAPPED(std::u16string_view file_name, int check_value, const PATH_FORMS& forms,
                                 DriveLookup* drives, bool keep_case, std::u16string* cased = nullptr) {
    TEXT_SET_RESULT result;
    std::u16string local(file_name);
    if (local.empty()) return result;
    result.runs = true;
    PATH_SPLIT(local, keep_case);
    if (cased) *cased = local;
    result.init_dir = FOLDER_PATH();
    if (forms.network && drives) {
        local = NETWORK_FORM(file_name, *drives);
        PATH_SPLIT(local, keep_case);
    }
    result.label = check_value == 0 ? TEXT_ID::LABEL_FILE_NAME : TEXT_ID::LABEL_PATH_NAME;
    result.text = check_value == 0 ? FULL_PATH() : FOLDER_PATH();
    return result;
}

// TEXT_SET's text for one name, asked once whether it keeps its case.
TEXT_SET_RESULT DERIVE(std::u16string_view file_name, int check_value, const PATH_FORMS& forms, DriveLookup* drives,
                       std::u16string* cased = nullptr) {
    TEXT_SET_RESULT result = DERIVE_UNWRAPPED(file_name, check_value, forms, drives,
                                              KEEPS_CASE(file_name, drives, forms.network), cased);
    if (forms.mail && !result.text.empty()) result.text = MAIL_FORM(result.text);
    return result;
}

}  // namespace

TEXT_SET_RESULT TEXT_SET_DERIVE(std::u16string_view file_name, int check_value, const PATH_FORMS& forms,
                                DriveLookup* drives) {
    return DERIVE(file_name, check_value, forms, drives);
}

NAMES_TEXT PATH_LINES(const std::vector<std::u16string>& names, int check_value, const PATH_FORMS& forms,
                      DriveLookup* drives) {
    // Each name is split in turn, so PARTS is left with the last name's parts;
    // whatever reads PARTS splits its own text first.
    NAMES_TEXT copy;
    copy.lines.reserve(names.size());
    std::unordered_set<std::u16string> folders;
    for (const std::u16string& name : names) {
        const bool first = &name == &names.front();
        TEXT_SET_RESULT derived = DERIVE(name, check_value, forms, drives, first ? &copy.file_name : nullptr);
        if (!derived.text.empty() && (check_value == 0 || folders.insert(derived.text).second)) {
            copy.lines.push_back(derived.text);
        }
        if (first) copy.first = std::move(derived);
    }
    return copy;
}

NAMES_TEXT FILE_NAME_LINES(const std::vector<std::u16string>& names, DriveLookup* drives) {
    NAMES_TEXT copy;
    copy.lines.reserve(names.size());
    for (const std::u16string& name : names) {
        std::u16string cased(name);
        PATH_SPLIT(cased, KEEPS_CASE(name, drives));
        std::u16string file_name = PARTS.FNAME + PARTS.EXT;
        if (&name == &names.front()) {
            copy.first = {true, FOLDER_PATH(), TEXT_ID::LABEL_FILE_NAME, file_name};
            copy.file_name = std::move(cased);
        }
        if (!file_name.empty()) copy.lines.push_back(std::move(file_name));
    }
    return copy;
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
    // The name alone, as a copy of file names leaves it.
    std::u16string split(stored_name);
    PATH_SPLIT(split, true);
    const std::u16string name_alone = PARTS.FNAME + PARTS.EXT;
    if (!name_alone.empty() && (stored_text == name_alone || stored_text == UPPER_TEXT(name_alone))) {
        return std::u16string(stored_name);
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

}  // namespace kestrune
