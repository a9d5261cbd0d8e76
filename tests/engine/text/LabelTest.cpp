/*
 * Checks labels drawn from an outline font: colour, wrapping, alignment, outline, shadow, damaged
 * files and the sharing of glyph atlases. Most tests add a label to the scene with show(), draw a
 * frame and read the pixels back through inkIn or readPixels. Because the window is black, any
 * other colour counts as ink. Expected sizes are mostly ranges or comparisons between two labels,
 * since the exact glyph shapes belong to the font file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/TempFolder.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/Ink.h"
#include "engine/text/Label.h"
#include "support/DrawingTest.h"

namespace fe {
namespace {

using test::inkIn;

// The file must be installed on the machine that runs the tests, and it must hold Latin, Chinese
// and Korean glyphs.
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Labels : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // The system font is a static setting that another test may have changed, so it is set again
    // before each test.
    Label::setSystemFontFile(kFont);
  }
  // Adds the label with its bottom-left corner at (x, y) and draws a frame.
  Label* show(Label* label, float x, float y) {
    // The caller calls drawFrame() itself, so it can still change colours or effects on the
    // returned label.
    label->setAnchorPoint(Vec2());
    label->setPosition(x, y);
    scene->addChild(label);
    return label;
  }
};

TEST_F(Labels, TrueTypeTextInksItsColourInsideItsBoxOnly) {
  Label* l = show(Label::createWithTTF("Hag Wj", kFont, 30), 100, 100);
  l->setTextColor(Color4B(255, 0, 0, 255));
  drawFrame();
  Size box = l->getContentSize();
  // These limits keep the checks below from passing on an empty or tiny box.
  ASSERT_GT(box.width, 60);
  ASSERT_GT(box.height, 25);
  test::Ink inside = inkIn(100, 100, static_cast<int>(box.width), static_cast<int>(box.height));
  // This rectangle reaches 60 pixels beyond the box on each side. Equal counts then mean that no
  // ink lies outside the box.
  test::Ink around =
      inkIn(40, 40, static_cast<int>(box.width) + 120, static_cast<int>(box.height) + 120);
  EXPECT_GT(inside.count, 200);
  EXPECT_EQ(around.count, inside.count) << "ink outside the content box";
  // The brightest pixel is one the glyph covers fully, so it shows the plain text colour without
  // the softened edges.
  EXPECT_EQ(inside.brightestR, 255);
  EXPECT_EQ(inside.brightestG, 0);
  EXPECT_EQ(inside.brightestB, 0);
  // The descender of "g" and "j" reaches the lower quarter, the caps the upper one.
  EXPECT_LT(inside.minY, 100 + box.height / 4);
  EXPECT_GT(inside.maxY, 100 + box.height * 3 / 4);
}

TEST_F(Labels, TextColourNodeColourAndOpacityMultiply) {
  struct Case {
    Color4B text;
    Color3B node;
    uint8_t opacity;
    Color4B expected;  // over black
  };
  // Channels multiply as fractions of 255: text (255, 128, 0) under node (128, 255, 255) gives
  // (128, 128, 0). Opacity and the text's own alpha then fade the result over black, so blue at
  // alpha 128 shows as 128.
  const Case cases[] = {
      {Color4B(255, 255, 255, 255), Color3B(0, 255, 0), 255, Color4B(0, 255, 0, 255)},
      {Color4B(255, 128, 0, 255), Color3B(128, 255, 255), 255, Color4B(128, 128, 0, 255)},
      {Color4B(255, 255, 255, 255), Color3B(255, 255, 255), 128, Color4B(128, 128, 128, 255)},
      {Color4B(0, 0, 255, 128), Color3B(255, 255, 255), 255, Color4B(0, 0, 128, 255)},
  };
  float y = 20;
  std::vector<Label*> labels;
  for (const Case& c : cases) {
    Label* l = show(Label::createWithTTF("H", kFont, 40), 20, y);
    l->setTextColor(c.text);
    l->setColor(c.node);
    l->setOpacity(c.opacity);
    labels.push_back(l);
    y += 60;
  }
  drawFrame();
  y = 20;
  for (const Case& c : cases) {
    // Rows are 60 apart and each strip is 55 high, so a strip holds the ink of one label.
    test::Ink ink = inkIn(20, static_cast<int>(y), 60, 55);
    SCOPED_TRACE(testing::Message() << "opacity " << int(c.opacity));
    EXPECT_COLOR_NEAR(Color4B(ink.brightestR, ink.brightestG, ink.brightestB, 255), c.expected, 2);
    y += 60;
  }
}

TEST_F(Labels, ChineseAndKoreanGlyphsDraw) {
  struct Case {
    const char* text;
    size_t glyphs;  // characters that are not spaces
  };
  const Case cases[] = {{"中文字", 3}, {"한국어", 3}, {"小狗 강아지", 5}};
  float y = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* l = show(Label::createWithSystemFont(c.text, "Arial", 32), 50, y);
    // A space makes no quad, so the mixed text of two Chinese and three Korean characters counts
    // five.
    EXPECT_EQ(l->getQuadCount(), c.glyphs);
    drawFrame();
    test::Ink ink = inkIn(50, static_cast<int>(y), 600, 60);
    // The limits grow with the number of glyphs. Three glyphs need more than 300 inked pixels and
    // a width above 60, which a single drawn glyph could hardly reach.
    EXPECT_GT(ink.count, static_cast<int>(100 * c.glyphs));
    EXPECT_GT(ink.width(), static_cast<int>(20 * c.glyphs));
    y += 100;
  }
}

TEST_F(Labels, NarrowerWidthWrapsIntoMoreLines) {
  struct Case {
    const char* text;
    float wide, narrow;
  };
  const Case cases[] = {
      {"the dog wants a bath today", 400, 150},
      {"小狗今天想洗澡了小狗今天想洗澡了", 400, 150},
      {"강아지가 오늘 목욕하고 싶어요", 400, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A height of 0 lets the label grow with its lines. The wide label is only measured and never
    // joins the scene.
    Label* wide = Label::createWithTTF(c.text, kFont, 24, Size(c.wide, 0));
    Label* narrow = Label::createWithTTF(c.text, kFont, 24, Size(c.narrow, 0));
    EXPECT_LT(wide->getStringNumLines(), narrow->getStringNumLines());
    EXPECT_LT(wide->getContentSize().height, narrow->getContentSize().height);
    // The box keeps the width it was given, even when the longest line is shorter.
    EXPECT_EQ(narrow->getContentSize().width, c.narrow);
    show(narrow, 300, 300);
    drawFrame();
    // The rectangle starts 50 pixels left of the label and ends well to its right, so text that
    // leaves the box would be seen.
    test::Ink ink = inkIn(250, 200, 400, 500);
    EXPECT_GE(ink.minX, 300);
    EXPECT_LE(ink.maxX, 300 + c.narrow);
    // The next case draws at the same place, so this label must go first.
    narrow->removeFromParent();
  }
}

TEST_F(Labels, WordsStayWholeWhenLatinWraps) {
  Label* l = Label::createWithTTF("aaa aaa aaa", kFont, 20);
  // The width of two words is the turning point. With 2 more, two words fit and the third wraps,
  // giving two lines; with 2 less, each word takes its own line.
  float word = Label::createWithTTF("aaa aaa", kFont, 20)->getContentSize().width;
  l->setDimensions(word + 2, 0);
  EXPECT_EQ(l->getStringNumLines(), 2);
  l->setDimensions(word - 2, 0);
  EXPECT_EQ(l->getStringNumLines(), 3);
  // The narrow width from above still applies, and there is no space to break at.
  l->setString("aaaaaaaaaaaaaaaaaaaaaaaa");
  EXPECT_GT(l->getStringNumLines(), 1) << "a word wider than the line breaks inside";
}

TEST_F(Labels, AlignmentPlacesLinesInsideTheBox) {
  struct Case {
    TextHAlignment h;
    TextVAlignment v;
    double expectedX, expectedY;  // ink centre within a 300 x 200 box at (100, 100)
  };
  // At size 30 the middle of the ink lies about 15 from the edge the text is aligned to. The
  // tolerances below leave room for the font's own side and line spacing.
  const Case cases[] = {
      {TextHAlignment::LEFT, TextVAlignment::TOP, 100 + 15, 100 + 185},
      {TextHAlignment::CENTER, TextVAlignment::CENTER, 250, 200},
      {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 400 - 15, 100 + 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.h));
    Label* l = show(Label::createWithTTF("HH", kFont, 30, Size(300, 200), c.h, c.v), 100, 100);
    EXPECT_EQ(l->getContentSize(), Size(300, 200));
    drawFrame();
    test::Ink ink = inkIn(90, 90, 320, 220);
    EXPECT_NEAR(ink.centreX(), c.expectedX, 8);
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, c.expectedY, 12);
    // The three cases share one box, so ink left from this one would shift the next centre.
    l->removeFromParent();
  }
}

TEST_F(Labels, OutlineWidensTheInkInItsOwnColour) {
  Label* plain = show(Label::createWithTTF("Fennory", kFont, 30), 100, 100);
  Label* outlined = show(Label::createWithTTF("Fennory", kFont, 30), 100, 300);
  plain->setTextColor(Color4B(255, 0, 0, 255));
  outlined->setTextColor(Color4B(255, 0, 0, 255));
  outlined->enableOutline(Color4B(0, 0, 255, 255), 3);
  EXPECT_EQ(outlined->getOutlineSize(), 3);
  // An outline of 3 adds 3 on the left and 3 on the right, hence 6.
  EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6);
  drawFrame();
  // Both rectangles start 50 left of and 50 below their label, so the two inks can be compared
  // directly.
  test::Ink a = inkIn(50, 50, 300, 120), b = inkIn(50, 250, 300, 120);
  EXPECT_NEAR(b.width(), a.width() + 6, 1);
  EXPECT_NEAR(b.height(), a.height() + 6, 1);
  EXPECT_GT(b.count, a.count * 3 / 2);
  // The red fill stays whole on top of the blue outline.
  int blue = 0, red = 0, redBefore = 0;
  auto px = test::GLContext::readPixels(50, 250, 300, 120);
  for (size_t i = 0; i < px.size(); i += 4) {
    // Each comparison adds 0 or 1. The strict limits count nearly pure colours and leave out the
    // blended pixels between fill and outline.
    blue += px[i + 2] > 200 && px[i] < 30;
    red += px[i] > 250 && px[i + 2] < 5;
  }
  px = test::GLContext::readPixels(50, 50, 300, 120);
  for (size_t i = 0; i < px.size(); i += 4) redBefore += px[i] > 250;
  EXPECT_GT(blue, 200);
  // The outline may alter some edge pixels of the fill, so a tenth is allowed either way.
  EXPECT_NEAR(red, redBefore, redBefore / 10);

  outlined->disableEffect(LabelEffect::OUTLINE);
  EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
}

TEST_F(Labels, ShadowDrawsAMovedCopyBehind) {
  Label* l = show(Label::createWithTTF("I", kFont, 40), 100, 100);
  // The offset moves the copy 10 to the right and 10 down, as y grows upwards.
  l->enableShadow(Color4B(0, 255, 0, 255), Size(10, -10));
  drawFrame();
  auto px = test::GLContext::readPixels(80, 60, 100, 120);
  int green = 0, white = 0;
  for (size_t i = 0; i < px.size(); i += 4) {
    // Green with almost no red is shadow alone; white text has both channels high, so the two
    // counts cannot share a pixel.
    green += px[i + 1] > 200 && px[i] < 30;
    white += px[i] > 200 && px[i + 1] > 200;
  }
  EXPECT_GT(green, 50) << "the shadow shows beside the text";
  EXPECT_GT(white, 50) << "the text stays on top";
  l->disableEffect(LabelEffect::SHADOW);
  drawFrame();
  // White text has full green too, so this only shows that the text is still drawn. The count of
  // pixels without red below is what proves the shadow gone.
  EXPECT_EQ(inkIn(80, 60, 100, 120).brightestG, 255);
  px = test::GLContext::readPixels(80, 60, 100, 120);
  green = 0;
  for (size_t i = 0; i < px.size(); i += 4) green += px[i + 1] > 200 && px[i] < 30;
  EXPECT_EQ(green, 0);
}

TEST_F(Labels, MissingOrDamagedFontLogsItsNameAndStaysEmpty) {
  test::TempFolder dir;
  std::ifstream in(kFont, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first 4000 bytes begin as a real font file does, but most of its contents are cut off.
  std::string truncated = dir.write("half.ttf", bytes.substr(0, 4000));
  std::string garbage = dir.write("text.ttf", "not a font at all");
  for (const std::string& file : {std::string("fonts/missing.ttf"), truncated, garbage}) {
    SCOPED_TRACE(file);
    test::LogLines log;
    Label* l = Label::createWithTTF("hello", file, 20);
    // A bad outline font still gives a label, while createWithBMFont gives null for a bad file.
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(log.mention(file));
    EXPECT_EQ(l->getContentSize(), Size());
    EXPECT_EQ(l->getQuadCount(), 0u);
    show(l, 10, 10);
    // New text must not bring back any ink, because the label still has no usable font.
    l->setString("still nothing");
    drawFrame();
    EXPECT_EQ(inkIn(0, 0, 300, 100).count, 0);
  }
}

TEST_F(Labels, AConfigurationWithoutAFileSizesTheSystemFont) {
  Label* l = Label::create();
  l->setString("Hi");
  float small = l->getContentSize().height;
  TTFConfig config = l->getTTFConfig();
  // Only the size changes; the configuration still names no file, so the label stays with the
  // system font and takes the new size.
  config.fontSize = 40;
  EXPECT_TRUE(l->setTTFConfig(config));
  EXPECT_TRUE(l->isSystemFont());
  EXPECT_EQ(l->getSystemFontSize(), 40);
  EXPECT_GT(l->getContentSize().height, small * 2);
}

TEST_F(Labels, SameSizeAndFontShareOneAtlas) {
  // Atlases from earlier tests may still be in the cache, so only the growth is checked.
  size_t before = FontAtlasCache::size();
  Label* a = Label::createWithTTF("abc", kFont, 21);
  Label* b = Label::createWithTTF("xyz", kFont, 21);
  // The atlas depends on font and size and not on the text, so "abc" and "xyz" add one together.
  // Size 22 then needs a second.
  EXPECT_EQ(FontAtlasCache::size(), before + 1);
  Label::createWithTTF("abc", kFont, 22);
  EXPECT_EQ(FontAtlasCache::size(), before + 2);
  EXPECT_NE(a, b);
}

TEST_F(Labels, SettingTheSameTextKeepsTheLayout) {
  Label* l = Label::createWithSystemFont("12", "", 20);
  Size before = l->getContentSize();
  l->setString("12");
  EXPECT_EQ(l->getContentSize(), before);
  l->setString("123");
  EXPECT_GT(l->getContentSize().width, before.width);
  // The anchor is still the centre after the text changes, so a longer text grows to both sides.
  EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

}  // namespace
}  // namespace fe
