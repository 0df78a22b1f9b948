#include "platform/clipboard.h"

#include "core/html_link.h"
#include "core/texts.h"
#include "core/text.h"
#include "platform/message_box.h"

#include <cstring>
#include <optional>
#include <string>

namespace kestrune {

namespace {

constexpr ULONGLONG OPEN_RETRY_MS = 500;

// The clipboard wants an owner window for the data it is given: opened
// without one, EmptyClipboard leaves it owned by none, and SetClipboardData
// then fails, as its documentation says, with the old content already gone.
// When the caller has none (a copy-and-exit run), a message-only window of a
// class of our own serves: a system class such as STATIC would be
// redirected to the common controls and load them for nothing.
class OwnerWindow {
public:
    explicit OwnerWindow(ClipboardCalls::CreateWindowExFn create_window) {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = DefWindowProcW;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.lpszClassName = L"KestruneClipboardOwner";
        RegisterClassW(&window_class);  // fails harmlessly when registered already
        window_ = create_window(0, window_class.lpszClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                window_class.hInstance, nullptr);
        if (!window_) error_ = GetLastError();
    }
    ~OwnerWindow() {
        if (window_) DestroyWindow(window_);
    }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND WINDOW() const { return window_; }
    DWORD CREATION_ERROR() const { return error_; }

private:
    HWND window_ = nullptr;
    DWORD error_ = ERROR_SUCCESS;
};

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        const ULONGLONG deadline = GetTickCount64() + OPEN_RETRY_MS;
        for (;;) {
            open_ = OpenClipboard(owner) != FALSE;
            if (open_ || GetTickCount64() >= deadline) break;
            Sleep(10);
        }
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

// Moveable memory holding `bytes` bytes of `data` and then `zeros` zero
// bytes, as SetClipboardData takes it. The clipboard owns it only once a
// SetClipboardData has taken it; until then it is ours, and freed on every
// way out.
class OfferedMemory {
public:
    OfferedMemory(const void* data, SIZE_T bytes, SIZE_T zeros, ClipboardCalls::GlobalFreeFn free_memory)
        : free_memory_(free_memory) {
        memory_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes + zeros);
        void* target = memory_ ? GlobalLock(memory_) : nullptr;
        if (!target) {
            error_ = GetLastError();
            FREE();
            return;
        }
        if (bytes) std::memcpy(target, data, bytes);
        GlobalUnlock(memory_);
    }
    ~OfferedMemory() { FREE(); }
    OfferedMemory(const OfferedMemory&) = delete;
    OfferedMemory& operator=(const OfferedMemory&) = delete;
    explicit operator bool() const { return memory_ != nullptr; }
    DWORD ALLOCATION_ERROR() const { return error_; }

    // Puts the memory on the open clipboard as `format`; on success the
    // clipboard owns it.
    bool HAND_OVER(UINT format, ClipboardCalls::SetClipboardDataFn set_data) {
        if (!memory_ || !set_data(format, memory_)) return false;
        memory_ = nullptr;
        return true;
    }

private:
    void FREE() {
        if (memory_) free_memory_(memory_);
        memory_ = nullptr;
    }

    ClipboardCalls::GlobalFreeFn free_memory_;
    HGLOBAL memory_ = nullptr;
    DWORD error_ = ERROR_SUCCESS;
};

}  // namespace

CLIPBOARD_RESULT PUT_CLIPBOARD_LINES(HWND owner, const std::vector<std::u16string>& lines, const ClipboardCalls& calls,
                                     bool links) {
    const std::u16string text = JOINED_LINES(lines);
    using OUTCOME = CLIPBOARD_RESULT::OUTCOME;
    OfferedMemory unicode(text.data(), text.size() * sizeof(char16_t), sizeof(char16_t), calls.free_memory);
    if (!unicode) return {OUTCOME::NOT_SET, unicode.ALLOCATION_ERROR()};
    // Everything is made ready before the clipboard is opened, which other
    // programs then wait for; what cannot be made ready leaves it as it was.
    UINT html_format = 0;
    std::optional<OfferedMemory> html;
    if (links) {
        html_format = calls.register_format(HTML_FORMAT_NAME);
        if (!html_format) return {OUTCOME::NOT_SET, GetLastError()};
        const std::string block = HTML_FORMAT_BLOCK(lines);
        html.emplace(block.data(), block.size(), 1, calls.free_memory);
        if (!*html) return {OUTCOME::NOT_SET, html->ALLOCATION_ERROR()};
    }
    // Programs that read CF_TEXT get it converted from the Unicode text with
    // the code page of CF_LOCALE, which Windows otherwise takes from the
    // keyboard layout active at the copy: a Japanese path copied while an
    // English layout is active would reach them as "?". The system locale is
    // the one whose ANSI code page those programs use. (Where the user has
    // made UTF-8 the ANSI code page, a Windows 10 beta setting, that locale
    // still names its old code page; no CF_LOCALE names UTF-8, and the
    // keyboard's would be no nearer.)
    const LCID system_locale = GetSystemDefaultLCID();
    OfferedMemory locale(&system_locale, sizeof system_locale, 0, calls.free_memory);

    std::optional<OwnerWindow> own_window;
    if (!owner) {
        owner = own_window.emplace(calls.create_window).WINDOW();
        if (!owner) return {OUTCOME::NOT_SET, own_window->CREATION_ERROR()};
    }
    OpenedClipboard clipboard(owner);
    if (!clipboard) return {OUTCOME::BUSY};
    if (!EmptyClipboard()) return {OUTCOME::NOT_SET, GetLastError()};
    // The most descriptive format first, as Microsoft asks, since a program
    // that pastes may take the first it can read. A text without its links
    // would paste into a rich editor as the plain text the user chose the
    // mail form to avoid, and say nothing of it: either both go, or the
    // clipboard is emptied again.
    if ((html && !html->HAND_OVER(html_format, calls.set_data)) || !unicode.HAND_OVER(CF_UNICODETEXT, calls.set_data)) {
        const DWORD error = GetLastError();
        EmptyClipboard();
        return {OUTCOME::NOT_SET, error};
    }
    // Without CF_LOCALE the text is still there: programs that read Unicode
    // get it whole, the others converted with the code page Windows picks.
    // That is a copy, not a failure to tell the user about.
    locale.HAND_OVER(CF_LOCALE, calls.set_data);
    return {};
}

std::u16string CLIPBOARD_FAILURE_TEXT(const CLIPBOARD_RESULT& result) {
    if (result.outcome == CLIPBOARD_RESULT::OUTCOME::BUSY) return TEXT_OF(TEXT_ID::CLIPBOARD_BUSY);
    std::u16string text = TEXT_OF(TEXT_ID::CLIPBOARD_NOT_SET);
    if (result.error != ERROR_SUCCESS) text += u"\r\n" + SYSTEM_ERROR_TEXT(result.error);
    return text;
}

bool COPY_LINES(HWND owner, const std::vector<std::u16string>& lines, bool links, const ClipboardCalls& calls) {
    const CLIPBOARD_RESULT copied = PUT_CLIPBOARD_LINES(owner, lines, calls, links);
    if (!copied) MSG_BOX(owner, CLIPBOARD_FAILURE_TEXT(copied), MB_OK | MB_ICONEXCLAMATION);
    return static_cast<bool>(copied);
}

}  // namespace kestrune
