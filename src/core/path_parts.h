// Splitting a file path into drive, folder, name and extension, and the two
// texts the main window builds from those parts: the full path and the folder.
#pragma once

#include <string>

namespace kestrune {

struct PATH_PARTS {
    std::u16string DRIVE;  // "C:" when the second character is ":", else empty
    std::u16string DIR;    // from after the drive up to, not including, the last "\"
    std::u16string FNAME;  // the name after the last "\" up to its first "."
    std::u16string EXT;    // the name from its first "." on, or empty
};

// The parts of the path split last. Every split replaces all four fields, so
// the record never mixes parts of two paths.
extern PATH_PARTS PARTS;

// Upper-cases `path` in place and leaves its four parts in PARTS. With
// `keep_case`, for a name where case tells files apart, the path and its
// parts keep their case.
void PATH_SPLIT(std::u16string& path, bool keep_case = false);

// DRIVE, DIR, "\", FNAME and EXT of `parts`. For every path that holds a "\"
// after its drive this gives back the upper-cased path exactly.
std::u16string FULL_PATH(const PATH_PARTS& parts = PARTS);

// DRIVE and DIR of `parts`: the path cut before its last "\".
std::u16string FOLDER_PATH(const PATH_PARTS& parts = PARTS);

}  // namespace kestrune
