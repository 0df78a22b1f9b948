// PATH_SPLIT with its two compositions, and TEXT_SET_DERIVE which builds the
// main window's text from them, on any sequence of UTF-16 code units.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/path_text.h"
#include "core/texts.h"
#include "core/path_parts.h"
#include "core/text.h"
#include "fuzz_support.h"
#include "path_reference.h"
#include "upper_reference.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

bool STARTS_WITH(const std::u16string& text, const std::u16string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string input = UNITS(data, size);
    const std::u16string upper = UPPER_TEXT(input);
    const auto shown = [&] { return "input: " + SHOW(input); };

    KESTRUNE_CHECK(upper.size() == input.size(), shown() + "\nUPPER_TEXT: " + SHOW(upper));
    for (std::size_t i = 0; i < input.size(); ++i) {
        // ı (U+0131) upper-cases to U+0130 (İ), which is the upper case of i.
        if (input[i] == 0x0131 && KNOWN_FAULT("dotless-i")) continue;
        KESTRUNE_CHECK(UPPER_ACCEPTABLE(input[i], upper[i]), shown() + "\ncode unit " + SHOW(input.substr(i, 1)) +
                                                                 " upper-cased to " + SHOW(upper.substr(i, 1)));
    }
    // Upper-casing twice must change nothing: the main window upper-cases a
    // text that may already have been through the split.
    KESTRUNE_CHECK(UPPER_TEXT(upper) == upper, shown() + "\nonce: " + SHOW(upper));

    std::u16string path = input;
    PATH_SPLIT(path);
    const PATH_PARTS parts = PARTS;
    const auto about = [&] { return shown() + "\nparts: " + SHOW_PARTS(parts); };

    KESTRUNE_CHECK(path.size() == input.size(), about() + "\ncaller's text: " + SHOW(path));
    KESTRUNE_CHECK(path == upper, about() + "\ncaller's text: " + SHOW(path) + "\nUPPER_TEXT:    " + SHOW(upper));

    KESTRUNE_CHECK(parts.FNAME.find_first_of(u"\\.") == std::u16string::npos, about());
    KESTRUNE_CHECK(parts.EXT.empty() || parts.EXT[0] == u'.', about());
    KESTRUNE_CHECK(parts.EXT.find(u'\\') == std::u16string::npos, about());
    KESTRUNE_CHECK(parts.DRIVE.empty() || (parts.DRIVE.size() == 2 && parts.DRIVE[1] == u':'), about());
    // DIR stops at the last "\": whatever follows DRIVE and DIR in the path
    // is either nothing but the name, or that "\" and then a name without one.
    const std::u16string after_folder = upper.substr(std::min(upper.size(), parts.DRIVE.size() + parts.DIR.size()));
    KESTRUNE_CHECK(after_folder == parts.FNAME + parts.EXT || after_folder == u"\\" + parts.FNAME + parts.EXT, about());

    const PATH_PARTS expected = REFERENCE_SPLIT(upper);
    KESTRUNE_CHECK(SAME_PARTS(parts, expected), about() + "\nexpected: " + SHOW_PARTS(expected));

    const std::u16string full = FULL_PATH();
    const std::u16string folder = FOLDER_PATH();
    const auto composed = [&] { return about() + "\nFULL_PATH:   " + SHOW(full) + "\nFOLDER_PATH: " + SHOW(folder); };
    KESTRUNE_CHECK(full == parts.DRIVE + parts.DIR + u"\\" + parts.FNAME + parts.EXT, composed());
    KESTRUNE_CHECK(folder == parts.DRIVE + parts.DIR, composed());
    KESTRUNE_CHECK(STARTS_WITH(full, folder), composed());
    KESTRUNE_CHECK(FULL_PATH(parts) == full && FOLDER_PATH(parts) == folder, composed());

    // The form every file dialog returns.
    if (upper.size() >= 3 && IS_ASCII_LETTER(upper[0]) && upper[1] == u':' && upper[2] == u'\\') {
        KESTRUNE_CHECK(full == upper, composed());
    }
    // path_parts.h promises this for every path that holds a "\" after its
    // drive; without one, the composition has to put one in.
    const std::size_t drive = upper.size() >= 2 && upper[1] == u':' ? 2 : 0;
    if (upper.find(u'\\', drive) != std::u16string::npos) {
        KESTRUNE_CHECK(full == upper, composed() + "\nupper-cased path: " + SHOW(upper));
    } else {
        KESTRUNE_CHECK(full == upper.substr(0, drive) + u"\\" + upper.substr(drive),
                       composed() + "\nupper-cased path: " + SHOW(upper));
    }

    // A split of a path with every part filled in between must leave no
    // trace in a second split of the same input.
    std::u16string other = u"Z:\\LEAK\\STATE.X";
    PATH_SPLIT(other);
    std::u16string again = input;
    PATH_SPLIT(again);
    KESTRUNE_CHECK(again == path && SAME_PARTS(PARTS, parts), about() + "\nsecond split: " + SHOW_PARTS(PARTS));

    // The main window's use of the parts, with the check box off and on.
    for (const int check : {0, 1}) {
        const TEXT_SET_RESULT set = TEXT_SET_DERIVE(input, check);
        const auto derived = [&] {
            return about() + "\ncheck " + std::to_string(check) + ": init_dir=" + SHOW(set.init_dir) +
                   " text=" + SHOW(set.text);
        };
        KESTRUNE_CHECK(set.runs == !input.empty(), derived());
        if (input.empty()) continue;
        KESTRUNE_CHECK(set.init_dir == folder, derived());
        if (check == 0) {
            KESTRUNE_CHECK(set.text == full, derived());
            KESTRUNE_CHECK(set.label == TEXT_ID::LABEL_FILE_NAME, derived());
        } else {
            KESTRUNE_CHECK(set.text == folder, derived());
            KESTRUNE_CHECK(set.label == TEXT_ID::LABEL_PATH_NAME, derived());
        }
    }
    return 0;
}
