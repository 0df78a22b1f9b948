#include "platform/window_class.h"

namespace kestrune {

bool WINDOW_CLASS_REGISTERED(HINSTANCE instance, const wchar_t* name) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    return GetClassInfoExW(instance, name, &window_class) != FALSE;
}

bool REGISTER_WINDOW_CLASS(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon, HICON small_icon,
                           int extra_bytes) {
    if (WINDOW_CLASS_REGISTERED(instance, name)) return true;
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.cbWndExtra = extra_bytes;
    window_class.hInstance = instance;
    window_class.hIcon = icon;
    window_class.hIconSm = small_icon;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    // The colour's index plus one, as a handle; made pointer-wide first, since
    // MSVC warns (C4312) when a 32-bit int becomes a 64-bit pointer.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    window_class.lpszClassName = name;
    return RegisterClassExW(&window_class) != 0;
}

void* WINDOW_OBJECT(HWND window, UINT message, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        void* object = reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        return object;
    }
    void* object = reinterpret_cast<void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return object;
}

}  // namespace kestrune
