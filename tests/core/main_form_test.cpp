#include "core/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/texts.h"
#include "core/number_text.h"
#include "core/text.h"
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

struct RunCase {
    const char* what;
    const char16_t* tail;
    bool conflict, ends;
    int check;
    const char16_t* file_name;
    const char16_t* init_dir;
    const std::u16string* label;
    const char16_t* text;
};

TEST(CommandLineRun, DerivesWhatIsCopied) {
    const RunCase cases[] = {
        {"help example", uR"(/pe a:\command.com)", false, true, 1, uR"(A:\COMMAND.COM)", u"A:", &PATH_LABEL, u"A:"},
        {"plain path", uR"(c:\x\y.txt)", false, false, 0, uR"(C:\X\Y.TXT)", uR"(C:\X)", &FILE_LABEL,
         uR"(C:\X\Y.TXT)"},
        {"F and E", uR"(/fe c:\x\y.txt)", false, true, 0, uR"(C:\X\Y.TXT)", uR"(C:\X)", &FILE_LABEL,
         uR"(C:\X\Y.TXT)"},
        // Windows reads "/" as "\" in a full name, and so does every form after it.
        {"slashes after switches", u"/pe C:/x/a.txt", false, true, 1, uR"(C:\X\A.TXT)", uR"(C:\X)", &PATH_LABEL,
         uR"(C:\X)"},
        {"slashes alone", u"C:/x/a.txt", false, false, 0, uR"(C:\X\A.TXT)", uR"(C:\X)", &FILE_LABEL, uR"(C:\X\A.TXT)"},
        {"a share in slashes", u"/fe //srv/sh/a.txt", false, true, 0, uR"(\\SRV\SH\A.TXT)", uR"(\\SRV\SH)", &FILE_LABEL,
         uR"(\\SRV\SH\A.TXT)"},
        {"conflict", uR"(/pfe c:\x\y.txt)", true, false, 0, u"", u"", &FILE_LABEL, u""},
    };
    for (const RunCase& c : cases) {
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail));
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run.conflict, c.conflict);
        EXPECT_EQ(run.copies, !c.conflict);
        EXPECT_EQ(run.ends, c.ends);
        EXPECT_EQ(run.check_value, c.check);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(run.init_dir, c.init_dir);
        EXPECT_EQ(TEXT_OF(run.label), *c.label);
        EXPECT_EQ(run.text, c.text);
    }
}

// As Explorer's Send To, a drop onto the program's icon and cmd hand files
// over: a name with blanks in quotes, one name for each selected file. The
// window and the dialog take the first name; the clipboard gets them all.
TEST(CommandLineRun, ShowsTheFirstNameAndCopiesEveryOne) {
    struct Case {
        const char16_t* tail;
        const char16_t* file_name;  // the dialog's FileName, and what TEXT_SET derives from
        const char16_t* init_dir;
        const char16_t* shown;      // Text1
        const char16_t* copied;     // the clipboard
    };
    const Case cases[] = {
        {uR"(/fe "C:\Program Files\Sub Dir\x y.txt")", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)",
         uR"(C:\PROGRAM FILES\SUB DIR)", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)"},
        {uR"(/pe "C:\Program Files\Sub Dir\x y.txt")", uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)",
         uR"(C:\PROGRAM FILES\SUB DIR)", uR"(C:\PROGRAM FILES\SUB DIR)", uR"(C:\PROGRAM FILES\SUB DIR)"},
        {uR"(/fe "C:\a b\x.txt" "C:\c d\y.txt")", uR"(C:\A B\X.TXT)", uR"(C:\A B)", uR"(C:\A B\X.TXT)",
         u"C:\\A B\\X.TXT\r\nC:\\C D\\Y.TXT"},
        {uR"(/fe C:\a\x.txt C:\b\y.txt)", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A\X.TXT)",
         u"C:\\A\\X.TXT\r\nC:\\B\\Y.TXT"},
        {uR"(/fe C:\My Documents\x y.txt)", uR"(C:\MY DOCUMENTS\X Y.TXT)", uR"(C:\MY DOCUMENTS)",
         uR"(C:\MY DOCUMENTS\X Y.TXT)", uR"(C:\MY DOCUMENTS\X Y.TXT)"},
        // Folders: each once, where it first appears.
        {uR"(/pe C:\a\x.txt "C:\b c\y.txt" C:\a\z.txt c:\B C\w.txt)", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A)",
         u"C:\\A\r\nC:\\B C"},
        // Dropped onto the program's icon: no switches, one quoted name or several.
        {uR"("C:\a b\x.txt")", uR"(C:\A B\X.TXT)", uR"(C:\A B)", uR"(C:\A B\X.TXT)", uR"(C:\A B\X.TXT)"},
        {uR"(C:\a\x.txt "C:\c d\y.txt")", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A\X.TXT)",
         u"C:\\A\\X.TXT\r\nC:\\C D\\Y.TXT"},
        // A second blank after the switches, as a Send To shortcut whose
        // arguments end in a blank writes it: the same as one.
        {u"/fe  C:\\a\\x.txt", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A\X.TXT)", uR"(C:\A\X.TXT)"},
        {u"/pe \t C:\\a\\x.txt", uR"(C:\A\X.TXT)", uR"(C:\A)", uR"(C:\A)", uR"(C:\A)"},
    };
    for (const Case& c : cases) {
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail));
        SCOPED_TRACE(TO_UTF8(c.tail));
        EXPECT_TRUE(run.copies);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(run.init_dir, c.init_dir);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
    }
}

