// Stand-ins for the shell's objects that a start with S reads Explorer's
// selection through: a collection of the shell's windows, each a browser
// with its own window and an active view whose selection is an array of
// items, or one data object. The reading code is the program's own, COM
// calls and all; only the objects it calls are made here, in process. Each
// stand-in counts its references, so that a pointer the reading forgets to
// release shows, and every call that would cross into Explorer's process is
// counted in STAND_IN_CALLS. Shared by the Windows tests and the benchmark;
// users link ole32 and uuid.
#pragma once

#include <windows.h>
#include <exdisp.h>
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

#include "drop_block.h"

namespace kestrune::stand_ins {

// The calls the stand-ins were asked, but AddRef and Release, which a proxy
// answers in the caller's process: each would be a round trip to Explorer.
inline std::atomic<unsigned long> STAND_IN_CALLS{0};
inline void CALLED() { ++STAND_IN_CALLS; }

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
    CALLED();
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

// What SelectionCalls::cancel is given in place of CoCancelCall.
inline HRESULT CANCEL_STAND_IN_CALL(DWORD thread_id);

// A call that waits, as one into a busy Explorer waits, until the test lets
// it go. One that heeds a cancel (CANCEL_STAND_IN_CALL, the stand-in for
// CoCancelCall, which cannot interrupt a call within the process) returns
// `cancel_answer` at once; one that does not waits on, as a call stuck
// where a cancel that was asked for does not reach it. Either way the
// cancel answers S_OK, as CoCancelCall does once it has asked.
class Hold {
public:
    Hold() = default;
    ~Hold() {
        if (event_) CloseHandle(event_);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    void ARM(bool heeds_cancel, HRESULT cancel_answer = RPC_E_CALL_CANCELED) {
        if (!event_) event_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        heeds_cancel_ = heeds_cancel;
        cancel_answer_ = cancel_answer;
    }
    bool ARMED() const { return event_ != nullptr; }
    void LET_GO() {
        if (event_) SetEvent(event_);
    }
    // S_OK once let go, or what the cancelled call answers.
    HRESULT WAIT();
    // Whether the call was cancelled while it waited.
    bool CANCELLED() const { return cancelled_; }

    // The hold a call waits in now: the reading makes one call at a time.
    static inline std::atomic<Hold*> waiting{nullptr};

private:
    friend HRESULT CANCEL_STAND_IN_CALL(DWORD thread_id);
    HANDLE event_ = nullptr;
    bool heeds_cancel_ = true;
    HRESULT cancel_answer_ = RPC_E_CALL_CANCELED;
    std::atomic<bool> cancelled_{false};
};

inline HRESULT Hold::WAIT() {
    if (!event_) return S_OK;
    waiting = this;
    WaitForSingleObject(event_, INFINITE);
    waiting = nullptr;
    return cancelled_ ? cancel_answer_ : S_OK;
}

inline HRESULT CANCEL_STAND_IN_CALL(DWORD) {
    Hold* hold = Hold::waiting;
    if (!hold || !hold->heeds_cancel_) return S_OK;
    hold->cancelled_ = true;
    SetEvent(hold->event_);
    return S_OK;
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
        CALLED();
        *name = nullptr;
        // Explorer answering across processes, item by item.
        if (delay_ms) Sleep(delay_ms);
        if (const HRESULT held = hold.WAIT(); FAILED(held)) return held;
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

    const std::wstring& PATH() const { return path_; }

    Counted count;
    DWORD delay_ms = 0;
    Hold hold;  // GetDisplayName waits in it when armed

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
        CALLED();
        *number = static_cast<DWORD>(items.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetItemAt(DWORD index, IShellItem** item) override {
        CALLED();
        *item = nullptr;
        if (index >= items.size()) return E_INVALIDARG;
        if (index == refused_at) return refusal;
        *item = items[index].get();
        (*item)->AddRef();
        return S_OK;
    }
    // SFGAO_FILESYSTEM, the one attribute asked for: an item has it when it
    // has a file-system path, unless the test says every item has it.
    HRESULT STDMETHODCALLTYPE GetAttributes(SIATTRIBFLAGS how, SFGAOF mask, SFGAOF* attributes) override {
        CALLED();
        *attributes = 0;
        if (how != SIATTRIBFLAGS_AND || mask != SFGAO_FILESYSTEM) return E_NOTIMPL;
        bool all = true;
        for (const auto& item : items) all = all && !item->PATH().empty();
        *attributes = all || all_claim_file_system ? SFGAO_FILESYSTEM : 0;
        return *attributes == mask ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx*, REFGUID, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropertyStore(GETPROPERTYSTOREFLAGS, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropertyDescriptionList(REFPROPERTYKEY, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumItems(IEnumShellItems**) override { return E_NOTIMPL; }

    Counted count;
    std::vector<std::unique_ptr<FakeItem>> items;
    DWORD refused_at = MAXDWORD;  // GetItemAt refuses this item with `refusal`
    HRESULT refusal = E_FAIL;
    bool all_claim_file_system = false;
};

// The selection as one data object, as the view hands it out: CF_HDROP with
// the paths of the items that have one, in the selection's order.
class FakeDataObject final : public IDataObject {
public:
    explicit FakeDataObject(const FakeItemArray& selection) : selection_(selection) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        return OFFER(this, id, out, {{&IID_IUnknown, static_cast<IUnknown*>(this)}, {&IID_IDataObject, this}});
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return count.ADD(); }
    ULONG STDMETHODCALLTYPE Release() override { return count.DROP(); }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        CALLED();
        *medium = {};
        if (!offers_drop || format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
        std::vector<std::wstring> paths;
        for (const auto& item : selection_.items) {
            if (!item->PATH().empty()) paths.push_back(item->PATH());
        }
        medium->hGlobal = tools::MAKE_DROP(paths);
        if (!medium->hGlobal) return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

    Counted count;
    bool offers_drop = true;

private:
    const FakeItemArray& selection_;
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

    // The selection, as an array of items or as one data object, or
    // `selection_answer` when that is a failure. Only in the order the
    // documentation of SVGIO gives (the focused item first): asked in the
    // view's order, the stand-in refuses.
    HRESULT STDMETHODCALLTYPE Items(UINT what, REFIID id, void** out) override {
        CALLED();
        *out = nullptr;
        if (what != SVGIO_SELECTION) return E_INVALIDARG;
        if (FAILED(selection_answer)) return selection_answer;
        if (IsEqualIID(id, IID_IShellItemArray)) {
            *out = static_cast<IShellItemArray*>(&selection);
            selection.AddRef();
            return S_OK;
        }
        if (IsEqualIID(id, IID_IDataObject)) {
            *out = static_cast<IDataObject*>(&data);
            data.AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE ItemCount(UINT what, int* number) override {
        CALLED();
        if (what != SVGIO_SELECTION) return E_NOTIMPL;
        *number = static_cast<int>(selection.items.size());
        return S_OK;
    }
    // GetSelection documents no order: the reading must not use it.
    HRESULT STDMETHODCALLTYPE GetSelection(BOOL, IShellItemArray**) override { return E_NOTIMPL; }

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
    FakeDataObject data{selection};
    HRESULT selection_answer = S_OK;
};

// One browser of the shell's windows, as ShellWindows hands it out: its
// dispatch object, which serves its top-level IShellBrowser. On Windows 11
// each tab is one; `own` is its own window, a tab's or the folder window's.
// A browser whose thread is busy elsewhere holds its calls (`hold`) in
// GetWindow or QueryActiveShellView, as `held_in` says.
class FakeBrowser final : public IDispatch, public IServiceProvider, public IShellBrowser {
public:
    enum class HELD_IN { GET_WINDOW, ACTIVE_VIEW };

    explicit FakeBrowser(HWND own_window = nullptr) : own(own_window) {}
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
        if (!IsEqualGUID(service, SID_STopLevelBrowser)) {
            CALLED();
            return E_NOINTERFACE;
        }
        return OFFER(this, id, out, {{&IID_IShellBrowser, static_cast<IShellBrowser*>(this)}});
    }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        CALLED();
        *window = nullptr;
        if (held_in == HELD_IN::GET_WINDOW) {
            if (const HRESULT held = hold.WAIT(); FAILED(held)) return held;
        }
        *window = own;
        return window_answer;
    }
    HRESULT STDMETHODCALLTYPE QueryActiveShellView(IShellView** active) override {
        CALLED();
        *active = nullptr;
        if (held_in == HELD_IN::ACTIVE_VIEW) {
            if (const HRESULT held = hold.WAIT(); FAILED(held)) return held;
        }
        if (FAILED(view_answer)) return view_answer;
        *active = &view;
        view.AddRef();
        return S_OK;
    }
    // Holds the call `where` until LET_GO, or until a cancel when it heeds one.
    void HOLD(HELD_IN where, bool heeds_cancel) {
        held_in = where;
        hold.ARM(heeds_cancel);
    }
    void LET_GO() { hold.LET_GO(); }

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
    HELD_IN held_in = HELD_IN::ACTIVE_VIEW;
    Hold hold;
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
        CALLED();
        *number = static_cast<LONG>(browsers.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(VARIANT index, IDispatch** window) override {
        CALLED();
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
        CALLED();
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

inline void FILL(FakeBrowser& browser, const std::vector<std::wstring>& paths) {
    for (const std::wstring& path : paths) browser.view.selection.items.push_back(std::make_unique<FakeItem>(path));
}

// A window class of this process by the name the shell's windows have:
// the desktop's, Progman, or an Explorer folder window's, CabinetWClass.
inline const wchar_t* SHELL_CLASS(const wchar_t* name) {
    WNDCLASSW shell{};
    shell.lpfnWndProc = DefWindowProcW;
    shell.hInstance = GetModuleHandleW(nullptr);
    shell.lpszClassName = name;
    const bool registered = RegisterClassW(&shell) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return registered ? name : nullptr;
}
inline const wchar_t* DESKTOP_CLASS() { return SHELL_CLASS(L"Progman"); }
inline const wchar_t* FOLDER_CLASS() { return SHELL_CLASS(L"CabinetWClass"); }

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

}  // namespace kestrune::stand_ins
