// The file-open dialog, and between uses the holder of the last chosen or
// given file name.
#pragma once

#include <windows.h>

#include <string>

#include "platform/system_calls.h"

namespace kestrune {

class CommonDialog {
public:
    std::u16string FileName;
    std::u16string DialogTitle;  // empty: the system's own title
    std::u16string InitDir;
    DWORD Flags = 0;  // OFN_* flags

    struct OPEN_RESULT {
        bool picked = false;
        DWORD failure = 0;  // CommDlgExtendedError's code when the dialog failed; 0 for a pick or a cancel
    };

    // Shows the modal file-open dialog over `owner`, starting in InitDir,
    // with one file type, all files, named in the current language.
    // A picked file's full path replaces FileName; a cancel or a failure
    // keeps it. FileName starts in the dialog's name field, unless the field
    // cannot take it; when the dialog refuses it as a name, the dialog opens
    // again at once without it, in InitDir.
    OPEN_RESULT ShowOpen(HWND owner);

    // The dialog's two functions: comdlg32's own, looked up at the first
    // ShowOpen, while these are null.
    GetOpenFileNameWFn get_open_file_name = nullptr;
    CommDlgExtendedErrorFn extended_error = nullptr;
};

}  // namespace kestrune
