/*
 * Lays text out into coloured quads grouped by layer and texture page, and draws them. Changes of
 * font, text or dimensions end in relayout, which rebuilds the batches by the TrueType or the
 * bitmap path and colours them through updateColor; draw only transforms the stored vertices and
 * adds commands. kind_ tells which path applies, even when its font failed to load. Batches name
 * pages of the current font, so a change of font must be followed by a layout before the next
 * draw.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/files/FileUtils.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace fe {

namespace {
// One command holds at most this many quads, so that its indices fit 16 bits.
constexpr size_t kMaxQuadsPerCommand = 16383;

std::string& systemFontFile() {
  static std::string file = "fonts/system.ttf";
  return file;
}

// Multiplies two values where 255 stands for one: 255 with 128 gives 128, and 128 with 128 gives
// 64. The product is formed as int, so it does not overflow.
uint8_t scaled(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(a * b / 255);
}
}  // namespace

// Labels already made keep their atlas until they load the system font again.
void Label::setSystemFontFile(const std::string& file) {
  systemFontFile() = file;
}

const std::string& Label::getSystemFontFile() {
  return systemFontFile();
}

Label::Label() = default;
Label::~Label() = default;

Label* Label::create() {
  return createWith<Label>([](Label& l) {
    if (!l.init()) return false;
    l.setSystemFontName("");
    return true;
  });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return createWith<Label>([&](Label& l) {
    if (!l.init()) return false;
    l.hAlign_ = hAlign;
    l.vAlign_ = vAlign;
    l.width_ = dimensions.width;
    l.height_ = dimensions.height;
    // The result is ignored: a label whose font cannot be opened is still made, keeps its text and
    // draws nothing until another font is set.
    l.setTTFConfig(TTFConfig(fontFile, fontSize));
    l.setString(text);
    return true;
  });
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign,
                            float maxLineWidth) {
  return createWith<Label>([&](Label& l) {
    if (!l.init()) return false;
    l.hAlign_ = hAlign;
    // Only limits where lines wrap; with no fixed width the box still shrinks to the longest line.
    l.maxLineWidth_ = maxLineWidth;
    l.setTTFConfig(config);
    l.setString(text);
    return true;
  });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign,
                                   TextVAlignment vAlign) {
  return createWith<Label>([&](Label& l) {
    if (!l.init()) return false;
    l.hAlign_ = hAlign;
    l.vAlign_ = vAlign;
    l.width_ = dimensions.width;
    l.height_ = dimensions.height;
    l.systemFontSize_ = fontSize;
    l.setSystemFontName(font);
    l.setString(text);
    return true;
  });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment hAlign, float maxLineWidth, const Vec2& imageOffset) {
  return createWith<Label>([&](Label& l) {
    if (!l.init()) return false;
    l.hAlign_ = hAlign;
    l.maxLineWidth_ = maxLineWidth;
    // Unlike a missing TrueType font, a missing bitmap font makes the creation fail.
    if (!l.setBMFontFilePath(fntFile, imageOffset)) return false;
    l.setString(text);
    return true;
  });
}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

// --- Font ---

bool Label::loadTrueType(const std::string& file, float size, int outline) {
  // Rounding to whole pixels lets nearly equal sizes share an atlas: 23.6 and 24.2 both use 24.
  int pixels = static_cast<int>(std::lround(size));
  atlas_ = FontAtlasCache::get(file, pixels, 0);
  // The outline is a second atlas drawn beneath the plain one, and is left out when the plain one
  // is missing. Both callers lay out right afterwards, as the batches still name pages of the
  // atlas just replaced.
  outlineAtlas_ = atlas_ && outline > 0 ? FontAtlasCache::get(file, pixels, outline) : nullptr;
  bitmapFont_ = nullptr;
  return atlas_ != nullptr;
}

bool Label::setTTFConfig(const TTFConfig& config) {
  if (config.fontFilePath.empty()) {
    // Scene files set a size and an outline on labels that name no font: the system font's.
    ttfConfig_.outlineSize = config.outlineSize;
    systemFontSize_ = config.fontSize;
    // Size and outline are stored first because this call loads the font with them. A label
    // already on the system font keeps its font name; one of another kind falls back to the
    // default font.
    setSystemFontName(kind_ == Kind::System ? systemFontName_ : std::string());
    return atlas_ != nullptr;
  }
  kind_ = Kind::TrueType;
  ttfConfig_ = config;
  bool ok = loadTrueType(config.fontFilePath, config.fontSize, config.outlineSize);
  relayout();
  return ok;
}

bool Label::setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset) {
  auto font = BitmapFont::get(fntFile);
  kind_ = Kind::Bitmap;
  bmFontPath_ = fntFile;
  imageOffset_ = imageOffset;
  // The label changes over even when the font is null; layout then gives the bare dimensions and
  // no quads.
  bitmapFont_ = font;
  atlas_ = outlineAtlas_ = nullptr;
  relayout();
  return font != nullptr;
}

void Label::setSystemFontName(const std::string& name) {
  kind_ = Kind::System;
  systemFontName_ = name;
  // The outline size stays, so an outline survives the change to a system font.
  ttfConfig_.fontFilePath.clear();
  // Scene files name fonts of other platforms; only a font file of ours replaces the default.
  bool isFile = !name.empty() && FileUtils::instance().isFileExist(name);
  loadTrueType(isFile ? name : systemFontFile(), systemFontSize_, ttfConfig_.outlineSize);
  relayout();
}

void Label::setSystemFontSize(float size) {
  // The early return holds only for a system label, since on another kind even an equal size must
  // switch the font.
  if (kind_ == Kind::System && size == systemFontSize_) return;
  systemFontSize_ = size;
  if (kind_ != Kind::System) {
    kind_ = Kind::System;
    systemFontName_.clear();
  }
  setSystemFontName(systemFontName_);
}

// --- Text and layout ---

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  codepoints_ = utf8ToUtf32(text);
  relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  if (h == hAlign_ && v == vAlign_) return;
  hAlign_ = h;
  vAlign_ = v;
  relayout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
  setAlignment(h, vAlign_);
}

void Label::setVerticalAlignment(TextVAlignment v) {
  setAlignment(hAlign_, v);
}

void Label::setDimensions(float width, float height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  relayout();
}

void Label::setMaxLineWidth(float width) {
  relayoutWith(maxLineWidth_, width);
}

void Label::setLineBreakWithoutSpace(bool on) {
  relayoutWith(breakWithoutSpace_, on);
}

void Label::setLineHeight(float height) {
  relayoutWith(lineHeight_, height);
}

float Label::getLineHeight() const {
  if (lineHeight_ > 0) return lineHeight_;
  if (atlas_) return static_cast<float>(atlas_->face().lineHeight());
  if (bitmapFont_) return bitmapFont_->lineHeight();
  return 0;
}

void Label::setLineSpacing(float spacing) {
  relayoutWith(lineSpacing_, spacing);
}

void Label::setAdditionalKerning(float space) {
  relayoutWith(letterSpacing_, space);
}

// --- Effects ---

void Label::setTextColor(const Color4B& color) {
  textColor_ = color;
  updateColor();
}

void Label::enableOutline(const Color4B& color, int size) {
  outlineColor_ = color;
  // Only the colour can change here: bitmap labels have no outline layer, and an equal size
  // already has its atlas. A size of 0 or less leaves an existing outline in place; disableEffect
  // removes it.
  if (kind_ == Kind::Bitmap || size <= 0 || size == ttfConfig_.outlineSize) {
    updateColor();
    return;
  }
  ttfConfig_.outlineSize = size;
  if (kind_ == Kind::System) {
    setSystemFontName(systemFontName_);
  } else {
    setTTFConfig(ttfConfig_);
  }
}

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blurRadius*/) {
  shadowEnabled_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  // The offset is part of the shadow's vertices, so a new one needs a layout.
  relayout();
}

