#include "main_window/send_to_command.h"

#include <optional>
#include <vector>

#include "core/messages.h"
#include "core/text.h"
#include "platform/app_identity.h"
#include "platform/message_box.h"
#include "platform/shell_link.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

bool EXISTS(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    // Anything but "not there" is something there that cannot be looked at,
    // which is not ours to replace.
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

// Gives `path` FILE_ATTRIBUTE_HIDDEN or takes it away, keeping its other
// attributes. False, with the reason in GetLastError, when it cannot.
bool SET_HIDDEN(const std::wstring& path, bool hidden) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    // FILE_ATTRIBUTE_NORMAL is valid only alone.
    DWORD wanted = attributes & ~FILE_ATTRIBUTE_NORMAL;
    wanted = hidden ? wanted | FILE_ATTRIBUTE_HIDDEN : wanted & ~FILE_ATTRIBUTE_HIDDEN;
    if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
    return wanted == attributes || SetFileAttributesW(path.c_str(), wanted);
}

// One shortcut as a command works on it.
struct LINK_WORK {
    const SEND_TO_LINK* link = nullptr;
    std::wstring path;
    std::wstring temporary;   // written, not moved into place: deleted at the end
    std::wstring backup;      // the updated shortcut's own file, moved aside
    bool was_hidden = false;  // the updated shortcut was hidden before this run hid it
    bool placed = false;      // the new shortcut is at `path`
    LINK_OUTCOME outcome;
};

std::vector<LINK_WORK> FIND_LINKS(const ShellLinks& links, std::u16string_view exe_path, std::u16string_view folder) {
    std::vector<LINK_WORK> found;
    for (const SEND_TO_LINK& link : SEND_TO_LINKS) {
        LINK_WORK work;
        work.link = &link;
        work.path = WIDE(SEND_TO_LINK_PATH(folder, link.name));
        work.outcome.name = link.name;
        const bool exists = EXISTS(work.path);
        std::optional<std::u16string> target;
        std::wstring read;
        if (exists && SUCCEEDED(links.READ_TARGET(work.path, read))) target = U16(read);
        work.outcome.found = CLASSIFY_LINK(exists, target, exe_path, SAME_FILE_NAME);
        if (target) work.outcome.target = *target;
        found.push_back(std::move(work));
    }
    return found;
}

std::vector<LINK_OUTCOME> OUTCOMES(const std::vector<LINK_WORK>& work) {
    std::vector<LINK_OUTCOME> outcomes;
    for (const LINK_WORK& w : work) outcomes.push_back(w.outcome);
    return outcomes;
}

// Marks `work` as failed for `reason`; false, for the caller to return.
bool REFUSED(LINK_WORK& work, std::u16string reason) {
    work.outcome.result = LINK_RESULT::REFUSED;
    work.outcome.reason = std::move(reason);
    return false;
}

// Writes every shortcut to be made or updated under its temporary name.
// False, with the reason in the shortcut's outcome, at the first that fails.
bool WRITE_TEMPORARIES(const ShellLinks& links, std::vector<LINK_WORK>& work, std::u16string_view exe_path,
                       std::u16string_view folder) {
    SHELL_LINK_FIELDS fields;
    fields.target = WIDE(exe_path);
    fields.working_folder = WIDE(FOLDER_OF(exe_path));
    fields.icon_file = fields.target;
    for (LINK_WORK& w : work) {
        const LINK_ACTION action = REGISTER_ACTION(w.outcome.found);
        if (action != LINK_ACTION::MAKE && action != LINK_ACTION::UPDATE) continue;
        fields.arguments = WIDE(w.link->arguments);
        fields.description = WIDE(w.link->description);
        w.temporary = WIDE(SEND_TO_TEMPORARY_PATH(folder, w.link->name));
        if (const HRESULT written = links.WRITE(w.temporary, fields); FAILED(written)) {
            return REFUSED(w, HRESULT_TEXT(written));
        }
        // Explorer shows every file of the Send To folder as an item, but no
        // hidden one. A temporary that cannot be hidden is used all the
        // same: it is in view only for the moment it exists.
        SET_HIDDEN(w.temporary, true);
    }
    return true;
}

