// What the two window floors share: a window class whose window ends the
// program when it is closed, and the message loop.
#pragma once

#include <windows.h>

namespace kestrune::floor {

inline constexpr wchar_t CLASS_NAME[] = L"KestruneFloor";

inline LRESULT CALLBACK WND_PROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

inline void REGISTER_CLASS(HINSTANCE instance) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = WND_PROC;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    window_class.lpszClassName = CLASS_NAME;
    RegisterClassW(&window_class);
}

inline int MESSAGE_LOOP() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace kestrune::floor
