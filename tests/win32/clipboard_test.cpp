// The clipboard layer in this process: the text goes with the system's
// locale, programs that read ANSI text get it in the system's code page
// whatever keyboard layout is active, in the mail form each path goes as a
// link too (both or neither), and memory the clipboard does not take is
// freed.
#include "platform/clipboard.h"

#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/html_link.h"
#include "core/texts.h"
#include "platform/message_box.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::ClipboardStandIns;

// C:\資料\報告書.TXT, and what it is in code page 932.
constexpr char16_t JAPANESE_PATH[] = u"C:\\\u8CC7\u6599\\\u5831\u544A\u66F8.TXT";
const std::string JAPANESE_PATH_932 = "C:\\\x8E\x91\x97\xBF\\\x95\xF1\x8D\x90\x8F\x91.TXT";

// What the clipboard holds in the formats a reader of each kind asks for.
struct ClipboardHolds {
    bool has_locale = false;
    LCID locale = 0;
    std::string ansi;
    std::wstring unicode;
};

ClipboardHolds READ_CLIPBOARD() {
    ClipboardHolds holds;
    if (!OpenClipboard(nullptr)) return holds;
    if (HANDLE data = GetClipboardData(CF_LOCALE)) {
        if (const auto* locale = static_cast<const LCID*>(GlobalLock(data))) {
            holds.has_locale = GlobalSize(data) >= sizeof(LCID);
            holds.locale = *locale;
            GlobalUnlock(data);
        }
    }
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* text = static_cast<const char*>(GlobalLock(data))) {
            holds.ansi = text;
            GlobalUnlock(data);
        }
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            holds.unicode = text;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return holds;
}

// The US English keyboard layout, active for as long as this lives; then
// the layout that was active before, and the English one unloaded when this
// loaded it.
class EnglishKeyboard {
public:
    EnglishKeyboard() : before_(GetKeyboardLayout(0)) {
        std::vector<HKL> loaded(static_cast<std::size_t>(GetKeyboardLayoutList(0, nullptr)));
        GetKeyboardLayoutList(static_cast<int>(loaded.size()), loaded.data());
        english_ = LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE);
        added_ = english_ && std::find(loaded.begin(), loaded.end(), english_) == loaded.end();
    }
    ~EnglishKeyboard() {
        ActivateKeyboardLayout(before_, 0);
        if (added_) UnloadKeyboardLayout(english_);
    }
    EnglishKeyboard(const EnglishKeyboard&) = delete;
    EnglishKeyboard& operator=(const EnglishKeyboard&) = delete;
    static bool ACTIVE() { return LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))) == 0x0409; }

private:
    HKL before_;
    HKL english_ = nullptr;
    bool added_ = false;
};

// The program itself puts CF_LOCALE with the text (Wine, unlike Windows,
// would add the user's locale by itself), and programs that read ANSI text
// get the text in code page 932.
void EXPECT_COPY_GOES_WITH_THE_SYSTEM_LOCALE() {
    ASSERT_EQ(GetACP(), 932u) << "the Windows tests run under the Japanese locale";
    test::SET_CLIPBOARD_TEXT(L"OLD");
    EXPECT_TRUE(PUT_CLIPBOARD_LINES(nullptr, {JAPANESE_PATH}, ClipboardStandIns::CALLS({})));
    std::vector<UINT> formats;
    for (const auto& taken : ClipboardStandIns::taken) formats.push_back(taken.first);
    EXPECT_EQ(formats, (std::vector<UINT>{CF_UNICODETEXT, CF_LOCALE}));
    EXPECT_TRUE(ClipboardStandIns::MEMORY_ACCOUNTED_FOR());
    const ClipboardHolds holds = READ_CLIPBOARD();
    EXPECT_TRUE(holds.has_locale);
    EXPECT_EQ(holds.locale, GetSystemDefaultLCID());
    EXPECT_EQ(holds.ansi, JAPANESE_PATH_932);
    EXPECT_EQ(holds.unicode, reinterpret_cast<const wchar_t*>(JAPANESE_PATH));
}

TEST(ClipboardText, GoesWithTheSystemLocale) { EXPECT_COPY_GOES_WITH_THE_SYSTEM_LOCALE(); }

// Windows would otherwise take CF_LOCALE from the keyboard layout active at
// the copy: under an English one, programs that read ANSI text would get "?"
// for every Japanese character.
TEST(ClipboardText, GoesWithTheSystemLocaleUnderAnEnglishKeyboardLayout) {
    const HKL before = GetKeyboardLayout(0);
    {
        EnglishKeyboard english;
        // Wine 8 implements neither LoadKeyboardLayoutW nor ActivateKeyboardLayout.
        if (!EnglishKeyboard::ACTIVE()) GTEST_SKIP() << "the keyboard layout cannot be switched here";
        EXPECT_COPY_GOES_WITH_THE_SYSTEM_LOCALE();
    }
    EXPECT_EQ(GetKeyboardLayout(0), before);
}

UINT HTML_FORMAT() { return RegisterClipboardFormatW(HTML_FORMAT_NAME); }

UINT WINAPI REFUSED_REGISTRATION(LPCWSTR) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
}

