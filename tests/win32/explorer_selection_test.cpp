// Reading Explorer's selection for a start with S, through stand-ins for the
// shell's objects: a collection of the shell's windows, each a browser with
// its own window and an active view whose selection is an array of items.
// The reading code is the program's own, COM calls and all; only the objects
// it calls are made here. Each stand-in counts its references, so that a
// pointer the reading forgets to release shows.
#include "shell/explorer_selection.h"

#include "core/explorer_selection.h"
#include "platform/message_box.h"
#include "platform/wide.h"
#include "win32_support.h"

#include <exdisp.h>
#include <gtest/gtest.h>
#include <servprov.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestrune {
namespace {

// A reference count that the test reads once the reading has let go.
class Counted {
public:
    ULONG ADD() { return static_cast<ULONG>(++references_); }
    ULONG DROP() { return static_cast<ULONG>(--references_); }
    long HELD() const { return references_; }

private:
    std::atomic<long> references_{0};
};

// Hands out `object` as `interface_id` when it is one of `offered`.
template <typename Object>
HRESULT OFFER(Object* object, REFIID asked, void** out, std::initializer_list<std::pair<const IID*, void*>> offered) {
    *out = nullptr;
    for (const auto& [interface_id, as] : offered) {
        if (IsEqualIID(asked, *interface_id)) {
            *out = as;
            object->AddRef();
            return S_OK;
        }
    }
    return E_NOINTERFACE;
}

// One selected item: a file or folder by its file-system path, or, with no
// path, an item of the shell's own (This PC, a control panel item, a file
// inside a ZIP folder), whose file-system path Windows refuses.
class FakeItem final : public IShellItem {
public:
    explicit FakeItem(std::wstring path) : path_(std::move(path)) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        return OFFER(this, id, out, {{&IID_IUnknown, static_cast<IUnknown*>(this)}, {&IID_IShellItem, this}});
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return count.ADD(); }
    ULONG STDMETHODCALLTYPE Release() override { return count.DROP(); }
    HRESULT STDMETHODCALLTYPE GetDisplayName(SIGDN form, LPWSTR* name) override {
        *name = nullptr;
        // Explorer answering across processes, item by item.
        if (delay_ms) Sleep(delay_ms);
        if (form != SIGDN_FILESYSPATH || path_.empty()) return E_INVALIDARG;
        *name = static_cast<LPWSTR>(CoTaskMemAlloc((path_.size() + 1) * sizeof(wchar_t)));
        if (!*name) return E_OUTOFMEMORY;
        wcscpy_s(*name, path_.size() + 1, path_.c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx*, REFGUID, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetParent(IShellItem**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAttributes(SFGAOF, SFGAOF*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Compare(IShellItem*, SICHINTF, int*) override { return E_NOTIMPL; }

    Counted count;
    DWORD delay_ms = 0;

private:
    std::wstring path_;
};

class FakeItemArray final : public IShellItemArray {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        return OFFER(this, id, out, {{&IID_IUnknown, static_cast<IUnknown*>(this)}, {&IID_IShellItemArray, this}});
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return count.ADD(); }
    ULONG STDMETHODCALLTYPE Release() override { return count.DROP(); }
    HRESULT STDMETHODCALLTYPE GetCount(DWORD* number) override {
        *number = static_cast<DWORD>(items.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetItemAt(DWORD index, IShellItem** item) override {
        *item = nullptr;
        if (index >= items.size()) return E_INVALIDARG;
        *item = items[index].get();
        (*item)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx*, REFGUID, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropertyStore(GETPROPERTYSTOREFLAGS, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropertyDescriptionList(REFPROPERTYKEY, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAttributes(SIATTRIBFLAGS, SFGAOF, SFGAOF*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumItems(IEnumShellItems**) override { return E_NOTIMPL; }

    Counted count;
    std::vector<std::unique_ptr<FakeItem>> items;
};

// A folder's view as Explorer's browsers show it: IShellView, and
// IFolderView2 for its selection.
class FakeView final : public IShellView, public IFolderView2 {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        return OFFER(this, id, out,
                     {{&IID_IUnknown, static_cast<IShellView*>(this)},
                      {&IID_IShellView, static_cast<IShellView*>(this)},
                      {&IID_IFolderView, static_cast<IFolderView*>(this)},
                      {&IID_IFolderView2, static_cast<IFolderView2*>(this)}});
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return count.ADD(); }
    ULONG STDMETHODCALLTYPE Release() override { return count.DROP(); }

    // What GetSelection answers: the array with its items (S_OK), no items
    // (S_FALSE), or a failure; what ItemCount says of the selection.
    HRESULT STDMETHODCALLTYPE GetSelection(BOOL none_implies_folder, IShellItemArray** array) override {
        *array = nullptr;
        if (none_implies_folder) return E_UNEXPECTED;  // the folder itself would be taken for a selected item
        if (FAILED(selection_answer)) return selection_answer;
        *array = &selection;
        selection.AddRef();
        return selection.items.empty() ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE ItemCount(UINT what, int* number) override {
        if (what != SVGIO_SELECTION) return E_NOTIMPL;
        *number = static_cast<int>(selection.items.size());
        return S_OK;
    }

    // IOleWindow and IShellView.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UIActivate(UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Refresh() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateViewWindow(IShellView*, LPCFOLDERSETTINGS, IShellBrowser*, RECT*, HWND*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DestroyViewWindow() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCurrentInfo(LPFOLDERSETTINGS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AddPropertySheetPages(DWORD, LPFNSVADDPROPSHEETPAGE, LPARAM) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SaveViewState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SelectItem(PCUITEMID_CHILD, SVSIF) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetItemObject(UINT, REFIID, void**) override { return E_NOTIMPL; }
    // IFolderView and IFolderView2.
    HRESULT STDMETHODCALLTYPE GetCurrentViewMode(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetCurrentViewMode(UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFolder(REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Item(int, PITEMID_CHILD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Items(UINT, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSelectionMarkedItem(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFocusedItem(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetItemPosition(PCUITEMID_CHILD, POINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSpacing(POINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDefaultSpacing(POINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAutoArrange() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SelectItem(int, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SelectAndPositionItems(UINT, PCUITEMID_CHILD_ARRAY, POINT*, DWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetGroupBy(REFPROPERTYKEY, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetGroupBy(PROPERTYKEY*, BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetViewProperty(PCUITEMID_CHILD, REFPROPERTYKEY, REFPROPVARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetViewProperty(PCUITEMID_CHILD, REFPROPERTYKEY, PROPVARIANT*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetTileViewProperties(PCUITEMID_CHILD, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetExtendedTileViewProperties(PCUITEMID_CHILD, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetText(FVTEXTTYPE, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetCurrentFolderFlags(DWORD, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCurrentFolderFlags(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSortColumnCount(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSortColumns(const SORTCOLUMN*, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSortColumns(SORTCOLUMN*, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetItem(int, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVisibleItem(int, BOOL, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSelectedItem(int, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSelectionState(PCUITEMID_CHILD, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InvokeVerbOnSelection(LPCSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetViewModeAndIconSize(FOLDERVIEWMODE, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetViewModeAndIconSize(FOLDERVIEWMODE*, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetGroupSubsetCount(UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetGroupSubsetCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetRedraw(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsMoveInSameFolder() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DoRename() override { return E_NOTIMPL; }

    Counted count;
    FakeItemArray selection;
    HRESULT selection_answer = S_OK;
};

// One browser of the shell's windows, as ShellWindows hands it out: its
// dispatch object, which serves its top-level IShellBrowser. On Windows 11
// each tab is one; `own` is its own window, a tab's or the folder window's.
class FakeBrowser final : public IDispatch, public IServiceProvider, public IShellBrowser {
public:
    explicit FakeBrowser(HWND own_window = nullptr) : own(own_window) {}
    ~FakeBrowser() {
        if (hold) CloseHandle(hold);
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        return OFFER(this, id, out,
                     {{&IID_IUnknown, static_cast<IDispatch*>(this)},
                      {&IID_IDispatch, static_cast<IDispatch*>(this)},
                      {&IID_IServiceProvider, static_cast<IServiceProvider*>(this)}});
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return count.ADD(); }
    ULONG STDMETHODCALLTYPE Release() override { return count.DROP(); }
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID id, void** out) override {
        *out = nullptr;
        if (!IsEqualGUID(service, SID_STopLevelBrowser)) return E_NOINTERFACE;
        return OFFER(this, id, out, {{&IID_IShellBrowser, static_cast<IShellBrowser*>(this)}});
    }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        *window = own;
        return window_answer;
    }
    HRESULT STDMETHODCALLTYPE QueryActiveShellView(IShellView** active) override {
        *active = nullptr;
        // A browser that does not answer: its thread is busy elsewhere.
        if (hold) WaitForSingleObject(hold, INFINITE);
        if (FAILED(view_answer)) return view_answer;
        *active = &view;
        view.AddRef();
        return S_OK;
    }
    // Holds QueryActiveShellView until LET_GO.
    void HOLD() { hold = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    void LET_GO() { SetEvent(hold); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InsertMenusSB(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMenuSB(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveMenusSB(HMENU) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetStatusTextSB(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnableModelessSB(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAcceleratorSB(MSG*, WORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BrowseObject(PCUIDLIST_RELATIVE, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetViewStateStream(DWORD, IStream**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetControlWindow(UINT, HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SendControlMsg(UINT, UINT, WPARAM, LPARAM, LRESULT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnViewWindowActive(IShellView*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetToolbarItems(LPTBBUTTONSB, UINT, UINT) override { return E_NOTIMPL; }

    Counted count;
    HWND own = nullptr;
    HRESULT window_answer = S_OK;
    HRESULT view_answer = S_OK;
    FakeView view;
    HANDLE hold = nullptr;
};

// The shell's windows: the browsers in the order given, and the desktop's.
class FakeShellWindows final : public IShellWindows {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        return OFFER(this, id, out,
                     {{&IID_IUnknown, static_cast<IUnknown*>(this)},
                      {&IID_IDispatch, static_cast<IDispatch*>(this)},
                      {&IID_IShellWindows, this}});
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return count.ADD(); }
    ULONG STDMETHODCALLTYPE Release() override { return count.DROP(); }
    HRESULT STDMETHODCALLTYPE get_Count(LONG* number) override {
        *number = static_cast<LONG>(browsers.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(VARIANT index, IDispatch** window) override {
        *window = nullptr;
        if (index.vt != VT_I4) return E_INVALIDARG;
        if (index.lVal < 0 || static_cast<std::size_t>(index.lVal) >= browsers.size()) return S_FALSE;
        FakeBrowser* browser = browsers[static_cast<std::size_t>(index.lVal)];
        if (!browser) return RPC_E_SERVER_DIED;  // a window whose thread is gone
        *window = browser;
        browser->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE FindWindowSW(VARIANT*, VARIANT*, int type, LONG* window, int options,
                                           IDispatch** found) override {
        *found = nullptr;
        *window = 0;
        if (type != SWC_DESKTOP || !(options & SWFO_NEEDDISPATCH)) return E_INVALIDARG;
        if (!desktop) return S_FALSE;
        *window = static_cast<LONG>(reinterpret_cast<INT_PTR>(desktop->own));
        *found = desktop;
        desktop->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Register(IDispatch*, LONG, int, LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RegisterPending(LONG, VARIANT*, VARIANT*, int, LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Revoke(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnNavigate(LONG, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnActivated(LONG, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnCreated(LONG, IUnknown*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ProcessAttachDetach(VARIANT_BOOL) override { return E_NOTIMPL; }

    Counted count;
    std::vector<FakeBrowser*> browsers;  // null: a window that fails when it is asked for
    FakeBrowser* desktop = nullptr;
};

// What the reading gets in place of CoCreateInstance(CLSID_ShellWindows).
FakeShellWindows* SHELL_WINDOWS = nullptr;
HRESULT SHELL_WINDOWS_REFUSAL = S_OK;
int SHELL_WINDOWS_MADE = 0;
HRESULT STAND_IN_SHELL_WINDOWS(IShellWindows** windows) {
    ++SHELL_WINDOWS_MADE;
    *windows = nullptr;
    if (FAILED(SHELL_WINDOWS_REFUSAL)) return SHELL_WINDOWS_REFUSAL;
    *windows = SHELL_WINDOWS;
    SHELL_WINDOWS->AddRef();
    return S_OK;
}

void FILL(FakeBrowser& browser, const std::vector<std::wstring>& paths) {
    for (const std::wstring& path : paths) browser.view.selection.items.push_back(std::make_unique<FakeItem>(path));
}

// A top-level window, the folder window, visible as the one in front is,
// with a child window for each tab; only the tab shown is visible.
class FolderWindow {
public:
    FolderWindow(const wchar_t* class_name, int tabs, int shown) {
        top_ = CreateWindowExW(0, class_name, L"Folder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        for (int i = 0; i < tabs; ++i) {
            tabs_.push_back(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | (i == shown ? WS_VISIBLE : 0), 0, 0, 300, 200,
                                            top_, nullptr, GetModuleHandleW(nullptr), nullptr));
        }
    }
    ~FolderWindow() {
        if (top_) DestroyWindow(top_);
    }
    FolderWindow(const FolderWindow&) = delete;
    FolderWindow& operator=(const FolderWindow&) = delete;
    HWND TOP() const { return top_; }
    HWND TAB(int i) const { return tabs_[static_cast<std::size_t>(i)]; }

private:
    HWND top_ = nullptr;
    std::vector<HWND> tabs_;
};

// A window class of this process by the name the shell's windows have.
const wchar_t* SHELL_CLASS(const wchar_t* name) {
    WNDCLASSW shell{};
    shell.lpfnWndProc = DefWindowProcW;
    shell.hInstance = GetModuleHandleW(nullptr);
    shell.lpszClassName = name;
    const bool registered = RegisterClassW(&shell) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return registered ? name : nullptr;
}
// The desktop's, Progman, and an Explorer folder window's, CabinetWClass.
const wchar_t* DESKTOP_CLASS() { return SHELL_CLASS(L"Progman"); }
const wchar_t* FOLDER_CLASS() { return SHELL_CLASS(L"CabinetWClass"); }

class ExplorerSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SHELL_WINDOWS = &windows;
        SHELL_WINDOWS_REFUSAL = S_OK;
    }
    void TearDown() override {
        SHELL_WINDOWS = nullptr;
        test::PUMP_MESSAGES();
    }
    SELECTION READ(HWND foreground, DWORD wait_ms = SELECTION_WAIT_MS) {
        SelectionCalls calls;
        calls.shell_windows = STAND_IN_SHELL_WINDOWS;
        calls.wait_ms = wait_ms;
        return READ_EXPLORER_SELECTION(foreground, calls);
    }
    // Every reference the reading took is given back.
    void EXPECT_ALL_RELEASED(const std::vector<FakeBrowser*>& browsers) {
        EXPECT_EQ(windows.count.HELD(), 0);
        for (FakeBrowser* browser : browsers) {
            EXPECT_EQ(browser->count.HELD(), 0);
            EXPECT_EQ(browser->view.count.HELD(), 0);
            EXPECT_EQ(browser->view.selection.count.HELD(), 0);
            for (const auto& item : browser->view.selection.items) EXPECT_EQ(item->count.HELD(), 0);
        }
    }

    FakeShellWindows windows;
};

// Which browser's selection is read: the window in front among several, the
// shown tab among a window's tabs, the desktop when it is in front; and when
// that cannot be told for certain, no names at all.
TEST_F(ExplorerSelectionTest, ReadsTheSelectionOfTheWindowOrTabInFront) {
    FolderWindow first(FOLDER_CLASS(), 1, 0), second(FOLDER_CLASS(), 2, 1), hidden_tabs(FOLDER_CLASS(), 2, -1),
        desktop_window(DESKTOP_CLASS(), 1, 0), other_program(L"STATIC", 1, 0);
    ASSERT_NE(desktop_window.TOP(), nullptr);
    ASSERT_NE(first.TOP(), nullptr);
    FakeBrowser first_window(first.TAB(0)), hidden_tab(second.TAB(0)), shown_tab(second.TAB(1)),
        neither_a(hidden_tabs.TAB(0)), neither_b(hidden_tabs.TAB(1)), desktop(desktop_window.TOP());
    FILL(first_window, {LR"(C:\Users\Public\first.txt)"});
    FILL(hidden_tab, {LR"(C:\hidden\tab.txt)"});
    FILL(shown_tab, {LR"(D:\共有\見積 2026.xlsx)", LR"(\\filesrv\share\d)"});
    FILL(neither_a, {LR"(C:\a.txt)"});
    FILL(neither_b, {LR"(C:\b.txt)"});
    FILL(desktop, {LR"(C:\Users\Public\Desktop\memo.txt)"});
    windows.browsers = {&first_window, &hidden_tab, &shown_tab, &neither_a, &neither_b};
    windows.desktop = &desktop;

    const struct {
        const char* what;
        HWND foreground;
        SELECTION_OUTCOME outcome;
        std::vector<std::u16string> names;
    } cases[] = {
        {"one window, the other behind it", first.TOP(), SELECTION_OUTCOME::NAMES, {uR"(C:\Users\Public\first.txt)"}},
        {"two tabs: the one shown",
         second.TOP(),
         SELECTION_OUTCOME::NAMES,
         {uR"(D:\共有\見積 2026.xlsx)", uR"(\\filesrv\share\d)"}},
        {"two tabs, neither shown: not told", hidden_tabs.TOP(), SELECTION_OUTCOME::TAB_NOT_TOLD, {}},
        {"the desktop", desktop_window.TOP(), SELECTION_OUTCOME::NAMES, {uR"(C:\Users\Public\Desktop\memo.txt)"}},
        {"a window that is no Explorer window", GetDesktopWindow(), SELECTION_OUTCOME::NO_WINDOW, {}},
        // Another program's window, though the shell lists a browser in it.
        {"another program in front", other_program.TOP(), SELECTION_OUTCOME::NO_WINDOW, {}},
        {"no window in front", nullptr, SELECTION_OUTCOME::NO_WINDOW, {}},
    };
    FakeBrowser in_other_program(other_program.TAB(0));
    FILL(in_other_program, {LR"(C:\other.txt)"});
    windows.browsers.push_back(&in_other_program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHELL_WINDOWS_MADE = 0;
        const SELECTION selection = READ(c.foreground);
        EXPECT_EQ(selection.outcome, c.outcome);
        EXPECT_EQ(selection.names, c.names);
        // Only with Explorer or the desktop in front is the shell asked at all.
        EXPECT_EQ(SHELL_WINDOWS_MADE > 0, c.outcome != SELECTION_OUTCOME::NO_WINDOW);
        EXPECT_ALL_RELEASED({&first_window, &hidden_tab, &shown_tab, &neither_a, &neither_b, &desktop});
    }
}

// What is selected, and what is left of it: items without a file-system
// path are left out, nothing selected says so however the view answers, and
// a long selection comes whole and in its order.
TEST_F(ExplorerSelectionTest, KeepsTheItemsWithAFileSystemPathInTheirOrder) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    std::vector<std::wstring> thousand;
    std::vector<std::u16string> thousand_names;
    for (int i = 0; i < 1000; ++i) {
        thousand.push_back(L"C:\\Users\\Public\\Documents\\写真 " + std::to_wstring(i) + L".jpg");
        thousand_names.push_back(U16(thousand.back()));
    }
    const struct {
        const char* what;
        std::vector<std::wstring> paths;  // empty: an item without a file-system path
        HRESULT selection_answer;
        SELECTION_OUTCOME outcome;
        std::vector<std::u16string> names;
    } cases[] = {
        {"This PC and a file", {L"", LR"(C:\a\x.txt)", L""}, S_OK, SELECTION_OUTCOME::NAMES, {uR"(C:\a\x.txt)"}},
        {"only items without a path", {L"", L""}, S_OK, SELECTION_OUTCOME::NO_PATHS, {}},
        {"nothing selected: no items", {}, S_OK, SELECTION_OUTCOME::NOTHING_SELECTED, {}},
        {"nothing selected: a view that refuses", {}, E_FAIL, SELECTION_OUTCOME::NOTHING_SELECTED, {}},
        {"1,000 items", thousand, S_OK, SELECTION_OUTCOME::NAMES, thousand_names},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(folder.TAB(0));
        FILL(browser, c.paths);
        browser.view.selection_answer = c.selection_answer;
        windows.browsers = {&browser};
        const SELECTION selection = READ(folder.TOP());
        EXPECT_EQ(selection.outcome, c.outcome) << testing::PrintToString(selection.failure);
        EXPECT_EQ(selection.names, c.names);
        EXPECT_ALL_RELEASED({&browser});
    }
}

// Where Explorer or COM refuses, the system's reason is kept for the
// message; nothing is guessed.
TEST_F(ExplorerSelectionTest, SaysWhyWhenExplorerRefuses) {
    FolderWindow in_front(FOLDER_CLASS(), 1, 0), behind(FOLDER_CLASS(), 1, 0);
    const struct {
        const char* what;
        HRESULT shell_windows, window_answer, view_answer, selection_answer;
        bool another_dies;  // a second window fails when it is asked for
        HWND foreground;
        SELECTION_OUTCOME outcome;
        HRESULT reason;
    } cases[] = {
        {"no ShellWindows class (Wine without a desktop)", REGDB_E_CLASSNOTREG, S_OK, S_OK, S_OK, false, in_front.TOP(),
         SELECTION_OUTCOME::FAILED, REGDB_E_CLASSNOTREG},
        {"the view cannot be had", S_OK, S_OK, E_ACCESSDENIED, S_OK, false, in_front.TOP(), SELECTION_OUTCOME::FAILED,
         E_ACCESSDENIED},
        {"the selection cannot be had, though an item is selected", S_OK, S_OK, S_OK, E_NOTIMPL, false, in_front.TOP(),
         SELECTION_OUTCOME::FAILED, E_NOTIMPL},
        {"a window that cannot be asked, and none in front", S_OK, RPC_E_DISCONNECTED, S_OK, S_OK, false, behind.TOP(),
         SELECTION_OUTCOME::FAILED, RPC_E_DISCONNECTED},
        {"another window dies: the one in front is still read", S_OK, S_OK, S_OK, S_OK, true, in_front.TOP(),
         SELECTION_OUTCOME::NAMES, S_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBrowser browser(in_front.TAB(0));
        FILL(browser, {LR"(C:\a\x.txt)"});
        browser.window_answer = c.window_answer;
        browser.view_answer = c.view_answer;
        browser.view.selection_answer = c.selection_answer;
        windows.browsers = {&browser};
        if (c.another_dies) windows.browsers.insert(windows.browsers.begin(), nullptr);
        SHELL_WINDOWS_REFUSAL = c.shell_windows;
        const SELECTION selection = READ(c.foreground);
        EXPECT_EQ(selection.outcome, c.outcome);
        EXPECT_EQ(selection.failure, FAILED(c.reason) ? HRESULT_TEXT(c.reason) : u"");
        EXPECT_EQ(selection.names.empty(), c.outcome != SELECTION_OUTCOME::NAMES);
        EXPECT_ALL_RELEASED({&browser});
    }
}

// A browser that does not answer is given up on after the wait, and the
// reading, which may end any time after, leaves everything as it found it.
TEST_F(ExplorerSelectionTest, ABrowserThatDoesNotAnswerIsGivenUpOn) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    FakeBrowser browser(folder.TAB(0));
    FILL(browser, {LR"(C:\a\x.txt)"});
    browser.HOLD();
    windows.browsers = {&browser};

    // The browser holds its answer until it is let go, after the reading
    // returned: a wait without a bound would never return.
    const SELECTION selection = READ(folder.TOP(), 300);
    EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::NO_ANSWER);
    EXPECT_TRUE(selection.names.empty());

    // Once the browser answers, the reading ends and lets go of it.
    EXPECT_TRUE(selection.left_running);
    browser.LET_GO();
    for (const ULONGLONG let_go = GetTickCount64(); windows.count.HELD() != 0 && GetTickCount64() - let_go < 10000;) {
        Sleep(10);
    }
    EXPECT_ALL_RELEASED({&browser});
}

// Explorer answering slowly but steadily is no Explorer that does not
// answer: a long selection is read whole however long it takes in all.
TEST_F(ExplorerSelectionTest, ASlowButAnsweringSelectionIsReadWhole) {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    FakeBrowser browser(folder.TAB(0));
    std::vector<std::u16string> names;
    for (int i = 0; i < 20; ++i) {
        const std::wstring path = L"C:\\a\\" + std::to_wstring(i) + L".txt";
        FILL(browser, {path});
        browser.view.selection.items.back()->delay_ms = 40;
        names.push_back(U16(path));
    }
    windows.browsers = {&browser};
    // 20 items of 40 ms each: 800 ms in all, never 300 ms without an answer.
    const SELECTION selection = READ(folder.TOP(), 300);
    EXPECT_EQ(selection.outcome, SELECTION_OUTCOME::NAMES);
    EXPECT_EQ(selection.names, names);
    EXPECT_ALL_RELEASED({&browser});
}

}  // namespace
}  // namespace kestrune
