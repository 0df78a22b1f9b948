#include "platform/message_loop.h"

namespace kestrune {

int MESSAGE_LOOP(HWND dialog_window, LoopDoneFn done, const void* context) {
    MSG message;
    while (!done || !done(context)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0 && done) PostQuitMessage(static_cast<int>(message.wParam));
            return got == 0 ? static_cast<int>(message.wParam) : 0;
        }
        if (dialog_window && IsWindow(dialog_window) && IsDialogMessageW(dialog_window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace kestrune
