// A message hook on one window: while a message number is armed in slot 0,
// every message with that number that reaches the watched window raises the
// event on the window's own thread, while the message is being delivered,
// with the message number and its first parameter. Writing 0 to the slot
// stops the reports at once.
//
// It subclasses the watched window; a reported message is handled by the
// event alone and does not go on to the window's own procedure.
#pragma once

#include <windows.h>

#include <functional>

namespace kestrune {

class MessageHook {
public:
    using Event = std::function<void(UINT message, WPARAM first_parameter)>;

    MessageHook() = default;
    ~MessageHook();
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

    // The handler of the event.
    void ON_MESSAGE(Event event) { event_ = std::move(event); }

    // The watched window; null stops watching.
    void SET_WINDOW(HWND window);
    HWND WINDOW() const { return window_; }

    // Message slot 0: the message number to report, 0 for none.
    void SET_MESSAGE0(UINT message) { message0_ = message; }
    UINT MESSAGE0() const { return message0_; }

private:
    static LRESULT CALLBACK SUBCLASS_PROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    Event event_;
    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    UINT message0_ = 0;
};

}  // namespace kestrune
