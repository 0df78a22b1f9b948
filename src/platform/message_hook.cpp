#include "platform/message_hook.h"

namespace kestrune {

namespace {

constexpr wchar_t HOOK_PROPERTY[] = L"Kestrune.MessageHook";

}  // namespace

MessageHook::~MessageHook() { SET_WINDOW(nullptr); }

void MessageHook::SET_WINDOW(HWND window) {
    if (window == window_) return;
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropW(window_, HOOK_PROPERTY);
    }
    window_ = nullptr;
    original_ = nullptr;
    if (!window) return;
    SetPropW(window, HOOK_PROPERTY, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageHook::SUBCLASS_PROC)));
    window_ = window;
}

LRESULT CALLBACK MessageHook::SUBCLASS_PROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* hook = static_cast<MessageHook*>(GetPropW(window, HOOK_PROPERTY));
    if (!hook) return DefWindowProcW(window, message, wparam, lparam);
    const WNDPROC original = hook->original_;
    if (message == WM_NCDESTROY) {
        // The window goes: give it back its own procedure first.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(window, HOOK_PROPERTY);
        hook->window_ = nullptr;
        hook->original_ = nullptr;
    } else if (message != 0 && message == hook->message0_ && hook->event_) {
        hook->event_(message, wparam);
        return 0;
    }
    return CallWindowProcW(original, window, message, wparam, lparam);
}

}  // namespace kestrune
