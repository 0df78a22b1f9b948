// The English interface in this process: the main window, its menus and the
// About box change language at once, every caption measured to fit; the
// choice is stored; choosing again gives back the Japanese captions exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "about/about_box.h"
#include "about_support.h"
#include "core/main_form.h"
#include "core/texts.h"
#include "main_window/main_window.h"
#include "main_window/main_window_ids.h"
#include "platform/stored_settings.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::WINDOW_TEXT;

std::wstring MENU_TEXT(HMENU menu, int id) {
    wchar_t caption[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(id), caption, 128, MF_BYCOMMAND);
    return caption;
}

// The width `text` takes in `control`'s own font.
LONG TEXT_WIDTH(HWND control, const std::wstring& text) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return MEASURE_TEXT(font, U16(text)).cx;
}

LONG WIDTH(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    return r.right - r.left;
}

class EnglishTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<MainWindow>(settings);
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        mf->LOAD_NORMAL();
        mf->LOAD_COMMON_TAIL();
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        test::PUMP_MESSAGES(50);
    }
    void TearDown() override {
        mf.reset();
        SET_LANGUAGE(LANGUAGE::JAPANESE);
        test::PUMP_MESSAGES();
    }
    void CHOOSE_ENGLISH() {
        SendMessageW(mf->WINDOW(), WM_SYSCOMMAND, ids::ENGLISH, 0);
        test::PUMP_MESSAGES(50);
    }
    // Every caption of the window and its menus, as the user reads them.
    struct CAPTIONS {
        std::wstring label, check;
        std::wstring menu_bar[5];
        std::wstring window_menu[7];
        bool operator==(const CAPTIONS&) const = default;
    };
    CAPTIONS CAPTIONS_NOW() const {
        CAPTIONS now;
        now.label = WINDOW_TEXT(mf->Label1_0());
        now.check = WINDOW_TEXT(mf->Check1());
        const int bar[] = {ids::FIL, ids::CP, ids::HLP, ids::HLP_ABOUT, ids::AP_END};
        for (int i = 0; i < 5; ++i) now.menu_bar[i] = MENU_TEXT(GetMenu(mf->WINDOW()), bar[i]);
        const int ours[] = {ids::SEND_TO_REGISTER, ids::SEND_TO_REMOVE, ids::KEYBOARD_ROUTE, ids::NETWORK_FORM,
                            ids::MAIL_FORM,        ids::NOTICE,         ids::ENGLISH};
        for (int i = 0; i < 7; ++i) now.window_menu[i] = MENU_TEXT(GetSystemMenu(mf->WINDOW(), FALSE), ours[i]);
        return now;
    }
    bool ENGLISH_MARKED() const {
        return (GetMenuState(GetSystemMenu(mf->WINDOW(), FALSE), ids::ENGLISH, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    test::MemorySettings settings;
    std::unique_ptr<MainWindow> mf;
};

TEST_F(EnglishTest, TheWindowChangesLanguageAtOnceAndBackExactly) {
    // A folder shown: the label says so in either language.
    SendMessageW(mf->Check1(), BM_CLICK, 0, 0);
    mf->CommonDialog1.FileName = uR"(c:\docs\a.txt)";
    mf->TEXT_SET();
    const CAPTIONS japanese = CAPTIONS_NOW();
    EXPECT_EQ(japanese.label, L"ﾊﾟｽ名 :");
    EXPECT_EQ(japanese.check, L"パス名のみ");
    EXPECT_EQ(japanese.menu_bar[0], L"File参照(&L)...");
    EXPECT_EQ(japanese.menu_bar[3], L"Kestruneについて(&A)...");
    EXPECT_FALSE(ENGLISH_MARKED());

    CHOOSE_ENGLISH();
    EXPECT_EQ(CURRENT_LANGUAGE(), LANGUAGE::ENGLISH);
    ASSERT_EQ(settings.writes.size(), 1u);
    EXPECT_EQ(settings.writes[0], std::make_pair(std::u16string(u"ENGLISH"), std::u16string(u"1")));
    EXPECT_TRUE(ENGLISH_MARKED());
    const CAPTIONS english = CAPTIONS_NOW();
    EXPECT_EQ(english.label, L"Folder:");
    EXPECT_EQ(english.check, L"Folder only");
    const std::wstring bar[] = {L"Browse fi&le...", L"&Copy", L"&Help", L"&About Kestrune...", L"&Exit"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(english.menu_bar[i], bar[i]);
    const std::wstring menu[] = {L"Register Send To &items", L"&Unregister Send To items",
                                 L"Create shortcut &key Ctrl + Shift + Alt + C", L"Net&work drives as UNC paths",
                                 L"Enclose in < > for mai&l", L"Show a no&tice after copying from Send To or the key",
                                 L"English (&G)"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(english.window_menu[i], menu[i]);
    EXPECT_EQ(mf->CommonDialog1.DialogTitle, u"Browse");
    // Every caption fits its control in the window's font.
    EXPECT_GE(WIDTH(mf->Label1_0()), TEXT_WIDTH(mf->Label1_0(), L"File name:"));
    EXPECT_GE(WIDTH(mf->Label1_0()), TEXT_WIDTH(mf->Label1_0(), L"Folder:"));
    EXPECT_GE(WIDTH(mf->Check1()), CHECK_BOX_WIDTH(mf->Check1(),
                                                   reinterpret_cast<HFONT>(SendMessageW(mf->Check1(), WM_GETFONT, 0, 0)),
                                                   u"Folder only", WINDOW_DPI(mf->WINDOW())));
    // What the window shows stays; only the words around it change.
    EXPECT_EQ(WINDOW_TEXT(mf->Text1()), LR"(C:\DOCS)");
    mf->CommonDialog1.FileName = uR"(c:\docs\a.txt)";
    SendMessageW(mf->Check1(), BM_CLICK, 0, 0);
    EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), L"File name:");

    CHOOSE_ENGLISH();
    EXPECT_EQ(CURRENT_LANGUAGE(), LANGUAGE::JAPANESE);
    EXPECT_EQ(settings.writes.back(), std::make_pair(std::u16string(u"ENGLISH"), std::u16string(u"0")));
    EXPECT_FALSE(ENGLISH_MARKED());
    CAPTIONS back = CAPTIONS_NOW();
    EXPECT_EQ(back.label, L"ﾌｧｲﾙ名 :");
    back.label = japanese.label;
    back.check = WINDOW_TEXT(mf->Check1());
    EXPECT_TRUE(back == japanese);
    EXPECT_EQ(mf->CommonDialog1.DialogTitle, u"ﾌｧｲﾙの参照");
}

TEST(StoredLanguage, OnlyTheEnglishSettingIsEnglish) {
    const struct {
        const char16_t* stored;  // nullptr: absent
        LANGUAGE language;
    } cases[] = {{nullptr, LANGUAGE::JAPANESE}, {u"1", LANGUAGE::ENGLISH},  {u"0", LANGUAGE::JAPANESE},
                 {u"en", LANGUAGE::JAPANESE},   {u"", LANGUAGE::JAPANESE},  {u" 1", LANGUAGE::JAPANESE}};
    for (const auto& c : cases) {
        test::MemorySettings settings;
        if (c.stored) settings.values[u"ENGLISH"] = c.stored;
        EXPECT_EQ(STORED_CHOICES(settings).language, c.language);
    }
}

// The About box in English: its own texts translated, the identity as it
// is, the system's message font, and every text measured to fit.
TEST_F(EnglishTest, TheAboutBoxSpeaksEnglishInTheMessageFont) {
    SET_LANGUAGE(LANGUAGE::ENGLISH);
    AboutBox about(mf->WINDOW());
    ASSERT_TRUE(test::LOAD_HIDDEN(about, mf->WINDOW()));
    const auto control = [&](int id) { return GetDlgItem(about.WINDOW(), id); };
    EXPECT_EQ(WINDOW_TEXT(about.WINDOW()), L"About Kestrune");
    EXPECT_EQ(WINDOW_TEXT(control(about_ids::COMMAND1_0)), L"Copy ID");
    EXPECT_EQ(WINDOW_TEXT(control(about_ids::COMMAND1_1)), L"OK");
    EXPECT_EQ(WINDOW_TEXT(control(about_ids::LABEL1_0)), L"File Kestrune Tool");
    EXPECT_EQ(WINDOW_TEXT(control(about_ids::LABEL1_0 + 2)), L"Ver 1.31");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    for (int i = 0; i < 4; ++i) {
        HWND label = control(about_ids::LABEL1_0 + i);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(metrics.lfMessageFont.lfFaceName)) << i;
        EXPECT_EQ(font.lfUnderline != 0, i == 1) << i;
        const std::wstring text = WINDOW_TEXT(label);
        const std::wstring widest = i == 3 ? text.substr(0, text.find(L"\r\n")) : text;
        EXPECT_GE(WIDTH(label), TEXT_WIDTH(label, widest)) << i;
    }
    for (const int id : {about_ids::COMMAND1_0, about_ids::COMMAND1_1}) {
        EXPECT_GT(WIDTH(control(id)), TEXT_WIDTH(control(id), WINDOW_TEXT(control(id))));
    }
}

}  // namespace
}  // namespace kestrune
