// Every function of Windows that the program looks up at run time, in one
// typed table: the one place that names them, their DLLs and their types.
//
// Why looked up rather than imported: every DLL a program imports is loaded
// when it starts, and only some commands need these. comdlg32 serves the
// file-open dialog; shell32 drops, the Send To and keyboard route shortcuts'
// folders and the shell's notice of them; ole32 COM, for the shortcuts and
// Explorer's selection; mpr the network form's names; oleaut32 and
// UIAutomationCore what a screen reader learns of the notice; shcore the
// notice's monitor DPI; kernel32 where the process looks for DLLs named
// without a path (SetDefaultDllDirectories, which Windows 7 SP1 has only
// with update KB2533623). Each DLL is loaded from the system folder
// (SYSTEM_PROC) when one of its functions is first wanted, so a copy-and-exit
// run never loads those it does not use. Most of user32's here are newer
// than Windows 7 SP1, the oldest Windows the program runs on, which lacks them.
//
// Each function's type is the SDK's own declaration, decltype(&::Function),
// named FunctionFn; a test's stand-in for a function has that type.
// decltype takes no address, so nothing here is imported. Where an SDK the
// program is built with has no usable declaration, the type is written here
// once, by hand, from Microsoft's documentation; a function an SDK declares
// is never declared again.
//
// Each entry is looked up once, by the first thread that asks
// (InitOnceExecuteOnce: Explorer's selection is read on a thread of its
// own), and never at start-up: the table is initialized at compile time.
#pragma once

#include <windows.h>
// Declarations only: the types of the functions below.
#include <commdlg.h>
#include <ole2.h>
#include <shellapi.h>
#include <shellscalingapi.h>
#include <shlobj.h>
#include <uiautomationcore.h>
#include <winnetwk.h>

namespace kestrune {

// One function of a system DLL, looked up the first time it is asked for,
// and kept.
class SystemCall {
public:
    constexpr SystemCall(const wchar_t* dll, const char* name) : dll_(dll), name_(name) {}
    SystemCall(const SystemCall&) = delete;
    SystemCall& operator=(const SystemCall&) = delete;

    // The function's address; nullptr where the DLL or the function is
    // missing, and then, at every call, the thread's last error is the
    // reason the lookup failed (for MISSING_FUNCTION_RESULT).
    FARPROC ADDRESS();

private:
    static BOOL CALLBACK LOOK_UP(PINIT_ONCE once, PVOID call, PVOID* unused);

