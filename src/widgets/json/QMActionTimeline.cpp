/*
 * Builds the animation of a 2.x scene from its content object and changes its tracks and keys
 * afterwards. createActionTimeline reads the length, speed and named ranges, then passes each
 * track to readTimeline, which chooses one key reader by the track's "Property" and fills in what
 * all kinds of key share. Tracks carry only an action tag until the timeline is bound to nodes, so
 * the methods that ask a track for its node skip unbound ones. The position setters change key
 * objects in place, and a second call works on the already changed values. QMInnerActionFrame
 * links two levels: its key runs a clone of a nested layer's timeline.
 */
#include "widgets/json/QMActionTimeline.h"

#include <functional>

#include "engine/files/FileUtils.h"
#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"
#include "widgets/json/QMLayerJson.h"

using QMJson::Item;

QMActionTimeline* QMActionTimeline::create() {
  return fe::createWith<QMActionTimeline>([](QMActionTimeline&) { return true; });
}

// Starting from this class's own create() keeps the overrides below in the copy: a plain engine
// timeline would not look up widget tags or stop at nested layers.
QMActionTimeline* QMActionTimeline::clone() const {
  QMActionTimeline* copy = create();
  copyInto(copy);
  return copy;
}

bool QMActionTimeline::isDone() const {
  return fe::ActionTimeline::isDone();
}

void QMActionTimeline::startWithTarget(fe::Node* target) {
  fe::ActionTimeline::startWithTarget(target);
}

// A widget's own animation tag takes precedence; the tag stored by the reader is asked for only
// when the node does not convert to a widget.
int QMActionTimeline::actionTagOf(fe::Node* node) const {
  if (QMBase* widget = QMBase::convertToQMBase(node)) return widget->getAnimationActionTag();
  return getNodeActionTag(node);
}

// False for a nested scene layer, whose nodes may carry the same tags as nodes of the outer scene
// and would otherwise be driven by the wrong tracks.
bool QMActionTimeline::bindsInside(fe::Node* node) const {
  return dynamic_cast<QMLayerJson*>(node) == nullptr;
}

void QMActionTimeline::gotoFrame(fe::Node* node) {
  if (!node) return;
  // Running comes first, so that the timeline has its target when frame 0 is applied.
  node->runAction(this);
  gotoFrameAndPause(0);
}

void QMActionTimeline::stopAllNodeAction(fe::Node* node) {
  for (fe::Node* n : findBoundNodes(node)) n->stopAllActions();
}

void QMActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool framesOnly) {
  const fe::AnimationInfo* info = getAnimationInfo(name);
  if (!info) return;
  int s = info->startIndex, e = info->endIndex;
  // A copy of the list, because removeTimeline changes the timeline's own one during the loop.
  auto tracks = getTimelines();
  for (const auto& track : tracks) {
    const auto& frames = track->getFrames();
    // A track without keys stays, and front() and back() below need at least one key.
    if (frames.empty()) continue;
    int first = frames.front()->getFrameIndex();
    int last = frames.back()->getFrameIndex();
    // Relies on keys being in frame order. For a range 10 to 20, a track with keys 0 to 9 goes, as
    // does one starting at 21. One with keys at 0 and 30 stays because its span crosses the range,
    // though no key lies in it; with framesOnly it then loses both keys.
    if (last < s || first > e) {
      removeTimeline(track);
      continue;
    }
    if (!framesOnly) continue;
    // Copied for the same reason as the tracks: removeFrame shrinks the list that `frames` refers
    // to.
    auto keys = frames;
    for (const auto& key : keys) {
      if (key->getFrameIndex() < s || key->getFrameIndex() > e) track->removeFrame(key);
    }
  }
}

float QMActionTimeline::getAnimationDuration(const std::string& name) const {
  // Seconds per frame at the current speed; doubling the speed halves every duration. A range from
  // 10 to 40 counts as 30 steps, not 31 keys.
  float frameTime = 1.0f / (getTimeSpeed() * kFramesPerSecond);
  if (name.empty()) return getDuration() * frameTime;
  const fe::AnimationInfo* info = getAnimationInfo(name);
  return info ? (info->endIndex - info->startIndex) * frameTime : 0;
}

