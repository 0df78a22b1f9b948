// NETWORK_FORM and the mail form on any name, with any answers Windows might
// give for the drives: the bytes are UTF-16 texts split at U+0000, the name
// first, then pairs of answers (the device, the connection) that the drive
// letters take in turn. Each letter's kind follows from the letter itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/path_text.h"
#include "core/path_forms.h"
#include "fuzz_support.h"
#include "path_reference.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

class FuzzDrives final : public DriveLookup {
public:
    explicit FuzzDrives(std::vector<std::u16string> answers) : answers_(std::move(answers)) {}
    std::u16string DOS_DEVICE(char16_t letter) override { return ANSWER(letter, 0); }
    DRIVE_KIND DRIVE_TYPE(char16_t letter) override {
        ++questions;
        return KIND(letter);
    }
    std::u16string CONNECTION(char16_t letter) override {
        if (KIND(letter) == DRIVE_KIND::LOCAL) local_asked = true;
        return ANSWER(letter, 1);
    }
    // The network form opens no folder.
    bool CASE_SENSITIVE_FOLDER(std::u16string_view) override {
        folder_asked = true;
        return false;
    }
    static DRIVE_KIND KIND(char16_t letter) { return static_cast<DRIVE_KIND>(letter % 3); }
    bool folder_asked = false;
    int questions = 0;
    bool local_asked = false;  // a drive of this PC was asked for a connection

private:
    std::u16string ANSWER(char16_t letter, std::size_t which) {
        ++questions;
        const std::size_t pairs = answers_.size() / 2;
        if (pairs == 0) return {};
        return answers_[2 * (static_cast<std::size_t>(letter) % pairs) + which];
    }
    std::vector<std::u16string> answers_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string input = UNITS(data, size);
    std::vector<std::u16string> pieces(1);
    for (const char16_t c : input) {
        if (c == u'\0') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    const std::u16string name = pieces.front();
    FuzzDrives drives(std::vector<std::u16string>(pieces.begin() + 1, pieces.end()));
    const std::u16string result = NETWORK_FORM(name, drives);
    const auto shown = [&] { return "name: " + SHOW(name) + "\nresult: " + SHOW(result); };

    // Every drive followed costs three questions at most, and no drive of
    // this PC is asked what share it was once mapped to.
    KESTRUNE_CHECK(drives.questions <= 3 * NETWORK_FORM_STEPS, shown());
    KESTRUNE_CHECK(!drives.local_asked, shown());
    KESTRUNE_CHECK(!drives.folder_asked, shown());
    if (result != name) {
        // Only a drive path changes, and only its drive: what followed the
        // drive follows whatever took its place.
        const bool long_form = PLAIN_STARTS_WITH(name, u"\\\\?\\");
        const std::u16string_view path = std::u16string_view(name).substr(long_form ? 4 : 0);
        KESTRUNE_CHECK(PLAIN_IS_DRIVE_PATH(path), shown());
        const std::u16string_view rest = path.substr(2);
        KESTRUNE_CHECK(result.size() >= rest.size() && result.compare(result.size() - rest.size(), rest.size(), rest) == 0,
                       shown());
        // In its place: a share, or a drive and its folders, in the name's own kind.
        const std::u16string_view root = std::u16string_view(result).substr(0, result.size() - rest.size());
        KESTRUNE_CHECK(root.empty() || root.back() != u'\\', shown());
        if (long_form) {
            KESTRUNE_CHECK(PLAIN_STARTS_WITH(root, u"\\\\?\\"), shown());
            const std::u16string_view inner = root.substr(4);
            KESTRUNE_CHECK(
                PLAIN_IS_DRIVE_PATH(inner) || (PLAIN_STARTS_WITH(inner, u"UNC\\") &&
                                               PLAIN_IS_SHARE_PATH(u"\\\\" + std::u16string(inner.substr(4)))),
                shown());
        } else {
            KESTRUNE_CHECK(PLAIN_IS_DRIVE_PATH(root) || PLAIN_IS_SHARE_PATH(root), shown());
        }
    }

    // The window's text in both forms is the plain one, wrapped.
    RememberedDrives remembered(drives);
    const TEXT_SET_RESULT plain = TEXT_SET_DERIVE(name, 0, {true, false}, &remembered);
    const TEXT_SET_RESULT mailed = TEXT_SET_DERIVE(name, 0, {true, true}, &remembered);
    KESTRUNE_CHECK(mailed.text == (plain.text.empty() ? plain.text : MAIL_FORM(plain.text)), shown());
    KESTRUNE_CHECK(plain.init_dir == mailed.init_dir, shown());
    return 0;
}
