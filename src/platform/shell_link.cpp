#include "platform/shell_link.h"

// Declarations only: every function of ole32 and shell32 is looked up at run
// time, and the interfaces' identifiers come from the static uuid library.
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "core/send_to.h"
#include "platform/com.h"
#include "platform/system_calls.h"
#include "platform/wide.h"

namespace kestrune {

HRESULT ShellLinks::READ(const std::wstring& path, SHELL_LINK_FIELDS& fields) const {
    fields = {};
    ComPointer<IShellLinkW> link;
    HRESULT result = com_.CREATE(CLSID_ShellLink, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.ADDRESS());
    if (FAILED(result)) return result;
    ComPointer<IPersistFile> file;
    result = link->QueryInterface(IID_IPersistFile, file.ADDRESS());
    if (FAILED(result)) return result;
    result = file->Load(path.c_str(), STGM_READ | STGM_SHARE_DENY_NONE);
    if (FAILED(result)) return result;
    // Microsoft documents MAX_PATH as the longest path GetPath returns. The
    // raw path keeps the environment variables a hand-made shortcut may hold.
    wchar_t buffer[MAX_PATH + 1] = {};
    const HRESULT path_result = link->GetPath(buffer, MAX_PATH + 1, nullptr, SLGP_RAWPATH);
    if (FAILED(path_result)) return path_result;
    // Longer arguments come back cut short, and a cut text can never be
    // the switches the program writes, which is all they are compared to.
    wchar_t arguments[INFOTIPSIZE + 1] = {};
    if (FAILED(result = link->GetArguments(arguments, INFOTIPSIZE + 1))) return result;
    WORD hotkey = 0;
    if (FAILED(result = link->GetHotkey(&hotkey))) return result;
    fields.target = buffer;
    fields.arguments = arguments;
    fields.hotkey = hotkey;
    return path_result;
}

HRESULT ShellLinks::WRITE(const std::wstring& path, const SHELL_LINK_FIELDS& fields) const {
    ComPointer<IShellLinkW> link;
    HRESULT result = com_.CREATE(CLSID_ShellLink, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.ADDRESS());
    if (FAILED(result)) return result;
    if (FAILED(result = link->SetPath(fields.target.c_str()))) return result;
    if (FAILED(result = link->SetArguments(fields.arguments.c_str()))) return result;
    if (FAILED(result = link->SetWorkingDirectory(fields.working_folder.c_str()))) return result;
    if (FAILED(result = link->SetIconLocation(fields.icon_file.c_str(), 0))) return result;
    if (FAILED(result = link->SetDescription(fields.description.c_str()))) return result;
    if (FAILED(result = link->SetHotkey(fields.hotkey))) return result;
    ComPointer<IPersistFile> file;
    if (FAILED(result = link->QueryInterface(IID_IPersistFile, file.ADDRESS()))) return result;
    return file->Save(path.c_str(), TRUE);
}

namespace {

HRESULT KNOWN_FOLDER(REFKNOWNFOLDERID id, std::wstring& folder, DWORD flags = KF_FLAG_CREATE) {
    folder.clear();
    const auto get_path = SYSTEM_CALLS.SHGetKnownFolderPath.GET();
    if (!get_path) return MISSING_FUNCTION_RESULT();
    const auto free_memory = SYSTEM_CALLS.CoTaskMemFree.GET();
    if (!free_memory) return MISSING_FUNCTION_RESULT();
    PWSTR path = nullptr;
    const HRESULT result = get_path(id, flags, nullptr, &path);
    if (SUCCEEDED(result)) folder = path;
    // Freed whatever the result: the function may hand back memory on failure too.
    free_memory(path);
    return result;
}

}  // namespace

void WINAPI SHELL_CHANGE_NOTIFY(LONG event, UINT flags, LPCVOID first, LPCVOID second) {
    if (const auto notify = SYSTEM_CALLS.SHChangeNotify.GET()) notify(event, flags, first, second);
}

HRESULT SEND_TO_FOLDER(std::wstring& folder) { return KNOWN_FOLDER(FOLDERID_SendTo, folder); }

HRESULT PROGRAMS_FOLDER(std::wstring& folder) { return KNOWN_FOLDER(FOLDERID_Programs, folder); }

HRESULT SEND_TO_FOLDER_AS_IT_IS(std::wstring& folder) { return KNOWN_FOLDER(FOLDERID_SendTo, folder, KF_FLAG_DEFAULT); }

HRESULT PROGRAMS_FOLDER_AS_IT_IS(std::wstring& folder) {
    return KNOWN_FOLDER(FOLDERID_Programs, folder, KF_FLAG_DEFAULT);
}

bool SAME_FILE_NAME(std::u16string_view a, std::u16string_view b) {
    const std::wstring wide_a = WIDE(a), wide_b = WIDE(b);
    return CompareStringOrdinal(wide_a.c_str(), static_cast<int>(wide_a.size()), wide_b.c_str(),
                                static_cast<int>(wide_b.size()), TRUE) == CSTR_EQUAL;
}

std::u16string LONG_PATH_FORM(std::u16string_view path) {
    const std::wstring given = WIDE(path);
    std::wstring long_form = given;
    // The buffer asked for can grow between two calls when a folder is renamed meanwhile.
    std::vector<wchar_t> buffer(given.size() + MAX_PATH);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = GetLongPathNameW(given.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) break;
        if (length < buffer.size()) {
            long_form.assign(buffer.data(), length);
            break;
        }
        buffer.resize(length);
    }
    return WITHOUT_LONG_PATH_PREFIX(U16(long_form));
}

}  // namespace kestrune