void Label::disableEffect() {
  disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect) {
  bool outline = effect != LabelEffect::SHADOW && ttfConfig_.outlineSize > 0;
  if (effect != LabelEffect::OUTLINE) shadowEnabled_ = false;
  // Loading the font again drops the outline atlas and lays the text out, so this path returns
  // without a relayout of its own. A bitmap label needs neither, as its layout reads no effect.
  if (outline) {
    ttfConfig_.outlineSize = 0;
    if (kind_ == Kind::System) {
      setSystemFontName(systemFontName_);
    } else if (kind_ == Kind::TrueType) {
      setTTFConfig(ttfConfig_);
    }
    return;
  }
  relayout();
}

// --- Layout ---

void Label::relayout() {
  batches_.clear();
  lineCount_ = 0;
  if (kind_ == Kind::Bitmap) {
    layoutBitmap();
  } else {
    layoutTrueType();
  }
  // Shadow under outline under text, whatever order the pages came in.
  std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
    return static_cast<int>(a.layer) < static_cast<int>(b.layer);
  });
  updateColor();
}

// A batch is one layer on one texture. The atlas flag belongs to the key because plain and outline
// pages are numbered separately. push_back may move the batches, so the returned reference is good
// only until the next call; the layouts use it at once.
Label::Batch& Label::batchFor(Layer layer, int page, bool outlineAtlas, Texture2D* bitmapPage) {
  for (Batch& b : batches_) {
    if (b.layer == layer && b.page == page && b.outlineAtlas == outlineAtlas &&
        b.bitmapPage == bitmapPage) {
      return b;
    }
  }
  batches_.push_back(Batch{layer, page, outlineAtlas, bitmapPage, {}});
  return batches_.back();
}

