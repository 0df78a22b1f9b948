#include "shell/keyboard_route_command.h"

#include <string>

#include "platform/app_identity.h"
#include "platform/shell_link.h"
#include "platform/wide.h"

namespace kestrune {

bool KEYBOARD_ROUTE_SET_UP() { return SET_UP(KEYBOARD_ROUTE_SET, PROGRAMS_FOLDER_AS_IT_IS); }

void KEYBOARD_ROUTE_CHOSEN(HWND owner) {
    // What is there now decides, not the mark as the menu showed it.
    if (KEYBOARD_ROUTE_SET_UP()) {
        REMOVE_COMMAND(owner, KEYBOARD_ROUTE_SET, PROGRAMS_FOLDER);
    } else {
        REGISTER_COMMAND(owner, KEYBOARD_ROUTE_SET, PROGRAMS_FOLDER);
    }
}

}  // namespace kestrune
