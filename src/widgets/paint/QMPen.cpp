/*
 * Turns lines, curves and point lists into rows of brush stamps. Every path ends up in _drawLine,
 * which places stamps one draw step apart, and _visitSprite, which gives a stamp its position,
 * colour, rotation and size and draws it. beginDraw and endDraw bracket each path; inside an open
 * stroke the last stamp's position survives between paths, so spacing runs on across them. With
 * the render queue on, each stamp needs its own sprite from a pool until resetBatchIndex is
 * called; with it off, one sprite serves for all.
 */
#include "widgets/paint/QMPen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/render/GL.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {
// Shared by all pens. nextStamp and QMPenSprite::draw both read it, and they must agree: one
// sprite can be reused only if each stamp is flushed at once.
bool gUseRenderQueue = true;

// A new path starts from nowhere: its first line begins where it is drawn.
constexpr fe::Vec2 kNoPoint{-99999, -99999};
// Curves are cut into pieces of about this many points of their control polygon.
constexpr int kCurvePiece = 4;

constexpr fe::BlendFunc kEraser{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};

// The direction from `from` to `to`, counter-clockwise degrees in [0, 360).
float directionDegrees(const fe::Vec2& from, const fe::Vec2& to) {
  return QMUtils::radianToDegree(QMUtils::twoPointRadianNormal(&to, &from));
}

// The tolerance is about 0.0000001, less than the gap between neighbouring floats from 2 upward,
// so there it amounts to exact equality. A loop should repeat its first point exactly.
bool nearlyEqual(const fe::Vec2& a, const fe::Vec2& b) {
  constexpr float eps = std::numeric_limits<float>::epsilon();
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

// The control points before and after p1 on a smooth curve from p0 through p1 to p2.
void computeControlPoint(const fe::Vec2& p0, const fe::Vec2& p1, const fe::Vec2& p2, float tension,
                         fe::Vec2& before, fe::Vec2& after) {
  double x = tension;
  if (x == 0) {
    // The corner at p1 sets the tension: 60 degrees gives 45 / 90 / 3 = 1/6. At 15 or less both
    // control points fall on p1 and the corner stays sharp.
    float a = QMUtils::subDegree(directionDegrees(p1, p0), directionDegrees(p1, p2));
    if (a <= 15) {
      x = 0;
    } else if (a >= 135) {
      x = 1.0 / 3.0;
    } else {
      // Divided by 90 although the ramp ends at 135: it passes 1/3 at 105 degrees on purpose.
      x = (a - 15) / 90.0 / 3.0;
    }
  }
  double d1 = std::hypot(double(p1.x) - p0.x, double(p1.y) - p0.y);
  double d2 = std::hypot(double(p2.x) - p1.x, double(p2.y) - p1.y);
  if (d1 + d2 == 0) {
    // Three points on one spot: the curve only touches it.
    before = after = p1;
    return;
  }
  // Splits the tension by distance, so the nearer neighbour gets the shorter handle. For (0, 0),
  // (10, 0), (40, 0) and tension 1/3, t is 1/12: before is about (6.67, 0) and after is (20, 0).
  // Both lie on a line through p1 parallel to the chord, so the curve has no kink there.
  double t = x * d1 / (d1 + d2);
  fe::Vec2 chord = p0 - p2;
  before = p1 + chord * static_cast<float>(t);
  after = p1 - chord * static_cast<float>(x - t);
}

// The channels go through int so that a falling one works: 200 to 100 at step 1 of 4 gives 175.
// steps must not be 0, and step must stay within 0 to steps to keep the result between the two
// colours.
fe::Color3B mix(const fe::Color3B& a, const fe::Color3B& b, int step, int steps) {
  auto channel = [&](int from, int to) {
    return static_cast<uint8_t>(from + (to - from) * step / steps);
  };
  return fe::Color3B(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b));
}
}  // namespace

// --- QMPenSprite ---

QMPenSprite* QMPenSprite::create(const std::string& file) {
  return fe::createWith<QMPenSprite>([&](QMPenSprite& s) { return s.initWithFile(file); });
}

