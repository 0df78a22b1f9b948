#include "main_window/system_menu.h"

#include "core/messages.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "main_window/stored_settings.h"
#include "platform/wide.h"
#include "shell/keyboard_route_command.h"
#include "shell/send_to_command.h"

namespace kestrune {

namespace {

struct FORM_ITEM {
    int id;
    const char16_t* caption;
    const char16_t* key;  // the stored choice
    bool PATH_FORMS::*chosen;
};
constexpr FORM_ITEM FORM_ITEMS[] = {
    {ids::NETWORK_FORM, messages::MENU_NETWORK_FORM, NETWORK_FORM_KEY, &PATH_FORMS::network},
    {ids::MAIL_FORM, messages::MENU_MAIL_FORM, MAIL_FORM_KEY, &PATH_FORMS::mail},
};

void MARK(MainWindow& mf, int id, bool marked) {
    MENUITEMINFOW state{};
    state.cbSize = sizeof state;
    state.fMask = MIIM_STATE;
    state.fState = marked ? MFS_CHECKED : MFS_UNCHECKED;
    SetMenuItemInfoW(GetSystemMenu(mf.WINDOW(), FALSE), static_cast<UINT>(id), FALSE, &state);
}

void CHOOSE(MainWindow& mf, const FORM_ITEM& item) {
    bool& chosen = mf.forms.*item.chosen;
    chosen = !chosen;
    MARK(mf, item.id, chosen);
    // A choice that could not be stored still holds for this run; the
    // message says it was not kept.
    STORE_FORM(mf.SETTINGS(), mf.OWNER(), item.key, chosen);
    mf.TEXT_SET();
}

}  // namespace

void APPEND_SYSTEM_MENU_ITEMS(MainWindow& mf) {
    // A system menu that cannot take them leaves the window as it was: the
    // manual steps of the README and the switches still work.
    HMENU menu = GetSystemMenu(mf.WINDOW(), FALSE);
    if (!menu || !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) return;
    AppendMenuW(menu, MF_STRING, ids::SEND_TO_REGISTER, WIDE(messages::MENU_SEND_TO_REGISTER).c_str());
    AppendMenuW(menu, MF_STRING, ids::SEND_TO_REMOVE, WIDE(messages::MENU_SEND_TO_REMOVE).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const FORM_ITEM& item : FORM_ITEMS) {
        const UINT checked = mf.forms.*item.chosen ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu, MF_STRING | checked, static_cast<UINT_PTR>(item.id), WIDE(item.caption).c_str());
    }
    AppendMenuW(menu, MF_STRING | MF_UNCHECKED, ids::KEYBOARD_ROUTE, WIDE(messages::MENU_KEYBOARD_ROUTE).c_str());
}

void SYSTEM_MENU_OPENING(MainWindow& mf, bool window_menu) {
    if (!window_menu) return;
    MARK(mf, ids::KEYBOARD_ROUTE, KEYBOARD_ROUTE_SET_UP());
}

bool SYSTEM_MENU_COMMAND(MainWindow& mf, WPARAM command) {
    // The system keeps the low four bits of the command for itself.
    const int id = static_cast<int>(command & 0xFFF0);
    switch (id) {
        case ids::SEND_TO_REGISTER: SEND_TO_REGISTER(mf.OWNER()); return true;
        case ids::SEND_TO_REMOVE: SEND_TO_REMOVE(mf.OWNER()); return true;
        case ids::KEYBOARD_ROUTE:
            KEYBOARD_ROUTE_CHOSEN(mf.OWNER());
            MARK(mf, ids::KEYBOARD_ROUTE, KEYBOARD_ROUTE_SET_UP());
            return true;
        default: break;
    }
    for (const FORM_ITEM& item : FORM_ITEMS) {
        if (item.id != id) continue;
        CHOOSE(mf, item);
        return true;
    }
    return false;
}

}  // namespace kestrune
