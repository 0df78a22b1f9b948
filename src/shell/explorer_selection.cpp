#include "shell/explorer_selection.h"

// Declarations only: ole32's functions are looked up at run time
// (platform/com), and the interfaces' identifiers come from the static uuid
// library.
#include <exdisp.h>
#include <servprov.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/com.h"
#include "platform/message_box.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

SELECTION FAILED_FOR(HRESULT result) {
    SELECTION selection;
    selection.outcome = SELECTION_OUTCOME::FAILED;
    selection.failure = HRESULT_TEXT(result);
    return selection;
}

SELECTION OUTCOME_ONLY(SELECTION_OUTCOME outcome) {
    SELECTION selection;
    selection.outcome = outcome;
    return selection;
}

// A call that claims success and hands out no object is as good as a refusal.
HRESULT HANDED_OUT(HRESULT result, bool object) { return SUCCEEDED(result) && !object ? E_POINTER : result; }

std::u16string CLASS_OF(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return U16(std::wstring_view(name, length > 0 ? static_cast<std::size_t>(length) : 0));
}

// The top-level browser of a window the shell lists: the window of a folder
// or the desktop, on Windows 11 one tab of a folder window.
HRESULT BROWSER_OF(IDispatch* window, ComPointer<IShellBrowser>& browser) {
    ComPointer<IServiceProvider> provider;
    HRESULT result = window->QueryInterface(IID_IServiceProvider, provider.ADDRESS());
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(provider)))) return result;
    result = provider->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.ADDRESS());
    return HANDED_OUT(result, static_cast<bool>(browser));
}

// The desktop's browser. S_FALSE when the shell has no desktop window.
HRESULT DESKTOP_BROWSER(IShellWindows* windows, ComPointer<IShellBrowser>& browser) {
    // The desktop's location as its CSIDL; SWC_DESKTOP finds the desktop's
    // window whatever the location says.
    VARIANT location{};
    location.vt = VT_I4;
    location.lVal = CSIDL_DESKTOP;
    VARIANT root{};
    root.vt = VT_EMPTY;
    long window = 0;
    ComPointer<IDispatch> desktop;
    const HRESULT found =
        windows->FindWindowSW(&location, &root, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.PUT());
    if (FAILED(found)) return found;
    if (found == S_FALSE || !desktop) return S_FALSE;
    return BROWSER_OF(desktop.GET(), browser);
}

// Every browser the shell lists, as CHOOSE_BROWSER needs to see it, and the
// browsers themselves at the same places (null where one did not answer).
HRESULT EXPLORER_BROWSERS(IShellWindows* windows, HWND foreground, std::vector<BROWSER_SEEN>& seen,
                          std::vector<ComPointer<IShellBrowser>>& browsers, std::atomic<unsigned>& answers) {
    long count = 0;
    if (const HRESULT counted = windows->get_Count(&count); FAILED(counted)) return counted;
    for (long i = 0; i < count; ++i) {
        VARIANT index{};
        index.vt = VT_I4;
        index.lVal = i;
        ComPointer<IDispatch> window;
        HRESULT result = windows->Item(index, window.PUT());
        // A window closed since it was counted.
        if (result == S_FALSE || (SUCCEEDED(result) && !window)) continue;
        BROWSER_SEEN browser_seen;
        ComPointer<IShellBrowser> browser;
        HWND own = nullptr;
        if (SUCCEEDED(result)) result = BROWSER_OF(window.GET(), browser);
        if (SUCCEEDED(result)) result = browser->GetWindow(&own);
        result = HANDED_OUT(result, own != nullptr);
        if (FAILED(result)) {
            browser_seen.failure = HRESULT_TEXT(result);
            browser.RESET();
        } else {
            // All tabs of a window share its top-level window; the tabs that
            // are not shown keep their own windows hidden.
            browser_seen.answered = true;
            browser_seen.in_front = GetAncestor(own, GA_ROOT) == foreground;
            browser_seen.shown = IsWindowVisible(own) != FALSE;
        }
        seen.push_back(std::move(browser_seen));
        browsers.push_back(std::move(browser));
        ++answers;
    }
    return S_OK;
}

// The file-system paths of what is selected in `browser`'s active view.
SELECTION SELECTED_IN(IShellBrowser* browser, const ComApartment& com, std::atomic<unsigned>& answers) {
    ComPointer<IShellView> view;
    HRESULT result = browser->QueryActiveShellView(view.PUT());
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(view)))) return FAILED_FOR(result);
    ComPointer<IFolderView2> folder;
    result = view->QueryInterface(IID_IFolderView2, folder.ADDRESS());
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(folder)))) return FAILED_FOR(result);
    ComPointer<IShellItemArray> items;
    result = folder->GetSelection(FALSE, items.PUT());
    if (FAILED(result)) {
        // A view with nothing selected has nothing to give, whatever
        // GetSelection answered for it.
        int selected = -1;
        if (SUCCEEDED(folder->ItemCount(SVGIO_SELECTION, &selected)) && selected == 0) {
            return SELECTION_OF_ITEMS(0, {});
        }
        return FAILED_FOR(result);
    }
    // S_FALSE: an array of no items.
    DWORD count = 0;
    if (result == S_OK && items) {
        if (const HRESULT counted = items->GetCount(&count); FAILED(counted)) return FAILED_FOR(counted);
    }
    std::vector<std::u16string> paths;
    paths.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        ComPointer<IShellItem> item;
        if (FAILED(items->GetItemAt(i, item.PUT())) || !item) continue;
        // Fails for an item that is no file or folder of the file system.
        PWSTR path = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) && path) paths.push_back(U16(path));
        com.FREE(path);
        ++answers;
    }
    return SELECTION_OF_ITEMS(count, std::move(paths));
}

