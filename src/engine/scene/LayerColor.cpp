/*
 * Draws a rectangle as one quad whose four corner colours are kept in corners_. Size changes need
 * only setContentSize(), because draw() reads the size afresh, while colour and opacity changes go
 * through updateColor(), which refills the corners. The gradient overrides just that step and
 * shares the base class drawing.
 */
#include "engine/scene/LayerColor.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace fe {

LayerColor* LayerColor::create() {
  return createDefault<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
  return createWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createWith<LayerColor>(
      [&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

// Starts as transparent black, so with the ordinary blend draw() queues nothing until the opacity
// is raised.
bool LayerColor::init() {
  return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
  Size win = Director::instance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  // Real and displayed values start equal; a parent that cascades multiplies its share in later,
  // when the layer is added to it.
  realColor_ = displayedColor_ = Color3B(color.r, color.g, color.b);
  realOpacity_ = displayedOpacity_ = color.a;
  setContentSize(Size(width, height));
  updateColor();
  return true;
}

void LayerColor::changeWidth(float width) {
  setContentSize(Size(width, contentSize_.height));
}

void LayerColor::changeHeight(float height) {
  setContentSize(Size(contentSize_.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
  setContentSize(Size(width, height));
}

void LayerColor::updateColor() {
  Color4F c(displayedColor_, displayedOpacity_ / 255.f);
  for (Color4F& corner : corners_) corner = c;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  Vertex quad[4];
  const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
  // Blending can be left out only with the ordinary blend and all four corners at alpha 255; one
  // translucent corner clears the flag for the whole quad.
  bool opaque = blend_ == BlendFunc::ALPHA_PREMULTIPLIED;
  for (int i = 0; i < 4; ++i) {
    Vec2 p =
        transformPoint(transform, Vec2(xs[i] * contentSize_.width, ys[i] * contentSize_.height));
    quad[i].x = p.x;
    quad[i].y = p.y;
    quad[i].setColor(premultiplied(corners_[i]));
    opaque = opaque && quad[i].a == 255;
  }
  // The blend is tested again because with another blend function a quad of zero alpha may still
  // change what lies beneath.
  if (!opaque && quad[0].a == 0 && quad[1].a == 0 && quad[2].a == 0 && quad[3].a == 0 &&
      blend_ == BlendFunc::ALPHA_PREMULTIPLIED)
    return;  // adds nothing
  renderer->addQuad(globalZOrder_, nullptr, programState_.get(), blend_, quad, opaque);
}

// --- Gradient ---

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
  return create(start, end, Vec2(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& along) {
  return createWith<LayerGradient>(
      [&](LayerGradient& l) { return l.initWithColor(start, end, along); });
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& along) {
  // The gradient fields must be set before the base init, which calls updateColor() and so lands
  // in the override below. The base gets alpha 255 because the start and end opacities are applied
  // there; passing start.a would count it twice.
  startColor_ = Color3B(start.r, start.g, start.b);
  endColor_ = Color3B(end.r, end.g, end.b);
  startOpacity_ = start.a;
  endOpacity_ = end.a;
  along_ = along;
  return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

void LayerGradient::setStartColor(const Color3B& c) {
  startColor_ = c;
  updateColor();
}
void LayerGradient::setEndColor(const Color3B& c) {
  endColor_ = c;
  updateColor();
}
void LayerGradient::setStartOpacity(uint8_t o) {
  startOpacity_ = o;
  updateColor();
}
void LayerGradient::setEndOpacity(uint8_t o) {
  endOpacity_ = o;
  updateColor();
}
void LayerGradient::setVector(const Vec2& along) {
  along_ = along;
  updateColor();
}
void LayerGradient::setCompressedInterpolation(bool on) {
  compressed_ = on;
  updateColor();
}

// Mixes the two colours per corner by projecting the corner on the direction. Only the node's
// displayed opacity enters, not its displayed colour: a start opacity of 128 on a node at 128
// gives about 0.25.
void LayerGradient::updateColor() {
  float h = along_.length();
  // A zero vector has no direction to normalise, so the corners keep their last colours.
  if (h == 0) return;
  const float c = std::sqrt(2.0f);
  Vec2 u = along_ / h;
  // Scales u until |u.x| + |u.y| equals c, which makes the extreme weights exactly 0 and 1. For
  // (0, -1) the top corners get 1 and the bottom ones 0; uncompressed they would get about 0.85
  // and 0.15.
  if (compressed_) u = u * (c / (std::fabs(u.x) + std::fabs(u.y)));
  float opacity = displayedOpacity_ / 255.f;
  Color4F s(startColor_, startOpacity_ / 255.f * opacity);
  Color4F e(endColor_, endOpacity_ / 255.f * opacity);
  // How much of the start colour each corner has: bottom-left, bottom-right, top-left, top-right.
  const float weights[4] = {(c + u.x + u.y) / (2 * c), (c - u.x + u.y) / (2 * c),
                            (c + u.x - u.y) / (2 * c), (c - u.x - u.y) / (2 * c)};
  for (int i = 0; i < 4; ++i) {
    float w = weights[i];
    corners_[i] = Color4F(e.r + (s.r - e.r) * w, e.g + (s.g - e.g) * w, e.b + (s.b - e.b) * w,
                          e.a + (s.a - e.a) * w);
  }
}

}  // namespace fe
