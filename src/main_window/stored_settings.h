#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/main_form.h"
#include "core/texts.h"
#include "platform/settings_store.h"

namespace kestrune {

// Writes "Top", "Left", "INFILE" and "FILENAME", in this order, as every
// close of the window does: "INFILE" holds the text box's `text` exactly,
// "FILENAME" the dialog's file name (`name`) it was derived from, so that
// the next start opens the dialog on the drive the user picked the file
// from, and can derive the text again in either form. Without a `position`
// (a run that never showed the window) "Top" and "Left" are not written:
// they keep where the user last left the window, or stay absent. A failure
// is shown once, with the system's reason; false when one occurred.
inline constexpr char16_t NAME_KEY[] = u"FILENAME";
bool STORE_SETTINGS(SettingsStore& settings, HWND owner, std::optional<WINDOW_POSITION> position,
                    const std::u16string& text, const std::u16string& name);

// The forms the user chose in the system menu, kept beside the position and
// the text: "1" is on; "0", anything else and nothing at all are off, so a
// store from before the choices existed copies as it always did.
inline constexpr char16_t NETWORK_FORM_KEY[] = u"UNC";
inline constexpr char16_t MAIL_FORM_KEY[] = u"MAIL";
PATH_FORMS STORED_FORMS(SettingsStore& settings);

// Whether a copy from the program's own shortcuts (switch N) shows the
// notice of what it copied: on unless the user turned it off ("0"), so a
// store from before the notice existed shows it.
inline constexpr char16_t NOTICE_KEY[] = u"NOTICE";
bool STORED_NOTICE(SettingsStore& settings);

// The language of the interface: English where the user chose it ("1"),
// Japanese for anything else or nothing at all, so a store from before
// the choice existed shows the program as it always was.
inline constexpr char16_t ENGLISH_KEY[] = u"ENGLISH";
LANGUAGE STORED_LANGUAGE(SettingsStore& settings);

// Stores one choice of the system menu's (a form, the notice) as "1" or
// "0". A failure is shown once, with the system's reason; false when one
// occurred.
bool STORE_CHOICE(SettingsStore& settings, HWND owner, std::u16string_view key, bool chosen);

}  // namespace kestrune
