#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "u16_print.h"

namespace kestrune {
namespace {

// Sets the language for one test and gives back Japanese after it, as every
// other test expects.
class InLanguage {
public:
    explicit InLanguage(LANGUAGE language) { SET_LANGUAGE(language); }
    ~InLanguage() { SET_LANGUAGE(LANGUAGE::JAPANESE); }
};

// Every text in both tables, with the same slots: a template translated
// with a slot lost or added would drop a name from a message or print "%2".
TEST(Texts, EveryTextHasBothLanguagesWithTheSameSlots) {
    const auto japanese = TEXT_TABLE(LANGUAGE::JAPANESE);
    const auto english = TEXT_TABLE(LANGUAGE::ENGLISH);
    ASSERT_EQ(japanese.size(), static_cast<std::size_t>(TEXT_ID::COUNT));
    ASSERT_EQ(english.size(), japanese.size());
    for (std::size_t i = 0; i < japanese.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(japanese[i].text, nullptr);
        ASSERT_NE(english[i].text, nullptr);
        std::vector<int> in_japanese = SLOTS_OF(japanese[i].text);
        std::vector<int> in_english = SLOTS_OF(english[i].text);
        std::sort(in_japanese.begin(), in_japanese.end());
        std::sort(in_english.begin(), in_english.end());
        EXPECT_EQ(in_japanese, in_english) << TO_UTF8(japanese[i].text) << " / " << TO_UTF8(english[i].text);
    }
}

// The English table holds no Japanese: a text left untranslated shows.
TEST(Texts, TheEnglishTableHoldsNoJapanese) {
    for (const TEXT_ENTRY& entry : TEXT_TABLE(LANGUAGE::ENGLISH)) {
        const std::u16string_view text = entry.text;
        const bool japanese = std::any_of(text.begin(), text.end(), [](char16_t c) {
            return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
        });
        EXPECT_FALSE(japanese) << TO_UTF8(text);
    }
}

// A menu command keeps its access key in English, so the hands that know
// the Japanese menu know the English one.
TEST(Texts, MenuCommandsKeepTheirAccessKeys) {
    const auto key = [](std::u16string_view caption) {
        const std::size_t at = caption.find(u'&');
        return at == std::u16string_view::npos || at + 1 == caption.size() ? u'\0'
                                                                           : static_cast<char16_t>(caption[at + 1] & ~0x20);
    };
    for (const TEXT_ID id : {TEXT_ID::MENU_FIL, TEXT_ID::MENU_CP, TEXT_ID::MENU_HLP, TEXT_ID::MENU_HLP_ABOUT,
                             TEXT_ID::MENU_AP_END, TEXT_ID::MENU_SEND_TO_REGISTER, TEXT_ID::MENU_SEND_TO_REMOVE,
                             TEXT_ID::MENU_KEYBOARD_ROUTE, TEXT_ID::MENU_NETWORK_FORM, TEXT_ID::MENU_MAIL_FORM,
                             TEXT_ID::MENU_NOTICE, TEXT_ID::MENU_ENGLISH}) {
        const char16_t japanese = key(TEXT_OF(id, LANGUAGE::JAPANESE));
        EXPECT_NE(japanese, u'\0') << TO_UTF8(TEXT_OF(id, LANGUAGE::JAPANESE));
        EXPECT_EQ(key(TEXT_OF(id, LANGUAGE::ENGLISH)), japanese) << TO_UTF8(TEXT_OF(id, LANGUAGE::ENGLISH));
    }
    // The language's item reads the same in both, for whoever cannot read the other.
    EXPECT_EQ(std::u16string(TEXT_OF(TEXT_ID::MENU_ENGLISH, LANGUAGE::JAPANESE)), u"English (&G)");
    EXPECT_EQ(std::u16string(TEXT_OF(TEXT_ID::MENU_ENGLISH, LANGUAGE::ENGLISH)), u"English (&G)");
}

TEST(Formatted, PutsEachSlotWhereTheLanguageWantsIt) {
    EXPECT_EQ(FORMATTED(TEXT_ID::MENU_HLP_ABOUT, {u"Kestrune"}), u"Kestruneについて(&A)...");
    EXPECT_EQ(FORMATTED(TEXT_ID::OTHER_NOT_CHANGED, {u"「A」", uR"(C:\x.exe)"}),
              u"「A」は別のプログラムを指しているため、変更しませんでした。リンク先: C:\\x.exe");
    InLanguage english(LANGUAGE::ENGLISH);
    EXPECT_EQ(FORMATTED(TEXT_ID::MENU_HLP_ABOUT, {u"Kestrune"}), u"&About Kestrune...");
    // A slot given no value stays; a value that looks like a slot is not read again.
    EXPECT_EQ(FORMATTED(TEXT_ID::OTHER_NOT_CHANGED, {u"%2"}),
              u"%2 starts another program, so it was not changed. It points to: %2");
}

// Each English message with two slots: the shortcut's name where the
// sentence names it, then what went wrong or where the shortcut leads.
TEST(Formatted, PutsBothSlotsWhereTheEnglishSentenceWantsThem) {
    InLanguage english(LANGUAGE::ENGLISH);
    const struct {
        TEXT_ID id;
        const char16_t* second;
        const char16_t* text;
    } cases[] = {
        {TEXT_ID::OLD_NOT_DELETED, uR"(C:\SendTo\Kestrune.lnk.0x1F4-1.old)",
         u"The old file of \"A\" could not be deleted. It stays as this hidden file: "
         u"C:\\SendTo\\Kestrune.lnk.0x1F4-1.old"},
        {TEXT_ID::OTHER_NOT_CHANGED, uR"(C:\x.exe)",
         u"\"A\" starts another program, so it was not changed. It points to: C:\\x.exe"},
        {TEXT_ID::NOT_MADE, u"Error code: 5", u"\"A\" could not be created. Error code: 5"},
        {TEXT_ID::NOT_UPDATED, u"Error code: 5", u"\"A\" could not be updated. Error code: 5"},
        {TEXT_ID::NOT_UNDONE, u"Error code: 5", u"\"A\" could not be restored. Error code: 5"},
        {TEXT_ID::OTHER_NOT_REMOVED, uR"(C:\x.exe)",
         u"\"A\" starts another program, so it was not removed. It points to: C:\\x.exe"},
        {TEXT_ID::NOT_REMOVED, u"Error code: 5", u"\"A\" could not be removed. Error code: 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TO_UTF8(c.text));
        EXPECT_EQ(FORMATTED(c.id, {u"\"A\"", c.second}), c.text);
    }
    // A message that gains a second slot joins the table.
    for (const TEXT_ENTRY& entry : TEXT_TABLE(LANGUAGE::ENGLISH)) {
        if (SLOTS_OF(entry.text).size() < 2) continue;
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return c.id == entry.id; }))
            << TO_UTF8(entry.text);
    }
}

TEST(Listed, JoinsNamesAsEachLanguageDoes) {
    const std::vector<std::u16string> one = {QUOTED_NAME(u"A")};
    const std::vector<std::u16string> two = {QUOTED_NAME(u"A"), QUOTED_NAME(u"B")};
    const std::vector<std::u16string> three = {QUOTED_NAME(u"A"), QUOTED_NAME(u"B"), QUOTED_NAME(u"C")};
    EXPECT_EQ(LISTED(one), u"「A」");
    EXPECT_EQ(LISTED(two), u"「A」と「B」");
    EXPECT_EQ(LISTED(three), u"「A」と「B」と「C」");
    EXPECT_EQ(LISTED({}), u"");
    InLanguage english(LANGUAGE::ENGLISH);
    EXPECT_EQ(LISTED({QUOTED_NAME(u"A")}), u"\"A\"");
    EXPECT_EQ(LISTED({QUOTED_NAME(u"A"), QUOTED_NAME(u"B")}), u"\"A\" and \"B\"");
    EXPECT_EQ(LISTED({QUOTED_NAME(u"A"), QUOTED_NAME(u"B"), QUOTED_NAME(u"C")}), u"\"A\", \"B\" and \"C\"");
}

}  // namespace
}  // namespace kestrune