// A command prompt in C:\Users\Public\Documents, as GetFullPathNameW reads
// names against it (and D:'s own current folder, D:\Work); it notes every
// name it is asked about.
class PromptFolder final : public FullNames {
public:
    std::u16string FULL_NAME(std::u16string_view name) override {
        asked.emplace_back(name);
        // GetFullPathNameW keeps the case of what it is given.
        const std::pair<const char16_t*, const char16_t*> answers[] = {
            {u"report.txt", uR"(C:\Users\Public\Documents\report.txt)"},
            {uR"(.\sub\..\report.txt)", uR"(C:\Users\Public\Documents\report.txt)"},
            {uR"(\dir\a.txt)", uR"(C:\dir\a.txt)"},
            {u"d:a.txt", uR"(D:\Work\a.txt)"},
            {uR"(sub\b c.txt)", uR"(C:\Users\Public\Documents\sub\b c.txt)"},
            {u"a.txt b.txt", uR"(C:\Users\Public\Documents\a.txt b.txt)"},
            {u"/dir/a.txt", uR"(C:\dir\a.txt)"},
            {u"nul", uR"(\\.\nul)"},
            {u"con.txt", uR"(\\.\con)"},  // before Windows 11
        };
        for (const auto& [given, full] : answers) {
            if (name == given) return full;
        }
        return {};  // as GetFullPathNameW fails, for a name too long
    }
    std::vector<std::u16string> asked;
};

TEST(CommandLineRun, ANameWithoutADriveIsTheFileInTheCurrentFolder) {
    const struct {
        const char* what;
        const char16_t* tail;
        const char16_t* file_name;  // the dialog's
        const char16_t* copied;
        std::vector<std::u16string> asked;
    } cases[] = {
        {"a bare name", u"/fe report.txt", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)",
         uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", {u"report.txt"}},
        {"its folder", u"/pe report.txt", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", uR"(C:\USERS\PUBLIC\DOCUMENTS)",
         {u"report.txt"}},
        {"dots", uR"(/fe .\sub\..\report.txt)", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)",
         uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", {uR"(.\sub\..\report.txt)"}},
        {"rooted on the current drive", uR"(/fe \dir\a.txt)", uR"(C:\DIR\A.TXT)", uR"(C:\DIR\A.TXT)", {uR"(\dir\a.txt)"}},
        {"the current folder of another drive", u"/fe d:a.txt", uR"(D:\WORK\A.TXT)", uR"(D:\WORK\A.TXT)",
         {u"d:a.txt"}},
        {"no switches", u"report.txt", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)",
         uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)", {u"report.txt"}},
        // Every name of several; a full one is not asked about.
        {"several", uR"(/fe report.txt "sub\b c.txt" C:\x.txt)", uR"(C:\USERS\PUBLIC\DOCUMENTS\REPORT.TXT)",
         u"C:\\USERS\\PUBLIC\\DOCUMENTS\\REPORT.TXT\r\nC:\\USERS\\PUBLIC\\DOCUMENTS\\SUB\\B C.TXT\r\nC:\\X.TXT",
         {u"report.txt", uR"(sub\b c.txt)"}},
        // Unquoted, a second name without a drive is part of the first.
        {"two unquoted", u"/fe a.txt b.txt", uR"(C:\USERS\PUBLIC\DOCUMENTS\A.TXT B.TXT)",
         uR"(C:\USERS\PUBLIC\DOCUMENTS\A.TXT B.TXT)", {u"a.txt b.txt"}},
        // A name from the root of the current drive, "/" and all, is Windows' too.
        {"a name from the root in slashes", u"/fe /dir/a.txt", uR"(C:\DIR\A.TXT)", uR"(C:\DIR\A.TXT)", {u"/dir/a.txt"}},
        // Full names stay exactly as given.
        {"a drive path", uR"(/fe c:\x\..\y.txt)", uR"(C:\X\..\Y.TXT)", uR"(C:\X\..\Y.TXT)", {}},
        {"a share", uR"(/fe \\srv\sh\a.txt)", uR"(\\SRV\SH\A.TXT)", uR"(\\SRV\SH\A.TXT)", {}},
        {"a long-path name", uR"(/fe \\?\c:\a.txt)", uR"(\\?\C:\A.TXT)", uR"(\\?\C:\A.TXT)", {}},
        {"a long-path name keeps a slash", uR"(/fe \\?\c:\x/a.txt)", uR"(\\?\C:\X/A.TXT)", uR"(\\?\C:\X/A.TXT)", {}},
        // What cannot be made full stays as today's rules give it; so does
        // a name Windows reads as a device, which names no file.
        {"not made full", u"/fe other.txt", u"OTHER.TXT", uR"(\OTHER.TXT)", {u"other.txt"}},
        {"a device", u"/fe nul", u"NUL", uR"(\NUL)", {u"nul"}},
        {"a device with an extension", u"/fe con.txt", u"CON.TXT", uR"(\CON.TXT)", {u"con.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PromptFolder prompt;
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), {}, nullptr, &prompt);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_EQ(prompt.asked, c.asked);
    }
}

