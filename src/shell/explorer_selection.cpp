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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com.h"
#include "platform/message_box.h"
#include "platform/shell_drop.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

SELECTION OUTCOME_ONLY(SELECTION_OUTCOME outcome) {
    SELECTION selection;
    selection.outcome = outcome;
    return selection;
}

// A cancelled call is Explorer not answering, with no reason of the
// system's worth showing.
SELECTION FAILED_FOR(HRESULT result) {
    if (result == RPC_E_CALL_CANCELED) return OUTCOME_ONLY(SELECTION_OUTCOME::NO_ANSWER);
    SELECTION selection;
    selection.outcome = SELECTION_OUTCOME::FAILED;
    selection.failure = HRESULT_TEXT(result);
    return selection;
}

// A call that claims success and hands out no object is as good as a refusal.
HRESULT HANDED_OUT(HRESULT result, bool object) { return SUCCEEDED(result) && !object ? E_POINTER : result; }

std::u16string CLASS_OF(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return U16(std::wstring_view(name, length > 0 ? static_cast<std::size_t>(length) : 0));
}

// The reading thread's side: its COM, and what it shares with the thread
// that waits for it.
struct READER {
    const ComApartment& com;
    std::atomic<unsigned>& answers;        // calls to Explorer that have returned
    const std::atomic<unsigned>& cancels;  // calls the waiting thread has cancelled

    // `result` of a call to Explorer that has returned, counted. Once a call
    // of this reading has been cancelled, any failure is taken for the
    // cancel's: what a cancelled call returns is documented no further than
    // RPC_E_CALL_CANCELED, and an item's path refused then may be one that
    // Explorer would have given.
    HRESULT ANSWERED(HRESULT result) const {
        ++answers;
        return FAILED(result) && cancels > 0 ? RPC_E_CALL_CANCELED : result;
    }
};

// The top-level browser of a window the shell lists: the window of a folder
// or the desktop, on Windows 11 one tab of a folder window.
HRESULT BROWSER_OF(IDispatch* window, ComPointer<IShellBrowser>& browser, const READER& reader) {
    ComPointer<IServiceProvider> provider;
    HRESULT result = reader.ANSWERED(window->QueryInterface(IID_IServiceProvider, provider.ADDRESS()));
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(provider)))) return result;
    result = reader.ANSWERED(provider->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.ADDRESS()));
    return HANDED_OUT(result, static_cast<bool>(browser));
}

// The desktop's browser. S_FALSE when the shell has no desktop window.
HRESULT DESKTOP_BROWSER(IShellWindows* windows, ComPointer<IShellBrowser>& browser, const READER& reader) {
    // The desktop's location as its CSIDL; SWC_DESKTOP finds the desktop's
    // window whatever the location says.
    VARIANT location{};
    location.vt = VT_I4;
    location.lVal = CSIDL_DESKTOP;
    VARIANT root{};
    root.vt = VT_EMPTY;
    long window = 0;
    ComPointer<IDispatch> desktop;
    const HRESULT found = reader.ANSWERED(
        windows->FindWindowSW(&location, &root, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.PUT()));
    if (FAILED(found)) return found;
    if (found == S_FALSE || !desktop) return S_FALSE;
    return BROWSER_OF(desktop.GET(), browser, reader);
}

