#include "engine/skeleton/SkeletonNode.h"

#include "engine/render/RenderCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace fe {

SkeletonNode* SkeletonNode::createWithData(std::shared_ptr<const SkeletonData> data) {
  return createWith<SkeletonNode>([&](SkeletonNode& n) { return n.initWithData(std::move(data)); });
}

bool SkeletonNode::initWithData(std::shared_ptr<const SkeletonData> data) {
  if (!data || !Node::init()) return false;
  // Data read on a worker has its page pictures taken here, on the engine thread.
  if (data->atlas) data->atlas->takePages();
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

void SkeletonNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  const SkeletonBatch& batch = buildBatch();
  if (batch.runs().empty()) return;
  vertices_.resize(batch.vertices().size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const SkeletonVertex& from = batch.vertices()[i];
    Vertex& to = vertices_[i];
    Vec2 p = transformPoint(transform, from.position);
    to.x = p.x;
    to.y = p.y;
    to.z = 0;
    to.setColor(from.color);
    to.u = from.uv.x;
    to.v = from.uv.y;
  }
  for (const SkeletonBatchRun& run : batch.runs()) {
    TrianglesCommand command;
    command.globalZ = globalZOrder_;
    // Pages hold engine textures, or whatever a test's loader gave (drawn untextured).
    command.texture = dynamic_cast<Texture2D*>(run.texture);
    command.programState = programState_.get();
    command.blend = run.blendFunc;
    command.vertices = vertices_.data() + run.firstVertex;
    command.vertexCount = run.vertexCount;
    command.indices = batch.indices().data() + run.firstIndex;
    command.indexCount = run.indexCount;
    renderer->addCommand(command);
  }
}

}  // namespace fe
