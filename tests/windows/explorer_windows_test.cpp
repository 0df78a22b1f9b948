// Explorer's own windows and desktop, as a start with S reads them: a folder
// window opened by the shell, files selected in it through the shell's own
// automation (Shell.Application, the folder view's SelectItem), the window
// brought to the front as it is when the user presses the shortcut key, and
// KESTRUNE.EXE run with /fesn as the key runs it. Wine's shell lists no
// folder windows and reads no selection (docs/wine-limits.md), so the
// in-process tests read stand-ins; these read Explorer.
#include <windows.h>
// The shell's headers need windows.h before them.
#include <exdisp.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/com.h"
#include "shortcut_support.h"
#include "windows_support.h"

namespace kestrune::windows_test {
namespace {

// A BSTR of this test's, freed when it goes.
class SysText {
public:
    SysText() = default;
    explicit SysText(const std::wstring& text) : text_(SysAllocString(text.c_str())) {}
    ~SysText() { SysFreeString(text_); }
    SysText(const SysText&) = delete;
    SysText& operator=(const SysText&) = delete;
    BSTR GET() const { return text_; }
    BSTR* PUT() {
        SysFreeString(std::exchange(text_, nullptr));
        return &text_;
    }
    std::wstring CONTENT() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : L""; }

private:
    BSTR text_ = nullptr;
};

bool ENDS_WITH_ANY_CASE(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && lstrcmpiW(text.c_str() + (text.size() - end.size()), end.c_str()) == 0;
}

// The active view of a window the shell lists, and the top-level window it
// stands in, through the window's top-level browser, as the program finds
// them.
HRESULT ACTIVE_VIEW(IDispatch* shell_window, ComPointer<IShellView>& view, HWND& top) {
    ComPointer<IServiceProvider> provider;
    HRESULT result = shell_window->QueryInterface(IID_IServiceProvider, provider.ADDRESS());
    if (FAILED(result) || !provider) return FAILED(result) ? result : E_POINTER;
    ComPointer<IShellBrowser> browser;
    result = provider->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.ADDRESS());
    if (FAILED(result) || !browser) return FAILED(result) ? result : E_POINTER;
    HWND own = nullptr;
    if (FAILED(result = browser->GetWindow(&own))) return result;
    top = GetAncestor(own, GA_ROOT);
    result = browser->QueryActiveShellView(view.PUT());
    return SUCCEEDED(result) && !view ? E_POINTER : result;
}

// The file-system folder a view shows; empty when it shows none.
std::wstring FOLDER_SHOWN(IShellView* view) {
    ComPointer<IFolderView> folder_view;
    ComPointer<IPersistFolder2> folder;
    if (FAILED(view->QueryInterface(IID_IFolderView, folder_view.ADDRESS())) || !folder_view ||
        FAILED(folder_view->GetFolder(IID_IPersistFolder2, folder.ADDRESS())) || !folder) {
        return L"";
    }
    PIDLIST_ABSOLUTE location = nullptr;
    if (FAILED(folder->GetCurFolder(&location)) || !location) return L"";
    PWSTR path = nullptr;
    std::wstring shown;
    if (SUCCEEDED(SHGetNameFromIDList(location, SIGDN_FILESYSPATH, &path)) && path) shown = path;
    CoTaskMemFree(path);
    CoTaskMemFree(location);
    return shown;
}

