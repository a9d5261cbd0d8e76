/*
 * Paints pen strokes into a render texture that holds the picture. A touch stroke runs from
 * doTouchBegan, which takes the undo snapshot and opens the pen's continuous line, through one
 * beginDraw/endDraw bracket per drawn move, to doTouchEnded, which closes the line. Depending on
 * the pen and the flags, the brackets draw straight into render_ or into tempRender_, which is
 * shown above it and may be merged into it at the end. Drawing can wait in the renderer's queue,
 * so the flushes between steps keep the results in order.
 */
#include "widgets/paint/QMCanvas.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "widgets/paint/QMPen.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
constexpr const char* kTag = "QMUtils";
// Bottom to top: the picture, the stroke in progress, the double pen's two renders, then the pen
// itself.
constexpr int kMainZ = 0, kTempZ = 10, kPenRenderZ1 = 98, kPenRenderZ2 = 99, kPenZ = 100;
// Recorded points closer than this to the last one are dropped.
constexpr float kMinPointDistance = 5;
// A stroke's turn of more than this many degrees after more than kKeyTravel points of travel
// makes a key point.
constexpr float kKeyTurn = 5;
constexpr float kKeyTravel = 10;

fe::Renderer* renderer() {
  return fe::Director::instance()->getRenderer();
}

float direction(const Vec2& from, const Vec2& to) {
  return QMUtils::radianToDegree(QMUtils::twoPointRadianNormal(&to, &from));
}
}  // namespace

QMCanvas* QMCanvas::create(float width, float height) {
  QMCanvas* canvas = fe::createDefault<QMCanvas>();
  if (canvas) canvas->setCanvasSize(static_cast<int>(width), static_cast<int>(height));
  return canvas;
}

QMCanvas::QMCanvas() {
  setTouchSwallowsTouches(true);
}

QMCanvas::~QMCanvas() = default;

bool QMCanvas::init() {
  if (!QMLayer::init()) return false;
  QMUtils::randomize();
  return true;
}

void QMCanvas::setUseRenderQueueMode(bool on) {
  QMPen::setUseRenderQueueMode(on);
}

bool QMCanvas::isUseRenderQueueMode() {
  return QMPen::isUseRenderQueueMode();
}

// --- Renders ---

void QMCanvas::setCanvasSize(int width, int height) {
  // A new canvas is 0 by 0, so asking for that size returns here too and leaves render_ null.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // This replaces a rectangle set with setCustomizeTouchRect, so a custom one has to be set after
  // the size.
  touchRect_ = fe::Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  setContentSize(fe::Size(static_cast<float>(width), static_cast<float>(height)));
  recreateRender(true);
}

fe::Size QMCanvas::getCanvasSize() const {
  return fe::Size(static_cast<float>(width_), static_cast<float>(height_));
}

fe::Sprite* QMCanvas::getCanvasSprite() const {
  return render_ ? render_->getSprite() : nullptr;
}

fe::RenderTexture* QMCanvas::_createRender() {
  fe::RenderTexture* render = fe::RenderTexture::create(width_, height_);
  if (!render) return nullptr;
  render->getTexture()->setAntiAliasTexParameters();
  clearRender(render);
  render->setAnchorPoint(Vec2(0.5f, 0.5f));
  render->setIgnoreAnchorPointForPosition(false);
  render->setPosition(static_cast<float>(width_ / 2), static_cast<float>(height_ / 2));
  return render;
}

void QMCanvas::recreateRender(bool flip) {
  // Keeps the old texture alive once its render is replaced, until the copy below has been
  // flushed.
  fe::RefPtr<fe::Texture2D> old;
  if (render_) {
    old = render_->getTexture();
    render_->removeFromParent();
  }
  render_ = _createRender();
  if (render_) addChild(render_.get(), kMainZ);
  if (old && render_) {
    // The old picture, centred on the new size.
    fe::Sprite* picture = fe::Sprite::createWithTexture(old.get());
    if (flip) picture->setScaleY(-1);
    // Growing from 100 by 100 to 200 by 100 puts the centre at (100, 50), so the old picture
    // covers x from 50 to 150. Shrinking cuts off what falls outside, and growing again does not
    // bring it back.
    picture->setPosition(static_cast<float>(width_ / 2), static_cast<float>(height_ / 2));
    beginRender(render_.get(), nullptr);
    picture->visit();
    endRender(render_.get());
    renderer()->flush();
  }
  recreateTempRender();
}

