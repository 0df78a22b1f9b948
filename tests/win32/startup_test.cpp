// A copy-and-exit run (switch E), which creates no window.
#include "main_window/startup.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/number_text.h"
#include "main_window/main_window.h"
#include "platform/wide.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::CLIPBOARD_TEXT;
using test::DialogAnswerer;
using test::MemorySettings;

TEST(CopyAndEnd, CopiesAndStoresTheDesignPositionAndTheText) {
    MemorySettings settings;
    test::SET_CLIPBOARD_TEXT(L"OLD");
    EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(uR"(/pe a:\command.com)"), settings), 0);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"A:");
    const WINDOW_POSITION design = DESIGN_OUTER_POSITION();
    ASSERT_EQ(settings.writes.size(), 3u);
    EXPECT_EQ(settings.writes[0], std::make_pair(std::u16string(u"Top"), NUMBER_TO_TEXT(design.top)));
    EXPECT_EQ(settings.writes[1], std::make_pair(std::u16string(u"Left"), NUMBER_TO_TEXT(design.left)));
    EXPECT_EQ(settings.writes[2], std::make_pair(std::u16string(u"INFILE"), std::u16string(u"A:")));
}

TEST(CopyAndEnd, AnEmptyFileTextCopiesAndStoresTheEmptyText) {
    MemorySettings settings;
    settings.values[u"INFILE"] = u"earlier";
    test::SET_CLIPBOARD_TEXT(L"OLD");
    EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(u"/e "), settings), 0);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"");
    EXPECT_EQ(settings.values[u"INFILE"], u"");
}

TEST(CopyAndEnd, ABusyClipboardIsReportedAndEndsWithCodeOne) {
    MemorySettings settings;
    test::SET_CLIPBOARD_TEXT(L"OLD");
    int code = 0;
    {
        test::ClipboardHolder holder(2000);
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        code = COPY_AND_END(PLAN_COMMAND_LINE_RUN(uR"(/fe c:\x\y.txt)"), settings);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, WIDE(messages::CLIPBOARD_BUSY));
        EXPECT_EQ(box.title, L"Kestrune");
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    EXPECT_EQ(settings.values[u"INFILE"], uR"(C:\X\Y.TXT)");  // the close still stores
}

TEST(CopyAndEnd, SettingsThatCannotBeStoredEndWithCodeOne) {
    MemorySettings settings;
    settings.fail_with = ERROR_ACCESS_DENIED;
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(uR"(/e c:\x\y.txt)"), settings), 1);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text.substr(0, box.text.find(L"\r\n")), WIDE(messages::SETTINGS_NOT_SAVED));
    EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\X\\Y.TXT");
}

}  // namespace
}  // namespace kestrune
