// Every text the program shows to its user, in one table for each language:
// Japanese, the program's own, character for character (the half-width
// katakana, ideographic spaces and trailing blanks are deliberate), and
// English, which the user may choose in the window menu. A text with a
// name, a number or a list in it is one template for each language, with
// numbered slots (%1, %2) where word order puts them.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

enum class LANGUAGE { JAPANESE, ENGLISH };

enum class TEXT_ID {
    // Main window: the label over the text box, as the text shows a file or a folder, and the check box.
    LABEL_FILE_NAME,
    LABEL_PATH_NAME,
    CHECK1_CAPTION,
    // Menu bar; "&" marks the access key, the same letter in both languages. The About item takes the product name.
    MENU_FIL,
    MENU_CP,
    MENU_HLP,
    MENU_HLP_ABOUT_DESIGN,
    MENU_HLP_ABOUT,
    MENU_AP_END,
    // The sign on the text box after the menu bar's copy put the text on the clipboard: one short line.
    COPIED_SIGN,
    // File-open dialog: its title, and its one entry in the list of file types, which the pattern *.* follows.
    DIALOG_TITLE,
    DIALOG_ALL_FILES,
    // Help: the whole message, the running executable's name in the example.
    HELP,
    // Start-up: P and F given together; P or F (%1) given with B.
    SWITCH_CONFLICT,
    SWITCH_CONFLICT_WITH_B,
    // Start-up: a tail that names no file (switches alone), or that writes a second switch group apart from the first. Nothing is copied; the second line says what to write instead, the second time in the help's own words.
    TAIL_NAME_MISSING,
    TAIL_NAME_AFTER_SWITCHES,
    TAIL_GROUPS_APART,
    HELP_SWITCHES_TOGETHER,
    // A copy of file names (B) where none of the names given has one: a drive's root.
    NO_FILE_NAMES,
    NO_FILE_NAME_OF_A_DRIVE,
    // The clipboard stayed locked by another program: nothing was copied.
    CLIPBOARD_BUSY,
    // The clipboard was opened but the text could not be put there, usually after the old content was emptied out: nothing is said of what it holds. The system's reason, when it gave one, follows on a new line.
    CLIPBOARD_NOT_SET,
    // The file-open dialog failed: the dialog's error code as Windows documents it, "0x3002".
    FILE_DIALOG_FAILED,
    // A system failure that has no text of its own: its code in hexadecimal, and an error with no text at all.
    ERROR_CODE,
    ERROR_NUMBER,
    // The main window could not be created, the settings could not be stored; the system's reason, when it gave one, follows on a new line.
    WINDOW_NOT_CREATED,
    SETTINGS_NOT_SAVED,
    // A shortcut named in a message, and names listed: "A" and "B", "A", "B" and "C".
    NAME_QUOTED,
    LIST_SEPARATOR,
    LIST_LAST_SEPARATOR,
    // Send To: the two items of the system menu, the three shortcuts they make in the user's Send To folder, and what the one message after each command is made of; %1 the shortcuts' names as a list.
    MENU_SEND_TO_REGISTER,
    MENU_SEND_TO_REMOVE,
    SEND_TO_FULL_PATH_NAME,
    SEND_TO_FOLDER_NAME,
    SEND_TO_FILE_NAMES_NAME,
    SEND_TO_FULL_PATH_DESCRIPTION,
    SEND_TO_FOLDER_DESCRIPTION,
    SEND_TO_FILE_NAMES_DESCRIPTION,
    SEND_TO_MADE,
    SEND_TO_UPDATED,
    SEND_TO_ALREADY,
    SEND_TO_NOTHING_REGISTERED,
    SEND_TO_REGISTER_FAILED,
    SEND_TO_REMOVED,
    SEND_TO_NOTHING_TO_REMOVE,
    SEND_TO_NOTHING_REMOVED,
    SEND_TO_REMOVE_FAILED,
    SEND_TO_ELEVATED,
    // After a register that put the shortcuts in place, on lines of their own, last: how to use them, and where Windows 11 keeps them.
    SEND_TO_HOW_TO_USE,
    SEND_TO_WINDOWS_11,
    // After those lines, when KESTRUNE.EXE carries Windows' mark of the web: what Windows may do for the mark's zone, then how to stop it.
    SEND_TO_FROM_THE_WEB,
    SEND_TO_FROM_A_RESTRICTED_SITE,
    UNBLOCK,
    // What became of one shortcut: %1 its name, %2 the system's reason or the file's path.
    OLD_NOT_DELETED,
    OTHER_NOT_CHANGED,
    UNREADABLE_NOT_CHANGED,
    NOTHING_CHANGED,
    NOT_MADE,
    NOT_UPDATED,
    NOT_UNDONE,
    OLD_KEPT,
    OTHER_NOT_REMOVED,
    UNREADABLE_NOT_REMOVED,
    NOT_REMOVED,
    // Register refused to begin: on a line of its own after the first.
    RUN_FROM_TEMPORARY_FOLDER,
    PATH_TOO_LONG,
    // Remove also deletes the hidden scratch files an earlier register left; a full path follows the second text.
    LEFTOVERS_REMOVED,
    LEFTOVER_NOT_REMOVED,
    // The keyboard route: its check item in the system menu (%1 the key's name), the shortcut it makes in the Start menu, and its messages, as Send To's say them of the Start menu.
    MENU_KEYBOARD_ROUTE,
    KEYBOARD_ROUTE_NAME,
    KEYBOARD_ROUTE_DESCRIPTION,
    KEYBOARD_ROUTE_MADE,
    KEYBOARD_ROUTE_UPDATED,
    KEYBOARD_ROUTE_ALREADY,
    KEYBOARD_ROUTE_NOTHING_MADE,
    KEYBOARD_ROUTE_MAKE_FAILED,
    KEYBOARD_ROUTE_REMOVED,
    KEYBOARD_ROUTE_NOTHING_TO_REMOVE,
    KEYBOARD_ROUTE_NOTHING_REMOVED,
    KEYBOARD_ROUTE_REMOVE_FAILED,
    KEYBOARD_ROUTE_ELEVATED,
    // After the shortcut was put in place: the key (%1), how to change it, what to do when it does nothing, how to remove it; and the mark of the web's lines.
    KEYBOARD_ROUTE_KEY,
    KEYBOARD_ROUTE_CHANGE_KEY,
    KEYBOARD_ROUTE_KEY_DOES_NOTHING,
    KEYBOARD_ROUTE_CHOOSE_AGAIN,
    KEYBOARD_ROUTE_FROM_THE_WEB,
    KEYBOARD_ROUTE_FROM_A_RESTRICTED_SITE,
    // A key's modifiers, as a shortcut's properties show them.
    KEY_CTRL,
    KEY_SHIFT,
    KEY_ALT,
    // Start-up with S, when nothing was copied: the first line, then the reason on a line of its own (for SELECTION_FAILED the system's reason on the next), then what to do.
    SELECTION_NOT_COPIED,
    SELECTION_NO_WINDOW,
    SELECTION_TAB_NOT_TOLD,
    SELECTION_NOTHING_SELECTED,
    SELECTION_NO_PATHS,
    SELECTION_NO_ANSWER,
    SELECTION_FAILED,
    SELECTION_WHAT_TO_DO,
    // The choices the user keeps, as check items of the system menu. The system's own items use R, M, S, N, X and C; ours I, U, K, W, L, T and G.
    MENU_NETWORK_FORM,
    MENU_MAIL_FORM,
    MENU_NOTICE,
    MENU_ENGLISH,
    // The notice after a copy from Send To or the keyboard shortcut: the first line, then the first line copied, then for several how many more (%1).
    NOTICE_COPIED,
    NOTICE_MORE,
    // About box: the caption after the title (%1), the version's and the contact line's first words, the buttons, the copy prompt, the revision's first word and what a poke at the notice says.
    ABOUT_CAPTION,
    VERSION_PREFIX,
    CONTACT_PREFIX,
    COMMAND1_0_CAPTION,
    COMMAND1_1_CAPTION,
    COPY_PROMPT,
    REVISION_PREFIX,
    OUCH,
    COUNT
};

