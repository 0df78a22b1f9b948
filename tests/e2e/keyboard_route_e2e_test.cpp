// The keyboard route as a user meets it under Wine: the system menu's item
// makes the Start-menu shortcut whose key starts the program with S and E,
// and removes it again; a start with S that has nothing to read says so in
// one message box and leaves the clipboard alone. Wine's shell cannot show
// an Explorer selection, nor start a shortcut at its key
// (docs/wine-limits.md); the reading itself is shown through stand-ins in
// process.
#include "kestrune_process.h"
#include "platform/message_box.h"
#include "platform/wide.h"
#include "shortcut_support.h"

#include <commctrl.h>
#include <exdisp.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <optional>
#include <string>

namespace kestrune::e2e {
namespace {

const std::wstring NO_WINDOW_IN_FRONT = L"エクスプローラーのウィンドウもデスクトップも前面にありませんでした。";

// What the program should give as its reason with an Explorer window in
// front, asked of the same Wine as the program's reading asks it: the first
// refusal of making the shell's windows or counting them (Wine 8 registers
// no ShellWindows class without a virtual desktop, or answers get_Count with
// E_NOTIMPL), else, with no window listed, that no Explorer window is in
// front. Empty when Wine lists windows, which this test does not foresee.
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
    return count == 0 ? NO_WINDOW_IN_FRONT : L"";
}

// A window of this process in front: of another program's class, or of the
// class of Explorer's folder windows, which the shell does not list.
class WindowInFront {
public:
    explicit WindowInFront(const wchar_t* class_name) {
        if (lstrcmpiW(class_name, L"STATIC") != 0) {
            WNDCLASSW window_class{};
            window_class.lpfnWndProc = DefWindowProcW;
            window_class.hInstance = GetModuleHandleW(nullptr);
            window_class.lpszClassName = class_name;
            RegisterClassW(&window_class);  // a second registration refuses harmlessly
        }
        window_ = CreateWindowExW(0, class_name, L"In front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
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
    const std::wstring explorer_reason = REASON_FOR_THIS_WINE();
    ASSERT_FALSE(explorer_reason.empty()) << "this Wine lists the shell's windows: see what the program says of them";
    const struct {
        const wchar_t* tail;
        const wchar_t* in_front;  // the class of the window in front
        const std::wstring& reason;
        bool window;  // the main window opens after the message
    } cases[] = {
        {LR"(/fes C:\not\this.txt)", L"STATIC", NO_WINDOW_IN_FRONT, false},
        {L"/pSu", L"STATIC", NO_WINDOW_IN_FRONT, true},
        {L"/fes", L"CabinetWClass", explorer_reason, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tail) + L" " + c.in_front));
        const std::wstring expected =
            L"選択中のファイルのパスはコピーしていません。\r\n" + c.reason +
            L"\r\nエクスプローラーかデスクトップでファイルを選んでから、もう一度キーを押してください。";
        DELETE_SETTINGS();
        WRITE_SETTING(L"INFILE", LR"(C:\LAST\TEXT.TXT)");
        SET_CLIPBOARD_TEXT(L"OLD");
        WindowInFront in_front(c.in_front);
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

// Alt+Space, then K: the shortcut appears in the user's Start menu, to
// this KESTRUNE.EXE with S and E among its switches and a key of Ctrl+Alt
// (Shift allowed) and a letter; the same again removes it.
TEST(KeyboardRouteEndToEnd, TheMenuItemMakesTheStartMenuShortcutAndChoosingItAgainRemovesIt) {
    test::ProgramsFolderGuard guard;
    DELETE_SETTINGS();
    const std::wstring link = test::PROGRAMS() + L"\\Kestrune 選択中のファイルのパスをコピー.lnk";
    KestruneProcess program;
    ASSERT_TRUE(program.START(L""));
    HWND window = program.WAIT_MAIN_WINDOW();
    ASSERT_NE(window, nullptr);

    const std::wstring made = MESSAGE_AFTER_CHOOSING(program, window, 'K');
    EXPECT_EQ(made.substr(0, made.find(L"\r\nキーを変えるには")),
              L"スタート メニューに「Kestrune 選択中のファイルのパスをコピー」を作りました。" +
                  test::ELEVATED_ACCOUNT_LINE(L"スタート メニュー") +
                  L"\r\nエクスプローラーかデスクトップでファイルを選んで Ctrl + Shift + Alt + C を押すと、"
                  L"そのパスをコピーします。");
    const std::optional<test::SHORTCUT> shortcut = test::READ_SHORTCUT(link);
    ASSERT_TRUE(shortcut) << testing::PrintToString(made);
    EXPECT_EQ(lstrcmpiW(shortcut->target.c_str(), (TEST_FOLDER() + L"KESTRUNE.EXE").c_str()), 0) << shortcut->target;
    std::wstring switches = shortcut->arguments;
    CharUpperW(switches.data());
    EXPECT_EQ(switches.substr(0, 1), L"/");
    EXPECT_NE(switches.find(L'S'), std::wstring::npos) << shortcut->arguments;
    EXPECT_NE(switches.find(L'E'), std::wstring::npos) << shortcut->arguments;
    const int modifiers = shortcut->hotkey >> 8, key = shortcut->hotkey & 0xFF;
    EXPECT_EQ(modifiers & (HOTKEYF_CONTROL | HOTKEYF_ALT), HOTKEYF_CONTROL | HOTKEYF_ALT) << shortcut->hotkey;
    EXPECT_EQ(modifiers & ~(HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_SHIFT), 0) << shortcut->hotkey;
    EXPECT_TRUE(key >= 'A' && key <= 'Z') << shortcut->hotkey;

    EXPECT_EQ(MESSAGE_AFTER_CHOOSING(program, window, 'K'), L"スタート メニューから「Kestrune 選択中のファイルのパスをコピー」を削除しました。" +
                                     test::ELEVATED_ACCOUNT_LINE(L"スタート メニュー"));
    EXPECT_EQ(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
