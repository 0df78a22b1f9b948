// Writes version-resource blocks the way resource compilers lay them out:
// the unit tests and the fuzz target build their inputs with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

class VersionBlockWriter {
public:
    // Opens a block; END closes it and fills in its length.
    std::size_t BEGIN(const std::u16string& key, std::uint16_t value_length, bool text) {
        const std::size_t start = bytes.size();
        PUT16(0);
        PUT16(value_length);
        PUT16(text ? 1 : 0);
        for (const char16_t c : key) PUT16(c);
        PUT16(0);
        ALIGN();
        return start;
    }
    void END(std::size_t start) {
        const std::size_t length = bytes.size() - start;
        fits = fits && length <= 0xFFFF;
        bytes[start] = static_cast<std::uint8_t>(length & 0xFF);
        bytes[start + 1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
        ALIGN();
    }
    // A text entry of a string table, its value ended by a null.
    void PUT_STRING(const std::u16string& key, const std::u16string& value) {
        const std::size_t start = BEGIN(key, static_cast<std::uint16_t>(value.size() + 1), true);
        for (const char16_t c : value) PUT16(c);
        PUT16(0);
        END(start);
    }
    void VAR_FILE_INFO(std::uint32_t translation) {
        const std::size_t info = BEGIN(u"VarFileInfo", 0, true);
        const std::size_t var = BEGIN(u"Translation", 4, false);
        PUT32(translation);
        END(var);
        END(info);
    }
    void PUT16(std::uint32_t w) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
    }
    void PUT32(std::uint32_t d) {
        PUT16(d & 0xFFFF);
        PUT16(d >> 16);
    }
    void ALIGN() {
        while (bytes.size() % 4) bytes.push_back(0);
    }

    std::vector<std::uint8_t> bytes;
    bool fits = true;  // no block longer than its 16-bit length can say
};

}  // namespace kestrune
