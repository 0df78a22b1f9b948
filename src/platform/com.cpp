#include "platform/com.h"

#include "platform/system_calls.h"

namespace kestrune {

HRESULT MISSING_FUNCTION_RESULT() {
    const DWORD error = GetLastError();
    return error ? HRESULT_FROM_WIN32(error) : E_NOTIMPL;
}

ComApartment::ComApartment() {
    // The first missing function's lookup leaves its reason as the last error.
    const auto initialize = SYSTEM_CALLS.CoInitializeEx.GET();
    if (!initialize || !SYSTEM_CALLS.CoCreateInstance.GET() || !SYSTEM_CALLS.CoTaskMemFree.GET()) {
        state_ = MISSING_FUNCTION_RESULT();
        return;
    }
    const HRESULT initialized = initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // S_FALSE: COM was already there, and still owes a CoUninitialize.
    initialized_ = SUCCEEDED(initialized);
    state_ = initialized_ || initialized == RPC_E_CHANGED_MODE ? S_OK : initialized;
}

ComApartment::~ComApartment() {
    if (!initialized_) return;
    if (const auto uninitialize = SYSTEM_CALLS.CoUninitialize.GET()) uninitialize();
}

HRESULT ComApartment::CREATE(REFCLSID class_id, DWORD context, REFIID interface_id, void** object) const {
    *object = nullptr;
    if (FAILED(state_)) return state_;
    return SYSTEM_CALLS.CoCreateInstance.GET()(class_id, nullptr, context, interface_id, object);
}

void ComApartment::ALLOW_CANCELLING() const {
    if (FAILED(state_)) return;
    if (const auto enable = SYSTEM_CALLS.CoEnableCallCancellation.GET()) enable(nullptr);
}

HRESULT CANCEL_CALL_OF(DWORD thread_id) {
    // No wait: the call fails as soon as COM sees the cancellation.
    const auto cancel = SYSTEM_CALLS.CoCancelCall.GET();
    return cancel ? cancel(thread_id, 0) : MISSING_FUNCTION_RESULT();
}

void ComApartment::FREE(void* memory) const {
    // Memory comes only from a call in an apartment, which found this function.
    if (!memory) return;
    if (const auto free_memory = SYSTEM_CALLS.CoTaskMemFree.GET()) free_memory(memory);
}

void ComApartment::RELEASE_MEDIUM(STGMEDIUM* medium) const {
    if (medium->tymed == TYMED_NULL || FAILED(state_)) return;
    if (const auto release = SYSTEM_CALLS.ReleaseStgMedium.GET()) release(medium);
}

}  // namespace kestrune
