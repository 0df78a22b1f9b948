// The main window's own items at the end of its system menu: the two Send To
// commands, and the two forms a copied path can take, each a check mark the
// user sets once and the program keeps.
#pragma once

#include <windows.h>

namespace kestrune {

class MainWindow;

// After the system's own items: a separator, the Send To items, a separator
// and the two forms, marked as `mf.forms` has them.
void APPEND_SYSTEM_MENU_ITEMS(MainWindow& mf);

// WM_SYSCOMMAND's `command` when it is one of these items: the item is
// carried out and true returned. False for any other, which the system's.
// Choosing a form toggles its mark, stores the choice at once, and derives
// the text box again as a click of the check box does; nothing is copied.
bool SYSTEM_MENU_COMMAND(MainWindow& mf, WPARAM command);

}  // namespace kestrune
