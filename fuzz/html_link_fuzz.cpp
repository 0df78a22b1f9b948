// "HTML Format" for any copied text: the bytes are UTF-16 code units, the
// text the clipboard gets. The block is read back as a program that pastes
// reads it: its offsets must agree with its markers, it must have one line
// for each CR LF line of the text, each full path (alone or in "<" ">") a
// link whose target decodes back to that path and whose text is the path,
// each other line its own text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/html_link.h"
#include "core/text.h"
#include "fuzz_support.h"
#include "html_block_reader.h"
#include "path_reference.h"
#include "u16_print.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

bool IS_SURROGATE(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Whether every surrogate stands in a pair, high then low.
bool PAIRED(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IS_SURROGATE(text[i])) continue;
        if (text[i] > 0xDBFF || i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
        ++i;
    }
    return true;
}

// The text as HTML carries it: U+0000 and half pairs as U+FFFD.
std::string AS_HTML_TEXT(std::u16string_view text) {
    std::u16string plain(text);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const bool pair = i + 1 < plain.size() && plain[i] >= 0xD800 && plain[i] <= 0xDBFF && plain[i + 1] >= 0xDC00 &&
                          plain[i + 1] <= 0xDFFF;
        if (pair) {
            ++i;
        } else if (plain[i] == 0 || IS_SURROGATE(plain[i])) {
            plain[i] = 0xFFFD;
        }
    }
    return TO_UTF8(plain);
}

// The path a link to `body` must name, "\\?\" and "\\?\UNC\" taken away,
// "/" read as "\" and a drive alone as its root; nothing when `body` is no
// full path a link can carry, or one a link could not name faithfully:
// longer than MAX_PATH allows, a "\\?\" name with a part Windows folds
// without the prefix, a server "localhost" or one with "@" or characters
// beyond ASCII in its name.
std::optional<std::u16string> LINKED_PATH(std::u16string_view body) {
    if (!PAIRED(body)) return std::nullopt;
    std::u16string path(body);
    const bool long_form = PLAIN_STARTS_WITH(body, u"\\\\?\\");
    if (long_form) {
        const std::u16string_view rest = body.substr(4);
        std::u16string kind(rest.substr(0, 4));
        for (char16_t& c : kind) {
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        }
        if (kind == u"UNC\\") {
            path = u"\\\\" + std::u16string(rest.substr(4));
            if (!PLAIN_IS_SHARE_PATH(path)) return std::nullopt;
        } else {
            path = std::u16string(rest);
            if (!PLAIN_IS_DRIVE_PATH(path)) return std::nullopt;
        }
    } else if (!PLAIN_IS_DRIVE_PATH(path) && !PLAIN_IS_SHARE_PATH(path)) {
        return std::nullopt;
    }
    if (path.size() >= 260) return std::nullopt;
    if (long_form) {
        std::u16string_view rest = std::u16string_view(path).substr(2);
        for (;;) {
            const std::size_t end = rest.find(u'\\');
            const std::u16string_view part = rest.substr(0, end);
            if (part == u"." || part == u".." || part.ends_with(u'.') || part.ends_with(u' ')) return std::nullopt;
            if (end == std::u16string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
    if (path[0] == u'\\') {
        std::u16string server = path.substr(2, path.find(u'\\', 2) - 2);
        for (char16_t& c : server) {
            if (c >= 0x80 || c == u'@') return std::nullopt;
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        }
        if (server == u"LOCALHOST") return std::nullopt;
    }
    if (path.size() == 2) path += u'\\';
    // A server's name is a host name to the URI, where "/" cannot stand for "\\".
    const std::size_t host_end = path[0] == u'\\' ? path.find(u'\\', 2) : 0;
    for (std::size_t i = host_end; i < path.size(); ++i) {
        if (path[i] == u'/') path[i] = u'\\';
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = UNITS(data, size);
    const std::string block = HTML_FORMAT_BLOCK(SPLIT_LINES(text));
    const auto shown = [&] { return "text: " + SHOW(text) + "\nblock: " + block; };

    test::HTML_BLOCK parts;
    const std::string error = test::READ_HTML_BLOCK(block, parts);
    KESTRUNE_CHECK(error.empty(), error + "\n" + shown());
    const std::optional<std::vector<test::HTML_LINE>> lines = test::FRAGMENT_LINES(parts.fragment);
    KESTRUNE_CHECK(lines.has_value(), shown());

    std::vector<std::u16string_view> expected;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(u"\r\n", from);
        expected.push_back(std::u16string_view(text).substr(from, end == std::u16string::npos ? end : end - from));
        if (end == std::u16string::npos) break;
        from = end + 2;
    }
    KESTRUNE_CHECK(lines->size() == expected.size(), shown());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const test::HTML_LINE& line = (*lines)[i];
        std::u16string_view body = expected[i];
        if (body.size() >= 2 && body.front() == u'<' && body.back() == u'>') body = body.substr(1, body.size() - 2);
        const std::optional<std::u16string> path = LINKED_PATH(body);
        const auto line_shown = [&] { return "line " + std::to_string(i) + ": " + SHOW(expected[i]) + "\n" + shown(); };
        KESTRUNE_CHECK(line.link == path.has_value(), line_shown());
        if (!path) {
            KESTRUNE_CHECK(line.text == AS_HTML_TEXT(expected[i]), line_shown());
            continue;
        }
        // The link's text is the path; the mail form's brackets stand around the link.
        KESTRUNE_CHECK(line.text == AS_HTML_TEXT(body), line_shown());
        KESTRUNE_CHECK(line.bracketed == (body.size() != expected[i].size()), line_shown());
        KESTRUNE_CHECK(test::PATH_OF_FILE_URI(line.href) == TO_UTF8(*path), line_shown() + "\nhref: " + line.href);
    }
    return 0;
}