TEST(IsFullName, ADriveAndItsRootOrTwoSeparators) {
    for (const char16_t* full : {uR"(C:\)", uR"(c:\a.txt)", u"C:/a.txt", uR"(\\srv\sh)", uR"(\\?\C:\a)", uR"(\\.\COM1)",
                                 u"//srv/sh"}) {
        EXPECT_TRUE(IS_FULL_NAME(full)) << TO_UTF8(full);
    }
    for (const char16_t* relative : {u"", u"a.txt", uR"(.\a.txt)", uR"(..\a.txt)", uR"(\a.txt)", u"/a.txt", u"C:",
                                     u"C:a.txt", uR"(1:\a.txt)", u"\u00C4:\\a.txt"}) {
        EXPECT_FALSE(IS_FULL_NAME(relative)) << TO_UTF8(relative);
    }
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDrives drives = OFFICE_DRIVES();
        EXPECT_EQ(NAME_AT_START(c.text, c.name, c.lookups ? &drives : nullptr), c.dialog);
        EXPECT_EQ(drives.questions > 0, c.asks);
    }
}

// With S the names are the items selected in Explorer, and the tail's file
// text is not used: the run is planned as Send To's run with the same
// switches and those names, each in quotes as Explorer writes them, would be.
TEST(SelectionRun, IsPlannedAsSendToWithTheSameNames) {
    struct Case {
        const char* what;
        const char16_t* tail;              // the switches S came with
        const char16_t* send_to_switches;  // the same without S
        std::vector<std::u16string> selected;
        PATH_FORMS stored;
        const char16_t* shown;
        const char16_t* copied;
    };
    const Case cases[] = {
        {"one file", u"/fes", u"/fe", {uR"(C:\Users\Public\Report 2026.txt)"}, {},
         uR"(C:\USERS\PUBLIC\REPORT 2026.TXT)", uR"(C:\USERS\PUBLIC\REPORT 2026.TXT)"},
        {"the tail's file text is not used", uR"(/fes c:\other\file.txt)", u"/fe",
         {uR"(C:\a\x.txt)", uR"(D:\b\y.txt)"}, {}, uR"(C:\A\X.TXT)", u"C:\\A\\X.TXT\r\nD:\\B\\Y.TXT"},
        {"folders, each once", u"/pes", u"/pe", {uR"(C:\a\x.txt)", uR"(C:\b c\y.txt)", uR"(c:\A\z.txt)"}, {},
         uR"(C:\A)", u"C:\\A\r\nC:\\B C"},
        {"a folder selected", u"/fes", u"/fe", {uR"(C:\Users\Public\Documents)"}, {},
         uR"(C:\USERS\PUBLIC\DOCUMENTS)", uR"(C:\USERS\PUBLIC\DOCUMENTS)"},
        {"the stored forms", u"/fes", u"/fe", {uR"(x:\d\a.txt)", uR"(C:\e f\b.txt)"}, {true, true},
         uR"(<\\FILESRV\SHARE\D\A.TXT>)", u"<\\\\FILESRV\\SHARE\\D\\A.TXT>\r\n<C:\\E F\\B.TXT>"},
        {"U and M for the run", u"/SpEuM", u"/pEuM", {uR"(y:\d\a.txt)", uR"(X:\D\b.txt)"}, {},
         uR"(<\\FILESRV\SHARE\D>)", uR"(<\\FILESRV\SHARE\D>)"},
        {"without E the window opens", u"/s", u"/", {uR"(C:\a\x.txt)"}, {}, uR"(C:\A\X.TXT)", uR"(C:\A\X.TXT)"},
        {"P and F: the message, nothing copied", u"/pfs", u"/pf", {uR"(C:\a\x.txt)"}, {}, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::u16string send_to_tail = c.send_to_switches;
        for (const std::u16string& name : c.selected) send_to_tail += u" \"" + name + u"\"";
        FakeDrives drives = OFFICE_DRIVES(), send_to_drives = OFFICE_DRIVES();
        const COMMAND_LINE_RUN run = PLAN_SELECTION_RUN(SWITCH_PARSE(c.tail), c.selected, c.stored, &drives);
        const COMMAND_LINE_RUN send_to = PLAN_COMMAND_LINE_RUN(READ_TAIL(send_to_tail), c.stored, &send_to_drives);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_EQ(run.conflict, send_to.conflict);
        EXPECT_EQ(run.copies, send_to.copies);
        EXPECT_EQ(run.ends, send_to.ends);
        EXPECT_EQ(run.check_value, send_to.check_value);
        EXPECT_EQ(run.file_name, send_to.file_name);
        EXPECT_EQ(run.init_dir, send_to.init_dir);
        EXPECT_EQ(run.label, send_to.label);
        EXPECT_EQ(run.text, send_to.text);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), JOINED_LINES(send_to.clipboard_lines));
        EXPECT_EQ(run.forms.network, send_to.forms.network);
        EXPECT_EQ(run.forms.mail, send_to.forms.mail);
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
    for (const Case& c : cases) EXPECT_EQ(JOINED_LINES(PATH_LINES(c.names, c.check)), c.lines) << c.what;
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
        EXPECT_EQ(JOINED_LINES(PATH_LINES(c.names, c.check, c.forms, &drives)), c.lines) << c.what;
    }
}

