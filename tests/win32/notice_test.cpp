// The notice after a copy from the shell, in this process: what it says,
// where it stands, that it takes no focus, and how it goes.
#include "notice/notice_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/units.h"
#include "core/texts.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "win32_support.h"

namespace kestrune {
namespace {

// What the stand-ins for UI Automation were asked: what to say, and for
// which element; what WM_GETOBJECT handed on (a null element with no
// parameters: let go of the window); which elements were disconnected.
std::vector<std::wstring> ANNOUNCED;
std::vector<IRawElementProviderSimple*> ANNOUNCED_FOR;
void RECORD_ANNOUNCEMENT(IRawElementProviderSimple* provider, std::u16string_view text) {
    ANNOUNCED.push_back(WIDE(text));
    ANNOUNCED_FOR.push_back(provider);
}
struct HANDED_ON {
    WPARAM wparam;
    LPARAM lparam;
    IRawElementProviderSimple* provider;
    bool operator==(const HANDED_ON&) const = default;
    friend void PrintTo(const HANDED_ON& handed, std::ostream* out) {
        *out << "{" << handed.wparam << ", " << handed.lparam << ", " << handed.provider << "}";
    }
};
std::vector<HANDED_ON> RETURNED;
LRESULT RECORD_RETURN(HWND, WPARAM wparam, LPARAM lparam, IRawElementProviderSimple* provider) {
    RETURNED.push_back({wparam, lparam, provider});
    return 42;
}
const HANDED_ON LET_GO{0, 0, nullptr};
std::vector<IRawElementProviderSimple*> DISCONNECTED;
HRESULT RECORD_DISCONNECT(IRawElementProviderSimple* provider) {
    DISCONNECTED.push_back(provider);
    return S_OK;
}

class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ANNOUNCED.clear();
        ANNOUNCED_FOR.clear();
        RETURNED.clear();
        DISCONNECTED.clear();
        calls.announce = RECORD_ANNOUNCEMENT;
        calls.return_provider = RECORD_RETURN;
        calls.disconnect = RECORD_DISCONNECT;
        // The window the user works in, in front, with the focus.
        working_ = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(working_);
        SetFocus(working_);
        test::PUMP_MESSAGES(50);
    }
    void TearDown() override {
        DestroyWindow(working_);
        test::PUMP_MESSAGES();
    }
    NoticeCalls calls;
    HWND working_ = nullptr;
};

TEST_F(NoticeTest, SaysWhatWasCopiedInTheCornerWithoutTakingTheFocus) {
    const std::u16string long_line = u"C:\\USERS\\PUBLIC\\DOCUMENTS\\" + std::u16string(300, u'A') + u"\\REPORT 2026.TXT";
    const struct {
        const char* what;
        std::vector<std::u16string> lines;
        const wchar_t* text;  // null: shortened, checked below
    } cases[] = {
        {"one", {uR"(C:\X\A.TXT)"}, L"クリップボードにコピーしました\r\nC:\\X\\A.TXT"},
        {"three, in the mail form", {uR"(<C:\X\A.TXT>)", uR"(<C:\X\B.TXT>)", uR"(<C:\X\C.TXT>)"},
         L"クリップボードにコピーしました\r\n<C:\\X\\A.TXT>\r\nほか 2 件"},
        {"one too long for the line", {long_line}, nullptr},
    };
    SetCursorPos(200, 150);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ANNOUNCED.clear();
        NoticeWindow notice;
        ASSERT_TRUE(notice.SHOW(c.lines, calls));
        HWND window = notice.WINDOW();
        ASSERT_NE(window, nullptr);
        const std::wstring text = test::WINDOW_TEXT(window);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        } else {
            // Shortened in the middle: its start and its file name stay.
            EXPECT_EQ(text.rfind(L"クリップボードにコピーしました\r\nC:\\USERS", 0), 0u) << testing::PrintToString(text);
            EXPECT_NE(text.find(L"…"), std::wstring::npos);
            EXPECT_EQ(text.substr(text.size() - 16), L"\\REPORT 2026.TXT");
        }
        // Screen readers: its window text, and the notification of the
        // whole text, the first line unshortened.
        EXPECT_EQ(WIDE(notice.SHOWN_TEXT()), text);
        const std::wstring whole = L"クリップボードにコピーしました\r\n" + WIDE(c.lines.front()) +
                                   (c.lines.size() > 1 ? L"\r\nほか " + std::to_wstring(c.lines.size() - 1) + L" 件" : L"");
        EXPECT_EQ(ANNOUNCED, std::vector<std::wstring>{whole});
        // In front, out of the taskbar, and never active.
        const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
        EXPECT_TRUE(ex_style & WS_EX_TOPMOST);
        EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW);
        EXPECT_TRUE(ex_style & WS_EX_NOACTIVATE);
        EXPECT_TRUE(IsWindowVisible(window));
        SendMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(GetForegroundWindow(), working_);
        EXPECT_EQ(SendMessageW(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(window), 0), MA_NOACTIVATE);
        // Within the work area of the monitor under the pointer.
        RECT outer;
        GetWindowRect(window, &outer);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromPoint({200, 150}, MONITOR_DEFAULTTONEAREST), &monitor);
        EXPECT_GE(outer.left, monitor.rcWork.left);
        EXPECT_LE(outer.right, monitor.rcWork.right);
        EXPECT_GE(outer.top, monitor.rcWork.top);
        EXPECT_LE(outer.bottom, monitor.rcWork.bottom);
        // Bottom right: nearer that corner than the opposite one.
        EXPECT_GT(outer.left - monitor.rcWork.left, monitor.rcWork.right - outer.right);
        EXPECT_GT(outer.top - monitor.rcWork.top, monitor.rcWork.bottom - outer.bottom);
        // At most as wide as its line was allowed, with room around it.
        EXPECT_LE(outer.right - outer.left, TWIPS_TO_PIXELS(6000 + 2 * 180, notice.DPI()) + 4);
        // A click closes it.
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(notice.WINDOW(), nullptr);
        test::PUMP_MESSAGES();
    }
}

