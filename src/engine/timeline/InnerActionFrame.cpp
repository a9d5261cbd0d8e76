/*
 * Starts or freezes a nested timeline when the outer one arrives on the key: onEnter looks the
 * nested timeline up, and playInner works out the range and hands it over. From then on the nested
 * timeline runs by its own updates.
 */
#include "engine/timeline/InnerActionFrame.h"

#include "engine/scene/Node.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/Timeline.h"

namespace fe {

InnerActionFrame* InnerActionFrame::create() {
  return createWith<InnerActionFrame>([](InnerActionFrame&) { return true; });
}

InnerActionFrame* InnerActionFrame::clone() const {
  InnerActionFrame* copy = withFrameProperties(create());
  copyInnerProperties(copy);
  return copy;
}

// Kept apart from clone() so that a derived kind can create its own type and still copy these
// settings; a new field belongs here.
void InnerActionFrame::copyInnerProperties(InnerActionFrame* copy) const {
  copy->type_ = type_;
  copy->startFrame_ = startFrame_;
  copy->endFrame_ = endFrame_;
  copy->singleFrame_ = singleFrame_;
  copy->enterWithName_ = enterWithName_;
  copy->animationName_ = animationName_;
  copy->innerActionTag_ = innerActionTag_;
}

// Looked up at each arrival, so the nested action may be replaced between them. A missing action
// or one of another kind gives null, and the key does nothing.
ActionTimeline* InnerActionFrame::findInnerTimeline() const {
  Node* node = getNode();
  return node ? dynamic_cast<ActionTimeline*>(node->getActionByTag(innerActionTag_)) : nullptr;
}

void InnerActionFrame::onEnter(Frame*, int currentFrameIndex) {
  // Only arriving on the key starts the nested animation; a jump past it does not.
  if (currentFrameIndex != getFrameIndex()) return;
  if (ActionTimeline* inner = findInnerTimeline()) playInner(inner);
}

void InnerActionFrame::playInner(ActionTimeline* inner) const {
  if (!inner) return;
  if (type_ == Type::SingleFrame) {
    inner->gotoFrameAndPause(singleFrame_);
    return;
  }
  int start = startFrame_;
  int end = endFrame_;
  if (enterWithName_) {
    if (animationName_ == kAllFrames) {
      start = 0;
      end = inner->getDuration();
    } else if (const AnimationInfo* info = inner->getAnimationInfo(animationName_)) {
      // A name the nested timeline does not have leaves the key's own start and end frames in
      // force.
      start = info->startIndex;
      end = info->endIndex;
    }
  }
  // The nested range ends no later than the outer timeline does.
  Timeline* track = getTimeline();
  ActionTimeline* outer = track ? track->getActionTimeline() : nullptr;
  if (outer) {
    int left = outer->getDuration() - getFrameIndex();
    // With an outer duration of 100 and the key on 80, 20 frames are left, so a nested range of 10
    // to 60 is cut to 10 to 30.
    if (left < end - start) end = start + left;
  }
  inner->gotoFrameAndPlay(start, end, start, type_ == Type::LoopAction);
}

}  // namespace fe
