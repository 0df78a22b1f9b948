// The main window's own items at the end of its system menu: the Send To
// pair, the two forms of a copied path and the keyboard route, their marks,
// what choosing them does and what it stores.
#include "main_window/system_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "main_window/stored_settings.h"
#include "platform/wide.h"
#include "shortcut_support.h"
#include "win32_support.h"

namespace kestrune {
namespace {

class SystemMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings);
        mf->forms = forms;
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

TEST_F(SystemMenuTest, EndsWithTheSendToItemsThenTheFormsAndTheKeyboardRoute) {
    HMENU menu = GetSystemMenu(mf->WINDOW(), FALSE);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 7);
    const struct {
        int id;  // 0: a separator
        const wchar_t* caption;
    } items[] = {
        {0, L""},
        {ids::SEND_TO_REGISTER, L"「送る」メニューに登録(&I)"},
        {ids::SEND_TO_REMOVE, L"「送る」メニューから削除(&U)"},
        {0, L""},
        {ids::NETWORK_FORM, L"ネットワークドライブを UNC パスで(&W)"},
        {ids::MAIL_FORM, L"メール用に < > で囲む(&L)"},
        {ids::KEYBOARD_ROUTE, L"ショートカットキーで選択中のファイルをコピー(&K)"},
    };
    for (int i = 0; i < 7; ++i) {
        const int at = count - 7 + i;
        SCOPED_TRACE(at);
        if (items[i].id == 0) {
            EXPECT_EQ(GetMenuState(menu, at, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
            continue;
        }
        EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, at)), items[i].id);
        const ITEM item = ITEM_OF(items[i].id);
        EXPECT_EQ(item.caption, items[i].caption);
        EXPECT_TRUE(item.enabled);
        EXPECT_FALSE(item.checked);  // nothing stored: both forms off; the shortcut not looked for yet
    }
    // The menu bar keeps its five commands.
    EXPECT_EQ(GetMenuItemCount(GetMenu(mf->WINDOW())), 5);
}

// The marks show what the start read from the store.
TEST(SystemMenu, MarksTheFormsChosenBefore) {
    const PATH_FORMS chosen[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const PATH_FORMS& forms : chosen) {
        test::MemorySettings settings;
        MainWindow mf(settings);
        mf.forms = forms;
        ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
        HMENU menu = GetSystemMenu(mf.WINDOW(), FALSE);
        EXPECT_EQ((GetMenuState(menu, ids::NETWORK_FORM, MF_BYCOMMAND) & MF_CHECKED) != 0, forms.network);
        EXPECT_EQ((GetMenuState(menu, ids::MAIL_FORM, MF_BYCOMMAND) & MF_CHECKED) != 0, forms.mail);
    }
    test::PUMP_MESSAGES();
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
        EXPECT_EQ(mf->forms.network, step.network);
        EXPECT_EQ(mf->forms.mail, step.mail);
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
    test::DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    CHOOSE(ids::MAIL_FORM);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text.substr(0, box.text.find(L'\r')), L"設定を保存できませんでした。");
    EXPECT_EQ(box.owner, mf->WINDOW());
    EXPECT_TRUE(mf->forms.mail);
    EXPECT_TRUE(ITEM_OF(ids::MAIL_FORM).checked);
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
    EXPECT_EQ(shortcut->arguments, L"/fes");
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
        const PATH_FORMS forms = STORED_FORMS(settings);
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
