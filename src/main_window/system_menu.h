// The main window's own items at the end of its system menu: the two Send To
// commands, the two forms a copied path can take, each a check mark the
// user sets once and the program keeps, and the keyboard route, a check
// mark that shows whether its shortcut is in the Start menu.
#pragma once

#include <windows.h>

namespace kestrune {

class MainWindow;

// After the system's own items: a separator, the Send To items, a separator,
// the two forms, marked as `mf.forms` has them, and the keyboard route,
// unmarked until the menu opens: looking for its shortcut loads the shell,
// which a start does not pay for.
void APPEND_SYSTEM_MENU_ITEMS(MainWindow& mf);

// A menu about to open (WM_INITMENUPOPUP): when it is the window menu, as
// the message's flag says, the keyboard route's mark is set to whether its
// shortcut is there now.
void SYSTEM_MENU_OPENING(MainWindow& mf, bool window_menu);

// WM_SYSCOMMAND's `command` when it is one of these items: the item is
// carried out and true returned. False for any other, which the system's.
// Choosing a form toggles its mark, stores the choice at once, and derives
// the text box again as a click of the check box does; nothing is copied.
// Choosing the keyboard route removes its shortcut when it is there, else
// makes it, and marks the item as it then is.
bool SYSTEM_MENU_COMMAND(MainWindow& mf, WPARAM command);

}  // namespace kestrune
