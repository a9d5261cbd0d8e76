#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"

namespace fe {
class RenderTexture;
}  // namespace fe

// One stamp of a pen's brush. With the render queue on it queues its quad like any sprite;
// with it off it draws at once into whatever target is bound.
class QMPenSprite : public fe::Sprite {
 public:
  static QMPenSprite* create(const std::string& file);
  static QMPenSprite* createWithTexture(fe::Texture2D* texture);

  using fe::Sprite::draw;
  void draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) override;
};

// A pen stamps its brush again and again along a path into the render target that is begun at
// the time (a canvas begins its picture around every pen call). Stamps are spaced by the draw
// step; each may take its own colour (random, or gliding through a colour list), rotation
// (random, or along the path) and size (random within a range). Points are in the target's
// space. The pen itself draws nothing on screen.
class QMPen : public fe::Node {
 public:
  // Null when the brush cannot be loaded.
  static QMPen* create(const char* brushFile);
  QMPen() = default;  // use create
  ~QMPen() override;

  // Whether pens and canvases queue their drawing like the rest of the game (the default) or
  // draw at once. One switch for the whole game.
  static void setUseRenderQueueMode(bool on);
  static bool isUseRenderQueueMode();

  // --- Strokes and paths ---
  // Opens and closes a stroke: the stamps of one stroke are spaced along every path drawn in
  // between. An auto-rotating stroke that never moved a whole step gets one stamp at its last
  // point when it closes.
  virtual void beginDrawContinuousLine();
  virtual void endDrawContinuousLine();
  bool isDrawContinuousLine() const { return strokeOpen_; }
  // The first stamp of a new path lies on `from`; later stamps wait for a whole step.
  virtual void drawLine(const fe::Vec2& from, const fe::Vec2& to);
  virtual void drawBezier(const fe::Vec2& start, const fe::Vec2& control1, const fe::Vec2& control2,
                          const fe::Vec2& end);
  virtual void drawQuadraticBezier(const fe::Vec2& start, const fe::Vec2& control,
                                   const fe::Vec2& end);
  // A smooth curve through the points; a tension of 0 picks one per point from its corner. A
  // list whose first and last points agree draws a closed loop.
  virtual void drawSmoothLine(const std::vector<fe::Vec2>& points, float tension);

  // --- Size ---
  virtual void setPenSize(float size);
  virtual float getPenSize() const;
  // Stamps get a random scale in [min, max); equal values set the size.
  void setRandomPenSize(float min, float max);
  // The larger side of the brush at its size, in points.
  int getPenTextureSize() const;

  // --- Colour ---
  void setPenColor(const fe::Color3B& color);
  fe::Color3B getPenColor() const;
  void setPenOpacity(uint8_t opacity);
  uint8_t getPenOpacity() const;
  void setPenColorArray(const std::vector<fe::Color3B>& colors);
  void setRandomPenColorEveryPoint(bool on) { randomColorEveryPoint_ = on; }
  bool isRandomPenColorEveryPoint() const { return randomColorEveryPoint_; }
  // Glides through the colour list, `stepsPerColor` stamps from one entry to the next.
  void setSmoothPenColorEveryPoint(bool on, int stepsPerColor);
  bool isSmoothPenColorEveryPoint() const { return smoothColorEveryPoint_; }
  // A list colour, or any colour without a list.
  fe::Color3B getPenRandomColor() const;
  virtual void randomPenColor();
  // Jumps to a random place of the glide.
  void randomSmoothPenColor();
  // The next colour of the glide (white without a list).
  fe::Color3B getNextSmoothPenColor();
  // Puts the glide at entry `index`, `step` stamps on, and takes that colour.
  void setSmoothPenColor(int64_t index, int64_t step);
  int getSmoothPenColorIndex() const { return smoothIndex_; }
  int getSmoothPenColorStep() const { return smoothStep_; }
  // Keep and restore the colour and the glide's place around a redraw.
  virtual void backupPenColor();
  virtual void restorePenColor();

  // --- Rotation ---
  void setPenRotate(float degrees);
  float getPenRotation() const;
  // Each stamp turns by a random angle in (-range, range].
  void setRandomPenRotate(bool on, int range);
  // Each stamp turns along the path.
  void setPenAutoRotate(bool on) { autoRotate_ = on; }
  bool isPenAutoRotate() const { return autoRotate_; }

