#include "main_window/stored_settings.h"

#include "core/texts.h"
#include "core/number_text.h"
#include "platform/message_box.h"

namespace kestrune {

namespace {

bool SAVED(HWND owner, DWORD error) {
    if (!error) return true;
    MSG_BOX(owner, std::u16string(TEXT_OF(TEXT_ID::SETTINGS_NOT_SAVED)) + u"\r\n" + SYSTEM_ERROR_TEXT(error),
            MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

bool STORE_SETTINGS(SettingsStore& settings, HWND owner, std::optional<WINDOW_POSITION> position,
                    const std::u16string& text, const std::u16string& name) {
    // Each value is written even when an earlier one failed: whatever can be
    // kept is kept.
    DWORD error = ERROR_SUCCESS;
    if (position) {
        error = settings.SAVE_SETTING(u"Top", NUMBER_TO_TEXT(position->top));
        const DWORD left = settings.SAVE_SETTING(u"Left", NUMBER_TO_TEXT(position->left));
        if (!error) error = left;
    }
    const DWORD infile = settings.SAVE_SETTING(u"INFILE", text);
    if (!error) error = infile;
    const DWORD file_name = settings.SAVE_SETTING(NAME_KEY, name);
    if (!error) error = file_name;
    return SAVED(owner, error);
}

PATH_FORMS STORED_FORMS(SettingsStore& settings) {
    PATH_FORMS forms;
    forms.network = settings.GET_SETTING(NETWORK_FORM_KEY, u"0") == u"1";
    forms.mail = settings.GET_SETTING(MAIL_FORM_KEY, u"0") == u"1";
    return forms;
}

LANGUAGE STORED_LANGUAGE(SettingsStore& settings) {
    return settings.GET_SETTING(ENGLISH_KEY, u"0") == u"1" ? LANGUAGE::ENGLISH : LANGUAGE::JAPANESE;
}

bool STORED_NOTICE(SettingsStore& settings) { return settings.GET_SETTING(NOTICE_KEY, u"1") != u"0"; }

bool STORE_CHOICE(SettingsStore& settings, HWND owner, std::u16string_view key, bool chosen) {
    return SAVED(owner, settings.SAVE_SETTING(key, chosen ? u"1" : u"0"));
}

}  // namespace kestrune
