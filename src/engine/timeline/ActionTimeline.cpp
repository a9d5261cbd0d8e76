/*
 * Keeps one clock, counted in frames, and hands it to a set of tracks that enter their keys and
 * write to their bound nodes. startWithTarget binds the tracks, a play or jump shows its frame
 * through show(), and step() then moves the clock on and calls playTo on each track. Key events
 * come back up through emitFrameEvent, so a listener can change the timeline in the middle of
 * show() or step(); both compare generation_ after each track and stop once it has moved. Bind
 * before playing, since an unbound track ignores the frame shown.
 */
#include "engine/timeline/ActionTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace fe {

namespace {

// Measured in frames: 11.99995 counts as frame 12. Timeline.cpp uses the same value, so the frame
// counted here and the keys found there agree.
constexpr double kFrameSlack = 1e-4;

}  // namespace

ActionTimeline* ActionTimeline::create() {
  return createWith<ActionTimeline>([](ActionTimeline&) { return true; });
}

ActionTimeline::~ActionTimeline() {
  for (auto& t : timelines_) t->owner_ = nullptr;
}

ActionTimeline* ActionTimeline::clone() const {
  ActionTimeline* copy = create();
  copyInto(copy);
  return copy;
}

void ActionTimeline::copyInto(ActionTimeline* copy) const {
  copy->duration_ = duration_;
  copy->speed_ = speed_;
  copy->infos_ = infos_;
  copy->doneAtEnd_ = doneAtEnd_;
  for (const auto& t : timelines_) copy->addTimeline(t->clone());
}

void ActionTimeline::addTimeline(Timeline* track) {
  if (!track) return;
  track->owner_ = this;
  timelines_.emplace_back(track);
}

void ActionTimeline::removeTimeline(Timeline* track) {
  auto it = std::find(timelines_.begin(), timelines_.end(), track);
  if (it == timelines_.end()) return;
  (*it)->owner_ = nullptr;
  timelines_.erase(it);
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) {
  removeAnimationInfo(info.name);
  infos_.push_back(info);
}

void ActionTimeline::removeAnimationInfo(const std::string& name) {
  std::erase_if(infos_, [&](const AnimationInfo& i) { return i.name == name; });
}

bool ActionTimeline::isAnimationInfoExists(const std::string& name) const {
  return getAnimationInfo(name) != nullptr;
}

// The pointer leads into infos_, so adding or removing a range can leave it dangling.
const AnimationInfo* ActionTimeline::getAnimationInfo(const std::string& name) const {
  for (const auto& i : infos_) {
    if (i.name == name) return &i;
  }
  return nullptr;
}

void ActionTimeline::setAnimationTarget(Node* node) {
  animationTarget_ = WeakRef<Node>(node);
}

// The tag is stored as the pointer value itself and replaces whatever user data the node had, so
// that value must not be dereferenced.
void ActionTimeline::setNodeActionTag(Node* node, int tag) {
  if (node) node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
}

int ActionTimeline::getNodeActionTag(const Node* node) {
  return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

// Walks depth first, parents before children. A child with tag 0 is passed over, yet its own
// children are still searched if bindsInside allows it.
void ActionTimeline::visitBindable(Node* node, const std::function<void(Node*, int)>& visit) const {
  for (Node* child : node->getChildren()) {
    int tag = actionTagOf(child);
    if (tag != 0) visit(child, tag);
    if (bindsInside(child)) visitBindable(child, visit);
  }
}

std::vector<Node*> ActionTimeline::findBoundNodes(Node* root) const {
  std::vector<Node*> found;
  if (!root) return found;
  visitBindable(root, [&](Node* node, int tag) {
    bool driven = std::any_of(timelines_.begin(), timelines_.end(),
                              [&](const RefPtr<Timeline>& t) { return t->getActionTag() == tag; });
    if (driven) found.push_back(node);
  });
  return found;
}

void ActionTimeline::bindTracks(Node* root) {
  // Clearing first keeps a track that matches no node this time from driving a node of an earlier
  // run.
  for (auto& t : timelines_) t->setNode(nullptr);
  if (Node* only = animationTarget_.get()) {
    for (auto& t : timelines_) t->setNode(only);
    return;
  }
  // A later node with the same tag takes the tracks over.
  visitBindable(root, [&](Node* node, int tag) {
    for (auto& t : timelines_) {
      if (t->getActionTag() == tag) t->setNode(node);
    }
  });
}

void ActionTimeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  bindTracks(target);
}