// UI Automation asks the window for its element and gets the notice's own:
// a window, named with the whole text, with the Window pattern a pop-up
// window must offer for its notification to be spoken; the notification is
// raised for that element. Every WM_GETOBJECT goes to
// UiaReturnRawElementProvider as it came, whatever object it asks for: the
// function tells UI Automation's from Active Accessibility's itself.
TEST_F(NoticeTest, GivesUiAutomationAWindowElementWithTheWholeText) {
    NoticeWindow notice;
    ASSERT_TRUE(notice.SHOW({uR"(C:\X\A.TXT)", uR"(C:\X\B.TXT)"}, calls));
    NoticeProvider* provider = notice.PROVIDER();
    ASSERT_NE(provider, nullptr);
    ASSERT_EQ(ANNOUNCED_FOR.size(), 1u);
    EXPECT_EQ(ANNOUNCED_FOR[0], static_cast<IRawElementProviderSimple*>(provider));
    const struct {
        const char* what;
        WPARAM wparam;
        LONG object;
    } asks[] = {
        {"UI Automation's root object", 0, AUTOMATION_ROOT_OBJECT},
        {"Active Accessibility's client area, with flags", 0x12, OBJID_CLIENT},
        {"the window itself", 0, OBJID_WINDOW},
        {"an id of the caller's own", 7, 1234},
    };
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.what);
        RETURNED.clear();
        EXPECT_EQ(SendMessageW(notice.WINDOW(), WM_GETOBJECT, ask.wparam, static_cast<LPARAM>(ask.object)), 42);
        const std::vector<HANDED_ON> handed{{ask.wparam, static_cast<LPARAM>(ask.object), provider}};
        EXPECT_EQ(RETURNED, handed);
    }

    EXPECT_EQ(WIDE(provider->NAME()), L"クリップボードにコピーしました\r\nC:\\X\\A.TXT\r\nほか 1 件");
    ProviderOptions options{};
    EXPECT_EQ(provider->get_ProviderOptions(&options), S_OK);
    EXPECT_EQ(options, ProviderOptions_ServerSideProvider);
    IUnknown* pattern = nullptr;
    EXPECT_EQ(provider->GetPatternProvider(10009, &pattern), S_OK);  // UIA_WindowPatternId
    ASSERT_NE(pattern, nullptr);
    void* window_pattern = nullptr;
    EXPECT_EQ(pattern->QueryInterface(WINDOW_PATTERN_PROVIDER_ID, &window_pattern), S_OK);
    auto* window = static_cast<WindowPatternProvider*>(window_pattern);
    BOOL flag = FALSE;
    EXPECT_EQ(window->get_IsTopmost(&flag), S_OK);
    EXPECT_TRUE(flag);
    EXPECT_EQ(window->get_CanMinimize(&flag), S_OK);
    EXPECT_FALSE(flag);
    window->Release();
    pattern->Release();
    VARIANT type{};
    EXPECT_EQ(provider->GetPropertyValue(30003, &type), S_OK);  // UIA_ControlTypePropertyId
    EXPECT_EQ(type.vt, VT_I4);
    EXPECT_EQ(type.lVal, 50032);  // UIA_WindowControlTypeId
    VARIANT unknown{};
    EXPECT_EQ(provider->GetPropertyValue(30011, &unknown), S_OK);  // one it does not hold
    EXPECT_EQ(unknown.vt, VT_EMPTY);
}

