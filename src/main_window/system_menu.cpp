#include "main_window/system_menu.h"

#include "core/keyboard_route.h"
#include "core/texts.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "main_window/stored_settings.h"
#include "platform/wide.h"
#include "shell/keyboard_route_command.h"
#include "shell/send_to_command.h"

namespace kestrune {

namespace {

// A choice the user makes once and the program keeps: its item's mark,
// where the window keeps it, under which name it is stored, and what
// choosing it changes besides.
enum class AFTER_CHOICE { NOTHING, DERIVE, LANGUAGE };
struct CHOICE_ITEM {
    int id;
    const char16_t* key;
    bool (*chosen)(const MainWindow& mf);
    void (*choose)(MainWindow& mf, bool chosen);
    AFTER_CHOICE after;
};
const CHOICE_ITEM CHOICE_ITEMS[] = {
    {ids::NETWORK_FORM, NETWORK_FORM_KEY, [](const MainWindow& mf) { return mf.forms.network; },
     [](MainWindow& mf, bool chosen) { mf.forms.network = chosen; }, AFTER_CHOICE::DERIVE},
    {ids::MAIL_FORM, MAIL_FORM_KEY, [](const MainWindow& mf) { return mf.forms.mail; },
     [](MainWindow& mf, bool chosen) { mf.forms.mail = chosen; }, AFTER_CHOICE::DERIVE},
    {ids::NOTICE, NOTICE_KEY, [](const MainWindow& mf) { return mf.notice; },
     [](MainWindow& mf, bool chosen) { mf.notice = chosen; }, AFTER_CHOICE::NOTHING},
    {ids::ENGLISH, ENGLISH_KEY, [](const MainWindow&) { return CURRENT_LANGUAGE() == LANGUAGE::ENGLISH; },
     [](MainWindow&, bool chosen) { SET_LANGUAGE(chosen ? LANGUAGE::ENGLISH : LANGUAGE::JAPANESE); },
     AFTER_CHOICE::LANGUAGE},
};

// Every item of ours in the order the menu shows them, a separator before
// each group: the shortcuts the program makes; the forms of a copied path;
// the notice and the language.
constexpr struct {
    int id;
    TEXT_ID caption;
    bool separator_before;
} MENU_ITEMS[] = {
    {ids::SEND_TO_REGISTER, TEXT_ID::MENU_SEND_TO_REGISTER, true},
    {ids::SEND_TO_REMOVE, TEXT_ID::MENU_SEND_TO_REMOVE, false},
    {ids::KEYBOARD_ROUTE, TEXT_ID::MENU_KEYBOARD_ROUTE, false},
    {ids::NETWORK_FORM, TEXT_ID::MENU_NETWORK_FORM, true},
    {ids::MAIL_FORM, TEXT_ID::MENU_MAIL_FORM, false},
    {ids::NOTICE, TEXT_ID::MENU_NOTICE, true},
    {ids::ENGLISH, TEXT_ID::MENU_ENGLISH, false},
};

// An item's caption in the language now chosen; the keyboard route's
// names its key.
std::u16string CAPTION(TEXT_ID caption) {
    return FORMATTED(caption, {HOTKEY_TEXT(KEYBOARD_ROUTE_HOTKEY)});
}

const CHOICE_ITEM* CHOICE_OF(int id) {
    for (const CHOICE_ITEM& item : CHOICE_ITEMS) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

void SET_STATE(MainWindow& mf, int id, UINT state) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    info.fState = state;
    SetMenuItemInfoW(GetSystemMenu(mf.WINDOW(), FALSE), static_cast<UINT>(id), FALSE, &info);
}

void MARK(MainWindow& mf, int id, bool marked) { SET_STATE(mf, id, marked ? MFS_CHECKED : MFS_UNCHECKED); }

void CHOOSE(MainWindow& mf, const CHOICE_ITEM& item) {
    const bool chosen = !item.chosen(mf);
    item.choose(mf, chosen);
    MARK(mf, item.id, chosen);
    // A choice that could not be stored still holds for this run; the
    // message says it was not kept.
    STORE_CHOICE(mf.SETTINGS(), mf.OWNER(), item.key, chosen);
    if (item.after == AFTER_CHOICE::DERIVE) mf.TEXT_SET();
    if (item.after == AFTER_CHOICE::LANGUAGE) mf.APPLY_LANGUAGE();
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
    if (!menu) return;
    for (const auto& item : MENU_ITEMS) {
        if (item.separator_before && !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) return;
        // The choices are marked as the user left them; the shortcuts as the
        // menu opens, since looking for them loads the shell.
        const CHOICE_ITEM* choice = CHOICE_OF(item.id);
        const UINT checked = choice && choice->chosen(mf) ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu, MF_STRING | checked, static_cast<UINT_PTR>(item.id), WIDE(CAPTION(item.caption)).c_str());
    }
}

void SYSTEM_MENU_IN_LANGUAGE(MainWindow& mf) {
    HMENU menu = GetSystemMenu(mf.WINDOW(), FALSE);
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
    if (const CHOICE_ITEM* item = CHOICE_OF(id)) {
        CHOOSE(mf, *item);
        return true;
    }
    return false;
}

}  // namespace kestrune