void QMCanvas::createTempRender() {
  if (tempRender_) return;
  tempRender_ = _createRender();
  if (!tempRender_) return;
  tempRender_->setVisible(false);
  addChild(tempRender_.get(), kTempZ);
}

void QMCanvas::recreateTempRender() {
  if (tempRender_) tempRender_->removeFromParent();
  tempRender_ = nullptr;
  createTempRender();
}

void QMCanvas::createPenRender() {
  if (penRender1_ && penRender2_) return;
  penRender1_ = _createRender();
  penRender2_ = _createRender();
  for (auto [render, z] :
       {std::pair{penRender1_.get(), kPenRenderZ1}, {penRender2_.get(), kPenRenderZ2}}) {
    if (!render) continue;
    render->setVisible(false);
    addChild(render, z);
  }
}

void QMCanvas::recreatePenRender() {
  for (auto* r : {penRender1_.get(), penRender2_.get()}) {
    if (r) r->removeFromParent();
  }
  penRender1_ = penRender2_ = nullptr;
  createPenRender();
}

// The mode is set for each bracket and endRender puts it back to true, so the game-wide switch
// counts only between the two calls. Without `clearTo` the drawing is added to what the render
// already holds.
void QMCanvas::beginRender(fe::RenderTexture* render, const fe::Color4F* clearTo) {
  render->setQueueRenderMode(isUseRenderQueueMode());
  if (clearTo) {
    render->beginWithClear(clearTo->r, clearTo->g, clearTo->b, clearTo->a);
  } else {
    render->begin();
  }
}

void QMCanvas::endRender(fe::RenderTexture* render) {
  render->end();
  render->setQueueRenderMode(true);
}

void QMCanvas::clearRender(fe::RenderTexture* render) {
  if (!render) return;
  // In immediate mode the clear could overtake commands still waiting in the renderer, which would
  // then draw over the cleared render.
  if (!isUseRenderQueueMode()) renderer()->flush();
  fe::Color4F clear(0, 0, 0, 0);
  beginRender(render, &clear);
  endRender(render);
}

// Adds `from` on top of what `to` holds. The picture is flipped because a render texture's rows
// are stored bottom first. The flush finishes the copy, so the caller may clear or hide `from`
// straight afterwards.
void QMCanvas::drawRenderInto(fe::RenderTexture* from, fe::RenderTexture* to) {
  if (!from || !to) return;
  fe::Sprite* picture = fe::Sprite::createWithTexture(from->getTexture());
  if (!picture) return;
  picture->setFlippedY(true);
  picture->setPosition(static_cast<float>(width_ / 2), static_cast<float>(height_ / 2));
  beginRender(to, nullptr);
  picture->visit();
  endRender(to);
  renderer()->flush();
}

// --- Set-up ---

void QMCanvas::setPen(QMPen* pen) {
  if (pen == pen_) return;
  // The canvas keeps only a bare pointer and relies on the child list to hold the pen, so this may
  // destroy the old one.
  if (pen_) pen_->removeFromParentAndCleanup(true);
  pen_ = pen;
  if (pen_) addChild(pen_, kPenZ);
}

void QMCanvas::setTouchDrawEnabled(bool enabled, bool useTemporaryRender, bool recordPoints,
                                   bool noDrawingWhileMoving) {
  touchDrawEnabled_ = enabled;
  useTempRender_ = useTemporaryRender;
  recordPoints_ = recordPoints;
  noDrawingWhileMoving_ = noDrawingWhileMoving;
}

void QMCanvas::setTouchDrawOffset(const Vec2& offset, bool inNodeSpace) {
  touchDrawOffset_ = offset;
  offsetInNodeSpace_ = inNodeSpace;
}

// --- Drawing ---

void QMCanvas::clear(float r, float g, float b, float a) {
  if (!render_) return;
  if (!isUseRenderQueueMode()) renderer()->flush();
  fe::Color4F color(r, g, b, a);
  beginRender(render_.get(), &color);
  endRender(render_.get());
}