// Calls f with the track, the key and its index among the track's position keys. The index
// restarts at 0 for each track, and keys of other kinds do not advance it.
template <class F>
void QMActionTimeline::forEachPositionFrame(F&& f) {
  for (const auto& track : getTimelines()) {
    int index = 0;
    for (const auto& key : track->getFrames()) {
      if (auto* p = dynamic_cast<fe::PositionFrame*>(key.get())) f(track.get(), p, index++);
    }
  }
}

void QMActionTimeline::setPositionFrameRelative(fe::Node* node) {
  // The position is read once, now; later moves of the node do not shift the keys. Calling twice
  // adds it twice: a key at x 10 with the node at x 5 ends at 20.
  if (node) setPositionFrameOffset(node->getPosition());
}

void QMActionTimeline::setPositionFrameOffset(const fe::Vec2& offset) {
  forEachPositionFrame(
      [&](fe::Timeline*, fe::PositionFrame* p, int) { p->setPosition(p->getPosition() + offset); });
}

void QMActionTimeline::setPositionFrameOffset(const std::string& nodeName, const fe::Vec2& offset) {
  forEachPositionFrame([&](fe::Timeline* track, fe::PositionFrame* p, int) {
    // Names are known only through bound nodes, so this has an effect only after the timeline has
    // been started on a target.
    if (track->getNode() && track->getNode()->getName() == nodeName) {
      p->setPosition(p->getPosition() + offset);
    }
  });
}

void QMActionTimeline::setFirstKeyframePosition() {
  forEachPositionFrame([&](fe::Timeline* track, fe::PositionFrame* p, int index) {
    if (index == 0 && track->getNode()) p->setPosition(track->getNode()->getPosition());
  });
}

void QMActionTimeline::setLastKeyframePosition(const fe::Vec2& point) {
  // Walks the keys itself, since which position key is the last is known only at the end of a
  // track. Tracks without position keys are left alone.
  for (const auto& track : getTimelines()) {
    fe::PositionFrame* last = nullptr;
    for (const auto& key : track->getFrames()) {
      if (auto* p = dynamic_cast<fe::PositionFrame*>(key.get())) last = p;
    }
    if (last) last->setPosition(point);
  }
}

void QMActionTimeline::setKeyframePosition(int index, const fe::Vec2& point) {
  forEachPositionFrame([&](fe::Timeline*, fe::PositionFrame* p, int i) {
    // An index past a track's last position key, or a negative one, matches nothing there.
    if (i == index) p->setPosition(point);
  });
}

// --- Reading ---

QMActionTimeline* QMActionTimeline::createActionTimeline(const Item* content) {
  // A missing "Animation" gives null, which the getters accept: the duration then reads 0 and no
  // timeline is made.
  const Item* animation = QMJson::child(content, "Animation");
  int duration = QMJson::getInt(animation, "Duration", 0);
  if (duration < 1) return nullptr;
  QMActionTimeline* timeline = create();
  timeline->setDuration(duration);
  timeline->setTimeSpeed(QMJson::getFloat(animation, "Speed", 1.0f));
  const Item* ranges = QMJson::child(content, "AnimationList");
  // itemAt returns null past the end and for an absent list, so this one condition covers both.
  for (int i = 0; const Item* r = QMJson::itemAt(ranges, i); ++i) {
    timeline->addAnimationInfo({QMJson::getString(r, "Name"), QMJson::getInt(r, "StartIndex", 0),
                                QMJson::getInt(r, "EndIndex", 0)});
  }
  const Item* tracks = QMJson::child(animation, "Timelines");
  for (int i = 0; const Item* t = QMJson::itemAt(tracks, i); ++i) {
    timeline->addTimeline(readTimeline(t));
  }
  return timeline;
}