// Vertices go bottom left, bottom right, top left, top right, the order the indices in draw build
// on. Node y grows upwards but v grows downwards, so the bottom edge takes v2. An 8x12 picture at
// texel (10,20), placed at x = 5 and yTop = 40, covers x 5 to 13 and y 28 to 40, with v from
// 20/512 to 32/512 on a 512 page.
void Label::addQuad(Batch& batch, float x, float yTop, const Rect& t, float texWidth,
                    float texHeight) {
  float x2 = x + t.size.width, yBottom = yTop - t.size.height;
  float u1 = t.origin.x / texWidth, u2 = (t.origin.x + t.size.width) / texWidth;
  float v1 = t.origin.y / texHeight, v2 = (t.origin.y + t.size.height) / texHeight;
  Vertex q[4];
  q[0].x = x, q[0].y = yBottom, q[0].u = u1, q[0].v = v2;
  q[1].x = x2, q[1].y = yBottom, q[1].u = u2, q[1].v = v2;
  q[2].x = x, q[2].y = yTop, q[2].u = u1, q[2].v = v1;
  q[3].x = x2, q[3].y = yTop, q[3].u = u2, q[3].v = v1;
  batch.vertices.insert(batch.vertices.end(), q, q + 4);
}

namespace {
// Where each line starts: the box's size and each line's top-left pen in node space.
struct Placement {
  Size box;
  std::vector<Vec2> lineStarts;
};

Placement placeLines(const std::vector<LaidOutLine>& lines, float lineHeight, float spacing,
                     float padding, float fixedWidth, float fixedHeight, TextHAlignment h,
                     TextVAlignment v) {
  Placement p;
  float textWidth = 0;
  for (const LaidOutLine& l : lines) textWidth = std::max(textWidth, l.width);
  // A single line without characters counts as no text: the box is zero unless its size is fixed,
  // and no line is placed.
  bool empty = lines.size() == 1 && lines[0].chars.empty();
  size_t n = empty ? 0 : lines.size();
  // Two lines of 20 with a spacing of 4 make 44. n is unsigned, so n - 1 would wrap for n = 0
  // without the test.
  float textHeight = n == 0 ? 0 : n * lineHeight + (n - 1) * spacing;
  p.box.width = fixedWidth > 0 ? fixedWidth : (n == 0 ? 0 : textWidth + 2 * padding);
  p.box.height = fixedHeight > 0 ? fixedHeight : (n == 0 ? 0 : textHeight + 2 * padding);
  float innerWidth = p.box.width - 2 * padding, innerHeight = p.box.height - 2 * padding;
  // The first line's top edge, measured up from the bottom of the box. In a box 100 high without
  // padding, text 44 high starts at 100, at 72 when centred and at 44 when set to the bottom. Text
  // taller than the box runs out below, at both ends or above, in the same order.
  float top = p.box.height - padding;
  if (v == TextVAlignment::CENTER) top -= (innerHeight - textHeight) / 2;
  if (v == TextVAlignment::BOTTOM) top -= innerHeight - textHeight;
  for (size_t i = 0; i < n; ++i) {
    float x = padding;
    if (h == TextHAlignment::CENTER) x += (innerWidth - lines[i].width) / 2;
    if (h == TextHAlignment::RIGHT) x += innerWidth - lines[i].width;
    // Whole points keep glyph texels on pixels.
    p.lineStarts.emplace_back(std::round(x), std::round(top - i * (lineHeight + spacing)));
  }
  return p;
}
}  // namespace

