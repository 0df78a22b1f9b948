#include "platform/clipboard.h"

#include <cstring>
#include <optional>

namespace kestrune {

namespace {

constexpr ULONGLONG OPEN_RETRY_MS = 500;

// The clipboard wants an owner window for the data it is given. When the
// caller has none (a copy-and-exit run), a message-only window of a class of
// our own serves: a system class such as STATIC would be redirected to the
// common controls and load them for nothing.
class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = DefWindowProcW;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.lpszClassName = L"KestruneClipboardOwner";
        RegisterClassW(&window_class);  // fails harmlessly when registered already
        window_ = CreateWindowExW(0, window_class.lpszClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  window_class.hInstance, nullptr);
    }
    ~OwnerWindow() {
        if (window_) DestroyWindow(window_);
    }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND WINDOW() const { return window_; }

private:
    HWND window_ = nullptr;
};

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        const ULONGLONG deadline = GetTickCount64() + OPEN_RETRY_MS;
        while (!(open_ = OpenClipboard(owner) != FALSE) && GetTickCount64() < deadline) Sleep(10);
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

bool PUT_CLIPBOARD_TEXT(HWND owner, std::u16string_view text) {
    const SIZE_T bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return false;
    if (void* target = GlobalLock(memory)) {
        std::memcpy(target, text.data(), text.size() * sizeof(char16_t));
        static_cast<char16_t*>(target)[text.size()] = u'\0';
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }

    std::optional<OwnerWindow> own_window;
    if (!owner) owner = own_window.emplace().WINDOW();
    OpenedClipboard clipboard(owner);
    if (!clipboard || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory)) {
        GlobalFree(memory);
        return false;
    }
    return true;  // the clipboard owns the memory now
}

}  // namespace kestrune
