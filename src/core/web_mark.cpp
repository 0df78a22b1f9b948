#include "web_mark.h"

#include <string>

namespace kestrune {

namespace {

bool IS_BLANK(char c) { return c == ' ' || c == '\t'; }

std::string_view TRIMMED(std::string_view text) {
    while (!text.empty() && IS_BLANK(text.front())) text.remove_prefix(1);
    while (!text.empty() && IS_BLANK(text.back())) text.remove_suffix(1);
    return text;
}

bool SAME_ASCII_ANY_CASE(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The stream as single-byte text. Only ASCII matters to what is read, so a
// UTF-16 character beyond it becomes a byte no key or number holds.
std::string AS_BYTES(std::string_view stream) {
    if (stream.size() >= 2 && static_cast<unsigned char>(stream[0]) == 0xFF &&
        static_cast<unsigned char>(stream[1]) == 0xFE) {
        std::string text;
        text.reserve(stream.size() / 2);
        for (std::size_t i = 2; i + 1 < stream.size(); i += 2) {
            const bool ascii = static_cast<unsigned char>(stream[i + 1]) == 0 &&
                               static_cast<unsigned char>(stream[i]) < 0x80;
            text += ascii ? stream[i] : '\x80';
        }
        return text;
    }
    if (stream.starts_with("\xEF\xBB\xBF")) stream.remove_prefix(3);
    return std::string(stream);
}

// A whole number of at most nine digits and nothing else.
std::optional<long> NUMBER(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<long> MARKED_ZONE(std::string_view stream) {
    if (stream.size() > WEB_MARK_LIMIT) return std::nullopt;
    const std::string text = AS_BYTES(stream);
    bool in_section = false, section_seen = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = TRIMMED(std::string_view(text).substr(at, end - at));
        at = end + 1;
        if (!line.empty() && line.front() == '[') {
            // Only the first section of that name is read.
            if (section_seen) break;
            const std::size_t close = line.find(']');
            in_section = close != std::string_view::npos &&
                         SAME_ASCII_ANY_CASE(TRIMMED(line.substr(1, close - 1)), "ZoneTransfer");
            section_seen = in_section;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_section || equals == std::string_view::npos) continue;
        if (SAME_ASCII_ANY_CASE(TRIMMED(line.substr(0, equals)), "ZoneId")) {
            return NUMBER(TRIMMED(line.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

WEB_ZONE WEB_ZONE_OF(const std::optional<std::string>& stream) {
    const std::optional<long> zone = stream ? MARKED_ZONE(*stream) : std::nullopt;
    // URLZONE_INTERNET and URLZONE_UNTRUSTED.
    if (zone == 3) return WEB_ZONE::INTERNET;
    if (zone == 4) return WEB_ZONE::RESTRICTED;
    return WEB_ZONE::NONE;
}

}  // namespace kestrune
