#pragma once

#include <windows.h>

#include <string>

#include "core/main_form.h"
#include "platform/settings_store.h"

namespace kestrune {

// Writes "Top", "Left" and "INFILE", in this order, as every close does.
// A failure is shown once, with the system's reason; false when one occurred.
bool STORE_SETTINGS(SettingsStore& settings, HWND owner, WINDOW_POSITION position, const std::u16string& text);

}  // namespace kestrune