// Every browser the shell lists, as CHOOSE_BROWSER needs to see it, and the
// browsers themselves at the same places (null where one did not answer).
HRESULT EXPLORER_BROWSERS(IShellWindows* windows, HWND foreground, std::vector<BROWSER_SEEN>& seen,
                          std::vector<ComPointer<IShellBrowser>>& browsers, const READER& reader) {
    long count = 0;
    if (const HRESULT counted = reader.ANSWERED(windows->get_Count(&count)); FAILED(counted)) return counted;
    for (long i = 0; i < count; ++i) {
        VARIANT index{};
        index.vt = VT_I4;
        index.lVal = i;
        ComPointer<IDispatch> window;
        HRESULT result = reader.ANSWERED(windows->Item(index, window.PUT()));
        // A window closed since it was counted.
        if (result == S_FALSE || (SUCCEEDED(result) && !window)) continue;
        BROWSER_SEEN browser_seen;
        ComPointer<IShellBrowser> browser;
        HWND own = nullptr;
        if (SUCCEEDED(result)) result = BROWSER_OF(window.GET(), browser, reader);
        if (SUCCEEDED(result)) result = reader.ANSWERED(browser->GetWindow(&own));
        result = HANDED_OUT(result, own != nullptr);
        if (FAILED(result)) {
            // A window hung elsewhere, its call cancelled, did not answer:
            // the one in front may still be read.
            browser_seen.cancelled = result == RPC_E_CALL_CANCELED;
            if (!browser_seen.cancelled) browser_seen.failure = HRESULT_TEXT(result);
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
    }
    return S_OK;
}

// The paths of the `count` selected items in one call: the selection as a
// data object (in the same order as the items), its CF_HDROP read here.
// Nothing when that cannot give every item's path (no CF_HDROP, fewer paths
// than items): the caller then asks item by item. Asked only where every
// item is of the file system: for other items (a phone's photos, the files
// inside a ZIP folder) a data object may make copies in order to give paths.
std::optional<SELECTION> SELECTED_IN_ONE_CALL(IFolderView* folder, IShellItemArray* items, DWORD count,
                                              const READER& reader) {
    SFGAOF attributes = 0;
    HRESULT result = reader.ANSWERED(items->GetAttributes(SIATTRIBFLAGS_AND, SFGAO_FILESYSTEM, &attributes));
    if (result == RPC_E_CALL_CANCELED) return FAILED_FOR(result);
    if (FAILED(result) || !(attributes & SFGAO_FILESYSTEM)) return std::nullopt;
    ComPointer<IDataObject> data;
    result = reader.ANSWERED(folder->Items(SVGIO_SELECTION, IID_IDataObject, data.ADDRESS()));
    if (result == RPC_E_CALL_CANCELED) return FAILED_FOR(result);
    if (FAILED(result) || !data) return std::nullopt;
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    result = reader.ANSWERED(data->GetData(&format, &medium));
    if (result == RPC_E_CALL_CANCELED) return FAILED_FOR(result);
    if (FAILED(result)) return std::nullopt;
    std::vector<std::u16string> paths;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) paths = DRAG_QUERY_FILES(static_cast<HDROP>(medium.hGlobal));
    reader.com.RELEASE_MEDIUM(&medium);
    // Which of the items a shorter list lacks, it does not say.
    if (paths.size() != count) return std::nullopt;
    return SELECTION_OF_ITEMS(count, std::move(paths));
}

// The file-system paths of what is selected in `browser`'s active view.
SELECTION SELECTED_IN(IShellBrowser* browser, const READER& reader) {
    ComPointer<IShellView> view;
    HRESULT result = reader.ANSWERED(browser->QueryActiveShellView(view.PUT()));
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(view)))) return FAILED_FOR(result);
    ComPointer<IFolderView> folder;
    result = reader.ANSWERED(view->QueryInterface(IID_IFolderView, folder.ADDRESS()));
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(folder)))) return FAILED_FOR(result);
    // Without SVGIO_FLAG_VIEWORDER, the focused item comes first.
    ComPointer<IShellItemArray> items;
    result = reader.ANSWERED(folder->Items(SVGIO_SELECTION, IID_IShellItemArray, items.ADDRESS()));
    if (FAILED(result) || !items) {
        // A view with nothing selected has nothing to give, whatever
        // Items answered for it.
        int selected = -1;
        if (SUCCEEDED(reader.ANSWERED(folder->ItemCount(SVGIO_SELECTION, &selected))) && selected == 0) {
            return SELECTION_OF_ITEMS(0, {});
        }
        return FAILED_FOR(HANDED_OUT(result, static_cast<bool>(items)));
    }
    DWORD count = 0;
    if (FAILED(result = reader.ANSWERED(items->GetCount(&count)))) return FAILED_FOR(result);
    if (count > SELECTION_ONE_CALL_ABOVE) {
        if (std::optional<SELECTION> whole = SELECTED_IN_ONE_CALL(folder.GET(), items.GET(), count, reader)) {
            return std::move(*whole);
        }
    }
    std::vector<std::u16string> paths;
    paths.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        ComPointer<IShellItem> item;
        result = reader.ANSWERED(items->GetItemAt(i, item.PUT()));
        // Never a short list: an item that cannot be had fails the reading.
        if (FAILED(result = HANDED_OUT(result, static_cast<bool>(item)))) return FAILED_FOR(result);
        // Refused for an item that is no file or folder of the file system,
        // which is left out; after a cancel, ANSWERED fails the reading.
        PWSTR path = nullptr;
        result = reader.ANSWERED(item->GetDisplayName(SIGDN_FILESYSPATH, &path));
        std::u16string name = SUCCEEDED(result) && path ? U16(path) : std::u16string();
        reader.com.FREE(path);
        if (result == RPC_E_CALL_CANCELED) return FAILED_FOR(result);
        paths.push_back(std::move(name));
    }
    return SELECTION_OF_ITEMS(count, std::move(paths));
}

