// What every fuzz target shares: reading the fuzzer's bytes as UTF-16 texts
// and numbers, and failing loudly when an oracle sees a wrong result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace kestrune::fuzz {

// Two bytes per code unit, low byte first, so that every code unit,
// unpaired surrogates included, is one mutation away. An odd last byte is
// left to the caller.
inline std::u16string UNITS(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return text;
}

// Printable ASCII as it is, everything else as \uXXXX: a failure message
// must show exactly which code units made the difference.
inline std::string SHOW(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out += static_cast<char>(c);
        } else if (c == u'\\') {
            out += "\\\\";
        } else if (c == u'"') {
            out += "\\\"";
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + "\"";
}

// An oracle's verdict. The message goes to stderr before abort(), so that
// the crash file libFuzzer keeps comes with the reason it was kept.
[[noreturn]] inline void REPORT_WRONG_RESULT(const char* file, int line, const char* condition, const std::string& detail) {
    std::fprintf(stderr, "\n==== wrong result (%s:%d)\n     check: %s\n%s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

#define KESTRUNE_CHECK(condition, detail)                                                   \
    do {                                                                                    \
        if (!(condition)) ::kestrune::fuzz::REPORT_WRONG_RESULT(__FILE__, __LINE__, #condition, (detail)); \
    } while (0)

// Faults already reported can be stepped around by name
// (KESTRUNE_FUZZ_KNOWN=name,name), so that a long run keeps looking for new
// ones instead of finding the same one again. Without the variable every
// oracle is strict.
inline bool KNOWN_FAULT(std::string_view name) {
    static const std::string known = [] {
        const char* value = std::getenv("KESTRUNE_FUZZ_KNOWN");
        return "," + std::string(value ? value : "") + ",";
    }();
    return known.find("," + std::string(name) + ",") != std::string::npos;
}

// Reads the fuzzer's bytes front to back, so that a hand-made seed lays its
// fields out in the order the target reads them; past the end it gives zeros.
class BYTES {
public:
    BYTES(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
    // Low part first; each read is its own statement because the operands
    // of "|" may be evaluated in either order.
    std::uint16_t U16() {
        const std::uint16_t low = U8();
        return static_cast<std::uint16_t>(low | (U8() << 8));
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | (static_cast<std::uint32_t>(U16()) << 16);
    }
    std::uint64_t U64() {
        const std::uint64_t low = U32();
        return low | (static_cast<std::uint64_t>(U32()) << 32);
    }
    double F64() {
        const std::uint64_t bits = U64();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    float F32() {
        const std::uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // `count` code units, fewer when the bytes run out.
    std::u16string UNITS(std::size_t count) {
        std::u16string text;
        while (text.size() < count && at_ + 2 <= size_) text += static_cast<char16_t>(U16());
        return text;
    }
    std::u16string REST() { return UNITS(LEFT() / 2); }
    std::size_t LEFT() const { return size_ - at_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace kestrune::fuzz
