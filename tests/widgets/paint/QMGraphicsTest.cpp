/*
 * Checks the pixel helpers of QMGraphics on small images built in memory: bounded reads and
 * writes, colour matching with a tolerance, alpha blending and its reverse, and flood filling. The
 * images are made from raw bytes and, for the fills, compared as rows of characters, so a failure
 * prints a readable picture. The helpers change the image they are given, so each case that alters
 * pixels starts with a fresh one.
 */
#include "widgets/paint/QMGraphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace {

using fe::Color4B;

// A w x h image of one colour.
fe::RefPtr<fe::Image> blank(int w, int h, Color4B c = Color4B(0, 0, 0, 0)) {
  // Four bytes per pixel, with rows following one another without padding.
  std::vector<uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
  fe::RefPtr<fe::Image> image(new fe::Image());
  // The RefPtr holds a reference of its own, so the one that came with new is given up here. The
  // image then lives exactly as long as its RefPtrs.
  image->release();
  image->initWithRawData(rgba.data(), w, h, true);
  return image;
}

// The image as rows of characters: '#' for the colour, '.' for anything else; first row first.
std::vector<std::string> rows(const fe::Image* image, Color4B c) {
  // The comparison is exact in all four channels, so a pixel that is off by one shows as '.'.
  std::vector<std::string> out;
  for (int y = 0; y < image->getHeight(); ++y) {
    std::string row;
    for (int x = 0; x < image->getWidth(); ++x)
      row += QMGraphics::getImagePointColor(image, x, y) == c ? '#' : '.';
    out.push_back(row);
  }
  return out;
}

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

TEST(QMGraphics, ReadsOutsideTheImageOrOfNoImageAreTransparentBlack) {
  auto image = blank(4, 3, kRed);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{0, 0, true},   {3, 2, true},   {4, 0, false}, {0, 3, false},
               {-1, 0, false}, {0, -1, false}, {4, 3, false}};
  for (const Case& c : cases) {
    // The image is 4 x 3, so x runs from 0 to 3 and y from 0 to 2. The cases step just past each
    // edge.
    Color4B expected = c.inside ? kRed : Color4B(0, 0, 0, 0);
    EXPECT_EQ(QMGraphics::getImagePointColor(image.get(), c.x, c.y), expected) << c.x << "," << c.y;
  }
  // Starting from blue shows that the call really writes transparent black when there is no image,
  // instead of leaving the output as it was.
  Color4B out = kBlue;
  QMGraphics::getPointColor(nullptr, 0, 0, &out);
  EXPECT_EQ(out, Color4B(0, 0, 0, 0));
  // Writes past the edge change nothing and do not reach the next row.
  QMGraphics::setPointColor(image.get(), 4, 0, kBlue);
  // In a flat buffer of width 4, (-1, 1) would fall on (3, 0), just as (4, 0) above would fall on
  // (0, 1). Checking only the total offset would let both through.
  QMGraphics::setPointColor(image.get(), -1, 1, kBlue);
  EXPECT_EQ(rows(image.get(), kRed), (std::vector<std::string>{"####", "####", "####"}));
}

TEST(QMGraphics, AColourMatchesWhenTheChannelDifferencesAddUpToTheTolerance) {
  const std::vector<Color4B> list = {Color4B(0, 0, 0, 255), Color4B(100, 100, 100, 255)};
  // Against the second entry the differences are 3 + 4 + 0 + 3 = 10, which still matches. One more
  // in blue makes 11 and fails. One matching entry is enough, and an empty list matches nothing at
  // any tolerance.
  EXPECT_TRUE(QMGraphics::ccc4BEqual(Color4B(103, 104, 100, 252), list, 10));
  EXPECT_FALSE(QMGraphics::ccc4BEqual(Color4B(103, 104, 101, 252), list, 10));
  EXPECT_TRUE(QMGraphics::ccc4BEqual(Color4B(0, 0, 0, 255), list, 0));
  EXPECT_FALSE(QMGraphics::ccc4BEqual(Color4B(0, 0, 0, 255), {}, 1000));
}

