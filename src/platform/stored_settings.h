// What the program keeps in the settings store, and how it reads and writes
// it: the window's place, the last text and the name it was derived from,
// and the choices of the window menu.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/kept_choices.h"
#include "core/screen_area.h"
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

// The window menu's choices as the store holds them (CHOSEN_BY_TEXT), read
// once for the whole run.
KEPT_CHOICES STORED_CHOICES(SettingsStore& settings);

// Stores `choice` as `choices` now have it, "1" or "0", at once. A failure
// is shown once, with the system's reason; false when one occurred.
bool STORE_CHOICE(SettingsStore& settings, HWND owner, const KEPT_CHOICES& choices, CHOICE choice);

}  // namespace kestrune
