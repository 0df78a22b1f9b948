// The program's shortcuts to itself, made, updated and deleted a set at a
// time in one folder: the two in the user's Send To folder, which the main
// window's system menu registers and removes, and the keyboard route's in
// the Start menu (shell/keyboard_route_command). Each command says in one
// message what became of them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/send_to.h"
#include "platform/process_account.h"
#include "platform/shell_link.h"
#include "platform/system_calls.h"
#include "platform/web_mark.h"

namespace kestrune {

// The Send To menu commands: this executable and the user's Send To folder,
// then one message box over `owner`.
void SEND_TO_REGISTER(HWND owner);
void SEND_TO_REMOVE(HWND owner);

// Whether one of `set`'s shortcuts of ours is in the folder `folder_of`
// gives now (SHORTCUT_OF_OURS): a folder that is missing is not made.
bool SET_UP(const SHORTCUT_SET& set, KnownFolderFn folder_of);
// The Send To items' marks: shortcuts of ours are in the Send To folder now.
bool SEND_TO_SET_UP();

// A menu command on `set` in the folder `folder_of` gives, for this
// executable: REGISTER_SHORTCUTS or REMOVE_SHORTCUTS, then one message box
// over `owner`.
void REGISTER_COMMAND(HWND owner, const SHORTCUT_SET& set, KnownFolderFn folder_of);
void REMOVE_COMMAND(HWND owner, const SHORTCUT_SET& set, KnownFolderFn folder_of);

// How REGISTER_SHORTCUTS renames files: MoveFileExW, unless a test puts a
// stand-in in its place.
using MoveFileFn = decltype(&::MoveFileExW);

// How REGISTER_SHORTCUTS reads the executable's mark of the web:
// READ_WEB_MARK, unless a test puts a stand-in in its place.
using ReadWebMarkFn = std::optional<std::string> (*)(std::u16string_view file);

// The system calls of the commands that a test may replace: the renames,
// the token query that tells whether the process runs elevated, the
// reading of the executable's mark of the web, and the shell's notice of a
// shortcut made, updated or removed (SHELL_CHANGE_NOTIFY: SHChangeNotify).
struct SendToCalls {
    MoveFileFn move_file = MoveFileExW;
    GetTokenInformationFn token_information = GetTokenInformation;
    ReadWebMarkFn read_web_mark = READ_WEB_MARK;
    SHChangeNotifyFn change_notify = SHELL_CHANGE_NOTIFY;
};

// Makes each of `set`'s shortcuts that is missing from `folder` and updates
// each one to a file named like `exe_path`, to point at `exe_path` with its
// switches and its key; leaves any other, and writes nothing where a
// shortcut already points at `exe_path` with its switches. The message warns
// when the executable carries the mark of the web.
// `exe_path` and `temporary_folder` (the user's, as GetTempPathW gives it)
// are taken in their long forms without "\\?\"; nothing is done when the
// executable lies in the temporary folder (unless that is a drive's root)
// or its path is too long for a shortcut. All shortcuts are written under
// temporary names first, hidden, and moved into place only when all are
// written; an updated shortcut's own file is first renamed aside to its
// backup name, hidden, and deleted only once all are in place. When a step
// fails, the temporaries and whatever this run made are deleted, and each
// shortcut moved aside is renamed back: the user's own file, never a copy
// of it. A rename or deletion that another program's open handle refuses is
// tried again for about a second. A scratch name already taken is passed
// over for the next. Run elevated, the message names the account.
// Once all is done, the shell is told of each shortcut whose name now holds
// something else than before (SHCNE_CREATE, SHCNE_UPDATEITEM, SHCNE_DELETE,
// by its path): nothing for one written and taken back.
SEND_TO_REPORT REGISTER_SHORTCUTS(const SHORTCUT_SET& set, std::u16string_view exe_path, std::u16string_view folder,
                                  std::u16string_view temporary_folder, const SendToCalls& calls = {});

// Deletes each of `set`'s shortcuts in `folder` that points to a file named
// like `exe_path` (in its long form), and every hidden scratch file an
// earlier register left beside them; leaves any other file. Deletions are
// tried again as register's are; run elevated, the message names the account.
// The shell is told of each shortcut deleted (SHCNE_DELETE).
SEND_TO_REPORT REMOVE_SHORTCUTS(const SHORTCUT_SET& set, std::u16string_view exe_path, std::u16string_view folder,
                                const SendToCalls& calls = {});

// Whether one of `set`'s shortcuts in `folder` is ours, that is what remove
// would delete: a shortcut to a file named like `exe_path`. Only when a file
// stands under one of the names is COM loaded to read it.
bool SHORTCUT_OF_OURS(const SHORTCUT_SET& set, std::u16string_view exe_path, std::u16string_view folder);

// The names REGISTER_SHORTCUTS tries, in turn from attempt 1, for the
// shortcut `name` written before it is moved into place, and for the
// shortcut it replaces until all are in place: beside it, named for this
// process and the attempt.
std::u16string SEND_TO_TEMPORARY_PATH(std::u16string_view folder, std::u16string_view name, unsigned attempt = 1);
std::u16string SEND_TO_BACKUP_PATH(std::u16string_view folder, std::u16string_view name, unsigned attempt = 1);

}  // namespace kestrune
