// The main window's own items at the end of its system menu: the shortcuts
// (the Send To pair, the keyboard route), the two forms of a copied path,
// and the notice; their marks, what choosing them does and what it stores.
#include "main_window/system_menu.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "platform/stored_settings.h"
#include "platform/wide.h"
#include "shortcut_support.h"
#include "u16_print.h"
#include "win32_support.h"

namespace kestrune {
namespace {

class SystemMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings, KEPT_CHOICES{forms});
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        test::PUMP_MESSAGES(50);
    }
    void TearDown() override {
        mf.reset();
        test::PUMP_MESSAGES();
    }
    // The item at `id`: its caption, and whether it is checked and enabled.
    struct ITEM {
        std::wstring caption;
        bool checked = false, enabled = false;
    };
    ITEM ITEM_OF(int id) const {
        HMENU menu = GetSystemMenu(mf->WINDOW(), FALSE);
        ITEM item;
        wchar_t caption[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(id), caption, 64, MF_BYCOMMAND);
        item.caption = caption;
        const UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
        item.checked = state != static_cast<UINT>(-1) && (state & MF_CHECKED);
        item.enabled = state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
        return item;
    }
    void CHOOSE(int id) { SendMessageW(mf->WINDOW(), WM_SYSCOMMAND, static_cast<WPARAM>(id), 0); }

    PATH_FORMS forms;  // what the start read from the store
    test::MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
};

TEST_F(SystemMenuTest, EndsWithTheShortcutsThenTheFormsThenTheNoticeAndTheLanguage) {
    HMENU menu = GetSystemMenu(mf->WINDOW(), FALSE);
    const int count = GetMenuItemCount(menu);
    const struct {
        int id;  // 0: a separator
        const wchar_t* caption;
        bool checked;  // nothing stored: the forms off, the notice on; the shortcuts not looked for yet
    } items[] = {
        {0, L"", false},
        {ids::SEND_TO_REGISTER, L"「送る」メニューに登録(&I)", false},
        {ids::SEND_TO_REMOVE, L"「送る」メニューから削除(&U)", false},
        {ids::KEYBOARD_ROUTE, L"ショートカット キー Ctrl + Shift + Alt + C を作る(&K)", false},
        {0, L"", false},
        {ids::NETWORK_FORM, L"ネットワークドライブを UNC パスで(&W)", false},
        {ids::MAIL_FORM, L"メール用に < > で囲む(&L)", false},
        {0, L"", false},
        {ids::NOTICE, L"「送る」・キーでコピーしたら通知を表示(&T)", true},
        {ids::ENGLISH, L"English (&G)", false},
    };
    const int ours = static_cast<int>(std::size(items));
    ASSERT_GE(count, ours);
    for (int i = 0; i < ours; ++i) {
        const int at = count - ours + i;
        SCOPED_TRACE(at);
        if (items[i].id == 0) {
            EXPECT_EQ(GetMenuState(menu, at, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
            continue;
        }
        EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, at)), items[i].id);
        const ITEM item = ITEM_OF(items[i].id);
        EXPECT_EQ(item.caption, items[i].caption);
        EXPECT_TRUE(item.enabled);
        EXPECT_EQ(item.checked, items[i].checked);
    }
    // The menu bar keeps its five commands.
    EXPECT_EQ(GetMenuItemCount(GetMenu(mf->WINDOW())), 5);
}