    const wchar_t* dll_;
    const char* name_;
    INIT_ONCE once_ = INIT_ONCE_STATIC_INIT;
    FARPROC address_ = nullptr;
    DWORD error_ = ERROR_SUCCESS;
};

template <typename Function>
class SystemFunction : public SystemCall {
public:
    using SystemCall::SystemCall;
    // The function, or nullptr where it is missing (see ADDRESS).
    Function GET() { return reinterpret_cast<Function>(reinterpret_cast<void*>(ADDRESS())); }
};

// The functions whose type an SDK gives: the DLL, the function.
#define KESTRUNE_DECLARED_SYSTEM_CALLS(CALL)                                                \
    /* kernel32, Windows 8 and later, Windows 7 with KB2533623: where DLLs are looked for */ \
    CALL(L"kernel32.dll", SetDefaultDllDirectories)                                         \
    /* ole32: COM */                                                                        \
    CALL(L"ole32.dll", CoInitializeEx)                                                      \
    CALL(L"ole32.dll", CoUninitialize)                                                      \
    CALL(L"ole32.dll", CoCreateInstance)                                                    \
    CALL(L"ole32.dll", CoTaskMemFree)                                                       \
    CALL(L"ole32.dll", CoEnableCallCancellation)                                            \
    CALL(L"ole32.dll", CoCancelCall)                                                        \
    CALL(L"ole32.dll", ReleaseStgMedium)                                                    \
    /* oleaut32: the texts UI Automation is answered with */                                \
    CALL(L"oleaut32.dll", SysAllocStringLen)                                                \
    CALL(L"oleaut32.dll", SysFreeString)                                                    \
    /* shell32: drops, known folders, the shell's notice of a changed shortcut */           \
    CALL(L"shell32.dll", DragQueryFileW)                                                    \
    CALL(L"shell32.dll", DragFinish)                                                        \
    CALL(L"shell32.dll", SHGetKnownFolderPath)                                              \
    CALL(L"shell32.dll", SHChangeNotify)                                                    \
    /* comdlg32: the file-open dialog */                                                    \
    CALL(L"comdlg32.dll", GetOpenFileNameW)                                                 \
    CALL(L"comdlg32.dll", CommDlgExtendedError)                                             \
    /* mpr: the share a network drive was mapped to */                                      \
    CALL(L"mpr.dll", WNetGetConnectionW)                                                    \
    /* shcore (Windows 8.1 and later): a monitor's DPI */                                   \
    CALL(L"shcore.dll", GetDpiForMonitor)                                                   \
    /* user32, Windows 7 and later: the message filter of a program run as administrator */ \
    CALL(L"user32.dll", ChangeWindowMessageFilterEx)                                        \
    /* user32, Windows 10 1607 and later: per-monitor DPI */                                \
    CALL(L"user32.dll", GetDpiForWindow)                                                    \
    CALL(L"user32.dll", GetDpiForSystem)                                                    \
    CALL(L"user32.dll", AdjustWindowRectExForDpi)                                           \
    CALL(L"user32.dll", SystemParametersInfoForDpi)                                         \
    CALL(L"user32.dll", GetSystemMetricsForDpi)                                             \
    /* user32, Windows 10 1703 and later: how a dialog follows a change of DPI */           \
    CALL(L"user32.dll", SetDialogDpiChangeBehavior)                                         \
    CALL(L"user32.dll", SetDialogControlDpiChangeBehavior)

// The functions whose type is written here: the DLL, the function. MinGW-w64's
// uiautomationcoreapi.h cannot be included from C++ (a parameter there is
// named `new`) and has no UiaClientsAreListening or UiaRaiseNotificationEvent
// at all; the Windows SDK declares the last only for Windows 10 1709 and later.
#define KESTRUNE_TYPED_SYSTEM_CALLS(CALL)                      \
    CALL(L"UIAutomationCore.dll", UiaHostProviderFromHwnd)     \
    CALL(L"UIAutomationCore.dll", UiaReturnRawElementProvider) \
    CALL(L"UIAutomationCore.dll", UiaClientsAreListening)      \
    CALL(L"UIAutomationCore.dll", UiaRaiseNotificationEvent)   \
    CALL(L"UIAutomationCore.dll", UiaDisconnectProvider)

#define KESTRUNE_SYSTEM_CALL_TYPE(dll, function) using function##Fn = decltype(&::function);
KESTRUNE_DECLARED_SYSTEM_CALLS(KESTRUNE_SYSTEM_CALL_TYPE)
#undef KESTRUNE_SYSTEM_CALL_TYPE

using UiaHostProviderFromHwndFn = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);
using UiaReturnRawElementProviderFn = LRESULT(WINAPI*)(HWND window, WPARAM wparam, LPARAM lparam,
                                                       IRawElementProviderSimple* provider);
using UiaClientsAreListeningFn = BOOL(WINAPI*)();
// Windows 8 and later.
using UiaDisconnectProviderFn = HRESULT(WINAPI*)(IRawElementProviderSimple* provider);
// The kind and the processing are the NotificationKind and
// NotificationProcessing enumerations, which are ints.
using UiaRaiseNotificationEventFn = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind, int processing,
                                                     BSTR display, BSTR activity);

// The table: SYSTEM_CALLS.Function.GET() is the function, or nullptr.
struct SystemCalls {
#define KESTRUNE_SYSTEM_CALL_ENTRY(dll, function) SystemFunction<function##Fn> function{dll, #function};
    KESTRUNE_DECLARED_SYSTEM_CALLS(KESTRUNE_SYSTEM_CALL_ENTRY)
    KESTRUNE_TYPED_SYSTEM_CALLS(KESTRUNE_SYSTEM_CALL_ENTRY)
#undef KESTRUNE_SYSTEM_CALL_ENTRY
};
// Defined in one place, so that its names are stored once.
extern constinit SystemCalls SYSTEM_CALLS;

#undef KESTRUNE_DECLARED_SYSTEM_CALLS
#undef KESTRUNE_TYPED_SYSTEM_CALLS

}  // namespace kestrune
