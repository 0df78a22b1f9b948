#include "core/send_to.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/keyboard_route.h"
#include "core/text.h"
#include "u16_print.h"

namespace kestrune {
namespace {

// Windows compares file names by its own upper-case table; for the names
// here the core's upper-casing agrees with it.
bool SAME_UPPER(std::u16string_view a, std::u16string_view b) { return UPPER_TEXT(a) == UPPER_TEXT(b); }

TEST(SendToPaths, NameFolderAndLinkPath) {
    struct Case {
        const char16_t* path;
        const char16_t* name;
        const char16_t* folder;
    };
    const Case cases[] = {
        {uR"(C:\Tools\Kestrune\KESTRUNE.EXE)", u"KESTRUNE.EXE", uR"(C:\Tools\Kestrune)"},
        {uR"(C:\KESTRUNE.EXE)", u"KESTRUNE.EXE", uR"(C:\)"},
        {uR"(\\server\share\KESTRUNE.EXE)", u"KESTRUNE.EXE", uR"(\\server\share)"},
        {u"C:/Tools/KESTRUNE.EXE", u"KESTRUNE.EXE", u"C:/Tools"},
        {uR"(%USERPROFILE%\bin\KESTRUNE.EXE)", u"KESTRUNE.EXE", uR"(%USERPROFILE%\bin)"},
        {u"C:KESTRUNE.EXE", u"KESTRUNE.EXE", u""},
        {u"KESTRUNE.EXE", u"KESTRUNE.EXE", u""},
        {uR"(C:\Tools\)", u"", uR"(C:\Tools)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FILE_NAME_OF(c.path), c.name) << TO_UTF8(c.path);
        EXPECT_EQ(FOLDER_OF(c.path), c.folder) << TO_UTF8(c.path);
    }
    EXPECT_EQ(SEND_TO_LINK_PATH(uR"(C:\Users\a\SendTo)", u"フルパスをコピー"),
              uR"(C:\Users\a\SendTo\フルパスをコピー.lnk)");
    EXPECT_EQ(SEND_TO_LINK_PATH(uR"(D:\)", u"x"), uR"(D:\x.lnk)");
}

TEST(SendToPaths, WithoutLongPathPrefix) {
    const struct {
        const char16_t* path;
        const char16_t* plain;
    } cases[] = {
        {uR"(\\?\C:\Tools\KESTRUNE.EXE)", uR"(C:\Tools\KESTRUNE.EXE)"},
        {uR"(\\?\d:\KESTRUNE.EXE)", uR"(d:\KESTRUNE.EXE)"},
        {uR"(\\?\UNC\server\share\KESTRUNE.EXE)", uR"(\\server\share\KESTRUNE.EXE)"},
        {uR"(\\?\unc\server\share\KESTRUNE.EXE)", uR"(\\server\share\KESTRUNE.EXE)"},
        // Already plain.
        {uR"(C:\Tools\KESTRUNE.EXE)", uR"(C:\Tools\KESTRUNE.EXE)"},
        {uR"(\\server\share\KESTRUNE.EXE)", uR"(\\server\share\KESTRUNE.EXE)"},
        // No plainer form: kept whole.
        {uR"(\\?\Volume{0b1e6a52-0000-0000-0000-100000000000}\KESTRUNE.EXE)",
         uR"(\\?\Volume{0b1e6a52-0000-0000-0000-100000000000}\KESTRUNE.EXE)"},
        {uR"(\\?\UNC\)", uR"(\\?\UNC\)"},
        {uR"(\\?\C:)", uR"(\\?\C:)"},
        {uR"(\\.\C:\KESTRUNE.EXE)", uR"(\\.\C:\KESTRUNE.EXE)"},
        {uR"(\\?\)", uR"(\\?\)"},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(WITHOUT_LONG_PATH_PREFIX(c.path), c.plain) << TO_UTF8(c.path);
}

// Which executable may register: none in the user's temporary folder (whole
// folder names, any case) unless that folder is a whole drive or share, none
// whose path a shortcut cannot hold.
TEST(RegisterRefusal, TheTemporaryFolderAndPathsTooLongForAShortcut) {
    const char16_t* const TEMPORARY = TEXT_OF(TEXT_ID::RUN_FROM_TEMPORARY_FOLDER);
    const char16_t* const TOO_LONG = TEXT_OF(TEXT_ID::PATH_TOO_LONG);
    const std::u16string temp = uR"(C:\Users\a\AppData\Local\Temp)";
    const std::u16string in_zip = temp + uR"(\Temp1_Kestrune-1.31.0.17-win-x64.zip\Kestrune\KESTRUNE.EXE)";
    // `folder`\KESTRUNE.EXE, `length` characters long.
    const auto exe_of_length = [](std::size_t length) {
        const std::u16string name = uR"(\KESTRUNE.EXE)";
        return uR"(C:\)" + std::u16string(length - 3 - name.size(), u'x') + name;
    };
    const struct {
        const char* what;
        std::u16string exe;
        std::u16string temporary_folder;
        const char16_t* refusal;
    } cases[] = {
        {"unpacked", uR"(C:\Tools\Kestrune\KESTRUNE.EXE)", temp, nullptr},
        {"run from inside the ZIP", in_zip, temp, TEMPORARY},
        {"the temporary folder given with its \\", in_zip, temp + u"\\", TEMPORARY},
        {"other case", in_zip, uR"(c:\users\A\appdata\local\TEMP\)", TEMPORARY},
        {"right in the temporary folder", temp + uR"(\KESTRUNE.EXE)", temp, TEMPORARY},
        {"a folder whose name begins alike", temp + uR"(2\KESTRUNE.EXE)", temp, nullptr},
        {"beside the temporary folder", uR"(C:\Users\a\AppData\Local\KESTRUNE.EXE)", temp, nullptr},
        {"the temporary folder a drive's root (a RAM disk)", uR"(R:\Tools\KESTRUNE.EXE)", uR"(R:\)", nullptr},
        {"the temporary folder a drive's root, written without its \\", uR"(r:\KESTRUNE.EXE)", u"R:", nullptr},
        {"a folder right under a drive's root", uR"(R:\Temp\KESTRUNE.EXE)", uR"(R:\Temp\)", TEMPORARY},
        {"on a server", uR"(\\server\share\Temp\KESTRUNE.EXE)", uR"(\\server\share\Temp\)", TEMPORARY},
        {"the temporary folder a share's root", uR"(\\server\share\Tools\KESTRUNE.EXE)", uR"(\\server\share\)",
         nullptr},
        {"a drive's root and too long", uR"(R:\)" + exe_of_length(260).substr(3), uR"(R:\)", TOO_LONG},
        {"the temporary folder unknown", in_zip, u"", nullptr},
        {"259 characters", exe_of_length(259), temp, nullptr},
        {"260 characters", exe_of_length(260), temp, TOO_LONG},
        {"in the temporary folder and too long", temp + u"\\" + exe_of_length(260).substr(3), temp, TEMPORARY},
    };
    for (const auto& c : cases) {
        const std::optional<TEXT_ID> refusal = REGISTER_REFUSAL(c.exe, c.temporary_folder, SAME_UPPER);
        EXPECT_EQ(refusal ? std::u16string(TEXT_OF(*refusal)) : u"<none>",
                  c.refusal ? std::u16string(c.refusal) : u"<none>")
            << c.what;
    }
}

// The scratch files beside each shortcut, named for the process and the
// attempt; remove knows them, and no other file, by their names.
TEST(SendToScratch, NamesForEachAttemptAndTheNamesRemoveKnows) {
    EXPECT_EQ(SEND_TO_SCRATCH_PATH(uR"(C:\SendTo)", u"フルパスをコピー", 0x1F4, 1, SCRATCH::TEMPORARY),
              uR"(C:\SendTo\フルパスをコピー.lnk.0x1F4-1.tmp)");
    EXPECT_EQ(SEND_TO_SCRATCH_PATH(uR"(C:\SendTo\)", u"フォルダーをコピー", 0xFFFFFFFF, 16, SCRATCH::BACKUP),
              uR"(C:\SendTo\フォルダーをコピー.lnk.0xFFFFFFFF-16.bak)");
    const struct {
        const char16_t* file_name;
        bool scratch;
    } cases[] = {
        {u"フルパスをコピー.lnk.0x1F4-1.tmp", true},
        {u"フルパスをコピー.lnk.0x1F4-16.bak", true},
        {u"フルパスをコピー.lnk.0xFFFFFFFF-4294967295.bak", true},
        {u"フルパスをコピー.LNK.0X1f4-2.TMP", true},
        // As the version before named them, for the process alone.
        {u"フルパスをコピー.lnk.0x1F4.tmp", true},
        {u"フルパスをコピー.lnk.0x1F4.bak", true},
        // Not ours.
        {u"フルパスをコピー.lnk", false},
        {u"フォルダーをコピー.lnk.0x1F4-1.tmp", false},  // the other shortcut's: not this one's
        {u"xフルパスをコピー.lnk.0x1F4-1.tmp", false},
        {u"フルパスをコピー.lnk.0x1F4-1.tmp.lnk", false},
        {u"フルパスをコピー.lnk.0x1F4-1.old", false},
        {u"フルパスをコピー.lnk.0x1F4-1", false},
        {u"フルパスをコピー.lnk.0x-1.tmp", false},
        {u"フルパスをコピー.lnk.0x1F4-.tmp", false},
        {u"フルパスをコピー.lnk.0x1F4-1x.tmp", false},
        {u"フルパスをコピー.lnk.0x123456789-1.tmp", false},
        {u"フルパスをコピー.lnk.0x1F4-12345678901.tmp", false},
        {u"フルパスをコピー.lnk.1F4.tmp", false},
        {u"フルパスをコピー.lnk.0xG1.tmp", false},
        {u"フルパスをコピー.lnk.0x", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IS_SEND_TO_SCRATCH(c.file_name, u"フルパスをコピー", SAME_UPPER), c.scratch) << TO_UTF8(c.file_name);
    }
    // Every name register makes is one remove knows.
    for (const SCRATCH kind : {SCRATCH::TEMPORARY, SCRATCH::BACKUP}) {
        for (unsigned attempt = 1; attempt <= SEND_TO_SCRATCH_ATTEMPTS; ++attempt) {
            const std::u16string path = SEND_TO_SCRATCH_PATH(u"D:\\", u"フォルダーをコピー", 0x2A, attempt, kind);
            EXPECT_TRUE(IS_SEND_TO_SCRATCH(FILE_NAME_OF(path), u"フォルダーをコピー", SAME_UPPER)) << TO_UTF8(path);
        }
    }
}

TEST(ClassifyLink, OnlyAShortcutToAFileNamedLikeThisExecutableIsOurs) {
    struct Case {
        const char* what;
        bool exists;
        std::optional<std::u16string> target;
        LINK_FOUND found;
    };
    const std::u16string_view exe = uR"(C:\Tools\Kestrune\KESTRUNE.EXE)";
    const Case cases[] = {
        {"nothing there", false, std::nullopt, LINK_FOUND::ABSENT},
        {"moved since", true, uR"(D:\Old Place\KESTRUNE.EXE)", LINK_FOUND::OURS},
        {"made by hand, other case", true, uR"(c:\tools\kestrune.exe)", LINK_FOUND::OURS},
        {"through a variable", true, uR"(%USERPROFILE%\Kestrune.exe)", LINK_FOUND::OURS},
        {"another program", true, uR"(C:\Windows\notepad.exe)", LINK_FOUND::OTHER},
        {"a longer name", true, uR"(C:\Tools\KESTRUNE.EXE.bak)", LINK_FOUND::OTHER},
        {"a name that ends alike", true, uR"(C:\Tools\MYKESTRUNE.EXE)", LINK_FOUND::OTHER},
        {"our name as a folder", true, uR"(C:\KESTRUNE.EXE\other.exe)", LINK_FOUND::OTHER},
        {"a folder as target", true, uR"(C:\Tools\)", LINK_FOUND::OTHER},
        {"not a shortcut", true, std::nullopt, LINK_FOUND::UNREADABLE},
        {"no file as target", true, u"", LINK_FOUND::UNREADABLE},
    };
    for (const Case& c : cases) {
        LINK_SEEN seen;
        seen.exists = c.exists;
        seen.target = c.target;
        seen.arguments = u"/fe";
        EXPECT_EQ(CLASSIFY_LINK(seen, exe, u"/fe", SAME_UPPER), c.found) << c.what;
    }
}

// Ours is left as it is only when writing it again would change nothing
// the user can notice: where it points, its switches, its place in the menu.
TEST(ClassifyLink, OursAsRegisterWouldWriteItIsCurrent) {
    const std::u16string exe = uR"(C:\Tools\Kestrune\KESTRUNE.EXE)";
    const struct {
        const char* what;
        std::u16string target;
        std::u16string arguments;
        bool hidden;
        LINK_FOUND found;
    } cases[] = {
        {"the same path and switches", exe, u"/fe", false, LINK_FOUND::CURRENT},
        {"the path in other case", uR"(c:\tools\kestrune\kestrune.exe)", u"/fe", false, LINK_FOUND::CURRENT},
        {"the switches in other case", exe, u"/FE", false, LINK_FOUND::CURRENT},
        {"other switches", exe, u"/pe", false, LINK_FOUND::OURS},
        {"no switches", exe, u"", false, LINK_FOUND::OURS},
        {"more switches", exe, u"/feu", false, LINK_FOUND::OURS},
        {"hidden: not in the menu", exe, u"/fe", true, LINK_FOUND::OURS},
        {"another folder", uR"(C:\Tools\KESTRUNE.EXE)", u"/fe", false, LINK_FOUND::OURS},
    };
    for (const auto& c : cases) {
        LINK_SEEN seen;
        seen.exists = true;
        seen.target = c.target;
        seen.arguments = c.arguments;
        seen.hidden = c.hidden;
        EXPECT_EQ(CLASSIFY_LINK(seen, exe, u"/fe", SAME_UPPER), c.found) << c.what;
    }
}

TEST(SendToActions, RegisterMakesOrUpdatesOursAndRemoveDeletesOnlyOurs) {
    struct Case {
        LINK_FOUND found;
        LINK_ACTION on_register, on_remove;
    };
    const Case cases[] = {
        {LINK_FOUND::ABSENT, LINK_ACTION::MAKE, LINK_ACTION::NOTHING},
        {LINK_FOUND::OURS, LINK_ACTION::UPDATE, LINK_ACTION::REMOVE},
        {LINK_FOUND::OTHER, LINK_ACTION::LEAVE, LINK_ACTION::LEAVE},
        {LINK_FOUND::UNREADABLE, LINK_ACTION::LEAVE, LINK_ACTION::LEAVE},
        {LINK_FOUND::CURRENT, LINK_ACTION::NOTHING, LINK_ACTION::REMOVE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(REGISTER_ACTION(c.found), c.on_register) << static_cast<int>(c.found);
        EXPECT_EQ(REMOVE_ACTION(c.found), c.on_remove) << static_cast<int>(c.found);
    }
}

const char16_t* const FULL = u"フルパスをコピー";
const char16_t* const FOLDER = u"フォルダーをコピー";
constexpr unsigned INFORMATION = 64;
constexpr unsigned EXCLAMATION = 48;
// The last lines of a register that put a shortcut in place: how to use it,
// and where Windows 11 keeps Send To.
const std::u16string WINDOWS_11 =
    u"\r\nファイルを右クリックして「送る」から選ぶと、そのパスをクリップボードにコピーします。"
    u"\r\nWindows 11 では、右クリックメニューの「その他のオプションを確認」の中に「送る」があります"
    u"（Shift キーを押しながら右クリックすると、すぐに表示されます）。";

LINK_OUTCOME OUTCOME(const char16_t* name, LINK_FOUND found, LINK_RESULT result, std::u16string target = {},
                     std::u16string reason = {}, std::u16string backup = {}) {
    return LINK_OUTCOME{name, found, std::move(target), result, std::move(reason), std::move(backup)};
}

struct ReportCase {
    const char* what;
    std::vector<LINK_OUTCOME> links;
    std::u16string failure;
    std::u16string text;
    unsigned style;
};

template <typename ReportOf, std::size_t N>
void EXPECT_REPORTS(ReportOf report_of, const ReportCase (&cases)[N]) {
    for (const ReportCase& c : cases) {
        const SEND_TO_REPORT report = report_of(c.links, c.failure);
        EXPECT_EQ(report.text, c.text) << c.what << "\n" << TO_UTF8(report.text);
        EXPECT_EQ(report.style, c.style) << c.what;
    }
}

TEST(RegisterReport, SaysWhatWasMadeUpdatedOrLeftAloneAndWhy) {
    using F = LINK_FOUND;
    using R = LINK_RESULT;
    const ReportCase cases[] = {
        {"both made",
         {OUTCOME(FULL, F::ABSENT, R::DONE), OUTCOME(FOLDER, F::ABSENT, R::DONE)},
         u"",
         u"「送る」メニューに「フルパスをコピー」と「フォルダーをコピー」を登録しました。" + WINDOWS_11,
         INFORMATION},
        {"one made, one updated",
         {OUTCOME(FULL, F::OURS, R::DONE), OUTCOME(FOLDER, F::ABSENT, R::DONE)},
         u"",
         u"「送る」メニューに「フォルダーをコピー」を登録しました。\r\n"
         u"「送る」メニューの「フルパスをコピー」を、このプログラムを指すように更新しました。" +
             WINDOWS_11,
         INFORMATION},
        {"updated, the old file not deleted",
         {OUTCOME(FULL, F::OURS, R::DONE, u"", u"", uR"(C:\SendTo\フルパスをコピー.lnk.0x1F4-1.bak)"),
          OUTCOME(FOLDER, F::OURS, R::DONE)},
         u"",
         u"「送る」メニューの「フルパスをコピー」と「フォルダーをコピー」を、このプログラムを指すように更新しました。\r"
         u"\n"
         u"「フルパスをコピー」の更新前のショートカットを削除できませんでした。次の隠しファイルに残っています: "
         u"C:\\SendTo\\フルパスをコピー.lnk.0x1F4-1.bak" +
             WINDOWS_11,
         EXCLAMATION},
        {"one left to another program",
         {OUTCOME(FULL, F::OURS, R::DONE), OUTCOME(FOLDER, F::OTHER, R::UNTOUCHED, uR"(C:\Tools\Other.exe)")},
         u"",
         u"「送る」メニューの「フルパスをコピー」を、このプログラムを指すように更新しました。\r\n"
         u"「フォルダーをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: C:\\Tools\\Other.exe" +
             WINDOWS_11,
         EXCLAMATION},
        {"both left",
         {OUTCOME(FULL, F::UNREADABLE, R::UNTOUCHED), OUTCOME(FOLDER, F::OTHER, R::UNTOUCHED, u"D:\\x.exe")},
         u"",
         u"「送る」メニューには何も登録しませんでした。\r\n"
         u"「フルパスをコピー」はショートカットとして読み取れないため、変更しませんでした。\r\n"
         u"「フォルダーをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: D:\\x.exe",
         EXCLAMATION},
        {"the second could not be written, the first was undone",
         {OUTCOME(FULL, F::ABSENT, R::UNTOUCHED),
          OUTCOME(FOLDER, F::OURS, R::REFUSED, u"", u"アクセスが拒否されました。")},
         u"",
         u"「送る」メニューに登録できませんでした。ショートカットは何も変更していません。\r\n"
         u"「フォルダーをコピー」を更新できませんでした。アクセスが拒否されました。",
         EXCLAMATION},
        {"a shortcut left alone is named after a failure too",
         {OUTCOME(FULL, F::ABSENT, R::REFUSED, u"", u"ディスクがいっぱいです。"),
          OUTCOME(FOLDER, F::OTHER, R::UNTOUCHED, u"C:\\o.exe")},
         u"",
         u"「送る」メニューに登録できませんでした。ショートカットは何も変更していません。\r\n"
         u"「フルパスをコピー」を作成できませんでした。ディスクがいっぱいです。\r\n"
         u"「フォルダーをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: C:\\o.exe",
         EXCLAMATION},
        {"a step that could not be undone is not hidden",
         {OUTCOME(FULL, F::OURS, R::NOT_UNDONE, u"", u"共有違反です。"),
          OUTCOME(FOLDER, F::ABSENT, R::REFUSED, u"", u"アクセスが拒否されました。")},
         u"",
         u"「送る」メニューに登録できませんでした。\r\n"
         u"「フルパスをコピー」を元に戻せませんでした。共有違反です。\r\n"
         u"「フォルダーをコピー」を作成できませんでした。アクセスが拒否されました。",
         EXCLAMATION},
        {"a step that could not be undone names where the old shortcut is kept",
         {OUTCOME(FULL, F::OURS, R::NOT_UNDONE, u"", u"共有違反です。", uR"(C:\SendTo\フルパスをコピー.lnk.1f4.bak)"),
          OUTCOME(FOLDER, F::ABSENT, R::REFUSED, u"", u"アクセスが拒否されました。")},
         u"",
         u"「送る」メニューに登録できませんでした。\r\n"
         u"「フルパスをコピー」を元に戻せませんでした。共有違反です。\r\n"
         u"元のショートカットは次の隠しファイルに残っています: C:\\SendTo\\フルパスをコピー.lnk.1f4.bak\r\n"
         u"「フォルダーをコピー」を作成できませんでした。アクセスが拒否されました。",
         EXCLAMATION},
        {"no Send To folder",
         {},
         u"指定されたパスが見つかりません。",
         u"「送る」メニューに登録できませんでした。ショートカットは何も変更していません。\r\n"
         u"指定されたパスが見つかりません。",
         EXCLAMATION},
        {"both already there",
         {OUTCOME(FULL, F::CURRENT, R::UNTOUCHED), OUTCOME(FOLDER, F::CURRENT, R::UNTOUCHED)},
         u"",
         u"「送る」メニューには「フルパスをコピー」と「フォルダーをコピー」がすでに登録されています。" + WINDOWS_11,
         INFORMATION},
        {"one made, one already there",
         {OUTCOME(FULL, F::CURRENT, R::UNTOUCHED), OUTCOME(FOLDER, F::ABSENT, R::DONE)},
         u"",
         u"「送る」メニューに「フォルダーをコピー」を登録しました。\r\n"
         u"「送る」メニューには「フルパスをコピー」がすでに登録されています。" +
             WINDOWS_11,
         INFORMATION},
        {"one already there, one left to another program",
         {OUTCOME(FULL, F::CURRENT, R::UNTOUCHED), OUTCOME(FOLDER, F::OTHER, R::UNTOUCHED, u"D:\\x.exe")},
         u"",
         u"「送る」メニューには「フルパスをコピー」がすでに登録されています。\r\n"
         u"「フォルダーをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: D:\\x.exe" +
             WINDOWS_11,
         EXCLAMATION},
    };
    EXPECT_REPORTS([](const auto& links, auto failure) { return REGISTER_REPORT(links, failure); }, cases);
}

const std::u16string UNBLOCK =
    u"\r\n確認やブロックを止めるには: KESTRUNE.EXE を右クリック →「プロパティ」→「全般」の「セキュリティ」で「許可する」にチェック → OK";

// A program marked as from the Internet makes Explorer ask before each Send
// To run: the message says so after what was done, and how the user stops
// it, whenever a shortcut of ours is left in the menu.
TEST(RegisterReport, WarnsOfTheMarkOfTheWebWhenOurShortcutsAreInTheMenu) {
    using F = LINK_FOUND;
    using R = LINK_RESULT;
    const std::u16string WARNING =
        u"\r\nWindows のセキュリティの確認: この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
        u"「送る」から起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。" +
        UNBLOCK;
    const ReportCase cases[] = {
        {"both made",
         {OUTCOME(FULL, F::ABSENT, R::DONE), OUTCOME(FOLDER, F::ABSENT, R::DONE)},
         u"",
         u"「送る」メニューに「フルパスをコピー」と「フォルダーをコピー」を登録しました。" + WINDOWS_11 + WARNING,
         EXCLAMATION},
        {"both already there",
         {OUTCOME(FULL, F::CURRENT, R::UNTOUCHED), OUTCOME(FOLDER, F::CURRENT, R::UNTOUCHED)},
         u"",
         u"「送る」メニューには「フルパスをコピー」と「フォルダーをコピー」がすでに登録されています。" + WINDOWS_11 +
             WARNING,
         EXCLAMATION},
        {"nothing registered",
         {OUTCOME(FULL, F::OTHER, R::UNTOUCHED, u"D:\\x.exe"), OUTCOME(FOLDER, F::OTHER, R::UNTOUCHED, u"D:\\x.exe")},
         u"",
         u"「送る」メニューには何も登録しませんでした。\r\n"
         u"「フルパスをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: D:\\x.exe\r\n"
         u"「フォルダーをコピー」は別のプログラムを指しているため、変更しませんでした。リンク先: D:\\x.exe",
         EXCLAMATION},
        {"a failure",
         {OUTCOME(FULL, F::ABSENT, R::REFUSED, u"", u"ディスクがいっぱいです。"), OUTCOME(FOLDER, F::ABSENT, R::UNTOUCHED)},
         u"",
         u"「送る」メニューに登録できませんでした。ショートカットは何も変更していません。\r\n"
         u"「フルパスをコピー」を作成できませんでした。ディスクがいっぱいです。",
         EXCLAMATION},
    };
    EXPECT_REPORTS([](const auto& links, auto failure) { return REGISTER_REPORT(links, failure, WEB_ZONE::INTERNET); },
                   cases);
}

// One from a restricted site Explorer blocks instead.
TEST(RegisterReport, SaysARestrictedSitesMarkMayBlockTheRun) {
    const SEND_TO_REPORT report = REGISTER_REPORT(
        {OUTCOME(FULL, LINK_FOUND::ABSENT, LINK_RESULT::DONE), OUTCOME(FOLDER, LINK_FOUND::ABSENT, LINK_RESULT::DONE)},
        {}, WEB_ZONE::RESTRICTED);
    EXPECT_EQ(report.text,
              u"「送る」メニューに「フルパスをコピー」と「フォルダーをコピー」を登録しました。" + WINDOWS_11 +
                  u"\r\nWindows のセキュリティの確認: この KESTRUNE.EXE には「制限付きサイト」から入手したファイルの印があるため、"
                  u"「送る」から起動しても Windows が実行をブロックすることがあります。" +
                  UNBLOCK);
    EXPECT_EQ(report.style, EXCLAMATION);
}

TEST(RemoveReport, SaysWhatWasRemovedOrWhyNot) {
    using F = LINK_FOUND;
    using R = LINK_RESULT;
    const ReportCase cases[] = {
        {"both removed",
         {OUTCOME(FULL, F::OURS, R::DONE), OUTCOME(FOLDER, F::OURS, R::DONE)},
         u"",
         u"「送る」メニューから「フルパスをコピー」と「フォルダーをコピー」を削除しました。",
         INFORMATION},
        {"only one there",
         {OUTCOME(FULL, F::ABSENT, R::UNTOUCHED), OUTCOME(FOLDER, F::OURS, R::DONE)},
         u"",
         u"「送る」メニューから「フォルダーをコピー」を削除しました。",
         INFORMATION},
        {"nothing there",
         {OUTCOME(FULL, F::ABSENT, R::UNTOUCHED), OUTCOME(FOLDER, F::ABSENT, R::UNTOUCHED)},
         u"",
         u"「送る」メニューに、削除するショートカットはありませんでした。",
         INFORMATION},
        {"one removed, one to another program",
         {OUTCOME(FULL, F::OURS, R::DONE), OUTCOME(FOLDER, F::OTHER, R::UNTOUCHED, u"C:\\Other.exe")},
         u"",
         u"「送る」メニューから「フルパスをコピー」を削除しました。\r\n"
         u"「フォルダーをコピー」は別のプログラムを指しているため、削除しませんでした。リンク先: C:\\Other.exe",
         EXCLAMATION},
        {"only others",
         {OUTCOME(FULL, F::UNREADABLE, R::UNTOUCHED), OUTCOME(FOLDER, F::ABSENT, R::UNTOUCHED)},
         u"",
         u"「送る」メニューからは何も削除しませんでした。\r\n"
         u"「フルパスをコピー」はショートカットとして読み取れないため、削除しませんでした。",
         EXCLAMATION},
        {"one could not be deleted",
         {OUTCOME(FULL, F::OURS, R::REFUSED, u"", u"アクセスが拒否されました。"), OUTCOME(FOLDER, F::OURS, R::DONE)},
         u"",
         u"「送る」メニューから「フォルダーをコピー」を削除しました。\r\n"
         u"「フルパスをコピー」を削除できませんでした。アクセスが拒否されました。",
         EXCLAMATION},
        {"none could be deleted",
         {OUTCOME(FULL, F::OURS, R::REFUSED, u"", u"アクセスが拒否されました。")},
         u"",
         u"「送る」メニューからは何も削除しませんでした。\r\n"
         u"「フルパスをコピー」を削除できませんでした。アクセスが拒否されました。",
         EXCLAMATION},
        {"no Send To folder",
         {},
         u"エラー コード: 0x80004005",
         u"「送る」メニューから削除できませんでした。\r\nエラー コード: 0x80004005",
         EXCLAMATION},
    };
    EXPECT_REPORTS([](const auto& links, auto failure) { return REMOVE_REPORT(links, failure); }, cases);
}

// The hidden scratch files an earlier register left: those deleted are
// mentioned, each that could not be is named and makes it a warning.
TEST(RemoveReport, SaysWhatBecameOfAnEarlierRegistersLeftovers) {
    using F = LINK_FOUND;
    using R = LINK_RESULT;
    const std::u16string kept = uR"(C:\SendTo\フルパスをコピー.lnk.0x1F4-1.bak)";
    const struct {
        const char* what;
        std::vector<LINK_OUTCOME> links;
        LEFTOVERS leftovers;
        std::u16string text;
        unsigned style;
    } cases[] = {
        {"both removed, leftovers too",
         {OUTCOME(FULL, F::OURS, R::DONE), OUTCOME(FOLDER, F::OURS, R::DONE)},
         {true, {}},
         u"「送る」メニューから「フルパスをコピー」と「フォルダーをコピー」を削除しました。\r\n"
         u"以前の登録で残っていた隠しファイルも削除しました。",
         INFORMATION},
        {"only leftovers there",
         {OUTCOME(FULL, F::ABSENT, R::UNTOUCHED), OUTCOME(FOLDER, F::ABSENT, R::UNTOUCHED)},
         {true, {}},
         u"「送る」メニューに、削除するショートカットはありませんでした。\r\n"
         u"以前の登録で残っていた隠しファイルも削除しました。",
         INFORMATION},
        {"a leftover that could not be deleted",
         {OUTCOME(FULL, F::OURS, R::DONE), OUTCOME(FOLDER, F::ABSENT, R::UNTOUCHED)},
         {false, {kept}},
         u"「送る」メニューから「フルパスをコピー」を削除しました。\r\n"
         u"以前の登録で残っていた次の隠しファイルを削除できませんでした: " +
             kept,
         EXCLAMATION},
    };
    for (const auto& c : cases) {
        const SEND_TO_REPORT report = REMOVE_REPORT(c.links, u"", c.leftovers);
        EXPECT_EQ(report.text, c.text) << c.what << "\n" << TO_UTF8(report.text);
        EXPECT_EQ(report.style, c.style) << c.what;
    }
}

// Run elevated, either command names the account whose Send To folder it
// changed, right under the line that says what was done; the style stays.
// The keyboard route's shortcut is registered and removed by the same
// rules; its messages speak of the Start menu, name its key, say how to
// change it, and when to sign in again.
TEST(KeyboardRouteReport, NamesTheStartMenuAndTheKey) {
    using F = LINK_FOUND;
    using R = LINK_RESULT;
    const char16_t* const NAME = u"Kestrune 選択中のファイルのパスをコピー";
    const auto with_key = [](LINK_OUTCOME outcome, std::uint16_t hotkey) {
        outcome.hotkey = hotkey;
        return outcome;
    };
    // At most five lines before any about the mark of the web: what was
    // made, the key, how to change it, what to do when it does nothing, and
    // how to remove it.
    const std::u16string change_and_sign_in =
        u"\r\nキーを変えるには、shell:programs のフォルダーでこのショートカットのプロパティを開き、"
        u"「ショートカット キー」欄で新しいキーを押します。\r\n"
        u"キーを押しても何も起きないときは、一度サインアウトしてサインインし直してください。\r\n"
        u"このメニュー項目をもう一度選ぶと、ショートカットを削除します。";
    const ReportCase registers[] = {
        {"made",
         {with_key(OUTCOME(NAME, F::ABSENT, R::DONE), KEYBOARD_ROUTE_HOTKEY)},
         u"",
         u"スタート メニューに「Kestrune 選択中のファイルのパスをコピー」を作りました。\r\n"
         u"エクスプローラーかデスクトップでファイルを選んで Ctrl + Shift + Alt + C を押すと、そのパスをコピーします。" +
             change_and_sign_in,
         INFORMATION},
        {"already there, with the user's own key",
         {with_key(OUTCOME(NAME, F::CURRENT, R::UNTOUCHED), 0x0646)},
         u"",
         u"スタート メニューには「Kestrune 選択中のファイルのパスをコピー」がすでにあります。\r\n"
         u"エクスプローラーかデスクトップでファイルを選んで Ctrl + Alt + F を押すと、そのパスをコピーします。" +
             change_and_sign_in,
         INFORMATION},
        {"another program's of that name",
         {with_key(OUTCOME(NAME, F::OTHER, R::UNTOUCHED, uR"(C:\Tools\Other.exe)"), KEYBOARD_ROUTE_HOTKEY)},
         u"",
         u"スタート メニューには何も作りませんでした。\r\n"
         u"「Kestrune 選択中のファイルのパスをコピー」は別のプログラムを指しているため、変更しませんでした。"
         u"リンク先: C:\\Tools\\Other.exe",
         EXCLAMATION},
        {"refused",
         {with_key(OUTCOME(NAME, F::ABSENT, R::REFUSED, u"", u"アクセスが拒否されました。"), KEYBOARD_ROUTE_HOTKEY)},
         u"",
         u"スタート メニューにショートカットを作れませんでした。ショートカットは何も変更していません。\r\n"
         u"「Kestrune 選択中のファイルのパスをコピー」を作成できませんでした。アクセスが拒否されました。",
         EXCLAMATION},
    };
    EXPECT_REPORTS(
        [](const auto& links, auto failure) { return REGISTER_REPORT(links, failure, WEB_ZONE::NONE, KEYBOARD_ROUTE_TEXTS); },
        registers);
    const ReportCase removes[] = {
        {"removed",
         {OUTCOME(NAME, F::OURS, R::DONE)},
         u"",
         u"スタート メニューから「Kestrune 選択中のファイルのパスをコピー」を削除しました。",
         INFORMATION},
        {"nothing there",
         {OUTCOME(NAME, F::ABSENT, R::UNTOUCHED)},
         u"",
         u"スタート メニューに、削除するショートカットはありませんでした。",
         INFORMATION},
        {"no Start menu",
         {},
         u"指定されたパスが見つかりません。",
         u"スタート メニューから削除できませんでした。\r\n指定されたパスが見つかりません。",
         EXCLAMATION},
    };
    EXPECT_REPORTS(
        [](const auto& links, auto failure) { return REMOVE_REPORT(links, failure, {}, KEYBOARD_ROUTE_TEXTS); },
        removes);
    EXPECT_EQ(WITH_ELEVATED_ACCOUNT({u"A\r\nB", INFORMATION}, u"PC\\管理者", KEYBOARD_ROUTE_TEXTS).text,
              u"A\r\n管理者として実行されているため、対象はアカウント「PC\\管理者」のスタート メニューです。\r\nB");
    const SEND_TO_REPORT web = REGISTER_REPORT({with_key(OUTCOME(NAME, F::ABSENT, R::DONE), KEYBOARD_ROUTE_HOTKEY)}, {},
                                               WEB_ZONE::INTERNET, KEYBOARD_ROUTE_TEXTS);
    EXPECT_NE(web.text.find(u"キーで起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。"),
              std::u16string::npos)
        << TO_UTF8(web.text);
    // Five lines, then the two about the mark.
    EXPECT_EQ(std::count(web.text.begin(), web.text.end(), u'\n'), 6) << TO_UTF8(web.text);
    EXPECT_EQ(web.style, EXCLAMATION);
}

// A key as the shortcut's properties show it, from IShellLinkW's WORD.
TEST(HotkeyText, NamesTheModifiersAndTheKey) {
    const struct {
        std::uint16_t hotkey;
        const char16_t* text;
    } cases[] = {
        {KEYBOARD_ROUTE_HOTKEY, u"Ctrl + Shift + Alt + C"},
        {0x0643, u"Ctrl + Alt + C"},
        {0x0637, u"Ctrl + Alt + 7"},
        {0x0674, u"Ctrl + Alt + F5"},
        {0x0787, u"Ctrl + Shift + Alt + F24"},
        {0x06BA, u"Ctrl + Alt + 0xBA"},  // a key whose name depends on the keyboard
        {0x0043, u"C"},
        {0x0700, u""},  // no key: none
        {0x0000, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(HOTKEY_TEXT(c.hotkey), c.text) << c.hotkey;
}

TEST(ElevatedAccount, IsNamedUnderTheFirstLine) {
    const std::u16string account_line =
        u"管理者として実行されているため、対象はアカウント「PC\\管理者」の「送る」メニューです。";
    const struct {
        const char* what;
        SEND_TO_REPORT report;
        std::u16string account;
        std::u16string text;
    } cases[] = {
        {"not elevated", {u"A\r\nB", EXCLAMATION}, u"", u"A\r\nB"},
        {"one line", {u"A", INFORMATION}, u"PC\\管理者", u"A\r\n" + account_line},
        {"several lines", {u"A\r\nB\r\nC", EXCLAMATION}, u"PC\\管理者", u"A\r\n" + account_line + u"\r\nB\r\nC"},
    };
    for (const auto& c : cases) {
        const SEND_TO_REPORT report = WITH_ELEVATED_ACCOUNT(c.report, c.account);
        EXPECT_EQ(report.text, c.text) << c.what << "\n" << TO_UTF8(report.text);
        EXPECT_EQ(report.style, c.report.style) << c.what;
    }
}

}  // namespace
}  // namespace kestrune
