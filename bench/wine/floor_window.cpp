// Floor for a normal start, for reference: a bare captioned window, without
// Kestrune's manifest, menu or controls.
#include <windows.h>

#include "floor_support.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    kestrune::floor::REGISTER_CLASS(instance);
    HWND window = CreateWindowExW(0, kestrune::floor::CLASS_NAME, L"Floor", WS_OVERLAPPEDWINDOW, 100, 100, 460, 100,
                                  nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);
    return kestrune::floor::MESSAGE_LOOP();
}
