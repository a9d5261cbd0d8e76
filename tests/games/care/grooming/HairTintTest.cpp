#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "games/care/grooming/HairTint.h"

namespace {

TEST(HairTint, HslGivesTheKnownColours) {
  struct Case {
    float h, s, l, r, g, b;
  };
  for (const Case& c :
       {Case{0, 1, 0.5f, 1, 0, 0}, Case{120, 1, 0.5f, 0, 1, 0}, Case{240, 1, 0.25f, 0, 0, 0.5f},
        Case{60, 0, 0.3f, 0.3f, 0.3f, 0.3f}, Case{300, 0.5f, 0.75f, 0.875f, 0.625f, 0.875f}}) {
    const HairTint::Rgb out = HairTint::HSLtoRGB(c.h, c.s, c.l);
    EXPECT_NEAR(out.r, c.r, 1e-4) << c.h;
    EXPECT_NEAR(out.g, c.g, 1e-4) << c.h;
    EXPECT_NEAR(out.b, c.b, 1e-4) << c.h;
  }
}

// A grey pixel takes the row's hue and saturation with its lightness times the factor; a clear
// pixel keeps its bytes, and no tint (or an unknown row) leaves every pixel alone.
TEST(HairTint, TintKeepsLightnessAndLeavesClearPixels) {
  std::array<uint8_t, 8> px = {102, 102, 102, 255, 7, 8, 9, 0};
  HairTint::tintPixels(px.data(), 2, 1);  // hue 0, saturation 0.53, factor 0.62
  const float l = 0.4f * 0.62f;
  const HairTint::Rgb want = HairTint::HSLtoRGB(0, 0.53f, l);
  EXPECT_EQ(px[0], static_cast<uint8_t>(want.r * 255));
  EXPECT_EQ(px[1], static_cast<uint8_t>(want.g * 255));
  EXPECT_EQ(px[2], static_cast<uint8_t>(want.b * 255));
  EXPECT_GT(px[0], px[1]) << "a red tint";
  EXPECT_EQ(px[3], 255);
  EXPECT_EQ((std::array<uint8_t, 4>{px[4], px[5], px[6], px[7]}),
            (std::array<uint8_t, 4>{7, 8, 9, 0}));

  for (int none : {HairTint::kNone, HairTint::kRowCount}) {
    std::array<uint8_t, 4> same = {10, 200, 30, 255};
    HairTint::tintPixels(same.data(), 1, none);
    EXPECT_EQ(same, (std::array<uint8_t, 4>{10, 200, 30, 255})) << none;
  }
  // A bright pixel under a factor above 1 is held at white's lightness.
  std::array<uint8_t, 4> bright = {250, 250, 250, 255};
  HairTint::tintPixels(bright.data(), 1, 4);  // factor 1.58
  EXPECT_EQ(bright[0], 255);
  EXPECT_EQ(bright[2], 255);
}

TEST(HairTint, RowsZeroAndTenAreTheSameColour) {
  ASSERT_NE(HairTint::row(0), nullptr);
  EXPECT_EQ(HairTint::row(0)->hue, HairTint::row(10)->hue);
  EXPECT_EQ(HairTint::row(0)->lightFactor, HairTint::row(10)->lightFactor);
  EXPECT_EQ(HairTint::row(13), nullptr);
  EXPECT_EQ(HairTint::row(-1), nullptr);
  EXPECT_EQ(HairTint::hairFile(7), "game/skeleton/dog/colthes/hair/clothes07_hair.png");
}

}  // namespace
