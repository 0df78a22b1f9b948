// The keyboard route: one shortcut in the user's Start menu whose key starts
// the program with /fesn, so that what is selected in Explorer is copied at
// once and the notice shows it. Registered and removed as the Send To
// shortcuts are (send_to.h).
#pragma once

#include <cstdint>

#include "texts.h"
#include "send_to.h"

namespace kestrune {

// Ctrl + Shift + Alt + C, as IShellLinkW::SetHotkey takes it: HOTKEYF_SHIFT,
// HOTKEYF_CONTROL and HOTKEYF_ALT over the virtual-key code of C. A key of
// a Start-menu shortcut is the whole system's while Explorer holds it, so it
// must be one that the user's programs do not use: Ctrl+Alt+C is Word's ©
// (and Ctrl+Alt with a letter types a character on keyboards with AltGr,
// which is Ctrl+Alt); Ctrl+Shift+C is Explorer's own "Copy as path" on
// Windows 11. Ctrl + Shift + Alt + C is used by none of Explorer, Office's main
// programs (Word, Excel, PowerPoint, Outlook, OneNote) or the Japanese IME,
// as far as their published shortcut lists go, and it is Explorer's copy key
// with Alt added, which the user can remember. It is JetBrains IDEs' "Copy
// Reference", and Shift+AltGr+C on the few layouts that type a character
// there (Polish (programmers)); a user of those changes the key in the
// shortcut's properties, as the READMEs say.
inline constexpr std::uint16_t KEYBOARD_ROUTE_HOTKEY = static_cast<std::uint16_t>((0x01 | 0x02 | 0x04) << 8 | u'C');

inline constexpr SEND_TO_LINK KEYBOARD_ROUTE_LINKS[] = {
    {TEXT_ID::KEYBOARD_ROUTE_NAME, u"/fesn", TEXT_ID::KEYBOARD_ROUTE_DESCRIPTION, KEYBOARD_ROUTE_HOTKEY},
};
inline constexpr TEXT_ID KEYBOARD_ROUTE_IN_PLACE[] = {TEXT_ID::KEYBOARD_ROUTE_CHANGE_KEY,
                                                      TEXT_ID::KEYBOARD_ROUTE_KEY_DOES_NOTHING,
                                                      TEXT_ID::KEYBOARD_ROUTE_CHOOSE_AGAIN};
inline constexpr LINK_TEXTS KEYBOARD_ROUTE_TEXTS{
    TEXT_ID::KEYBOARD_ROUTE_MADE,
    TEXT_ID::KEYBOARD_ROUTE_UPDATED,
    TEXT_ID::KEYBOARD_ROUTE_ALREADY,
    TEXT_ID::KEYBOARD_ROUTE_NOTHING_MADE,
    TEXT_ID::KEYBOARD_ROUTE_MAKE_FAILED,
    TEXT_ID::KEYBOARD_ROUTE_REMOVED,
    TEXT_ID::KEYBOARD_ROUTE_NOTHING_TO_REMOVE,
    TEXT_ID::KEYBOARD_ROUTE_NOTHING_REMOVED,
    TEXT_ID::KEYBOARD_ROUTE_REMOVE_FAILED,
    TEXT_ID::KEYBOARD_ROUTE_ELEVATED,
    TEXT_ID::KEYBOARD_ROUTE_FROM_THE_WEB,
    TEXT_ID::KEYBOARD_ROUTE_FROM_A_RESTRICTED_SITE,
    TEXT_ID::KEYBOARD_ROUTE_KEY,
    KEYBOARD_ROUTE_IN_PLACE,
};
inline constexpr SHORTCUT_SET KEYBOARD_ROUTE_SET{KEYBOARD_ROUTE_LINKS, &KEYBOARD_ROUTE_TEXTS};

}  // namespace kestrune