SELECTION READ_SELECTION(HWND foreground, const SelectionCalls& calls, const READER& reader) {
    ComPointer<IShellWindows> windows;
    HRESULT result = reader.ANSWERED(
        calls.shell_windows ? calls.shell_windows(windows.PUT())
                            : reader.com.CREATE(CLSID_ShellWindows, CLSCTX_ALL, IID_IShellWindows, windows.ADDRESS()));
    if (FAILED(result = HANDED_OUT(result, static_cast<bool>(windows)))) return FAILED_FOR(result);
    if (IS_DESKTOP_WINDOW_CLASS(CLASS_OF(foreground))) {
        ComPointer<IShellBrowser> desktop;
        result = DESKTOP_BROWSER(windows.GET(), desktop, reader);
        if (FAILED(result)) return FAILED_FOR(result);
        if (result == S_FALSE) return OUTCOME_ONLY(SELECTION_OUTCOME::NO_WINDOW);
        return SELECTED_IN(desktop.GET(), reader);
    }
    std::vector<BROWSER_SEEN> seen;
    std::vector<ComPointer<IShellBrowser>> browsers;
    if (FAILED(result = EXPLORER_BROWSERS(windows.GET(), foreground, seen, browsers, reader))) {
        return FAILED_FOR(result);
    }
    const BROWSER_CHOICE choice = CHOOSE_BROWSER(seen);
    if (!choice.chosen) {
        SELECTION selection = OUTCOME_ONLY(choice.outcome);
        selection.failure = choice.failure;
        return selection;
    }
    return SELECTED_IN(browsers[*choice.chosen].GET(), reader);
}

// What the reading thread and the thread that waits for it share. Whichever
// lets go last deletes it: a thread that was given up on may end long after.
struct READING {
    HWND foreground = nullptr;
    SelectionCalls calls;
    SELECTION result;
    std::atomic<unsigned> answers{0};  // calls to Explorer that have returned so far
    std::atomic<unsigned> cancels{0};  // counted before each cancel, so the cancelled call sees it
};

DWORD WINAPI READ_ON_THREAD(void* parameter) {
    const std::unique_ptr<std::shared_ptr<READING>> handed(static_cast<std::shared_ptr<READING>*>(parameter));
    READING& reading = **handed;
    SELECTION result;
    {
        // Its own apartment: every pointer is released before it ends.
        const ComApartment com;
        com.ALLOW_CANCELLING();
        const READER reader{com, reading.answers, reading.cancels};
        result =
            FAILED(com.STATE()) ? FAILED_FOR(com.STATE()) : READ_SELECTION(reading.foreground, reading.calls, reader);
    }
    reading.result = std::move(result);
    return 0;
}

}  // namespace

CANCEL_REPLY CANCEL_REPLY_OF(HRESULT result) {
    return SUCCEEDED(result) || result == RPC_E_CALL_COMPLETE || result == RPC_E_CALL_CANCELED ? CANCEL_REPLY::ASKED
                                                                                                 : CANCEL_REPLY::REFUSED;
}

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
    SelectionWait wait(GetTickCount64(), reading->answers, calls.wait_ms, calls.grace_ms);
    DWORD waited = WAIT_TIMEOUT;
    while ((waited = WaitForSingleObject(thread, 50)) == WAIT_TIMEOUT) {
        const WAIT_STEP step = wait.AT(GetTickCount64(), reading->answers);
        if (step == WAIT_STEP::GIVE_UP) break;
        if (step == WAIT_STEP::CANCEL) {
            ++reading->cancels;
            const HRESULT cancelled = calls.cancel ? calls.cancel(thread_id) : S_OK;
            if (wait.AFTER_CANCEL(GetTickCount64(), reading->answers, CANCEL_REPLY_OF(cancelled)) ==
                WAIT_STEP::GIVE_UP) {
                break;
            }
        }
    }
    // One that ended just as it was given up on still counts.
    if (waited != WAIT_OBJECT_0) waited = WaitForSingleObject(thread, 0);
    SELECTION result = OUTCOME_ONLY(SELECTION_OUTCOME::NO_ANSWER);
    if (waited == WAIT_OBJECT_0) {
        // The thread wrote its result before it ended, and will not touch it again.
        result = std::move(reading->result);
    } else {
        // Stuck where no cancel reaches it: it lets go of Explorer's objects
        // whenever it ends, and until then may hold locks of the system's.
        result.left_running = true;
    }
    CloseHandle(thread);
    return result;
}

}  // namespace kestrune
