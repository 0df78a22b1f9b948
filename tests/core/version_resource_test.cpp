#include "core/version_resource.h"

#include <gtest/gtest.h>

#include <vector>

#include "u16_print.h"
#include "version_block_writer.h"

namespace kestrune {
namespace {


std::vector<std::uint8_t> SAMPLE() {
    VersionBlockWriter w;
    const std::size_t root = w.BEGIN(u"VS_VERSION_INFO", 52, false);
    w.PUT32(0xFEEF04BD);
    w.PUT32(0x00010000);
    w.PUT32((1u << 16) | 31u);  // file version 1.31
    w.PUT32((0u << 16) | 17u);  // .0.17
    for (int i = 0; i < 9; ++i) w.PUT32(0);
    const std::size_t info = w.BEGIN(u"StringFileInfo", 0, true);
    const std::size_t table = w.BEGIN(u"041104B0", 0, true);
    w.PUT_STRING(u"Comments", u"File Kestrune Tool");
    w.PUT_STRING(u"ProductName", u"Kestrune");
    w.PUT_STRING(u"Empty", u"");
    w.END(table);
    w.END(info);
    w.END(root);
    return w.bytes;
}

TEST(VersionResource, ReadsFileVersionAndStrings) {
    const std::vector<std::uint8_t> bytes = SAMPLE();
    const std::optional<VERSION_DATA> version = PARSE_VERSION_RESOURCE(bytes.data(), bytes.size());
    ASSERT_TRUE(version);
    EXPECT_EQ(version->major, 1);
    EXPECT_EQ(version->minor, 31);
    EXPECT_EQ(version->build, 0);
    EXPECT_EQ(version->revision, 17);
    EXPECT_EQ(version->STRING_VALUE(u"Comments"), u"File Kestrune Tool");
    EXPECT_EQ(version->STRING_VALUE(u"ProductName"), u"Kestrune");
    EXPECT_EQ(version->STRING_VALUE(u"Empty"), u"");
    EXPECT_EQ(version->STRING_VALUE(u"Missing"), u"");
}

TEST(VersionResource, RejectsDamagedBlocksWithoutReadingPastThem) {
    const std::vector<std::uint8_t> good = SAMPLE();
    EXPECT_FALSE(PARSE_VERSION_RESOURCE(nullptr, 0));
    // Every truncation must be refused or parsed within its bounds; the
    // address sanitizer of the fuzz build watches the reads.
    for (std::size_t size = 0; size < good.size(); ++size) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(PARSE_VERSION_RESOURCE(cut.data(), cut.size())) << size;
    }
    // A string entry typed binary counts its value in bytes: four bytes are
    // two characters, not four, and nothing past the entry is read.
    VersionBlockWriter w;
    const std::size_t root = w.BEGIN(u"VS_VERSION_INFO", 52, false);
    w.PUT32(0xFEEF04BD);
    for (int i = 0; i < 12; ++i) w.PUT32(0);
    const std::size_t info = w.BEGIN(u"StringFileInfo", 0, true);
    const std::size_t table = w.BEGIN(u"041104B0", 0, true);
    const std::size_t entry = w.BEGIN(u"A", 4, false);
    w.PUT16(u'B');
    w.PUT16(u'C');
    w.END(entry);
    w.END(table);
    w.END(info);
    w.END(root);
    const std::optional<VERSION_DATA> binary = PARSE_VERSION_RESOURCE(w.bytes.data(), w.bytes.size());
    ASSERT_TRUE(binary);
    EXPECT_EQ(binary->STRING_VALUE(u"A"), u"BC");

    std::vector<std::uint8_t> bad_signature = good;
    bad_signature[40] ^= 0xFF;
    EXPECT_FALSE(PARSE_VERSION_RESOURCE(bad_signature.data(), bad_signature.size()));
}

}  // namespace
}  // namespace kestrune