// In the mail form each path goes as a link too, the most descriptive
// format first; without it the copy holds no links, not even those of the
// copy before.
TEST(ClipboardLinks, GoWithTheTextInTheMailFormOnly) {
    const std::vector<std::u16string> lines = {u"<C:\\\u8CC7\u6599\\\u5831\u544A\u66F8 2026.TXT>",
                                               u"<\\\\FILESRV\\SHARE\\A#1.TXT>"};
    const std::u16string text = JOINED_LINES(lines);
    const struct {
        const char* what;
        bool links;
        std::vector<UINT> formats;
    } copies[] = {
        {"the mail form", true, {HTML_FORMAT(), CF_UNICODETEXT, CF_LOCALE}},
        {"no mail form", false, {CF_UNICODETEXT, CF_LOCALE}},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.what);
        EXPECT_TRUE(PUT_CLIPBOARD_LINES(nullptr, lines, ClipboardStandIns::CALLS({}), copy.links));
        std::vector<UINT> formats;
        for (const auto& taken : ClipboardStandIns::taken) formats.push_back(taken.first);
        EXPECT_EQ(formats, copy.formats);
        EXPECT_TRUE(ClipboardStandIns::MEMORY_ACCOUNTED_FOR());
        EXPECT_EQ(READ_CLIPBOARD().unicode, reinterpret_cast<const wchar_t*>(text.c_str()));
        // The block whole, with the zero that ends it.
        const std::optional<std::string> html = test::CLIPBOARD_BYTES(HTML_FORMAT());
        EXPECT_EQ(html, copy.links ? std::optional(HTML_FORMAT_BLOCK(lines)) : std::nullopt);
    }
}

// A refusal once the clipboard was emptied: the text is the copy, and in the
// mail form so are its links; the locale only helps the programs that read
// ANSI text. A format that cannot be registered leaves the clipboard as it was.
TEST(ClipboardText, WhatARefusedFormatMeansAndItsMemoryFreed) {
    const struct {
        const char* what;
        std::vector<UINT> refuse;
        bool links;
        bool registered;
        bool copied;
        const wchar_t* unicode;  // what the clipboard holds then
    } cases[] = {
        {"the text refused", {CF_UNICODETEXT}, false, true, false, L""},
        {"the locale refused", {CF_LOCALE}, false, true, true, L"C:\\X.TXT"},
        {"the locale refused in the mail form", {CF_LOCALE}, true, true, true, L"C:\\X.TXT"},
        {"the links refused", {HTML_FORMAT()}, true, true, false, L""},
        {"the text refused after its links were taken", {CF_UNICODETEXT}, true, true, false, L""},
        {"the links' format not registered", {}, true, false, false, L"OLD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::SET_CLIPBOARD_TEXT(L"OLD");
        ClipboardCalls calls = ClipboardStandIns::CALLS(c.refuse);
        if (!c.registered) calls.register_format = REFUSED_REGISTRATION;
        const CLIPBOARD_RESULT result = PUT_CLIPBOARD_LINES(nullptr, {u"C:\\X.TXT"}, calls, c.links);
        EXPECT_EQ(static_cast<bool>(result), c.copied);
        EXPECT_TRUE(ClipboardStandIns::MEMORY_ACCOUNTED_FOR());
        EXPECT_EQ(READ_CLIPBOARD().unicode, c.unicode);
        // Never the text without its links.
        EXPECT_EQ(IsClipboardFormatAvailable(HTML_FORMAT()) != FALSE, c.links && c.copied);
        if (c.copied) continue;
        EXPECT_EQ(result.outcome, CLIPBOARD_RESULT::OUTCOME::NOT_SET);
        EXPECT_EQ(result.error, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
        // Not the busy message: the system's reason.
        EXPECT_EQ(CLIPBOARD_FAILURE_TEXT(result),
                  TEXT_OF(TEXT_ID::CLIPBOARD_NOT_SET) + (u"\r\n" + SYSTEM_ERROR_TEXT(ERROR_NOT_ENOUGH_MEMORY)));
    }
}

HWND WINAPI NO_WINDOW(DWORD, LPCWSTR, LPCWSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return nullptr;
}

// A caller without a window of its own gets a helper window to own the
// data; where that cannot be made, the copy fails with the system's reason
// before the clipboard is opened, which keeps what it held. A caller with a
// window needs none.
TEST(ClipboardText, AnOwnerWindowThatCannotBeMadeLeavesTheClipboardAsItWas) {
    const HWND own = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(own, nullptr);
    for (const HWND owner : {HWND{}, own}) {
        SCOPED_TRACE(owner ? "the caller's window" : "no window");
        test::SET_CLIPBOARD_TEXT(L"OLD");
        ClipboardCalls calls = ClipboardStandIns::CALLS({});
        calls.create_window = NO_WINDOW;
        const CLIPBOARD_RESULT result = PUT_CLIPBOARD_LINES(owner, {u"C:\\X.TXT"}, calls, true);
        EXPECT_EQ(static_cast<bool>(result), owner != nullptr);
        EXPECT_TRUE(ClipboardStandIns::MEMORY_ACCOUNTED_FOR());
        EXPECT_EQ(READ_CLIPBOARD().unicode, owner ? L"C:\\X.TXT" : L"OLD");
        if (owner) continue;
        EXPECT_EQ(result.outcome, CLIPBOARD_RESULT::OUTCOME::NOT_SET);
        EXPECT_EQ(result.error, static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
        EXPECT_TRUE(ClipboardStandIns::taken.empty());
    }
    DestroyWindow(own);
}

}  // namespace
}  // namespace kestrune
