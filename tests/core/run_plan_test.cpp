#include "core/run_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        const TAIL_READING reading = READ_TAIL(c.tail);
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(reading);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!run.conflict.empty(), c.conflict);
        EXPECT_EQ(reading.asks == TAIL_ASKS::COPY_NAMES, !c.conflict);
        EXPECT_EQ(reading.ends, c.ends);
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
        const TAIL_READING reading = READ_TAIL(c.tail);
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(reading);
        SCOPED_TRACE(TO_UTF8(c.tail));
        EXPECT_EQ(reading.asks, TAIL_ASKS::COPY_NAMES);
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
            {u"report~1.xls", uR"(C:\Users\Public\Documents\report~1.xls)"},
        };
        for (const auto& [given, full] : answers) {
            if (name == given) return full;
        }
        return {};  // as GetFullPathNameW fails, for a name too long
    }
    // The short names the folder's files have, as GetLongPathNameW reads
    // them back; any other name has no long form here.
    std::u16string LONG_NAME(std::u16string_view name) override {
        long_asked.emplace_back(name);
        const std::pair<const char16_t*, const char16_t*> answers[] = {
            {uR"(C:\PROGRA~1\REPORT~1.XLS)", uR"(C:\Program Files\Quarterly Report.xls)"},
            {uR"(C:\Users\Public\Documents\report~1.xls)", uR"(C:\Users\Public\Documents\Quarterly Report.xls)"},
            {uR"(\\?\C:\PROGRA~1\REPORT~1.XLS)", uR"(\\?\C:\Program Files\Quarterly Report.xls)"},
        };
        for (const auto& [given, full] : answers) {
            if (name == given) return full;
        }
        return {};
    }
    std::vector<std::u16string> asked, long_asked;
};
// Short (8.3) names, as a batch file's %~s1 or an old tool hands them
// over, are copied in their long form, which a colleague can read; a name
// with no long form stays as given, and a name without "~" costs no call.
TEST(CommandLineRun, AShortNameIsCopiedInItsLongForm) {
    const struct {
        const char* what;
        const char16_t* tail;
        const char16_t* file_name;  // the dialog's, and INFILE's name
        const char16_t* copied;
        std::vector<std::u16string> long_asked;
    } cases[] = {
        {"a short name", uR"(/fe C:\PROGRA~1\REPORT~1.XLS)", uR"(C:\PROGRAM FILES\QUARTERLY REPORT.XLS)",
         uR"(C:\PROGRAM FILES\QUARTERLY REPORT.XLS)", {uR"(C:\PROGRA~1\REPORT~1.XLS)"}},
        {"its folder", uR"(/pe C:\PROGRA~1\REPORT~1.XLS)", uR"(C:\PROGRAM FILES\QUARTERLY REPORT.XLS)",
         uR"(C:\PROGRAM FILES)", {uR"(C:\PROGRA~1\REPORT~1.XLS)"}},
        {"in the mail form", uR"(/fem C:\PROGRA~1\REPORT~1.XLS)", uR"(C:\PROGRAM FILES\QUARTERLY REPORT.XLS)",
         uR"(<C:\PROGRAM FILES\QUARTERLY REPORT.XLS>)", {uR"(C:\PROGRA~1\REPORT~1.XLS)"}},
        {"written with slashes", u"/fe C:/PROGRA~1/REPORT~1.XLS", uR"(C:\PROGRAM FILES\QUARTERLY REPORT.XLS)",
         uR"(C:\PROGRAM FILES\QUARTERLY REPORT.XLS)", {uR"(C:\PROGRA~1\REPORT~1.XLS)"}},
        {"a long-path name", uR"(/fe \\?\C:\PROGRA~1\REPORT~1.XLS)", uR"(\\?\C:\PROGRAM FILES\QUARTERLY REPORT.XLS)",
         uR"(\\?\C:\PROGRAM FILES\QUARTERLY REPORT.XLS)", {uR"(\\?\C:\PROGRA~1\REPORT~1.XLS)"}},
        {"made full first", u"/fe report~1.xls", uR"(C:\USERS\PUBLIC\DOCUMENTS\QUARTERLY REPORT.XLS)",
         uR"(C:\USERS\PUBLIC\DOCUMENTS\QUARTERLY REPORT.XLS)", {uR"(C:\Users\Public\Documents\report~1.xls)"}},
        {"no such file", uR"(/fe C:\NOSUCH~1\A.TXT)", uR"(C:\NOSUCH~1\A.TXT)", uR"(C:\NOSUCH~1\A.TXT)",
         {uR"(C:\NOSUCH~1\A.TXT)"}},
        {"a share without short names", uR"(/fe \\srv\sh\Notes~2026.txt)", uR"(\\SRV\SH\NOTES~2026.TXT)",
         uR"(\\SRV\SH\NOTES~2026.TXT)", {uR"(\\srv\sh\Notes~2026.txt)"}},
        {"no ~, no call", uR"(/fe C:\Program Files\a.txt C:\b.txt)", uR"(C:\PROGRAM FILES\A.TXT)",
         u"C:\\PROGRAM FILES\\A.TXT\r\nC:\\B.TXT", {}},
        {"a device is no file", u"/fe nul", u"NUL", uR"(\NUL)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PromptFolder prompt;
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), {}, nullptr, &prompt);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_EQ(prompt.long_asked, c.long_asked);
    }
}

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
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), {}, nullptr, &prompt);
        EXPECT_EQ(run.file_name, c.file_name);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_EQ(prompt.asked, c.asked);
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
        {"the names alone", u"/besn", u"/ben", {uR"(C:\a\x.txt)", uR"(D:\b c\y.txt)"}, {true, true}, u"X.TXT",
         u"X.TXT\r\nY.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::u16string send_to_tail = c.send_to_switches;
        for (const std::u16string& name : c.selected) send_to_tail += u" \"" + name + u"\"";
        FakeDrives drives = OFFICE_DRIVES(), send_to_drives = OFFICE_DRIVES();
        const TAIL_READING reading = READ_TAIL(c.tail), send_to_reading = READ_TAIL(send_to_tail);
        const RUN_PLAN run = PLAN_SELECTION_RUN(reading, c.selected, c.stored, &drives);
        const RUN_PLAN send_to = PLAN_COMMAND_LINE_RUN(send_to_reading, c.stored, &send_to_drives);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_EQ(run.conflict, send_to.conflict);
        EXPECT_EQ(reading.asks == TAIL_ASKS::COPY_SELECTION, send_to_reading.asks == TAIL_ASKS::COPY_NAMES);
        EXPECT_EQ(reading.ends, send_to_reading.ends);
        EXPECT_EQ(run.check_value, send_to.check_value);
        EXPECT_EQ(run.file_name, send_to.file_name);
        EXPECT_EQ(run.init_dir, send_to.init_dir);
        EXPECT_EQ(run.label, send_to.label);
        EXPECT_EQ(run.text, send_to.text);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), JOINED_LINES(send_to.clipboard_lines));
        EXPECT_EQ(run.forms.network, send_to.forms.network);
        EXPECT_EQ(run.forms.mail, send_to.forms.mail);
        EXPECT_EQ(run.links, send_to.links);
    }
}

