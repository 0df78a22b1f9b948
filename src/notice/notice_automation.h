// What UI Automation sees of the notice, so that a screen reader speaks it:
// a window element named with the notice's whole text, offering the Window
// control pattern, which a WS_POPUP window must offer and answer through
// WM_GETOBJECT for UiaRaiseNotificationEvent to be spoken (the function's
// documentation). UIAutomationCore.dll and oleaut32.dll are looked up only
// when a client asks, or when the notice is announced.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>

#include <atomic>
#include <string>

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

// The notice's element. Made with one reference, which its window holds;
// UI Automation may hold more, and may ask after the window is gone.
class NoticeProvider final : public IRawElementProviderSimple, public WindowPatternProvider {
public:
    NoticeProvider(HWND window, std::u16string name) : window_(window), name_(std::move(name)) {}
    NoticeProvider(const NoticeProvider&) = delete;
    NoticeProvider& operator=(const NoticeProvider&) = delete;

    // The window has gone: nothing is asked of it any more.
    void WINDOW_GONE() { window_.store(nullptr); }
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
    HRESULT STDMETHODCALLTYPE SetVisualState(int) override { return E_NOTIMPL; }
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
    std::atomic<HWND> window_;
    const std::u16string name_;
    std::atomic<ULONG> references_{1};
};

// UiaRootObjectId: the object id WM_GETOBJECT asks UI Automation's element by.
inline constexpr LONG AUTOMATION_ROOT_OBJECT = -25;

// The answer to WM_GETOBJECT for UI Automation's root object: the element,
// through UiaReturnRawElementProvider. Null provider: the window is going,
// and UI Automation lets go of what it was given.
using ReturnProviderFn = LRESULT (*)(HWND window, WPARAM wparam, LPARAM lparam, IRawElementProviderSimple* provider);
LRESULT RETURN_PROVIDER(HWND window, WPARAM wparam, LPARAM lparam, IRawElementProviderSimple* provider);

// Tells screen readers `text` through UI Automation's notification event
// (UiaRaiseNotificationEvent, Windows 10 1709 and later), raised for
// `provider`; nothing when no client listens or the system has no such event.
using AnnounceFn = void (*)(IRawElementProviderSimple* provider, std::u16string_view text);
void ANNOUNCE(IRawElementProviderSimple* provider, std::u16string_view text);

}  // namespace kestrune
