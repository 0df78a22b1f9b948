#include "version_resource.h"

namespace kestrune {

namespace {

// Every block is: length, value length, type, a null-terminated UTF-16 key,
// padding to 32 bits, the value, padding, then child blocks up to `length`.
// Offsets are relative to the start of the resource, which is 32-bit aligned.
struct Block {
    std::size_t start = 0, end = 0;
    std::u16string key;
    std::size_t value = 0;         // offset of the value
    std::size_t value_length = 0;  // in bytes for binary values, in characters for text
    bool text = false;
    std::size_t children = 0;  // offset of the first child
};

// Callers check every offset against the block that holds it before reading.
class Reader {
public:
    explicit Reader(const std::uint8_t* data) : data_(data) {}

    std::uint16_t WORD_AT(std::size_t at) const {
        return static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    std::uint32_t DWORD_AT(std::size_t at) const {
        return static_cast<std::uint32_t>(WORD_AT(at)) | (static_cast<std::uint32_t>(WORD_AT(at + 2)) << 16);
    }

    std::optional<Block> BLOCK(std::size_t start, std::size_t limit) const {
        if (start + 6 > limit) return std::nullopt;
        Block block;
        block.start = start;
        const std::size_t length = WORD_AT(start);
        block.value_length = WORD_AT(start + 2);
        block.text = WORD_AT(start + 4) == 1;
        if (length < 6 || start + length > limit) return std::nullopt;
        block.end = start + length;
        std::size_t at = start + 6;
        for (;;) {
            if (at + 2 > block.end) return std::nullopt;
            const char16_t c = WORD_AT(at);
            at += 2;
            if (c == 0) break;
            block.key += c;
        }
        block.value = ALIGN(at);
        const std::size_t value_bytes = block.text ? block.value_length * 2 : block.value_length;
        if (block.value + value_bytes > block.end) {
            if (value_bytes != 0) return std::nullopt;
            block.value = block.end;
        }
        block.children = ALIGN(block.value + value_bytes);
        return block;
    }

    std::u16string VALUE_TEXT(const Block& block) const {
        // A value typed binary counts its length in bytes, not characters.
        const std::size_t chars = block.text ? block.value_length : block.value_length / 2;
        std::u16string text;
        for (std::size_t i = 0; i < chars; ++i) {
            const char16_t c = WORD_AT(block.value + 2 * i);
            if (c == 0) break;
            text += c;
        }
        return text;
    }

    static std::size_t ALIGN(std::size_t at) { return (at + 3) & ~static_cast<std::size_t>(3); }

private:
    const std::uint8_t* data_;
};

constexpr std::uint32_t FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD;

}  // namespace

std::u16string VERSION_DATA::STRING_VALUE(std::u16string_view key) const {
    for (const auto& [name, value] : strings) {
        if (name == key) return value;
    }
    return {};
}

std::optional<VERSION_DATA> PARSE_VERSION_RESOURCE(const std::uint8_t* data, std::size_t size) {
    if (!data) return std::nullopt;
    const Reader reader(data);
    const std::optional<Block> root = reader.BLOCK(0, size);
    if (!root || root->key != u"VS_VERSION_INFO" || root->value_length < 52) return std::nullopt;
    if (reader.DWORD_AT(root->value) != FIXED_FILE_INFO_SIGNATURE) return std::nullopt;

    VERSION_DATA version;
    const std::uint32_t file_ms = reader.DWORD_AT(root->value + 8);
    const std::uint32_t file_ls = reader.DWORD_AT(root->value + 12);
    version.major = static_cast<std::uint16_t>(file_ms >> 16);
    version.minor = static_cast<std::uint16_t>(file_ms & 0xFFFF);
    version.build = static_cast<std::uint16_t>(file_ls >> 16);
    version.revision = static_cast<std::uint16_t>(file_ls & 0xFFFF);

    for (std::size_t at = root->children; at < root->end;) {
        const std::optional<Block> info = reader.BLOCK(at, root->end);
        if (!info) return std::nullopt;
        if (info->key == u"StringFileInfo") {
            const std::optional<Block> table = reader.BLOCK(info->children, info->end);
            if (!table) return std::nullopt;
            for (std::size_t s = table->children; s < table->end;) {
                const std::optional<Block> entry = reader.BLOCK(s, table->end);
                if (!entry) return std::nullopt;
                version.strings.emplace_back(entry->key, reader.VALUE_TEXT(*entry));
                s = Reader::ALIGN(entry->end);
            }
            break;
        }
        at = Reader::ALIGN(info->end);
    }
    return version;
}

}  // namespace kestrune
