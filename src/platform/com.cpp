#include "platform/com.h"

// Declarations only: every function of ole32 is looked up at run time.
#include <objbase.h>

#include "platform/system_library.h"

namespace kestrune {

namespace {

using CoInitializeExFn = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoUninitializeFn = void(WINAPI*)();
using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CoTaskMemFreeFn = void(WINAPI*)(LPVOID);
using CoEnableCallCancellationFn = HRESULT(WINAPI*)(LPVOID);
using CoCancelCallFn = HRESULT(WINAPI*)(DWORD, ULONG);
using ReleaseStgMediumFn = void(WINAPI*)(STGMEDIUM*);

}  // namespace

HRESULT MISSING_FUNCTION_RESULT() {
    const DWORD error = GetLastError();
    return error ? HRESULT_FROM_WIN32(error) : E_NOTIMPL;
}

ComApartment::ComApartment() {
    // Each lookup's reason is read before the next lookup can replace it.
    const auto initialize = SYSTEM_FUNCTION<CoInitializeExFn>(L"ole32.dll", "CoInitializeEx");
    if (!initialize) {
        state_ = MISSING_FUNCTION_RESULT();
        return;
    }
    create_instance_ = SYSTEM_PROC(L"ole32.dll", "CoCreateInstance");
    if (!create_instance_) {
        state_ = MISSING_FUNCTION_RESULT();
        return;
    }
    free_memory_ = SYSTEM_PROC(L"ole32.dll", "CoTaskMemFree");
    if (!free_memory_) {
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
    if (const auto uninitialize = SYSTEM_FUNCTION<CoUninitializeFn>(L"ole32.dll", "CoUninitialize")) uninitialize();
}

HRESULT ComApartment::CREATE(REFCLSID class_id, DWORD context, REFIID interface_id, void** object) const {
    *object = nullptr;
    if (FAILED(state_)) return state_;
    const auto create = reinterpret_cast<CoCreateInstanceFn>(reinterpret_cast<void*>(create_instance_));
    return create(class_id, nullptr, context, interface_id, object);
}

void ComApartment::ALLOW_CANCELLING() const {
    if (FAILED(state_)) return;
    if (const auto enable = SYSTEM_FUNCTION<CoEnableCallCancellationFn>(L"ole32.dll", "CoEnableCallCancellation")) {
        enable(nullptr);
    }
}

void CANCEL_CALL_OF(DWORD thread_id) {
    // No wait: the call fails as soon as COM sees the cancellation.
    if (const auto cancel = SYSTEM_FUNCTION<CoCancelCallFn>(L"ole32.dll", "CoCancelCall")) cancel(thread_id, 0);
}

void ComApartment::FREE(void* memory) const {
    if (!memory || !free_memory_) return;
    reinterpret_cast<CoTaskMemFreeFn>(reinterpret_cast<void*>(free_memory_))(memory);
}

void ComApartment::RELEASE_MEDIUM(STGMEDIUM* medium) const {
    if (medium->tymed == TYMED_NULL || FAILED(state_)) return;
    if (const auto release = SYSTEM_FUNCTION<ReleaseStgMediumFn>(L"ole32.dll", "ReleaseStgMedium")) release(medium);
}

}  // namespace kestrune