void ActionTimeline::show(double time, bool reenter) {
  RefPtr<ActionTimeline> hold(this);
  unsigned generation = generation_;
  time_ = time;
  currentFrame_ = static_cast<int>(std::floor(time_ + kFrameSlack));
  auto tracks = timelines_;  // listeners may edit the list
  for (auto& t : tracks) {
    if (reenter) t->reset();
    t->gotoFrame(time_);
    if (generation_ != generation) return;
  }
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, int current, bool loop) {
  start_ = start;
  // An end before the start gives a range of one frame: 20 to 10 plays as 20 to 20.
  end_ = std::max(start, end);
  ranged_ = true;
  loop_ = loop;
  playing_ = true;
  reachedEnd_ = false;
  wrapped_ = false;
  // The state is complete and the generation raised before show(), because a listener called from
  // there may start another play, whose settings must stand.
  ++generation_;
  show(current, true);
}

void ActionTimeline::play(const std::string& name, bool loop) {
  const AnimationInfo* info = getAnimationInfo(name);
  if (!info) {
    FE_LOGW("timeline", "no animation named %s", name.c_str());
    return;
  }
  gotoFrameAndPlay(info->startIndex, info->endIndex, info->startIndex, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
  playing_ = false;
  reachedEnd_ = false;
  wrapped_ = false;
  ++generation_;
  show(frame, true);
}

// After a single pass has ended, this does nothing until a play or gotoFrameAndPause clears
// reachedEnd_.
void ActionTimeline::resume() {
  if (!reachedEnd_ || loop_) playing_ = true;
}

void ActionTimeline::setCurrentFrame(int frame) {
  wrapped_ = false;
  ++generation_;
  show(frame, false);
}

void ActionTimeline::step(float dt) {
  if (!playing_ || !target_) return;
  RefPtr<ActionTimeline> hold(this);
  unsigned generation = generation_;
  int start = getStartFrame();
  int end = getEndFrame();
  // After a loop over 10 to 20, currentFrame_ is still 20 while time_ is 10. Starting from 9 makes
  // a key on frame 10 count as passed again.
  int from = wrapped_ ? start - 1 : currentFrame_;
  wrapped_ = false;
  time_ += double(dt) * kFramesPerSecond * speed_;
  // Sums of frame times drift from whole frames; keys are hit exactly all the same.
  double whole = std::round(time_);
  if (std::abs(time_ - whole) < kFrameSlack) time_ = whole;
  bool atEnd = time_ + kFrameSlack >= end;
  // Time beyond the end is dropped, not carried into the next pass.
  if (atEnd) time_ = end;
  currentFrame_ = static_cast<int>(std::floor(time_ + kFrameSlack));
  auto tracks = timelines_;  // listeners may edit the list
  for (auto& t : tracks) {
    t->playTo(from, time_);
    if (generation_ != generation) return;  // an event listener played anew
  }
  if (!atEnd) return;
  // The last frame is shown. Settle what comes next before telling the listener, which may
  // play again.
  if (loop_) {
    time_ = start;
    wrapped_ = true;
  } else {
    playing_ = false;
    reachedEnd_ = true;
  }
  if (lastFrame_) {
    // Calling a copy lets the listener replace or clear lastFrame_ while it runs.
    auto fn = lastFrame_;
    fn();
  }
}

bool ActionTimeline::isDone() const {
  return doneAtEnd_ && reachedEnd_ && !playing_ && !loop_;
}

void ActionTimeline::emitFrameEvent(Frame* frame) {
  if (!frameEvent_) return;
  RefPtr<ActionTimeline> hold(this);
  RefPtr<Frame> holdFrame(frame);
  auto fn = frameEvent_;
  fn(frame);
}

}  // namespace fe