// U and M turn a form on for the run, whatever is stored; the window shows
// the first name in the forms, the clipboard gets every one, and the dialog
// keeps the local name.
TEST(PathForms, SwitchesTurnTheFormsOnForTheRun) {
    struct Case {
        const char16_t* tail;
        PATH_FORMS stored;
        PATH_FORMS run;
        const char16_t* shown;
        const char16_t* copied;
    };
    const Case cases[] = {
        {uR"(/feu X:\D\A.TXT)", {}, {true, false}, uR"(\\FILESRV\SHARE\D\A.TXT)", uR"(\\FILESRV\SHARE\D\A.TXT)"},
        {uR"(/pem X:\D\A.TXT)", {}, {false, true}, uR"(<X:\D>)", uR"(<X:\D>)"},
        {uR"(/UMPE X:\D\A.TXT Y:\D\B.TXT)", {}, {true, true}, uR"(<\\FILESRV\SHARE\D>)", uR"(<\\FILESRV\SHARE\D>)"},
        {uR"(/fe X:\D\A.TXT)", {true, true}, {true, true}, uR"(<\\FILESRV\SHARE\D\A.TXT>)",
         uR"(<\\FILESRV\SHARE\D\A.TXT>)"},
        {uR"(/fem X:\D\A.TXT "C:\a b\c.txt")", {true, false}, {true, true}, uR"(<\\FILESRV\SHARE\D\A.TXT>)",
         u"<\\\\FILESRV\\SHARE\\D\\A.TXT>\r\n<C:\\A B\\C.TXT>"},
        {uR"(X:\D\A.TXT)", {}, {false, false}, uR"(X:\D\A.TXT)", uR"(X:\D\A.TXT)"},
        // U and M in the file text are file text.
        {uR"(/e X:\UM\A.TXT)", {}, {false, false}, uR"(X:\UM\A.TXT)", uR"(X:\UM\A.TXT)"},
    };
    for (const Case& c : cases) {
        FakeDrives drives = OFFICE_DRIVES();
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), c.stored, &drives);
        SCOPED_TRACE(TO_UTF8(c.tail));
        EXPECT_EQ(run.forms.network, c.run.network);
        EXPECT_EQ(run.forms.mail, c.run.mail);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_EQ(run.file_name.substr(0, 3), uR"(X:\)");
    }
}

