#include "html_link.h"

#include "path_forms.h"
#include "text.h"

namespace kestrune {

namespace {

bool IS_HIGH_SURROGATE(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IS_LOW_SURROGATE(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool HAS_HALF_A_PAIR(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) {
            ++i;
        } else if (IS_HIGH_SURROGATE(text[i]) || IS_LOW_SURROGATE(text[i])) {
            return true;
        }
    }
    return false;
}

// What RFC 3986 lets stand in a URI's host name (unreserved characters and
// sub-delimiters) and, in a path, ":" and "@" besides. "/" stays in a path,
// where Windows reads it as "\".
bool URI_KEEPS(char16_t c, bool in_host) {
    if (c >= 0x80) return true;
    if (IS_ASCII_LETTER(c) || IS_DECIMAL_DIGIT(c)) return true;
    if (std::u16string_view(u"-._~!$&'()*+,;=").find(c) != std::u16string_view::npos) return true;
    return !in_host && (c == u':' || c == u'@' || c == u'/');
}

void APPEND_ESCAPED(std::u16string& uri, std::u16string_view part, bool in_host) {
    for (const char16_t c : part) {
        if (!in_host && c == u'\\') {
            uri += u'/';
        } else if (URI_KEEPS(c, in_host)) {
            uri += c;
        } else {
            // Only ASCII is escaped: two digits each.
            uri += u'%';
            uri += DIGITS_TEXT(c, 16, 2);
        }
    }
}

void APPEND_UTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// `text` HTML-escaped, as UTF-8, for an element's text or a quoted attribute.
void APPEND_HTML(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const char* entity = c == u'&'   ? "&amp;"
                             : c == u'<' ? "&lt;"
                             : c == u'>' ? "&gt;"
                             : c == u'"' ? "&quot;"
                                         : nullptr;
        if (entity) {
            out += entity;
            continue;
        }
        if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c == 0 || IS_HIGH_SURROGATE(text[i]) || IS_LOW_SURROGATE(text[i])) {
            c = 0xFFFD;
        }
        APPEND_UTF8(out, c);
    }
}

// One line of the copy: a link when it names a file, else its text.
// The link's text is the path; the mail form's "<" ">" stand around the
// link as text. Browser-based editors (Outlook on the web, Teams, webmail)
// paste this HTML too, and many drop a "file:" link: the brackets then keep
// the path one piece for the reader's own automatic link, as in plain-text
// mail.
void APPEND_LINE(std::string& out, std::u16string_view line) {
    const std::u16string_view path = WITHOUT_MAIL_FORM(line);
    const std::u16string uri = FILE_URI(path);
    if (uri.empty()) {
        APPEND_HTML(out, line);
        return;
    }
    const bool bracketed = path.size() != line.size();
    if (bracketed) out += "&lt;";
    out += "<a href=\"";
    APPEND_HTML(out, uri);
    out += "\">";
    APPEND_HTML(out, path);
    out += "</a>";
    if (bracketed) out += "&gt;";
}

// `value` in exactly ten decimal digits: more than any block a program can
// hold in memory needs, and the same header length for every block.
std::string OFFSET_DIGITS(std::size_t value) { return ASCII_DIGITS(value, 10, 10); }

std::string HEADER(std::size_t start_html, std::size_t end_html, std::size_t start_fragment, std::size_t end_fragment) {
    return "Version:0.9\r\nStartHTML:" + OFFSET_DIGITS(start_html) + "\r\nEndHTML:" + OFFSET_DIGITS(end_html) +
           "\r\nStartFragment:" + OFFSET_DIGITS(start_fragment) + "\r\nEndFragment:" + OFFSET_DIGITS(end_fragment) +
           "\r\n";
}

// MAX_PATH: Windows reads a file URI into a buffer of this many characters.
constexpr std::size_t LONGEST_LINKED_PATH = 259;

// A part of a path that Windows reads otherwise without "\\?\": "." and ".."
// are folded away, and a dot or a blank at a part's end is dropped.
bool HAS_A_PART_WINDOWS_FOLDS(std::u16string_view path) {
    for (std::size_t from = 0; from <= path.size();) {
        std::size_t end = path.find(u'\\', from);
        if (end == std::u16string_view::npos) end = path.size();
        const std::u16string_view part = path.substr(from, end - from);
        if (part == u"." || part == u".." || (!part.empty() && (part.back() == u'.' || part.back() == u' '))) {
            return true;
        }
        from = end + 1;
    }
    return false;
}

// A server a link names faithfully: not this PC by name, and nothing a
// reader of URIs refuses in a host name or converts to another name.
bool IS_LINKABLE_SERVER(std::u16string_view server) {
    if (UPPER_TEXT(server) == u"LOCALHOST") return false;
    for (const char16_t c : server) {
        if (c >= 0x80 || c == u'@') return false;
    }
    return true;
}

}  // namespace

std::u16string FILE_URI(std::u16string_view path) {
    if (HAS_HALF_A_PAIR(path)) return {};
    const std::u16string unc = SHARE_OF_LONG_FORM(path);  // "\\?\UNC\server\share..." as "\\server\share..."
    if (path.starts_with(LONG_PREFIX)) {
        if (!unc.empty()) {
            path = unc;
            if (!IS_SHARE_PATH(path)) return {};
        } else {
            path.remove_prefix(LONG_PREFIX.size());
            if (!IS_DRIVE_PATH(path)) return {};
        }
        if (HAS_A_PART_WINDOWS_FOLDS(path.substr(2))) return {};
    }
    if (path.size() > LONGEST_LINKED_PATH) return {};
    std::u16string uri;
    uri.reserve(path.size() + 16);
    if (IS_DRIVE_PATH(path)) {
        uri = u"file:///";
        APPEND_ESCAPED(uri, path, false);
        // "file:///C:" would be the drive's current folder to some readers.
        if (path.size() == 2) uri += u'/';
        return uri;
    }
    if (!IS_SHARE_PATH(path)) return {};
    const std::size_t server_end = path.find(u'\\', 2);
    if (!IS_LINKABLE_SERVER(path.substr(2, server_end - 2))) return {};
    uri = u"file://";
    APPEND_ESCAPED(uri, path.substr(2, server_end - 2), true);
    APPEND_ESCAPED(uri, path.substr(server_end), false);
    return uri;
}

std::string HTML_FORMAT_BLOCK(const std::vector<std::u16string>& lines) {
    std::size_t length = 0;
    for (const std::u16string& line : lines) length += line.size() + 2;
    // The offsets are not known until the document is written, but their
    // width is: the header is written twice, the second time over the first.
    std::string block = HEADER(0, 0, 0, 0);
    const std::size_t header_size = block.size();
    block.reserve(header_size + 80 + 3 * length);
    const std::size_t start_html = block.size();
    block += "<html><body>\r\n<!--StartFragment-->";
    const std::size_t start_fragment = block.size();
    // One element around the lines, as a fragment should be.
    block += "<span>";
    for (const std::u16string& line : lines) {
        if (&line != &lines.front()) block += "<br>";
        APPEND_LINE(block, line);
    }
    block += "</span>";
    const std::size_t end_fragment = block.size();
    block += "<!--EndFragment-->\r\n</body></html>";
    block.replace(0, header_size, HEADER(start_html, block.size(), start_fragment, end_fragment));
    return block;
}

}  // namespace kestrune
