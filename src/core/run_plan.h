// The plan of a run that was given files to copy, on its command line or by
// Explorer's selection, worked out before any window exists: what goes on
// the clipboard, and what the window shows if the run does not end with
// the copy.
#pragma once

#include <string>
#include <vector>

#include "command_line.h"
#include "path_forms.h"
#include "texts.h"

namespace kestrune {

struct RUN_PLAN {
    std::u16string conflict;        // two of P, F and B: the message the window shows; it copies nothing
    int check_value = 0;            // Check1
    std::u16string file_name;       // the dialog's FileName: the first name, made full and cased
    std::u16string init_dir;        // the dialog's InitDir
    TEXT_ID label = TEXT_ID::LABEL_FILE_NAME;  // caption of Label1(0)
    std::u16string text;            // Text1: the first name's text; empty leaves it as it is
    std::vector<std::u16string> clipboard_lines;  // every name's line (PATH_LINES, FILE_NAME_LINES)
    bool links = false;             // the lines go as HTML links too: the mail form, for paths
    PATH_FORMS forms;               // the stored choices, with those U and M turn on for this run
};

// What a tail that asks to copy its names (COPY_NAMES) does, or one whose
// switches conflict (CONFLICT). `stored` are the forms the user chose in
// the window menu; `drives` may be null when neither they nor the switches
// ask for the network form. Each name that is not full is made full by
// `full_names` before anything else sees it, as a name typed at a command
// prompt means a file in its folder. Any other reading plans no copy.
RUN_PLAN PLAN_COMMAND_LINE_RUN(const TAIL_READING& reading, const PATH_FORMS& stored = {},
                               DriveLookup* drives = nullptr, FullNames* full_names = nullptr);

// A run with S (COPY_SELECTION): the names are the items selected in
// Explorer, in its order, planned as a tail's names are, so that the
// dialog's file name and INFILE read the same whichever way they came.
RUN_PLAN PLAN_SELECTION_RUN(const TAIL_READING& reading, const std::vector<std::u16string>& selected,
                            const PATH_FORMS& stored = {}, DriveLookup* drives = nullptr);

// What the user is told when a tail asks for no copy it can make
// (NAME_MISSING, GROUPS_APART): that nothing was copied, and what to write.
std::u16string NOT_COPIED_TEXT(TAIL_ASKS asks);

// A planned copy that has nothing to put on the clipboard, and so leaves it
// as it was: a copy of file names alone (B) where none of the names has one
// of its own (a drive's root). What the user is told then; empty when the
// plan copies something.
std::u16string NO_FILE_NAMES_TEXT(const TAIL_READING& reading, const RUN_PLAN& plan);

}  // namespace kestrune
