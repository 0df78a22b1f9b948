#include "platform/stored_settings.h"

#include "core/number_text.h"
#include "core/texts.h"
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

KEPT_CHOICES STORED_CHOICES(SettingsStore& settings) {
    // What nothing stored means, and so what the store falls back to.
    KEPT_CHOICES choices;
    for (const CHOICE choice : EVERY_CHOICE) {
        const std::u16string stored = settings.GET_SETTING(CHOICE_KEY(choice), CHOICE_TEXT(CHOSEN(choices, choice)));
        choices = WITH_CHOICE(choices, choice, CHOSEN_BY_TEXT(choice, stored));
    }
    return choices;
}

bool STORE_CHOICE(SettingsStore& settings, HWND owner, const KEPT_CHOICES& choices, CHOICE choice) {
    return SAVED(owner, settings.SAVE_SETTING(CHOICE_KEY(choice), CHOICE_TEXT(CHOSEN(choices, choice))));
}

}  // namespace kestrune
