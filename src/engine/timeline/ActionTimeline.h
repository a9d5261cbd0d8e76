#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/timeline/Timeline.h"

namespace fe {

// A named range of frames, both ends included.
struct AnimationInfo {
  std::string name;
  int startIndex = 0;
  int endIndex = 0;
};

// The animation of a scene file: tracks of keys for its nodes, played as an action on the node
// that holds them. Time is in frames, 60 to the second of game time at speed 1.
//
// Running it on a node binds each track to the node below it (not the node itself) whose action
// tag is the track's; with an animation target every track drives that node instead. Playing
// shows the first frame at once, entering the keys on it, events included; each update then moves
// on by 60 x speed x dt frames and enters the keys it reaches, so a key or event is reached
// even when a fast speed steps over its frame. Keys are read as they apply, so callers may edit
// them after a play. On the last frame of a range the last-frame listener is told, once a pass,
// after the end is shown; it may play again. A copy that plays once is then done and leaves the
// node (unless setDoneAtEnd(false)); a looping one never ends. Several copies may run on one
// node.
class ActionTimeline : public Action {
 public:
  static constexpr int kFramesPerSecond = 60;

  static ActionTimeline* create();
  ~ActionTimeline() override;
  // A copy with copies of the tracks and ranges, and the same duration and speed; listeners and
  // the animation target are not copied.
  ActionTimeline* clone() const override;

  // --- Content ---
  void addTimeline(Timeline* track);
  void removeTimeline(Timeline* track);
  const std::vector<RefPtr<Timeline>>& getTimelines() const { return timelines_; }
  // Duration in frames: the last frame that plays without a range.
  int getDuration() const { return duration_; }
  void setDuration(int frames) { duration_ = frames; }
  float getTimeSpeed() const { return speed_; }
  void setTimeSpeed(float speed) { speed_ = speed; }
  // A later range of the same name replaces the earlier one.
  void addAnimationInfo(const AnimationInfo& info);
  void removeAnimationInfo(const std::string& name);
  bool isAnimationInfoExists(const std::string& name) const;
  // The range of that name, or null.
  const AnimationInfo* getAnimationInfo(const std::string& name) const;
  const std::vector<AnimationInfo>& getAnimationInfos() const { return infos_; }

  // --- Binding ---
  // When set before the timeline runs, every track drives this node.
  void setAnimationTarget(Node* node);
  Node* getAnimationTarget() const { return animationTarget_.get(); }
  // The nodes below `root` that tracks would drive, in the order they are found.
  std::vector<Node*> findBoundNodes(Node* root) const;
  // Plain nodes carry their action tag in their user-data value, as scene files store it.
  static void setNodeActionTag(Node* node, int tag);
  static int getNodeActionTag(const Node* node);

  // --- Playing ---
  // Plays frames `start` to `end`, from `current`, once or looping.
  void gotoFrameAndPlay(int start, int end, int current, bool loop);
  void gotoFrameAndPlay(int start, int end, bool loop) {
    gotoFrameAndPlay(start, end, start, loop);
  }
  // Plays from `start` to the duration.
  void gotoFrameAndPlay(int start, bool loop) { gotoFrameAndPlay(start, duration_, start, loop); }
  // Plays a named range; an unknown name plays nothing.
  void play(const std::string& name, bool loop);
  // Shows one frame and stays there.
  void gotoFrameAndPause(int frame);
  void pause() { playing_ = false; }
  void resume();
  bool isPlaying() const { return playing_; }
  bool isLooping() const { return loop_; }
  // Jumps to a frame, playing on when playing.
  void setCurrentFrame(int frame);
  int getCurrentFrame() const { return currentFrame_; }
  // The range that plays: until a play chooses one, all frames.
  int getStartFrame() const { return ranged_ ? start_ : 0; }
  int getEndFrame() const { return ranged_ ? end_ : duration_; }
  // Whether a copy that plays once leaves the node after its last frame (the default).
  void setDoneAtEnd(bool done) { doneAtEnd_ = done; }

  // --- Listeners ---
  // Told of each event key that playing reaches, with that key.
  void setFrameEventCallFunc(std::function<void(Frame*)> fn) { frameEvent_ = std::move(fn); }
  void clearFrameEventCallFunc() { frameEvent_ = nullptr; }
  void setLastFrameCallFunc(std::function<void()> fn) { lastFrame_ = std::move(fn); }
  void clearLastFrameCallFunc() { lastFrame_ = nullptr; }
  // Called by event keys.
  void emitFrameEvent(Frame* frame);
  // Changes with every play or jump, so that work begun before one can tell it is stale.
  unsigned getGeneration() const { return generation_; }

  // --- Action ---
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;

 protected:
  // Copies content (not listeners or target) into a fresh timeline of a derived kind.
  void copyInto(ActionTimeline* copy) const;
  // Binds the tracks to the nodes below `root`.
  virtual void bindTracks(Node* root);
  // The action tag by which tracks find `node`; 0 binds nothing.
  virtual int actionTagOf(Node* node) const { return getNodeActionTag(node); }
  // Whether binding looks for nodes inside `node` too.
  virtual bool bindsInside(Node* node) const { return true; }

 private:
  void visitBindable(Node* node, const std::function<void(Node*, int)>& visit) const;
  void show(double time, bool reenter);

  std::vector<RefPtr<Timeline>> timelines_;
  std::vector<AnimationInfo> infos_;
  int duration_ = 0;
  float speed_ = 1;
  WeakRef<Node> animationTarget_;

  double time_ = 0;  // in frames
  int currentFrame_ = 0;
  int start_ = 0;
  int end_ = 0;
  bool ranged_ = false;  // a play chose the range
  bool loop_ = false;
  bool playing_ = false;
  bool reachedEnd_ = false;
  bool wrapped_ = false;  // a loop went back to its start: keys on the start frame come again
  bool doneAtEnd_ = true;
  unsigned generation_ = 0;
  std::function<void(Frame*)> frameEvent_;
  std::function<void()> lastFrame_;
};

}  // namespace fe
