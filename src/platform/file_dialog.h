// The file-open dialog, and between uses the holder of the last chosen or
// given file name.
#pragma once

#include <windows.h>

#include <string>

namespace kestrune {

class CommonDialog {
public:
    std::u16string FileName;
    std::u16string DialogTitle;  // empty: the system's own title
    std::u16string InitDir;
    DWORD Flags = 0;  // OFN_* flags

    // Shows the modal file-open dialog over `owner`, starting in InitDir.
    // A picked file's full path replaces FileName; a cancel keeps it.
    // True when a file was picked.
    bool ShowOpen(HWND owner);
};

}  // namespace kestrune