void Label::layoutTrueType() {
  if (!atlas_) {
    setContentSize(Size(width_, height_));
    return;
  }
  FontAtlas& atlas = *atlas_;
  const TrueTypeFace& face = atlas.face();
  TextMetrics metrics;
  // Advances come from the plain atlas, so an outline does not change the spacing. Asking for one
  // also puts the glyph into its page, in memory only.
  metrics.advance = [&atlas](char32_t c) { return atlas.glyph(c).advance; };
  metrics.kerning = [&face](char32_t a, char32_t b) {
    return static_cast<float>(face.kerning(a, b));
  };
  metrics.letterSpacing = letterSpacing_;
  float padding = outlineAtlas_ ? static_cast<float>(outlineAtlas_->face().outline()) : 0;
  // The outline needs room on both sides: a width of 200 with a padding of 3 wraps at 194.
  float wrap = width_ > 0 ? width_ - 2 * padding : maxLineWidth_;
  auto lines = layoutLines(codepoints_, wrap, metrics, breakWithoutSpace_);
  float fontLine = static_cast<float>(face.lineHeight());
  float lineHeight = lineHeight_ > 0 ? lineHeight_ : fontLine;
  Placement p =
      placeLines(lines, lineHeight, lineSpacing_, padding, width_, height_, hAlign_, vAlign_);
  setContentSize(p.box);
  lineCount_ = p.lineStarts.size();
  // A custom line height keeps the font's line centred in it.
  float centring = std::round((lineHeight - fontLine) / 2);
  const float page = static_cast<float>(FontAtlas::kPageSize);
  for (size_t i = 0; i < p.lineStarts.size(); ++i) {
    // With a line height of 30 and a font line of 20, the pen moves 5 down.
    Vec2 start = p.lineStarts[i] - Vec2(0, centring);
    for (const PlacedChar& pc : lines[i].chars) {
      const AtlasGlyph& g = atlas.glyph(pc.c);
      float penX = start.x + pc.x;
      // With an outline, the shadow takes the outline's picture; the plain glyph casts one only
      // without it. The offset's height counts upwards, and the content size does not grow for the
      // shadow.
      if (outlineAtlas_) {
        const AtlasGlyph& o = outlineAtlas_->glyph(pc.c);
        if (o.rect.size.width > 0) {
          addQuad(batchFor(Layer::Outline, o.page, true, nullptr), penX + o.left, start.y - o.top,
                  o.rect, page, page);
          if (shadowEnabled_) {
            addQuad(batchFor(Layer::Shadow, o.page, true, nullptr),
                    penX + o.left + shadowOffset_.width, start.y - o.top + shadowOffset_.height,
                    o.rect, page, page);
          }
        }
      } else if (shadowEnabled_ && g.rect.size.width > 0) {
        addQuad(batchFor(Layer::Shadow, g.page, false, nullptr),
                penX + g.left + shadowOffset_.width, start.y - g.top + shadowOffset_.height, g.rect,
                page, page);
      }
      if (g.rect.size.width > 0) {
        addQuad(batchFor(Layer::Text, g.page, false, nullptr), penX + g.left, start.y - g.top,
                g.rect, page, page);
      }
    }
  }
}

void Label::layoutBitmap() {
  if (!bitmapFont_) {
    setContentSize(Size(width_, height_));
    return;
  }
  const BitmapFont& font = *bitmapFont_;
  TextMetrics metrics;
  metrics.advance = [&font](char32_t c) {
    const BitmapGlyph* g = font.glyph(c);
    // A character the font lacks takes no width of its own, and the loop below skips it.
    return g ? g->xAdvance : 0.0f;
  };
  metrics.kerning = [&font](char32_t a, char32_t b) { return font.kerning(a, b); };
  metrics.letterSpacing = letterSpacing_;
  float wrap = width_ > 0 ? width_ : maxLineWidth_;
  auto lines = layoutLines(codepoints_, wrap, metrics, breakWithoutSpace_);
  float lineHeight = lineHeight_ > 0 ? lineHeight_ : font.lineHeight();
  Placement p = placeLines(lines, lineHeight, lineSpacing_, 0, width_, height_, hAlign_, vAlign_);
  setContentSize(p.box);
  lineCount_ = p.lineStarts.size();
  for (size_t i = 0; i < p.lineStarts.size(); ++i) {
    for (const PlacedChar& pc : lines[i].chars) {
      const BitmapGlyph* g = font.glyph(pc.c);
      if (!g || g->rect.size.width <= 0 || g->rect.size.height <= 0) continue;
      // Not null here, since BitmapFont::parse refuses fonts with missing pages and sends bad page
      // numbers to page 0.
      Texture2D* texture = font.pageTexture(g->page);
      Rect texels(g->rect.origin + imageOffset_, g->rect.size);
      addQuad(batchFor(Layer::Text, g->page, false, texture), p.lineStarts[i].x + pc.x + g->xOffset,
              p.lineStarts[i].y - g->yOffset, texels, static_cast<float>(texture->getPixelsWide()),
              static_cast<float>(texture->getPixelsHigh()));
    }
  }
}

