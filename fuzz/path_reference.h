// The path rules of path_parts.h written out a second time, plainly, with
// zero-based std::u16string searches, so that the fuzz targets can compare
// the real split against them part by part.
#pragma once

#include <string>

#include "core/path_parts.h"
#include "fuzz_support.h"

namespace kestrune::fuzz {

// `upper` is the path as PATH_SPLIT leaves it: already upper-cased.
inline PATH_PARTS REFERENCE_SPLIT(const std::u16string& upper) {
    PATH_PARTS parts;
    std::u16string rest = upper;
    if (upper.size() >= 2 && upper[1] == u':') {
        parts.DRIVE = upper.substr(0, 2);
        rest = upper.substr(2);
    }
    const std::size_t last = rest.rfind(u'\\');
    std::u16string name = rest;
    if (last != std::u16string::npos) {
        parts.DIR = rest.substr(0, last);
        name = rest.substr(last + 1);
    }
    const std::size_t dot = name.find(u'.');
    parts.FNAME = name.substr(0, dot);
    if (dot != std::u16string::npos) parts.EXT = name.substr(dot);
    return parts;
}

inline bool SAME_PARTS(const PATH_PARTS& a, const PATH_PARTS& b) {
    return a.DRIVE == b.DRIVE && a.DIR == b.DIR && a.FNAME == b.FNAME && a.EXT == b.EXT;
}

inline std::string SHOW_PARTS(const PATH_PARTS& parts) {
    return "DRIVE=" + SHOW(parts.DRIVE) + " DIR=" + SHOW(parts.DIR) + " FNAME=" + SHOW(parts.FNAME) +
           " EXT=" + SHOW(parts.EXT);
}

}  // namespace kestrune::fuzz
