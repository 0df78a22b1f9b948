// The keyboard route's command, which the main window offers as a check
// item of its system menu: the program's shortcut in the user's Start menu,
// whose key starts it with /fesn, made and removed as the Send To shortcuts
// are (shell/send_to_command).
#pragma once

#include <windows.h>

#include <string_view>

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

// The commands' work in `folder`, as for the Send To shortcuts.
inline SEND_TO_REPORT REGISTER_KEYBOARD_ROUTE(std::u16string_view exe_path, std::u16string_view folder,
                                              std::u16string_view temporary_folder, const SendToCalls& calls = {}) {
    return REGISTER_SHORTCUTS(KEYBOARD_ROUTE_SET, exe_path, folder, temporary_folder, calls);
}
inline SEND_TO_REPORT REMOVE_KEYBOARD_ROUTE(std::u16string_view exe_path, std::u16string_view folder,
                                            const SendToCalls& calls = {}) {
    return REMOVE_SHORTCUTS(KEYBOARD_ROUTE_SET, exe_path, folder, calls);
}

}  // namespace kestrune
