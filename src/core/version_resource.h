// Reads the program's identity from its own version resource (the
// VS_VERSIONINFO block), without version.dll: the start-up of a
// copy-and-exit run should load nothing it does not need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune {

struct VERSION_DATA {
    std::uint16_t major = 0, minor = 0, build = 0, revision = 0;  // the file version
    std::vector<std::pair<std::u16string, std::u16string>> strings;  // of the first string table

    // The value of a string such as u"ProductName"; empty when absent.
    std::u16string STRING_VALUE(std::u16string_view key) const;
};

// Parses a version resource as it lies in memory. Nothing when the block is
// malformed; every read is checked against `size`.
std::optional<VERSION_DATA> PARSE_VERSION_RESOURCE(const std::uint8_t* data, std::size_t size);

}  // namespace kestrune
