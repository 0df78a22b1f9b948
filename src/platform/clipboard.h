#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// What became of a copy, and the system's reason when it failed after the
// clipboard was opened (0 when it gave none).
struct CLIPBOARD_RESULT {
    enum class OUTCOME { COPIED, BUSY, NOT_SET };
    OUTCOME outcome = OUTCOME::COPIED;
    DWORD error = ERROR_SUCCESS;
    explicit operator bool() const { return outcome == OUTCOME::COPIED; }
};

// The system calls of a copy that can fail once the clipboard is emptied,
// the registration of the links' format, the release of memory the
// clipboard did not take, and the creation of the owner window for a caller
// without one: the real ones, unless a test puts stand-ins in their place.
struct ClipboardCalls {
    using SetClipboardDataFn = decltype(&::SetClipboardData);
    using GlobalFreeFn = decltype(&::GlobalFree);
    using RegisterClipboardFormatFn = decltype(&::RegisterClipboardFormatW);
    using CreateWindowExFn = decltype(&::CreateWindowExW);
    SetClipboardDataFn set_data = SetClipboardData;
    GlobalFreeFn free_memory = GlobalFree;
    RegisterClipboardFormatFn register_format = RegisterClipboardFormatW;
    CreateWindowExFn create_window = CreateWindowExW;
};

// The registered clipboard format that rich editors read HTML from.
inline constexpr wchar_t HTML_FORMAT_NAME[] = L"HTML Format";

// Replaces the clipboard's whole content with `lines` as one Unicode text,
// CR LF between each two, with
// the system's default locale as CF_LOCALE: programs that read the ANSI text
// get it converted with that locale's code page, which is theirs, rather
// than with the keyboard layout's that was active at the copy.
// With `links` (the mail form), each line that is a path goes on the
// clipboard as an HTML link too ("HTML Format", HTML_FORMAT_BLOCK): both
// formats or none.
// Another program may hold the clipboard for a moment, so opening is retried
// for about half a second: BUSY when it stayed closed, and nothing changed.
// NOT_SET when the text or its links could not be put there: the clipboard
// is then either as it was (nothing could be prepared) or empty (the system
// refused one of them), never holding one without the other. `owner` may be
// null when the program has no window: a message-only window of its own is
// made to own the data, and when it cannot be made the copy is NOT_SET with
// the system's reason, before the clipboard is opened, so it is never
// emptied for nothing.
CLIPBOARD_RESULT PUT_CLIPBOARD_LINES(HWND owner, const std::vector<std::u16string>& lines,
                                     const ClipboardCalls& calls = {}, bool links = false);

// What the user is told when a copy did not succeed: that the clipboard was
// busy, or that the copy failed, with the system's reason on a new line.
std::u16string CLIPBOARD_FAILURE_TEXT(const CLIPBOARD_RESULT& result);

// The one road every copy takes, from the menu bar's ｺﾋﾟｰ, a command line,
// Send To, the keyboard shortcut or the About box: PUT_CLIPBOARD_LINES, and
// when it fails the reason in a message box over `owner` (none when null).
// True when the lines are on the clipboard; whatever shows them then (the
// notice after a copy from the shell) is one call on this result.
bool COPY_LINES(HWND owner, const std::vector<std::u16string>& lines, bool links, const ClipboardCalls& calls = {});

}  // namespace kestrune
