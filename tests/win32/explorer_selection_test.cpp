// Reading Explorer's selection for a start with S, through stand-ins for the
// shell's objects (tools/win32_common/explorer_stand_ins.h): a collection of
// the shell's windows, each a browser with its own window and an active view
// whose selection is an array of items or one data object. The reading code
// is the program's own, COM calls and all; only the objects it calls are
// made here, and CoCancelCall, which cannot interrupt a call within the
// process, is played by the stand-ins' own cancel.
#include "shell/explorer_selection.h"

#include "core/explorer_selection.h"
#include "core/texts.h"
#include "platform/message_box.h"
#include "platform/wide.h"
#include "win32_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "explorer_stand_ins.h"

namespace kestrune {
namespace {

using namespace stand_ins;

// What the reading gets in place of CoCreateInstance(CLSID_ShellWindows).
FakeShellWindows* SHELL_WINDOWS = nullptr;
HRESULT SHELL_WINDOWS_REFUSAL = S_OK;
int SHELL_WINDOWS_MADE = 0;
HRESULT STAND_IN_SHELL_WINDOWS(IShellWindows** windows) {
    ++SHELL_WINDOWS_MADE;
    *windows = nullptr;
    if (FAILED(SHELL_WINDOWS_REFUSAL)) return SHELL_WINDOWS_REFUSAL;
    *windows = SHELL_WINDOWS;
    SHELL_WINDOWS->AddRef();
    return S_OK;
}

class ExplorerSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SHELL_WINDOWS = &windows;
        SHELL_WINDOWS_REFUSAL = S_OK;
    }
    void TearDown() override {
        SHELL_WINDOWS = nullptr;
        test::PUMP_MESSAGES();
    }
    SELECTION READ(HWND foreground, DWORD wait_ms = SELECTION_WAIT_MS, DWORD grace_ms = SELECTION_GRACE_MS) {
        SelectionCalls calls;
        calls.shell_windows = STAND_IN_SHELL_WINDOWS;
        calls.cancel = CANCEL_STAND_IN_CALL;
        calls.wait_ms = wait_ms;
        calls.grace_ms = grace_ms;
        return READ_EXPLORER_SELECTION(foreground, calls);
    }
    // Every reference the reading took is given back.
    void EXPECT_ALL_RELEASED(const std::vector<FakeBrowser*>& browsers) {
        EXPECT_EQ(windows.count.HELD(), 0);
        for (FakeBrowser* browser : browsers) {
            EXPECT_EQ(browser->count.HELD(), 0);
            EXPECT_EQ(browser->view.count.HELD(), 0);
            EXPECT_EQ(browser->view.selection.count.HELD(), 0);
            EXPECT_EQ(browser->view.data.count.HELD(), 0);
            for (const auto& item : browser->view.selection.items) EXPECT_EQ(item->count.HELD(), 0);
        }
    }

    FakeShellWindows windows;
};

