// The shortcuts the program makes to itself, the two in the Send To folder
// and the keyboard route's in the Start menu: what they hold, which
// existing shortcut of the same name the program may replace or delete, and
// the one message that tells the user what became of them. No file is
// touched here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts.h"
#include "path_forms.h"
#include "web_mark.h"

namespace kestrune {

struct SEND_TO_LINK {
    // The shortcut's file name without ".lnk", as Explorer's menu shows it,
    // in the language the user chose; one made in the other language is
    // found under that language's name too.
    TEXT_ID name;
    const char16_t* arguments;  // the switches; Explorer appends the file's name
    TEXT_ID description;        // the shortcut's comment, its tooltip
    // The key that starts it, as IShellLinkW::SetHotkey takes it: the
    // virtual-key code in the low byte, HOTKEYF_ flags in the high one; 0 for none.
    std::uint16_t hotkey = 0;
};
inline constexpr SEND_TO_LINK SEND_TO_LINKS[] = {
    // N: a run from here shows the notice of what it copied.
    {TEXT_ID::SEND_TO_FULL_PATH_NAME, u"/fen", TEXT_ID::SEND_TO_FULL_PATH_DESCRIPTION},
    {TEXT_ID::SEND_TO_FOLDER_NAME, u"/pen", TEXT_ID::SEND_TO_FOLDER_DESCRIPTION},
    // The names alone, for a column of a spreadsheet.
    {TEXT_ID::SEND_TO_FILE_NAMES_NAME, u"/ben", TEXT_ID::SEND_TO_FILE_NAMES_DESCRIPTION},
};

// What the messages about one set of shortcuts say where they stand: %1
// the shortcuts concerned, listed (LISTED of QUOTED_NAMEs), or for
// `elevated` the account's name.
struct LINK_TEXTS {
    TEXT_ID made;
    TEXT_ID updated;
    TEXT_ID already;  // ours already, nothing written
    TEXT_ID nothing_registered;
    TEXT_ID register_failed;  // the first line of a register that failed
    TEXT_ID removed;
    TEXT_ID nothing_to_remove;
    TEXT_ID nothing_removed;
    TEXT_ID remove_failed;
    TEXT_ID elevated;  // run elevated: the account whose folder it is
    // The first of the two lines for an executable that carries the mark of
    // the web: how Windows asks before it runs the program this way (from
    // the Internet), or blocks it (from a restricted site).
    TEXT_ID from_the_web;
    TEXT_ID from_a_restricted_site;
    // A line for each shortcut with a key, when it is in place: %1 the key's name.
    std::optional<TEXT_ID> key;
    // The last lines of a register that leaves the shortcuts in place.
    std::span<const TEXT_ID> in_place;
};
inline constexpr TEXT_ID SEND_TO_IN_PLACE[] = {TEXT_ID::SEND_TO_HOW_TO_USE, TEXT_ID::SEND_TO_WINDOWS_11};
inline constexpr LINK_TEXTS SEND_TO_TEXTS{
    TEXT_ID::SEND_TO_MADE,
    TEXT_ID::SEND_TO_UPDATED,
    TEXT_ID::SEND_TO_ALREADY,
    TEXT_ID::SEND_TO_NOTHING_REGISTERED,
    TEXT_ID::SEND_TO_REGISTER_FAILED,
    TEXT_ID::SEND_TO_REMOVED,
    TEXT_ID::SEND_TO_NOTHING_TO_REMOVE,
    TEXT_ID::SEND_TO_NOTHING_REMOVED,
    TEXT_ID::SEND_TO_REMOVE_FAILED,
    TEXT_ID::SEND_TO_ELEVATED,
    TEXT_ID::SEND_TO_FROM_THE_WEB,
    TEXT_ID::SEND_TO_FROM_A_RESTRICTED_SITE,
    std::nullopt,
    SEND_TO_IN_PLACE,
};

// The shortcuts that register and remove make, update and delete together,
// in one folder, and what their messages say.
struct SHORTCUT_SET {
    std::span<const SEND_TO_LINK> links;
    const LINK_TEXTS* texts;
};
inline constexpr SHORTCUT_SET SEND_TO_SET{SEND_TO_LINKS, &SEND_TO_TEXTS};

// The file name a path ends in: what follows its last "\", "/" or ":".
std::u16string_view FILE_NAME_OF(std::u16string_view path);

// `folder`\`name`.lnk.
std::u16string SEND_TO_LINK_PATH(std::u16string_view folder, std::u16string_view name);

// `path` without the "\\?\" that hands a path to the file system untouched,
// in the form a shortcut and Explorer expect: "\\?\C:\x" is "C:\x",
// "\\?\UNC\server\share\x" is "\\server\share\x". Any other path (a
// volume's "\\?\Volume{...}\" among them, which has no plainer form) is
// given back as it is.
std::u16string WITHOUT_LONG_PATH_PREFIX(std::u16string_view path);

// Two file names, or two paths, compared as Windows compares them: the caller's rule.
using SAME_FILE_NAME_FN = bool (*)(std::u16string_view, std::u16string_view);

// Whether `path` lies in `folder` or in a folder under it. Whole names are
// compared, so "C:\Temp2\x" is not in "C:\Temp"; `folder` may end in "\".
bool IS_IN_FOLDER(std::u16string_view path, std::u16string_view folder, SAME_FILE_NAME_FN same_file_name);

// The shortest executable path register refuses: the shell reads a
// shortcut's target through buffers of MAX_PATH characters (the terminating
// null among them), and a working folder that long breaks the launch.
inline constexpr std::size_t SEND_TO_PATH_LIMIT = 260;

// Why register must not begin for the executable at `exe_path`, none when
// it may. Both paths in their long forms without "\\?\"; `temporary_folder`
// is the user's (empty when unknown). An executable in it is a copy that
// Windows deletes later, such as the one Explorer runs from inside a ZIP
// file: shortcuts to it would soon point nowhere. A temporary folder that is
// a whole drive ("R:\", a RAM disk) or share says nothing of that: every
// program on it would be refused.
std::optional<TEXT_ID> REGISTER_REFUSAL(std::u16string_view exe_path, std::u16string_view temporary_folder,
                                        SAME_FILE_NAME_FN same_file_name);

// The scratch files register keeps beside the shortcut `name` in `folder`:
// the new shortcut, written under a temporary name before it is moved into
// place, and the shortcut it replaces, moved aside to a backup name until
// both new ones are in place. "`name`.lnk.0x<process ID>-<attempt>.tmp" and
// ".bak", the process ID in hexadecimal, the attempt counted from 1. Beside
// the shortcut, so that moving either way is a rename on one volume; not
// named like a shortcut, so that nothing takes them for one; named for the
// process, so that two runs at once keep apart; and for the attempt, since
// Windows reuses process IDs: a name an earlier run left is passed over for
// the next attempt's.
enum class SCRATCH { TEMPORARY, BACKUP };
std::u16string SEND_TO_SCRATCH_PATH(std::u16string_view folder, std::u16string_view name, std::uint32_t process,
                                    unsigned attempt, SCRATCH kind);

// How many names register tries for one scratch file before it gives up.
inline constexpr unsigned SEND_TO_SCRATCH_ATTEMPTS = 16;

// Whether `file_name` is named like a scratch file of the shortcut `name`,
// as this version names them or as earlier ones did (without "-<attempt>").
bool IS_SEND_TO_SCRATCH(std::u16string_view file_name, std::u16string_view name, SAME_FILE_NAME_FN same_file_name);

// What stands under a shortcut's name in the Send To folder.
enum class LINK_FOUND {
    ABSENT,
    OURS,        // a shortcut to a file named like this executable, wherever it is
    OTHER,       // a shortcut to another file
    UNREADABLE,  // something that does not load as a shortcut, or one without a file as its target
    CURRENT,     // ours, already to this executable with the shortcut's arguments, and in view
};

// What the program read of the file under a shortcut's name.
struct LINK_SEEN {
    bool exists = false;
    std::optional<std::u16string> target;  // as stored in it; nothing when it does not load as a shortcut
    std::u16string arguments;
    bool hidden = false;  // Explorer leaves a hidden file out of the menu
};

// Only the file names are compared to tell ours from another program's, so
// a shortcut the program made before it was moved, or the user's own made
// by hand, is ours. Ours is CURRENT when writing it again would change
// nothing the user can notice: the same executable (`exe_path`, the whole
// path), the same switches (`arguments`, in any case), in the menu.
LINK_FOUND CLASSIFY_LINK(const LINK_SEEN& seen, std::u16string_view exe_path, std::u16string_view arguments,
                         SAME_FILE_NAME_FN same_file_name);

enum class LINK_ACTION { NOTHING, MAKE, UPDATE, LEAVE, REMOVE };
LINK_ACTION REGISTER_ACTION(LINK_FOUND found);
LINK_ACTION REMOVE_ACTION(LINK_FOUND found);

// What became of one shortcut's action.
enum class LINK_RESULT {
    UNTOUCHED,   // not carried out, or carried out and undone when another step failed
    DONE,        // carried out and kept
    REFUSED,     // carrying it out failed, for `reason`
    NOT_UNDONE,  // carried out, then a later step failed and it could not be undone, for `reason`
};
struct LINK_OUTCOME {
    const char16_t* name = nullptr;  // the name it stands under, in either language
    LINK_FOUND found = LINK_FOUND::ABSENT;
    std::u16string target;  // the existing shortcut's target, named when it is left alone
    LINK_RESULT result = LINK_RESULT::UNTOUCHED;
    std::u16string reason;  // the system's, for REFUSED and NOT_UNDONE
    // Where the shortcut as it was before is kept: for NOT_UNDONE, when it
    // is; for DONE, when it was replaced and its backup could not be deleted.
    std::u16string backup;
    std::uint16_t hotkey = 0;  // the key the shortcut starts with, when it has one
};

// Remove's work on the hidden scratch files earlier registers left behind.
struct LEFTOVERS {
    bool deleted = false;              // one or more were deleted
    std::vector<std::u16string> kept;  // the full paths of those that could not be
};

// The text of the one message box and its style: information (64) when all
// went as asked, exclamation (48) when a step failed, a shortcut was left
// alone or a file could not be deleted. `failure` is the system's reason
// when the command could not begin at all (no folder, no COM); then
// `links` may be empty. A register that leaves a shortcut of ours in place
// (made, updated or already there) ends with the set's lines for that: for
// Send To, where Windows 11 keeps it; for a shortcut with a key, which key
// it is; and, when the executable carries Windows' mark of the web
// (`zone`), that Windows may ask before each run (from the Internet) or
// block it (from a restricted site), and how the user stops that
// (exclamation).
struct SEND_TO_REPORT {
    std::u16string text;
    unsigned style = 0;
};
SEND_TO_REPORT REGISTER_REPORT(const std::vector<LINK_OUTCOME>& links, std::u16string_view failure = {},
                               WEB_ZONE zone = WEB_ZONE::NONE, const LINK_TEXTS& texts = SEND_TO_TEXTS);
SEND_TO_REPORT REMOVE_REPORT(const std::vector<LINK_OUTCOME>& links, std::u16string_view failure = {},
                             const LEFTOVERS& leftovers = {}, const LINK_TEXTS& texts = SEND_TO_TEXTS);

// `report` with a second line naming `account`, right under the line that
// says what was done: the account whose folder the command worked on, when
// the process runs elevated, which may be an administrator's other than the
// user's own. Empty: not elevated, and nothing is added.
SEND_TO_REPORT WITH_ELEVATED_ACCOUNT(SEND_TO_REPORT report, std::u16string_view account,
                                     const LINK_TEXTS& texts = SEND_TO_TEXTS);

// A shortcut's key as its properties show it: "Ctrl + Shift + Alt + C",
// "Ctrl + Alt + F5";
// a key that is no letter, digit or function key by its virtual-key code
// in hexadecimal. Empty for none.
std::u16string HOTKEY_TEXT(std::uint16_t hotkey);

}  // namespace kestrune
