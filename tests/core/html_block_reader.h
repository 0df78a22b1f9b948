// Reads "HTML Format" back as a program that pastes it has to: the header's
// byte offsets, the document and the fragment they point at, the fragment's
// lines as links or text, and the path a link's file URI names. Written
// apart from the program's builder, for the core tables, the fuzz oracle and
// the end-to-end tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::test {

struct HTML_BLOCK {
    std::size_t start_html = 0, end_html = 0, start_fragment = 0, end_fragment = 0;
    std::string_view fragment;  // from StartFragment to EndFragment, in the bytes read
};

namespace reader_detail {

inline constexpr std::string_view START_MARKER = "<!--StartFragment-->";
inline constexpr std::string_view END_MARKER = "<!--EndFragment-->";

inline std::size_t COUNT(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF.
inline bool IS_UTF8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
        const unsigned lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The sequence's length, the lead byte's bits and the least code
        // point that needs as many bytes.
        const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0) return false;
        char32_t c = lead & (0x7F >> length);
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// "Key:digits" and the line break after it; false when the line is not one.
inline bool READ_HEADER_LINE(std::string_view bytes, std::size_t& at, std::string& key, std::size_t& value) {
    const std::size_t colon = bytes.find(':', at);
    const std::size_t end = bytes.find("\r\n", at);
    if (colon == std::string_view::npos || end == std::string_view::npos || colon > end) return false;
    key = std::string(bytes.substr(at, colon - at));
    const std::string_view digits = bytes.substr(colon + 1, end - colon - 1);
    if (digits.empty() || digits.size() > 18) return false;
    value = 0;
    for (const char d : digits) {
        if (d < '0' || d > '9') return false;
        value = value * 10 + static_cast<std::size_t>(d - '0');
    }
    at = end + 2;
    return true;
}

inline std::optional<std::string> HTML_UNESCAPED(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' || c == '>' || c == '"') return std::nullopt;
        if (c != '&') {
            out += c;
            continue;
        }
        bool known = false;
        for (const auto& [entity, plain] : {std::pair{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}) {
            if (text.substr(i).starts_with(entity)) {
                out += plain;
                i += std::string_view(entity).size() - 1;
                known = true;
                break;
            }
        }
        if (!known) return std::nullopt;
    }
    return out;
}

inline int HEX_VALUE(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower-case hexadecimal is allowed by RFC 3986, but this program writes upper case
}

// A URI's part with its escapes decoded; nothing when it holds an ASCII
// character RFC 3986 does not let stand there, or a "%" without two digits.
inline std::optional<std::string> URI_DECODED(std::string_view part, bool in_host) {
    constexpr std::string_view KEPT = "-._~!$&'()*+,;=";
    std::string out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '%') {
            if (i + 2 >= part.size()) return std::nullopt;
            const int high = HEX_VALUE(part[i + 1]), low = HEX_VALUE(part[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            continue;
        }
        const bool ascii_letter_or_digit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        const bool kept = (static_cast<unsigned char>(c) >= 0x80) || ascii_letter_or_digit ||
                          KEPT.find(c) != std::string_view::npos || (!in_host && (c == ':' || c == '@' || c == '/'));
        if (!kept) return std::nullopt;
        out += (!in_host && c == '/') ? '\\' : c;
    }
    return out;
}

}  // namespace reader_detail

// Empty when `bytes` is a whole block: "Version:0.9" and the four offsets,
// the document right after the header and up to the end, "<html>" to
// "</html>", the fragment between its two markers, each marker once, well-
// formed UTF-8 and no zero byte. Otherwise what is wrong. `block` gets what
// was read.
inline std::string READ_HTML_BLOCK(std::string_view bytes, HTML_BLOCK& block) {
    using namespace reader_detail;
    if (!bytes.starts_with("Version:0.9\r\n")) return "no Version:0.9 line first";
    std::size_t at = 13;
    bool seen[4] = {};
    std::string key;
    std::size_t value = 0;
    while (READ_HEADER_LINE(bytes, at, key, value)) {
        const std::pair<const char*, std::size_t*> keys[] = {{"StartHTML", &block.start_html},
                                                             {"EndHTML", &block.end_html},
                                                             {"StartFragment", &block.start_fragment},
                                                             {"EndFragment", &block.end_fragment}};
        bool known = false;
        for (std::size_t k = 0; k < 4; ++k) {
            if (key != keys[k].first) continue;
            if (seen[k]) return "the header names " + key + " twice";
            seen[k] = known = true;
            *keys[k].second = value;
        }
        if (!known) return "the header has a line " + key;
    }
    for (const bool s : seen) {
        if (!s) return "the header lacks an offset";
    }
    if (bytes.find('\0') != std::string_view::npos) return "a zero byte in the block";
    if (!IS_UTF8(bytes)) return "the block is not well-formed UTF-8";
    if (block.start_html != at) return "StartHTML is not where the header ends";
    if (block.end_html != bytes.size()) return "EndHTML is not the block's end";
    if (!(block.start_html + START_MARKER.size() <= block.start_fragment &&
          block.start_fragment <= block.end_fragment && block.end_fragment + END_MARKER.size() <= block.end_html)) {
        return "the offsets are out of order";
    }
    if (!bytes.substr(block.start_html).starts_with("<html>")) return "the document does not begin with <html>";
    if (!bytes.ends_with("</html>")) return "the document does not end with </html>";
    if (bytes.substr(block.start_fragment - START_MARKER.size(), START_MARKER.size()) != START_MARKER) {
        return "StartFragment does not follow " + std::string(START_MARKER);
    }
    if (bytes.substr(block.end_fragment, END_MARKER.size()) != END_MARKER) {
        return "EndFragment does not come before " + std::string(END_MARKER);
    }
    if (COUNT(bytes, START_MARKER) != 1 || COUNT(bytes, END_MARKER) != 1) return "a marker more than once";
    block.fragment = bytes.substr(block.start_fragment, block.end_fragment - block.start_fragment);
    return {};
}

