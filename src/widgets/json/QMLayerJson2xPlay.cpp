/*
 * Plays the timeline that initFromJson stored, by running copies of it on the layer or on a target
 * node. The play methods get a clone, trim it to a named range where asked, run it, call the
 * callback and only then choose frames and looping. The stored timeline is not run itself, so
 * trimming or retargeting one copy leaves later plays unaffected. Without a timeline the play
 * methods return null.
 */
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson2x.h"

QMActionTimeline* QMLayerJson2x::getActionTimeline() const {
  return timeline_.get();
}

// Checks for the timeline before stopping anything, so a layer without one keeps its running
// actions. With stopOthers false, earlier copies go on beside the new one under the same tag.
QMActionTimeline* QMLayerJson2x::startCopy(bool stopOthers) {
  if (!timeline_) return nullptr;
  if (stopOthers) {
    stopAllActionsByTag(kAnimationTag);
    timeline_->stopAllNodeAction(this);
  }
  QMActionTimeline* copy = timeline_->clone();
  copy->setTag(kAnimationTag);
  return copy;
}

// The callback sees the copy after it has started and before its first frame shows.
void QMLayerJson2x::runCopy(QMActionTimeline* copy, fe::Node* target,
                            const TimelineCallback& callback) {
  if (target) {
    copy->setAnimationTarget(target);
    target->runAction(copy);
  } else {
    runAction(copy);
  }
  // The callers set range and loop after this returns, so a callback should not rely on them yet.
  if (callback) callback(copy);
}

QMActionTimeline* QMLayerJson2x::playAllAnimation(bool stopOthers, bool loop, fe::Node* target,
                                                  TimelineCallback callback) {
  QMActionTimeline* copy = startCopy(stopOthers);
  if (!copy) return nullptr;
  runCopy(copy, target, callback);
  copy->gotoFrameAndPlay(0, copy->getDuration(), loop);
  return copy;
}

QMActionTimeline* QMLayerJson2x::playAnimation(const std::string& name, bool stopOthers, bool loop,
                                               fe::Node* target, TimelineCallback callback) {
  // An empty name means the whole timeline, from frame 0 to its duration.
  if (name.empty()) return playAllAnimation(stopOthers, loop, target, std::move(callback));
  QMActionTimeline* copy = startCopy(stopOthers);
  if (!copy) return nullptr;
  runCopy(copy, target, callback);
  copy->play(name, loop);
  return copy;
}

QMActionTimeline* QMLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers,
                                                         bool loop, fe::Node* target,
                                                         TimelineCallback callback,
                                                         bool framesOnly) {
  QMActionTimeline* copy = startCopy(stopOthers);
  if (!copy) return nullptr;
  // Trims the copy before it runs, so tracks outside the range never touch their nodes.
  copy->removeOtherAnimationTimeline(name, framesOnly);
  runCopy(copy, target, callback);
  copy->play(name, loop);
  return copy;
}

QMActionTimeline* QMLayerJson2x::playAnimationOnly(const std::string& name, bool stopOthers,
                                                   bool loop, fe::Node* target,
                                                   TimelineCallback callback) {
  return playAnimationFramesOnly(name, stopOthers, loop, target, std::move(callback), false);
}

QMActionTimeline* QMLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers,
                                                         bool loop, fe::Node* target,
                                                         TimelineCallback callback) {
  // The sixth argument selects the longer overload; without it this method would call itself.
  return playAnimationFramesOnly(name, stopOthers, loop, target, std::move(callback), true);
}

QMActionTimeline* QMLayerJson2x::playAnimationRelative(fe::Node* target, const std::string& name,
                                                       bool stopOthers, bool loop,
                                                       TimelineCallback callback) {
  if (!timeline_ || !target) return nullptr;
  // Stops every action on the target, not only timeline copies, and leaves actions on other nodes
  // alone.
  if (stopOthers) target->stopAllActions();
  QMActionTimeline* copy = timeline_->clone();
  copy->setTag(kAnimationTag);
  if (!name.empty()) copy->removeOtherAnimationTimeline(name, true);
  copy->setAnimationTarget(target);
  // Position keys are taken relative to the target, so this comes before the copy runs and starts
  // to move it.
  copy->setPositionFrameRelative(target);
  target->runAction(copy);
  if (callback) callback(copy);
  if (!name.empty()) {
    copy->play(name, loop);
  } else {
    copy->gotoFrameAndPlay(0, loop);
  }
  return copy;
}

// stopActionByTag removes one action per call and several copies can share the tag, so it repeats
// until this layer has none left.
void QMLayerJson2x::stopAllAnimation() {
  while (getActionByTag(kAnimationTag)) stopActionByTag(kAnimationTag);
}

// Gives 0 when the file had no timeline.
float QMLayerJson2x::getAnimationDuration(const std::string& name) {
  return timeline_ ? timeline_->getAnimationDuration(name) : 0;
}