void QMCanvas::clearWithRandomColor() {
  if (!randomColors_.empty()) {
    const fe::Color3B& c =
        randomColors_[QMUtils::randomInt(static_cast<int>(randomColors_.size()))];
    clear(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
    return;
  }
  constexpr float kScale = 1.0f / 2147483648.0f;  // lrand48 gives 31 bits
  // Converting to float can round the highest values up to 2147483648, so 1 itself can come out.
  float r = static_cast<float>(lrand48()) * kScale;
  float g = static_cast<float>(lrand48()) * kScale;
  float b = static_cast<float>(lrand48()) * kScale;
  clear(r, g, b, 1);
}

bool QMCanvas::strokeGoesToTemp() const {
  return pen_ && pen_->isDrawContinuousLine() && (recordPoints_ || useTempRender_);
}

// Chooses the render that takes the pen's output and remembers it, so that endDraw closes the same
// one even if the flags have changed by then. The choice depends on the pen's continuous-line
// state, so for a stroke beginContinuousLine has to come first.
void QMCanvas::beginDraw() {
  if (!pen_) return;
  if (pen_->isDoublePen() && pen_->isDrawContinuousLine()) {
    // The double pen draws into its two renders itself.
    for (auto* r : {penRender1_.get(), penRender2_.get()}) {
      if (r) r->setVisible(true);
    }
    drawingDouble_ = true;
    return;
  }
  drawingDouble_ = false;
  drawTarget_ = strokeGoesToTemp() ? tempRender_.get() : render_.get();
  if (drawTarget_) beginRender(drawTarget_, nullptr);
}

void QMCanvas::endDraw() {
  if (!pen_) return;
  if (drawingDouble_) {
    // The canvas does not clear the pen's renders between brackets, so each copy brings the
    // earlier drawing along. Without this clear, translucent parts would grow denser with every
    // move. The second render lands on top of the first.
    clearRender(tempRender_.get());
    drawRenderInto(penRender1_.get(), tempRender_.get());
    drawRenderInto(penRender2_.get(), tempRender_.get());
    for (auto* r : {penRender1_.get(), penRender2_.get()}) {
      if (r) r->setVisible(false);
    }
    drawingDouble_ = false;
  } else if (drawTarget_) {
    endRender(drawTarget_);
    drawTarget_ = nullptr;
  }
  // Every bracket reaches the picture before the next starts, and the stamps can be used again.
  if (isUseRenderQueueMode()) renderer()->flush();
  pen_->resetBatchIndex();
}

void QMCanvas::beginDrawWithClear(float r, float g, float b, float a) {
  clear(r, g, b, a);
  beginDraw();
}

// This and the other pen calls use pen_ unchecked, so a pen must be set before them.
void QMCanvas::drawLine(const Vec2& from, const Vec2& to) {
  pen_->drawLine(from, to);
}

void QMCanvas::drawPoint(const Vec2& p) {
  pen_->drawLine(p, p);
}

void QMCanvas::drawBezier(const Vec2& start, const Vec2& control1, const Vec2& control2,
                          const Vec2& end) {
  pen_->drawBezier(start, control1, control2, end);
}

void QMCanvas::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
  pen_->drawSmoothLine(points, tension);
}

// Clears what the last stroke left in the extra renders before the pen opens its line. A touch
// stroke with a single pen and neither flag set needs no extra render and goes straight into the
// picture.
void QMCanvas::beginContinuousLine(bool fromTouch) {
  const bool doublePen = pen_->isDoublePen();
  if (doublePen) {
    createPenRender();
    clearRender(penRender1_.get());
    clearRender(penRender2_.get());
    static_cast<QMPenDouble*>(pen_)->setPenRender(penRender1_.get(), penRender2_.get());
  }
  if (doublePen || !fromTouch || useTempRender_ || recordPoints_) {
    createTempRender();
    clearRender(tempRender_.get());
    if (tempRender_) tempRender_->setVisible(true);
  }
  pen_->beginDrawContinuousLine();
}