struct TEXT_ENTRY {
    TEXT_ID id;
    const char16_t* text;
};

// A language's table: every TEXT_ID once, in the enumeration's order.
std::span<const TEXT_ENTRY> TEXT_TABLE(LANGUAGE language);

// The language every text is given in: Japanese until the user chooses
// English, which the start reads from the store before any window is made.
LANGUAGE CURRENT_LANGUAGE();
void SET_LANGUAGE(LANGUAGE language);

// `id`'s text in the current language, or in `language`.
const char16_t* TEXT_OF(TEXT_ID id);
const char16_t* TEXT_OF(TEXT_ID id, LANGUAGE language);

// `id`'s template with %1, %2 ... replaced by `slots`, in order; a slot
// with no value given stays as it stands. "%%" is one "%".
std::u16string FORMATTED(TEXT_ID id, std::initializer_list<std::u16string_view> slots);

// The numbers of the slots a template holds, in the order they stand.
std::vector<int> SLOTS_OF(std::u16string_view text);

// A shortcut's name as the messages name it: 「name」, or "name".
std::u16string QUOTED_NAME(std::u16string_view name);

// Items listed as the language lists them: AとBとC, or A, B and C.
std::u16string LISTED(const std::vector<std::u16string>& items);

}  // namespace kestrune
