// What Windows says this PC's drive letters stand for: the device a SUBST
// drive is defined as, and the share a network drive was mapped to. No file,
// folder or share is opened for either. And whether a folder of a drive of
// this PC is case-sensitive, for which that folder is opened.
#pragma once

#include <windows.h>

#include <string>

#include "core/path_forms.h"
#include "platform/system_calls.h"

namespace kestrune {

// Opens the folder `path` for its attributes alone and reads its
// FILE_CASE_SENSITIVE_INFO (Windows 10 1803 and later; earlier systems,
// and file systems without the flag, refuse). A drive without its medium
// fails at once, with no question to the user.
bool FOLDER_CASE_FLAGS(const wchar_t* path, ULONG& flags);

// The system calls: the real ones, unless a test puts stand-ins in
// their place. WNetGetConnectionW lives in mpr.dll, which is loaded from the
// system folder when the first network name is asked for, and never before.
struct DriveLookupCalls {
    using QueryDosDeviceFn = decltype(&::QueryDosDeviceW);
    using GetDriveTypeFn = decltype(&::GetDriveTypeW);
    // The flags of FILE_CASE_SENSITIVE_INFO for the folder `path`; false
    // when they cannot be read.
    using FolderCaseFlagsFn = decltype(&FOLDER_CASE_FLAGS);
    QueryDosDeviceFn query_dos_device = QueryDosDeviceW;
    WNetGetConnectionWFn get_connection = nullptr;  // mpr.dll's, when null
    GetDriveTypeFn get_drive_type = GetDriveTypeW;
    FolderCaseFlagsFn folder_case_flags = FOLDER_CASE_FLAGS;
};

class SystemDrives final : public DriveLookup {
public:
    explicit SystemDrives(const DriveLookupCalls& calls = {}) : calls_(calls) {}
    // QueryDosDeviceW's first answer for "X:"; empty when the call fails.
    std::u16string DOS_DEVICE(char16_t letter) override;
    // GetDriveTypeW's answer for "X:\\": DRIVE_REMOTE is NETWORK,
    // DRIVE_NO_ROOT_DIR UNDEFINED, any other LOCAL.
    DRIVE_KIND DRIVE_TYPE(char16_t letter) override;
    // WNetGetConnectionW's remote name for "X:", also for a mapping that is
    // remembered but not connected now (ERROR_CONNECTION_UNAVAIL), when
    // Windows fills it in; empty when it reports none.
    std::u16string CONNECTION(char16_t letter) override;
    // FILE_CS_FLAG_CASE_SENSITIVE_DIR among the folder's flags.
    bool CASE_SENSITIVE_FOLDER(std::u16string_view folder) override;

private:
    DriveLookupCalls calls_;
};

// The system's answers, each asked for once: for one batch of names, such as
// the files of one command line or one drop.
class BatchDrives {
public:
    explicit BatchDrives(const DriveLookupCalls& calls = {}) : system_(calls), remembered_(system_) {}
    BatchDrives(const BatchDrives&) = delete;
    BatchDrives& operator=(const BatchDrives&) = delete;
    DriveLookup& LOOKUP() { return remembered_; }

private:
    SystemDrives system_;
    RememberedDrives remembered_;
};

}  // namespace kestrune