// Which browser's selection is read: the window in front among several, the
// shown tab among a window's tabs, the desktop when it is in front; and when
// that cannot be told for certain, no names at all.
TEST_F(ExplorerSelectionTest, ReadsTheSelectionOfTheWindowOrTabInFront) {
    FolderWindow first(FOLDER_CLASS(), 1, 0), second(FOLDER_CLASS(), 2, 1), hidden_tabs(FOLDER_CLASS(), 2, -1),
        desktop_window(DESKTOP_CLASS(), 1, 0), other_program(L"STATIC", 1, 0);
    ASSERT_NE(desktop_window.TOP(), nullptr);
    ASSERT_NE(first.TOP(), nullptr);
    FakeBrowser first_window(first.TAB(0)), hidden_tab(second.TAB(0)), shown_tab(second.TAB(1)),
        neither_a(hidden_tabs.TAB(0)), neither_b(hidden_tabs.TAB(1)), desktop(desktop_window.TOP());
    FILL(first_window, {LR"(C:\Users\Public\first.txt)"});
    FILL(hidden_tab, {LR"(C:\hidden\tab.txt)"});
    FILL(shown_tab, {LR"(D:\共有\見積 2026.xlsx)", LR"(\\filesrv\share\d)"});
    FILL(neither_a, {LR"(C:\a.txt)"});
    FILL(neither_b, {LR"(C:\b.txt)"});
    FILL(desktop, {LR"(C:\Users\Public\Desktop\memo.txt)"});
    windows.browsers = {&first_window, &hidden_tab, &shown_tab, &neither_a, &neither_b};
    windows.desktop = &desktop;

    const struct {
        const char* what;
        HWND foreground;
        SELECTION_OUTCOME outcome;
        std::vector<std::u16string> names;
    } cases[] = {
        {"one window, the other behind it", first.TOP(), SELECTION_OUTCOME::NAMES, {uR"(C:\Users\Public\first.txt)"}},
        {"two tabs: the one shown",
         second.TOP(),
         SELECTION_OUTCOME::NAMES,
         {uR"(D:\共有\見積 2026.xlsx)", uR"(\\filesrv\share\d)"}},
        {"two tabs, neither shown: not told", hidden_tabs.TOP(), SELECTION_OUTCOME::TAB_NOT_TOLD, {}},
        {"the desktop", desktop_window.TOP(), SELECTION_OUTCOME::NAMES, {uR"(C:\Users\Public\Desktop\memo.txt)"}},
        {"a window that is no Explorer window", GetDesktopWindow(), SELECTION_OUTCOME::NO_WINDOW, {}},
        // Another program's window, though the shell lists a browser in it.
        {"another program in front", other_program.TOP(), SELECTION_OUTCOME::NO_WINDOW, {}},
        {"no window in front", nullptr, SELECTION_OUTCOME::NO_WINDOW, {}},
    };
    FakeBrowser in_other_program(other_program.TAB(0));
    FILL(in_other_program, {LR"(C:\other.txt)"});
    windows.browsers.push_back(&in_other_program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHELL_WINDOWS_MADE = 0;
        const SELECTION selection = READ(c.foreground);
        EXPECT_EQ(selection.outcome, c.outcome);
        EXPECT_EQ(selection.names, c.names);
        // Only with Explorer or the desktop in front is the shell asked at all.
        EXPECT_EQ(SHELL_WINDOWS_MADE > 0, c.outcome != SELECTION_OUTCOME::NO_WINDOW);
        EXPECT_ALL_RELEASED({&first_window, &hidden_tab, &shown_tab, &neither_a, &neither_b, &desktop});
    }
}

// What is selected, and what is left of it: items without a file-system
// path are left out, nothing selected says so however the view answers, and
// a long selection comes whole and in its order.
TEST_F(ExplorerSelectionTest, KeepsTheItemsWithAFileSystemPathInTheirOrder) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    std::vector<std::wstring> thousand;
    std::vector<std::u16string> thousand_names;
    for (int i = 0; i < 1000; ++i) {
        thousand.push_back(L"C:\\Users\\Public\\Documents\\写真 " + std::to_wstring(i) + L".jpg");
        thousand_names.push_back(U16(thousand.back()));
    }
    const struct {
        const char* what;
        std::vector<std::wstring> paths;  // empty: an item without a file-system path
        HRESULT selection_answer;
        SELECTION_OUTCOME outcome;
        std::vector<std::u16string> names;
    } cases[] = {
        {"This PC and a file", {L"", LR"(C:\a\x.txt)", L""}, S_OK, SELECTION_OUTCOME::NAMES, {uR"(C:\a\x.txt)"}},
        {"only items without a path", {L"", L""}, S_OK, SELECTION_OUTCOME::NO_PATHS, {}},
        {"nothing selected: no items", {}, S_OK, SELECTION_OUTCOME::NOTHING_SELECTED, {}},
        {"nothing selected: a view that refuses", {}, E_FAIL, SELECTION_OUTCOME::NOTHING_SELECTED, {}},
        {"1,000 items", thousand, S_OK, SELECTION_OUTCOME::NAMES, thousand_names},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(folder.TAB(0));
        FILL(browser, c.paths);
        browser.view.selection_answer = c.selection_answer;
        windows.browsers = {&browser};
        const SELECTION selection = READ(folder.TOP());
        EXPECT_EQ(selection.outcome, c.outcome) << testing::PrintToString(selection.failure);
        EXPECT_EQ(selection.names, c.names);
        EXPECT_ALL_RELEASED({&browser});
    }
}

