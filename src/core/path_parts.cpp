#include "path_parts.h"

#include "text.h"

namespace kestrune {

PATH_PARTS PARTS;

void PATH_SPLIT(std::u16string& path, bool keep_case) {
    PARTS = PATH_PARTS{};
    if (!keep_case) path = UPPER_TEXT(path);
    std::u16string_view text(path);

    std::u16string_view rest = text;
    if (text.size() >= 2 && text[1] == u':') {
        PARTS.DRIVE = text.substr(0, 2);
        rest = text.substr(2);
    }

    // The folder is everything between the drive and the last "\". For a path
    // written "X:\..." this keeps the "\" after the drive at the front of the
    // folder; paths without a drive (\\server\share\..., \dir\..., dir\...)
    // keep their own leading characters instead of gaining an extra "\".
    const std::size_t q = FIND_LAST(rest, u'\\');
    if (q > 0) PARTS.DIR = rest.substr(0, q - 1);

    const std::u16string_view name = rest.substr(q);
    const std::size_t d = FIND_FROM(name, u'.');
    if (d > 0) {
        PARTS.FNAME = name.substr(0, d - 1);
        PARTS.EXT = name.substr(d - 1);
    } else {
        PARTS.FNAME = name;
    }
}

std::u16string FULL_PATH(const PATH_PARTS& parts) {
    return parts.DRIVE + parts.DIR + u'\\' + parts.FNAME + parts.EXT;
}

std::u16string FOLDER_PATH(const PATH_PARTS& parts) {
    return parts.DRIVE + parts.DIR;
}

}  // namespace kestrune
