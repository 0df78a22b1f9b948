// The keyboard route's command, which the main window offers as a check
// item of its system menu: the program's shortcut in the user's Start menu,
// whose key starts it with /fesn, made and removed as the Send To shortcuts
// are (shell/send_to_command).
#pragma once

#include <windows.h>

#include "core/keyboard_route.h"
#include "shell/send_to_command.h"

namespace kestrune {

// Whether the program's shortcut is in the user's Start menu now: the
// item's mark. Looked at whenever the menu opens, since the user may have
// deleted the shortcut by hand.
bool KEYBOARD_ROUTE_SET_UP();

// The menu command: removes the shortcut when it is there, else makes it;
// then one message box over `owner`.
void KEYBOARD_ROUTE_CHOSEN(HWND owner);

}  // namespace kestrune