// The Send To items show what is in the Send To folder when the menu opens:
// register marked while shortcuts of ours are there, remove greyed while
// there is nothing of ours to remove; each command shows its result at once.
TEST_F(SystemMenuTest, TheSendToItemsShowWhetherOurShortcutsAreThere) {
    test::SendToFolderGuard guard;
    const auto open_menu = [&] {
        SendMessageW(mf->WINDOW(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(mf->WINDOW(), FALSE)),
                     MAKELPARAM(0, TRUE));
    };
    open_menu();
    EXPECT_FALSE(ITEM_OF(ids::SEND_TO_REGISTER).checked);
    EXPECT_FALSE(ITEM_OF(ids::SEND_TO_REMOVE).enabled);

    test::DialogAnswerer registered(test::PRESS_BUTTON(IDOK));
    CHOOSE(ids::SEND_TO_REGISTER);
    ASSERT_TRUE(registered.DONE());
    EXPECT_TRUE(ITEM_OF(ids::SEND_TO_REGISTER).checked);
    EXPECT_TRUE(ITEM_OF(ids::SEND_TO_REMOVE).enabled);

    // Deleted by hand, all but one: the item stays marked while one is there.
    ASSERT_TRUE(test::DELETE_FILE(test::SEND_TO() + L"\\フルパスをコピー.lnk"));
    ASSERT_TRUE(test::DELETE_FILE(test::SEND_TO() + L"\\フォルダーをコピー.lnk"));
    open_menu();
    EXPECT_TRUE(ITEM_OF(ids::SEND_TO_REGISTER).checked);
    EXPECT_TRUE(ITEM_OF(ids::SEND_TO_REMOVE).enabled);
    // The last one too: the next opening shows it.
    ASSERT_TRUE(test::DELETE_FILE(test::SEND_TO() + L"\\ファイル名をコピー.lnk"));
    open_menu();
    EXPECT_FALSE(ITEM_OF(ids::SEND_TO_REGISTER).checked);
    EXPECT_FALSE(ITEM_OF(ids::SEND_TO_REMOVE).enabled);
}

// The marks show what the start read from the store.
TEST(SystemMenu, MarksTheChoicesMadeBefore) {
    const struct {
        PATH_FORMS forms;
        bool notice;
    } chosen[] = {{{false, false}, true}, {{true, false}, false}, {{false, true}, true}, {{true, true}, false}};
    for (const auto& choice : chosen) {
        test::MemorySettings settings;
        MainWindow mf(settings, KEPT_CHOICES{choice.forms, choice.notice});
        ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
        HMENU menu = GetSystemMenu(mf.WINDOW(), FALSE);
        EXPECT_EQ((GetMenuState(menu, ids::NETWORK_FORM, MF_BYCOMMAND) & MF_CHECKED) != 0, choice.forms.network);
        EXPECT_EQ((GetMenuState(menu, ids::MAIL_FORM, MF_BYCOMMAND) & MF_CHECKED) != 0, choice.forms.mail);
        EXPECT_EQ((GetMenuState(menu, ids::NOTICE, MF_BYCOMMAND) & MF_CHECKED) != 0, choice.notice);
    }
    test::PUMP_MESSAGES();
}

// The notice is on until the user turns it off: choosing it toggles its
// mark and stores "0" or "1" at once, and derives nothing.
TEST_F(SystemMenuTest, ChoosingTheNoticeTogglesItAndStoresIt) {
    SetWindowTextW(mf->Text1(), L"typed");
    for (const bool on : {false, true}) {
        settings.writes.clear();
        CHOOSE(ids::NOTICE);
        EXPECT_EQ(mf->CHOICES().notice, on);
        EXPECT_EQ(ITEM_OF(ids::NOTICE).checked, on);
        ASSERT_EQ(settings.writes.size(), 1u);
        EXPECT_EQ(WIDE(settings.writes[0].first), L"NOTICE");
        EXPECT_EQ(WIDE(settings.writes[0].second), on ? L"1" : L"0");
        EXPECT_EQ(STORED_CHOICES(settings).notice, on);
        EXPECT_EQ(test::WINDOW_TEXT(mf->Text1()), L"typed");
    }
}

