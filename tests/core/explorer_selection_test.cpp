#include "core/explorer_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "u16_print.h"

namespace kestrune {
namespace {

// The window in front tells the desktop (Progman, WorkerW) and Explorer's
// folder windows (CabinetWClass, ExploreWClass) from every other, in any case.
TEST(WindowInFront, TellsTheDesktopAndExplorersFolderWindowsByTheirClass) {
    const struct {
        const char16_t* name;
        bool desktop, explorer;
    } cases[] = {
        {u"Progman", true, false},        {u"WorkerW", true, false},       {u"PROGMAN", true, false},
        {u"workerw", true, false},        {u"CabinetWClass", false, true}, {u"cabinetwclass", false, true},
        {u"ExploreWClass", false, true},  {u"#32769", false, false},       {u"#32770", false, false},
        {u"Progman2", false, false},      {u"CabinetWClass2", false, false}, {u"", false, false},
        {u"Shell_TrayWnd", false, false}, {u"Worker", false, false},       {u"OpusApp", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IS_DESKTOP_WINDOW_CLASS(c.name), c.desktop) << TO_UTF8(c.name);
        EXPECT_EQ(IS_EXPLORER_WINDOW_CLASS(c.name), c.explorer) << TO_UTF8(c.name);
    }
}

// Which browser's selection counts, as the reader saw each one: only the
// tab shown in the window in front, and never a guess between tabs.
TEST(ChooseBrowser, TakesTheShownTabOfTheWindowInFrontOrSaysWhyNot) {
    const BROWSER_SEEN in_front_shown{true, true, true, u""};
    const BROWSER_SEEN in_front_hidden{true, true, false, u""};
    const BROWSER_SEEN behind{true, false, true, u""};
    const BROWSER_SEEN behind_hidden{true, false, false, u""};
    const BROWSER_SEEN failed{false, false, false, u"RPC server unavailable"};
    // Its call to Explorer was cancelled after the wait.
    const BROWSER_SEEN cancelled{false, false, false, u"", true};
    const struct {
        const char* what;
        std::vector<BROWSER_SEEN> browsers;
        std::optional<std::size_t> chosen;
        SELECTION_OUTCOME outcome;
        const char16_t* failure;
    } cases[] = {
        {"one window", {in_front_shown}, 0, SELECTION_OUTCOME::NAMES, u""},
        {"two windows: the one in front", {behind, in_front_shown}, 1, SELECTION_OUTCOME::NAMES, u""},
        {"tabs: the one shown",
         {in_front_hidden, in_front_shown, behind, behind_hidden},
         1,
         SELECTION_OUTCOME::NAMES,
         u""},
        {"tabs, none shown",
         {in_front_hidden, behind, in_front_hidden},
         std::nullopt,
         SELECTION_OUTCOME::TAB_NOT_TOLD,
         u""},
        {"tabs, two shown", {in_front_shown, in_front_shown}, std::nullopt, SELECTION_OUTCOME::TAB_NOT_TOLD, u""},
        {"a tab that fails cannot spoil the one shown",
         {failed, in_front_hidden, in_front_shown},
         2,
         SELECTION_OUTCOME::NAMES,
         u""},
        {"none shown and one fails: still not told",
         {in_front_hidden, failed},
         std::nullopt,
         SELECTION_OUTCOME::TAB_NOT_TOLD,
         u""},
        {"none in front", {behind, behind_hidden}, std::nullopt, SELECTION_OUTCOME::NO_WINDOW, u""},
        {"no Explorer window at all", {}, std::nullopt, SELECTION_OUTCOME::NO_WINDOW, u""},
        {"none in front, and one that failed may have been",
         {behind, failed, failed},
         std::nullopt,
         SELECTION_OUTCOME::FAILED,
         u"RPC server unavailable"},
        {"a browser behind that did not answer in time cannot spoil the one in front",
         {cancelled, in_front_shown},
         1,
         SELECTION_OUTCOME::NAMES,
         u""},
        {"none in front, and the first that did not answer was cancelled",
         {behind, cancelled, failed},
         std::nullopt,
         SELECTION_OUTCOME::NO_ANSWER,
         u""},
        {"none in front, and the first that did not answer failed",
         {failed, cancelled},
         std::nullopt,
         SELECTION_OUTCOME::FAILED,
         u"RPC server unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BROWSER_CHOICE choice = CHOOSE_BROWSER(c.browsers);
        EXPECT_EQ(choice.chosen, c.chosen);
        if (!c.chosen) {
            EXPECT_EQ(choice.outcome, c.outcome);
        }
        EXPECT_EQ(choice.failure, c.failure);
    }
}

TEST(SelectionOfItems, KeepsThePathsInOrderAndSaysWhenNoneIsLeft) {
    const struct {
        const char* what;
        std::size_t selected;
        std::vector<std::u16string> paths;
        SELECTION_OUTCOME outcome;
        std::vector<std::u16string> names;
    } cases[] = {
        {"nothing selected", 0, {}, SELECTION_OUTCOME::NOTHING_SELECTED, {}},
        {"This PC and a control panel item", 2, {}, SELECTION_OUTCOME::NO_PATHS, {}},
        {"empty paths are none", 2, {u"", u""}, SELECTION_OUTCOME::NO_PATHS, {}},
        {"those without a path are left out",
         4,
         {uR"(D:\b\y.txt)", u"", uR"(C:\a\x.txt)"},
         SELECTION_OUTCOME::NAMES,
         {uR"(D:\b\y.txt)", uR"(C:\a\x.txt)"}},
        {"a share's folder", 1, {uR"(\\filesrv\share\d)"}, SELECTION_OUTCOME::NAMES, {uR"(\\filesrv\share\d)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SELECTION selection = SELECTION_OF_ITEMS(c.selected, c.paths);
        EXPECT_EQ(selection.outcome, c.outcome);
        EXPECT_EQ(selection.names, c.names);
    }
}

// One message for every way nothing is copied: that nothing was, why, and
// what to do; the system's reason only where Explorer or COM gave one.
TEST(NothingToCopyText, SaysWhyAndWhatToDo) {
    const std::u16string first = u"選択中のファイルのパスはコピーしていません。\r\n";
    const std::u16string last =
        u"\r\nエクスプローラーかデスクトップでファイルを選んでから、もう一度キーを押してください。";
    const struct {
        SELECTION_OUTCOME outcome;
        const char16_t* failure;
        std::u16string reason;
    } cases[] = {
        {SELECTION_OUTCOME::NO_WINDOW, u"ignored",
         u"エクスプローラーのウィンドウもデスクトップも前面にありませんでした。"},
        {SELECTION_OUTCOME::TAB_NOT_TOLD, u"",
         u"前面のエクスプローラーのウィンドウで、どのタブが表示されているかを確かめられませんでした。"},
        {SELECTION_OUTCOME::NOTHING_SELECTED, u"", u"何も選択されていませんでした。"},
        {SELECTION_OUTCOME::NO_PATHS, u"",
         u"選択された項目には、ファイルやフォルダーのパスがありません（「PC」、コントロール パネルの項目、"
         u"ZIP ファイルの中のファイルなど）。"},
        {SELECTION_OUTCOME::NO_ANSWER, u"", u"エクスプローラーが時間内に応答しませんでした。"},
        {SELECTION_OUTCOME::FAILED, u"クラスが登録されていません。",
         u"エクスプローラーから選択中の項目を読み取れませんでした。\r\nクラスが登録されていません。"},
        {SELECTION_OUTCOME::FAILED, u"", u"エクスプローラーから選択中の項目を読み取れませんでした。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NOTHING_TO_COPY_TEXT(c.outcome, c.failure), first + c.reason + last) << TO_UTF8(c.reason);
    }
}

// The waiting thread's steps for a reading looked at now and then: each
// row is (time in ms, calls returned so far) and the step it gives, with a
// wait of 5000 ms and a grace of 1000 ms; a row with the system's reply to
// the cancel just asked for is the step once that reply came.
TEST(SelectionWait, WaitsWhileExplorerAnswersThenCancelsThenGivesUp) {
    struct LOOK {
        std::uint64_t now;
        unsigned answers;
        WAIT_STEP step;
        std::optional<CANCEL_REPLY> reply = std::nullopt;  // a step after the cancel, with its reply
    };
    const struct {
        const char* what;
        std::vector<LOOK> looks;
    } cases[] = {
        {"answering all along, however long",
         {{4000, 1, WAIT_STEP::WAIT}, {8000, 2, WAIT_STEP::WAIT}, {12000, 3, WAIT_STEP::WAIT}}},
        {"silent for the wait: a cancel, then silent for the grace: given up",
         {{4999, 0, WAIT_STEP::WAIT}, {5000, 0, WAIT_STEP::CANCEL}, {5999, 0, WAIT_STEP::WAIT},
          {6000, 0, WAIT_STEP::GIVE_UP}}},
        {"a cancel that brings answers: on, and the next silence costs the grace alone",
         {{5000, 0, WAIT_STEP::CANCEL}, {5100, 4, WAIT_STEP::WAIT}, {6099, 4, WAIT_STEP::WAIT},
          {6100, 4, WAIT_STEP::CANCEL}, {6300, 9, WAIT_STEP::WAIT}, {7300, 9, WAIT_STEP::CANCEL},
          {8300, 9, WAIT_STEP::GIVE_UP}}},
        {"a cancel asked: the grace, then given up",
         {{5000, 0, WAIT_STEP::CANCEL}, {5000, 0, WAIT_STEP::WAIT, CANCEL_REPLY::ASKED}, {5999, 0, WAIT_STEP::WAIT},
          {6000, 0, WAIT_STEP::GIVE_UP}}},
        {"a cancel refused: given up at once, no grace",
         {{5000, 0, WAIT_STEP::CANCEL}, {5000, 0, WAIT_STEP::GIVE_UP, CANCEL_REPLY::REFUSED}}},
        {"a cancel refused while the call returned: on, as for any answer",
         {{5000, 0, WAIT_STEP::CANCEL}, {5001, 1, WAIT_STEP::WAIT, CANCEL_REPLY::REFUSED}, {6000, 1, WAIT_STEP::WAIT},
          {6001, 1, WAIT_STEP::CANCEL}, {6001, 1, WAIT_STEP::GIVE_UP, CANCEL_REPLY::REFUSED}}},
        {"a later cancel refused, after one that brought answers",
         {{5000, 0, WAIT_STEP::CANCEL}, {5000, 0, WAIT_STEP::WAIT, CANCEL_REPLY::ASKED}, {5100, 4, WAIT_STEP::WAIT},
          {6100, 4, WAIT_STEP::CANCEL}, {6100, 4, WAIT_STEP::GIVE_UP, CANCEL_REPLY::REFUSED}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionWait wait(0, 0, 5000, 1000);
        for (const LOOK& look : c.looks) {
            const WAIT_STEP step =
                look.reply ? wait.AFTER_CANCEL(look.now, look.answers, *look.reply) : wait.AT(look.now, look.answers);
            EXPECT_EQ(step, look.step) << look.now;
        }
    }
}

}  // namespace
}  // namespace kestrune