// Where Explorer or COM refuses, the system's reason is kept for the
// message; nothing is guessed.
TEST_F(ExplorerSelectionTest, SaysWhyWhenExplorerRefuses) {
    FolderWindow in_front(FOLDER_CLASS(), 1, 0), behind(FOLDER_CLASS(), 1, 0);
    const struct {
        const char* what;
        HRESULT shell_windows, window_answer, view_answer, selection_answer;
        bool another_dies;  // a second window fails when it is asked for
        HWND foreground;
        SELECTION_OUTCOME outcome;
        HRESULT reason;
    } cases[] = {
        {"no ShellWindows class (Wine without a desktop)", REGDB_E_CLASSNOTREG, S_OK, S_OK, S_OK, false, in_front.TOP(),
         SELECTION_OUTCOME::FAILED, REGDB_E_CLASSNOTREG},
        {"the view cannot be had", S_OK, S_OK, E_ACCESSDENIED, S_OK, false, in_front.TOP(), SELECTION_OUTCOME::FAILED,
         E_ACCESSDENIED},
        {"the selection cannot be had, though an item is selected", S_OK, S_OK, S_OK, E_NOTIMPL, false, in_front.TOP(),
         SELECTION_OUTCOME::FAILED, E_NOTIMPL},
        {"a window that cannot be asked, and none in front", S_OK, RPC_E_DISCONNECTED, S_OK, S_OK, false, behind.TOP(),
         SELECTION_OUTCOME::FAILED, RPC_E_DISCONNECTED},
        {"another window dies: the one in front is still read", S_OK, S_OK, S_OK, S_OK, true, in_front.TOP(),
         SELECTION_OUTCOME::NAMES, S_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(in_front.TAB(0));
        FILL(browser, {LR"(C:\a\x.txt)"});
        browser.window_answer = c.window_answer;
        browser.view_answer = c.view_answer;
        browser.view.selection_answer = c.selection_answer;
        windows.browsers = {&browser};
        if (c.another_dies) windows.browsers.insert(windows.browsers.begin(), nullptr);
        SHELL_WINDOWS_REFUSAL = c.shell_windows;
        const SELECTION selection = READ(c.foreground);
        EXPECT_EQ(selection.outcome, c.outcome);
        EXPECT_EQ(selection.failure, FAILED(c.reason) ? HRESULT_TEXT(c.reason) : u"");
        EXPECT_EQ(selection.names.empty(), c.outcome != SELECTION_OUTCOME::NAMES);
        EXPECT_ALL_RELEASED({&browser});
    }
}

// A browser that does not answer is given up on after the wait, and the
// reading, which may end any time after, leaves everything as it found it.
TEST_F(ExplorerSelectionTest, ABrowserThatDoesNotAnswerIsGivenUpOn) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    FakeBrowser browser(folder.TAB(0));
    FILL(browser, {LR"(C:\a\x.txt)"});
    browser.HOLD(FakeBrowser::HELD_IN::ACTIVE_VIEW, false);
    windows.browsers = {&browser};

    // The browser holds its answer until it is let go, after the reading
    // returned, and no cancel reaches it: a wait without a bound would
    // never return.
    const SELECTION selection = READ(folder.TOP(), 300, 300);
    EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::NO_ANSWER);
    EXPECT_TRUE(selection.names.empty());

    // Once the browser answers, the reading ends and lets go of it.
    EXPECT_TRUE(selection.left_running);
    browser.LET_GO();
    for (const ULONGLONG let_go = GetTickCount64(); windows.count.HELD() != 0 && GetTickCount64() - let_go < 10000;) {
        Sleep(10);
    }
    EXPECT_ALL_RELEASED({&browser});
}

// What CoCancelCall says of the call, as its documentation gives its
// results: asked to end, already ended or already cancelled is a cancel
// worth the grace; any failure else means no cancel reaches the call.
TEST(CancelReply, OnlyAFailureOtherThanAnEndedOrCancelledCallIsARefusal) {
    const struct {
        const char* what;
        HRESULT result;
        CANCEL_REPLY reply;
    } cases[] = {
        {"S_OK: asked", S_OK, CANCEL_REPLY::ASKED},
        {"another success", S_FALSE, CANCEL_REPLY::ASKED},
        {"RPC_E_CALL_COMPLETE: the call had ended", RPC_E_CALL_COMPLETE, CANCEL_REPLY::ASKED},
        {"RPC_E_CALL_CANCELED: cancelled before", RPC_E_CALL_CANCELED, CANCEL_REPLY::ASKED},
        {"CO_E_CANCEL_DISABLED: cancelling not on", CO_E_CANCEL_DISABLED, CANCEL_REPLY::REFUSED},
        {"E_NOINTERFACE: no call to cancel", E_NOINTERFACE, CANCEL_REPLY::REFUSED},
        {"E_FAIL", E_FAIL, CANCEL_REPLY::REFUSED},
        {"E_OUTOFMEMORY", E_OUTOFMEMORY, CANCEL_REPLY::REFUSED},
        {"E_UNEXPECTED", E_UNEXPECTED, CANCEL_REPLY::REFUSED},
        {"ole32 without CoCancelCall", HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND), CANCEL_REPLY::REFUSED},
    };
    for (const auto& c : cases) EXPECT_EQ(CANCEL_REPLY_OF(c.result), c.reply) << c.what;
}

