#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/Skeleton.h"

namespace fe {

class Ref;

// One vertex of a drawn skeleton: skeleton-space position, page texture coordinates (v down from
// the top row of the picture) and premultiplied colour.
struct SkeletonVertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;
};

// Consecutive triangles that share a page texture and a blend mode. Indexes count from the
// run's first vertex.
struct SkeletonBatchRun {
  Ref* texture = nullptr;
  SlotBlend blend = SlotBlend::Normal;
  BlendFunc blendFunc;
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
};

// The triangles of a skeleton's visible slots in draw order, ready to be copied into the
// renderer. Building again reuses the storage, so steady frames allocate nothing.
class SkeletonBatch {
 public:
  // Takes the current pose (world transforms already updated). `tint` multiplies every slot's
  // colour: the node's colour and opacity.
  void build(const Skeleton& skeleton, Color4F tint = {});

  const std::vector<SkeletonVertex>& vertices() const { return vertices_; }
  const std::vector<uint16_t>& indices() const { return indices_; }
  const std::vector<SkeletonBatchRun>& runs() const { return runs_; }

 private:
  std::vector<SkeletonVertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<SkeletonBatchRun> runs_;
  std::vector<float> positions_;
};

}  // namespace fe
