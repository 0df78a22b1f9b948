// The thread's message loop, the one every window of the program runs in.
#pragma once

#include <windows.h>

namespace kestrune {

// Delivers this thread's messages. Keys that move between controls (Tab)
// go to `dialog_window`'s controls as in a dialog, while it exists; null:
// none. Ends when WM_QUIT arrives, giving its exit code, or, with `done`,
// once `done(context)` is true after a message: a loop nested in another
// then hands a WM_QUIT it took on to the outer one, which ends too.
using LoopDoneFn = bool (*)(const void* context);
int MESSAGE_LOOP(HWND dialog_window, LoopDoneFn done = nullptr, const void* context = nullptr);

}  // namespace kestrune