// Choosing a form toggles its mark, stores "1" or "0" at once, derives the
// text box again from the dialog's file name, and copies nothing.
TEST_F(SystemMenuTest, ChoosingAFormTogglesItStoresItAndDerivesTheTextBoxAgain) {
    mf->drive_calls.get_connection = [](LPCWSTR local, LPWSTR remote, LPDWORD length) -> DWORD {
        if (local[0] != L'X') return ERROR_NOT_CONNECTED;
        wcscpy_s(remote, *length, L"\\\\filesrv\\share");
        return NO_ERROR;
    };
    mf->CommonDialog1.FileName = uR"(x:\d\a.txt)";
    mf->TEXT_SET();
    ASSERT_EQ(test::WINDOW_TEXT(mf->Text1()), LR"(X:\D\A.TXT)");
    test::SET_CLIPBOARD_TEXT(L"OLD");

    const struct {
        const char* what;
        int id;
        const wchar_t* key;
        bool network, mail;
        const wchar_t* shown;
    } steps[] = {
        {"network on", ids::NETWORK_FORM, L"UNC", true, false, LR"(\\FILESRV\SHARE\D\A.TXT)"},
        {"mail on, whatever the low bits", ids::MAIL_FORM | 0x2, L"MAIL", true, true,
         LR"(<\\FILESRV\SHARE\D\A.TXT>)"},
        {"network off", ids::NETWORK_FORM, L"UNC", false, true, LR"(<X:\D\A.TXT>)"},
        {"mail off", ids::MAIL_FORM, L"MAIL", false, false, LR"(X:\D\A.TXT)"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        settings.writes.clear();
        CHOOSE(step.id);
        EXPECT_EQ(mf->CHOICES().forms.network, step.network);
        EXPECT_EQ(mf->CHOICES().forms.mail, step.mail);
        EXPECT_EQ(ITEM_OF(ids::NETWORK_FORM).checked, step.network);
        EXPECT_EQ(ITEM_OF(ids::MAIL_FORM).checked, step.mail);
        const bool on = (step.id & 0xFFF0) == ids::NETWORK_FORM ? step.network : step.mail;
        ASSERT_EQ(settings.writes.size(), 1u);
        EXPECT_EQ(WIDE(settings.writes[0].first), step.key);
        EXPECT_EQ(WIDE(settings.writes[0].second), on ? L"1" : L"0");
        EXPECT_EQ(test::WINDOW_TEXT(mf->Text1()), step.shown);
        EXPECT_EQ(test::CLIPBOARD_TEXT(), L"OLD");
    }
}

// A choice the store refuses still holds for this run; the user is told it
// was not kept.
TEST_F(SystemMenuTest, AChoiceThatCannotBeStoredIsSaidAndStillHolds) {
    settings.fail_with = ERROR_ACCESS_DENIED;
    {
        test::DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        CHOOSE(ids::MAIL_FORM);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text.substr(0, box.text.find(L'\r')), L"設定を保存できませんでした。");
        EXPECT_EQ(box.owner, mf->WINDOW());
        EXPECT_TRUE(mf->CHOICES().forms.mail);
        EXPECT_TRUE(ITEM_OF(ids::MAIL_FORM).checked);
    }
    // The language chosen is the one the message speaks, either way.
    for (const wchar_t* said : {L"The settings could not be saved.", L"設定を保存できませんでした。"}) {
        test::DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        CHOOSE(ids::ENGLISH);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text.substr(0, box.text.find(L'\r')), said);
    }
}

