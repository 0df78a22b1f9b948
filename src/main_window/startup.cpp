#include "main_window/startup.h"

#include "core/explorer_selection.h"
#include "core/help_text.h"
#include "core/texts.h"
#include "main_window/main_window.h"
#include "main_window/stored_settings.h"
#include "notice/notice_window.h"
#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/full_names.h"
#include "platform/message_box.h"
#include "shell/explorer_selection.h"

#include <optional>

namespace kestrune {

namespace {

int MESSAGE_LOOP(HWND window) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab moves between the text box and the check box as in a dialog.
        if (IsWindow(window) && IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int END_RUN(int code, bool reading_left_running, TerminateProcessFn terminate) {
    if (reading_left_running) terminate(GetCurrentProcess(), static_cast<UINT>(code));
    return code;
}

int RUN_UNTIL_CLOSED(HWND window, bool reading_left_running, TerminateProcessFn terminate) {
    return END_RUN(MESSAGE_LOOP(window), reading_left_running, terminate);
}

std::u16string CREATION_FAILURE_TEXT(DWORD error) {
    std::u16string text = TEXT_OF(TEXT_ID::WINDOW_NOT_CREATED);
    if (error != ERROR_SUCCESS) text += u"\r\n" + SYSTEM_ERROR_TEXT(error);
    return text;
}

int COPY_AND_END(const COMMAND_LINE_RUN& run, SettingsStore& settings, const ClipboardCalls& calls, NoticeFn notice) {
    const bool copied = COPY_LINES(nullptr, run.clipboard_lines, run.forms.mail, calls);
    // No window was shown, so no place of it is worth keeping: the stored
    // one is where the user last left it.
    const bool stored = STORE_SETTINGS(settings, nullptr, std::nullopt, run.text, run.file_name);
    if (copied && notice) notice(run.clipboard_lines);
    return copied && stored ? 0 : 1;
}

int RUN_PROGRAM(HINSTANCE instance, std::u16string_view tail, int show) {
    bool normal_start = tail.empty();
    const TAIL_READING reading = normal_start ? TAIL_READING{} : READ_TAIL(tail);
    const SWITCHES& switches = reading.switches;
    const bool from_selection =
        !normal_start && reading.asks == TAIL_ASKS::COPY && switches.S_POS > 0 && !SWITCHES_CONFLICT(switches);
    // The window the user was working in when the key was pressed: read
    // before this program makes any window of its own.
    const HWND foreground = from_selection ? GetForegroundWindow() : nullptr;
    RegistrySettings settings(APP().product_name, APP().product_name);
    // Every text from here on is in the language the user chose.
    SET_LANGUAGE(STORED_LANGUAGE(settings));
    if (reading.asks == TAIL_ASKS::HELP) {
        // Asked for from a prompt: the help, and nothing copied or stored.
        MSG_BOX(nullptr, HELP_TEXT(APP().exe_name), MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    COMMAND_LINE_RUN run;
    run.forms = STORED_FORMS(settings);
    bool reading_left_running = false;
    if (!normal_start && reading.asks != TAIL_ASKS::COPY) {
        // Nothing named can be copied: the clipboard and the stored text
        // stay as they are. Without E the window opens as it does with
        // nothing named.
        MSG_BOX(nullptr, NOT_COPIED_TEXT(reading.asks), MB_OK | MB_ICONEXCLAMATION);
        if (reading.ends) return EXIT_NOTHING_TO_COPY;
        normal_start = true;
    }
    if (!normal_start) {
        BatchDrives drives;
        if (!from_selection) {
            SystemFullNames full_names;
            run = PLAN_COMMAND_LINE_RUN(reading, run.forms, &drives.LOOKUP(), &full_names);
        } else if (const SELECTION selection = READ_EXPLORER_SELECTION(foreground);
                   selection.outcome == SELECTION_OUTCOME::NAMES) {
            run = PLAN_SELECTION_RUN(switches, selection.names, run.forms, &drives.LOOKUP());
        } else {
            // Nothing to copy: the clipboard stays as it is. Without E the
            // window opens as it does with nothing named.
            MSG_BOX(nullptr, NOTHING_TO_COPY_TEXT(selection.outcome, selection.failure), MB_OK | MB_ICONEXCLAMATION);
            // With E this run has nothing left to store.
            if (switches.E_POS > 0) return END_RUN(EXIT_NOTHING_TO_COPY, selection.left_running);
            reading_left_running = selection.left_running;
            normal_start = true;
        }
        if (run.ends) {
            // Only the program's own shortcuts carry N: a command typed or
            // run by a script copies without a word.
            const bool notice = switches.N_POS > 0 && STORED_NOTICE(settings);
            const NoticeFn show = [](const std::vector<std::u16string>& lines) { SHOW_NOTICE(lines); };
            return COPY_AND_END(run, settings, {}, notice ? show : nullptr);
        }
    }

    MainWindow mf(settings);
    mf.forms = run.forms;
    mf.notice = STORED_NOTICE(settings);
    if (!mf.CREATE(instance)) {
        MSG_BOX(nullptr, CREATION_FAILURE_TEXT(mf.CREATION_ERROR()), MB_OK | MB_ICONSTOP);
        return END_RUN(1, reading_left_running);
    }
    if (normal_start) {
        mf.LOAD_NORMAL();
    } else {
        mf.LOAD_COMMAND_LINE(run);
    }
    mf.LOAD_COMMON_TAIL();
    ShowWindow(mf.WINDOW(), show);
    UpdateWindow(mf.WINDOW());
    return RUN_UNTIL_CLOSED(mf.WINDOW(), reading_left_running);
}

}  // namespace kestrune
