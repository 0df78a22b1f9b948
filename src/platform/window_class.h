#pragma once

#include <windows.h>

namespace kestrune {

// Whether this process has registered the window class `name`.
bool WINDOW_CLASS_REGISTERED(HINSTANCE instance, const wchar_t* name);

// Registers a window class once per process: button-face background, arrow
// cursor, the given icons (null for none), `extra_bytes` with each window
// (DLGWINDOWEXTRA for a dialog's own class). True when it is registered.
bool REGISTER_WINDOW_CLASS(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon = nullptr,
                           HICON small_icon = nullptr, int extra_bytes = 0);

// The object a window procedure hands its messages to: the pointer passed as
// CreateWindowExW's last argument, kept with the window from WM_NCCREATE
// through WM_NCDESTROY, and null before and after.
void* WINDOW_OBJECT(HWND window, UINT message, LPARAM lparam);

// The window procedure of a class `Owner` whose object each window of the
// class is created with: the object keeps its window's handle in `window_`
// from WM_NCCREATE on and takes every message in HANDLE_MESSAGE while it
// has one. After WM_DESTROY the object has let go of the window, and the
// last messages are the system's. `Owner` names this its friend.
template <typename Owner>
struct OwnerWindowProc {
    static LRESULT CALLBACK PROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        auto* self = static_cast<Owner*>(WINDOW_OBJECT(window, message, lparam));
        if (message == WM_NCCREATE && self) self->window_ = window;
        return self && self->window_ ? self->HANDLE_MESSAGE(message, wparam, lparam)
                                     : DefWindowProcW(window, message, wparam, lparam);
    }
};

}  // namespace kestrune