// Selects the items of `names` in `view` through its automation object, as
// a user's Ctrl+click does, the last one focused; empty once the view says
// they are selected so, else what it says instead. A view that has not
// listed the files yet is asked again for up to 10 s.
std::wstring SELECT(IShellFolderViewDual* view, const std::vector<std::wstring>& names) {
    std::wstring why_not;
    for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < 10000; Sleep(200)) {
        why_not.clear();
        ComPointer<Folder> folder;
        HRESULT result = view->get_Folder(folder.PUT());
        if (FAILED(result) || !folder) {
            why_not = L"the view gives no Folder: " + SYSTEM_TEXT(static_cast<DWORD>(result));
            continue;
        }
        for (std::size_t i = 0; i < names.size() && why_not.empty(); ++i) {
            const SysText name(names[i]);
            ComPointer<FolderItem> item;
            if (folder->ParseName(name.GET(), item.PUT()) != S_OK || !item) {
                why_not = L"the view does not list " + names[i];
                break;
            }
            VARIANT which;
            VariantInit(&which);
            which.vt = VT_DISPATCH;
            which.pdispVal = item.GET();  // lent, not handed over
            int flags = SVSI_SELECT | SVSI_ENSUREVISIBLE;
            if (i == 0) flags |= SVSI_DESELECTOTHERS;
            if (i + 1 == names.size()) flags |= SVSI_FOCUSED;
            if (FAILED(result = view->SelectItem(&which, flags))) {
                why_not = L"SelectItem refused " + names[i] + L": " + SYSTEM_TEXT(static_cast<DWORD>(result));
            }
        }
        if (!why_not.empty()) continue;
        ComPointer<FolderItems> selected;
        long count = 0;
        if (FAILED(view->SelectedItems(selected.PUT())) || !selected || FAILED(selected->get_Count(&count))) {
            why_not = L"the view tells no selection";
            continue;
        }
        ComPointer<FolderItem> focused;
        SysText focused_path;
        if (FAILED(view->get_FocusedItem(focused.PUT())) || !focused || FAILED(focused->get_Path(focused_path.PUT()))) {
            why_not = L"the view tells no focused item";
            continue;
        }
        if (count != static_cast<long>(names.size())) {
            why_not = L"the view shows " + std::to_wstring(count) + L" items selected";
        } else if (!ENDS_WITH_ANY_CASE(focused_path.CONTENT(), L"\\" + names.back())) {
            why_not = L"the view's focused item is " + focused_path.CONTENT();
        } else {
            return L"";
        }
    }
    return why_not;
}

ComPointer<IShellWindows> SHELL_WINDOWS(std::wstring& why_not) {
    ComPointer<IShellWindows> windows;
    const HRESULT result =
        CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows, windows.ADDRESS());
    if (FAILED(result) || !windows) {
        why_not = L"the shell's windows (CLSID_ShellWindows) cannot be had: " +
                  SYSTEM_TEXT(static_cast<DWORD>(FAILED(result) ? result : E_POINTER)) +
                  L"; an elevated test does not reach an Explorer that is not";
        windows.RESET();
    }
    return windows;
}

// The view's automation object, IShellFolderViewDual: the shell hands it out
// as IDispatch, the interface its documented uses ask GetItemObject for.
HRESULT VIEW_DUAL(IShellView* view, ComPointer<IShellFolderViewDual>& dual) {
    ComPointer<IDispatch> automation;
    HRESULT result = view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, automation.ADDRESS());
    if (SUCCEEDED(result) && !automation) result = E_NOINTERFACE;
    if (SUCCEEDED(result)) result = automation->QueryInterface(IID_IShellFolderViewDual, dual.ADDRESS());
    if (SUCCEEDED(result) && !dual) result = E_NOINTERFACE;
    return result;
}

// A folder window of Explorer's on `folder`, opened by the shell as a
// double-click opens one (Shell.Application's Open), and found among the
// shell's windows by the folder its view shows; closed when this goes.
class FolderWindow {
public:
    explicit FolderWindow(const std::wstring& folder) {
        ComPointer<IShellDispatch> shell;
        HRESULT result =
            CoCreateInstance(CLSID_Shell, nullptr, CLSCTX_INPROC_SERVER, IID_IShellDispatch, shell.ADDRESS());
        if (FAILED(result) || !shell) {
            why_not_ = L"Shell.Application cannot be made: " + SYSTEM_TEXT(static_cast<DWORD>(result));
            return;
        }
        const ComPointer<IShellWindows> windows = SHELL_WINDOWS(why_not_);
        if (!windows) return;
        VARIANT where;
        VariantInit(&where);
        where.vt = VT_BSTR;
        where.bstrVal = SysAllocString(folder.c_str());
        result = shell->Open(where);
        VariantClear(&where);
        if (FAILED(result)) {
            why_not_ = L"Shell.Application did not open the folder: " + SYSTEM_TEXT(static_cast<DWORD>(result));
            return;
        }
        std::wstring refused;  // the last view of the folder that gave no automation object, and why
        for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < 20000; Sleep(200)) {
            long count = 0;
            if (FAILED(windows->get_Count(&count))) continue;
            for (long i = 0; i < count; ++i) {
                VARIANT index;
                VariantInit(&index);
                index.vt = VT_I4;
                index.lVal = i;
                ComPointer<IDispatch> listed;
                if (windows->Item(index, listed.PUT()) != S_OK || !listed) continue;
                ComPointer<IShellView> view;
                HWND top = nullptr;
                if (FAILED(ACTIVE_VIEW(listed.GET(), view, top))) continue;
                if (lstrcmpiW(FOLDER_SHOWN(view.GET()).c_str(), folder.c_str()) != 0) continue;
                if (FAILED(result = VIEW_DUAL(view.GET(), view_))) {
                    refused = L"; its view gave no IShellFolderViewDual: " + SYSTEM_TEXT(static_cast<DWORD>(result));
                    view_.RESET();
                    continue;
                }
                listed->QueryInterface(IID_IWebBrowser2, browser_.ADDRESS());
                window_ = top;
                return;
            }
        }
        why_not_ = L"no window of Explorer's showed " + folder + L" among the shell's windows within 20 s" + refused;
    }
    ~FolderWindow() {
        view_.RESET();
        if (browser_) browser_->Quit();
    }
    FolderWindow(const FolderWindow&) = delete;
    FolderWindow& operator=(const FolderWindow&) = delete;

    const std::wstring& WHY_NOT() const { return why_not_; }  // empty: open and found
    HWND WINDOW() const { return window_; }                   // its top-level window
    IShellFolderViewDual* VIEW() const { return view_.GET(); }