void QMCanvas::endContinuousLine(bool fromTouch) {
  const bool doublePen = pen_->isDoublePen();
  if (tempRender_ && tempRender_->isVisible()) {
    if (!fromTouch) {
      drawRenderInto(tempRender_.get(), render_.get());
    } else {
      if (recordPoints_ && !useTempRender_) {
        // Redraw the stroke as one smooth curve through its key points.
        pen_->restorePenColor();
        computeBezierCurveKeyPoint(points_, smoothPoints_);
        // The line is closed and reopened so that the redraw starts as a new stroke; it must be
        // open again before beginDraw chooses its target. The renders are then cleared because the
        // curve replaces the raw stroke.
        pen_->endDrawContinuousLine();
        pen_->beginDrawContinuousLine();
        if (doublePen) {
          clearRender(penRender1_.get());
          clearRender(penRender2_.get());
        }
        clearRender(tempRender_.get());
        beginDraw();
        drawSmoothLine(smoothPoints_, 0);
        endDraw();
      }
      // With useTempRender_ a touch stroke is not copied and disappears with the temporary render;
      // otherwise it becomes part of the picture here.
      if (!useTempRender_) drawRenderInto(tempRender_.get(), render_.get());
    }
    tempRender_->setVisible(false);
  }
  if (pen_->isPenAutoRotate()) {
    // The pen may stamp once more as the stroke closes.
    beginDraw();
    pen_->endDrawContinuousLine();
    endDraw();
  } else {
    pen_->endDrawContinuousLine();
  }
  if (doublePen) static_cast<QMPenDouble*>(pen_)->setPenRender(nullptr, nullptr);
}

void QMCanvas::drawSprite(fe::Sprite* sprite, const Vec2& position) {
  if (!sprite || !render_) return;
  sprite->setPosition(position);
  beginRender(render_.get(), nullptr);
  sprite->visit();
  endRender(render_.get());
  renderer()->flush();
}

void QMCanvas::beginRenderVisit() {
  if (render_) beginRender(render_.get(), nullptr);
}

void QMCanvas::endRenderVisit(bool flush) {
  if (!render_) return;
  endRender(render_.get());
  if (flush) renderer()->flush();
}

fe::Image* QMCanvas::getCanvasImageNew() {
  return render_ ? render_->newImage(true) : nullptr;
}

bool QMCanvas::readCanvasImage(fe::Image* image) {
  return render_ && render_->readImage(image);
}

// --- Strokes ---

Vec2 QMCanvas::touchPoint(fe::Touch* touch) const {
  // A node-space offset is added after the conversion and a world one before it, so the canvas's
  // scale acts on the latter: on a canvas scaled by 2, a world offset of 40 moves the point by 20.
  // The flip comes last: with a height of 300, y = 100 becomes 200.
  Vec2 p = offsetInNodeSpace_ ? convertTouchToNodeSpace(touch) + touchDrawOffset_
                              : convertToNodeSpace(touch->getLocation() + touchDrawOffset_);
  if (flipY_) p.y = static_cast<float>(height_) - p.y;
  return p;
}

void QMCanvas::doTouchBegan(fe::Touch* touch) {
  if (!pen_ || !touch) return;
  // A callback may let go of the canvas; this reference keeps it alive until the method returns.
  fe::RefPtr<QMCanvas> hold(this);
  touchDrawing_ = true;
  Vec2 p = touchPoint(touch);
  // Callbacks run from a copy, so one that replaces itself does not destroy the function being
  // run.
  if (auto fn = onDrawBegan_) fn(this, touch);
  // Taken after the callback and before the first stamp, so undo removes the stroke but keeps what
  // the callback painted.
  if (undo_) pushUndo();
  lastPoint_ = p;
  if (recordPoints_) {
    points_.clear();
    smoothPoints_.clear();
    points_.push_back(p);
    pen_->backupPenColor();
  }
  beginContinuousLine(true);
  beginDraw();
  drawPoint(lastPoint_);
  endDraw();
  if (auto fn = onDrawBeganAfter_) fn(this, touch);
}

void QMCanvas::doTouchMoved(fe::Touch* touch) {
  if (!pen_ || !touch || noDrawingWhileMoving_) return;
  fe::RefPtr<QMCanvas> hold(this);
  Vec2 p = touchPoint(touch);
  if (recordPoints_) {
    // lastPoint_ is left alone, so short moves add up: with steps of 3 points along a line the
    // first is dropped, and the second, now 6 away, is drawn from the last kept point.
    if (p.distance(lastPoint_) < kMinPointDistance) return;
    points_.push_back(p);
  }
  beginDraw();
  drawLine(lastPoint_, p);
  endDraw();
  lastPoint_ = p;
  if (auto fn = onDrawing_) fn(this, touch);
}