QMPenSprite* QMPenSprite::createWithTexture(fe::Texture2D* texture) {
  return fe::createWith<QMPenSprite>([&](QMPenSprite& s) { return s.initWithTexture(texture); });
}

void QMPenSprite::draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) {
  fe::Sprite::draw(renderer, transform, flags);
  // Immediate mode: the quad reaches the bound target before the next stamp moves this sprite.
  if (!QMPen::isUseRenderQueueMode()) renderer->flush();
}

// --- QMPen: creation and settings ---

QMPen* QMPen::create(const char* brushFile) {
  return fe::createWith<QMPen>([&](QMPen& p) { return p.init(brushFile); });
}

QMPen::~QMPen() = default;

bool QMPen::init(const char* brushFile) {
  brushFile_ = brushFile ? brushFile : "";
  mainStamp_ = QMPenSprite::create(brushFile_);
  if (!mainStamp_) return false;
  stamps_.emplace_back(mainStamp_);
  setAnchorPoint(fe::Vec2(0.5f, 0.5f));
  setIgnoreAnchorPointForPosition(false);
  return true;
}

void QMPen::setUseRenderQueueMode(bool on) {
  gUseRenderQueue = on;
}

bool QMPen::isUseRenderQueueMode() {
  return gUseRenderQueue;
}

// Reaches only stamps that exist already; nextStamp copies the settings of the main stamp into
// those made later. A new per-stamp setting needs both.
void QMPen::applyToStamps(const std::function<void(QMPenSprite*)>& fn) {
  for (auto& s : stamps_) fn(s.get());
}

void QMPen::setPenSize(float size) {
  // Equal limits switch off the random scale in _visitSprite, which would otherwise overwrite this
  // size.
  sizeMin_ = sizeMax_ = size;
  applyToStamps([size](QMPenSprite* s) { s->setScale(size); });
}

float QMPen::getPenSize() const {
  return mainStamp_->getScale();
}

void QMPen::setRandomPenSize(float min, float max) {
  sizeMin_ = min;
  sizeMax_ = max;
  if (min == max) setPenSize(min);
}

int QMPen::getPenTextureSize() const {
  const fe::Size& s = mainStamp_->getContentSize();
  return static_cast<int>(std::max(s.width, s.height) * mainStamp_->getScale());
}

void QMPen::setPenColor(const fe::Color3B& color) {
  applyToStamps([&](QMPenSprite* s) { s->setColor(color); });
}

fe::Color3B QMPen::getPenColor() const {
  return mainStamp_->getColor();
}

void QMPen::setPenOpacity(uint8_t opacity) {
  applyToStamps([opacity](QMPenSprite* s) { s->setOpacity(opacity); });
}

uint8_t QMPen::getPenOpacity() const {
  return mainStamp_->getOpacity();
}

void QMPen::setPenColorArray(const std::vector<fe::Color3B>& colors) {
  colors_ = colors;
}

void QMPen::setSmoothPenColorEveryPoint(bool on, int stepsPerColor) {
  smoothColorEveryPoint_ = on;
  // At least one stamp from one colour to the next.
  stepsPerColor_ = std::max(1, stepsPerColor);
  // Must follow the line above, since the random step is drawn from the new stepsPerColor_.
  if (on) randomSmoothPenColor();
}

fe::Color3B QMPen::getPenRandomColor() const {
  if (!colors_.empty()) return colors_[QMUtils::randomInt(static_cast<int>(colors_.size()))];
  auto channel = [] { return static_cast<uint8_t>(QMUtils::randomInt(256)); };
  // Separate variables fix the order in which the random numbers are taken; calls inside the
  // constructor's parentheses would have no set order.
  uint8_t r = channel(), g = channel(), b = channel();
  return fe::Color3B(r, g, b);
}

void QMPen::randomPenColor() {
  if (smoothColorEveryPoint_) {
    randomSmoothPenColor();
  } else {
    setPenColor(getPenRandomColor());
  }
}

void QMPen::randomSmoothPenColor() {
  smoothIndex_ = QMUtils::randomInt(static_cast<int>(colors_.size()));
  smoothStep_ = QMUtils::randomInt(stepsPerColor_);
}