  // --- Blending and the brush ---
  void setPenBlendMode(const fe::BlendFunc& blend);
  fe::BlendFunc getPenBlendMode() const;
  // Stamps clear the target where the brush is opaque.
  void setPenEraserMode(bool on);
  void setAntiAliasTexParameters();
  const std::string& getPenImageFileName() const { return brushFile_; }
  QMPenSprite* getMainStamp() const { return mainStamp_; }
  // How many stamp sprites the pen has made so far (queue mode keeps one per stamp of a flush).
  size_t getStampPoolSize() const { return stamps_.size(); }

  // Distance between stamps in points; 0 or less is ignored.
  virtual void setDrawStep(int step);
  int getDrawStep() const { return drawStep_; }

  virtual bool isDoublePen() const { return false; }
  // A pen of the same brush, size, colour, opacity, rotation, blend and step.
  virtual QMPen* clone();

  // A render that each pen call begins and ends while a stroke is open (not held).
  void setDrawContinuousLineRender(fe::RenderTexture* render) { strokeRender_ = render; }
  // The canvas calls this after every flush: the stamp sprites may be used again.
  void resetBatchIndex() { poolIndex_ = -1; }

  using fe::Node::draw;
  void draw(fe::Renderer*, const fe::Mat4&, uint32_t) override {}

 protected:
  bool init(const char* brushFile);

  void beginDraw();
  void endDraw();
  bool _drawLine(const fe::Vec2& from, const fe::Vec2& to);
  void _drawBezier(const fe::Vec2& p0, const fe::Vec2& c1, const fe::Vec2& c2, const fe::Vec2& p3);
  // The quadratic curve as the cubic of the same shape.
  void _drawQuadraticBezier(const fe::Vec2& p0, const fe::Vec2& control, const fe::Vec2& p2);
  void _visitSprite(const fe::Vec2& position, const fe::Vec2& from, const fe::Vec2& to);
  QMPenSprite* nextStamp();
  fe::Color3B glideColor() const;
  void applyToStamps(const std::function<void(QMPenSprite*)>& fn);

 private:
  std::string brushFile_;
  QMPenSprite* mainStamp_ = nullptr;  // the first of stamps_
  std::vector<fe::RefPtr<QMPenSprite>> stamps_;
  int poolIndex_ = -1;
  fe::Vec2 lastPoint_;
  bool firstStep_ = false;
  int drawStep_ = 1;
  int stepDepth_ = 0;
  bool randomColorEveryPoint_ = false;
  std::vector<fe::Color3B> colors_;
  bool smoothColorEveryPoint_ = false;
  int stepsPerColor_ = 1;
  int smoothIndex_ = 0, smoothStep_ = 0;
  fe::Color3B savedColor_{0, 0, 0};
  int savedSmoothIndex_ = 0, savedSmoothStep_ = 0;
  bool strokeOpen_ = false;
  fe::WeakRef<fe::RenderTexture> strokeRender_;
  bool randomRotate_ = false;
  int randomRotateRange_ = 0;
  bool autoRotate_ = false;
  bool autoRotatePending_ = false;
  float sizeMin_ = 1, sizeMax_ = 1;
};

// Draws every path with two pens at once, each into its own render while a stroke is open; the
// canvas lays the two renders together. The second pen is a child of the first.
class QMPenDouble : public QMPen {
 public:
  static QMPenDouble* create(const char* brushFile, uint8_t opacity, const char* secondBrushFile);
  QMPenDouble() = default;  // use create

  void beginDrawContinuousLine() override;
  void endDrawContinuousLine() override;
  void drawLine(const fe::Vec2& from, const fe::Vec2& to) override;
  void drawBezier(const fe::Vec2& start, const fe::Vec2& control1, const fe::Vec2& control2,
                  const fe::Vec2& end) override;
  void drawQuadraticBezier(const fe::Vec2& start, const fe::Vec2& control,
                           const fe::Vec2& end) override;
  void setPenSize(float size) override;
  float getPenSize() const override;
  void setDrawStep(int step) override;
  bool isDoublePen() const override { return true; }

  QMPen* getSecondPen() const { return second_; }
  void setPenRender(fe::RenderTexture* first, fe::RenderTexture* second);

 private:
  bool init(const char* brushFile, uint8_t opacity, const char* secondBrushFile);

  QMPen* second_ = nullptr;  // a child
};