// However the notice goes, and whether or not UI Automation ever asked for
// its element: UI Automation is told once to drop what it keeps for the
// window, and the element is disconnected once; from then on every method
// of the element and its Window pattern answers that it is gone.
TEST_F(NoticeTest, LetsUiAutomationGoOfTheElementOnceWhenItGoes) {
    enum class GOES { CLICKED, CLOSED, TIME_UP, OWNER_GONE };
    const struct {
        const char* what;
        GOES goes;
        bool asked;  // UI Automation asked for the element before
    } cases[] = {
        {"clicked, after UI Automation asked", GOES::CLICKED, true},
        {"clicked, never asked", GOES::CLICKED, false},
        {"closed", GOES::CLOSED, true},
        {"its time up, never asked", GOES::TIME_UP, false},
        {"destroyed with its owner", GOES::OWNER_GONE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RETURNED.clear();
        DISCONNECTED.clear();
        calls.shown_ms = c.goes == GOES::TIME_UP ? 100 : NOTICE_SHOWN_MS;
        auto notice = std::make_unique<NoticeWindow>();
        ASSERT_TRUE(notice->SHOW({uR"(C:\X\A.TXT)"}, calls));
        HWND shown = notice->WINDOW();
        IRawElementProviderSimple* provider = notice->PROVIDER();
        provider->AddRef();  // as UI Automation holds it
        if (c.asked) SendMessageW(shown, WM_GETOBJECT, 0, static_cast<LPARAM>(AUTOMATION_ROOT_OBJECT));
        const std::size_t asked = RETURNED.size();
        switch (c.goes) {
            case GOES::CLICKED: SendMessageW(shown, WM_LBUTTONUP, 0, 0); break;
            case GOES::CLOSED: PostMessageW(shown, WM_CLOSE, 0, 0); break;
            case GOES::TIME_UP: break;
            case GOES::OWNER_GONE: notice.reset(); break;
        }
        for (const ULONGLONG start = GetTickCount64(); IsWindow(shown) && GetTickCount64() - start < 5000;) {
            test::PUMP_MESSAGES(10);
        }
        ASSERT_FALSE(IsWindow(shown));
        EXPECT_EQ(RETURNED.size(), asked + 1);
        EXPECT_EQ(RETURNED.back(), LET_GO);
        EXPECT_EQ(DISCONNECTED, std::vector<IRawElementProviderSimple*>{provider});

        auto* element = static_cast<NoticeProvider*>(provider);
        ProviderOptions options{};
        IUnknown* pattern = reinterpret_cast<IUnknown*>(1);
        VARIANT name{};
        IRawElementProviderSimple* host = reinterpret_cast<IRawElementProviderSimple*>(1);
        BOOL flag = FALSE;
        int state = 0;
        const struct {
            const char* method;
            HRESULT answer;
        } methods[] = {
            {"get_ProviderOptions", element->get_ProviderOptions(&options)},
            {"GetPatternProvider", element->GetPatternProvider(10009, &pattern)},
            {"GetPropertyValue", element->GetPropertyValue(30005, &name)},  // UIA_NamePropertyId
            {"get_HostRawElementProvider", element->get_HostRawElementProvider(&host)},
            {"SetVisualState", element->SetVisualState(0)},
            {"Close", element->Close()},
            {"WaitForInputIdle", element->WaitForInputIdle(0, &flag)},
            {"get_CanMaximize", element->get_CanMaximize(&flag)},
            {"get_CanMinimize", element->get_CanMinimize(&flag)},
            {"get_IsModal", element->get_IsModal(&flag)},
            {"get_WindowVisualState", element->get_WindowVisualState(&state)},
            {"get_WindowInteractionState", element->get_WindowInteractionState(&state)},
            {"get_IsTopmost", element->get_IsTopmost(&flag)},
        };
        for (const auto& m : methods) EXPECT_EQ(m.answer, ELEMENT_NOT_AVAILABLE) << m.method;
        EXPECT_EQ(pattern, nullptr);
        EXPECT_EQ(name.vt, VT_EMPTY);
        EXPECT_EQ(host, nullptr);
        provider->Release();
        test::PUMP_MESSAGES();
    }
}

// A newer notice takes the place of one still showing, and every notice
// goes by itself.
TEST_F(NoticeTest, ANewerNoticeClosesTheOldOneAndEachGoesByItself) {
    NoticeWindow first;
    ASSERT_TRUE(first.SHOW({uR"(C:\X\A.TXT)"}, calls));
    HWND old = first.WINDOW();
    NoticeWindow second;
    ASSERT_TRUE(second.SHOW({uR"(C:\X\B.TXT)"}, calls));
    test::PUMP_MESSAGES(50);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_TRUE(IsWindow(second.WINDOW()));
    EXPECT_EQ(FindWindowW(NOTICE_CLASS, nullptr), second.WINDOW());

    // SHOW_NOTICE returns once its notice has gone, here after 200 ms.
    calls.shown_ms = 200;
    const ULONGLONG start = GetTickCount64();
    SHOW_NOTICE({uR"(C:\X\C.TXT)"}, calls);
    EXPECT_EQ(FindWindowW(NOTICE_CLASS, nullptr), nullptr);
    EXPECT_GE(GetTickCount64() - start, 150u);
    EXPECT_EQ(GetForegroundWindow(), working_);
}

}  // namespace
}  // namespace kestrune
