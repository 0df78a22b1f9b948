#include "shell/send_to_command.h"

// Declarations only (SHCNE_*, SHCNF_PATHW): SHChangeNotify itself is
// looked up at run time (platform/shell_link).
#include <shlobj.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/texts.h"
#include "core/text.h"
#include "core/web_mark.h"
#include "platform/app_identity.h"
#include "platform/message_box.h"
#include "platform/shell_link.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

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

// Virus scanners, the search indexer and Explorer itself open a new file in
// the Send To folder the moment it appears, often without delete sharing,
// for a fraction of a second: a rename or deletion refused meanwhile
// succeeds a moment later. Each is tried again in short sleeps for about a
// second; the message tells only how it ended.
constexpr ULONGLONG HOLD_WAIT_MS = 1000;
constexpr DWORD HOLD_SLEEP_MS = 50;

// Runs `step` until it succeeds, a refusal other than another program's
// hold comes, or the time is up. False with the last reason in GetLastError.
template <typename Step>
bool WAITING_OUT_HOLDS(Step step) {
    const ULONGLONG deadline = GetTickCount64() + HOLD_WAIT_MS;
    for (;;) {
        if (step()) return true;
        const DWORD error = GetLastError();
        const bool held =
            error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
        if (!held || GetTickCount64() >= deadline) {
            SetLastError(error);
            return false;
        }
        Sleep(HOLD_SLEEP_MS);
    }
}

bool MOVE_WAITING(MoveFileFn move_file, const std::wstring& from, const std::wstring& to, DWORD flags) {
    return WAITING_OUT_HOLDS([&] { return move_file(from.c_str(), to.c_str(), flags) != FALSE; });
}

bool DELETE_WAITING(const std::wstring& path) {
    return WAITING_OUT_HOLDS([&] { return DeleteFileW(path.c_str()) != FALSE; });
}

