// What UI Automation sees of the notice, for a screen reader to speak: a
// window element named with the notice's whole text, offering the Window
// control pattern, which a WS_POPUP window must offer and answer through
// WM_GETOBJECT for UiaRaiseNotificationEvent to be spoken (the function's
// documentation). Whether a reader speaks it is the reader's choice: NVDA
// drops a notification from a process that does not own the focus, and the
// notice's never does. UIAutomationCore.dll and oleaut32.dll are looked up
// only when a client asks, or when the notice is announced.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>

#include <atomic>
#include <string>
#include <type_traits>

namespace kestrune {

// The Window control pattern's interface, declared here under a name of
// our own: not every SDK the program is built with declares it.
struct WindowPatternProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetVisualState(int state) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
    virtual HRESULT STDMETHODCALLTYPE WaitForInputIdle(int milliseconds, BOOL* idle) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanMaximize(BOOL* can) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanMinimize(BOOL* can) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsModal(BOOL* modal) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_WindowVisualState(int* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_WindowInteractionState(int* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsTopmost(BOOL* topmost) = 0;
};
// IID_IWindowProvider.
inline constexpr GUID WINDOW_PATTERN_PROVIDER_ID = {
    0x987df77b, 0xdb06, 0x4d77, {0x8f, 0x8a, 0x86, 0xa9, 0xc3, 0xbb, 0x90, 0xb9}};

// What every method of an element whose window has gone answers
// (UIA_E_ELEMENTNOTAVAILABLE), written here since MinGW-w64 declares it only
// in a header C++ cannot include.
inline constexpr HRESULT ELEMENT_NOT_AVAILABLE = static_cast<HRESULT>(0x80040201);
#ifdef UIA_E_ELEMENTNOTAVAILABLE
static_assert(ELEMENT_NOT_AVAILABLE == static_cast<HRESULT>(UIA_E_ELEMENTNOTAVAILABLE));
#endif

// The notice's element. Made with one reference, which its window holds;
// UI Automation may hold more, and may ask after the window is gone.
class NoticeProvider final : public IRawElementProviderSimple, public WindowPatternProvider {
public:
    NoticeProvider(HWND window, std::u16string name) : window_(window), name_(std::move(name)) {}
    NoticeProvider(const NoticeProvider&) = delete;
    NoticeProvider& operator=(const NoticeProvider&) = delete;

    // The window has gone: from now on every method but IUnknown's answers
    // ELEMENT_NOT_AVAILABLE, as a disconnected element's client calls do.
    void WINDOW_GONE() { window_.store(nullptr); }
    bool GONE() const { return !window_.load(); }
    const std::u16string& NAME() const { return name_; }

    // IUnknown, for both interfaces.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;

    // IRawElementProviderSimple.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

    // WindowPatternProvider: a notice that goes by itself, in front, never
    // maximised or minimised; closing it is all a client may do.
    HRESULT STDMETHODCALLTYPE SetVisualState(int) override;
    HRESULT STDMETHODCALLTYPE Close() override;
    HRESULT STDMETHODCALLTYPE WaitForInputIdle(int, BOOL* idle) override;
    HRESULT STDMETHODCALLTYPE get_CanMaximize(BOOL* can) override;
    HRESULT STDMETHODCALLTYPE get_CanMinimize(BOOL* can) override;
    HRESULT STDMETHODCALLTYPE get_IsModal(BOOL* modal) override;
    HRESULT STDMETHODCALLTYPE get_WindowVisualState(int* state) override;
    HRESULT STDMETHODCALLTYPE get_WindowInteractionState(int* state) override;
    HRESULT STDMETHODCALLTYPE get_IsTopmost(BOOL* topmost) override;

private:
    ~NoticeProvider() = default;
    template <typename Value>
    HRESULT ANSWER(Value* out, std::type_identity_t<Value> value) const;

    std::atomic<HWND> window_;
    const std::u16string name_;
    std::atomic<ULONG> references_{1};
};

// UiaRootObjectId: the object id WM_GETOBJECT asks UI Automation's element
// by. The notice never looks at it: UiaReturnRawElementProvider does.
inline constexpr LONG AUTOMATION_ROOT_OBJECT = -25;

// The answer to WM_GETOBJECT, through UiaReturnRawElementProvider, which is
// handed every WM_GETOBJECT unfiltered, as its documentation asks: it
// answers UI Automation's root object with the element, and serves Active
// Accessibility's clients for other object ids. Null provider with no
// parameters: the window is going, and UI Automation drops what it keeps
// for it.
using ReturnProviderFn = LRESULT (*)(HWND window, WPARAM wparam, LPARAM lparam, IRawElementProviderSimple* provider);
LRESULT RETURN_PROVIDER(HWND window, WPARAM wparam, LPARAM lparam, IRawElementProviderSimple* provider);

// Lets UI Automation go of everything it holds for `provider`, whose window
// has been destroyed (UiaDisconnectProvider, Windows 8 and later; nothing
// where it is missing). Its clients then get UIA_E_ELEMENTNOTAVAILABLE.
using DisconnectFn = HRESULT (*)(IRawElementProviderSimple* provider);
HRESULT DISCONNECT(IRawElementProviderSimple* provider);

// Raises `text` as UI Automation's notification event for screen readers
// (UiaRaiseNotificationEvent, Windows 10 1709 and later), for `provider`;
// nothing when no client listens or the system has no such event.
using AnnounceFn = void (*)(IRawElementProviderSimple* provider, std::u16string_view text);
void ANNOUNCE(IRawElementProviderSimple* provider, std::u16string_view text);

}  // namespace kestrune