// The names alone (B, Send To's 「ファイル名をコピー」), as a column of a
// spreadsheet takes them: each file's or folder's name without its folder,
// one line for each name in the order given, two of one name twice, in
// capitals unless case tells the file apart. The network and mail forms
// have nothing to do with a name, and a name is no link.
TEST(CommandLineRun, CopiesTheFilesNamesAlone) {
    const struct {
        const char* what;
        const char16_t* tail;
        PATH_FORMS stored;
        const char16_t* shown;   // Text1
        const char16_t* copied;  // the clipboard
    } cases[] = {
        {"three files, as Explorer passes them", uR"(/ben "C:\Users\Public\Report 2026.xlsx" C:\a\b.txt "D:\x y\z")", {},
         uR"(REPORT 2026.XLSX)", u"REPORT 2026.XLSX\r\nB.TXT\r\nZ"},
        {"a folder's own name", uR"(/be C:\Users\Public\Documents)", {}, u"DOCUMENTS", u"DOCUMENTS"},
        {"one name in two folders, twice", uR"(/be C:\a\x.txt C:\b\x.txt)", {}, u"X.TXT", u"X.TXT\r\nX.TXT"},
        {"the forms stored", uR"(/be X:\D\A.TXT C:\E\B.TXT)", {true, true}, u"A.TXT", u"A.TXT\r\nB.TXT"},
        {"the forms asked for", uR"(/beum X:\D\A.TXT)", {}, u"A.TXT", u"A.TXT"},
        {"a drive's root has no name", uR"(/be "D:\" C:\a.txt)", {}, u"", u"A.TXT"},
        {"a share's root is its share", uR"(/be \\srv\Share)", {}, u"SHARE", u"SHARE"},
        {"a WSL share keeps its case", uR"(/be \\wsl$\Ubuntu\home\Me\Notes.md)", {}, u"Notes.md", u"Notes.md"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDrives drives = OFFICE_DRIVES();
        const TAIL_READING reading = READ_TAIL(c.tail);
        ASSERT_TRUE(reading.file_names);
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(reading, c.stored, &drives);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(JOINED_LINES(run.clipboard_lines), c.copied);
        EXPECT_FALSE(run.links);
        EXPECT_EQ(TEXT_OF(run.label), FILE_LABEL);
        EXPECT_EQ(run.check_value, 0);
        // The dialog and INFILE's name keep the whole first name.
        EXPECT_FALSE(run.file_name.empty());
        EXPECT_EQ(drives.connection_questions, 0);
    }
    // Nothing with a name of its own: nothing to copy, and why.
    const struct {
        const char16_t* tail;
        bool nothing;
    } empty_copies[] = {
        {uR"(/be "D:\")", true}, {uR"(/ben "D:\" "E:\")", true}, {uR"(/be "D:\" C:\a.txt)", false},
        {uR"(/pe nul)", false} /* the paths' own rule: as before */, {uR"(/pb C:\a.txt)", false} /* the conflict's */,
    };
    for (const auto& c : empty_copies) {
        const TAIL_READING reading = READ_TAIL(c.tail);
        EXPECT_EQ(NO_FILE_NAMES_TEXT(reading, PLAN_COMMAND_LINE_RUN(reading)),
                  c.nothing ? u"コピーできるファイル名がないため、何もコピーしていません。\r\n"
                              u"ドライブそのものには、ファイル名がありません。"
                            : u"")
            << TO_UTF8(c.tail);
    }
    // The mail form's links stay for the paths.
    EXPECT_TRUE(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/fem C:\a.txt)")).links);
    EXPECT_EQ(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/be C:\a\x.txt)")).file_name, uR"(C:\A\X.TXT)");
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
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), c.stored, &drives);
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
        const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(c.tail), c.stored, &drives);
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
        const RUN_PLAN selected =
            PLAN_SELECTION_RUN(reading, MADE_FULL(reading.names, nullptr), c.stored, &selection_drives);
        EXPECT_EQ(JOINED_LINES(selected.clipboard_lines), c.copied);
    }
}

}  // namespace
}  // namespace kestrune
