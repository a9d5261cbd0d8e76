#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/layer/QMLayer.h"

namespace fe {
class Image;
class RenderTexture;
class Sprite;
}  // namespace fe
class QMPen;

// What the undo-changed event reports.
enum CanvasUndoType {
  kCanvasUndoCleared = 0,
  kCanvasUndoPushed = 1,
  kCanvasUndoUndone = 2,
  kCanvasUndoPushedDroppingOldest = 3,
};

// The painting surface: a layer of a fixed size in points that keeps its picture in a render
// texture and paints on it with a pen. Strokes come from its own touches or from scene code
// that forwards touches to doTouchBegan/Moved/Ended; a stroke can be collected and redrawn
// smoothed when the finger lifts, and recorded on a bounded undo stack of snapshots. Points are
// in the canvas's node space, which is the picture's.
class QMCanvas : public QMLayer {
 public:
  using StrokeCallback = std::function<void(QMCanvas*, fe::Touch*)>;
  using UndoCallback = std::function<void(QMCanvas*, CanvasUndoType)>;
  using UndoList = std::vector<fe::RefPtr<fe::Image>>;

  // A canvas of the size truncated to whole points; null when it cannot be made.
  static QMCanvas* create(float width, float height);
  QMCanvas();
  ~QMCanvas() override;
  bool init() override;

  // The game-wide switch shared with the pens (QMPen::setUseRenderQueueMode).
  static void setUseRenderQueueMode(bool on);
  static bool isUseRenderQueueMode();

  // --- Set-up ---
  // Rebuilds the renders and keeps the picture, centred.
  void setCanvasSize(int width, int height);
  fe::Size getCanvasSize() const;
  fe::RenderTexture* getRender() const { return render_.get(); }
  // The sprite that shows the picture.
  fe::Sprite* getCanvasSprite() const;
  // The pen becomes a child (z-order 100); the previous one leaves.
  void setPen(QMPen* pen);
  QMPen* getPen() const { return pen_; }
  void setTouchDrawEnabled(bool enabled, bool useTemporaryRender = false, bool recordPoints = false,
                           bool noDrawingWhileMoving = false);
  bool isTouchDrawEnabled() const { return touchDrawEnabled_; }
  void setTouchDrawOffset(const fe::Vec2& offset, bool inNodeSpace);
  fe::Vec2 getTouchDrawOffset() const { return touchDrawOffset_; }
  void setTouchDrawOutside(bool on) { touchDrawOutside_ = on; }
  void setTouchDrawFlipY(bool on) { flipY_ = on; }
  bool isTouchDrawFlipY() const { return flipY_; }
  // Strokes must start inside this rectangle (node space).
  void setCustomizeTouchRect(const fe::Rect& rect) { touchRect_ = rect; }
  void setOnTouchDrawBegan(StrokeCallback fn) { onDrawBegan_ = std::move(fn); }
  void setOnTouchDrawBeganAfter(StrokeCallback fn) { onDrawBeganAfter_ = std::move(fn); }
  void setOnTouchDrawEnd(StrokeCallback fn) { onDrawEnded_ = std::move(fn); }
  void setOnTouchDrawing(StrokeCallback fn) { onDrawing_ = std::move(fn); }
  void setOnUndoChanged(UndoCallback fn) { onUndoChanged_ = std::move(fn); }
  void setRandomCanvasColorArray(const std::vector<fe::Color3B>& colors) { randomColors_ = colors; }

