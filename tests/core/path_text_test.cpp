#include "core/path_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "core/texts.h"
#include "fake_drives.h"
#include "u16_print.h"

namespace kestrune {
namespace {

const std::u16string FILE_LABEL = TEXT_OF(TEXT_ID::LABEL_FILE_NAME);
const std::u16string PATH_LABEL = TEXT_OF(TEXT_ID::LABEL_PATH_NAME);
struct TextSetCase {
    const char16_t* file_name;
    int check;
    const char16_t* init_dir;
    const std::u16string* label;
    const char16_t* text;  // empty: Text1 keeps its text
};
TEST(TextSetDerive, FollowsTheCheckBox) {
    const TextSetCase cases[] = {
        {uR"(c:\windows\system\foo.txt)", 0, uR"(C:\WINDOWS\SYSTEM)", &FILE_LABEL, uR"(C:\WINDOWS\SYSTEM\FOO.TXT)"},
        {uR"(c:\windows\system\foo.txt)", 1, uR"(C:\WINDOWS\SYSTEM)", &PATH_LABEL, uR"(C:\WINDOWS\SYSTEM)"},
        {uR"(A:\COMMAND.COM)", 1, u"A:", &PATH_LABEL, u"A:"},
        {uR"(A:\COMMAND.COM)", 0, u"A:", &FILE_LABEL, uR"(A:\COMMAND.COM)"},
        // No drive and no folder: the folder text is empty and leaves Text1 alone.
        {u"readme", 1, u"", &PATH_LABEL, u""},
        {u"readme", 0, u"", &FILE_LABEL, u"\\README"},
    };
    for (const TextSetCase& c : cases) {
        const TEXT_SET_RESULT r = TEXT_SET_DERIVE(c.file_name, c.check);
        EXPECT_TRUE(r.runs);
        EXPECT_EQ(r.init_dir, c.init_dir) << TO_UTF8(c.file_name) << " check " << c.check;
        EXPECT_EQ(TEXT_OF(r.label), *c.label) << TO_UTF8(c.file_name) << " check " << c.check;
        EXPECT_EQ(r.text, c.text) << TO_UTF8(c.file_name) << " check " << c.check;
    }
}

TEST(TextSetDerive, EmptyFileNameChangesNothing) {
    EXPECT_FALSE(TEXT_SET_DERIVE(u"", 0).runs);
    EXPECT_FALSE(TEXT_SET_DERIVE(u"", 1).runs);
}

// At a normal start the dialog starts from the name the stored text was
// derived from, on the drive the user picked it from, while the text is
// still what that name gives; from the text itself otherwise.
TEST(NameAtStart, TheStoredNameWhileTheTextIsStillWhatItGives) {
    const char16_t* const X_NAME = uR"(X:\D\a.txt)";
    const struct {
        const char* what;
        const char16_t* text;
        const char16_t* name;
        bool lookups;  // the drives can be looked up
        const char16_t* dialog;
        bool asks;  // a drive letter was looked up
    } cases[] = {
        {"the full path", uR"(X:\D\A.TXT)", X_NAME, true, X_NAME, false},
        {"the folder", uR"(X:\D)", X_NAME, true, X_NAME, false},
        {"the mail form", uR"(<X:\D\A.TXT>)", X_NAME, true, X_NAME, false},
        {"the network form", uR"(\\FILESRV\SHARE\D\A.TXT)", X_NAME, true, X_NAME, true},
        {"both forms, the folder", uR"(<\\FILESRV\SHARE\D>)", X_NAME, true, X_NAME, true},
        {"a SUBST drive's folder", uR"(C:\DIR\A.TXT)", uR"(S:\a.txt)", true, uR"(S:\a.txt)", true},
        {"the network form, no lookups", uR"(\\FILESRV\SHARE\D\A.TXT)", X_NAME, false,
         uR"(\\FILESRV\SHARE\D\A.TXT)", false},
        {"typed by hand", uR"(C:\Typed)", X_NAME, true, uR"(C:\Typed)", false},
        {"typed by hand, in the mail form", uR"(<C:\Typed>)", X_NAME, true, uR"(C:\Typed)", false},
        {"another file on the same share", uR"(\\FILESRV\SHARE\D\B.TXT)", X_NAME, true,
         uR"(\\FILESRV\SHARE\D\B.TXT)", false},
        {"stored by an earlier version", uR"(<\\FILESRV\SHARE\D\A.TXT>)", u"", true, uR"(\\FILESRV\SHARE\D\A.TXT)",
         false},
        {"no text", u"", X_NAME, true, u"", false},
        // A file at a drive's root: its folder is the drive alone.
        {"a share's root", uR"(\\FILESRV\SHARE)", uR"(X:\a.txt)", true, uR"(X:\a.txt)", true},
        {"typed by hand, a root file's name", u"ab", uR"(X:\a.txt)", true, u"ab", false},
        // A copy of file names leaves the name alone.
        {"the name alone", u"A.TXT", X_NAME, true, X_NAME, false},
        {"the name alone, in its own case", u"a.txt", X_NAME, true, X_NAME, false},
        {"another name", u"B.TXT", X_NAME, true, u"B.TXT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDrives drives = OFFICE_DRIVES();
        EXPECT_EQ(NAME_AT_START(c.text, c.name, c.lookups ? &drives : nullptr), c.dialog);
        EXPECT_EQ(drives.questions > 0, c.asks);
    }
}

TEST(PathLines, OneLinePerNameAndEachFolderOnce) {
    struct Case {
        const char* what;
        std::vector<std::u16string> names;
        int check;
        const char16_t* lines;
    };
    const Case cases[] = {
        {"no name", {}, 0, u""},
        {"one name", {uR"(c:\x\y.txt)"}, 0, uR"(C:\X\Y.TXT)"},
        {"one folder", {uR"(c:\x\y.txt)"}, 1, uR"(C:\X)"},
        {"full paths in the order given", {uR"(c:\b\2.txt)", uR"(c:\a\1.txt)", uR"(\\s\t\3.txt)"}, 0,
         u"C:\\B\\2.TXT\r\nC:\\A\\1.TXT\r\n\\\\S\\T\\3.TXT"},
        {"a full path given twice is copied twice", {uR"(c:\a\1.txt)", uR"(C:\A\1.TXT)"}, 0,
         u"C:\\A\\1.TXT\r\nC:\\A\\1.TXT"},
        {"ten files of one folder", std::vector<std::u16string>(10, uR"(c:\docs\a.txt)"), 1, uR"(C:\DOCS)"},
        {"folders in the order of first appearance, case aside",
         {uR"(c:\b\1.txt)", uR"(c:\a\2.txt)", uR"(C:\B\3.txt)", uR"(c:\a\sub\4.txt)", uR"(c:\A\5.txt)"}, 1,
         u"C:\\B\r\nC:\\A\r\nC:\\A\\SUB"},
        {"Japanese folders", {u"C:\\資料\\一.txt", u"C:\\資料\\二.txt", u"D:\\表\\三.txt"}, 1, u"C:\\資料\r\nD:\\表"},
        {"a name without a folder gives no folder line", {u"readme", uR"(c:\x\y.txt)"}, 1, uR"(C:\X)"},
        {"...but its full path", {u"readme", uR"(c:\x\y.txt)"}, 0, u"\\README\r\nC:\\X\\Y.TXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(JOINED_LINES(PATH_LINES(c.names, c.check).lines), c.lines) << c.what;
}

// The text box and the clipboard take the forms chosen; the file dialog
// keeps the name as the user picked it, on the drive it was picked from.
TEST(PathForms, TextSetShowsTheFormsAndTheDialogKeepsTheLocalFolder) {
    struct Case {
        const char* what;
        const char16_t* file_name;
        int check;
        PATH_FORMS forms;
        const char16_t* init_dir;
        const char16_t* text;
    };
    const Case cases[] = {
        {"network, full path", uR"(x:\営業\2026\見積.xlsx)", 0, {true, false}, uR"(X:\営業\2026)",
         uR"(\\FILESRV\SHARE\営業\2026\見積.XLSX)"},
        {"network, folder", uR"(X:\D\A.TXT)", 1, {true, false}, uR"(X:\D)", uR"(\\FILESRV\SHARE\D)"},
        {"network, folder at the top of the share", uR"(X:\A.TXT)", 1, {true, false}, u"X:", uR"(\\FILESRV\SHARE)"},
        {"network, SUBST", uR"(S:\A.TXT)", 0, {true, false}, u"S:", uR"(C:\DIR\A.TXT)"},
        {"network, local", uR"(C:\A\B.TXT)", 0, {true, false}, uR"(C:\A)", uR"(C:\A\B.TXT)"},
        {"network off", uR"(X:\D\A.TXT)", 0, {false, false}, uR"(X:\D)", uR"(X:\D\A.TXT)"},
        {"mail", uR"(c:\my docs\a b.txt)", 0, {false, true}, uR"(C:\MY DOCS)", uR"(<C:\MY DOCS\A B.TXT>)"},
        {"both", uR"(X:\営業\見積 2026.xlsx)", 0, {true, true}, uR"(X:\営業)",
         uR"(<\\FILESRV\SHARE\営業\見積 2026.XLSX>)"},
        {"both, folder", uR"(X:\D\A.TXT)", 1, {true, true}, uR"(X:\D)", uR"(<\\FILESRV\SHARE\D>)"},
        // An empty folder text still leaves the text box alone: no "<>".
        {"mail, no folder", u"readme", 1, {false, true}, u"", u""},
    };
    for (const Case& c : cases) {
        FakeDrives drives = OFFICE_DRIVES();
        const TEXT_SET_RESULT r = TEXT_SET_DERIVE(c.file_name, c.check, c.forms, &drives);
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(r.runs);
        EXPECT_EQ(r.init_dir, c.init_dir);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(TEXT_OF(r.label), c.check ? PATH_LABEL : FILE_LABEL);
    }
}

TEST(PathForms, EveryLineIsConvertedAndWrappedAndEachShareFolderListedOnce) {
    struct Case {
        const char* what;
        std::vector<std::u16string> names;
        int check;
        PATH_FORMS forms;
        const char16_t* lines;
    };
    const Case cases[] = {
        // X: and Y: are two letters for one share.
        {"two letters, one share folder", {uR"(X:\D\A.TXT)", uR"(Y:\D\B.TXT)"}, 1, {true, false},
         uR"(\\FILESRV\SHARE\D)"},
        {"...two lines without the network form", {uR"(X:\D\A.TXT)", uR"(Y:\D\B.TXT)"}, 1, {false, false},
         u"X:\\D\r\nY:\\D"},
        {"full paths", {uR"(X:\D\A.TXT)", uR"(Y:\D\B.TXT)", uR"(C:\E\C.TXT)"}, 0, {true, false},
         u"\\\\FILESRV\\SHARE\\D\\A.TXT\r\n\\\\FILESRV\\SHARE\\D\\B.TXT\r\nC:\\E\\C.TXT"},
        {"every line wrapped", {uR"(C:\A\1.TXT)", uR"(C:\B\2.TXT)"}, 0, {false, true},
         u"<C:\\A\\1.TXT>\r\n<C:\\B\\2.TXT>"},
        {"folders once, then wrapped", {uR"(X:\D\A.TXT)", uR"(Y:\D\B.TXT)", uR"(S:\C.TXT)"}, 1, {true, true},
         u"<\\\\FILESRV\\SHARE\\D>\r\n<C:\\DIR>"},
        {"a name without a folder gives no line, wrapped or not", {u"readme", uR"(C:\X\Y.TXT)"}, 1, {false, true},
         uR"(<C:\X>)"},
    };
    for (const Case& c : cases) {
        FakeDrives drives = OFFICE_DRIVES();
        EXPECT_EQ(JOINED_LINES(PATH_LINES(c.names, c.check, c.forms, &drives).lines), c.lines) << c.what;
    }
}

// The file dialog's pick: TEXT_SET derives the text, and the folder the
// dialog opens in next, in the name's own case.
TEST(KeepsCase, TextSetKeepsTheCaseOfAPickInACaseSensitiveFolder) {
    FakeDrives drives = CASE_DRIVES();
    const TEXT_SET_RESULT full = TEXT_SET_DERIVE(uR"(C:\src\Proj\Makefile)", 0, {}, &drives);
    EXPECT_EQ(full.text, uR"(C:\src\Proj\Makefile)");
    EXPECT_EQ(full.init_dir, uR"(C:\src\Proj)");
    const TEXT_SET_RESULT folder = TEXT_SET_DERIVE(uR"(C:\src\Proj\Makefile)", 1, {false, true}, &drives);
    EXPECT_EQ(folder.text, uR"(<C:\src\Proj>)");
    // At the next start the stored text, in its own case, still comes from
    // the stored name, with no folder asked while the program starts.
    FakeDrives at_start = OFFICE_DRIVES();
    EXPECT_EQ(NAME_AT_START(uR"(C:\src\Proj\Makefile)", uR"(C:\src\Proj\Makefile)", &at_start),
              uR"(C:\src\Proj\Makefile)");
    EXPECT_EQ(NAME_AT_START(uR"(<C:\src\Proj>)", uR"(C:\src\Proj\Makefile)", &at_start), uR"(C:\src\Proj\Makefile)");
    EXPECT_TRUE(at_start.folders_asked.empty());
}

}  // namespace
}  // namespace kestrune
