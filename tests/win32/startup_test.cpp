// A copy-and-exit run (switch E), which creates no window.
#include "app/run_program.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/explorer_selection.h"
#include "core/texts.h"
#include "main_window/main_window.h"
#include "platform/full_names.h"
#include "platform/message_box.h"
#include "core/text.h"
#include "platform/wide.h"
#include "shortcut_support.h"
#include "u16_print.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::CLIPBOARD_TEXT;
using test::DialogAnswerer;
using test::MemorySettings;

// The window is never shown: only the copied text and the name it was
// derived from are stored, and the place where the user last left the
// window stays, or stays absent.
TEST(CopyAndEnd, CopiesAndStoresTheTextAloneLeavingThePositionAsItWas) {
    const std::map<std::u16string, std::u16string> before[] = {
        {{u"Top", u"1500"}, {u"Left", u"-300"}, {u"INFILE", u"earlier"}},
        {},
    };
    for (const auto& stored : before) {
        SCOPED_TRACE(stored.empty() ? "nothing stored" : "a position stored");
        MemorySettings settings;
        settings.values = stored;
        test::SET_CLIPBOARD_TEXT(L"OLD");
        EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/pe a:\command.com)")), settings), 0);
        EXPECT_EQ(CLIPBOARD_TEXT(), L"A:");
        ASSERT_EQ(settings.writes.size(), 2u);
        EXPECT_EQ(settings.writes[0], std::make_pair(std::u16string(u"INFILE"), std::u16string(u"A:")));
        EXPECT_EQ(settings.writes[1], std::make_pair(std::u16string(u"FILENAME"), std::u16string(uR"(A:\COMMAND.COM)")));
        std::map<std::u16string, std::u16string> after = stored;
        after[u"INFILE"] = u"A:";
        after[u"FILENAME"] = uR"(A:\COMMAND.COM)";
        EXPECT_EQ(settings.values, after);
    }
}

// The mail form, stored (as a Send To shortcut's "/fe" finds it) or asked
// for by the switch, puts each copied path on the clipboard as a link too.
TEST(CopyAndEnd, CarriesEachPathAsALinkInTheMailForm) {
    const std::vector<test::HTML_LINE> links = {{true, "file:///C:/X/A%20B.TXT", "C:\\X\\A B.TXT", true},
                                                {true, "file://SRV/SH/C.TXT", "\\\\SRV\\SH\\C.TXT", true}};
    const struct {
        const char* what;
        const char16_t* tail;
        PATH_FORMS stored;
        std::optional<std::vector<test::HTML_LINE>> lines;
    } runs[] = {
        {"M", uR"(/fem "c:\x\a b.txt" \\srv\sh\c.txt)", {}, links},
        {"the mail form stored", uR"(/fe "c:\x\a b.txt" \\srv\sh\c.txt)", {false, true}, links},
        {"neither", uR"(/fe "c:\x\a b.txt" \\srv\sh\c.txt)", {}, std::nullopt},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        MemorySettings settings;
        test::SET_CLIPBOARD_TEXT(L"OLD");
        EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(run.tail), run.stored), settings), 0);
        EXPECT_EQ(test::CLIPBOARD_HTML_LINES(), run.lines);
    }
}

// With the notice, as a run from the program's own shortcuts asks for it,
// the copied lines are shown once the clipboard holds them and the settings
// are stored; a copy that failed shows its message and no notice.
std::vector<std::u16string> NOTICED;
std::size_t STORED_WHEN_NOTICED = 0;
MemorySettings* NOTICE_SETTINGS = nullptr;
TEST(CopyAndEnd, ShowsTheNoticeAfterTheCopyAndTheStore) {
    const NoticeFn notice = [](const std::vector<std::u16string>& lines) {
        NOTICED = lines;
        STORED_WHEN_NOTICED = NOTICE_SETTINGS->writes.size();
        EXPECT_EQ(CLIPBOARD_TEXT(), L"<C:\\X\\A.TXT>\r\n<C:\\Y\\B.TXT>");
    };
    MemorySettings settings;
    NOTICE_SETTINGS = &settings;
    NOTICED.clear();
    EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/femn c:\x\a.txt c:\y\b.txt)")), settings, {}, notice), 0);
    EXPECT_EQ(NOTICED, (std::vector<std::u16string>{uR"(<C:\X\A.TXT>)", uR"(<C:\Y\B.TXT>)"}));
    EXPECT_EQ(STORED_WHEN_NOTICED, 2u);  // INFILE and FILENAME

    NOTICED.clear();
    test::ClipboardHolder holder(2000);
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/fen c:\x\y.txt)")), settings, {}, notice), 1);
    ASSERT_TRUE(box.DONE());
    EXPECT_TRUE(NOTICED.empty());
    NOTICE_SETTINGS = nullptr;
}