  // --- Drawing ---
  // Straight colours 0 to 1.
  void clear(float r, float g, float b, float a);
  void clearWithRandomColor();
  // Bracket the pen calls below; without a pen they do nothing.
  void beginDraw();
  void endDraw();
  void beginDrawWithClear(float r, float g, float b, float a);
  void drawLine(const fe::Vec2& from, const fe::Vec2& to);
  void drawPoint(const fe::Vec2& p);
  void drawBezier(const fe::Vec2& start, const fe::Vec2& control1, const fe::Vec2& control2,
                  const fe::Vec2& end);
  void drawSmoothLine(const std::vector<fe::Vec2>& points, float tension);
  void beginContinuousLine(bool fromTouch);
  void endContinuousLine(bool fromTouch);
  // Draws the sprite at the position into the picture at once.
  void drawSprite(fe::Sprite* sprite, const fe::Vec2& position);
  void beginRenderVisit();
  void endRenderVisit(bool flush);
  // A new image of the picture, rows top first (autoreleased).
  fe::Image* getCanvasImageNew();
  // Into an image of the canvas's size, rows bottom first.
  bool readCanvasImage(fe::Image* image);
  const std::vector<fe::Vec2>& getTouchDrawPoints() const { return points_; }
  const std::vector<fe::Vec2>& getTouchDrawSmoothPoints() const { return smoothPoints_; }
  bool isTouchDrawing() const { return touchDrawing_; }

  // --- Strokes from touches (scenes call these directly too) ---
  void doTouchBegan(fe::Touch* touch);
  void doTouchMoved(fe::Touch* touch);
  void doTouchEnded(fe::Touch* touch);

  // --- Undo: a snapshot of the picture before each stroke ---
  // A given list is adopted. A maximum below 1 keeps no snapshots.
  void setEnableUndo(bool enable, int maximum, std::unique_ptr<UndoList> list = nullptr);
  bool isEnableUndo() const { return undo_ != nullptr; }
  bool isUndoAble() const { return undo_ && !undo_->empty(); }
  int getUndoSize() const { return undo_ ? static_cast<int>(undo_->size()) : 0; }
  void pushUndo();
  // False when there is nothing to undo.
  bool undo();
  void clearUndo(bool notify);
  void releaseUndoTextures();
  virtual void doEventUndoChanged(CanvasUndoType type);

  // The key points of a stroke: its ends and the sharpest point of every turn.
  static void computeBezierCurveKeyPoint(const std::vector<fe::Vec2>& points,
                                         std::vector<fe::Vec2>& keyPoints);

  // --- Cloning and hooks ---
  QMBase* clone(bool copyCallbacks, bool clonePlainChildren) override;
  void cloneTo(QMCanvas* target);
  bool touchBegan(fe::Touch* touch, fe::Event* event) override;
  void touchMoved(fe::Touch* touch, fe::Event* event) override;
  void touchEnded(fe::Touch* touch, fe::Event* event) override;
  void onEnter() override;
  void onExit() override;

 private:
  fe::RenderTexture* _createRender();
  void recreateRender(bool flip);
  void createTempRender();
  void recreateTempRender();
  void createPenRender();
  void recreatePenRender();
  void beginRender(fe::RenderTexture* render, const fe::Color4F* clearTo);
  void endRender(fe::RenderTexture* render);
  void clearRender(fe::RenderTexture* render);
  // Draws `render`'s picture into the main picture.
  void drawRenderInto(fe::RenderTexture* from, fe::RenderTexture* to);
  fe::Vec2 touchPoint(fe::Touch* touch) const;
  bool strokeGoesToTemp() const;

  fe::Vec2 lastPoint_;
  int width_ = 0, height_ = 0;
  fe::RefPtr<fe::RenderTexture> render_, tempRender_, penRender1_, penRender2_;
  QMPen* pen_ = nullptr;  // a child
  bool touchDrawing_ = false;
  bool touchDrawEnabled_ = false;
  bool recordPoints_ = false;
  bool useTempRender_ = false;
  bool noDrawingWhileMoving_ = false;
  bool touchDrawOutside_ = false;
  fe::Rect touchRect_;
  fe::Vec2 touchDrawOffset_;
  bool offsetInNodeSpace_ = true;
  bool flipY_ = false;
  std::vector<fe::Color3B> randomColors_;
  StrokeCallback onDrawBegan_, onDrawBeganAfter_, onDrawEnded_, onDrawing_;
  std::unique_ptr<UndoList> undo_;
  int undoMaximum_ = 0;
  UndoCallback onUndoChanged_;
  std::vector<fe::Vec2> points_, smoothPoints_;
  // What the open bracket of pen drawing began.
  fe::RenderTexture* drawTarget_ = nullptr;
  bool drawingDouble_ = false;
};