// Puts `work`'s temporary in place: an updated shortcut's own file is first
// renamed aside, hidden, to its backup name, so that the new one is never
// written over it. False, with the reason in the outcome, when a step fails;
// what was done stays for UNDO.
// Two renames rather than ReplaceFileW: each fails in one way, with nothing
// half done, and is undone by the opposite rename; ReplaceFileW can fail
// halfway (the old file under the backup name, the new one not in place)
// and gives the new shortcut the old file's attributes, a hidden or
// read-only one's among them.
bool PLACE(LINK_WORK& work, std::u16string_view folder, MoveFileFn move_file) {
    if (REGISTER_ACTION(work.outcome.found) == LINK_ACTION::UPDATE) {
        const std::wstring backup = WIDE(SEND_TO_BACKUP_PATH(folder, work.link->name));
        // Never over a file of that name: only an earlier run can have left
        // it, and it may be the only copy of someone's shortcut.
        if (!move_file(work.path.c_str(), backup.c_str(), 0)) return REFUSED(work, SYSTEM_ERROR_TEXT(GetLastError()));
        work.backup = backup;
        const DWORD attributes = GetFileAttributesW(backup.c_str());
        work.was_hidden = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
        SET_HIDDEN(backup, true);
    }
    // Nothing is at the shortcut's name now: a file that came there since it
    // was looked at is someone else's, and is not replaced.
    if (!move_file(work.temporary.c_str(), work.path.c_str(), 0)) {
        return REFUSED(work, SYSTEM_ERROR_TEXT(GetLastError()));
    }
    work.temporary.clear();
    work.placed = true;
    // A hidden shortcut would be missing from the menu.
    if (!SET_HIDDEN(work.path, false)) return REFUSED(work, SYSTEM_ERROR_TEXT(GetLastError()));
    return true;
}

// Takes back what PLACE did to `work`: the shortcut moved aside is renamed
// back over the new one, or the new one is deleted. When that fails, the
// shortcut stays under its backup name, and the message says where.
void UNDO(LINK_WORK& work, MoveFileFn move_file) {
    DWORD error = ERROR_SUCCESS;
    if (!work.backup.empty()) {
        if (!move_file(work.backup.c_str(), work.path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            error = GetLastError();
        } else {
            work.backup.clear();
            if (!SET_HIDDEN(work.path, work.was_hidden)) error = GetLastError();
        }
    } else if (work.placed && !DeleteFileW(work.path.c_str())) {
        error = GetLastError();
    }
    if (error == ERROR_SUCCESS) {
        work.placed = false;
        // The step that failed keeps its reason; one that had succeeded is as if never done.
        if (work.outcome.result == LINK_RESULT::DONE) work.outcome.result = LINK_RESULT::UNTOUCHED;
        return;
    }
    work.outcome.result = LINK_RESULT::NOT_UNDONE;
    work.outcome.reason = SYSTEM_ERROR_TEXT(error);
    work.outcome.backup = U16(work.backup);
}

// Puts the temporaries in place, in order; when one cannot be put there,
// it and the ones before it are undone, last first. True when all are there.
bool PUT_IN_PLACE(std::vector<LINK_WORK>& work, std::u16string_view folder, MoveFileFn move_file) {
    for (std::size_t i = 0; i < work.size(); ++i) {
        LINK_WORK& w = work[i];
        if (w.temporary.empty()) continue;
        if (PLACE(w, folder, move_file)) {
            w.outcome.result = LINK_RESULT::DONE;
            continue;
        }
        for (std::size_t j = i + 1; j-- > 0;) UNDO(work[j], move_file);
        return false;
    }
    return true;
}

// The user's temporary folder as GetTempPathW gives it, at most MAX_PATH + 1
// characters; empty when it gives none.
std::u16string TEMPORARY_FOLDER() {
    wchar_t buffer[MAX_PATH + 2] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 2, buffer);
    return length > 0 && length < MAX_PATH + 2 ? U16(std::wstring_view(buffer, length)) : std::u16string();
}

using LinksWork = SEND_TO_REPORT (*)(std::u16string_view exe_path, std::u16string_view folder);
using FailureReport = SEND_TO_REPORT (*)(const std::vector<LINK_OUTCOME>& links, std::u16string_view failure);