void QMCanvas::doTouchEnded(fe::Touch* touch) {
  if (!pen_) return;
  fe::RefPtr<QMCanvas> hold(this);
  endContinuousLine(true);
  if (auto fn = onDrawEnded_) fn(this, touch);
  // Cleared last, so isTouchDrawing is still true inside the callback.
  touchDrawing_ = false;
}

// Takes the direction from an anchor to the next point as reference. Once a later point lies far
// enough off it, the sharpest corner since the reference becomes a key point and the search
// restarts from the current point. For example (0,0), (10,0), (20,0), (20,10), (20,20) give (0,0),
// (20,0), (20,20): at (20,10) the direction is about 27 degrees off after 30 points of travel.
void QMCanvas::computeBezierCurveKeyPoint(const std::vector<Vec2>& points,
                                          std::vector<Vec2>& keyPoints) {
  keyPoints.clear();
  if (points.size() < 3) {
    keyPoints = points;
    return;
  }
  keyPoints.push_back(points.front());
  Vec2 anchor = points.front();
  bool hasReference = false;
  float reference = 0;
  size_t referenceIndex = 0;
  float travel = 0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    travel += points[i].distance(points[i - 1]);
    float d = direction(anchor, points[i]);
    if (!hasReference) {
      hasReference = true;
      reference = d;
      referenceIndex = i;
      continue;
    }
    if (QMUtils::subDegree(d, reference) > kKeyTurn && travel > kKeyTravel) {
      size_t sharpest = i;
      float smallest = 999;
      for (size_t j = referenceIndex + 1; j < i; ++j) {
        // The angle between the way back to the previous point and the way on to the next: about
        // 180 on a straight run, so the smallest is the sharpest corner.
        float turn = QMUtils::subDegree(direction(points[j], points[j - 1]),
                                        direction(points[j], points[j + 1]));
        if (turn < smallest) {
          smallest = turn;
          sharpest = j;
        }
      }
      keyPoints.push_back(points[sharpest]);
      anchor = points[i];
      travel = 0;
      hasReference = false;
    }
  }
  keyPoints.push_back(points.back());
}

// --- Undo ---

void QMCanvas::setEnableUndo(bool enable, int maximum, std::unique_ptr<UndoList> list) {
  // Enabling again without a list empties the current stack. None of these paths sends the
  // undo-changed event.
  if (!enable) {
    undo_.reset();
  } else if (list) {
    undo_ = std::move(list);
  } else if (undo_) {
    undo_->clear();
  } else {
    undo_ = std::make_unique<UndoList>();
    undo_->reserve(static_cast<size_t>(std::max(0, maximum)));
  }
  undoMaximum_ = maximum;
}

void QMCanvas::pushUndo() {
  if (!undo_ || !render_) return;
  // No room at all: nothing is kept, and nothing is dropped.
  if (undoMaximum_ < 1) return;
  bool dropped = false;
  // An adopted list can be several over: with a maximum of 3 and 5 snapshots, three are dropped,
  // leaving 2, and the new one makes 3. One event covers them all.
  while (static_cast<int>(undo_->size()) >= undoMaximum_) {
    undo_->erase(undo_->begin());
    dropped = true;
    FE_LOGD(kTag, "%s: %s %d", "pushUndo", "pop first:", static_cast<int>(undo_->size()));
  }
  // Kept unflipped, in the texture's own row order, since undo loads it straight back into the
  // texture.
  fe::Image* image = render_->newImage(false);
  if (!image) {
    FE_LOGD(kTag, "%s: %s", "pushUndo", "get render image failed.");
    return;
  }
  undo_->emplace_back(image);
  doEventUndoChanged(dropped ? kCanvasUndoPushedDroppingOldest : kCanvasUndoPushed);
  FE_LOGD(kTag, "%s: %s %d", "pushUndo", "push undo:", static_cast<int>(undo_->size()));
}

bool QMCanvas::undo() {
  if (!isUndoAble() || !render_) return false;
  FE_LOGD(kTag, "%s: %s %d", "undo", "undo:", static_cast<int>(undo_->size()));
  // Strokes still in the queue belong before the restored picture.
  renderer()->flush();
  render_->getTexture()->qm_replaceTextureFromImage(undo_->back().get());
  render_->getTexture()->setAntiAliasTexParameters();
  render_->qm_renderTextureChanged();
  // Removed only after the texture has taken it, since the list may hold the last reference, and
  // before the event, so the callback sees the new size.
  undo_->pop_back();
  doEventUndoChanged(kCanvasUndoUndone);
  return true;
}

