// Where KESTRUNE.EXE's process looks for a DLL named without a path, read
// from outside while it runs: a DLL planted beside it is not found by its
// name, as it is beside a program that leaves the standard search as it is.
#include <gtest/gtest.h>

#include <string>

#include "kestrune_process.h"

namespace kestrune::e2e {
namespace {

constexpr wchar_t PLANTED[] = L"kestrune_planted.dll";

// Has the process `process` call LoadLibraryW(`dll`) on a thread of its
// own, as code running in it would: whether the DLL loaded. LoadLibraryW is
// found there at its offset in its module here.
bool LOADS_BY_NAME(DWORD process, const std::wstring& dll) {
    const auto local = reinterpret_cast<BYTE*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"));
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = {};
    if (!local ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(local), &module) ||
        !GetModuleFileNameW(module, path, MAX_PATH)) {
        ADD_FAILURE() << "LoadLibraryW's module not found here";
        return false;
    }
    const std::wstring module_path(path);
    HANDLE opened = OpenProcess(
        PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ,
        FALSE, process);
    const std::wstring module_name = module_path.substr(module_path.find_last_of(L'\\') + 1);
    BYTE* remote_base = opened ? reinterpret_cast<BYTE*>(LOADED_MODULE(opened, module_name.c_str())) : nullptr;
    if (!remote_base) {
        ADD_FAILURE() << "the process " << process << " cannot be asked (error " << GetLastError() << ")";
        if (opened) CloseHandle(opened);
        return false;
    }
    const SIZE_T size = (dll.size() + 1) * sizeof(wchar_t);
    void* name = VirtualAllocEx(opened, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    DWORD loaded = 0;
    if (name && WriteProcessMemory(opened, name, dll.c_str(), size, nullptr)) {
        const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void*>(remote_base + (local - reinterpret_cast<BYTE*>(module))));
        if (HANDLE thread = CreateRemoteThread(opened, nullptr, 0, load, name, 0, nullptr)) {
            EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
            // The module's handle, cut to 32 bits, which are 0 for one
            // loaded at a multiple of 4 GB: the module list tells then.
            GetExitCodeThread(thread, &loaded);
            CloseHandle(thread);
        } else {
            ADD_FAILURE() << "no thread in the process " << process << " (error " << GetLastError() << ")";
        }
    }
    if (name) VirtualFreeEx(opened, name, 0, MEM_RELEASE);
    CloseHandle(opened);
    return loaded != 0 || HAS_LOADED(process, dll.c_str());
}

// A folder of its own, as Downloads would be, with KESTRUNE.EXE, probe.exe
// (a program that leaves the standard search as it is) and the planted DLL.
class DllSearchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
        folder_ = std::wstring(temp) + L"kestrune planted " + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(folder_.c_str(), nullptr);
        for (const wchar_t* file : {L"KESTRUNE.EXE", L"probe.exe", PLANTED}) {
            ASSERT_TRUE(CopyFileW((TEST_FOLDER() + file).c_str(), (folder_ + file).c_str(), FALSE)) << file;
        }
    }
    void TearDown() override {
        for (const wchar_t* file : {L"KESTRUNE.EXE", L"probe.exe", PLANTED}) DeleteFileW((folder_ + file).c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    std::wstring folder_;
};

TEST_F(DllSearchEndToEnd, ADllPlantedBesideTheProgramIsNotLoadedByItsName) {
    // Beside a program that does not limit its search, the planted DLL is
    // the one a load by its name finds: the loader does search that folder.
    KestruneProcess plain;
    ASSERT_TRUE(plain.START(L"keepalive 20000", folder_ + L"probe.exe"));
    Sleep(300);
    EXPECT_TRUE(LOADS_BY_NAME(plain.ID(), PLANTED));

    // KESTRUNE.EXE, waiting in its help message, has limited its search
    // before anything else: it does not.
    KestruneProcess program;
    ASSERT_TRUE(program.START(L"/?", folder_ + L"KESTRUNE.EXE"));
    HWND box = program.WAIT_MESSAGE_BOX();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(LOADS_BY_NAME(program.ID(), PLANTED));
    // A system DLL it has not loaded yet still comes from System32 by name.
    EXPECT_FALSE(HAS_LOADED(program.ID(), L"mpr.dll"));
    EXPECT_TRUE(LOADS_BY_NAME(program.ID(), L"mpr.dll"));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(program.WAIT_EXIT(), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
