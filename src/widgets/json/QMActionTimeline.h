#pragma once

#include <string>

#include "engine/core/Types.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/InnerActionFrame.h"
#include "widgets/json/QMJson.h"

// The animation of a 2.x scene file: the engine timeline, bound to widgets by their animation
// action tag and to plain nodes by the tag the reader stored, never reaching inside a nested
// scene layer (that one plays its own timeline). Every play of a scene layer runs a fresh copy.
class QMActionTimeline : public fe::ActionTimeline {
 public:
  // Scene layers run their timelines under this action tag.
  static constexpr int kActionTag = 32019;

  static QMActionTimeline* create();
  // The timeline of a scene content object; null when its "Duration" is below 1.
  static QMActionTimeline* createActionTimeline(const QMJson::Item* content);

  QMActionTimeline* clone() const override;
  bool isDone() const override;
  void startWithTarget(fe::Node* target) override;

  // Starts the timeline on the node and shows frame 0, paused.
  void gotoFrame(fe::Node* node);
  // Stops every action of the nodes below `node` that a track would drive.
  void stopAllNodeAction(fe::Node* node);
  // Keeps only the tracks that touch the named range; with framesOnly also cuts their keys to
  // it. An unknown name changes nothing.
  void removeOtherAnimationTimeline(const std::string& name, bool framesOnly);
  // Seconds: all frames for an empty name, the range for a known one, 0 for an unknown one.
  float getAnimationDuration(const std::string& name) const;

  // --- Moving the keys of a copy that runs ---
  // Adds the node's position to every position key.
  void setPositionFrameRelative(fe::Node* node);
  void setPositionFrameOffset(const fe::Vec2& offset);
  // Only the tracks whose bound node has that name.
  void setPositionFrameOffset(const std::string& nodeName, const fe::Vec2& offset);
  // The first position key of each bound track takes its node's current position.
  void setFirstKeyframePosition();
  void setLastKeyframePosition(const fe::Vec2& p);
  // The position key of that zero-based index, counting position keys only, in each track.
  void setKeyframePosition(int index, const fe::Vec2& p);

  // --- Reading the file ---
  static fe::Timeline* readTimeline(const QMJson::Item* track);
  static fe::Frame* readVisibleFrame(const QMJson::Item* key);
  static fe::Frame* readPositionFrame(const QMJson::Item* key);
  static fe::Frame* readScaleFrame(const QMJson::Item* key);
  static fe::Frame* readRotationSkewFrame(const QMJson::Item* key);
  static fe::Frame* readColorFrame(const QMJson::Item* key);
  static fe::Frame* readTextureFrame(const QMJson::Item* key);
  static fe::Frame* readEventFrame(const QMJson::Item* key);
  static fe::Frame* readAlphaFrame(const QMJson::Item* key);
  static fe::Frame* readAnchorPointFrame(const QMJson::Item* key);
  static fe::Frame* readZOrderFrame(const QMJson::Item* key);
  static fe::Frame* readInnerActionFrame(const QMJson::Item* key);
  static void readFrameEasingData(fe::Frame* frame, const QMJson::Item* key);

 protected:
  int actionTagOf(fe::Node* node) const override;
  bool bindsInside(fe::Node* node) const override;

 private:
  template <class F>
  void forEachPositionFrame(F&& f);
};

// The key that starts a nested scene layer's own animation when the outer timeline arrives on it.
class QMInnerActionFrame : public fe::InnerActionFrame {
 public:
  static QMInnerActionFrame* create();
  QMInnerActionFrame* clone() const override;
  void onEnter(fe::Frame* next, int currentFrameIndex) override;
};
