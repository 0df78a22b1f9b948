// What the program reads of its own command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "path_forms.h"

namespace kestrune {

// The command tail: the command line without the program's name (quoted or
// not, as Windows splits it) and without the blanks around the rest.
std::u16string COMMAND_TAIL(std::u16string_view command_line);

// The file names that a command line's file text stands for, in the order
// given. Explorer's Send To, a drop onto the program's icon and cmd put a
// name that holds a blank in double quotes, and hand over one name for each
// selected file; scripts quote as Windows' own splitting of a command line
// (CommandLineToArgvW) reads quotes, and so does this:
// - Blanks in front of a name are skipped.
// - Between quotes, blanks are part of the name. Backslashes before a quote
//   follow Windows' rule: 2n give n and close the quote, 2n + 1 give n and
//   a quote that is part of the name. One exception, as Explorer writes a
//   drive's root ("D:\" before a blank or the end): a single backslash
//   before a quote that ends the argument is the root's, and the quote
//   closes. With no closing quote, the name runs to the end.
// - A name that begins with a quote ends at the first blank after its
//   closing quote; text glued to that quote is part of it ("C:\a b".txt is
//   C:\a b.txt). Whatever follows, up to the next name, belongs to no name.
// - An unquoted name runs up to a blank that begins a further name: a blank
//   followed by a quote, by a drive letter and its colon, or by "\\". None
//   of these can occur inside one Windows path, so blanks within a name stay;
//   the blanks between two names belong to neither. A quote inside it opens
//   a quoted part.
// No name is empty ("" names no file). Linear in the length of the text.
std::vector<std::u16string> FILE_NAMES(std::u16string_view file_text);

// What the command tail asks the program to do, settled once: nothing after
// this reads the switches again.
enum class TAIL_ASKS {
    NOTHING,         // an empty tail: a normal start, the last text restored
    COPY_NAMES,      // copy the names the tail gives
    COPY_SELECTION,  // S: copy what is selected in Explorer or on the desktop; the tail's names are not used
    CONFLICT,        // two of P, F and B: the message, then the window as designed, nothing copied, E or not
    HELP,            // "/?": show the help, copy nothing
    NAME_MISSING,    // nothing names a file, and S does not stand in for one: copy nothing
    // a second switch group written apart from the first, after a blank and
    // outside quotes ("/p /e report.txt", "/fe C:\a.txt /e"): copy nothing
    GROUPS_APART,
};

// A command tail read once, for everything the start does with it.
struct TAIL_READING {
    TAIL_ASKS asks = TAIL_ASKS::NOTHING;
    // COPY_NAMES: FILE_NAMES of the file text in the case the tail gives
    // them; whether a name is upper-cased is decided once it is full.
    std::vector<std::u16string> names;
    bool folders = false;     // P: folders instead of full paths, Check1 set
    bool file_names = false;  // B: the files' names alone, without their folders
    // E, in the group or in a second group written apart: the program ends
    // after the copy, or after saying it copied nothing, as the one who
    // wrote it meant. Never for a conflict or a question for help.
    bool ends = false;
    // N, as the program's own shortcuts write it: a copy from them shows
    // the notice, while the user keeps it on.
    bool notice = false;
    // U and M: the forms this run takes, whatever is stored.
    PATH_FORMS forms;
    // CONFLICT: what the window says of it (CONFLICT_TEXT).
    std::u16string conflict;
};
TAIL_READING READ_TAIL(std::u16string_view tail);

// Whether `name` names one file wherever the program was started from: a
// drive and its root ("X:\..."), or two separators first ("\\server\share\...",
// "\\?\..."); "/" counts as "\", as it does for Windows. Any other name
// ("a.txt", ".\sub\a.txt", "\dir\a.txt", "D:a.txt") is read against a current
// folder: the process's, or its drive's.
bool IS_FULL_NAME(std::u16string_view name);

// Makes a name that is not full into a full one, as Windows programs read
// such names (GetFullPathNameW, against the current folder they were started
// in), and a full name with short (8.3) parts into its long form, as the
// file system names it (GetLongPathNameW). Empty when it cannot.
class FullNames {
public:
    virtual ~FullNames() = default;
    virtual std::u16string FULL_NAME(std::u16string_view name) = 0;
    virtual std::u16string LONG_NAME(std::u16string_view name) = 0;
};

// `names` with each one that is not full made full by `full_names`; one
// that cannot be made full stays exactly as it is. A name that Windows
// reads as a device ("NUL", "CON.TXT" before Windows 11: "\\.\NUL") names
// no file, and stays too. Null: none is made full. In a full name, "/" becomes "\",
// as Windows' file functions read it in any name without "\\?\", so that
// every rule after this one sees the name Windows sees. A full name with a
// "~", which a short (8.3) name has, as batch files' %~s1 and old tools
// hand them over, is given its long form, so that the copy names the file
// as a colleague sees it; where there is none (no such file, a share
// without short names) it stays as given. A name without "~" costs no call.
std::vector<std::u16string> MADE_FULL(std::vector<std::u16string> names, FullNames* full_names);

// The file name of `path` without its folder and without its extension.
std::u16string EXE_BASE_NAME(std::u16string_view path);

}  // namespace kestrune
