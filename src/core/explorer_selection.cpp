#include "explorer_selection.h"

#include <utility>

#include "texts.h"
#include "text.h"

namespace kestrune {

bool IS_DESKTOP_WINDOW_CLASS(std::u16string_view class_name) {
    const std::u16string upper = UPPER_TEXT(class_name);
    return upper == u"PROGMAN" || upper == u"WORKERW";
}

bool IS_EXPLORER_WINDOW_CLASS(std::u16string_view class_name) {
    const std::u16string upper = UPPER_TEXT(class_name);
    return upper == u"CABINETWCLASS" || upper == u"EXPLOREWCLASS";
}

BROWSER_CHOICE CHOOSE_BROWSER(const std::vector<BROWSER_SEEN>& browsers) {
    BROWSER_CHOICE choice;
    const BROWSER_SEEN* unanswered = nullptr;
    bool in_front = false;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < browsers.size(); ++i) {
        const BROWSER_SEEN& browser = browsers[i];
        if (!browser.answered) {
            if (!unanswered) unanswered = &browser;
            continue;
        }
        if (!browser.in_front) continue;
        in_front = true;
        if (!browser.shown) continue;
        ++shown;
        choice.chosen = i;
    }
    if (shown == 1) return choice;
    choice.chosen.reset();
    if (in_front) {
        choice.outcome = SELECTION_OUTCOME::TAB_NOT_TOLD;
    } else if (!unanswered) {
        choice.outcome = SELECTION_OUTCOME::NO_WINDOW;
    } else if (unanswered->cancelled) {
        // Explorer kept it waiting: no reason of the system's to show.
        choice.outcome = SELECTION_OUTCOME::NO_ANSWER;
    } else {
        choice.outcome = SELECTION_OUTCOME::FAILED;
        choice.failure = unanswered->failure;
    }
    return choice;
}

SELECTION SELECTION_OF_ITEMS(std::size_t selected, std::vector<std::u16string> paths) {
    SELECTION selection;
    for (std::u16string& path : paths) {
        if (!path.empty()) selection.names.push_back(std::move(path));
    }
    if (selected == 0) {
        selection.outcome = SELECTION_OUTCOME::NOTHING_SELECTED;
    } else if (selection.names.empty()) {
        selection.outcome = SELECTION_OUTCOME::NO_PATHS;
    }
    return selection;
}

WAIT_STEP SelectionWait::AT(std::uint64_t now_ms, unsigned answers) {
    if (answers != answers_) {
        answers_ = answers;
        quiet_since_ = now_ms;
        cancel_unanswered_ = false;
        return WAIT_STEP::WAIT;
    }
    if (now_ms - quiet_since_ < quiet_limit_) return WAIT_STEP::WAIT;
    if (cancel_unanswered_) return WAIT_STEP::GIVE_UP;
    cancel_unanswered_ = true;
    quiet_since_ = now_ms;
    quiet_limit_ = grace_ms_;
    return WAIT_STEP::CANCEL;
}

WAIT_STEP SelectionWait::AFTER_CANCEL(std::uint64_t now_ms, unsigned answers, CANCEL_REPLY reply) {
    if (reply == CANCEL_REPLY::REFUSED && answers == answers_) return WAIT_STEP::GIVE_UP;
    return AT(now_ms, answers);
}

std::u16string NOTHING_TO_COPY_TEXT(SELECTION_OUTCOME outcome, std::u16string_view failure) {
    // In SELECTION_OUTCOME's order; NAMES copies, and has no reason.
    constexpr TEXT_ID REASONS[] = {
        TEXT_ID::SELECTION_NOT_COPIED,  // NAMES: never asked for
        TEXT_ID::SELECTION_NO_WINDOW,
        TEXT_ID::SELECTION_TAB_NOT_TOLD,
        TEXT_ID::SELECTION_NOTHING_SELECTED,
        TEXT_ID::SELECTION_NO_PATHS,
        TEXT_ID::SELECTION_NO_ANSWER,
        TEXT_ID::SELECTION_FAILED,
    };
    std::u16string text = TEXT_OF(TEXT_ID::SELECTION_NOT_COPIED);
    text += u"\r\n";
    text += TEXT_OF(REASONS[static_cast<int>(outcome)]);
    if (outcome == SELECTION_OUTCOME::FAILED && !failure.empty()) {
        text += u"\r\n";
        text += failure;
    }
    text += u"\r\n";
    text += TEXT_OF(TEXT_ID::SELECTION_WHAT_TO_DO);
    return text;
}

}  // namespace kestrune
