#include "platform/file_dialog.h"

#include <cderr.h>

#include <algorithm>
#include <vector>

#include "platform/system_library.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

// As long a name as Windows can give back, not a 260-character buffer.
constexpr std::size_t FILE_BUFFER = 32768;

}  // namespace

CommonDialog::OPEN_RESULT CommonDialog::ShowOpen(HWND owner) {
    if (!get_open_file_name || !extended_error) {
        get_open_file_name = SYSTEM_FUNCTION<GetOpenFileNameFn>(L"comdlg32.dll", "GetOpenFileNameW");
        extended_error = SYSTEM_FUNCTION<CommDlgExtendedErrorFn>(L"comdlg32.dll", "CommDlgExtendedError");
    }
    if (!get_open_file_name || !extended_error) return {false, CDERR_INITIALIZATION};

    std::vector<wchar_t> buffer(FILE_BUFFER, L'\0');
    // The dialog's name field takes at most MAX_PATH characters (Wine's
    // crashes on more); a longer name would be cut, so the field starts empty.
    const bool named = !FileName.empty() && FileName.size() < MAX_PATH;
    if (named) std::copy(FileName.begin(), FileName.end(), buffer.begin());

    const std::wstring title = WIDE(DialogTitle);
    const std::wstring init_dir = WIDE(InitDir);
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<DWORD>(buffer.size());
    request.lpstrInitialDir = init_dir.empty() ? nullptr : init_dir.c_str();
    request.lpstrTitle = title.empty() ? nullptr : title.c_str();
    // The dialog must not leave the process's current directory in the
    // folder it showed, where it would keep that folder from being deleted.
    request.Flags = Flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    BOOL picked = get_open_file_name(&request);
    DWORD failure = picked ? 0 : extended_error();
    // The stored or given name is whatever the user last typed: wildcards,
    // a folder, characters no name may hold. The user still wants the dialog.
    if (failure == FNERR_INVALIDFILENAME && named) {
        std::fill(buffer.begin(), buffer.end(), L'\0');
        picked = get_open_file_name(&request);
        failure = picked ? 0 : extended_error();
    }
    if (picked) FileName = U16(buffer.data());
    return {picked != FALSE, failure};
}

}  // namespace kestrune
