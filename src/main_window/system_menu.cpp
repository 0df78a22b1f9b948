#include "main_window/system_menu.h"

#include "core/keyboard_route.h"
#include "core/messages.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "main_window/stored_settings.h"
#include "platform/wide.h"
#include "shell/keyboard_route_command.h"
#include "shell/send_to_command.h"

namespace kestrune {

namespace {

// A choice the user makes once and the program keeps: its item's mark,
// where the window keeps it, and under which name it is stored.
struct CHOICE_ITEM {
    int id;
    const char16_t* key;
    bool& (*chosen)(MainWindow& mf);
    bool derives;  // choosing it derives the text box again
};
const CHOICE_ITEM CHOICE_ITEMS[] = {
    {ids::NETWORK_FORM, NETWORK_FORM_KEY, [](MainWindow& mf) -> bool& { return mf.forms.network; }, true},
    {ids::MAIL_FORM, MAIL_FORM_KEY, [](MainWindow& mf) -> bool& { return mf.forms.mail; }, true},
    {ids::NOTICE, NOTICE_KEY, [](MainWindow& mf) -> bool& { return mf.notice; }, false},
};

void SET_STATE(MainWindow& mf, int id, UINT state) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    info.fState = state;
    SetMenuItemInfoW(GetSystemMenu(mf.WINDOW(), FALSE), static_cast<UINT>(id), FALSE, &info);
}

void MARK(MainWindow& mf, int id, bool marked) { SET_STATE(mf, id, marked ? MFS_CHECKED : MFS_UNCHECKED); }

void CHOOSE(MainWindow& mf, const CHOICE_ITEM& item) {
    bool& chosen = item.chosen(mf);
    chosen = !chosen;
    MARK(mf, item.id, chosen);
    // A choice that could not be stored still holds for this run; the
    // message says it was not kept.
    STORE_CHOICE(mf.SETTINGS(), mf.OWNER(), item.key, chosen);
    if (item.derives) mf.TEXT_SET();
}

// The Send To items as what is there now: register marked while shortcuts
// of ours are in the Send To folder, remove greyed while none is.
void SHOW_SEND_TO(MainWindow& mf) {
    const bool ours = SEND_TO_SET_UP();
    MARK(mf, ids::SEND_TO_REGISTER, ours);
    SET_STATE(mf, ids::SEND_TO_REMOVE, ours ? MFS_ENABLED : MFS_GRAYED);
}

}  // namespace

void APPEND_SYSTEM_MENU_ITEMS(MainWindow& mf) {
    // A system menu that cannot take them leaves the window as it was: the
    // manual steps of the README and the switches still work.
    HMENU menu = GetSystemMenu(mf.WINDOW(), FALSE);
    if (!menu || !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) return;
    // The shortcuts the program makes, together; their marks are set as the
    // menu opens, since looking for them loads the shell.
    const std::u16string keyboard_route =
        messages::MENU_KEYBOARD_ROUTE_BEFORE + HOTKEY_TEXT(KEYBOARD_ROUTE_HOTKEY) + messages::MENU_KEYBOARD_ROUTE_AFTER;
    AppendMenuW(menu, MF_STRING, ids::SEND_TO_REGISTER, WIDE(messages::MENU_SEND_TO_REGISTER).c_str());
    AppendMenuW(menu, MF_STRING, ids::SEND_TO_REMOVE, WIDE(messages::MENU_SEND_TO_REMOVE).c_str());
    AppendMenuW(menu, MF_STRING | MF_UNCHECKED, ids::KEYBOARD_ROUTE, WIDE(keyboard_route).c_str());
    // The choices the program keeps, the forms of a copied path and then
    // the notice, each marked as the user left it.
    const struct {
        const CHOICE_ITEM* item;
        const char16_t* caption;
        bool separator_before;
    } choices[] = {
        {&CHOICE_ITEMS[0], messages::MENU_NETWORK_FORM, true},
        {&CHOICE_ITEMS[1], messages::MENU_MAIL_FORM, false},
        {&CHOICE_ITEMS[2], messages::MENU_NOTICE, true},
    };
    for (const auto& choice : choices) {
        if (choice.separator_before) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const UINT checked = choice.item->chosen(mf) ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu, MF_STRING | checked, static_cast<UINT_PTR>(choice.item->id), WIDE(choice.caption).c_str());
    }
}

void SYSTEM_MENU_OPENING(MainWindow& mf, bool window_menu) {
    if (!window_menu) return;
    SHOW_SEND_TO(mf);
    MARK(mf, ids::KEYBOARD_ROUTE, KEYBOARD_ROUTE_SET_UP());
}

bool SYSTEM_MENU_COMMAND(MainWindow& mf, WPARAM command) {
    // The system keeps the low four bits of the command for itself.
    const int id = static_cast<int>(command & 0xFFF0);
    switch (id) {
        case ids::SEND_TO_REGISTER: SEND_TO_REGISTER(mf.OWNER()); SHOW_SEND_TO(mf); return true;
        case ids::SEND_TO_REMOVE: SEND_TO_REMOVE(mf.OWNER()); SHOW_SEND_TO(mf); return true;
        case ids::KEYBOARD_ROUTE:
            KEYBOARD_ROUTE_CHOSEN(mf.OWNER());
            MARK(mf, ids::KEYBOARD_ROUTE, KEYBOARD_ROUTE_SET_UP());
            return true;
        default: break;
    }
    for (const CHOICE_ITEM& item : CHOICE_ITEMS) {
        if (item.id != id) continue;
        CHOOSE(mf, item);
        return true;
    }
    return false;
}

}  // namespace kestrune