// Always yields a track, if need be one without keys. The action tag is stored on it first,
// because binding to a node happens later by that tag.
fe::Timeline* QMActionTimeline::readTimeline(const Item* track) {
  using Reader = fe::Frame* (*)(const Item*);
  static const std::pair<const char*, Reader> kReaders[] = {
      {"VisibleForFrame", readVisibleFrame},
      {"Position", readPositionFrame},
      {"Scale", readScaleFrame},
      {"RotationSkew", readRotationSkewFrame},
      {"CColor", readColorFrame},
      {"FrameEvent", readEventFrame},
      {"FileData", readTextureFrame},
      {"Alpha", readAlphaFrame},
      {"AnchorPoint", readAnchorPointFrame},
      {"ZOrder", readZOrderFrame},
      {"ActionValue", readInnerActionFrame},
  };
  fe::Timeline* timeline = fe::Timeline::create();
  timeline->setActionTag(QMJson::getInt(track, "ActionTag", 0));
  std::string property = QMJson::getString(track, "Property");
  Reader reader = nullptr;
  for (const auto& [name, r] : kReaders) {
    if (property == name) reader = r;
  }
  if (!reader) return timeline;  // a kind we do not know: its keys are skipped
  const Item* frames = QMJson::child(track, "Frames");
  for (int i = 0; const Item* key = QMJson::itemAt(frames, i); ++i) {
    fe::Frame* frame = reader(key);
    if (!frame) continue;
    // Index, tween and easing are the same for all kinds of key, so the readers deal with the
    // value alone. A key without "FrameIndex" lands on frame 0.
    frame->setFrameIndex(QMJson::getInt(key, "FrameIndex", 0));
    frame->setTween(QMJson::getBool(key, "Tween", true));
    readFrameEasingData(frame, key);
    timeline->addFrame(frame);
  }
  return timeline;
}

// Without "EasingData" the key keeps its default easing, even if "Points" is present.
void QMActionTimeline::readFrameEasingData(fe::Frame* frame, const Item* key) {
  const Item* easing = QMJson::child(key, "EasingData");
  if (!easing) return;
  frame->setTweenType(static_cast<fe::TweenType>(QMJson::getInt(easing, "Type", 0)));
  // The control points sit beside "EasingData", not inside it.
  const Item* points = QMJson::child(key, "Points");
  if (!points || !points->IsArray()) return;
  std::vector<float> params;
  for (int i = 0; const Item* p = QMJson::itemAt(points, i); ++i) {
    // Flattened as x, y pairs: points (0.2, 0) and (0.8, 1) become 0.2, 0, 0.8, 1. Unlike
    // positions, they are not cut to two decimals.
    params.push_back(QMJson::getFloat(p, "X", 0));
    params.push_back(QMJson::getFloat(p, "Y", 0));
  }
  frame->setEasingParams(params);
}

fe::Frame* QMActionTimeline::readVisibleFrame(const Item* key) {
  auto* f = fe::VisibleFrame::create();
  f->setVisible(QMJson::getBool(key, "Value", true));
  return f;
}

fe::Frame* QMActionTimeline::readPositionFrame(const Item* key) {
  auto* f = fe::PositionFrame::create();
  f->setPosition(QMJson::readPoint(key));
  return f;
}

// An absent axis scales to 0, as the layout editor's files have always read.
fe::Frame* QMActionTimeline::readScaleFrame(const Item* key) {
  auto* f = fe::ScaleFrame::create();
  f->setScaleX(QMJson::getFloatRound2(key, "X", 0));
  f->setScaleY(QMJson::getFloatRound2(key, "Y", 0));
  return f;
}

fe::Frame* QMActionTimeline::readRotationSkewFrame(const Item* key) {
  auto* f = fe::RotationSkewFrame::create();
  f->setSkewX(QMJson::getFloatRound2(key, "X", 0));
  f->setSkewY(QMJson::getFloatRound2(key, "Y", 0));
  return f;
}

