// The main window's design in twips and the rules it follows, as plain
// functions: what TEXT_SET derives, what a command-line start does, where the
// window may stand and how tall it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "path_forms.h"
#include "screen_area.h"
#include "switches.h"
#include "texts.h"
#include "units.h"

namespace kestrune {

namespace design {

// The client area's place on the screen and its size as designed.
inline constexpr TWIPS_RECT MF_CLIENT{1395, 2310, 6660, 690};
inline constexpr TWIPS_RECT LABEL1_0{60, 60, 915, 255};
inline constexpr TWIPS_RECT CHECK1{3360, 60, 1455, 255};
inline constexpr TWIPS_RECT TEXT1{60, 360, 6495, 270};

// File-open dialog flags of a normal start: OFN_HIDEREADONLY | OFN_NOVALIDATE.
inline constexpr unsigned DIALOG_FLAGS = 260;

}  // namespace design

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

// The state a non-empty command tail leaves behind, up to the copy.
struct COMMAND_LINE_RUN {
    SWITCHES switches;
    bool conflict = false;          // P and F together: show the message, copy nothing
    int check_value = 0;            // Check1
    std::u16string file_name;       // the dialog's FileName: the file text's first name, unquoted
    std::u16string init_dir;        // the dialog's InitDir
    TEXT_ID label = TEXT_ID::LABEL_FILE_NAME;  // caption of Label1(0)
    std::u16string text;            // Text1: the first name's text
    std::vector<std::u16string> clipboard_lines;  // what the copy puts on the clipboard: PATH_LINES of every name
    bool copies = false;
    bool ends = false;              // E: the program ends right after the copy
    PATH_FORMS forms;               // the stored choices, with those U and M turn on for this run
};
// What a tail read once (READ_TAIL) that asks to copy does. `stored` are
// the forms the user chose in the system menu; `drives` may be null when
// neither they nor the switches ask for the network form. Each name that is
// not full is made full by `full_names` before anything else sees it, as a
// name typed at a command prompt means a file in its folder; then it is
// upper-cased, as the file text is. A reading that asks for anything else
// plans no copy.
COMMAND_LINE_RUN PLAN_COMMAND_LINE_RUN(const TAIL_READING& reading, const PATH_FORMS& stored = {},
                                       DriveLookup* drives = nullptr, FullNames* full_names = nullptr);

// The name the file-open dialog starts from at a normal start: `stored_name`,
// the name the stored text was derived from, while `stored_text` is still
// what that name gives in one of the forms, folder or full path, with or
// without the network and mail forms (`drives` null: never the network
// form). Otherwise, as for a text the user typed or one an earlier version
// stored without the name, the stored text itself without its mail form.
std::u16string NAME_AT_START(std::u16string_view stored_text, std::u16string_view stored_name, DriveLookup* drives);

// A run with S: the names are the items selected in Explorer, in its order,
// instead of the tail's file text; they are upper-cased as a tail is, and
// then planned as a tail's names are.
COMMAND_LINE_RUN PLAN_SELECTION_RUN(const SWITCHES& switches, const std::vector<std::u16string>& selected,
                                    const PATH_FORMS& stored = {}, DriveLookup* drives = nullptr);

// What both plan once the names are known: the text box and the dialog take
// the first, the clipboard every one.
COMMAND_LINE_RUN PLAN_RUN_OF_NAMES(const SWITCHES& switches, const std::vector<std::u16string>& names,
                                   const PATH_FORMS& stored = {}, DriveLookup* drives = nullptr);

// What a copy of the files named on the command line puts on the clipboard:
// each name's text as TEXT_SET derives it for the check box's value and the
// forms, one line per name. With the check box set (folders), a folder
// already listed is not listed again: in the network form, two drive
// letters for one share give one line. A name whose text is empty gives no
// line. For one name this is that name's text.
std::vector<std::u16string> PATH_LINES(const std::vector<std::u16string>& names, int check_value,
                                       const PATH_FORMS& forms = {}, DriveLookup* drives = nullptr);

// A stored "Top" or "Left" as twips. A value the window cannot take (not
// finite, beyond single precision, or a pixel position beyond the 16-bit
// range Windows keeps window coordinates in) reads as 0, like any text that
// is not a number.
float POSITION_FROM_TEXT(std::u16string_view text, int dpi);

// Where the window opens at a stored place, in single precision. A window
// wholly on one monitor stays exactly where it was stored, negative
// coordinates included. Any other is moved into the work area of the monitor
// it lands on (the one it overlaps most, else the nearest): its bottom and
// right edges first, then its top and left ones, so that a window larger
// than the work area keeps its title bar and left edge in reach. No
// monitors: no change.
// `frame` is the width of the window's resize border on its left, right and
// bottom, which Windows 10 and later draw invisible: a window snapped or
// pushed against a monitor's edge has that much of its rectangle beyond it,
// and still counts as wholly on the monitor. The top has none: the title bar
// begins at the rectangle's top.
struct WINDOW_POSITION {
    float top, left;
};
WINDOW_POSITION CLAMP_TO_MONITOR(WINDOW_POSITION position, float height, float width, const MONITOR_AREAS& monitors,
                                 float frame = 0);

// The main window's controls in pixels at one DPI, for the window's font.
// Where the font fits the design, the design's places and sizes stand. A font
// whose lines are taller than the first row makes the label and the check box
// that tall and moves the text box down by as much, keeping the design's gap
// between the rows; the text box becomes as tall as a line and its borders; a
// caption wider than its control widens the control to the right.
struct MF_FONT_MEASURES {
    int line_height = 0;  // the font's tmHeight
    int text_frame = 0;   // the text box's borders, top and bottom together
    int label_width = 0;  // the wider of Label1(0)'s two captions
    int check_width = 0;  // Check1 with its box and caption, as the control asks for it
};
struct MF_LAYOUT {
    PIXEL_RECT Label1_0, Check1, Text1;
    int client_height = 0;  // what the size rule keeps
};
MF_LAYOUT MF_ARRANGE(int dpi, const MF_FONT_MEASURES& font);

// What the user is told when a tail asks for no copy it can make
// (NAME_MISSING, GROUPS_APART): that nothing was copied, and what to write.
std::u16string NOT_COPIED_TEXT(TAIL_ASKS asks);

// What the user is told when the file-open dialog fails: the message and
// the dialog's error code as Windows documents it, "0x3002".
std::u16string FILE_DIALOG_FAILURE_TEXT(unsigned code);

// The size rule, in pixels: the outer height that leaves the client area as
// tall as the text box's bottom plus its left margin, and the text box's
// width for a client width (never negative).
int SIZE_RULE_OUTER_HEIGHT(int outer_height, int client_height, int text_top, int text_height, int text_left);
int SIZE_RULE_TEXT_WIDTH(int client_width, int text_left);

}  // namespace kestrune