fe::Color3B QMPen::glideColor() const {
  if (colors_.empty()) return fe::Color3B::WHITE;
  const int count = static_cast<int>(colors_.size());
  // setPenColorArray leaves the glide's place alone, so the index may lie past the end of a
  // shorter new list.
  const int index = std::clamp(smoothIndex_, 0, count - 1);
  return mix(colors_[index], colors_[(index + 1) % count], smoothStep_, stepsPerColor_);
}

fe::Color3B QMPen::getNextSmoothPenColor() {
  if (colors_.empty()) return fe::Color3B::WHITE;
  // With 4 steps the step runs 1, 2, 3, 4 and then 0 at the next entry. Step 4 of one entry and
  // step 0 of the next are the same colour, so two stamps in a row share it.
  if (++smoothStep_ > stepsPerColor_) {
    smoothStep_ = 0;
    smoothIndex_ = (smoothIndex_ + 1) % static_cast<int>(colors_.size());
  }
  return glideColor();
}

void QMPen::setSmoothPenColor(int64_t index, int64_t step) {
  const int64_t steps = stepsPerColor_;
  const int64_t count = static_cast<int64_t>(colors_.size());
  if (std::llabs(step) > steps && count > 0) {
    // Whole entries move from step into index: with 3 colours and 10 steps, index 0 and step 25
    // become index 2 and step 5. The second remainder is there because % keeps the sign of a
    // negative index.
    index = ((index + step / steps) % count + count) % count;
    step %= steps;
    if (step <= 0) step += steps;
  }
  smoothIndex_ = static_cast<int>(index);
  smoothStep_ = static_cast<int>(step);
  if (!colors_.empty()) setPenColor(glideColor());
}

void QMPen::backupPenColor() {
  // There is one slot, so a second backup replaces the first. The colour is the main stamp's,
  // which the random and gliding modes change as they draw.
  savedColor_ = getPenColor();
  savedSmoothIndex_ = smoothIndex_;
  savedSmoothStep_ = smoothStep_;
}

void QMPen::restorePenColor() {
  setPenColor(savedColor_);
  smoothIndex_ = savedSmoothIndex_;
  smoothStep_ = savedSmoothStep_;
}

void QMPen::setPenRotate(float degrees) {
  applyToStamps([degrees](QMPenSprite* s) { s->setRotation(degrees); });
}

float QMPen::getPenRotation() const {
  return mainStamp_->getRotation();
}

void QMPen::setRandomPenRotate(bool on, int range) {
  randomRotate_ = on;
  randomRotateRange_ = range;
}

void QMPen::setPenBlendMode(const fe::BlendFunc& blend) {
  applyToStamps([&](QMPenSprite* s) { s->setBlendFunc(blend); });
}

fe::BlendFunc QMPen::getPenBlendMode() const {
  return mainStamp_->getBlendFunc();
}

void QMPen::setPenEraserMode(bool on) {
  // Turning the eraser off sets premultiplied blending, not whatever mode was set before.
  setPenBlendMode(on ? kEraser : fe::BlendFunc::ALPHA_PREMULTIPLIED);
}

void QMPen::setAntiAliasTexParameters() {
  if (fe::Texture2D* t = mainStamp_->getTexture()) t->setAntiAliasTexParameters();
}

void QMPen::setDrawStep(int step) {
  // _drawLine advances by this distance, and with 0 its loop would not end.
  if (step > 0) drawStep_ = step;
}

QMPen* QMPen::clone() {
  QMPen* pen = QMPen::create(brushFile_.c_str());
  if (!pen) return nullptr;
  pen->setPenSize(getPenSize());
  // Copied after setPenSize, which sets both limits to one value and would wipe out a random
  // range.
  pen->sizeMin_ = sizeMin_;
  pen->sizeMax_ = sizeMax_;
  pen->setPenColor(getPenColor());
  pen->setPenOpacity(getPenOpacity());
  pen->setPenRotate(getPenRotation());
  pen->setPenBlendMode(getPenBlendMode());
  pen->setDrawStep(drawStep_);
  return pen;
}

