#include "core/units.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Twips, ConvertAtTheWindowsDpi) {
    EXPECT_EQ(TWIPS_TO_PIXELS(1440, 96), 96);
    EXPECT_EQ(TWIPS_TO_PIXELS(690, 96), 46);
    EXPECT_EQ(TWIPS_TO_PIXELS(690, 144), 69);
    EXPECT_EQ(TWIPS_TO_PIXELS(60, 120), 5);
    EXPECT_EQ(TWIPS_TO_PIXELS(-1395, 96), -93);
    EXPECT_EQ(PIXELS_TO_TWIPS(86, 96), 1290.0f);
    EXPECT_EQ(PIXELS_TO_TWIPS(86, 144), 860.0f);
    EXPECT_EQ(PIXELS_TO_TWIPS(-7, 96), -105.0f);
    EXPECT_EQ(FONT_HEIGHT_OF_POINTS(9, 96), -12);
    EXPECT_EQ(FONT_HEIGHT_OF_POINTS(9, 144), -18);
    EXPECT_EQ(FONT_HEIGHT_OF_POINTS(26.25, 96), -35);
}

}  // namespace
}  // namespace kestrune
