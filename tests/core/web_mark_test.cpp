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
TEST(WebMark, OnlyTheInternetAndRestrictedZonesCount) {
    const std::string browser = "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://example.com/\r\n"
                                "HostUrl=https://example.com/Kestrune-1.31.0.17-win-x64.zip\r\n";
    const struct {
        const char* what;
        std::optional<std::string> stream;
        std::optional<long> zone;
        WEB_ZONE treated;
    } cases[] = {
        {"a browser's download", browser, 3, WEB_ZONE::INTERNET},
        {"restricted sites", "[ZoneTransfer]\r\nZoneId=4\r\n", 4, WEB_ZONE::RESTRICTED},
        {"this computer", "[ZoneTransfer]\r\nZoneId=0\r\n", 0, WEB_ZONE::NONE},
        {"the intranet", "[ZoneTransfer]\r\nZoneId=1\r\n", 1, WEB_ZONE::NONE},
        {"trusted sites", "[ZoneTransfer]\r\nZoneId=2\r\n", 2, WEB_ZONE::NONE},
        {"no stream", std::nullopt, std::nullopt, WEB_ZONE::NONE},
        {"empty", "", std::nullopt, WEB_ZONE::NONE},
        {"in any case, with blanks", " [ zonetransfer ] \n  ZONEID = 3  \n", 3, WEB_ZONE::INTERNET},
        {"LF only, no last line break", "[ZoneTransfer]\nZoneId=3", 3, WEB_ZONE::INTERNET},
        {"UTF-8 with its mark", "\xEF\xBB\xBF[ZoneTransfer]\r\nZoneId=3\r\n", 3, WEB_ZONE::INTERNET},
        {"UTF-16 with its mark", UTF16("[ZoneTransfer]\r\nZoneId=3\r\n"), 3, WEB_ZONE::INTERNET},
        {"UTF-16 with Japanese around", UTF16("[ZoneTransfer]\r\nZoneId=3\r\n") + "\xE5\x30\x2C\x67", 3, WEB_ZONE::INTERNET},
        {"after another section", "[Other]\r\nZoneId=0\r\n[ZoneTransfer]\r\nZoneId=3\r\n", 3, WEB_ZONE::INTERNET},
        {"the first key counts", "[ZoneTransfer]\r\nZoneId=3\r\nZoneId=0\r\n", 3, WEB_ZONE::INTERNET},
        {"the first section counts", "[ZoneTransfer]\r\nHostUrl=x\r\n[ZoneTransfer]\r\nZoneId=3\r\n", std::nullopt,
         WEB_ZONE::NONE},
        {"outside any section", "ZoneId=3\r\n", std::nullopt, WEB_ZONE::NONE},
        {"in another section only", "[Other]\r\nZoneId=3\r\n", std::nullopt, WEB_ZONE::NONE},
        {"no number", "[ZoneTransfer]\r\nZoneId=\r\n", std::nullopt, WEB_ZONE::NONE},
        {"a number and more", "[ZoneTransfer]\r\nZoneId=3x\r\n", std::nullopt, WEB_ZONE::NONE},
        {"a negative number", "[ZoneTransfer]\r\nZoneId=-3\r\n", std::nullopt, WEB_ZONE::NONE},
        {"a number too long", "[ZoneTransfer]\r\nZoneId=0000000003\r\n", std::nullopt, WEB_ZONE::NONE},
        {"an unclosed section", "[ZoneTransfer\r\nZoneId=3\r\n", std::nullopt, WEB_ZONE::NONE},
        {"a null in it", std::string("[ZoneTransfer]\r\nZoneId=") + '\0' + "3\r\n", std::nullopt, WEB_ZONE::NONE},
        {"binary", std::string("\x00\xFF\x10[\x80]=\r\n\xFE", 10), std::nullopt, WEB_ZONE::NONE},
        {"huge", "[ZoneTransfer]\r\nZoneId=3\r\n" + std::string(WEB_MARK_LIMIT, '#'), std::nullopt, WEB_ZONE::NONE},
        {"as long as may be", "[ZoneTransfer]\r\nZoneId=3\r\n" + std::string(WEB_MARK_LIMIT - 26, '#'), 3, WEB_ZONE::INTERNET},
    };
    for (const auto& c : cases) {
        if (c.stream) {
            EXPECT_EQ(MARKED_ZONE(*c.stream), c.zone) << c.what;
        }
        EXPECT_EQ(WEB_ZONE_OF(c.stream), c.treated) << c.what;
    }
}

}  // namespace
}  // namespace kestrune