// --- QMPen: brackets and strokes ---

void QMPen::beginDraw() {
  if (fe::RenderTexture* render = strokeRender_.get(); render && strokeOpen_) {
    render->setQueueRenderMode(gUseRenderQueue);
    render->begin();
  }
  // Outside a stroke the depth goes from 0 to 1, so every call starts a new path. An open stroke
  // already holds depth 1, so calls inside it keep firstStep_ and lastPoint_ from the path before.
  if (stepDepth_++ == 0) {
    firstStep_ = true;
    lastPoint_ = kNoPoint;
  }
}

void QMPen::endDraw() {
  // This tests the same condition as beginDraw, so the render and strokeOpen_ must not change in
  // between, or begin and end would not pair up.
  if (fe::RenderTexture* render = strokeRender_.get(); render && strokeOpen_) {
    render->end();
    render->setQueueRenderMode(true);
  }
  --stepDepth_;
}

void QMPen::beginDrawContinuousLine() {
  strokeOpen_ = true;
  autoRotatePending_ = autoRotate_;
  // The stroke holds the outermost bracket, so its paths join up.
  stepDepth_ = 1;
  firstStep_ = true;
  lastPoint_ = kNoPoint;
}

void QMPen::endDrawContinuousLine() {
  if (autoRotatePending_) {
    // The stroke never moved a whole step: one stamp, turned a little up and to the right.
    beginDraw();
    fe::Vec2 towards = lastPoint_ + fe::Vec2(static_cast<float>(QMUtils::randomInt(10)),
                                             static_cast<float>(QMUtils::randomInt(10)));
    _visitSprite(lastPoint_, lastPoint_, towards);
    endDraw();
    autoRotatePending_ = false;
  }
  // Cleared only after the closing stamp, because beginDraw and endDraw use the stroke's render
  // only while this is set.
  strokeOpen_ = false;
  --stepDepth_;
}

void QMPen::drawLine(const fe::Vec2& from, const fe::Vec2& to) {
  beginDraw();
  _drawLine(from, to);
  endDraw();
}

void QMPen::drawBezier(const fe::Vec2& start, const fe::Vec2& control1, const fe::Vec2& control2,
                       const fe::Vec2& end) {
  beginDraw();
  _drawBezier(start, control1, control2, end);
  endDraw();
}

void QMPen::drawQuadraticBezier(const fe::Vec2& start, const fe::Vec2& control,
                                const fe::Vec2& end) {
  beginDraw();
  _drawQuadraticBezier(start, control, end);
  endDraw();
}

// Draws through the virtual path methods, so a double pen sends each piece to both pens without
// overriding this one. Outside an open stroke each piece is a path of its own and starts its
// spacing afresh.
void QMPen::drawSmoothLine(const std::vector<fe::Vec2>& points, float tension) {
  const size_t n = points.size();
  if (n == 0) return;
  if (n == 1) return drawLine(points[0], points[0]);
  if (n == 2) return drawLine(points[0], points[1]);

  if (nearlyEqual(points.front(), points.back())) {
    // A loop: every point has both neighbours, the one before the first being the last but one.
    std::vector<fe::Vec2> before(n), after(n);
    for (size_t i = 0; i + 1 < n; ++i) {
      const fe::Vec2& prev = i == 0 ? points[n - 2] : points[i - 1];
      computeControlPoint(prev, points[i], points[i + 1], tension, before[i], after[i]);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
      // The last piece ends on the repeated first point, so it takes that point's control.
      const fe::Vec2& nextBefore = i + 2 == n ? before[0] : before[i + 1];
      drawBezier(points[i], after[i], nextBefore, points[i + 1]);
    }
    return;
  }

  std::vector<fe::Vec2> before(n), after(n);
  for (size_t i = 1; i + 1 < n; ++i) {
    computeControlPoint(points[i - 1], points[i], points[i + 1], tension, before[i], after[i]);
  }
  // The end points have a neighbour on one side only and get no control point, so the first and
  // last pieces are quadratic. Three points give just these two; a fourth adds one cubic between
  // them.
  drawQuadraticBezier(points[0], before[1], points[1]);
  for (size_t i = 1; i + 2 < n; ++i) drawBezier(points[i], after[i], before[i + 1], points[i + 1]);
  drawQuadraticBezier(points[n - 2], after[n - 2], points[n - 1]);
}

