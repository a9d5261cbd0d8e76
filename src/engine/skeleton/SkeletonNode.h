#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBatch.h"

namespace fe {

// A node that shows and plays one skeleton. Bone coordinates are the node's own space
// (counter-clockwise degrees); the content size stays 0 and the bounding box is that of the
// current attachments, transparent ones included.
class SkeletonNode : public Node {
 public:
  static SkeletonNode* createWithData(std::shared_ptr<const SkeletonData> data);
  bool initWithData(std::shared_ptr<const SkeletonData> data);

  Skeleton& skeleton() { return *skeleton_; }
  const Skeleton& skeleton() const { return *skeleton_; }
  AnimationState& state() { return *state_; }
  const SkeletonData& data() const { return skeleton_->data(); }

  // Advances the tracks by dt and poses the skeleton; update(0) poses at once, also off-scene.
  void update(float dt) override;
  Rect getBoundingBox() const override;
  // Queues the visible slots in draw order as batched triangles, one command per run of slots
  // sharing a page and a blend mode.
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // The shortcuts game code uses most.
  TrackEntry* setAnimation(int track, std::string_view name, bool loop) {
    return state_->setAnimation(track, name, loop);
  }
  TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0) {
    return state_->addAnimation(track, name, loop, delay);
  }
  TrackEntry* getCurrent(int track = 0) const { return state_->getCurrent(track); }
  void clearTrack(int track = 0) { state_->clearTrack(track); }
  void clearTracks() { state_->clearTracks(); }
  void setMix(std::string_view from, std::string_view to, float seconds) {
    state_->setMix(from, to, seconds);
  }
  void setTimeScale(float scale) { state_->timeScale = scale; }
  float getTimeScale() const { return state_->timeScale; }
  // Hears every track's notifications.
  void setListener(TrackEntry::Listener listener) { state_->listener = std::move(listener); }

  bool setSkin(std::string_view name) { return skeleton_->setSkin(name); }
  bool setAttachment(std::string_view slot, std::string_view name) {
    return skeleton_->setAttachment(slot, name);
  }
  Bone* findBone(std::string_view name) { return skeleton_->findBone(name); }
  Slot* findSlot(std::string_view name) { return skeleton_->findSlot(name); }

  // Triangles of the current pose with the node's displayed colour and opacity.
  const SkeletonBatch& buildBatch();

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  SkeletonBatch batch_;
  std::vector<Vertex> vertices_;  // the batch in the target's space, reused every frame
};

}  // namespace fe