// A cancel the system refuses: what the stand-in for CoCancelCall answers,
// and the stuck call, which no cancel reaches, answering by itself a second
// after it, within the grace.
HRESULT REFUSAL = S_OK;
std::vector<HRESULT> CANCELS_ANSWERED;
std::thread LATE_ANSWER;
FakeBrowser* STUCK = nullptr;
HRESULT CANCEL_THAT_MAY_BE_REFUSED(DWORD) {
    CANCELS_ANSWERED.push_back(REFUSAL);
    LATE_ANSWER = std::thread([] {
        Sleep(1000);
        STUCK->LET_GO();
    });
    return REFUSAL;
}

// When the system refuses the cancel, the grace would only wait for a call
// no cancel will stop: the reading is given up on at once, as Explorer not
// answering, and is left running. A cancel that was asked for still waits
// the grace, and an answer within it counts.
TEST_F(ExplorerSelectionTest, ACancelTheSystemRefusesGivesUpAtOnce) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    const struct {
        const char* what;
        HRESULT refusal;
        SELECTION_OUTCOME outcome;
    } cases[] = {
        {"cancelling not on for the thread", CO_E_CANCEL_DISABLED, SELECTION_OUTCOME::NO_ANSWER},
        {"no call COM can cancel", E_NOINTERFACE, SELECTION_OUTCOME::NO_ANSWER},
        {"asked", S_OK, SELECTION_OUTCOME::NAMES},
        {"the call had ended", RPC_E_CALL_COMPLETE, SELECTION_OUTCOME::NAMES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(folder.TAB(0));
        FILL(browser, {LR"(C:\a\x.txt)"});
        browser.HOLD(FakeBrowser::HELD_IN::ACTIVE_VIEW, false);
        windows.browsers = {&browser};
        REFUSAL = c.refusal;
        CANCELS_ANSWERED.clear();
        STUCK = &browser;
        SelectionCalls calls;
        calls.shell_windows = STAND_IN_SHELL_WINDOWS;
        calls.cancel = CANCEL_THAT_MAY_BE_REFUSED;
        calls.wait_ms = 300;
        calls.grace_ms = 3000;
        const SELECTION selection = READ_EXPLORER_SELECTION(folder.TOP(), calls);
        EXPECT_EQ(CANCELS_ANSWERED, std::vector<HRESULT>{c.refusal});
        EXPECT_EQ(selection.outcome, c.outcome) << testing::PrintToString(selection.failure);
        const bool given_up = c.outcome == SELECTION_OUTCOME::NO_ANSWER;
        EXPECT_EQ(selection.left_running, given_up);
        EXPECT_EQ(selection.names,
                  given_up ? std::vector<std::u16string>{} : std::vector<std::u16string>{uR"(C:\a\x.txt)"});
        // The reading given up on ends once its call answers, and lets go.
        if (LATE_ANSWER.joinable()) LATE_ANSWER.join();
        for (const ULONGLONG start = GetTickCount64(); windows.count.HELD() != 0 && GetTickCount64() - start < 10000;) {
            Sleep(10);
        }
        EXPECT_ALL_RELEASED({&browser});
    }
}

// Explorer answering slowly but steadily is no Explorer that does not
// answer: a selection read item by item comes whole however long it takes
// in all.
TEST_F(ExplorerSelectionTest, ASlowButAnsweringSelectionIsReadWhole) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    FakeBrowser browser(folder.TAB(0));
    std::vector<std::u16string> names;
    for (DWORD i = 0; i < SELECTION_ONE_CALL_ABOVE; ++i) {
        const std::wstring path = L"C:\\a\\" + std::to_wstring(i) + L".txt";
        FILL(browser, {path});
        browser.view.selection.items.back()->delay_ms = 40;
        names.push_back(U16(path));
    }
    windows.browsers = {&browser};
    // 16 items of 40 ms each: 640 ms in all, never 300 ms without an answer.
    const SELECTION selection = READ(folder.TOP(), 300);
    EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::NAMES);
    EXPECT_EQ(selection.names, names);
    EXPECT_ALL_RELEASED({&browser});
}

