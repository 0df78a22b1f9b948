// The path rules of path_parts.h and path_forms.h written out a second
// time, plainly, with zero-based std::u16string searches, so that the fuzz
// targets can compare the real split and forms against them.
#pragma once

#include <string>
#include <string_view>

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

// The kinds of full path of path_forms.h, written out again for the oracles.
inline bool PLAIN_STARTS_WITH(std::u16string_view text, std::u16string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

inline bool PLAIN_IS_DRIVE_PATH(std::u16string_view path) {
    return path.size() >= 2 && ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')) &&
           path[1] == u':' && (path.size() == 2 || path[2] == u'\\');
}

// "\\server\share..." with a server and a share named, neither "?" nor ".".
inline bool PLAIN_IS_SHARE_PATH(std::u16string_view text) {
    if (!PLAIN_STARTS_WITH(text, u"\\\\")) return false;
    const std::u16string_view rest = text.substr(2);
    const std::size_t end = rest.find(u'\\');
    if (end == 0 || end == std::u16string_view::npos || end + 1 >= rest.size() || rest[end + 1] == u'\\') return false;
    return rest.substr(0, end) != u"?" && rest.substr(0, end) != u".";
}

}  // namespace kestrune::fuzz