private:
    ComPointer<IWebBrowser2> browser_;
    ComPointer<IShellFolderViewDual> view_;
    HWND window_ = nullptr;
    std::wstring why_not_;
};

// The desktop's folder view, as the shell lists it (SWC_DESKTOP).
class DesktopView {
public:
    DesktopView() {
        const ComPointer<IShellWindows> windows = SHELL_WINDOWS(why_not_);
        if (!windows) return;
        VARIANT location;
        VariantInit(&location);
        location.vt = VT_I4;
        location.lVal = CSIDL_DESKTOP;
        VARIANT root;
        VariantInit(&root);
        long found = 0;
        ComPointer<IDispatch> desktop;
        HRESULT result = windows->FindWindowSW(&location, &root, SWC_DESKTOP, &found, SWFO_NEEDDISPATCH, desktop.PUT());
        if (result != S_OK || !desktop) {
            why_not_ = L"the shell lists no desktop (FindWindowSW with SWC_DESKTOP): " +
                       SYSTEM_TEXT(static_cast<DWORD>(result));
            return;
        }
        ComPointer<IShellView> view;
        HWND top = nullptr;
        if (FAILED(result = ACTIVE_VIEW(desktop.GET(), view, top)) ||
            FAILED(result = VIEW_DUAL(view.GET(), view_))) {
            why_not_ = L"the desktop's view cannot be had: " + SYSTEM_TEXT(static_cast<DWORD>(result));
            view_.RESET();
        }
    }
    const std::wstring& WHY_NOT() const { return why_not_; }
    IShellFolderViewDual* VIEW() const { return view_.GET(); }

private:
    ComPointer<IShellFolderViewDual> view_;
    std::wstring why_not_;
};

// A file of this test's on the user's desktop, removed when it goes; the
// shell is told of both.
class DesktopFile {
public:
    DesktopFile() {
        PWSTR desktop = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &desktop)) && desktop) {
            name_ = L"Kestrune test " + std::to_wstring(GetCurrentProcessId()) + L".txt";
            path_ = LONG_NAME(desktop) + L"\\" + name_;
            if (test::PUT_FILE_BYTES(path_, "Kestrune\r\n")) {
                SHChangeNotify(SHCNE_CREATE, SHCNF_PATHW | SHCNF_FLUSH, path_.c_str(), nullptr);
            } else {
                path_.clear();
            }
        }
        CoTaskMemFree(desktop);
    }
    ~DesktopFile() {
        if (path_.empty()) return;
        test::DELETE_FILE(path_);
        SHChangeNotify(SHCNE_DELETE, SHCNF_PATHW | SHCNF_FLUSH, path_.c_str(), nullptr);
    }
    DesktopFile(const DesktopFile&) = delete;
    DesktopFile& operator=(const DesktopFile&) = delete;
    const std::wstring& PATH() const { return path_; }  // empty when it could not be made
    const std::wstring& NAME() const { return name_; }

private:
    std::wstring name_, path_;
};

bool IS_DESKTOP_CLASS(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return lstrcmpiW(name, L"Progman") == 0 || lstrcmpiW(name, L"WorkerW") == 0;
}

