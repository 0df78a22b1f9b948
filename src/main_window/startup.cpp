#include "main_window/startup.h"

#include "core/messages.h"
#include "main_window/main_window.h"
#include "main_window/stored_settings.h"
#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"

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

std::u16string CREATION_FAILURE_TEXT(DWORD error) {
    std::u16string text = messages::WINDOW_NOT_CREATED;
    if (error != ERROR_SUCCESS) text += u"\r\n" + SYSTEM_ERROR_TEXT(error);
    return text;
}

int COPY_AND_END(const COMMAND_LINE_RUN& run, SettingsStore& settings, const ClipboardCalls& calls) {
    const CLIPBOARD_RESULT copied = PUT_CLIPBOARD_TEXT(nullptr, run.clipboard_text, calls, run.forms.mail);
    if (!copied) MSG_BOX(nullptr, CLIPBOARD_FAILURE_TEXT(copied), MB_OK | MB_ICONEXCLAMATION);
    // No window was shown, so no place of it is worth keeping: the stored
    // one is where the user last left it.
    const bool stored = STORE_SETTINGS(settings, nullptr, std::nullopt, run.text);
    return copied && stored ? 0 : 1;
}

int RUN_PROGRAM(HINSTANCE instance, std::u16string_view tail, int show) {
    RegistrySettings settings(APP().product_name, APP().product_name);
    COMMAND_LINE_RUN run;
    run.forms = STORED_FORMS(settings);
    if (!tail.empty()) {
        BatchDrives drives;
        run = PLAN_COMMAND_LINE_RUN(tail, run.forms, &drives.LOOKUP());
        if (run.ends) return COPY_AND_END(run, settings);
    }

    MainWindow mf(settings);
    mf.forms = run.forms;
    if (!mf.CREATE(instance)) {
        MSG_BOX(nullptr, CREATION_FAILURE_TEXT(mf.CREATION_ERROR()), MB_OK | MB_ICONSTOP);
        return 1;
    }
    if (tail.empty()) {
        mf.LOAD_NORMAL();
    } else {
        mf.LOAD_COMMAND_LINE(run);
    }
    mf.LOAD_COMMON_TAIL();
    ShowWindow(mf.WINDOW(), show);
    UpdateWindow(mf.WINDOW());
    return MESSAGE_LOOP(mf.WINDOW());
}

}  // namespace kestrune