void QMCanvas::clearUndo(bool notify) {
  if (!undo_) return;
  undo_->clear();
  if (notify) doEventUndoChanged(kCanvasUndoCleared);
}

void QMCanvas::releaseUndoTextures() {
  // Drops the stack itself, so undo stays off until setEnableUndo is called again; clearUndo only
  // empties it.
  undo_.reset();
}

void QMCanvas::doEventUndoChanged(CanvasUndoType type) {
  if (auto fn = onUndoChanged_) fn(this, type);
}

// --- Cloning and hooks ---

void QMCanvas::cloneTo(QMCanvas* target) {
  if (!target || !target->render_ || !render_) return;
  fe::Sprite* picture = fe::Sprite::createWithTexture(render_->getTexture());
  picture->setScaleY(-1);
  picture->setPosition(target->getContentSize().width / 2, target->getContentSize().height / 2);
  fe::Color4F clear(0, 0, 0, 0);
  target->beginRender(target->render_.get(), &clear);
  picture->visit();
  target->endRender(target->render_.get());
  renderer()->flush();
  target->setPen(pen_ ? pen_->clone() : nullptr);
}

QMBase* QMCanvas::clone(bool copyCallbacks, bool clonePlainChildren) {
  QMCanvas* copy = QMCanvas::create(static_cast<float>(width_), static_cast<float>(height_));
  if (!copy) return nullptr;
  copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
  QMBase::copyProperties(this, copy, copyCallbacks);
  cloneTo(copy);
  copy->setTouchDrawEnabled(touchDrawEnabled_, useTempRender_, recordPoints_,
                            noDrawingWhileMoving_);
  copy->setTouchDrawOffset(touchDrawOffset_, true);
  copy->flipY_ = flipY_;
  copy->touchDrawOutside_ = touchDrawOutside_;
  // With undo on, the copy starts with an empty stack of the same maximum; the snapshots stay with
  // the source.
  copy->setEnableUndo(undo_ != nullptr, undoMaximum_);
  copy->touchRect_ = touchRect_;
  if (copyCallbacks) {
    copy->onDrawBegan_ = onDrawBegan_;
    copy->onDrawBeganAfter_ = onDrawBeganAfter_;
    copy->onDrawEnded_ = onDrawEnded_;
    copy->onDrawing_ = onDrawing_;
    copy->onUndoChanged_ = onUndoChanged_;
  }
  QMBase::cloneSubNodes(this, copy, copyCallbacks, clonePlainChildren);
  return copy;
}

bool QMCanvas::touchBegan(fe::Touch* touch, fe::Event* event) {
  // touchDrawing_ turns a second finger away until the current stroke has ended.
  if (!touchDrawEnabled_ || !isEnabled() || touchDrawing_) return false;
  // The rectangle is tested against the point with offset and flip applied, which is where the
  // stroke would start.
  if (!touchDrawOutside_ && !touchRect_.containsPoint(touchPoint(touch))) return false;
  fe::RefPtr<QMCanvas> hold(this);
  QMLayer::touchBegan(touch, event);
  doTouchBegan(touch);
  return true;
}

void QMCanvas::touchMoved(fe::Touch* touch, fe::Event* event) {
  if (!touchDrawEnabled_) return;
  fe::RefPtr<QMCanvas> hold(this);
  QMLayer::touchMoved(touch, event);
  doTouchMoved(touch);
}

void QMCanvas::touchEnded(fe::Touch* touch, fe::Event* event) {
  if (!touchDrawEnabled_) return;
  fe::RefPtr<QMCanvas> hold(this);
  QMLayer::touchEnded(touch, event);
  doTouchEnded(touch);
}

void QMCanvas::onEnter() {
  QMLayer::onEnter();
  addTouchEventListener(true, false);
}

void QMCanvas::onExit() {
  // Undoes onEnter in reverse order, so the canvas listens for touches only while it is in the
  // scene.
  removeTouchEventListener();
  QMLayer::onExit();
}
