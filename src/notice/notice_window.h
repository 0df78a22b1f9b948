// The notice after a copy from the shell: a small window in the corner of
// the screen under the pointer that shows what went on the clipboard, in
// the form it went in, takes no focus, and goes by itself.
#pragma once

#include <windows.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "notice/notice_automation.h"
#include "platform/window_class.h"

namespace kestrune {

inline constexpr wchar_t NOTICE_CLASS[] = L"KestruneNotice";

// About two seconds: long enough to read a path at a glance.
inline constexpr UINT NOTICE_SHOWN_MS = 2000;

// What a test may give the notice in place of the system's.
struct NoticeCalls {
    AnnounceFn announce = ANNOUNCE;
    ReturnProviderFn return_provider = RETURN_PROVIDER;
    DisconnectFn disconnect = DISCONNECT;
    UINT shown_ms = NOTICE_SHOWN_MS;
};

class NoticeWindow {
public:
    NoticeWindow() = default;
    NoticeWindow(const NoticeWindow&) = delete;
    NoticeWindow& operator=(const NoticeWindow&) = delete;
    ~NoticeWindow();

    // Makes the notice for `lines` on the monitor under the pointer, at that
    // monitor's DPI, in the system's message font and colours, and shows it
    // without activating it. A notice still showing, this process's or
    // another's, is closed first: notices never pile up. UI Automation is
    // given the whole text, the first line unshortened.
    bool SHOW(const std::vector<std::u16string>& lines, const NoticeCalls& calls = {});

    HWND WINDOW() const { return window_; }
    // What UI Automation sees of it.
    NoticeProvider* PROVIDER() const { return provider_; }
    const std::u16string& SHOWN_TEXT() const { return text_; }
    int DPI() const { return dpi_; }

private:
    friend struct OwnerWindowProc<NoticeWindow>;
    LRESULT HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam);
    void PAINT();
    LRESULT ON_GET_OBJECT(WPARAM wparam, LPARAM lparam);
    void ON_DESTROY();

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    std::u16string text_;
    NoticeProvider* provider_ = nullptr;
    NoticeCalls calls_;
    int dpi_ = 96;
    int padding_ = 0;
};

// The notice for `lines`, until it has gone: after about two seconds, at a
// click, or when a newer notice takes its place.
void SHOW_NOTICE(const std::vector<std::u16string>& lines, const NoticeCalls& calls = {});

}  // namespace kestrune