TEST(CopyAndEnd, ABusyClipboardIsReportedAndEndsWithCodeOne) {
    MemorySettings settings;
    test::SET_CLIPBOARD_TEXT(L"OLD");
    int code = 0;
    {
        test::ClipboardHolder holder(2000);
        DialogAnswerer box(test::PRESS_BUTTON(IDOK));
        code = COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/fe c:\x\y.txt)")), settings);
        ASSERT_TRUE(box.DONE());
        EXPECT_EQ(box.text, WIDE(TEXT_OF(TEXT_ID::CLIPBOARD_BUSY)));
        EXPECT_EQ(box.title, L"Kestrune");
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    EXPECT_EQ(settings.values[u"INFILE"], uR"(C:\X\Y.TXT)");  // the close still stores
}

TEST(CopyAndEnd, ACopyThatFailsOnceTheClipboardIsOpenIsReportedAndEndsWithCodeOne) {
    MemorySettings settings;
    test::SET_CLIPBOARD_TEXT(L"OLD");
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    const int code = COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/fe c:\x\y.txt)")), settings,
                                  test::ClipboardStandIns::CALLS({CF_UNICODETEXT}));
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text, WIDE(TEXT_OF(TEXT_ID::CLIPBOARD_NOT_SET)) + L"\r\n" + WIDE(SYSTEM_ERROR_TEXT(ERROR_NOT_ENOUGH_MEMORY)));
    EXPECT_EQ(box.title, L"Kestrune");
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(test::ClipboardStandIns::MEMORY_ACCOUNTED_FOR());
    EXPECT_EQ(settings.values[u"INFILE"], uR"(C:\X\Y.TXT)");  // the close still stores
}

TEST(CopyAndEnd, SettingsThatCannotBeStoredEndWithCodeOne) {
    MemorySettings settings;
    settings.fail_with = ERROR_ACCESS_DENIED;
    DialogAnswerer box(test::PRESS_BUTTON(IDOK));
    EXPECT_EQ(COPY_AND_END(PLAN_COMMAND_LINE_RUN(READ_TAIL(uR"(/e c:\x\y.txt)")), settings), 1);
    ASSERT_TRUE(box.DONE());
    EXPECT_EQ(box.text.substr(0, box.text.find(L"\r\n")), WIDE(TEXT_OF(TEXT_ID::SETTINGS_NOT_SAVED)));
    EXPECT_EQ(CLIPBOARD_TEXT(), L"C:\\X\\Y.TXT");
}

// A stand-in for TerminateProcess that records how it was asked, and what
// the settings held then, and lets the process go on.
struct Terminated {
    UINT code = 0;
    std::size_t settings_written = 0;
};
std::optional<Terminated> TERMINATED;
const MemorySettings* WATCHED_SETTINGS = nullptr;
BOOL WINAPI RECORD_TERMINATE(HANDLE process, UINT code) {
    EXPECT_EQ(process, GetCurrentProcess());
    TERMINATED = Terminated{code, WATCHED_SETTINGS ? WATCHED_SETTINGS->writes.size() : 0};
    return TRUE;
}

// A start with S whose reading of Explorer's selection is stuck in a call
// ends with TerminateProcess, never through ExitProcess, whose DLL clean-up
// could wait for a lock the stuck thread holds: with E at once, with its
// exit code; without E once its window has closed and stored its settings.
// Otherwise the run returns its code as any run does.
TEST(EndRun, AReadingLeftRunningEndsTheProcessOnceNothingIsLeftToDo) {
    for (const bool left_running : {true, false}) {
        SCOPED_TRACE(left_running ? "left running" : "ended");
        TERMINATED.reset();
        EXPECT_EQ(END_RUN(EXIT_NOTHING_TO_COPY, left_running, RECORD_TERMINATE), EXIT_NOTHING_TO_COPY);
        EXPECT_EQ(TERMINATED.has_value(), left_running);
        EXPECT_EQ(TERMINATED.value_or(Terminated{static_cast<UINT>(EXIT_NOTHING_TO_COPY)}).code,
                  static_cast<UINT>(EXIT_NOTHING_TO_COPY));

        // Without E: the window the start opened, closed by the user.
        MemorySettings settings;
        WATCHED_SETTINGS = &settings;
        TERMINATED.reset();
        MainWindow mf(settings);
        ASSERT_TRUE(mf.CREATE(GetModuleHandleW(nullptr)));
        mf.LOAD_NORMAL();
        mf.LOAD_COMMON_TAIL();
        ShowWindow(mf.WINDOW(), SW_SHOWNORMAL);
        PostMessageW(mf.WINDOW(), WM_CLOSE, 0, 0);
        EXPECT_EQ(RUN_UNTIL_CLOSED(mf.WINDOW(), left_running, RECORD_TERMINATE), 0);
        WATCHED_SETTINGS = nullptr;
        EXPECT_EQ(TERMINATED.has_value(), left_running);
        if (!TERMINATED) continue;
        EXPECT_EQ(TERMINATED->code, 0u);
        // The place, the text and the file name were stored before.
        EXPECT_EQ(TERMINATED->settings_written, 4u);
        EXPECT_EQ(settings.writes.size(), 4u);
    }
}

