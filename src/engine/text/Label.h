#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace fe {

class BitmapFont;
class FontAtlas;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };
enum class LabelEffect { OUTLINE, SHADOW, ALL };

// A TrueType font file at a pixel size; an outline widens every glyph by outlineSize pixels.
struct TTFConfig {
  std::string fontFilePath;
  float fontSize = 12;
  int outlineSize = 0;

  TTFConfig() = default;
  TTFConfig(const std::string& file, float size = 12, int outline = 0)
      : fontFilePath(file), fontSize(size), outlineSize(outline) {}
};

// Text drawn as batched glyph quads, from a TrueType font, the system font or a bitmap font.
//
// Anchor (0.5, 0.5). The content size is the text's box: the widest line by the lines' height
// (with the outline around it), or the dimensions where they are set. Lines break at "\n" and,
// with a width, between words (Latin) or characters (Chinese, Korean). The text colour and the
// node's colour multiply; opacity fades text, outline and shadow alike.
//
// A font that cannot be loaded is logged with its file name and the label shows nothing.
class Label : public Node {
 public:
  // The system font at the default size, no text.
  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size(),
                              TextHAlignment hAlign = TextHAlignment::LEFT,
                              TextVAlignment vAlign = TextVAlignment::TOP);
  static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                              TextHAlignment hAlign = TextHAlignment::LEFT, float maxLineWidth = 0);
  // `font` is a font file, or a name; any name that is not a file means the system font.
  static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                     float fontSize, const Size& dimensions = Size(),
                                     TextHAlignment hAlign = TextHAlignment::LEFT,
                                     TextVAlignment vAlign = TextVAlignment::TOP);
  // Null when the .fnt file or its pages cannot be read.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlign = TextHAlignment::LEFT,
                                 float maxLineWidth = 0, const Vec2& imageOffset = Vec2());

  // The font file behind system-font labels; "fonts/system.ttf" in the built assets.
  static void setSystemFontFile(const std::string& file);
  static const std::string& getSystemFontFile();
  static constexpr float kDefaultFontSize = 12;

  Label();
  ~Label() override;
  bool init() override;

  // --- Font ---
  // False (and nothing drawn) when the font cannot be opened. A configuration without a file
  // sets the system font's size and outline.
  virtual bool setTTFConfig(const TTFConfig& config);
  const TTFConfig& getTTFConfig() const { return ttfConfig_; }
  virtual bool setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2());
  const std::string& getBMFontFilePath() const { return bmFontPath_; }
  virtual void setSystemFontName(const std::string& name);
  const std::string& getSystemFontName() const { return systemFontName_; }
  virtual void setSystemFontSize(float size);
  float getSystemFontSize() const { return systemFontSize_; }
  bool isTrueType() const { return kind_ == Kind::TrueType; }
  bool isSystemFont() const { return kind_ == Kind::System; }
  bool isBitmapFont() const { return kind_ == Kind::Bitmap; }

  // --- Text ---
  // Does nothing when the text is the same.
  virtual void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Characters, not bytes.
  int getStringLength() const { return static_cast<int>(codepoints_.size()); }
  int getStringNumLines() const { return static_cast<int>(lineCount_); }

  // --- Layout ---
  void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h);
  void setVerticalAlignment(TextVAlignment v);
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  // A width wraps the text; a height fixes the box, the text aligned inside it. 0 means none.
  void setDimensions(float width, float height);
  Size getDimensions() const { return Size(width_, height_); }
  void setWidth(float width) { setDimensions(width, height_); }
  void setHeight(float height) { setDimensions(width_, height); }
  float getWidth() const { return width_; }
  float getHeight() const { return height_; }
  // Wraps at this width without fixing the box's width.
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  // Breaks Latin text between any two characters rather than between words.
  void setLineBreakWithoutSpace(bool on);
  // Distance between the tops of two lines; 0 means the font's.
  void setLineHeight(float height);
  float getLineHeight() const;
  // Extra space between lines.
  void setLineSpacing(float spacing);
  float getLineSpacing() const { return lineSpacing_; }
  // Extra space after every character.
  void setAdditionalKerning(float space);
  float getAdditionalKerning() const { return letterSpacing_; }

  // --- Colour and effects ---
  // Straight alpha; multiplies with the node's colour and opacity.
  virtual void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  // An outline of `size` pixels (TrueType and system fonts only).
  virtual void enableOutline(const Color4B& color, int size = -1);
  int getOutlineSize() const { return ttfConfig_.outlineSize; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  // A copy of the text behind it, moved by `offset` points. Blur is not drawn.
  virtual void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255),
                            const Size& offset = Size(2, -2), int blurRadius = 0);
  bool isShadowEnabled() const { return shadowEnabled_; }
  const Size& getShadowOffset() const { return shadowOffset_; }
  const Color4B& getShadowColor() const { return shadowColor_; }
  virtual void disableEffect();
  virtual void disableEffect(LabelEffect effect);

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return true; }
  void updateColor() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // Quads drawn, shadow and outline included (for tests and the bench).
  size_t getQuadCount() const;

 protected:
  enum class Kind { None, TrueType, System, Bitmap };
  enum class Layer { Shadow, Outline, Text };
  // Quads of one layer on one page, in node space.
  struct Batch {
    Layer layer;
    int page;
    bool outlineAtlas;      // from the stroked atlas rather than the plain one
    Texture2D* bitmapPage;  // the page of a bitmap font, else null
    std::vector<Vertex> vertices;
  };

  bool loadTrueType(const std::string& file, float size, int outline);
  void relayout();
  // Sets a layout value; the text is laid out again only when it changes.
  template <class T>
  void relayoutWith(T& field, T value) {
    if (field == value) return;
    field = value;
    relayout();
  }
  void layoutTrueType();
  void layoutBitmap();
  Batch& batchFor(Layer layer, int page, bool outlineAtlas, Texture2D* bitmapPage);
  static void addQuad(Batch& batch, float x, float yTop, const Rect& texels, float texWidth,
                      float texHeight);
  Color4B layerColor(Layer layer) const;

  Kind kind_ = Kind::None;
  std::string text_;
  std::u32string codepoints_;
  TTFConfig ttfConfig_;
  std::string systemFontName_;
  float systemFontSize_ = kDefaultFontSize;
  std::string bmFontPath_;
  Vec2 imageOffset_;
  std::shared_ptr<FontAtlas> atlas_, outlineAtlas_;
  std::shared_ptr<BitmapFont> bitmapFont_;

  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  float width_ = 0, height_ = 0, maxLineWidth_ = 0;
  bool breakWithoutSpace_ = false;
  float lineHeight_ = 0, lineSpacing_ = 0, letterSpacing_ = 0;

  Color4B textColor_ = Color4B::WHITE;
  Color4B outlineColor_ = Color4B(0, 0, 0, 255);
  bool shadowEnabled_ = false;
  Color4B shadowColor_ = Color4B(0, 0, 0, 255);
  Size shadowOffset_;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;

  // The result of the last layout.
  size_t lineCount_ = 0;
  std::vector<Batch> batches_;
  std::vector<Vertex> scratch_;
  std::vector<uint16_t> indices_;
};

}  // namespace fe
