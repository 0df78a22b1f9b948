#include "platform/system_calls.h"

#include "platform/system_library.h"

namespace kestrune {

constinit SystemCalls SYSTEM_CALLS;

BOOL CALLBACK SystemCall::LOOK_UP(PINIT_ONCE, PVOID call, PVOID*) {
    auto* self = static_cast<SystemCall*>(call);
    self->address_ = SYSTEM_PROC(self->dll_, self->name_);
    // Read at once, before anything else can replace it.
    if (!self->address_) self->error_ = GetLastError();
    return TRUE;
}

FARPROC SystemCall::ADDRESS() {
    InitOnceExecuteOnce(&once_, LOOK_UP, this, nullptr);
    if (!address_) SetLastError(error_);
    return address_;
}

}  // namespace kestrune
