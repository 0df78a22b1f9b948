// The main window's own items at the end of its system menu, in three
// groups: the shortcuts the program makes (the two Send To commands, the
// register item marked while ours are there and the remove item greyed
// while none is; the keyboard route, marked while its shortcut is in the
// Start menu); the two forms a copied path can take; and the notice after a
// copy from those shortcuts and the language. The forms, the notice and the
// language are the kept choices, check marks the user sets once and the
// program keeps; the window carries out a choice itself (MainWindow::CHOOSE).
#pragma once

#include <windows.h>

#include <optional>

#include "core/kept_choices.h"

namespace kestrune {

// After the system's own items of `window`'s menu: the shortcuts' items,
// unmarked until the menu opens (looking for the shortcuts loads the shell,
// which a start does not pay for); the kept choices, marked as `choices`
// has them. A separator before each group.
void APPEND_SYSTEM_MENU_ITEMS(HWND window, const KEPT_CHOICES& choices);

// Gives our items their captions in the language now chosen, each keeping
// its mark and whether it can be chosen.
void SYSTEM_MENU_IN_LANGUAGE(HWND window);

// A menu about to open (WM_INITMENUPOPUP): when it is the window menu, as
// the message's flag says, the shortcuts' items are marked as what is there
// now.
void SYSTEM_MENU_OPENING(HWND window, bool window_menu);

// Marks `choice`'s item as `choices` has it.
void MARK_CHOICE(HWND window, const KEPT_CHOICES& choices, CHOICE choice);

// What WM_SYSCOMMAND's `command` was: one of our items or not, and for a
// kept choice, which; the window then toggles it. The shortcuts' items are
// carried out here: register and remove make or delete the Send To
// shortcuts; the keyboard route removes its shortcut when it is there, else
// makes it; one message box over `owner` says what became of them, and the
// items are marked as they then are.
struct SYSTEM_MENU_ITEM {
    bool ours = false;
    std::optional<CHOICE> choice;
};
SYSTEM_MENU_ITEM SYSTEM_MENU_COMMAND(HWND window, HWND owner, WPARAM command);

}  // namespace kestrune
