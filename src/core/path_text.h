// What a file name gives as text: what TEXT_SET shows in the text box for
// it, the lines a copy of several names puts on the clipboard, and the name
// the file-open dialog starts from after a restart. Each in the forms the
// user chose, upper-cased unless case tells the file apart (KEEPS_CASE).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "path_forms.h"
#include "texts.h"

namespace kestrune {

// What TEXT_SET does with the dialog's file name and the check box's value.
// The text takes the forms chosen; the initial directory stays the folder of
// the name as the dialog knows it, on the drive the user picked it from.
// `drives` may be null when the network form is off.
struct TEXT_SET_RESULT {
    bool runs = false;          // false for an empty file name: nothing changes
    std::u16string init_dir;    // the dialog's new initial directory
    TEXT_ID label = TEXT_ID::LABEL_FILE_NAME;  // the new caption of Label1(0)
    std::u16string text;        // the new text of Text1; empty leaves Text1 as it is
};
TEXT_SET_RESULT TEXT_SET_DERIVE(std::u16string_view file_name, int check_value, const PATH_FORMS& forms = {},
                                DriveLookup* drives = nullptr);

// A copy of the files named on the command line or selected in Explorer.
// Each name is asked once whether it keeps its case, upper-cased at most
// once, and derived once.
struct NAMES_TEXT {
    // The first name, as the dialog's file name takes it and INFILE's name
    // keeps it: upper-cased unless it keeps its case. Empty for no name.
    std::u16string file_name;
    // What TEXT_SET derives from the first name: the window's start after
    // the copy.
    TEXT_SET_RESULT first;
    // The clipboard's lines: each name's text as TEXT_SET derives it for
    // the check box's value and the forms, one line per name. With the check
    // box set (folders), a folder already listed is not listed again: in the
    // network form, two drive letters for one share give one line. A name
    // whose text is empty gives no line. For one name this is that name's
    // text.
    std::vector<std::u16string> lines;
};
NAMES_TEXT PATH_LINES(const std::vector<std::u16string>& names, int check_value, const PATH_FORMS& forms = {},
                      DriveLookup* drives = nullptr);

// A copy of the files' names alone (B, Send To's 「ファイル名をコピー」): each
// name's last part, the file's or the folder's name without the folder it
// lies in, one line per name in the order given, in the case TEXT_SET gives
// it (`drives` tells where case is kept). The network and mail forms do not
// apply to a name. A name that has none of its own (a drive's root) gives
// no line. The text box and the dialog take the first name, whose label is
// the file name's.
NAMES_TEXT FILE_NAME_LINES(const std::vector<std::u16string>& names, DriveLookup* drives = nullptr);

// The name the file-open dialog starts from at a normal start: `stored_name`,
// the name the stored text was derived from, while `stored_text` is still
// what that name gives in one of the forms, folder or full path, with or
// without the network and mail forms (`drives` null: never the network
// form), or its name alone. Otherwise, as for a text the user typed or one an earlier version
// stored without the name, the stored text itself without its mail form.
std::u16string NAME_AT_START(std::u16string_view stored_text, std::u16string_view stored_name, DriveLookup* drives);

}  // namespace kestrune