// --- Drawing ---

Color4B Label::layerColor(Layer layer) const {
  // Shadow and outline keep their own colour and follow only the node's opacity, while the text is
  // also tinted by the node's displayed colour. A text alpha of 128 under an opacity of 128 gives
  // 64.
  uint8_t opacity = displayedOpacity_;
  switch (layer) {
    case Layer::Shadow:
      return premultiplied(Color3B(shadowColor_.r, shadowColor_.g, shadowColor_.b),
                           scaled(shadowColor_.a, opacity));
    case Layer::Outline:
      return premultiplied(Color3B(outlineColor_.r, outlineColor_.g, outlineColor_.b),
                           scaled(outlineColor_.a, opacity));
    case Layer::Text:
      break;
  }
  Color3B tint(scaled(textColor_.r, displayedColor_.r), scaled(textColor_.g, displayedColor_.g),
               scaled(textColor_.b, displayedColor_.b));
  return premultiplied(tint, scaled(textColor_.a, opacity));
}

// Colours sit in the vertices, so a new colour or opacity rewrites them without a layout.
void Label::updateColor() {
  for (Batch& b : batches_) {
    Color4B c = layerColor(b.layer);
    for (Vertex& v : b.vertices) v.setColor(c);
  }
}

size_t Label::getQuadCount() const {
  size_t n = 0;
  for (const Batch& b : batches_) n += b.vertices.size() / 4;
  return n;
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (batches_.empty()) return;
  // The pattern is the same for each command, so it is built once. The last quad starts at vertex
  // 16382 * 4 = 65528, which still fits 16 bits.
  if (indices_.empty()) {
    indices_.resize(kMaxQuadsPerCommand * 6);
    for (size_t q = 0; q < kMaxQuadsPerCommand; ++q) {
      for (int k = 0; k < 6; ++k) {
        indices_[q * 6 + k] = static_cast<uint16_t>(q * 4 + kQuadIndices[k]);
      }
    }
  }
  for (Batch& b : batches_) {
    Texture2D* texture = b.bitmapPage;
    // Bitmap batches bring their texture. Atlas pages are fetched at each draw, which also uploads
    // glyphs added since the last fetch.
    if (!texture) {
      FontAtlas* atlas = b.outlineAtlas ? outlineAtlas_.get() : atlas_.get();
      texture = atlas ? atlas->pageTexture(b.page) : nullptr;
    }
    if (!texture) continue;
    // Transformed points go into a copy, so the node-space vertices serve again in the next frame
    // without a layout.
    scratch_.resize(b.vertices.size());
    for (size_t i = 0; i < b.vertices.size(); ++i) {
      scratch_[i] = b.vertices[i];
      Vec2 p = transformPoint(transform, Vec2(b.vertices[i].x, b.vertices[i].y));
      scratch_[i].x = p.x;
      scratch_[i].y = p.y;
    }
    size_t quads = b.vertices.size() / 4;
    // 20000 quads become commands of 16383 and 3617. Each starts its vertices at first * 4, so the
    // shared indices can count from 0 again.
    for (size_t first = 0; first < quads; first += kMaxQuadsPerCommand) {
      size_t count = std::min(kMaxQuadsPerCommand, quads - first);
      TrianglesCommand c;
      c.globalZ = globalZOrder_;
      c.texture = texture;
      c.programState = programState_.get();
      c.blend = blend_;
      c.vertices = &scratch_[first * 4];
      c.vertexCount = count * 4;
      c.indices = indices_.data();
      c.indexCount = count * 6;
      renderer->addCommand(c);
    }
  }
}

}  // namespace fe