// One line of a fragment, its escapes undone.
struct HTML_LINE {
    bool link = false;
    std::string href;  // a link's target
    std::string text;  // a link's text, or the line's
    bool bracketed = false;  // a link with "<" and ">" as text around it
    bool operator==(const HTML_LINE&) const = default;
};

// The lines of a fragment of this program's shape: "<span>", lines joined
// by "<br>", "</span>"; each line either <a href="...">...</a>, perhaps
// between "&lt;" and "&gt;", or text without markup. Nothing when the
// fragment is not of that shape.
inline std::optional<std::vector<HTML_LINE>> FRAGMENT_LINES(std::string_view fragment) {
    using namespace reader_detail;
    constexpr std::string_view OPEN = "<span>", CLOSE = "</span>", BREAK = "<br>";
    constexpr std::string_view LINK_OPEN = "<a href=\"", LINK_MIDDLE = "\">", LINK_CLOSE = "</a>";
    if (!fragment.starts_with(OPEN) || !fragment.ends_with(CLOSE)) return std::nullopt;
    fragment = fragment.substr(OPEN.size(), fragment.size() - OPEN.size() - CLOSE.size());
    std::vector<HTML_LINE> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = fragment.find(BREAK, from);
        std::string_view piece = fragment.substr(from, end == std::string_view::npos ? end : end - from);
        HTML_LINE line;
        constexpr std::string_view BRACKET_OPEN = "&lt;", BRACKET_CLOSE = "&gt;";
        if (piece.starts_with(BRACKET_OPEN) && piece.substr(BRACKET_OPEN.size()).starts_with(LINK_OPEN) &&
            piece.ends_with(std::string(LINK_CLOSE) + std::string(BRACKET_CLOSE))) {
            line.bracketed = true;
            piece = piece.substr(BRACKET_OPEN.size(), piece.size() - BRACKET_OPEN.size() - BRACKET_CLOSE.size());
        }
        if (piece.starts_with(LINK_OPEN)) {
            const std::size_t middle = piece.find(LINK_MIDDLE);
            if (middle == std::string_view::npos || !piece.ends_with(LINK_CLOSE)) return std::nullopt;
            const std::optional<std::string> href =
                HTML_UNESCAPED(piece.substr(LINK_OPEN.size(), middle - LINK_OPEN.size()));
            piece = piece.substr(middle + LINK_MIDDLE.size());
            piece.remove_suffix(LINK_CLOSE.size());
            if (!href) return std::nullopt;
            line.link = true;
            line.href = *href;
        }
        const std::optional<std::string> text = HTML_UNESCAPED(piece);
        if (!text) return std::nullopt;
        line.text = *text;
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        from = end + BREAK.size();
    }
    return lines;
}

// The path a file URI names, as UTF-8: "file:///C:/a%20b" is "C:\a b",
// "file://srv/share/x" is "\\srv\share\x". Nothing when the URI is not of
// either form, or holds what a URI cannot hold where it stands.
inline std::optional<std::string> PATH_OF_FILE_URI(std::string_view uri) {
    using namespace reader_detail;
    if (uri.starts_with("file:///")) return URI_DECODED(uri.substr(8), false);
    if (!uri.starts_with("file://")) return std::nullopt;
    uri.remove_prefix(7);
    const std::size_t host_end = uri.find('/');
    if (host_end == 0 || host_end == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> host = URI_DECODED(uri.substr(0, host_end), true);
    const std::optional<std::string> path = URI_DECODED(uri.substr(host_end), false);
    if (!host || !path) return std::nullopt;
    return "\\\\" + *host + *path;
}

}  // namespace kestrune::test