fe::Frame* QMActionTimeline::readColorFrame(const Item* key) {
  auto* f = fe::ColorFrame::create();
  // An absent "Color" reads as white.
  f->setColor(QMJson::readColor(QMJson::child(key, "Color")));
  return f;
}

fe::Frame* QMActionTimeline::readTextureFrame(const Item* key) {
  auto* f = fe::TextureFrame::create();
  const Item* texture = QMJson::child(key, "TextureFile");
  // Only a "Normal" texture is a file of its own, resolved to a full path; with another or no
  // "Type" the "Plist" text is passed on unresolved.
  if (QMJson::getString(texture, "Type") == "Normal") {
    f->setTextureName(fe::FileUtils::instance().fullPathForFilename(QMJson::readFilePath(texture)));
  } else {
    f->setTextureName(QMJson::getString(texture, "Plist"));
  }
  return f;
}

fe::Frame* QMActionTimeline::readEventFrame(const Item* key) {
  auto* f = fe::EventFrame::create();
  f->setEvent(QMJson::getString(key, "Value"));
  return f;
}

fe::Frame* QMActionTimeline::readAlphaFrame(const Item* key) {
  auto* f = fe::AlphaFrame::create();
  f->setAlpha(static_cast<uint8_t>(QMJson::getInt(key, "Value", 255)));
  return f;
}

fe::Frame* QMActionTimeline::readAnchorPointFrame(const Item* key) {
  auto* f = fe::AnchorPointFrame::create();
  // Anchors are cut to two decimals like positions, so 0.333 becomes 0.33.
  f->setAnchorPoint(QMJson::readPoint(key));
  return f;
}

fe::Frame* QMActionTimeline::readZOrderFrame(const Item* key) {
  auto* f = fe::ZOrderFrame::create();
  f->setZOrder(QMJson::getInt(key, "Value", 0));
  return f;
}

// "CurrentAniamtionName" is spelled as the layout editor writes it.
fe::Frame* QMActionTimeline::readInnerActionFrame(const Item* key) {
  auto* f = QMInnerActionFrame::create();
  std::string type = QMJson::getString(key, "InnerActionType");
  // An absent or unknown type falls to SingleFrame, the case that uses the index set next.
  f->setInnerActionType(type == "LoopAction"     ? fe::InnerActionFrame::Type::LoopAction
                        : type == "NoLoopAction" ? fe::InnerActionFrame::Type::NoLoopAction
                                                 : fe::InnerActionFrame::Type::SingleFrame);
  f->setSingleFrameIndex(QMJson::getInt(key, "SingleFrameIndex", 0));
  // The nested animation is selected by name; a key without one plays all frames.
  f->setEnterWithName(true);
  f->setAnimationName(
      QMJson::getString(key, "CurrentAniamtionName", fe::InnerActionFrame::kAllFrames));
  return f;
}

// --- Nested scenes ---

QMInnerActionFrame* QMInnerActionFrame::create() {
  return fe::createWith<QMInnerActionFrame>([](QMInnerActionFrame&) { return true; });
}

QMInnerActionFrame* QMInnerActionFrame::clone() const {
  // withFrameProperties covers what every key has, copyInnerProperties the settings of the nested
  // animation.
  QMInnerActionFrame* copy = withFrameProperties(create());
  copyInnerProperties(copy);
  return copy;
}

void QMInnerActionFrame::onEnter(fe::Frame*, int currentFrameIndex) {
  auto* layer = dynamic_cast<QMLayerJson*>(getNode());
  // Acts only on the key's exact frame: if the outer timeline enters this key at a later frame,
  // the nested animation is not started.
  if (!layer || currentFrameIndex != getFrameIndex()) return;
  fe::ActionTimeline* own = layer->getActionTimeline();
  if (!own) return;
  // Playing a clone leaves the layer's own timeline unchanged for the next play. The tag is set
  // before the clone runs, so that it can be found among the layer's actions.
  fe::ActionTimeline* copy = own->clone();
  copy->setTag(QMActionTimeline::kActionTag);
  layer->runAction(copy);
  playInner(copy);
}