// Names without a drive are read as Windows reads them, against the current
// folder and its drive.
TEST(SystemFullNames, ReadANameAgainstTheCurrentFolder) {
    wchar_t before[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, before), 0u);
    wchar_t system_folder[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system_folder, MAX_PATH), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(system_folder));
    ASSERT_TRUE(SetEnvironmentVariableW(L"=Z:", LR"(Z:\tmp)"));
    const std::u16string here = U16(system_folder);
    SystemFullNames names;
    const struct {
        std::u16string name;
        std::u16string full;
    } cases[] = {
        {u"REPORT.TXT", here + uR"(\REPORT.TXT)"},
        {uR"(.\SUB\..\REPORT.TXT)", here + uR"(\REPORT.TXT)"},
        {uR"(\DIR\A.TXT)", here.substr(0, 2) + uR"(\DIR\A.TXT)"},
        // Another drive's own current folder, as cmd keeps it in "=Z:".
        {u"Z:A.TXT", uR"(Z:\tmp\A.TXT)"},
        // A device names no file.
        {u"NUL", uR"(\\.\NUL)"},
    };
    for (const auto& c : cases) EXPECT_EQ(names.FULL_NAME(c.name), c.full) << WIDE(c.name.substr(0, 40));
    SetEnvironmentVariableW(L"=Z:", nullptr);
    SetCurrentDirectoryW(before);
}

// A short (8.3) name of a real file, as GetShortPathNameW gives it, is
// copied in its long form, and so is its folder; a short name of no file
// stays as given.
TEST(SystemFullNames, GiveAShortNameItsLongForm) {
    test::ScratchFolder scratch;
    const std::wstring folder = scratch.PATH() + L"\\Quarterly Reports 2026";
    const std::wstring file = folder + L"\\Summary of the year.xlsx";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(test::PUT_FILE_BYTES(file, "x"));
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(file.c_str(), buffer, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
    const std::wstring short_name(buffer, length);
    if (short_name.find(L'~') == std::wstring::npos) {
        GTEST_SKIP() << "the volume of " << TO_UTF8(U16(scratch.PATH())) << " makes no short names";
    }
    // The scratch folder's own path may be short already: the long form is
    // what Windows reads back for the file.
    ASSERT_GT(GetLongPathNameW(file.c_str(), buffer, MAX_PATH), 0u);
    const std::u16string long_name = U16(buffer);
    SystemFullNames names;
    EXPECT_EQ(names.LONG_NAME(U16(short_name)), long_name);
    const RUN_PLAN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(u"/fe " + U16(short_name)), {}, nullptr, &names);
    EXPECT_EQ(run.file_name, UPPER_TEXT(long_name));
    EXPECT_EQ(run.text, UPPER_TEXT(long_name));
    const RUN_PLAN folder_run = PLAN_COMMAND_LINE_RUN(READ_TAIL(u"/pe " + U16(short_name)), {}, nullptr, &names);
    EXPECT_EQ(folder_run.text, UPPER_TEXT(long_name.substr(0, long_name.rfind(u'\\'))));
    const std::u16string gone = U16(folder) + u"\\NOSUCH~1.TXT";
    EXPECT_EQ(names.LONG_NAME(gone), u"");
    EXPECT_EQ(PLAN_COMMAND_LINE_RUN(READ_TAIL(u"/fe " + gone), {}, nullptr, &names).file_name, UPPER_TEXT(gone));
}

}  // namespace
}  // namespace kestrune