// A window hung elsewhere (one waiting on an offline share) blocks the
// reading in its GetWindow until the wait cancels that call; the reading
// then goes on, and what it reads counts. A further hung window is
// cancelled after the grace time. When the hung one is the window in front,
// Explorer did not answer: no system text.
TEST_F(ExplorerSelectionTest, AHungWindowsCallIsCancelledAndTheReadingGoesOn) {
    FolderWindow in_front(FOLDER_CLASS(), 1, 0), behind(FOLDER_CLASS(), 1, 0), further(FOLDER_CLASS(), 1, 0);
    const struct {
        const char* what;
        bool behind_hung, further_hung, front_hung;
        SELECTION_OUTCOME outcome;
    } cases[] = {
        {"one window behind hung", true, false, false, SELECTION_OUTCOME::NAMES},
        {"two windows behind hung, one after the other", true, true, false, SELECTION_OUTCOME::NAMES},
        {"the window in front hung", false, false, true, SELECTION_OUTCOME::NO_ANSWER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser hung_behind(behind.TAB(0)), hung_further(further.TAB(0)), front(in_front.TAB(0));
        FILL(hung_behind, {LR"(C:\behind.txt)"});
        FILL(hung_further, {LR"(C:\further.txt)"});
        FILL(front, {LR"(D:\共有\見積.xlsx)", LR"(D:\共有\図面.pdf)"});
        if (c.behind_hung) hung_behind.HOLD(FakeBrowser::HELD_IN::GET_WINDOW, true);
        if (c.further_hung) hung_further.HOLD(FakeBrowser::HELD_IN::GET_WINDOW, true);
        if (c.front_hung) front.HOLD(FakeBrowser::HELD_IN::GET_WINDOW, true);
        windows.browsers = {&hung_behind, &hung_further, &front};

        const SELECTION selection = READ(in_front.TOP(), 300, 300);
        EXPECT_EQ(selection.outcome, c.outcome) << testing::PrintToString(selection.failure);
        const std::vector<std::u16string> front_names{uR"(D:\共有\見積.xlsx)", uR"(D:\共有\図面.pdf)"};
        EXPECT_EQ(selection.names, c.front_hung ? std::vector<std::u16string>{} : front_names);
        EXPECT_EQ(selection.failure, u"");
        EXPECT_FALSE(selection.left_running);
        EXPECT_EQ(hung_behind.hold.CANCELLED(), c.behind_hung);
        EXPECT_EQ(hung_further.hold.CANCELLED(), c.further_hung);
        EXPECT_ALL_RELEASED({&hung_behind, &hung_further, &front});
    }
}

// An item's call that is cancelled fails the whole reading, whatever the
// cancelled call answers: no names, and the message that Explorer did not
// answer. Once a call was cancelled, an item whose path is refused is taken
// for one Explorer did not answer for, not left out.
TEST_F(ExplorerSelectionTest, AReadingWithACancelledCallGivesNoShortList) {
    FolderWindow in_front(FOLDER_CLASS(), 1, 0), behind(FOLDER_CLASS(), 1, 0);
    const struct {
        const char* what;
        HRESULT cancelled_answer;  // what the second item's path query answers once cancelled; S_OK: not held
        bool behind_hung;
        std::vector<std::wstring> paths;
    } cases[] = {
        {"the path query cancelled", RPC_E_CALL_CANCELED, false, {LR"(C:\a.txt)", LR"(C:\b.txt)", LR"(C:\c.txt)"}},
        {"the cancelled path query answers a failure of its own",
         E_FAIL,
         false,
         {LR"(C:\a.txt)", LR"(C:\b.txt)", LR"(C:\c.txt)"}},
        {"an item without a path after a window behind was cancelled", S_OK, true, {LR"(C:\a.txt)", L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser hung_behind(behind.TAB(0)), front(in_front.TAB(0));
        FILL(front, c.paths);
        if (c.cancelled_answer != S_OK) front.view.selection.items[1]->hold.ARM(true, c.cancelled_answer);
        if (c.behind_hung) hung_behind.HOLD(FakeBrowser::HELD_IN::GET_WINDOW, true);
        windows.browsers = {&hung_behind, &front};

        const SELECTION selection = READ(in_front.TOP(), 300, 300);
        EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::NO_ANSWER) << testing::PrintToString(selection.names);
        EXPECT_EQ(selection.names, std::vector<std::u16string>{});
        EXPECT_EQ(selection.failure, u"");
        EXPECT_FALSE(selection.left_running);
        EXPECT_NE(NOTHING_TO_COPY_TEXT(selection.outcome, selection.failure).find(TEXT_OF(TEXT_ID::SELECTION_NO_ANSWER)),
                  std::u16string::npos);
        EXPECT_ALL_RELEASED({&hung_behind, &front});
    }
}

// Before any cancel, an item that cannot be had fails the whole reading with
// the system's reason, item by item and where a large selection falls back
// to that route: never a list without it.
TEST_F(ExplorerSelectionTest, AnItemThatCannotBeHadFailsTheWholeReading) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    const struct {
        const char* what;
        DWORD items;
        DWORD refused_at;
    } cases[] = {
        {"a few items", 3, 1},
        {"a large selection with an item without a path", 40, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(folder.TAB(0));
        for (DWORD i = 0; i < c.items; ++i) FILL(browser, {i == 2 ? L"" : L"C:\\a\\" + std::to_wstring(i) + L".txt"});
        browser.view.selection.refused_at = c.refused_at;
        browser.view.selection.refusal = E_ACCESSDENIED;
        windows.browsers = {&browser};
        const SELECTION selection = READ(folder.TOP());
        EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::FAILED);
        EXPECT_EQ(selection.failure, HRESULT_TEXT(E_ACCESSDENIED));
        EXPECT_EQ(selection.names, std::vector<std::u16string>{});
        EXPECT_ALL_RELEASED({&browser});
    }
}

// Above SELECTION_ONE_CALL_ABOVE items of the file system, the selection
// comes as one data object: the calls into Explorer do not grow with it, and
// 10,000 items come whole, in their order. Where that cannot give every
// item's path, the items are asked one by one, and those without a path
// are left out.
TEST_F(ExplorerSelectionTest, ALargeSelectionComesInOneCallOrItemByItem) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    enum Route { ONE_CALL, ITEM_BY_ITEM };
    const struct {
        const char* what;
        DWORD items;
        DWORD without_path_every;  // 0: every item has a path
        bool offers_drop, all_claim_file_system;
        Route route;
    } cases[] = {
        {"just above the count", SELECTION_ONE_CALL_ABOVE + 1, 0, true, false, ONE_CALL},
        {"1,000 items", 1000, 0, true, false, ONE_CALL},
        {"10,000 items", 10000, 0, true, false, ONE_CALL},
        {"10,000 items, every hundredth without a path", 10000, 100, true, false, ITEM_BY_ITEM},
        {"a data object without CF_HDROP", 1000, 0, false, false, ITEM_BY_ITEM},
        {"a data object with fewer paths than items", 1000, 7, true, true, ITEM_BY_ITEM},
    };
    unsigned long one_call = 0;  // the calls of the first case
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(folder.TAB(0));
        std::vector<std::u16string> names;
        for (DWORD i = 0; i < c.items; ++i) {
            const bool without = c.without_path_every && i % c.without_path_every == 3;
            const std::wstring path = without ? L"" : L"C:\\写真\\IMG_" + std::to_wstring(i) + L".jpg";
            FILL(browser, {path});
            if (!without) names.push_back(U16(path));
        }
        browser.view.data.offers_drop = c.offers_drop;
        browser.view.selection.all_claim_file_system = c.all_claim_file_system;
        windows.browsers = {&browser};
        STAND_IN_CALLS = 0;
        const SELECTION selection = READ(folder.TOP());
        const unsigned long calls = STAND_IN_CALLS;
        EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::NAMES);
        EXPECT_EQ(selection.names.size(), names.size());
        EXPECT_TRUE(selection.names == names);
        if (!one_call) one_call = calls;
        if (c.route == ONE_CALL) {
            EXPECT_EQ(calls, one_call);
        } else {
            EXPECT_GT(calls, 2ul * c.items);
        }
        EXPECT_ALL_RELEASED({&browser});
    }
}

}  // namespace
}  // namespace kestrune
