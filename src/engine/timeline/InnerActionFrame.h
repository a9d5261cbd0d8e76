#pragma once

#include <string>

#include "engine/timeline/Frame.h"

namespace fe {

class ActionTimeline;

// Plays the timeline of a nested scene when playing reaches this key: one frame paused, or a
// range once or looping. The nested timeline is the ActionTimeline that runs on the key's node
// with the inner action tag; scene layers that keep their own timelines override
// findInnerTimeline().
class InnerActionFrame : public Frame {
 public:
  enum class Type { LoopAction = 0, NoLoopAction = 1, SingleFrame = 2 };
  // The range name that stands for all frames of the nested timeline.
  static constexpr const char* kAllFrames = "-- ALL --";

  static InnerActionFrame* create();
  InnerActionFrame* clone() const override;
  void onEnter(Frame* next, int currentFrameIndex) override;

  Type getInnerActionType() const { return type_; }
  void setInnerActionType(Type type) { type_ = type; }
  int getStartFrameIndex() const { return startFrame_; }
  void setStartFrameIndex(int frame) { startFrame_ = frame; }
  int getEndFrameIndex() const { return endFrame_; }
  void setEndFrameIndex(int frame) { endFrame_ = frame; }
  int getSingleFrameIndex() const { return singleFrame_; }
  void setSingleFrameIndex(int frame) { singleFrame_ = frame; }
  // With a name, the range is the nested timeline's range of that name (or all frames).
  bool isEnterWithName() const { return enterWithName_; }
  void setEnterWithName(bool byName) { enterWithName_ = byName; }
  const std::string& getAnimationName() const { return animationName_; }
  void setAnimationName(const std::string& name) { animationName_ = name; }
  int getInnerActionTag() const { return innerActionTag_; }
  void setInnerActionTag(int tag) { innerActionTag_ = tag; }

 protected:
  // The nested timeline to play, or null.
  virtual ActionTimeline* findInnerTimeline() const;
  // Plays `inner` as this key says, the range cut so that it ends with the outer timeline.
  void playInner(ActionTimeline* inner) const;
  // Copies this key's own settings to a copy of a derived kind.
  void copyInnerProperties(InnerActionFrame* copy) const;

 private:
  Type type_ = Type::LoopAction;
  int startFrame_ = 0;
  int endFrame_ = 0;
  int singleFrame_ = 0;
  bool enterWithName_ = false;
  std::string animationName_;
  int innerActionTag_ = -1;
};

}  // namespace fe
