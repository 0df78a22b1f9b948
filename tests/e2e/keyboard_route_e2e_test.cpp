// The keyboard route as a user meets it under Wine: a start with S that has
// nothing to read says so in one message box and leaves the clipboard
// alone. Wine's shell cannot show an Explorer selection (README, "What Wine
// cannot show"); the reading itself is shown through stand-ins in process.
#include "kestrune_process.h"
#include "platform/message_box.h"
#include "platform/wide.h"

#include <exdisp.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <string>

namespace kestrune::e2e {
namespace {

// What the program should give as its reason, asked of the same Wine as the
// program's reading asks it: the first refusal of making the shell's windows
// or counting them (Wine 8 registers no ShellWindows class without a virtual
// desktop, or answers get_Count with E_NOTIMPL), else, with no window
// listed, that no Explorer window is in front. Empty when Wine lists
// windows, which this test does not foresee.
std::wstring REASON_FOR_THIS_WINE() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellWindows* windows = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows,
                                      reinterpret_cast<void**>(&windows));
    LONG count = 0;
    if (SUCCEEDED(result)) {
        result = windows->get_Count(&count);
        windows->Release();
    }
    CoUninitialize();
    if (FAILED(result)) {
        return L"エクスプローラーから選択中の項目を読み取れませんでした。\r\n" + WIDE(HRESULT_TEXT(result));
    }
    return count == 0 ? L"エクスプローラーのウィンドウもデスクトップも前面にありませんでした。" : L"";
}

// A window of this process, which is no Explorer window, in front.
class WindowInFront {
public:
    WindowInFront() {
        window_ = CreateWindowExW(0, L"STATIC", L"Not Explorer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(window_);
        test::PUMP_MESSAGES(100);
    }
    ~WindowInFront() { DestroyWindow(window_); }
    WindowInFront(const WindowInFront&) = delete;
    WindowInFront& operator=(const WindowInFront&) = delete;
    HWND WINDOW() const { return window_; }

private:
    HWND window_ = nullptr;
};

// With E nothing else happens and the exit code says so; without E the
// window then opens as a start without a name opens it.
TEST(KeyboardRouteEndToEnd, NothingToReadIsSaidAndTheClipboardLeftAlone) {
    const std::wstring reason = REASON_FOR_THIS_WINE();
    ASSERT_FALSE(reason.empty()) << "this Wine lists the shell's windows: see what the program says of them";
    const std::wstring expected =
        L"選択中のファイルのパスはコピーしていません。\r\n" + reason +
        L"\r\nエクスプローラーかデスクトップでファイルを選んでから、もう一度キーを押してください。";
    const struct {
        const wchar_t* tail;
        bool window;  // the main window opens after the message
    } cases[] = {
        {LR"(/fes C:\not\this.txt)", false},
        {L"/pSu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tail)));
        DELETE_SETTINGS();
        WRITE_SETTING(L"INFILE", LR"(C:\LAST\TEXT.TXT)");
        SET_CLIPBOARD_TEXT(L"OLD");
        WindowInFront in_front;
        ASSERT_EQ(GetForegroundWindow(), in_front.WINDOW());

        KestruneProcess program;
        ASSERT_TRUE(program.START(c.tail));
        HWND box = program.WAIT_MESSAGE_BOX();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(WINDOW_TEXT(box), L"Kestrune");
        EXPECT_EQ(MESSAGE_BOX_TEXT(box), expected);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        if (c.window) {
            HWND window = program.WAIT_MAIN_WINDOW();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(WINDOW_TEXT(GetDlgItem(window, 102)), LR"(C:\LAST\TEXT.TXT)");
            PostMessageW(window, WM_CLOSE, 0, 0);
            EXPECT_EQ(program.WAIT_EXIT(), 0u);
        } else {
            EXPECT_EQ(program.WAIT_EXIT(), 2u);
            EXPECT_EQ(READ_SETTING(L"INFILE"), LR"(C:\LAST\TEXT.TXT)");
        }
        EXPECT_EQ(CLIPBOARD_TEXT(), L"OLD");
    }
}

}  // namespace
}  // namespace kestrune::e2e