// Where upper case would name another file, every form keeps the name's
// case: the text box, the dialog's name, the folder, the network and mail
// forms, each line of several; each folder is asked about once for the copy.
TEST(KeepsCase, EveryFormOfANameOnAWslShareOrInACaseSensitiveFolder) {
    const struct {
        const char* what;
        const char16_t* tail;
        PATH_FORMS stored;
        const char16_t* file_name;
        const char16_t* copied;
    } cases[] = {
        {"a WSL share", uR"(/fe \\wsl$\Ubuntu\home\Me\Notes.md)", {}, uR"(\\wsl$\Ubuntu\home\Me\Notes.md)",
         uR"(\\wsl$\Ubuntu\home\Me\Notes.md)"},
        {"its folder, in the mail form", uR"(/pem \\wsl.localhost\Ubuntu\home\Me\Notes.md)", {},
         uR"(\\wsl.localhost\Ubuntu\home\Me\Notes.md)", uR"(<\\wsl.localhost\Ubuntu\home\Me>)"},
        {"written with slashes", u"/fe //wsl$/Ubuntu/home/Me/Notes.md", {}, uR"(\\wsl$\Ubuntu\home\Me\Notes.md)",
         uR"(\\wsl$\Ubuntu\home\Me\Notes.md)"},
        {"a case-sensitive folder and its parent", uR"(/fe C:\src\Proj\Makefile C:\src\Readme.txt)", {},
         uR"(C:\src\Proj\Makefile)", u"C:\\src\\Proj\\Makefile\r\nC:\\SRC\\README.TXT"},
        {"folders, each once", uR"(/pe C:\src\Proj\a.c C:\src\Proj\b.c C:\src\Readme.txt)", {},
         uR"(C:\src\Proj\a.c)", u"C:\\src\\Proj\r\nC:\\SRC"},
        {"a drive mapped to WSL, in the network form", uR"(/fe L:\home\Me\Notes.md)", {true, false},
         uR"(L:\home\Me\Notes.md)", uR"(\\wsl$\Ubuntu\home\Me\Notes.md)"},
        {"a drive mapped to WSL, as typed", uR"(/fe L:\home\Me\Notes.md)", {}, uR"(L:\HOME\ME\NOTES.MD)",
         uR"(L:\HOME\ME\NOTES.MD)"},
        {"a local folder that is not case-sensitive", uR"(/fe C:\Users\Me\a.txt)", {}, uR"(C:\USERS\ME\A.TXT)",
         uR"(C:\USERS\ME\A.TXT)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDrives source = CASE_DRIVES();
        RememberedDrives drives(source);
        const COMMAND_LINE_RUN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), c.stored, &drives);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        const std::u16string first = c.copied;
        EXPECT_EQ(run.text, first.substr(0, first.find(u'\r')));
        std::vector<std::u16string> asked = source.folders_asked;
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());

        // Explorer's selection brings the same names in their own case.
        FakeDrives selection_source = source;
        RememberedDrives selection_drives(selection_source);
        const TAIL_READING reading = READ_TAIL(c.tail);
        const COMMAND_LINE_RUN selected = PLAN_SELECTION_RUN(reading.switches, MADE_FULL(reading.names, nullptr),
                                                             c.stored, &selection_drives);
        EXPECT_EQ(JOINED_LINES(selected.clipboard_lines), c.copied);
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

