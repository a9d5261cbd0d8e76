/*
 * Holds the sorted keys of one track and moves its node through them. gotoFrame jumps, entering
 * just the key in force at the new time, while playTo enters each key passed on the way; both then
 * let applyAt set the value between two keys. currentKey_ remembers the key last entered and goes
 * back to kNoKey when the keys or the node change, so the next move enters its key again.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/timeline/ActionTimeline.h"

namespace fe {

namespace {

// Frame times come from sums of float steps; a frame counts as reached within this slack.
constexpr double kFrameSlack = 1e-4;

int wholeFrame(double time) {
  return static_cast<int>(std::floor(time + kFrameSlack));
}

}  // namespace

Timeline* Timeline::create() {
  return createWith<Timeline>([](Timeline&) { return true; });
}

Timeline::~Timeline() {
  for (auto& f : frames_) f->timeline_ = nullptr;
}

Timeline* Timeline::clone() const {
  Timeline* copy = create();
  copy->actionTag_ = actionTag_;
  for (const auto& f : frames_) copy->addFrame(f->clone());
  return copy;
}

// Keeps the list sorted by index, as the binary search in keyAt needs, and puts a key after those
// already on its frame. Changing a key's index later does not move it in the list.
void Timeline::addFrame(Frame* frame) {
  if (!frame) return;
  auto at = std::upper_bound(
      frames_.begin(), frames_.end(), frame->getFrameIndex(),
      [](int index, const RefPtr<Frame>& f) { return index < f->getFrameIndex(); });
  frame->timeline_ = this;
  frames_.insert(at, RefPtr<Frame>(frame));
  currentKey_ = kNoKey;
}

void Timeline::removeFrame(Frame* frame) {
  auto it = std::find(frames_.begin(), frames_.end(), frame);
  if (it == frames_.end()) return;
  (*it)->timeline_ = nullptr;
  frames_.erase(it);
  currentKey_ = kNoKey;
}

void Timeline::setNode(Node* node) {
  node_ = WeakRef<Node>(node);
  currentKey_ = kNoKey;
}

// Finds the last key at or before the frame, or -1 ahead of the first. With keys on 0, 10 and 20,
// frame 15 gives 1.
int Timeline::keyAt(int frame) const {
  auto after = std::upper_bound(
      frames_.begin(), frames_.end(), frame,
      [](int index, const RefPtr<Frame>& f) { return index < f->getFrameIndex(); });
  return static_cast<int>(after - frames_.begin()) - 1;
}

void Timeline::enter(int key, int currentFrameIndex) {
  currentKey_ = key;
  // Before the first key, that key's state holds without it being reached.
  RefPtr<Frame> frame = frames_[std::max(key, 0)];
  RefPtr<Frame> next = key + 1 < static_cast<int>(frames_.size()) ? frames_[key + 1] : nullptr;
  frame->onEnter(key < 0 ? nullptr : next.get(), currentFrameIndex);
}

void Timeline::applyAt(double time) {
  int key = currentKey_;
  if (key < 0) {
    frames_.front()->apply(nullptr, 0);
    return;
  }
  Frame* frame = frames_[key].get();
  Frame* next = key + 1 < static_cast<int>(frames_.size()) ? frames_[key + 1].get() : nullptr;
  int span = next ? next->getFrameIndex() - frame->getFrameIndex() : 0;
  // Two keys on one frame have a span of 0, which must not reach the division below.
  if (!frame->isTween() || span <= 0) {
    frame->apply(nullptr, 0);
    return;
  }
  // With keys on 10 and 20, time 12.5 gives 0.25. The clamp catches a time a hair before the key,
  // which the slack already counts as reached.
  double raw = std::clamp((time - frame->getFrameIndex()) / span, 0.0, 1.0);
  frame->apply(next, frame->getEasing()(static_cast<float>(raw)));
}

void Timeline::gotoFrame(double time) {
  if (frames_.empty() || !node_) return;
  RefPtr<Timeline> hold(this);
  int frame = wholeFrame(time);
  int key = keyAt(frame);
  if (key != currentKey_) enter(key, frame);
  // If a listener edited or moved the track during enter, key may no longer be a valid index, so
  // nothing is applied.
  if (currentKey_ == key) applyAt(time);
}

void Timeline::playTo(int from, double time) {
  if (frames_.empty() || !node_) return;
  RefPtr<Timeline> hold(this);
  int frame = wholeFrame(time);
  int key = keyAt(frame);
  // Every key passed since `from` is reached on its own index, events included.
  unsigned generation = owner_ ? owner_->getGeneration() : 0;
  // The key at `from` itself is left out: with keys on 0, 10 and 20, going from 5 to 20 enters
  // those on 10 and 20. The size is read again each turn because a listener may remove keys.
  for (int k = keyAt(from) + 1; k <= key && k < static_cast<int>(frames_.size()); ++k) {
    enter(k, frames_[k]->getFrameIndex());
    if (owner_ && owner_->getGeneration() != generation) return;  // a listener played anew
  }
  // Catches what the loop does not enter, such as a track just bound or a time ahead of the first
  // key.
  if (key != currentKey_) enter(key, frame);
  if (currentKey_ == key) applyAt(time);
}

}  // namespace fe
