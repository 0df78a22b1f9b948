#include "notice/notice_automation.h"

#include <uiautomationclient.h>

#include "platform/com.h"
#include "platform/system_calls.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

constexpr int NOTIFICATION_KIND_ACTION_COMPLETED = 2;
constexpr int NOTIFICATION_PROCESSING_MOST_RECENT = 3;
constexpr int WINDOW_VISUAL_STATE_NORMAL = 0;
constexpr int WINDOW_INTERACTION_STATE_READY = 2;
// UIA_WindowControlTypeId, from the SDKs that define it.
constexpr int WINDOW_CONTROL_TYPE = 50032;

BSTR NEW_BSTR(std::u16string_view text) {
    const auto allocate = SYSTEM_CALLS.SysAllocStringLen.GET();
    if (!allocate) return nullptr;
    const std::wstring wide = WIDE(text);
    return allocate(wide.c_str(), static_cast<UINT>(wide.size()));
}

void FREE_BSTR(BSTR text) {
    const auto release = SYSTEM_CALLS.SysFreeString.GET();
    if (text && release) release(text);
}

}  // namespace

HRESULT NoticeProvider::QueryInterface(REFIID id, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IRawElementProviderSimple)) {
        *out = static_cast<IRawElementProviderSimple*>(this);
    } else if (IsEqualIID(id, WINDOW_PATTERN_PROVIDER_ID)) {
        *out = static_cast<WindowPatternProvider*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG NoticeProvider::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT NoticeProvider::get_ProviderOptions(ProviderOptions* options) {
    if (!options) return E_INVALIDARG;
    if (GONE()) return ELEMENT_NOT_AVAILABLE;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

HRESULT NoticeProvider::GetPatternProvider(PATTERNID pattern, IUnknown** provider) {
    if (!provider) return E_INVALIDARG;
    *provider = nullptr;
    if (GONE()) return ELEMENT_NOT_AVAILABLE;
    if (pattern == UIA_WindowPatternId) {
        *provider = static_cast<WindowPatternProvider*>(this);
        AddRef();
    }
    return S_OK;
}

HRESULT NoticeProvider::GetPropertyValue(PROPERTYID property, VARIANT* value) {
    if (!value) return E_INVALIDARG;
    value->vt = VT_EMPTY;
    if (GONE()) return ELEMENT_NOT_AVAILABLE;
    if (property == UIA_NamePropertyId) {
        value->bstrVal = NEW_BSTR(name_);
        if (value->bstrVal) value->vt = VT_BSTR;
    } else if (property == UIA_ControlTypePropertyId) {
        value->vt = VT_I4;
        value->lVal = WINDOW_CONTROL_TYPE;
    }
    return S_OK;
}

HRESULT NoticeProvider::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    if (!host) return E_INVALIDARG;
    *host = nullptr;
    const HWND window = window_.load();
    if (!window) return ELEMENT_NOT_AVAILABLE;
    const auto from_window = SYSTEM_CALLS.UiaHostProviderFromHwnd.GET();
    return from_window ? from_window(window, host) : S_OK;
}

// A value of the Window pattern's, while the window is there.
template <typename Value>
HRESULT NoticeProvider::ANSWER(Value* out, std::type_identity_t<Value> value) const {
    if (!out) return E_INVALIDARG;
    if (GONE()) return ELEMENT_NOT_AVAILABLE;
    *out = value;
    return S_OK;
}

HRESULT NoticeProvider::SetVisualState(int) { return GONE() ? ELEMENT_NOT_AVAILABLE : E_NOTIMPL; }

HRESULT NoticeProvider::Close() {
    const HWND window = window_.load();
    if (!window) return ELEMENT_NOT_AVAILABLE;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return S_OK;
}

HRESULT NoticeProvider::WaitForInputIdle(int, BOOL* idle) { return ANSWER(idle, TRUE); }
HRESULT NoticeProvider::get_CanMaximize(BOOL* can) { return ANSWER(can, FALSE); }
HRESULT NoticeProvider::get_CanMinimize(BOOL* can) { return ANSWER(can, FALSE); }
HRESULT NoticeProvider::get_IsModal(BOOL* modal) { return ANSWER(modal, FALSE); }
HRESULT NoticeProvider::get_IsTopmost(BOOL* topmost) { return ANSWER(topmost, TRUE); }
HRESULT NoticeProvider::get_WindowVisualState(int* state) { return ANSWER(state, WINDOW_VISUAL_STATE_NORMAL); }
HRESULT NoticeProvider::get_WindowInteractionState(int* state) { return ANSWER(state, WINDOW_INTERACTION_STATE_READY); }

LRESULT RETURN_PROVIDER(HWND window, WPARAM wparam, LPARAM lparam, IRawElementProviderSimple* provider) {
    if (const auto give = SYSTEM_CALLS.UiaReturnRawElementProvider.GET()) return give(window, wparam, lparam, provider);
    // No UI Automation: the system's own answer, as for any window.
    return provider ? DefWindowProcW(window, WM_GETOBJECT, wparam, lparam) : 0;
}

HRESULT DISCONNECT(IRawElementProviderSimple* provider) {
    const auto disconnect = SYSTEM_CALLS.UiaDisconnectProvider.GET();
    return disconnect ? disconnect(provider) : MISSING_FUNCTION_RESULT();
}

void ANNOUNCE(IRawElementProviderSimple* provider, std::u16string_view text) {
    const auto listening = SYSTEM_CALLS.UiaClientsAreListening.GET();
    const auto raise = SYSTEM_CALLS.UiaRaiseNotificationEvent.GET();
    if (!provider || !listening || !raise || !listening()) return;
    BSTR display = NEW_BSTR(text);
    BSTR activity = NEW_BSTR(u"Kestrune.Copied");
    if (display && activity) {
        raise(provider, NOTIFICATION_KIND_ACTION_COMPLETED, NOTIFICATION_PROCESSING_MOST_RECENT, display, activity);
    }
    FREE_BSTR(display);
    FREE_BSTR(activity);
}

}  // namespace kestrune
