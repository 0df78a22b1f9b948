#include "core/web_mark.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrune {
namespace {

// `text` as UTF-16 LE with its byte-order mark, as some programs write the stream.
std::string UTF16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// What a browser writes, and everything that is not a mark Windows wrote.
TEST(WebMark, OnlyTheInternetAndRestrictedZonesWarn) {
    const std::string browser = "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://example.com/\r\n"
                                "HostUrl=https://example.com/Kestrune-1.31.0.17-win-x64.zip\r\n";
    const struct {
        const char* what;
        std::optional<std::string> stream;
        std::optional<long> zone;
        bool warns;
    } cases[] = {
        {"a browser's download", browser, 3, true},
        {"restricted sites", "[ZoneTransfer]\r\nZoneId=4\r\n", 4, true},
        {"this computer", "[ZoneTransfer]\r\nZoneId=0\r\n", 0, false},
        {"the intranet", "[ZoneTransfer]\r\nZoneId=1\r\n", 1, false},
        {"trusted sites", "[ZoneTransfer]\r\nZoneId=2\r\n", 2, false},
        {"no stream", std::nullopt, std::nullopt, false},
        {"empty", "", std::nullopt, false},
        {"in any case, with blanks", " [ zonetransfer ] \n  ZONEID = 3  \n", 3, true},
        {"LF only, no last line break", "[ZoneTransfer]\nZoneId=3", 3, true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF[ZoneTransfer]\r\nZoneId=3\r\n", 3, true},
        {"UTF-16 with its mark", UTF16("[ZoneTransfer]\r\nZoneId=3\r\n"), 3, true},
        {"UTF-16 with Japanese around", UTF16("[ZoneTransfer]\r\nZoneId=3\r\n") + "\xE5\x30\x2C\x67", 3, true},
        {"after another section", "[Other]\r\nZoneId=0\r\n[ZoneTransfer]\r\nZoneId=3\r\n", 3, true},
        {"the first key counts", "[ZoneTransfer]\r\nZoneId=3\r\nZoneId=0\r\n", 3, true},
        {"the first section counts", "[ZoneTransfer]\r\nHostUrl=x\r\n[ZoneTransfer]\r\nZoneId=3\r\n", std::nullopt,
         false},
        {"outside any section", "ZoneId=3\r\n", std::nullopt, false},
        {"in another section only", "[Other]\r\nZoneId=3\r\n", std::nullopt, false},
        {"no number", "[ZoneTransfer]\r\nZoneId=\r\n", std::nullopt, false},
        {"a number and more", "[ZoneTransfer]\r\nZoneId=3x\r\n", std::nullopt, false},
        {"a negative number", "[ZoneTransfer]\r\nZoneId=-3\r\n", std::nullopt, false},
        {"a number too long", "[ZoneTransfer]\r\nZoneId=0000000003\r\n", std::nullopt, false},
        {"an unclosed section", "[ZoneTransfer\r\nZoneId=3\r\n", std::nullopt, false},
        {"a null in it", std::string("[ZoneTransfer]\r\nZoneId=") + '\0' + "3\r\n", std::nullopt, false},
        {"binary", std::string("\x00\xFF\x10[\x80]=\r\n\xFE", 10), std::nullopt, false},
        {"huge", "[ZoneTransfer]\r\nZoneId=3\r\n" + std::string(WEB_MARK_LIMIT, '#'), std::nullopt, false},
        {"as long as may be", "[ZoneTransfer]\r\nZoneId=3\r\n" + std::string(WEB_MARK_LIMIT - 26, '#'), 3, true},
    };
    for (const auto& c : cases) {
        if (c.stream) {
            EXPECT_EQ(MARKED_ZONE(*c.stream), c.zone) << c.what;
        }
        EXPECT_EQ(FROM_THE_WEB(c.stream), c.warns) << c.what;
    }
}

}  // namespace
}  // namespace kestrune
