#include "platform/drive_lookup.h"

#include <initializer_list>
#include <vector>

#include "platform/wide.h"

namespace kestrune {

namespace {

// Longer than any name Windows keeps for a device or a connection.
constexpr DWORD LONGEST_ANSWER = 32768;

std::wstring DEVICE_NAME(char16_t letter) { return std::wstring{static_cast<wchar_t>(letter), L':'}; }

// The text up to the first null, never past `length` characters.
std::u16string FIRST_STRING(const std::vector<wchar_t>& buffer, std::size_t length) {
    std::size_t end = 0;
    while (end < length && end < buffer.size() && buffer[end] != L'\0') ++end;
    return U16(std::wstring_view(buffer.data(), end));
}

// FileCaseSensitiveInfo and FILE_CS_FLAG_CASE_SENSITIVE_DIR as Windows
// defines them; the SDKs' enumeration numbers its members by the Windows
// version they are built for.
constexpr int CASE_SENSITIVE_INFO_CLASS = 23;
constexpr ULONG CASE_SENSITIVE_DIR = 0x00000001;

}  // namespace

bool FOLDER_CASE_FLAGS(const wchar_t* path, ULONG& flags) {
    // An empty card reader or optical drive would otherwise ask the user
    // to insert a disk.
    DWORD old_mode = 0;
    const bool quiet = SetThreadErrorMode(SEM_FAILCRITICALERRORS, &old_mode) != FALSE;
    HANDLE folder = CreateFileW(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    bool read = false;
    if (folder != INVALID_HANDLE_VALUE) {
        FILE_CASE_SENSITIVE_INFO info{};
        read = GetFileInformationByHandleEx(folder, static_cast<FILE_INFO_BY_HANDLE_CLASS>(CASE_SENSITIVE_INFO_CLASS),
                                            &info, sizeof info) != FALSE;
        if (read) flags = info.Flags;
        CloseHandle(folder);
    }
    if (quiet) SetThreadErrorMode(old_mode, nullptr);
    return read;
}

std::u16string SystemDrives::DOS_DEVICE(char16_t letter) {
    if (!calls_.query_dos_device) return {};
    const std::wstring device = DEVICE_NAME(letter);
    // Several definitions come back as a list of strings; the first is the
    // one in use. A list too long for the buffer is asked for again in one
    // larger than any list.
    for (const DWORD size : {DWORD{MAX_PATH + 1}, LONGEST_ANSWER}) {
        std::vector<wchar_t> buffer(size, L'\0');
        SetLastError(ERROR_SUCCESS);
        const DWORD written = calls_.query_dos_device(device.c_str(), buffer.data(), size);
        if (written > 0) return FIRST_STRING(buffer, written);
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
    }
    return {};
}

DRIVE_KIND SystemDrives::DRIVE_TYPE(char16_t letter) {
    if (!calls_.get_drive_type) return DRIVE_KIND::LOCAL;
    const std::wstring root{static_cast<wchar_t>(letter), L':', L'\\'};
    switch (calls_.get_drive_type(root.c_str())) {
        case DRIVE_REMOTE: return DRIVE_KIND::NETWORK;
        case DRIVE_NO_ROOT_DIR: return DRIVE_KIND::UNDEFINED;
        default: return DRIVE_KIND::LOCAL;
    }
}

std::u16string SystemDrives::CONNECTION(char16_t letter) {
    if (!calls_.get_connection) {
        calls_.get_connection = SYSTEM_CALLS.WNetGetConnectionW.GET();
        if (!calls_.get_connection) return {};
    }
    const std::wstring device = DEVICE_NAME(letter);
    DWORD size = MAX_PATH + 1;
    // A name longer than the buffer is asked for again in one of the size
    // Windows asks for, and one more, whether or not that size counts the
    // null; a second refusal, or a size beyond any name, ends it.
    for (int attempt = 0; attempt < 3 && size <= LONGEST_ANSWER; ++attempt) {
        std::vector<wchar_t> buffer(size, L'\0');
        DWORD length = size;
        const DWORD result = calls_.get_connection(device.c_str(), buffer.data(), &length);
        // A remembered mapping that is not connected now still names its
        // share, where Windows fills it in; the buffer starts empty, so one
        // it leaves alone gives no name.
        if (result == NO_ERROR || result == ERROR_CONNECTION_UNAVAIL) return FIRST_STRING(buffer, size);
        if (result != ERROR_MORE_DATA || length < size) return {};
        size = length + 1;
    }
    return {};
}

bool SystemDrives::CASE_SENSITIVE_FOLDER(std::u16string_view folder) {
    ULONG flags = 0;
    return calls_.folder_case_flags && calls_.folder_case_flags(WIDE(folder).c_str(), flags) &&
           (flags & CASE_SENSITIVE_DIR) != 0;
}

}  // namespace kestrune
