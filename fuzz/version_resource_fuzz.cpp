// PARSE_VERSION_RESOURCE on any bytes, and on version resources laid out
// from the fuzzer's numbers and strings. The first byte picks which:
//   even  the rest as the resource, as it is
//   odd   the rest as the numbers and strings of a well-formed resource
// Either way the resource lies in a heap block of exactly its size, so that
// the address sanitizer reports any read past its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/version_resource.h"
#include "version_block_writer.h"
#include "fuzz_support.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

using STRINGS = std::vector<std::pair<std::u16string, std::u16string>>;

std::string SHOW_STRINGS(const STRINGS& strings) {
    std::string out;
    for (const auto& [key, value] : strings) out += "  " + SHOW(key) + " = " + SHOW(value) + "\n";
    return out;
}

std::string SHOW_VERSION(const VERSION_DATA& v) {
    return "version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build) + "." +
           std::to_string(v.revision) + "\n" + SHOW_STRINGS(v.strings);
}

std::string SHOW_BYTES(const std::vector<std::uint8_t>& bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
        out += i % 32 == 31 ? '\n' : ' ';
    }
    return out;
}

std::vector<std::uint8_t> ENCODE(const std::u16string& text) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

std::uint16_t WORD_AT(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Whether `needle` lies in `bytes` at an offset that is `phase` modulo 4,
// within [from, to).
bool HOLDS_AT_PHASE(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& needle, std::size_t phase,
                    std::size_t from, std::size_t to) {
    to = std::min(to, bytes.size());
    for (std::size_t at = from; at + needle.size() <= to; ++at) {
        if (at % 4 == phase && std::equal(needle.begin(), needle.end(), bytes.begin() + static_cast<long>(at))) {
            return true;
        }
    }
    return false;
}

// What any successful parse must agree with, read straight from the bytes:
// the root block's key and fixed part at their fixed offsets, and every key
// and value somewhere inside the root block where a block would put it.
void CHECK_PARSED(const std::vector<std::uint8_t>& bytes, const VERSION_DATA& v) {
    const auto about = [&] { return "resource:\n" + SHOW_BYTES(bytes) + "\nparsed: " + SHOW_VERSION(v); };
    // 6 bytes of header, "VS_VERSION_INFO" and its 0, 2 of padding, 52 of value.
    constexpr std::size_t fixed_end = 6 + 32 + 2 + 52;
    KESTRUNE_CHECK(bytes.size() >= fixed_end, about());
    const std::size_t root_end = WORD_AT(bytes, 0);
    KESTRUNE_CHECK(root_end >= fixed_end && root_end <= bytes.size(), about());
    const std::vector<std::uint8_t> root_key = ENCODE(std::u16string(u"VS_VERSION_INFO") + u'\0');
    KESTRUNE_CHECK(std::equal(root_key.begin(), root_key.end(), bytes.begin() + 6), about());
    KESTRUNE_CHECK(WORD_AT(bytes, 40) == 0x04BD && WORD_AT(bytes, 42) == 0xFEEF, about());
    KESTRUNE_CHECK(v.major == WORD_AT(bytes, 50) && v.minor == WORD_AT(bytes, 48) && v.build == WORD_AT(bytes, 54) &&
                       v.revision == WORD_AT(bytes, 52),
                   about());
    // Each string takes a block of at least 6 bytes and a key's 0.
    KESTRUNE_CHECK(v.strings.size() <= (root_end - fixed_end) / 8, about());
    for (const auto& string : v.strings) {
        const std::u16string& key = string.first;
        const std::u16string& value = string.second;
        const auto entry = [&] { return about() + "entry " + SHOW(key) + " = " + SHOW(value); };
        KESTRUNE_CHECK(key.find(u'\0') == std::u16string::npos && value.find(u'\0') == std::u16string::npos, entry());
        // Blocks start on 32-bit boundaries: a key 6 bytes in, a value on a boundary.
        KESTRUNE_CHECK(HOLDS_AT_PHASE(bytes, ENCODE(key + u'\0'), 2, fixed_end, root_end), entry());
        if (!value.empty()) KESTRUNE_CHECK(HOLDS_AT_PHASE(bytes, ENCODE(value), 0, fixed_end, root_end), entry());
    }
}


std::u16string KEY(BYTES& in) {
    std::u16string key = in.UNITS(in.U8() % 12);
    std::replace(key.begin(), key.end(), u'\0', u'K');  // a key ends at its first 0
    return key;
}

// The resource, and what a correct parse gives back from it.
struct BUILT {
    std::vector<std::uint8_t> bytes;
    VERSION_DATA expected;
    bool fits = true;
};

BUILT BUILD(BYTES& in) {
    BUILT built;
    VERSION_DATA& e = built.expected;
    e.major = in.U16();
    e.minor = in.U16();
    e.build = in.U16();
    e.revision = in.U16();
    const std::uint8_t shape = in.U8();

    VersionBlockWriter w;
    const std::size_t root = w.BEGIN(u"VS_VERSION_INFO", 52, false);
    w.PUT32(0xFEEF04BD);
    w.PUT32(0x00010000);
    w.PUT32((static_cast<std::uint32_t>(e.major) << 16) | e.minor);
    w.PUT32((static_cast<std::uint32_t>(e.build) << 16) | e.revision);
    for (int i = 0; i < 9; ++i) w.PUT32(in.U32());  // product version, flags, OS, type, dates
    if (shape & 1) w.VAR_FILE_INFO(in.U32());

    const std::size_t info = w.BEGIN(u"StringFileInfo", 0, true);
    const std::size_t table = w.BEGIN(shape & 2 ? KEY(in) : u"041104B0", 0, true);
    // Some tools mark a string's value as binary and count it in bytes; the
    // value is the same text, and ends where its bytes end.
    const bool binary = (shape & 16) != 0;
    for (int count = in.U8() % 8; count > 0; --count) {
        const std::u16string key = KEY(in);
        const std::u16string value = in.UNITS(in.U8() % 24);
        // With its terminating 0 counted, as rc does, or without.
        const bool counted_zero = in.U8() % 4 != 0;
        const std::size_t units = value.size() + counted_zero;
        const std::size_t entry = w.BEGIN(key, static_cast<std::uint16_t>(binary ? 2 * units : units), !binary);
        for (const char16_t c : value) w.PUT16(c);
        if (counted_zero) w.PUT16(0);
        w.END(entry);
        e.strings.emplace_back(key, value.substr(0, value.find(u'\0')));
    }
    w.END(table);
    // A string table holding one one-letter string, which must never be read.
    const auto ignored_table = [&w](const char16_t* key, char16_t letter) {
        const std::size_t other = w.BEGIN(u"040904B0", 0, true);
        const std::size_t entry = w.BEGIN(key, 2, true);
        w.PUT16(letter);
        w.PUT16(0);
        w.END(entry);
        w.END(other);
    };
    // Only the first table counts; a second one must not add its strings.
    if (shape & 4) ignored_table(u"Ignored", u'x');
    w.END(info);
    if (shape & 8) w.VAR_FILE_INFO(in.U32());
    // Nor does a second StringFileInfo.
    if (shape & 32) {
        const std::size_t later = w.BEGIN(u"StringFileInfo", 0, true);
        ignored_table(u"Later", u'y');
        w.END(later);
    }
    w.END(root);
    built.bytes = std::move(w.bytes);
    built.fits = w.fits;
    return built;
}

std::optional<VERSION_DATA> PARSE_EXACT(const std::vector<std::uint8_t>& bytes) {
    // A block of its own, exactly as long as the resource.
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return PARSE_VERSION_RESOURCE(bytes.empty() ? nullptr : copy.get(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        const std::vector<std::uint8_t> bytes(data + 1, data + size);
        const std::optional<VERSION_DATA> version = PARSE_EXACT(bytes);
        if (version) CHECK_PARSED(bytes, *version);
        return 0;
    }

    BYTES in(data + 1, size - 1);
    const BUILT built = BUILD(in);
    if (!built.fits) return 0;
    const std::optional<VERSION_DATA> version = PARSE_EXACT(built.bytes);
    const VERSION_DATA& e = built.expected;
    const auto about = [&] { return "resource:\n" + SHOW_BYTES(built.bytes) + "\nexpected: " + SHOW_VERSION(e); };
    KESTRUNE_CHECK(version.has_value(), about() + "parse refused it");
    KESTRUNE_CHECK(version->major == e.major && version->minor == e.minor && version->build == e.build &&
                       version->revision == e.revision && version->strings == e.strings,
                   about() + "parsed: " + SHOW_VERSION(*version));
    for (const auto& entry : e.strings) {
        // STRING gives the first value under a key.
        const auto first =
            std::find_if(e.strings.begin(), e.strings.end(), [&](const auto& s) { return s.first == entry.first; });
        KESTRUNE_CHECK(version->STRING_VALUE(entry.first) == first->second, about() + "STRING_VALUE(" + SHOW(entry.first) + ")");
    }
    CHECK_PARSED(built.bytes, *version);
    return 0;
}
