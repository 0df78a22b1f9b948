// COM for the few commands that need it: ole32 is loaded from the system
// folder when one of them first runs, never at start-up, and every interface
// pointer is released on every path.
#pragma once

#include <windows.h>
// Declarations only (STGMEDIUM).
#include <objidl.h>

#include <utility>

namespace kestrune {

// An interface pointer, released when it goes.
template <typename Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer() { RESET(); }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ComPointer(ComPointer&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPointer& operator=(ComPointer&& other) noexcept {
        if (this != &other) {
            RESET();
            pointer_ = std::exchange(other.pointer_, nullptr);
        }
        return *this;
    }

    Interface* operator->() const { return pointer_; }
    Interface* GET() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // For a call that hands out a pointer: what was held is released first.
    Interface** PUT() {
        RESET();
        return &pointer_;
    }
    void** ADDRESS() { return reinterpret_cast<void**>(PUT()); }
    void RESET() {
        if (pointer_) std::exchange(pointer_, nullptr)->Release();
    }

private:
    Interface* pointer_ = nullptr;
};

// COM on this thread, in a single-threaded apartment, for the object's
// lifetime; every CoInitializeEx that succeeded is balanced by CoUninitialize.
// Code that ran earlier on the thread may have chosen the multithreaded
// apartment: the work then goes on in that one.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // S_OK when objects can be made; else why not.
    HRESULT STATE() const { return state_; }

    // CoCreateInstance.
    HRESULT CREATE(REFCLSID class_id, DWORD context, REFIID interface_id, void** object) const;

    // CoTaskMemFree, for the memory a COM call handed out.
    void FREE(void* memory) const;

    // ReleaseStgMedium, for the data a data object handed out.
    void RELEASE_MEDIUM(STGMEDIUM* medium) const;

    // Lets another thread cancel the calls this thread makes to other
    // processes (CoEnableCallCancellation), which then fail at once.
    void ALLOW_CANCELLING() const;

private:
    HRESULT state_ = E_FAIL;
    bool initialized_ = false;  // CoInitializeEx succeeded: CoUninitialize is owed
};

// A function of a system DLL that could not be had, as an HRESULT: the
// system's reason for the failed load or lookup, else E_NOTIMPL.
HRESULT MISSING_FUNCTION_RESULT();

// Cancels the call to another process that the thread `thread_id`, which
// allowed it (ComApartment::ALLOW_CANCELLING), is waiting in (CoCancelCall).
// CoCancelCall's result: S_OK when the call was asked to end, else why not
// (see its documentation); the lookup's reason where ole32 lacks it.
HRESULT CANCEL_CALL_OF(DWORD thread_id);

}  // namespace kestrune