// --- QMPen: stamping ---

bool QMPen::_drawLine(const fe::Vec2& from, const fe::Vec2& to) {
  // Distances count from the last stamp, and `from` matters only for a new path. With step 5 and
  // the last stamp at (0, 0), a line to (12, 0) stamps at 5 and 10; the remaining 2 count towards
  // the next line. Returns false when nothing moved.
  fe::Vec2 start = lastPoint_;
  if (firstStep_) start = lastPoint_ = from;
  const float d = start.distance(to);
  const float step = static_cast<float>(drawStep_);
  if (d < step) {
    // The path waits until it has moved a whole step, except for a new path's first stamp.
    if (!firstStep_) return false;
    if (!autoRotate_) _visitSprite(to, lastPoint_, to);
    lastPoint_ = to;
  } else {
    // An auto-rotating pen has no direction yet at the start point, so it begins one step along.
    // In a stroke, the start is stamped below once the first step gives the direction.
    const float t0 = firstStep_ && !autoRotate_ ? 0 : step;
    for (int k = 0;; ++k) {
      // Computed from k rather than summed, so rounding errors do not build up along a long line.
      // d is at least one step here, so dividing by it is sound.
      float t = t0 + step * static_cast<float>(k);
      if (t > d) break;
      fe::Vec2 p = start + (to - start) * (t / d);
      if (autoRotatePending_) {
        _visitSprite(start, start, p);
        autoRotatePending_ = false;
      }
      _visitSprite(p, lastPoint_, p);
      lastPoint_ = p;
    }
  }
  firstStep_ = false;
  return true;
}

void QMPen::_drawBezier(const fe::Vec2& p0, const fe::Vec2& c1, const fe::Vec2& c2,
                        const fe::Vec2& p3) {
  // A control polygon 50 long gives 12 pieces. Below 4 there are none, the division by n is
  // skipped, and the closing line alone draws the curve.
  const int n = static_cast<int>(p0.distance(c1) + c1.distance(c2) + c2.distance(p3)) / kCurvePiece;
  fe::Vec2 prev = p0;
  float u = 0;
  for (int i = 0; i < n; ++i) {
    float v = 1 - u;
    fe::Vec2 b = p0 * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + p3 * (u * u * u);
    if (_drawLine(prev, b)) prev = b;
    u += 1.0f / static_cast<float>(n);
  }
  _drawLine(prev, p3);
}

void QMPen::_drawQuadraticBezier(const fe::Vec2& p0, const fe::Vec2& control, const fe::Vec2& p2) {
  // Raises the curve to a cubic: from (0, 0) by control (30, 30) to (60, 0) the controls become
  // (20, 20) and (40, 20).
  fe::Vec2 c1 = p0 + (control - p0) * (2.0f / 3.0f);
  fe::Vec2 c2 = c1 + (p2 - p0) / 3.0f;
  _drawBezier(p0, c1, c2, p2);
}

QMPenSprite* QMPen::nextStamp() {
  // Immediate mode draws each stamp at once, so one sprite serves them all.
  if (!gUseRenderQueue) return mainStamp_;
  // After a reset the index is -1, so the first stamp is the main one. The pool grows by one when
  // it runs out and does not shrink; without resets every stamp drawn would add a sprite.
  ++poolIndex_;
  if (poolIndex_ < static_cast<int>(stamps_.size())) return stamps_[poolIndex_].get();
  QMPenSprite* stamp = QMPenSprite::createWithTexture(mainStamp_->getTexture());
  stamp->setScale(mainStamp_->getScaleX(), mainStamp_->getScaleY());
  stamp->setOpacity(mainStamp_->getOpacity());
  stamp->setColor(mainStamp_->getColor());
  stamp->setRotation(mainStamp_->getRotation());
  stamp->setBlendFunc(mainStamp_->getBlendFunc());
  stamps_.emplace_back(stamp);
  return stamp;
}