TEST(PositionFromText, KeepsWhatAWindowCanTakeAndReadsTheRestAsZero) {
    struct Case {
        const char16_t* text;
        int dpi;
        float twips;
    };
    const Case cases[] = {
        {u"1290", 96, 1290.0f},  {u"-555", 96, -555.0f},   {u"  7.5e2", 96, 750.0f},
        {u"abc", 96, 0.0f},      {u"", 96, 0.0f},          {u"NaN", 96, 0.0f},
        {u"-Infinity", 96, 0.0f}, {u"1e39", 96, 0.0f},     {u"-1e39", 96, 0.0f},
        {u"1e300", 96, 0.0f},    {u"491505", 96, 491505.0f},  // 32767 pixels
        {u"491520", 96, 0.0f},   {u"-491520", 96, -491520.0f}, // -32768 pixels
        {u"-491535", 96, 0.0f},  {u"491505", 192, 0.0f},   {u"245752", 192, 245752.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(POSITION_FROM_TEXT(c.text, c.dpi), c.twips) << TO_UTF8(c.text);
}

// A monitor without a taskbar: its work area is all of it.
MONITOR_AREA BARE(SCREEN_AREA area, bool primary = false) { return {area, area, primary}; }

TEST(ClampToMonitor, KeepsAWindowThatCanBeSeenWholeAndBringsTheRestIntoTheWorkArea) {
    struct Case {
        const char* what;
        WINDOW_POSITION in;
        float height, width;
        WINDOW_POSITION out;
    };
    // One 15360 x 11520 twips screen (1024 x 768 pixels at 96 dpi).
    const MONITOR_AREAS screen{BARE({0, 0, 15360, 11520}, true)};
    const Case cases[] = {
        {"inside", {100, 200}, 1500, 7000, {100, 200}},
        {"exactly on the edges", {10020, 8360}, 1500, 7000, {10020, 8360}},
        {"at the top-left corner", {0, 0}, 1500, 7000, {0, 0}},
        {"bottom edge below the screen", {11000, 200}, 1500, 7000, {10020, 200}},
        {"right edge beyond the screen", {100, 9000}, 1500, 7000, {100, 8360}},
        {"both", {11000, 9000}, 1500, 7000, {10020, 8360}},
        {"above and left of the screen", {-300, -400}, 1500, 7000, {0, 0}},
        {"above only", {-1, 200}, 1500, 7000, {0, 200}},
        {"far above and far left", {-400000, -400000}, 1500, 7000, {0, 0}},
        {"larger than the screen: title bar and left edge in reach", {0, 0}, 12000, 16000, {0, 0}},
        {"larger, stored beyond the bottom right", {5000, 5000}, 12000, 16000, {0, 0}},
        {"taller only, stored above", {-3000, 500}, 12000, 7000, {0, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, c.height, c.width, screen);
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
}

TEST(ClampToMonitor, KeepsClearOfATaskbarOnAnySideOnlyForAWindowItMoves) {
    struct Case {
        const char* what;
        SCREEN_AREA work;  // the screen less a 600 twips (40 pixels) taskbar
        WINDOW_POSITION in;
        WINDOW_POSITION out;
    };
    // The screen 15360 x 11520 as above; the window 1500 high, 7000 wide.
    const Case cases[] = {
        {"bottom bar: over it, stays", {0, 0, 15360, 10920}, {10020, 100}, {10020, 100}},
        {"bottom bar: beyond the screen, lands above the bar", {0, 0, 15360, 10920}, {11000, 100}, {9420, 100}},
        {"bottom bar: above the screen, to its top", {0, 0, 15360, 10920}, {-500, 100}, {0, 100}},
        {"top bar: over it, stays", {0, 600, 15360, 11520}, {0, 100}, {0, 100}},
        {"top bar: off the top, lands below the bar", {0, 600, 15360, 11520}, {-500, 100}, {600, 100}},
        {"top bar: beyond the bottom", {0, 600, 15360, 11520}, {11000, 100}, {10020, 100}},
        {"left bar: over it, stays", {600, 0, 15360, 11520}, {100, 0}, {100, 0}},
        {"left bar: off the left, lands right of the bar", {600, 0, 15360, 11520}, {100, -500}, {100, 600}},
        {"right bar: over it, stays", {0, 0, 14760, 11520}, {100, 8360}, {100, 8360}},
        {"right bar: beyond the right, lands left of the bar", {0, 0, 14760, 11520}, {100, 9000}, {100, 7760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, 1500, 7000, {{{0, 0, 15360, 11520}, c.work, true}});
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
    // Larger than the work area: flush with the work area's top and left,
    // whichever side the bar is on.
    const SCREEN_AREA works[] = {
        {0, 0, 15360, 10920}, {0, 600, 15360, 11520}, {600, 0, 15360, 11520}, {0, 0, 14760, 11520}};
    for (const SCREEN_AREA& work : works) {
        const WINDOW_POSITION p = CLAMP_TO_MONITOR({3000, 3000}, 12000, 16000, {{{0, 0, 15360, 11520}, work, true}});
        EXPECT_EQ(p.top, work.top);
        EXPECT_EQ(p.left, work.left);
    }
}

// Windows 10 and later draw the resize border on the left, right and bottom
// invisible: a window snapped against an edge has it beyond the edge.
TEST(ClampToMonitor, LetsTheInvisibleResizeBorderReachPastTheEdges) {
    struct Case {
        const char* what;
        WINDOW_POSITION in;
        WINDOW_POSITION out;
    };
    // The screen 15360 x 11520 with a bottom taskbar of 600; the window 1500
    // high, 7000 wide, its border 105 twips (7 pixels at 96 dpi).
    const MONITOR_AREAS screen{{{0, 0, 15360, 11520}, {0, 0, 15360, 10920}, true}};
    const Case cases[] = {
        {"snapped to the left edge: stays", {100, -105}, {100, -105}},
        {"snapped to the right edge: stays", {100, 8465}, {100, 8465}},
        {"its border below the screen's bottom: stays", {10125, 100}, {10125, 100}},
        {"left by more than the border: moved wholly into the work area", {100, -500}, {100, 0}},
        {"right by more than the border", {100, 9000}, {100, 8360}},
        {"below the screen by more than the border: above the taskbar", {11000, 100}, {9420, 100}},
        {"its top above the screen: no border there", {-50, 100}, {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, 1500, 7000, screen, 105);
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
    // A border measured wider than the window is taken as half its height:
    // the window is still moved when more than that is off the screen.
    EXPECT_EQ(CLAMP_TO_MONITOR({100, -700}, 1500, 7000, screen, 100000).left, -700.0f);
    EXPECT_EQ(CLAMP_TO_MONITOR({100, -800}, 1500, 7000, screen, 100000).left, 0.0f);
}

TEST(ClampToMonitor, UsesTheMonitorTheWindowLandsOn) {
    struct Case {
        const char* what;
        WINDOW_POSITION in;
        WINDOW_POSITION out;
    };
    // The primary monitor 15360 x 11520 at 0, 0 and one more on each side of
    // it, the one on the left reaching higher and lower, with its taskbar on
    // its left side. The window 1500 high, 7000 wide.
    const MONITOR_AREAS monitors{
        BARE({0, 0, 15360, 11520}, true),
        BARE({15360, 0, 34560, 16200}),                         // right, taller
        {{-19200, -2000, 0, 12400}, {-18600, -2000, 0, 12400}},  // left, negative coordinates
        BARE({0, -10800, 19200, 0}),                            // above
        BARE({0, 11520, 15360, 23040}),                         // below
    };
    const Case cases[] = {
        {"closed on the right monitor: stays there", {12000, 20000}, {12000, 20000}},
        {"right monitor, past its bottom", {16000, 20000}, {14700, 20000}},
        {"right monitor, past its right edge", {1000, 30000}, {1000, 27560}},
        {"left monitor: negative coordinates kept", {-1500, -15000}, {-1500, -15000}},
        {"left monitor, over its taskbar: kept", {-1500, -19200}, {-1500, -19200}},
        {"left monitor, past its bottom", {12000, -15000}, {10900, -15000}},
        {"left monitor, its top above the primary's", {-2000, -12000}, {-2000, -12000}},
        {"left monitor, above its top and left of its left edge", {-2500, -19500}, {-2000, -18600}},
        {"above the primary", {-9000, 2000}, {-9000, 2000}},
        {"above, past its right edge", {-9000, 15000}, {-9000, 12200}},
        {"above, past its top", {-11000, 2000}, {-10800, 2000}},
        {"below the primary", {15000, 2000}, {15000, 2000}},
        {"below, past its bottom", {22000, 2000}, {21540, 2000}},
        {"straddling, mostly on the primary: its right edge", {1000, 10000}, {1000, 8360}},
        {"straddling, mostly on the right monitor: its left edge", {1000, 14000}, {1000, 15360}},
        {"straddling the primary and the one above", {-500, 2000}, {0, 2000}},
        {"on no monitor, nearest the right one", {1000, 40000}, {1000, 27560}},
        {"on no monitor, below the right one", {20000, 25000}, {14700, 25000}},
        {"on no monitor, far left: right of the left one's taskbar", {1000, -40000}, {1000, -18600}},
        {"on no monitor, far above: on the top one", {-30000, 5000}, {-10800, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WINDOW_POSITION p = CLAMP_TO_MONITOR(c.in, 1500, 7000, monitors);
        EXPECT_EQ(p.top, c.out.top);
        EXPECT_EQ(p.left, c.out.left);
    }
    // Nothing known of the monitors: nothing to clamp to.
    const WINDOW_POSITION p = CLAMP_TO_MONITOR({50000, 50000}, 1500, 7000, {});
    EXPECT_EQ(p.top, 50000);
    EXPECT_EQ(p.left, 50000);
}

TEST(ClampToMonitor, ComparesInSinglePrecision) {
    // 16777217 is not a float: as a float sum the window fits exactly.
    const WINDOW_POSITION p = CLAMP_TO_MONITOR({16777216.0f, 0}, 1.0f, 1.0f, {BARE({0, 0, 10.0f, 16777217.0f})});
    EXPECT_EQ(p.top, 16777216.0f);
}

TEST(MonitorOf, PicksTheLargestOverlapElseTheNearest) {
    // The first monitor's taskbar takes its lower half: the choice goes by
    // the whole monitor, as Windows makes it.
    const MONITOR_AREAS monitors{
        {{0, 0, 100, 100}, {0, 0, 100, 50}}, BARE({100, 0, 300, 100}), BARE({-100, -50, 0, 150})};
    struct Case {
        const char* what;
        SCREEN_AREA window;
        int monitor;  // index, -1 for none
    };
    const Case cases[] = {
        {"inside the first", {10, 10, 50, 50}, 0},
        {"across two: the larger part", {80, 10, 140, 50}, 1},
        {"across two, equal parts: the first", {50, 10, 150, 50}, 0},
        {"across two, the larger part over the first's taskbar", {60, 60, 110, 90}, 0},
        {"on negative coordinates", {-90, -40, -10, 140}, 2},
        {"off to the right: nearest", {400, 10, 450, 50}, 1},
        {"off below the first", {30, 120, 70, 160}, 0},
        {"off to the far left: nearest", {-500, 0, -400, 50}, 2},
        {"no area, inside the second", {150, 50, 150, 50}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MONITOR_AREA* found = MONITOR_OF(monitors, c.window);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found - monitors.data(), c.monitor);
    }
    EXPECT_EQ(MONITOR_OF({}, {0, 0, 10, 10}), nullptr);
}

TEST(PrimaryWorkArea, IsWhereAWindowWithoutAStoredPlaceOpens) {
    const SCREEN_AREA left_bar{600, 0, 15360, 11520};
    const MONITOR_AREA primary{{0, 0, 15360, 11520}, left_bar, true};
    const MONITOR_AREA left = BARE({-19200, -2000, 0, 12400});
    const MONITOR_AREA top_bar{{0, -10800, 19200, 0}, {0, -10200, 19200, 0}};
    struct Case {
        const char* what;
        MONITOR_AREAS monitors;
        SCREEN_AREA work;
    };
    const Case cases[] = {
        {"the primary listed after a monitor left of it", {left, primary}, left_bar},
        {"the primary listed first", {primary, left}, left_bar},
        {"none marked primary: the first", {top_bar, left}, top_bar.work},
        {"no monitors", {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SCREEN_AREA work = PRIMARY_WORK_AREA(c.monitors);
        EXPECT_EQ(work.left, c.work.left);
        EXPECT_EQ(work.top, c.work.top);
        EXPECT_EQ(work.right, c.work.right);
        EXPECT_EQ(work.bottom, c.work.bottom);
    }
}

TEST(StoredPosition, RoundTripsAtTheSystemDpiOnEveryMonitor) {
    // Stored as twips at the system DPI, whatever the DPI of the monitor the
    // window stood on: every pixel position comes back exactly.
    for (const int system_dpi : {96, 120, 144, 168, 192, 240, 288}) {
        for (const int pixels : {-32768, -7681, -1921, -1, 0, 1, 7, 1279, 1920, 3839, 5759, 32767}) {
            const std::u16string stored = NUMBER_TO_TEXT(PIXELS_TO_TWIPS(pixels, system_dpi));
            EXPECT_EQ(TWIPS_TO_PIXELS(POSITION_FROM_TEXT(stored, system_dpi), system_dpi), pixels)
                << system_dpi << " dpi, " << pixels << " px stored as " << TO_UTF8(stored);
        }
    }
    // A single 96 dpi monitor keeps the figures it always had: 15 twips a pixel.
    EXPECT_EQ(NUMBER_TO_TEXT(PIXELS_TO_TWIPS(120, 96)), u"1800");
    EXPECT_EQ(NUMBER_TO_TEXT(PIXELS_TO_TWIPS(-7, 96)), u"-105");
}

TEST(MainFormArrange, KeepsTheDesignWhereTheFontFitsAndMakesRoomWhereItDoesNot) {
    struct Case {
        const char* what;
        int dpi;
        MF_FONT_MEASURES font;
        PIXEL_RECT label, check, text;
        int client_height;
    };
    // At 96 dpi the design is: label 4, 4, 61 x 17; check box 224, 4, 97 x 17;
    // text box 4, 24, 433 x 18; client 46 high.
    const Case cases[] = {
        {"Wine's default font: the design", 96, {13, 4, 40, 80}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 18}, 46},
        {"a line that just fits the text box", 96, {14, 4, 40, 80}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 18},
         46},
        {"Segoe UI 9 pt: a taller text box", 96, {16, 4, 45, 85}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 20},
         48},
        {"a line as tall as the row", 96, {17, 4, 40, 80}, {4, 4, 61, 17}, {224, 4, 97, 17}, {4, 24, 433, 21}, 49},
        {"text at 150 %: taller rows, the text box lower", 96, {26, 4, 59, 108}, {4, 4, 61, 26}, {224, 4, 108, 26},
         {4, 33, 433, 30}, 67},
        {"a wider label caption", 96, {13, 4, 75, 80}, {4, 4, 75, 17}, {224, 4, 97, 17}, {4, 24, 433, 18}, 46},
        {"144 dpi, default font scaled: the design", 144, {20, 6, 58, 120}, {6, 6, 92, 26}, {336, 6, 146, 26},
         {6, 36, 650, 27}, 69},
        {"144 dpi, a tall font", 144, {39, 6, 90, 160}, {6, 6, 92, 39}, {336, 6, 160, 39}, {6, 49, 650, 45}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MF_LAYOUT layout = MF_ARRANGE(c.dpi, c.font);
        const struct {
            const PIXEL_RECT& got;
            const PIXEL_RECT& expected;
        } controls[] = {{layout.Label1_0, c.label}, {layout.Check1, c.check}, {layout.Text1, c.text}};
        for (const auto& [got, expected] : controls) {
            EXPECT_EQ(got.left, expected.left);
            EXPECT_EQ(got.top, expected.top);
            EXPECT_EQ(got.width, expected.width);
            EXPECT_EQ(got.height, expected.height);
        }
        EXPECT_EQ(layout.client_height, c.client_height);
        // Whatever the font, every line fits whole and the rows do not meet.
        EXPECT_GE(layout.Text1.height - c.font.text_frame, c.font.line_height);
        EXPECT_GE(layout.Label1_0.height, c.font.line_height);
        EXPECT_GT(layout.Text1.top, layout.Label1_0.top + layout.Label1_0.height);
    }
}

TEST(FileDialogFailureText, GivesTheCodeInHexAsWindowsDocumentsIt) {
    const struct {
        unsigned code;
        const char16_t* shown;
    } cases[] = {{0x0002, u"0x0002"}, {0x3002, u"0x3002"}, {0xFFFF, u"0xFFFF"}, {0x12345, u"0x12345"}, {0, u"0x0000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FILE_DIALOG_FAILURE_TEXT(c.code),
                  u"ファイルの参照ダイアログを開けませんでした。エラー コード: " + std::u16string(c.shown));
    }
}

TEST(SizeRule, HeightSpringsBackAndWidthFollows) {
    // 96 dpi: Text1 at top 24, height 18, left 4 pixels; frame and menu 50 pixels.
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(96, 46, 24, 18, 4), 96);
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(200, 150, 24, 18, 4), 96);  // dragged taller
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(60, 10, 24, 18, 4), 96);    // dragged shorter
    EXPECT_EQ(SIZE_RULE_OUTER_HEIGHT(115, 46, 24, 18, 4), 115);  // menu wrapped: client stays 46
    EXPECT_EQ(SIZE_RULE_TEXT_WIDTH(444, 4), 436);
    EXPECT_EQ(SIZE_RULE_TEXT_WIDTH(8, 4), 0);
    EXPECT_EQ(SIZE_RULE_TEXT_WIDTH(3, 4), 0);  // never negative
}

}  // namespace
}  // namespace kestrune
