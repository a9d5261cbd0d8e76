/*
 * Flattens a posed skeleton into shared vertex and index arrays, cut into runs that can each be
 * drawn with one texture and one blend function. `build` walks the slots in draw order, computes
 * each attachment's corners into a scratch array, then appends them to the run at the end of the
 * list. Since only that last run can grow, overlapping pictures keep their order even when
 * textures alternate.
 */
#include "engine/skeleton/SkeletonBatch.h"

#include <algorithm>

namespace fe {

namespace {

constexpr uint32_t kMaxRunVertices = 65535;
constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 3, 0};

// Clamping comes first because converting a float outside the byte's range is undefined. Adding
// 0.5 rounds to nearest: 0.5 gives 128, and 1 gives 255.5, cut to 255.
uint8_t toByte(float f) {
  return static_cast<uint8_t>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

void SkeletonBatch::build(const Skeleton& skeleton, Color4F tint) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  const Color4F& sc = skeleton.color;
  for (int index : skeleton.drawOrder()) {
    const Slot& slot = skeleton.slots()[index];
    const Attachment* attachment = slot.attachment();
    if (!attachment) continue;
    const float* uvs;
    const uint16_t* triangles;
    int vertexCount, indexCount;
    Color4F ac;
    const AtlasPage* page;
    if (attachment->type() == AttachmentType::Region) {
      auto* region = static_cast<const RegionAttachment*>(attachment);
      vertexCount = 4;
      indexCount = 6;
      // The scratch array only grows, so its size says nothing about how many floats the current
      // attachment wrote.
      positions_.resize(std::max<size_t>(positions_.size(), 8));
      region->computeWorldVertices(slot.bone(), positions_.data());
      uvs = region->uvs;
      triangles = kQuad;
      ac = region->color;
      page = region->page;
    } else if (attachment->type() == AttachmentType::Mesh) {
      auto* mesh = static_cast<const MeshAttachment*>(attachment);
      vertexCount = mesh->vertexCount;
      indexCount = static_cast<int>(mesh->triangles.size());
      positions_.resize(std::max<size_t>(positions_.size(), vertexCount * 2));
      mesh->computeWorldVertices(skeleton, slot, 0, vertexCount, positions_.data());
      uvs = mesh->uvs.data();
      triangles = mesh->triangles.data();
      ac = mesh->color;
      page = mesh->page;
    } else {
      // Bounding boxes end here, before the locals left unset above are read.
      continue;
    }
    float a = tint.a * sc.a * slot.color.a * ac.a;
    if (a <= 0 || vertexCount == 0) continue;
    // Colour is multiplied by the combined alpha because the blend functions expect premultiplied
    // input.
    Color4B color(toByte(tint.r * sc.r * slot.color.r * ac.r * a),
                  toByte(tint.g * sc.g * slot.color.g * ac.g * a),
                  toByte(tint.b * sc.b * slot.color.b * ac.b * a), toByte(a));
    Ref* texture = page ? page->texture : nullptr;
    SlotBlend blend = slot.data().blend;
    // Indexes are 16-bit and relative to the run, so a run holding 65532 vertices cannot take
    // another quad (65536 > 65535) and a new one starts. A null texture is compared like any
    // other.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend ||
        runs_.back().vertexCount + vertexCount > kMaxRunVertices) {
      SkeletonBatchRun run;
      run.texture = texture;
      run.blend = blend;
      run.blendFunc = blendFuncFor(blend);
      run.firstVertex = static_cast<uint32_t>(vertices_.size());
      run.firstIndex = static_cast<uint32_t>(indices_.size());
      runs_.push_back(run);
    }
    SkeletonBatchRun& run = runs_.back();
    // Read before the count grows below: a second quad in a run has base 4 and gets indexes 4, 5,
    // 6, 6, 7, 4.
    uint16_t base = static_cast<uint16_t>(run.vertexCount);
    // Grown once an attachment and written in place; the storage stays from frame to frame.
    size_t firstVertex = vertices_.size(), firstIndex = indices_.size();
    vertices_.resize(firstVertex + vertexCount);
    indices_.resize(firstIndex + indexCount);
    SkeletonVertex* to = vertices_.data() + firstVertex;
    const float* from = positions_.data();
    for (int i = 0; i < vertexCount; ++i)
      to[i] = {{from[i * 2], from[i * 2 + 1]}, {uvs[i * 2], uvs[i * 2 + 1]}, color};
    uint16_t* out = indices_.data() + firstIndex;
    for (int i = 0; i < indexCount; ++i) out[i] = static_cast<uint16_t>(base + triangles[i]);
    run.vertexCount += vertexCount;
    run.indexCount += indexCount;
  }
}

}  // namespace fe
