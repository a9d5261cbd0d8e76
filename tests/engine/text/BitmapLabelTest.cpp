/*
 * Checks labels drawn from a bitmap font, first by their measured size and then by the pixels they
 * leave in the window. The fixture writes a tiny font and its white picture into a temporary
 * folder, so glyph positions and ink counts can be worked out exactly. The last test instead loads
 * font files from the folder named by an environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include "engine/TempFolder.h"

#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/text/Ink.h"
#include "engine/text/Label.h"
#include "support/DrawingTest.h"

namespace fe {
namespace {

using test::inkIn;

// A 64 x 16 white page: "A" is 8 x 12 at (0, 0), "B" 10 x 12 at (16, 0), "1" 6 x 12 at (32, 0).
constexpr const char* kFnt =
    "info face=\"tiny\" size=12 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=16 base=13 scaleW=64 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=66 x=16 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=14 page=0 chnl=15\n"
    "char id=49 x=32 y=0 width=6 height=12 xoffset=0 yoffset=2 xadvance=7 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class BitmapLabels : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Every byte is 255, so a glyph is a solid white rectangle. Its ink count is then width times
    // height, and a tint shows unchanged.
    std::vector<uint8_t> white(64 * 16 * 4, 255);
    Image page;
    ASSERT_TRUE(page.initWithRawData(white.data(), 64, 16, true));
    // The picture goes into the same folder as the font file, which names it without a path.
    ASSERT_TRUE(page.saveToFile(dir / "tiny.png", false));
    fnt = dir.write("tiny.fnt", kFnt);
  }
  test::TempFolder dir;
  std::string fnt;
};

TEST_F(BitmapLabels, WidthFollowsTheAdvancesAndKerning) {
  struct Case {
    const char* text;
    float width, height;
  };
  // Width is that of the widest line: "1A" is 7 + 10 = 17, above the 14 of "B". Kerning depends on
  // the order, so "BA" keeps 24, and an unknown character between "A" and "B" breaks the pair.
  // Empty text has no line height either.
  const Case cases[] = {
      {"A", 10, 16},     {"AB", 22, 16},  // 10 - 2 + 14
      {"BA", 24, 16},    {"ABA", 32, 16},
      {"1A\nB", 17, 32}, {"A?B", 24, 16},  // an unknown character takes no room
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* l = Label::createWithBMFont(fnt, c.text);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size(c.width, c.height));
  }
}

TEST_F(BitmapLabels, CharactersDrawTheirPageInTheLabelsColour) {
  Label* l = Label::createWithBMFont(fnt, "AB");
  // With the anchor at zero the position is the bottom-left corner, so the 16-high line has its
  // top at 116.
  l->setAnchorPoint(Vec2());
  l->setPosition(100, 100);
  l->setColor(Color3B(0, 255, 0));
  l->setOpacity(128);
  scene->addChild(l);
  drawFrame();
  test::Ink ink = inkIn(90, 90, 60, 40);
  // "A" covers x 101 to 108 (xoffset 1); kerned, "B" starts at 108 and ends at 117. Both cover
  // rows 2 to 13 below the top (116).
  EXPECT_EQ(ink.minX, 101);
  EXPECT_EQ(ink.maxX, 117);
  EXPECT_EQ(ink.maxY, 116 - 2 - 1);
  EXPECT_EQ(ink.minY, 116 - 14);
  EXPECT_EQ(ink.count, 8 * 12 + 10 * 12 - 12);  // one column overlaps
  EXPECT_COLOR_NEAR(pixel(104, 108), Color4B(0, 128, 0, 255), 1);
  EXPECT_COLOR_NEAR(pixel(112, 108), Color4B(0, 128, 0, 255), 1);
  // The first layer gives 128; the second adds 128 and keeps about half of what was there, 64,
  // which makes 192.
  EXPECT_COLOR_NEAR(pixel(108, 108), Color4B(0, 192, 0, 255), 1);  // half over half
}

TEST_F(BitmapLabels, RightAlignedLinesEndTogether) {
  Label* l = Label::createWithBMFont(fnt, "AAA\nB", TextHAlignment::RIGHT);
  l->setAnchorPoint(Vec2());
  l->setPosition(200, 200);
  scene->addChild(l);
  EXPECT_EQ(l->getContentSize(), Size(30, 32));
  drawFrame();
  // The second line's "B" (advance 14) ends at the box's right edge: x 216 to 225.
  test::Ink second = inkIn(190, 200, 60, 16);
  // The box is 30 wide, so the line starts at 200 + 30 - 14 = 216. The strip read is 16 high and
  // leaves out the upper line.
  EXPECT_EQ(second.minX, 216);
  EXPECT_EQ(second.maxX, 225);
}

TEST_F(BitmapLabels, MissingOrDamagedFontGivesNullAndNamesTheFile) {
  // This description can be read, but the picture it names does not exist.
  std::string noPage = dir.write("nopage.fnt",
                                 "common lineHeight=16 base=13\n"
                                 "page id=0 file=\"absent.png\"\n"
                                 "char id=65 x=0 y=0 width=8 height=12 xoffset=0 "
                                 "yoffset=0 xadvance=10 page=0\n");
  // The first 120 characters end three letters into the "common" line, so no page or character is
  // left.
  std::string cut = dir.write("cut.fnt", std::string(kFnt).substr(0, 120));
  for (const std::string& file : {std::string("fonts/absent.fnt"), noPage, cut}) {
    SCOPED_TRACE(file);
    // Made anew for each file and before the label, so that it catches the messages of this load
    // only.
    test::LogLines log;
    EXPECT_EQ(Label::createWithBMFont(file, "AB"), nullptr);
    EXPECT_TRUE(log.mention(file));
  }
  Label* l = Label::create();
  // A label that already exists reports the failure by its result, and text set later still
  // measures zero.
  EXPECT_FALSE(l->setBMFontFilePath("fonts/absent.fnt"));
  l->setString("AB");
  EXPECT_EQ(l->getContentSize(), Size());
}

TEST_F(BitmapLabels, TheGamesFontsDrawTheirDigits) {
  const char* assets = std::getenv("FENNORY_ASSETS");
  if (!assets || !FileUtils::instance().isFileExist(std::string(assets) + "/fonts/num.fnt")) {
    FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
  }
  // The search path must come first, because the font names below are relative to it.
  FileUtils::instance().addSearchPath(assets, true);
  Label::setSystemFontFile("fonts/system.ttf");
  Label* labels[] = {Label::createWithBMFont("fonts/num.fnt", "+1"),
                     Label::createWithBMFont("fonts/priceFont.fnt", "99"),
                     Label::createWithSystemFont("3/3", "", 30)};
  float y = 100;
  for (Label* l : labels) {
    ASSERT_NE(l, nullptr);
    // There is one quad for each character: two in "+1" and "99", three in "3/3", the only system
    // font label.
    EXPECT_EQ(l->getQuadCount(), 2u + (l->isSystemFont() ? 1 : 0));
    l->setAnchorPoint(Vec2());
    l->setPosition(100, y);
    scene->addChild(l);
    y += 100;
  }
  drawFrame();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Labels stand 100 apart and each strip is 90 high, so one label's ink cannot count for the
    // next.
    EXPECT_GT(inkIn(100, 100 + 100 * i, 200, 90).count, 100);
  }
}

}  // namespace
}  // namespace fe