void QMPen::_visitSprite(const fe::Vec2& position, const fe::Vec2& from, const fe::Vec2& to) {
  QMPenSprite* stamp = nextStamp();
  stamp->setPosition(position);
  // Random colour wins over the glide, and random rotation over auto-rotation. Sprites are reused,
  // so whatever is not set here keeps its earlier value.
  if (randomColorEveryPoint_) {
    stamp->setColor(getPenRandomColor());
  } else if (smoothColorEveryPoint_) {
    stamp->setColor(getNextSmoothPenColor());
  }
  if (randomRotate_) {
    // A range of 0 means no turn at all.
    int range = randomRotateRange_;
    // A range of 30 gives 30 - 0 = 30 down to 30 - 59 = -29.
    float turn = range > 0 ? static_cast<float>(range - lrand48() % (2 * range)) : 0.0f;
    stamp->setRotation(turn);
  } else if (autoRotate_) {
    stamp->setRotation(-directionDegrees(from, to));
  }
  if (sizeMin_ != sizeMax_) {
    stamp->setScale(sizeMin_ + static_cast<float>(drand48()) * (sizeMax_ - sizeMin_));
  }
  // Comes last, since in immediate mode the stamp is drawn during this call. Stamps are not
  // children of the pen, so no scene traversal through the pen visits them.
  stamp->visit();
}

// --- QMPenDouble ---

QMPenDouble* QMPenDouble::create(const char* brushFile, uint8_t opacity,
                                 const char* secondBrushFile) {
  return fe::createWith<QMPenDouble>(
      [&](QMPenDouble& p) { return p.init(brushFile, opacity, secondBrushFile); });
}

bool QMPenDouble::init(const char* brushFile, uint8_t opacity, const char* secondBrushFile) {
  if (!QMPen::init(brushFile)) return false;
  // The opacity goes to the first pen only. Colour, opacity, rotation and blend setters are not
  // forwarded; use getSecondPen to set them on the other pen.
  setPenOpacity(opacity);
  second_ = QMPen::create(secondBrushFile);
  if (!second_) return false;
  addChild(second_, 1);
  return true;
}

void QMPenDouble::beginDrawContinuousLine() {
  QMPen::beginDrawContinuousLine();
  second_->beginDrawContinuousLine();
}

void QMPenDouble::endDrawContinuousLine() {
  QMPen::endDrawContinuousLine();
  second_->endDrawContinuousLine();
}

void QMPenDouble::drawLine(const fe::Vec2& from, const fe::Vec2& to) {
  // The first pen ends its render before the second begins its own, so the two are not nested.
  // Each pen keeps its own path state, so every path and stroke call must reach both.
  QMPen::drawLine(from, to);
  second_->drawLine(from, to);
}

void QMPenDouble::drawBezier(const fe::Vec2& start, const fe::Vec2& control1,
                             const fe::Vec2& control2, const fe::Vec2& end) {
  QMPen::drawBezier(start, control1, control2, end);
  second_->drawBezier(start, control1, control2, end);
}

void QMPenDouble::drawQuadraticBezier(const fe::Vec2& start, const fe::Vec2& control,
                                      const fe::Vec2& end) {
  QMPen::drawQuadraticBezier(start, control, end);
  second_->drawQuadraticBezier(start, control, end);
}

void QMPenDouble::setPenSize(float size) {
  QMPen::setPenSize(size);
  second_->setPenSize(size);
}

float QMPenDouble::getPenSize() const {
  return QMPen::getPenSize();
}

void QMPenDouble::setDrawStep(int step) {
  QMPen::setDrawStep(step);
  second_->setDrawStep(step);
}

void QMPenDouble::setPenRender(fe::RenderTexture* first, fe::RenderTexture* second) {
  // Both pens hold their render weakly, so the caller must keep it alive; once it is gone, stamps
  // go to whatever target is bound.
  setDrawContinuousLineRender(first);
  second_->setDrawContinuousLineRender(second);
}