SEND_TO_REPORT IN_SEND_TO_FOLDER(LinksWork work, FailureReport report) {
    std::wstring folder;
    if (const HRESULT found = SEND_TO_FOLDER(folder); FAILED(found)) return report({}, HRESULT_TEXT(found));
    DWORD error = ERROR_SUCCESS;
    const std::u16string exe_path = EXE_PATH(&error);
    if (exe_path.empty()) return report({}, SYSTEM_ERROR_TEXT(error));
    return work(exe_path, U16(folder));
}

// `folder`\`name`.lnk.<this process's ID in hexadecimal>.`extension`
std::u16string BESIDE_LINK(std::u16string_view folder, std::u16string_view name, std::u16string_view extension) {
    // Beside its place, so that moving it there or back is a rename on the
    // same volume; not named like either shortcut, so that nothing takes it
    // for one; and named for this process, so that two runs at once do not
    // write into each other's.
    return SEND_TO_LINK_PATH(folder, name) + u"." + HEX_TEXT(GetCurrentProcessId(), 1) + u"." +
           std::u16string(extension);
}

}  // namespace

std::u16string SEND_TO_TEMPORARY_PATH(std::u16string_view folder, std::u16string_view name) {
    return BESIDE_LINK(folder, name, u"tmp");
}

std::u16string SEND_TO_BACKUP_PATH(std::u16string_view folder, std::u16string_view name) {
    return BESIDE_LINK(folder, name, u"bak");
}

SEND_TO_REPORT REGISTER_SEND_TO(std::u16string_view exe_path, std::u16string_view folder,
                                std::u16string_view temporary_folder, MoveFileFn move_file) {
    const std::u16string exe = LONG_PATH_FORM(exe_path);
    if (const char16_t* refusal = REGISTER_REFUSAL(exe, LONG_PATH_FORM(temporary_folder), SAME_FILE_NAME)) {
        return REGISTER_REPORT({}, refusal);
    }
    const ShellLinks links;
    if (FAILED(links.STATE())) return REGISTER_REPORT({}, HRESULT_TEXT(links.STATE()));
    std::vector<LINK_WORK> work = FIND_LINKS(links, exe, folder);
    const bool in_place = WRITE_TEMPORARIES(links, work, exe, folder) && PUT_IN_PLACE(work, folder, move_file);
    for (const LINK_WORK& w : work) {
        // A temporary is left only after a failure, or from a failed write.
        if (!w.temporary.empty()) DeleteFileW(w.temporary.c_str());
        // Backups go only when both shortcuts are in place: after a failure,
        // one still here is a shortcut that could not be put back, the
        // user's only copy. Read-only is cleared first: DeleteFileW refuses it.
        if (in_place && !w.backup.empty()) {
            SetFileAttributesW(w.backup.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(w.backup.c_str());
        }
    }
    return REGISTER_REPORT(OUTCOMES(work));
}

SEND_TO_REPORT REMOVE_SEND_TO(std::u16string_view exe_path, std::u16string_view folder) {
    const ShellLinks links;
    if (FAILED(links.STATE())) return REMOVE_REPORT({}, HRESULT_TEXT(links.STATE()));
    std::vector<LINK_WORK> work = FIND_LINKS(links, LONG_PATH_FORM(exe_path), folder);
    for (LINK_WORK& w : work) {
        if (REMOVE_ACTION(w.outcome.found) != LINK_ACTION::REMOVE) continue;
        if (DeleteFileW(w.path.c_str())) {
            w.outcome.result = LINK_RESULT::DONE;
        } else {
            REFUSED(w, SYSTEM_ERROR_TEXT(GetLastError()));
        }
    }
    return REMOVE_REPORT(OUTCOMES(work));
}

void SEND_TO_REGISTER(HWND owner) {
    const SEND_TO_REPORT report = IN_SEND_TO_FOLDER(
        [](std::u16string_view exe_path, std::u16string_view folder) {
            return REGISTER_SEND_TO(exe_path, folder, TEMPORARY_FOLDER());
        },
        REGISTER_REPORT);
    MSG_BOX(owner, report.text, report.style);
}

void SEND_TO_REMOVE(HWND owner) {
    const SEND_TO_REPORT report = IN_SEND_TO_FOLDER(REMOVE_SEND_TO, REMOVE_REPORT);
    MSG_BOX(owner, report.text, report.style);
}

}  // namespace kestrune