TEST(QMGraphics, PremultiplyingAndUndoingItTruncateAndUndoingStopsAtFullStrength) {
  struct Case {
    Color4B in, blended, unblended;
  } cases[] = {
      {{255, 128, 0, 128}, {128, 64, 0, 128}, {255, 254, 0, 128}},
      {{64, 32, 0, 128}, {32, 16, 0, 128}, {127, 63, 0, 128}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      // An additive glow: channels above alpha come out at 255, not wrapped round.
      {{200, 10, 0, 100}, {78, 3, 0, 100}, {255, 25, 0, 100}},
  };
  // Blending scales by alpha / 255 and drops the fraction: 200 at alpha 100 gives 78.4, so 78.
  // Undoing it divides: 10 gives 25.5, so 25, while 200 gives 510 and is held at 255. The expected
  // 254 for 128 at alpha 128 is where the quotient would be 255 on paper, so the order of the
  // arithmetic matters. Alpha 0 must give zeros, although there is nothing to divide by.
  for (const Case& c : cases) {
    auto image = blank(1, 1, c.in);
    QMGraphics::blendAlpha(image.get());
    EXPECT_EQ(QMGraphics::getImagePointColor(image.get(), 0, 0), c.blended);
    // Blending changed the image in place, so undoing needs a new one made from the same input.
    image = blank(1, 1, c.in);
    QMGraphics::unblendAlpha(image.get());
    EXPECT_EQ(QMGraphics::getImagePointColor(image.get(), 0, 0), c.unblended);
  }
}

TEST(QMGraphics, TheFillStaysInsideAClosedOutline) {
  auto image = blank(10, 9);
  // Each i sets one pixel on each of the four sides of a square from (2, 2) to (7, 7); the corners
  // are simply set twice. That leaves a 4 x 4 inside, from 3 to 6, and the fractional seed lies
  // within it whether it is rounded or cut.
  for (int i = 2; i <= 7; ++i) {
    for (auto [x, y] : {std::pair{i, 2}, {i, 7}, {2, i}, {7, i}})
      QMGraphics::setPointColor(image.get(), x, y, kBlue);
  }
  QMGraphics::fillColor(image.get(), fe::Vec2(4.6f, 4.2f), kRed, kBlue, 0);
  EXPECT_EQ(rows(image.get(), kRed), (std::vector<std::string>{
                                         "..........",
                                         "..........",
                                         "..........",
                                         "...####...",
                                         "...####...",
                                         "...####...",
                                         "...####...",
                                         "..........",
                                         "..........",
                                     }));
  // The outline itself must keep its colour: the fill stops at it and does not paint over it.
  EXPECT_EQ(rows(image.get(), kBlue)[2], "..######..");
}

TEST(QMGraphics, AnOpenFillLeavesTheLastColumnAndTheRowsItDidNotStartOn) {
  struct Case {
    fe::Vec2 seed;
    std::vector<std::string> filled;
  } cases[] = {
      {{2, 2}, {"......", ".####.", ".####.", ".####.", ".####.", "......"}},
      // A row fill that starts on column 0 covers it; the rows it seeds do not.
      {{0, 2}, {"......", ".####.", "#####.", ".####.", ".####.", "......"}},
      // Starting on the first row fills it; seeds out of the image are clamped onto it.
      {{-5, -5}, {"#####.", ".####.", ".####.", ".####.", ".####.", "......"}},
  };
  // No pixel of these blank images has the blue border colour, so what stops the fill here is its
  // own range. On 6 x 6 pixels the rows it spreads to get columns 1 to 4.
  for (const Case& c : cases) {
    auto image = blank(6, 6);
    QMGraphics::fillColor(image.get(), c.seed, kRed, kBlue, 0);
    EXPECT_EQ(rows(image.get(), kRed), c.filled) << c.seed.x << "," << c.seed.y;
  }
}

}  // namespace