SELECTION READ_SELECTION(HWND foreground, const SelectionCalls& calls, const ComApartment& com,
                         std::atomic<unsigned>& answers) {
    ComPointer<IShellWindows> windows;
    HRESULT result = calls.shell_windows
                         ? calls.shell_windows(windows.PUT())
                         : com.CREATE(CLSID_ShellWindows, CLSCTX_ALL, IID_IShellWindows, windows.ADDRESS());
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(windows)))) return FAILED_FOR(result);
    if (IS_DESKTOP_WINDOW_CLASS(CLASS_OF(foreground))) {
        ComPointer<IShellBrowser> desktop;
        result = DESKTOP_BROWSER(windows.GET(), desktop);
        if (FAILED(result)) return FAILED_FOR(result);
        if (result == S_FALSE) return OUTCOME_ONLY(SELECTION_OUTCOME::NO_WINDOW);
        return SELECTED_IN(desktop.GET(), com, answers);
    }
    std::vector<BROWSER_SEEN> seen;
    std::vector<ComPointer<IShellBrowser>> browsers;
    if (FAILED(result = EXPLORER_BROWSERS(windows.GET(), foreground, seen, browsers, answers))) {
        return FAILED_FOR(result);
    }
    const BROWSER_CHOICE choice = CHOOSE_BROWSER(seen);
    if (!choice.chosen) {
        SELECTION selection = OUTCOME_ONLY(choice.outcome);
        selection.failure = choice.failure;
        return selection;
    }
    return SELECTED_IN(browsers[*choice.chosen].GET(), com, answers);
}

// What the reading thread and the thread that waits for it share. Whichever
// lets go last deletes it: a thread that was given up on may end long after.
struct READING {
    HWND foreground = nullptr;
    SelectionCalls calls;
    SELECTION result;
    std::atomic<unsigned> answers{0};  // calls Explorer has answered so far
};

DWORD WINAPI READ_ON_THREAD(void* parameter) {
    const std::unique_ptr<std::shared_ptr<READING>> handed(static_cast<std::shared_ptr<READING>*>(parameter));
    READING& reading = **handed;
    SELECTION result;
    {
        // Its own apartment: every pointer is released before it ends.
        const ComApartment com;
        com.ALLOW_CANCELLING();
        result = FAILED(com.STATE()) ? FAILED_FOR(com.STATE())
                                     : READ_SELECTION(reading.foreground, reading.calls, com, reading.answers);
    }
    reading.result = std::move(result);
    return 0;
}

}  // namespace

SELECTION READ_EXPLORER_SELECTION(HWND foreground, const SelectionCalls& calls) {
    if (!foreground) return OUTCOME_ONLY(SELECTION_OUTCOME::NO_WINDOW);
    // Another program in front: the user was not working in Explorer, and
    // no window of the shell, busy or not, is asked anything.
    const std::u16string window_class = CLASS_OF(foreground);
    if (!IS_DESKTOP_WINDOW_CLASS(window_class) && !IS_EXPLORER_WINDOW_CLASS(window_class)) {
        return OUTCOME_ONLY(SELECTION_OUTCOME::NO_WINDOW);
    }
    const auto reading = std::make_shared<READING>();
    reading->foreground = foreground;
    reading->calls = calls;
    auto handed = std::make_unique<std::shared_ptr<READING>>(reading);
    DWORD thread_id = 0;
    HANDLE thread = CreateThread(nullptr, 0, READ_ON_THREAD, handed.get(), 0, &thread_id);
    if (!thread) return FAILED_FOR(HRESULT_FROM_WIN32(GetLastError()));
    static_cast<void>(handed.release());
    // Explorer is given up on once it has answered nothing for the wait: a
    // long selection that goes on answering is read to its end, a hung
    // Explorer costs the wait and no more.
    unsigned answers = reading->answers;
    ULONGLONG quiet_since = GetTickCount64();
    DWORD waited = WAIT_TIMEOUT;
    while ((waited = WaitForSingleObject(thread, 50)) == WAIT_TIMEOUT) {
        if (const unsigned now = reading->answers; now != answers) {
            answers = now;
            quiet_since = GetTickCount64();
        } else if (GetTickCount64() - quiet_since >= calls.wait_ms) {
            break;
        }
    }
    SELECTION result = OUTCOME_ONLY(SELECTION_OUTCOME::NO_ANSWER);
    if (waited == WAIT_OBJECT_0) {
        // The thread wrote its result before it ended, and will not touch it again.
        result = std::move(reading->result);
    } else {
        // The call it waits in is cancelled, so that it ends and lets go of
        // Explorer's objects; one that still does not end is left running.
        CANCEL_CALL_OF(thread_id);
        result.left_running = WaitForSingleObject(thread, 1000) != WAIT_OBJECT_0;
    }
    CloseHandle(thread);
    return result;
}

}  // namespace kestrune
