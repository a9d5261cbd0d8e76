#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/timeline/Frame.h"

namespace fe {

class ActionTimeline;
class Node;

// One track of an action timeline: the keys of one property of one node, found by the node's
// action tag. Outside its keys the nearest key holds; a track without keys does nothing.
class Timeline : public Ref {
 public:
  static Timeline* create();
  ~Timeline() override;
  // A copy with copies of the keys, bound to no node.
  Timeline* clone() const;

  // Keys stay in order of frame index; equal indexes in order of arrival.
  void addFrame(Frame* frame);
  void removeFrame(Frame* frame);
  const std::vector<RefPtr<Frame>>& getFrames() const { return frames_; }

  int getActionTag() const { return actionTag_; }
  void setActionTag(int tag) { actionTag_ = tag; }
  // The node the keys act on; observed, so a node that goes away simply stops being driven.
  Node* getNode() const { return node_.get(); }
  void setNode(Node* node);
  ActionTimeline* getActionTimeline() const { return owner_; }

  // Shows the track at `time` (in frames) after a jump: the key there is entered at that frame
  // when it is not the current one already (or always, after reset()).
  void gotoFrame(double time);
  // Forgets the current key, so that the next jump enters its key again.
  void reset() { currentKey_ = kNoKey; }
  // Shows the track at `time` after playing on from frame `from`: every key after `from` up to
  // `time` is entered on its own index, in order.
  void playTo(int from, double time);

 private:
  friend class ActionTimeline;
  // The index of the last key at or before `frame`; -1 before the first key.
  int keyAt(int frame) const;
  void enter(int key, int currentFrameIndex);
  void applyAt(double time);

  std::vector<RefPtr<Frame>> frames_;
  int actionTag_ = 0;
  WeakRef<Node> node_;
  ActionTimeline* owner_ = nullptr;
  int currentKey_ = kNoKey;  // -1: before the first key
  static constexpr int kNoKey = -2;
};

}  // namespace fe
