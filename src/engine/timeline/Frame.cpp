/*
 * Turns the keys of a track into changes on a node. Keys whose values tween do their work in
 * apply(), which the track calls each time it is moved, with the following key and an eased
 * fraction; keys that switch something do it in onEnter(), called when the track comes to them.
 * Both reach the node through the owning track, so a key outside a track, or in an unbound one,
 * changes nothing. Event keys go the other way and report up through the track to its
 * ActionTimeline.
 */
#include "engine/timeline/Frame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/Timeline.h"

namespace fe {

namespace {

template <class T>
T* make() {
  return createWith<T>([](T&) { return true; });
}

// The difference is taken as a signed int, so falling values work: 200 to 100 at 0.25 gives 175.
// An overshooting curve can leave the byte range, as 200 to 250 at 1.2 gives 260; the clamp makes
// that 255, where the bare cast would wrap to 4.
uint8_t betweenBytes(uint8_t a, uint8_t b, float percent) {
  if (percent == 0) return a;
  float v = a + (b - a) * percent;
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

// Replaces the old points and leaves the tween type alone. A last value without a partner is
// dropped, so five values make two points, and an empty list leaves none.
void Frame::setEasingParams(const std::vector<float>& params) {
  easing_.points.clear();
  for (size_t i = 0; i + 1 < params.size(); i += 2) {
    easing_.points.emplace_back(params[i], params[i + 1]);
  }
}

Node* Frame::getNode() const {
  return timeline_ ? timeline_->getNode() : nullptr;
}

VisibleFrame* VisibleFrame::create() {
  return make<VisibleFrame>();
}

// The clone belongs to no track until it is added to one, because withFrameProperties leaves
// timeline_ out. The other kinds are cloned the same way, and a field added to a kind has to be
// copied in its clone().
VisibleFrame* VisibleFrame::clone() const {
  VisibleFrame* f = withFrameProperties(create());
  f->visible_ = visible_;
  return f;
}

// Runs only when the track enters a key, not on each update, so a visibility set by other code
// between two keys lasts until the next entry.
void VisibleFrame::onEnter(Frame*, int) {
  if (Node* n = getNode()) n->setVisible(visible_);
}

PositionFrame* PositionFrame::create() {
  return make<PositionFrame>();
}

PositionFrame* PositionFrame::clone() const {
  PositionFrame* f = withFrameProperties(create());
  f->position_ = position_;
  return f;
}

void PositionFrame::apply(Frame* next, float percent) {
  Node* n = getNode();
  if (!n) return;
  // The cast gives null both for a missing next key and for a key of another kind; either way this
  // key's own position holds.
  auto* to = dynamic_cast<PositionFrame*>(next);
  if (!to) {
    n->setPosition(position_);
    return;
  }
  n->setPosition(between(position_.x, to->position_.x, percent),
                 between(position_.y, to->position_.y, percent));
}

ScaleFrame* ScaleFrame::create() {
  return make<ScaleFrame>();
}

ScaleFrame* ScaleFrame::clone() const {
  ScaleFrame* f = withFrameProperties(create());
  f->scaleX_ = scaleX_;
  f->scaleY_ = scaleY_;
  return f;
}

// Each axis tweens by itself and is not clamped: from 1 to 2, a fraction of 1.1 gives 2.1.
void ScaleFrame::apply(Frame* next, float percent) {
  Node* n = getNode();
  if (!n) return;
  auto* to = dynamic_cast<ScaleFrame*>(next);
  n->setScaleX(to ? between(scaleX_, to->scaleX_, percent) : scaleX_);
  n->setScaleY(to ? between(scaleY_, to->scaleY_, percent) : scaleY_);
}

RotationSkewFrame* RotationSkewFrame::create() {
  return make<RotationSkewFrame>();
}

RotationSkewFrame* RotationSkewFrame::clone() const {
  RotationSkewFrame* f = withFrameProperties(create());
  f->x_ = x_;
  f->y_ = y_;
  return f;
}

// Angles are tweened as plain numbers, not by the shorter way round: 350 to 10 passes through 180
// at the halfway point.
void RotationSkewFrame::apply(Frame* next, float percent) {
  Node* n = getNode();
  if (!n) return;
  auto* to = dynamic_cast<RotationSkewFrame*>(next);
  n->setRotationSkewX(to ? between(x_, to->x_, percent) : x_);
  n->setRotationSkewY(to ? between(y_, to->y_, percent) : y_);
}

AnchorPointFrame* AnchorPointFrame::create() {
  return make<AnchorPointFrame>();
}

AnchorPointFrame* AnchorPointFrame::clone() const {
  AnchorPointFrame* f = withFrameProperties(create());
  f->anchor_ = anchor_;
  return f;
}

void AnchorPointFrame::apply(Frame* next, float percent) {
  Node* n = getNode();
  if (!n) return;
  auto* to = dynamic_cast<AnchorPointFrame*>(next);
  if (!to) {
    n->setAnchorPoint(anchor_);
    return;
  }
  n->setAnchorPoint(
      Vec2(between(anchor_.x, to->anchor_.x, percent), between(anchor_.y, to->anchor_.y, percent)));
}

ColorFrame* ColorFrame::create() {
  return make<ColorFrame>();
}

ColorFrame* ColorFrame::clone() const {
  ColorFrame* f = withFrameProperties(create());
  f->color_ = color_;
  return f;
}

// Each channel is rounded and clamped by itself in betweenBytes, so an overshoot in one does not
// disturb the others.
void ColorFrame::apply(Frame* next, float percent) {
  Node* n = getNode();
  if (!n) return;
  auto* to = dynamic_cast<ColorFrame*>(next);
  if (!to) {
    n->setColor(color_);
    return;
  }
  n->setColor(Color3B(betweenBytes(color_.r, to->color_.r, percent),
                      betweenBytes(color_.g, to->color_.g, percent),
                      betweenBytes(color_.b, to->color_.b, percent)));
}

AlphaFrame* AlphaFrame::create() {
  return make<AlphaFrame>();
}

AlphaFrame* AlphaFrame::clone() const {
  AlphaFrame* f = withFrameProperties(create());
  f->alpha_ = alpha_;
  return f;
}

void AlphaFrame::apply(Frame* next, float percent) {
  Node* n = getNode();
  if (!n) return;
  auto* to = dynamic_cast<AlphaFrame*>(next);
  n->setOpacity(to ? betweenBytes(alpha_, to->alpha_, percent) : alpha_);
}

ZOrderFrame* ZOrderFrame::create() {
  return make<ZOrderFrame>();
}

ZOrderFrame* ZOrderFrame::clone() const {
  ZOrderFrame* f = withFrameProperties(create());
  f->zOrder_ = zOrder_;
  return f;
}

void ZOrderFrame::onEnter(Frame*, int) {
  Node* n = getNode();
  if (n && n->getLocalZOrder() != zOrder_) n->setLocalZOrder(zOrder_);
}

TextureFrame* TextureFrame::create() {
  return make<TextureFrame>();
}

TextureFrame* TextureFrame::clone() const {
  TextureFrame* f = withFrameProperties(create());
  f->textureName_ = textureName_;
  return f;
}

void TextureFrame::onEnter(Frame*, int) {
  // PictureTarget is not derived from Node, so only a dynamic_cast can get from one to the other.
  // It also turns a null node into null, which covers an unbound track.
  if (auto* picture = dynamic_cast<PictureTarget*>(getNode())) {
    picture->setPictureByName(textureName_);
  }
}

EventFrame* EventFrame::create() {
  return make<EventFrame>();
}

EventFrame* EventFrame::clone() const {
  EventFrame* f = withFrameProperties(create());
  f->event_ = event_;
  return f;
}

void EventFrame::onEnter(Frame*, int currentFrameIndex) {
  // A jump past the key does not tell of it; only arriving on it does.
  if (currentFrameIndex != getFrameIndex()) return;
  Timeline* track = getTimeline();
  ActionTimeline* owner = track ? track->getActionTimeline() : nullptr;
  if (owner) owner->emitFrameEvent(this);
}

}  // namespace fe
