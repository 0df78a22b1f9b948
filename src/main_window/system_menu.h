// The main window's own items at the end of its system menu, in three
// groups: the shortcuts the program makes (the two Send To commands, the
// register item marked while ours are there and the remove item greyed
// while none is; the keyboard route, marked while its shortcut is in the
// Start menu); the two forms a copied path can take; and the notice after a
// copy from those shortcuts and the language. The forms, the notice and the
// language are check marks the user sets once and the program keeps.
#pragma once

#include <windows.h>

namespace kestrune {

class MainWindow;

// After the system's own items: the shortcuts' items, unmarked until the
// menu opens (looking for the shortcuts loads the shell, which a start does
// not pay for); the two forms, marked as `mf.forms` has them; the notice,
// marked as `mf.notice` has it, and English, marked while it is the
// language. A separator before each group.
void APPEND_SYSTEM_MENU_ITEMS(MainWindow& mf);

// Gives our items their captions in the language now chosen, each keeping
// its mark and whether it can be chosen.
void SYSTEM_MENU_IN_LANGUAGE(MainWindow& mf);

// A menu about to open (WM_INITMENUPOPUP): when it is the window menu, as
// the message's flag says, the shortcuts' items are marked as what is there
// now.
void SYSTEM_MENU_OPENING(MainWindow& mf, bool window_menu);

// WM_SYSCOMMAND's `command` when it is one of these items: the item is
// carried out and true returned. False for any other, which the system's.
// Choosing a form toggles its mark, stores the choice at once, and derives
// the text box again as a click of the check box does; nothing is copied.
// Choosing the notice toggles its mark and stores the choice; choosing
// English does too, and gives the window its captions in that language.
// Choosing the keyboard route removes its shortcut when it is there, else
// makes it, and marks the item as it then is.
bool SYSTEM_MENU_COMMAND(MainWindow& mf, WPARAM command);

}  // namespace kestrune
