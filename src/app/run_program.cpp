#include "app/run_program.h"

#include <optional>

#include "core/explorer_selection.h"
#include "core/help_text.h"
#include "core/texts.h"
#include "main_window/main_window.h"
#include "notice/notice_window.h"
#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/full_names.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/stored_settings.h"
#include "shell/explorer_selection.h"

namespace kestrune {

namespace {

// What every way of running the program shares.
struct RUN {
    HINSTANCE instance;
    int show;
    SettingsStore& settings;
    KEPT_CHOICES choices;  // as the store holds them
};

// The main window until it has closed: started from `plan` (a run that
// copied and does not end with its copy, or one whose switches conflict),
// else as a normal start, which restores the last text.
int RUN_WINDOW(const RUN& run, const RUN_PLAN* plan, bool reading_left_running) {
    KEPT_CHOICES choices = run.choices;
    if (plan) choices.forms = plan->forms;
    MainWindow mf(run.settings, choices);
    if (!mf.CREATE(run.instance)) {
        MSG_BOX(nullptr, CREATION_FAILURE_TEXT(mf.CREATION_ERROR()), MB_OK | MB_ICONSTOP);
        return END_RUN(1, reading_left_running);
    }
    if (plan) {
        mf.LOAD_COMMAND_LINE(*plan);
    } else {
        mf.LOAD_NORMAL();
    }
    mf.LOAD_COMMON_TAIL();
    ShowWindow(mf.WINDOW(), run.show);
    UpdateWindow(mf.WINDOW());
    return RUN_UNTIL_CLOSED(mf.WINDOW(), reading_left_running);
}

// A planned copy: with E it is made and the run ends; without, the window
// makes it and shows it.
int COPY(const RUN& run, const TAIL_READING& reading, const RUN_PLAN& plan) {
    if (const std::u16string nothing = NO_FILE_NAMES_TEXT(reading, plan); !nothing.empty()) {
        // The clipboard keeps what it holds, as for a tail that names no
        // file; without E the window opens as it does with nothing named.
        MSG_BOX(nullptr, nothing, MB_OK | MB_ICONEXCLAMATION);
        return reading.ends ? EXIT_NOTHING_TO_COPY : RUN_WINDOW(run, nullptr, false);
    }
    if (!reading.ends) return RUN_WINDOW(run, &plan, false);
    // Only the program's own shortcuts carry N: a command typed or run by a
    // script copies without a word.
    const NoticeFn show_notice = [](const std::vector<std::u16string>& lines) { SHOW_NOTICE(lines); };
    return COPY_AND_END(plan, run.settings, {}, reading.notice && run.choices.notice ? show_notice : nullptr);
}

// S: what is selected where the user was working, `foreground`.
int COPY_SELECTION(const RUN& run, const TAIL_READING& reading, HWND foreground) {
    const SELECTION selection = READ_EXPLORER_SELECTION(foreground);
    if (selection.outcome == SELECTION_OUTCOME::NAMES) {
        BatchDrives drives;
        return COPY(run, reading, PLAN_SELECTION_RUN(reading, selection.names, run.choices.forms, &drives.LOOKUP()));
    }
    // Nothing to copy: the clipboard stays as it is, and with E this run has
    // nothing left to store. Without E the window opens as it does with
    // nothing named.
    MSG_BOX(nullptr, NOTHING_TO_COPY_TEXT(selection.outcome, selection.failure), MB_OK | MB_ICONEXCLAMATION);
    if (reading.ends) return END_RUN(EXIT_NOTHING_TO_COPY, selection.left_running);
    return RUN_WINDOW(run, nullptr, selection.left_running);
}

}  // namespace

int END_RUN(int code, bool reading_left_running, TerminateProcessFn terminate) {
    if (reading_left_running) terminate(GetCurrentProcess(), static_cast<UINT>(code));
    return code;
}

int RUN_UNTIL_CLOSED(HWND window, bool reading_left_running, TerminateProcessFn terminate) {
    // Tab moves between the text box and the check box as in a dialog.
    return END_RUN(MESSAGE_LOOP(window), reading_left_running, terminate);
}

std::u16string CREATION_FAILURE_TEXT(DWORD error) {
    std::u16string text = TEXT_OF(TEXT_ID::WINDOW_NOT_CREATED);
    if (error != ERROR_SUCCESS) text += u"\r\n" + SYSTEM_ERROR_TEXT(error);
    return text;
}

int COPY_AND_END(const RUN_PLAN& plan, SettingsStore& settings, const ClipboardCalls& calls, NoticeFn notice) {
    const bool copied = COPY_LINES(nullptr, plan.clipboard_lines, plan.links, calls);
    // No window was shown, so no place of it is worth keeping: the stored
    // one is where the user last left it.
    const bool stored = STORE_SETTINGS(settings, nullptr, std::nullopt, plan.text, plan.file_name);
    if (copied && notice) notice(plan.clipboard_lines);
    return copied && stored ? 0 : 1;
}

int RUN_PROGRAM(HINSTANCE instance, std::u16string_view tail, int show) {
    // The window the user was working in when the key was pressed: read
    // before this program makes any window of its own.
    const HWND foreground = GetForegroundWindow();
    RegistrySettings settings(APP().product_name, APP().product_name);
    const RUN run{instance, show, settings, STORED_CHOICES(settings)};
    // Every text from here on is in the language the user chose, the
    // reading's own message of conflicting switches among them.
    SET_LANGUAGE(run.choices.language);
    const TAIL_READING reading = READ_TAIL(tail);
    switch (reading.asks) {
        case TAIL_ASKS::NOTHING: return RUN_WINDOW(run, nullptr, false);
        case TAIL_ASKS::HELP:
            // Asked for from a prompt: the help, and nothing copied or stored.
            MSG_BOX(nullptr, HELP_TEXT(APP().exe_name), MB_OK | MB_ICONINFORMATION);
            return 0;
        case TAIL_ASKS::NAME_MISSING:
        case TAIL_ASKS::GROUPS_APART:
            // Nothing named can be copied: the clipboard and the stored text
            // stay as they are. Without E the window opens as it does with
            // nothing named.
            MSG_BOX(nullptr, NOT_COPIED_TEXT(reading.asks), MB_OK | MB_ICONEXCLAMATION);
            return reading.ends ? EXIT_NOTHING_TO_COPY : RUN_WINDOW(run, nullptr, false);
        case TAIL_ASKS::CONFLICT:
        case TAIL_ASKS::COPY_NAMES: {
            BatchDrives drives;
            SystemFullNames full_names;
            return COPY(run, reading, PLAN_COMMAND_LINE_RUN(reading, run.choices.forms, &drives.LOOKUP(), &full_names));
        }
        case TAIL_ASKS::COPY_SELECTION: return COPY_SELECTION(run, reading, foreground);
    }
    return 0;
}

}  // namespace kestrune