bool EXISTS(const std::wstring& path) {
    // A file deleted while another program had it open is gone only once
    // that program lets go (before Windows 10 1903, and on FAT or a network
    // share); until then its name answers ERROR_ACCESS_DENIED, and is
    // waited out like a hold.
    if (WAITING_OUT_HOLDS([&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; })) return true;
    // Anything but "not there" is something there that cannot be looked at,
    // which is not ours to replace.
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

// Deletes a temporary or a backup; true when it is gone. Read-only is taken
// away first, as DeleteFileW refuses it, and given back to a file that
// stays; hidden is kept, so that a file that stays is no item of the menu.
bool DELETE_SCRATCH(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool read_only = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (read_only) {
        // FILE_ATTRIBUTE_NORMAL is valid only alone.
        const DWORD writable = attributes & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesW(path.c_str(), writable ? writable : FILE_ATTRIBUTE_NORMAL);
    }
    if (DELETE_WAITING(path)) return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
    if (read_only) SetFileAttributesW(path.c_str(), attributes);
    return false;
}

constexpr LANGUAGE LANGUAGES[] = {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH};

bool NAME_TAKEN(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

// One shortcut as a command works on it.
struct LINK_WORK {
    const SEND_TO_LINK* link = nullptr;
    std::wstring path;
    std::wstring temporary;   // written, not moved into place: deleted at the end
    std::wstring backup;      // the updated shortcut's own file, moved aside
    bool was_hidden = false;  // the updated shortcut was hidden before this run hid it
    bool placed = false;      // the new shortcut is at `path`
    // The shortcut under its name in the language not chosen now, as a run
    // in that language made it: never written, only removed or left alone.
    bool other_language = false;
    // Ours, under the other language's name only: the new one is made at
    // `path`, and that one (`retired`) goes once all are in place.
    bool renamed = false;
    std::wstring retired;
    LINK_OUTCOME outcome;
};

// What stands under `name` for `link` in `folder`, read as a shortcut.
LINK_WORK LOOK_AT(const ShellLinks& links, const SEND_TO_LINK& link, const char16_t* name,
                  std::u16string_view exe_path, std::u16string_view folder) {
    LINK_WORK work;
    work.link = &link;
    work.path = WIDE(SEND_TO_LINK_PATH(folder, name));
    work.outcome.name = name;
    work.outcome.hotkey = link.hotkey;
    LINK_SEEN seen;
    seen.exists = EXISTS(work.path);
    SHELL_LINK_FIELDS read;
    if (seen.exists && SUCCEEDED(links.READ(work.path, read))) {
        seen.target = U16(read.target);
        seen.arguments = U16(read.arguments);
        const DWORD attributes = GetFileAttributesW(work.path.c_str());
        seen.hidden = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
    }
    work.outcome.found = CLASSIFY_LINK(seen, exe_path, link.arguments, SAME_FILE_NAME);
    if (seen.target) work.outcome.target = *seen.target;
    // One already in place keeps the key the user may have given it.
    if (work.outcome.found == LINK_FOUND::CURRENT) work.outcome.hotkey = read.hotkey;
    return work;
}

bool IS_OURS(LINK_FOUND found) { return found == LINK_FOUND::OURS || found == LINK_FOUND::CURRENT; }

// Each of `set`'s shortcuts under its name in the language chosen, and,
// where something stands under its name in the other language, that too.
// For a register (`registering`), a shortcut of ours under the other name
// is one to update: the new one takes the chosen name and the old one goes,
// so that the menu never shows two of ours side by side.
std::vector<LINK_WORK> FIND_LINKS(const ShellLinks& links, const SHORTCUT_SET& set, std::u16string_view exe_path,
                                  std::u16string_view folder, bool registering = false) {
    const LANGUAGE chosen = CURRENT_LANGUAGE();
    const LANGUAGE other = chosen == LANGUAGE::ENGLISH ? LANGUAGE::JAPANESE : LANGUAGE::ENGLISH;
    std::vector<LINK_WORK> found;
    std::vector<LINK_WORK> elsewhere;
    for (const SEND_TO_LINK& link : set.links) {
        LINK_WORK work = LOOK_AT(links, link, TEXT_OF(link.name, chosen), exe_path, folder);
        const char16_t* other_name = TEXT_OF(link.name, other);
        if (!SAME_FILE_NAME(other_name, work.outcome.name)) {
            LINK_WORK there = LOOK_AT(links, link, other_name, exe_path, folder);
            there.other_language = true;
            const bool replaceable = work.outcome.found == LINK_FOUND::ABSENT || IS_OURS(work.outcome.found);
            if (registering && IS_OURS(there.outcome.found) && replaceable) {
                work.renamed = work.outcome.found == LINK_FOUND::ABSENT;
                work.outcome.found = LINK_FOUND::OURS;
                work.retired = there.path;
            }
            if (there.outcome.found != LINK_FOUND::ABSENT) elsewhere.push_back(std::move(there));
        }
        found.push_back(std::move(work));
    }
    for (LINK_WORK& there : elsewhere) found.push_back(std::move(there));
    return found;
}

// What the message tells of `work`. A register does not name a shortcut
// of ours under the other language's name, whose name now has the new one
// (an update); another program's there it names, as it leaves it alone.
std::vector<LINK_OUTCOME> OUTCOMES(const std::vector<LINK_WORK>& work, bool registered) {
    std::vector<LINK_OUTCOME> outcomes;
    for (const LINK_WORK& w : work) {
        if (registered && w.other_language && IS_OURS(w.outcome.found)) continue;
        outcomes.push_back(w.outcome);
    }
    return outcomes;
}

// Marks `work` as failed for `reason`; false, for the caller to return.
bool REFUSED(LINK_WORK& work, std::u16string reason) {
    work.outcome.result = LINK_RESULT::REFUSED;
    work.outcome.reason = std::move(reason);
    return false;
}

// Takes the first free temporary name for `work`'s shortcut by making an
// empty file there: a name an earlier run left is not written over, since
// it may hold that run's only copy of someone's shortcut. False, with the
// reason in the outcome, when no name can be had.
bool RESERVE_TEMPORARY(LINK_WORK& work, std::u16string_view folder) {
    DWORD error = ERROR_SUCCESS;
    for (unsigned attempt = 1; attempt <= SEND_TO_SCRATCH_ATTEMPTS; ++attempt) {
        const std::wstring path = WIDE(SEND_TO_TEMPORARY_PATH(folder, work.outcome.name, attempt));
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            work.temporary = path;
            return true;
        }
        error = GetLastError();
        // ERROR_ACCESS_DENIED: a name deleted a moment ago that another
        // program still holds, which the next name avoids; in a folder that
        // refuses every name, the last refusal is the reason.
        if (!NAME_TAKEN(error) && error != ERROR_ACCESS_DENIED) break;
    }
    return REFUSED(work, SYSTEM_ERROR_TEXT(error));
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
        if (w.other_language || (action != LINK_ACTION::MAKE && action != LINK_ACTION::UPDATE)) continue;
        fields.arguments = WIDE(w.link->arguments);
        fields.description = WIDE(TEXT_OF(w.link->description));
        fields.hotkey = w.link->hotkey;
        if (!RESERVE_TEMPORARY(w, folder)) return false;
        // The new file may be held by a scanner the moment it appears.
        HRESULT written = S_OK;
        WAITING_OUT_HOLDS([&] {
            written = links.WRITE(w.temporary, fields);
            SetLastError(HRESULT_FACILITY(written) == FACILITY_WIN32 ? HRESULT_CODE(written) : ERROR_SUCCESS);
            return SUCCEEDED(written);
        });
        if (FAILED(written)) return REFUSED(w, HRESULT_TEXT(written));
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
    if (REGISTER_ACTION(work.outcome.found) == LINK_ACTION::UPDATE && !work.renamed) {
        // Never over a file of that name: only an earlier run can have left
        // it, and it may be the only copy of someone's shortcut. The next
        // name is tried instead.
        std::wstring backup;
        for (unsigned attempt = 1; backup.empty(); ++attempt) {
            const std::wstring name = WIDE(SEND_TO_BACKUP_PATH(folder, work.outcome.name, attempt));
            if (MOVE_WAITING(move_file, work.path, name, 0)) {
                backup = name;
            } else if (const DWORD error = GetLastError(); !NAME_TAKEN(error) || attempt == SEND_TO_SCRATCH_ATTEMPTS) {
                return REFUSED(work, SYSTEM_ERROR_TEXT(error));
            }
        }
        work.backup = backup;
        const DWORD attributes = GetFileAttributesW(backup.c_str());
        work.was_hidden = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
        SET_HIDDEN(backup, true);
    }
    // Nothing is at the shortcut's name now: a file that came there since it
    // was looked at is someone else's, and is not replaced.
    if (!MOVE_WAITING(move_file, work.temporary, work.path, 0)) return REFUSED(work, SYSTEM_ERROR_TEXT(GetLastError()));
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
        // Only the new shortcut is written over. Before it was in place,
        // nothing of ours was at the name: a file that came there since is
        // someone else's, and the backup stays where it is.
        const DWORD replace = work.placed ? MOVEFILE_REPLACE_EXISTING : 0;
        if (!MOVE_WAITING(move_file, work.backup, work.path, replace)) {
            error = GetLastError();
        } else {
            work.backup.clear();
            if (!SET_HIDDEN(work.path, work.was_hidden)) error = GetLastError();
        }
    } else if (work.placed && !DELETE_WAITING(work.path)) {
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

// Tells the shell what became of `work`'s name once register is over, as
// its final state differs from what was there before: a shortcut made, one
// replaced (or, after a failed roll-back, another file there now), one gone.
// A change taken back tells nothing: the name holds what it held. The
// scratch files are hidden, no items the shell shows, and are not told of.
void TELL_SHELL_REGISTERED(const LINK_WORK& work, SHChangeNotifyFn notify) {
    if (!work.placed && work.backup.empty()) return;
    const bool was_there = REGISTER_ACTION(work.outcome.found) == LINK_ACTION::UPDATE && !work.renamed;
    const bool is_there = GetFileAttributesW(work.path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!was_there && !is_there) return;
    const LONG event = !is_there ? SHCNE_DELETE : was_there ? SHCNE_UPDATEITEM : SHCNE_CREATE;
    notify(event, SHCNF_PATHW, work.path.c_str(), nullptr);
}

// The user's temporary folder as GetTempPathW gives it, at most MAX_PATH + 1
// characters; empty when it gives none.
std::u16string TEMPORARY_FOLDER() {
    wchar_t buffer[MAX_PATH + 2] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 2, buffer);
    return length > 0 && length < MAX_PATH + 2 ? U16(std::wstring_view(buffer, length)) : std::u16string();
}

// `work` on this executable's path and the folder `folder_of` gives; the
// report of `failure` when either cannot be had.
template <typename Work, typename Failure>
SEND_TO_REPORT IN_FOLDER(KnownFolderFn folder_of, Work work, Failure failure) {
    std::wstring folder;
    if (const HRESULT found = folder_of(folder); FAILED(found)) return failure(HRESULT_TEXT(found));
    DWORD error = ERROR_SUCCESS;
    const std::u16string exe_path = EXE_PATH(&error);
    if (exe_path.empty()) return failure(SYSTEM_ERROR_TEXT(error));
    return work(exe_path, U16(folder));
}

// Deletes the hidden files beside the set's shortcuts that are named like
// their temporaries and backups, as a register left them when it failed, or
// could not delete them, in this version or an earlier one. A file of such
// a name that is not hidden is not taken for one: it is in the menu, so the
// user put it there.
LEFTOVERS DELETE_LEFTOVERS(const SHORTCUT_SET& set, std::u16string_view folder) {
    LEFTOVERS leftovers;
    std::vector<const char16_t*> names;
    for (const SEND_TO_LINK& link : set.links) {
        for (const LANGUAGE language : LANGUAGES) names.push_back(TEXT_OF(link.name, language));
    }
    for (const char16_t* name : names) {
        const std::u16string link_path = SEND_TO_LINK_PATH(folder, name);
        const std::wstring beside = WIDE(link_path.substr(0, link_path.size() - FILE_NAME_OF(link_path).size()));
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((WIDE(link_path) + L".*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            const bool hidden_file =
                (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY)) == FILE_ATTRIBUTE_HIDDEN;
            if (!hidden_file || !IS_SEND_TO_SCRATCH(U16(found.cFileName), name, SAME_FILE_NAME)) continue;
            const std::wstring path = beside + found.cFileName;
            if (DELETE_SCRATCH(path)) {
                leftovers.deleted = true;
            } else {
                leftovers.kept.push_back(U16(path));
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return leftovers;
}

}  // namespace

std::u16string SEND_TO_TEMPORARY_PATH(std::u16string_view folder, std::u16string_view name, unsigned attempt) {
    return SEND_TO_SCRATCH_PATH(folder, name, GetCurrentProcessId(), attempt, SCRATCH::TEMPORARY);
}

std::u16string SEND_TO_BACKUP_PATH(std::u16string_view folder, std::u16string_view name, unsigned attempt) {
    return SEND_TO_SCRATCH_PATH(folder, name, GetCurrentProcessId(), attempt, SCRATCH::BACKUP);
}

SEND_TO_REPORT REGISTER_SHORTCUTS(const SHORTCUT_SET& set, std::u16string_view exe_path, std::u16string_view folder,
                                  std::u16string_view temporary_folder, const SendToCalls& calls) {
    const LINK_TEXTS& texts = *set.texts;
    const std::u16string account = ELEVATED_ACCOUNT(calls.token_information);
    const auto not_begun = [&](std::u16string_view failure) {
        return WITH_ELEVATED_ACCOUNT(REGISTER_REPORT({}, failure, WEB_ZONE::NONE, texts), account, texts);
    };
    const std::u16string exe = LONG_PATH_FORM(exe_path);
    if (const std::optional<TEXT_ID> refusal = REGISTER_REFUSAL(exe, LONG_PATH_FORM(temporary_folder), SAME_FILE_NAME)) {
        return not_begun(TEXT_OF(*refusal));
    }
    const ShellLinks links;
    if (FAILED(links.STATE())) return not_begun(HRESULT_TEXT(links.STATE()));
    std::vector<LINK_WORK> work = FIND_LINKS(links, set, exe, folder, true);
    const bool in_place = WRITE_TEMPORARIES(links, work, exe, folder) && PUT_IN_PLACE(work, folder, calls.move_file);
    const WEB_ZONE zone = WEB_ZONE_OF(calls.read_web_mark(exe));
    for (LINK_WORK& w : work) {
        // A temporary is left only after a failure, or from a failed write,
        // still in view: hidden first, so that one that will not go is no
        // item of the menu, and goes with the next remove.
        if (!w.temporary.empty()) {
            SET_HIDDEN(w.temporary, true);
            DELETE_SCRATCH(w.temporary);
        }
        // Backups go only when both shortcuts are in place: after a failure,
        // one still here is a shortcut that could not be put back, the
        // user's only copy. One that will not go stays, hidden, and the
        // message says where.
        if (in_place && !w.backup.empty() && !DELETE_SCRATCH(w.backup)) w.outcome.backup = U16(w.backup);
        TELL_SHELL_REGISTERED(w, calls.change_notify);
        // Ours under the other language's name goes once the new one is in
        // place: hidden first, so that one that will not go is no item of
        // the menu beside the new one, and the message says where it is.
        if (in_place && !w.retired.empty()) {
            SET_HIDDEN(w.retired, true);
            if (DELETE_SCRATCH(w.retired)) {
                calls.change_notify(SHCNE_DELETE, SHCNF_PATHW, w.retired.c_str(), nullptr);
            } else {
                w.outcome.backup = U16(w.retired);
            }
        }
    }
    return WITH_ELEVATED_ACCOUNT(REGISTER_REPORT(OUTCOMES(work, true), {}, zone, texts), account, texts);
}

SEND_TO_REPORT REMOVE_SHORTCUTS(const SHORTCUT_SET& set, std::u16string_view exe_path, std::u16string_view folder,
                                const SendToCalls& calls) {
    const LINK_TEXTS& texts = *set.texts;
    const std::u16string account = ELEVATED_ACCOUNT(calls.token_information);
    const ShellLinks links;
    if (FAILED(links.STATE())) {
        return WITH_ELEVATED_ACCOUNT(REMOVE_REPORT({}, HRESULT_TEXT(links.STATE()), {}, texts), account, texts);
    }
    std::vector<LINK_WORK> work = FIND_LINKS(links, set, LONG_PATH_FORM(exe_path), folder);
    for (LINK_WORK& w : work) {
        if (REMOVE_ACTION(w.outcome.found) != LINK_ACTION::REMOVE) continue;
        if (DELETE_WAITING(w.path)) {
            w.outcome.result = LINK_RESULT::DONE;
            calls.change_notify(SHCNE_DELETE, SHCNF_PATHW, w.path.c_str(), nullptr);
        } else {
            REFUSED(w, SYSTEM_ERROR_TEXT(GetLastError()));
        }
    }
    const LEFTOVERS leftovers = DELETE_LEFTOVERS(set, folder);
    return WITH_ELEVATED_ACCOUNT(REMOVE_REPORT(OUTCOMES(work, false), {}, leftovers, texts), account, texts);
}

bool SHORTCUT_OF_OURS(const SHORTCUT_SET& set, std::u16string_view exe_path, std::u16string_view folder) {
    // Nothing under the names, the usual answer, needs no COM. Asked once,
    // not waited on as EXISTS waits: the menu is opening, and a name another
    // program is deleting is no shortcut of ours to mark.
    const bool any = std::any_of(set.links.begin(), set.links.end(), [&](const SEND_TO_LINK& link) {
        return std::any_of(std::begin(LANGUAGES), std::end(LANGUAGES), [&](LANGUAGE language) {
            const std::wstring path = WIDE(SEND_TO_LINK_PATH(folder, TEXT_OF(link.name, language)));
            return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        });
    });
    if (!any) return false;
    const ShellLinks links;
    if (FAILED(links.STATE())) return false;
    const std::vector<LINK_WORK> work = FIND_LINKS(links, set, LONG_PATH_FORM(exe_path), folder);
    return std::any_of(work.begin(), work.end(),
                       [](const LINK_WORK& w) { return REMOVE_ACTION(w.outcome.found) == LINK_ACTION::REMOVE; });
}

void REGISTER_COMMAND(HWND owner, const SHORTCUT_SET& set, KnownFolderFn folder_of) {
    const SEND_TO_REPORT report = IN_FOLDER(
        folder_of,
        [&](std::u16string_view exe_path, std::u16string_view folder) {
            return REGISTER_SHORTCUTS(set, exe_path, folder, TEMPORARY_FOLDER());
        },
        [&](std::u16string_view failure) { return REGISTER_REPORT({}, failure, WEB_ZONE::NONE, *set.texts); });
    MSG_BOX(owner, report.text, report.style);
}

void REMOVE_COMMAND(HWND owner, const SHORTCUT_SET& set, KnownFolderFn folder_of) {
    const SEND_TO_REPORT report = IN_FOLDER(
        folder_of,
        [&](std::u16string_view exe_path, std::u16string_view folder) {
            return REMOVE_SHORTCUTS(set, exe_path, folder);
        },
        [&](std::u16string_view failure) { return REMOVE_REPORT({}, failure, {}, *set.texts); });
    MSG_BOX(owner, report.text, report.style);
}

bool SET_UP(const SHORTCUT_SET& set, KnownFolderFn folder_of) {
    std::wstring folder;
    if (FAILED(folder_of(folder))) return false;
    const std::u16string exe_path = EXE_PATH();
    return !exe_path.empty() && SHORTCUT_OF_OURS(set, exe_path, U16(folder));
}

bool SEND_TO_SET_UP() { return SET_UP(SEND_TO_SET, SEND_TO_FOLDER_AS_IT_IS); }

void SEND_TO_REGISTER(HWND owner) { REGISTER_COMMAND(owner, SEND_TO_SET, SEND_TO_FOLDER); }

void SEND_TO_REMOVE(HWND owner) { REMOVE_COMMAND(owner, SEND_TO_SET, SEND_TO_FOLDER); }

}  // namespace kestrune
