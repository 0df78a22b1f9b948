#include "main_window/system_menu.h"

#include "core/keyboard_route.h"
#include "core/texts.h"
#include "main_window/main_window_ids.h"
#include "platform/wide.h"
#include "shell/keyboard_route_command.h"
#include "shell/send_to_command.h"

namespace kestrune {

namespace {

// Every item of ours in the order the menu shows them, a separator before
// each group: the shortcuts the program makes; the forms of a copied path;
// the notice and the language. The kept choices name theirs.
constexpr struct {
    int id;
    TEXT_ID caption;
    bool separator_before;
    std::optional<CHOICE> choice;
} MENU_ITEMS[] = {
    {ids::SEND_TO_REGISTER, TEXT_ID::MENU_SEND_TO_REGISTER, true, std::nullopt},
    {ids::SEND_TO_REMOVE, TEXT_ID::MENU_SEND_TO_REMOVE, false, std::nullopt},
    {ids::KEYBOARD_ROUTE, TEXT_ID::MENU_KEYBOARD_ROUTE, false, std::nullopt},
    {ids::NETWORK_FORM, TEXT_ID::MENU_NETWORK_FORM, true, CHOICE::NETWORK_FORM},
    {ids::MAIL_FORM, TEXT_ID::MENU_MAIL_FORM, false, CHOICE::MAIL_FORM},
    {ids::NOTICE, TEXT_ID::MENU_NOTICE, true, CHOICE::NOTICE},
    {ids::ENGLISH, TEXT_ID::MENU_ENGLISH, false, CHOICE::ENGLISH},
};

// An item's caption in the language now chosen; the keyboard route's
// names its key.
std::u16string CAPTION(TEXT_ID caption) {
    return FORMATTED(caption, {HOTKEY_TEXT(KEYBOARD_ROUTE_HOTKEY)});
}

void SET_STATE(HWND window, int id, UINT state) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    info.fState = state;
    SetMenuItemInfoW(GetSystemMenu(window, FALSE), static_cast<UINT>(id), FALSE, &info);
}

void MARK(HWND window, int id, bool marked) { SET_STATE(window, id, marked ? MFS_CHECKED : MFS_UNCHECKED); }

// The Send To items as what is there now: register marked while shortcuts
// of ours are in the Send To folder, remove greyed while none is.
void SHOW_SEND_TO(HWND window) {
    const bool ours = SEND_TO_SET_UP();
    MARK(window, ids::SEND_TO_REGISTER, ours);
    SET_STATE(window, ids::SEND_TO_REMOVE, ours ? MFS_ENABLED : MFS_GRAYED);
}

}  // namespace

void APPEND_SYSTEM_MENU_ITEMS(HWND window, const KEPT_CHOICES& choices) {
    // A system menu that cannot take them leaves the window as it was: the
    // manual steps of the README and the switches still work.
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    for (const auto& item : MENU_ITEMS) {
        if (item.separator_before && !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) return;
        // The choices are marked as the user left them; the shortcuts as the
        // menu opens, since looking for them loads the shell.
        const UINT checked = item.choice && CHOSEN(choices, *item.choice) ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu, MF_STRING | checked, static_cast<UINT_PTR>(item.id), WIDE(CAPTION(item.caption)).c_str());
    }
}

void SYSTEM_MENU_IN_LANGUAGE(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    for (const auto& item : MENU_ITEMS) {
        // The caption alone: each item keeps its mark and whether it can be chosen.
        std::wstring caption = WIDE(CAPTION(item.caption));
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = caption.data();
        SetMenuItemInfoW(menu, static_cast<UINT>(item.id), FALSE, &info);
    }
}

void SYSTEM_MENU_OPENING(HWND window, bool window_menu) {
    if (!window_menu) return;
    SHOW_SEND_TO(window);
    MARK(window, ids::KEYBOARD_ROUTE, KEYBOARD_ROUTE_SET_UP());
}

void MARK_CHOICE(HWND window, const KEPT_CHOICES& choices, CHOICE choice) {
    for (const auto& item : MENU_ITEMS) {
        if (item.choice == choice) MARK(window, item.id, CHOSEN(choices, choice));
    }
}

SYSTEM_MENU_ITEM SYSTEM_MENU_COMMAND(HWND window, HWND owner, WPARAM command) {
    // The system keeps the low four bits of the command for itself.
    const int id = static_cast<int>(command & 0xFFF0);
    switch (id) {
        case ids::SEND_TO_REGISTER: SEND_TO_REGISTER(owner); SHOW_SEND_TO(window); return {true, std::nullopt};
        case ids::SEND_TO_REMOVE: SEND_TO_REMOVE(owner); SHOW_SEND_TO(window); return {true, std::nullopt};
        case ids::KEYBOARD_ROUTE:
            KEYBOARD_ROUTE_CHOSEN(owner);
            MARK(window, ids::KEYBOARD_ROUTE, KEYBOARD_ROUTE_SET_UP());
            return {true, std::nullopt};
        default: break;
    }
    for (const auto& item : MENU_ITEMS) {
        if (item.id == id && item.choice) return {true, item.choice};
    }
    return {};
}

}  // namespace kestrune