std::wstring CLASS_NAME(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// Where the shell runs on a desktop of its own, in this thread's apartment.
class ExplorerOnWindows : public OnWindows {
protected:
    void SetUp() override {
        OnWindows::SetUp();
        if (IsSkipped()) return;
        if (!GetShellWindow()) {
            GTEST_SKIP() << "no interactive desktop: GetShellWindow() is null, no Explorer runs as the shell";
        }
        com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        ASSERT_TRUE(com_);
    }
    void TearDown() override {
        window.reset();  // its pointers go before the apartment
        if (com_) CoUninitialize();
        OnWindows::TearDown();
    }

    // Two files in a folder of their own, both selected in Explorer's window
    // on it, the second focused, that window in front; else a skip.
    void OPEN_WITH_TWO_SELECTED() {
        folder = LONG_NAME(scratch.PATH());
        for (const std::wstring& name : names) ASSERT_TRUE(test::PUT_FILE_BYTES(folder + L"\\" + name, "x"));
        window = std::make_unique<FolderWindow>(folder);
        if (!window->WHY_NOT().empty()) GTEST_SKIP() << window->WHY_NOT();
        const std::wstring why_not = SELECT(window->VIEW(), names);
        if (!why_not.empty()) GTEST_SKIP() << "Explorer did not take the selection: " << why_not;
        if (!e2e::BRING_TO_FRONT(window->WINDOW())) {
            GTEST_SKIP() << "Windows' foreground rules kept Explorer's window from the front (SetForegroundWindow "
                            "refused; in front: "
                         << CLASS_NAME(GetForegroundWindow()) << ")";
        }
    }

    test::ScratchFolder scratch;
    std::wstring folder;
    // In the order Explorer's view lists them by name: the focused one last.
    const std::vector<std::wstring> names{L"a first.txt", L"b second.txt"};
    std::unique_ptr<FolderWindow> window;

private:
    bool com_ = false;
};

// The order is the documentation's: _SVGIO says that without
// SVGIO_FLAG_VIEWORDER "the selected item will be listed first", and
// _SVSIF's SVSI_FOCUSED gives an item the focus "placing the item first in
// any list of the collection returned by a method". So the focused file
// comes first, though it is the second in the view's own order.
TEST_F(ExplorerOnWindows, BothSelectedFilesAreCopiedTheFocusedOneFirst) {
    OPEN_WITH_TWO_SELECTED();
    if (IsSkipped() || HasFatalFailure()) return;
    KestruneProcess program;
    ASSERT_TRUE(program.START(L"/fesn"));
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(e2e::CLIPBOARD_TEXT(), UPPER(folder + L"\\" + names[1]) + L"\r\n" + UPPER(folder + L"\\" + names[0]));
}

// The notice of a copy from the key shows above everything and takes no
// focus: the Explorer window the user works in stays in front.
TEST_F(ExplorerOnWindows, TheNoticeLeavesTheExplorerWindowInFront) {
    OPEN_WITH_TWO_SELECTED();
    if (IsSkipped() || HasFatalFailure()) return;
    KestruneProcess program;
    ASSERT_TRUE(program.START(L"/fesn"));
    HWND notice = program.WAIT_WINDOW(L"KestruneNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(IsWindowVisible(notice));
    EXPECT_NE(GetWindowLongPtrW(notice, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    const std::wstring copied = L"クリップボードにコピーしました";
    EXPECT_EQ(e2e::WINDOW_TEXT(notice).substr(0, copied.size()), copied);
    EXPECT_EQ(GetForegroundWindow(), window->WINDOW()) << CLASS_NAME(GetForegroundWindow());
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(GetForegroundWindow(), window->WINDOW()) << CLASS_NAME(GetForegroundWindow());
}

// The desktop is read as its own folder view: a file of the user's desktop
// folder selected there, the desktop in front.
TEST_F(ExplorerOnWindows, AFileSelectedOnTheDesktopIsCopied) {
    const DesktopView desktop;
    if (!desktop.WHY_NOT().empty()) GTEST_SKIP() << desktop.WHY_NOT();
    const DesktopFile file;
    ASSERT_FALSE(file.PATH().empty()) << "no file could be put on the desktop";
    const std::wstring why_not = SELECT(desktop.VIEW(), {file.NAME()});
    if (!why_not.empty()) GTEST_SKIP() << "the desktop did not take the selection: " << why_not;
    e2e::BRING_TO_FRONT(GetShellWindow());
    if (!IS_DESKTOP_CLASS(GetForegroundWindow())) {
        GTEST_SKIP() << "Windows' foreground rules kept the desktop from the front (SetForegroundWindow refused; "
                        "in front: "
                     << CLASS_NAME(GetForegroundWindow()) << ")";
    }
    KestruneProcess program;
    ASSERT_TRUE(program.START(L"/fesn"));
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
    EXPECT_EQ(e2e::CLIPBOARD_TEXT(), UPPER(file.PATH()));
}

}  // namespace
}  // namespace kestrune::windows_test
