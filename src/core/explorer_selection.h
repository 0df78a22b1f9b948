// What a start with S makes of Explorer's selection, as plain rules: which
// of the browsers the shell lists counts, what is left of the selected
// items, and what the user is told when nothing is left to copy. The shell's
// objects themselves are read in shell/explorer_selection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The window in front is the desktop when it is of one of the desktop's
// window classes: "Progman", or "WorkerW", which Windows puts in front of
// Progman while it draws a slide show or an animated background. Compared
// as Windows compares class names, without regard to case.
bool IS_DESKTOP_WINDOW_CLASS(std::u16string_view class_name);

// A folder window of Explorer's: "CabinetWClass", or "ExploreWClass", the
// class of Explorer with its folder tree in Windows XP's days. With any
// other window in front (another program, a dialog) nothing is asked of the
// shell: the user was not working in Explorer.
bool IS_EXPLORER_WINDOW_CLASS(std::u16string_view class_name);

// How a start with S ends, when it does not copy.
enum class SELECTION_OUTCOME {
    NAMES,             // one or more names to copy
    NO_WINDOW,         // neither an Explorer window nor the desktop is in front
    TAB_NOT_TOLD,      // the window in front has tabs, and which of them is shown cannot be told
    NOTHING_SELECTED,  // nothing is selected there
    NO_PATHS,          // the selected items have no file-system path
    NO_ANSWER,         // Explorer did not answer in time
    FAILED,            // Explorer or COM refused, for the reason given
};

// One browser of the shell's windows as the reader saw it. On Windows 11
// each tab of an Explorer window is a browser of its own; all tabs of one
// window share its top-level window, and only the shown tab's own window is
// visible.
struct BROWSER_SEEN {
    bool answered = false;   // it told its window
    bool in_front = false;   // its top-level window is the one in front
    bool shown = false;      // its own window is visible
    std::u16string failure;  // the system's reason, when it did not answer
    bool cancelled = false;  // it did not answer in time: its call was cancelled
};

// The browser whose selection counts: the one shown browser of the window in
// front. None in front: NO_WINDOW, or, when a browser did not answer, since
// that may have been the one, what the first such browser says: NO_ANSWER
// when its call was cancelled, else FAILED with its failure. In front, but
// none shown or more than one: TAB_NOT_TOLD, never a guess, since a copy
// from a tab the user does not see names other files.
struct BROWSER_CHOICE {
    std::optional<std::size_t> chosen;
    SELECTION_OUTCOME outcome = SELECTION_OUTCOME::NAMES;  // why none was chosen
    std::u16string failure;
};
BROWSER_CHOICE CHOOSE_BROWSER(const std::vector<BROWSER_SEEN>& browsers);

// What a reading of the selection gives: the names (outcome NAMES), or why
// there are none, with the system's reason for FAILED.
struct SELECTION {
    SELECTION_OUTCOME outcome = SELECTION_OUTCOME::NAMES;
    std::vector<std::u16string> names;
    std::u16string failure;
    // NO_ANSWER: the reading could not be stopped, and may hold locks of
    // the system's until the process ends.
    bool left_running = false;
};

// The selection made of `selected` items of which `paths` are the file-system
// paths, in Explorer's order: items without one (This PC, a control panel
// item, a file inside a ZIP folder) were left out, and an empty path counts
// as none.
SELECTION SELECTION_OF_ITEMS(std::size_t selected, std::vector<std::u16string> paths);

// What the thread that waits for a reading of the selection does at each
// look at it: waits on, cancels the call to Explorer the reading is blocked
// in, or gives the reading up.
enum class WAIT_STEP { WAIT, CANCEL, GIVE_UP };

// What the system said to a cancel: that it asked the call to end (or the
// call had ended already, or had been cancelled before), or that no cancel
// can reach the call (cancelling is off on the reading's thread, the thread
// is in no call COM can cancel, or the cancel itself failed).
enum class CANCEL_REPLY { ASKED, REFUSED };

// How long Explorer is waited for. As long as it answers (the reading's
// count of calls that returned goes up), the wait goes on: a long selection
// that keeps answering is read to its end. After `wait_ms` of silence the
// call the reading waits in is cancelled, which lets a reading blocked by
// one hung window go on; from then on, silence of `grace_ms` cancels the
// next blocked call, and a cancel that brings no answer within `grace_ms`
// gives up. A cancel that is refused gives up at once: nothing will stop
// the call any sooner than the grace would. A hung Explorer costs the wait
// and at most the grace, no more.
class SelectionWait {
public:
    SelectionWait(std::uint64_t now_ms, unsigned answers, std::uint64_t wait_ms, std::uint64_t grace_ms)
        : answers_(answers), quiet_since_(now_ms), quiet_limit_(wait_ms), grace_ms_(grace_ms) {}
    // The step at `now_ms`, with `answers` calls returned so far.
    WAIT_STEP AT(std::uint64_t now_ms, unsigned answers);
    // The step once the cancel that AT asked for has been answered with
    // `reply`: a refused one gives up, unless the reading answered meanwhile
    // (its call returned as the cancel came); else as AT.
    WAIT_STEP AFTER_CANCEL(std::uint64_t now_ms, unsigned answers, CANCEL_REPLY reply);

private:
    unsigned answers_;
    std::uint64_t quiet_since_;
    std::uint64_t quiet_limit_;
    std::uint64_t grace_ms_;
    bool cancel_unanswered_ = false;
};

// The exit code of a start with S and E that copied nothing: the clipboard
// is as it was. 1 stays what it is for every start: the copy or the
// settings failed.
inline constexpr int EXIT_NOTHING_TO_COPY = 2;

// The one message when nothing was copied: that nothing was, why, the
// system's reason for FAILED on a line of its own, and what to do.
std::u16string NOTHING_TO_COPY_TEXT(SELECTION_OUTCOME outcome, std::u16string_view failure = {});

}  // namespace kestrune
