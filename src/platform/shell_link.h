// Shortcut files (.lnk) through the shell's IShellLinkW and IPersistFile.
// ole32 and shell32 are loaded from the system folder when a ShellLinks
// object is first made, never at start-up: only the Send To commands need
// them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/com.h"

namespace kestrune {

struct SHELL_LINK_FIELDS {
    std::wstring target;
    std::wstring arguments;
    std::wstring working_folder;
    std::wstring icon_file;  // its first icon
    std::wstring description;
    WORD hotkey = 0;  // as IShellLinkW::SetHotkey takes it; 0 for none
};

// COM on this thread, in a single-threaded apartment, for the object's lifetime.
class ShellLinks {
public:
    // S_OK when shortcuts can be read and written; else why not.
    HRESULT STATE() const { return com_.STATE(); }

    // The target, the arguments and the key of the shortcut at `path` as
    // stored in it (environment variables not expanded). S_FALSE with an
    // empty target for a shortcut whose target is no file; a failure when
    // `path` does not load as a shortcut. The other fields are left empty.
    HRESULT READ(const std::wstring& path, SHELL_LINK_FIELDS& fields) const;

    // Writes a new shortcut to `path`, replacing any file there.
    HRESULT WRITE(const std::wstring& path, const SHELL_LINK_FIELDS& fields) const;

private:
    ComApartment com_;
};

// A folder of the user's that Windows knows, made when it is missing.
using KnownFolderFn = HRESULT (*)(std::wstring& folder);
// The Send To folder (shell:sendto).
HRESULT SEND_TO_FOLDER(std::wstring& folder);
// The Start menu's Programs folder (shell:programs), whose shortcuts' keys
// Windows honours.
HRESULT PROGRAMS_FOLDER(std::wstring& folder);
// The same two, only looked up: a missing folder is not made, for a mere
// look at what is there (the menu's marks).
HRESULT SEND_TO_FOLDER_AS_IT_IS(std::wstring& folder);
HRESULT PROGRAMS_FOLDER_AS_IT_IS(std::wstring& folder);

// Tells the shell of a change to a file (SHChangeNotify, looked up in
// shell32 when first called; nothing where it cannot be had). Explorer keeps
// what it knows of a folder's items, a shortcut's key among them, from what
// it is told, and may not see a change made in another process until then.
void WINAPI SHELL_CHANGE_NOTIFY(LONG event, UINT flags, LPCVOID first, LPCVOID second);

// Two file names compared as the file system compares them: ordinal,
// ignoring case by the system's own upper-case table.
bool SAME_FILE_NAME(std::u16string_view a, std::u16string_view b);

// `path` as a shortcut should hold it and as it is compared: with the long
// name of each folder and file (GetLongPathNameW: the executable may have
// been started by its 8.3 name, and %TEMP% is often kept in that form), then
// without a "\\?\" prefix. Names that cannot be looked up stay as they are.
std::u16string LONG_PATH_FORM(std::u16string_view path);

}  // namespace kestrune
