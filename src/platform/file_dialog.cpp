#include "platform/file_dialog.h"

#include <cderr.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/texts.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

// As long a name as Windows can give back, not a 260-character buffer.
constexpr std::size_t FILE_BUFFER = 32768;

// The process's current directory, put back when this goes. The open dialog
// leaves the process in the folder of the file picked, whatever
// OFN_NOCHANGEDIR says (Windows documents the flag as ineffective for it):
// that folder could then not be deleted, nor the drive holding it ejected,
// while the program runs.
class KeptCurrentDirectory {
public:
    KeptCurrentDirectory() {
        // The size asked for includes the terminating null; a directory
        // changed in between by another thread asks for more, once more.
        DWORD size = GetCurrentDirectoryW(0, nullptr);
        while (size != 0) {
            directory_.assign(size, L'\0');
            const DWORD length = GetCurrentDirectoryW(size, directory_.data());
            if (length < size) {
                directory_.resize(length);
                break;
            }
            size = length;
        }
    }
    ~KeptCurrentDirectory() {
        // A directory removed meanwhile cannot be returned to; the one the
        // dialog left stays then, as it would have without this.
        if (!directory_.empty()) SetCurrentDirectoryW(directory_.c_str());
    }
    KeptCurrentDirectory(const KeptCurrentDirectory&) = delete;
    KeptCurrentDirectory& operator=(const KeptCurrentDirectory&) = delete;

private:
    std::wstring directory_;
};

}  // namespace

CommonDialog::OPEN_RESULT CommonDialog::ShowOpen(HWND owner) {
    if (!get_open_file_name || !extended_error) {
        get_open_file_name = SYSTEM_CALLS.GetOpenFileNameW.GET();
        extended_error = SYSTEM_CALLS.CommDlgExtendedError.GET();
    }
    if (!get_open_file_name || !extended_error) return {false, CDERR_INITIALIZATION};

    std::vector<wchar_t> buffer(FILE_BUFFER, L'\0');
    // The dialog's name field takes at most MAX_PATH characters (Wine's
    // crashes on more); a longer name would be cut, so the field starts empty.
    const bool named = !FileName.empty() && FileName.size() < MAX_PATH;
    if (named) std::copy(FileName.begin(), FileName.end(), buffer.begin());

    const std::wstring title = WIDE(DialogTitle);
    const std::wstring init_dir = WIDE(InitDir);
    // One type in the dialog's list, every file, named in the language now
    // chosen: an empty list looks broken, and any file's path can be
    // copied. The string's own terminating null ends the list.
    std::wstring filter = WIDE(TEXT_OF(TEXT_ID::DIALOG_ALL_FILES));
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<DWORD>(buffer.size());
    request.lpstrInitialDir = init_dir.empty() ? nullptr : init_dir.c_str();
    request.lpstrTitle = title.empty() ? nullptr : title.c_str();
    // The open dialog ignores OFN_NOCHANGEDIR, which only the save dialog
    // honours; asked for all the same, while KeptCurrentDirectory does its work.
    request.Flags = Flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    // Each attempt starts where the program stood and leaves it there,
    // whether a file was picked, the dialog cancelled or failed.
    const auto attempt = [&]() -> OPEN_RESULT {
        const KeptCurrentDirectory kept;
        const bool picked = get_open_file_name(&request) != FALSE;
        return {picked, picked ? 0 : extended_error()};
    };
    OPEN_RESULT result = attempt();
    // The stored or given name is whatever the user last typed: wildcards,
    // a folder, characters no name may hold. The user still wants the dialog.
    if (result.failure == FNERR_INVALIDFILENAME && named) {
        std::fill(buffer.begin(), buffer.end(), L'\0');
        result = attempt();
    }
    if (result.picked) FileName = U16(buffer.data());
    return result;
}

}  // namespace kestrune
