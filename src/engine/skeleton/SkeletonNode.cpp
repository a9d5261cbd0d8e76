#include "engine/skeleton/SkeletonNode.h"

namespace fe {

SkeletonNode* SkeletonNode::createWithData(std::shared_ptr<const SkeletonData> data) {
  return createWith<SkeletonNode>([&](SkeletonNode& n) { return n.initWithData(std::move(data)); });
}

bool SkeletonNode::initWithData(std::shared_ptr<const SkeletonData> data) {
  if (!data || !Node::init()) return false;
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(std::move(data));
  scheduleUpdate();
  return true;
}

void SkeletonNode::update(float dt) {
  // A listener may remove this node; it stays alive until the pose is done.
  RefPtr<SkeletonNode> keep(this);
  state_->update(dt);
  state_->apply(*skeleton_);
  skeleton_->updateWorldTransform();
}

Rect SkeletonNode::getBoundingBox() const {
  return transformRect(getNodeToParentTransform(), skeleton_->getBounds());
}

const SkeletonBatch& SkeletonNode::buildBatch() {
  batch_.build(*skeleton_, Color4F(getDisplayedColor(), getDisplayedOpacity() / 255.f));
  return batch_;
}

}  // namespace fe