// The keyboard route's mark shows whether its shortcut is in the Start menu
// when the menu opens, whoever put it there or took it away; choosing the
// item makes the shortcut when there is none and removes it when there is.
TEST_F(SystemMenuTest, TheKeyboardRouteIsMarkedWhileItsShortcutIsThereAndChoosingItToggles) {
    test::ProgramsFolderGuard guard;
    const std::wstring link = test::PROGRAMS() + L"\\Kestrune 選択中のファイルのパスをコピー.lnk";
    const auto open_menu = [&] {
        SendMessageW(mf->WINDOW(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(mf->WINDOW(), FALSE)),
                     MAKELPARAM(0, TRUE));
        return ITEM_OF(ids::KEYBOARD_ROUTE).checked;
    };
    EXPECT_FALSE(open_menu());

    test::DialogAnswerer made(test::PRESS_BUTTON(IDOK));
    CHOOSE(ids::KEYBOARD_ROUTE);
    ASSERT_TRUE(made.DONE());
    EXPECT_EQ(made.text.substr(0, made.text.find(L'\r')),
              L"スタート メニューに「Kestrune 選択中のファイルのパスをコピー」を作りました。");
    EXPECT_EQ(made.owner, mf->WINDOW());
    const std::optional<test::SHORTCUT> shortcut = test::READ_SHORTCUT(link);
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(shortcut->arguments, L"/fesn");
    EXPECT_TRUE(ITEM_OF(ids::KEYBOARD_ROUTE).checked);
    EXPECT_TRUE(open_menu());

    // Deleted by hand: the next opening shows it.
    ASSERT_TRUE(test::DELETE_FILE(link));
    EXPECT_FALSE(open_menu());
    ASSERT_TRUE(test::WRITE_SHORTCUT(link, shortcut->target));
    EXPECT_TRUE(open_menu());

    test::DialogAnswerer removed(test::PRESS_BUTTON(IDOK));
    CHOOSE(ids::KEYBOARD_ROUTE | 0x5);
    ASSERT_TRUE(removed.DONE());
    EXPECT_EQ(removed.text.substr(0, removed.text.find(L'\r')),
              L"スタート メニューから「Kestrune 選択中のファイルのパスをコピー」を削除しました。");
    EXPECT_EQ(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(ITEM_OF(ids::KEYBOARD_ROUTE).checked);
    // Another menu opening leaves the mark alone.
    SendMessageW(mf->WINDOW(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetMenu(mf->WINDOW())), MAKELPARAM(0, FALSE));
    EXPECT_FALSE(ITEM_OF(ids::KEYBOARD_ROUTE).checked);
}

// Only "0" turns the notice off: a store from before the notice, or a value
// that is no choice of the program's, shows it.
TEST(StoredNotice, IsOnUnlessTurnedOff) {
    const struct {
        const char16_t* stored;  // nullptr: absent
        bool on;
    } cases[] = {{nullptr, true}, {u"1", true}, {u"0", false}, {u"", true}, {u"off", true}, {u" 0", true}};
    for (const auto& c : cases) {
        test::MemorySettings settings;
        if (c.stored) settings.values[u"NOTICE"] = c.stored;
        EXPECT_EQ(STORED_CHOICES(settings).notice, c.on) << (c.stored ? TO_UTF8(c.stored) : "absent");
    }
}

TEST(StoredForms, OnlyAStoredOneIsOn) {
    const struct {
        const char* what;
        const char16_t* stored;  // nullptr: absent
        bool on;
    } cases[] = {
        {"absent", nullptr, false}, {"1", u"1", true},    {"0", u"0", false},       {"empty", u"", false},
        {" 1", u" 1", false},       {"01", u"01", false}, {"true", u"true", false}, {"-1", u"-1", false},
    };
    for (const auto& c : cases) {
        test::MemorySettings settings;
        if (c.stored) settings.values[u"UNC"] = settings.values[u"MAIL"] = c.stored;
        const PATH_FORMS forms = STORED_CHOICES(settings).forms;
        EXPECT_EQ(forms.network, c.on) << c.what;
        EXPECT_EQ(forms.mail, c.on) << c.what;
    }
}

TEST_F(SystemMenuTest, SysCommandRunsTheItemsWhateverTheLowBitsAndPassesTheRestOn) {
    test::SendToFolderGuard guard;
    // The low four bits are the system's: the item runs with any of them set.
    test::DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    SendMessageW(mf->WINDOW(), WM_SYSCOMMAND, ids::SEND_TO_REMOVE | 0x3, 0);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text,
              L"「送る」メニューに、削除するショートカットはありませんでした。" + test::ELEVATED_ACCOUNT_LINE());
    EXPECT_EQ(box.title, L"Kestrune");
    EXPECT_EQ(box.owner, mf->WINDOW());
    EXPECT_TRUE(box.has_icon);

    SendMessageW(mf->WINDOW(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    test::PUMP_MESSAGES(50);
    EXPECT_TRUE(IsIconic(mf->WINDOW()));
}

}  // namespace
}  // namespace kestrune
