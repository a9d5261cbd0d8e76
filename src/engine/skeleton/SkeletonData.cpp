/*
 * Turns attachment data into drawable geometry and looks up the named parts of a skeleton. Corner
 * offsets and texture coordinates are worked out ahead by `updateRegion` and `updateUVs`, which
 * depend on the atlas region; the `computeWorldVertices` methods then only apply the current bone
 * matrices. The attachments are not changed by posing, which lets skeletons with different poses
 * share them. Look-ups are linear scans by name that return the first match.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace fe {

// Source colour already contains its alpha, so the source factor is one rather than source alpha,
// except for Multiply, which scales by the destination. Normal shares the final return with values
// outside the enum.
BlendFunc blendFuncFor(SlotBlend blend) {
  constexpr uint32_t kOne = 1, kOneMinusSrcColor = 0x0301, kOneMinusSrcAlpha = 0x0303,
                     kDstColor = 0x0306;  // GL enum values
  switch (blend) {
    case SlotBlend::Additive:
      return {kOne, kOne};
    case SlotBlend::Multiply:
      return {kDstColor, kOneMinusSrcAlpha};
    case SlotBlend::Screen:
      return {kOne, kOneMinusSrcColor};
    case SlotBlend::Normal:
      break;
  }
  return {kOne, kOneMinusSrcAlpha};
}

void RegionAttachment::updateRegion() {
  float regionW = width, regionH = height, origW = width, origH = height, offX = 0, offY = 0;
  if (region) {
    regionW = region->width;
    regionH = region->height;
    // An original size of zero means none was recorded, so the packed size stands in for it.
    origW = region->originalWidth != 0 ? region->originalWidth : region->width;
    origH = region->originalHeight != 0 ? region->originalHeight : region->height;
    offX = region->offsetX;
    offY = region->offsetY;
  }
  // Scale from original picture pixels to bone units. With width 100, original width 50, packed
  // width 40, offset 5 and scaleX 1 the factor is 2, so left is -50 + 10 = -40 and right is -40 +
  // 80 = 40: the trimmed margin stays empty instead of stretching the picture. A zero original
  // size yields 0 and avoids the division.
  float regionScaleX = origW != 0 ? width / origW * scaleX : 0;
  float regionScaleY = origH != 0 ? height / origH * scaleY : 0;
  // A negative original height makes regionScaleY negative, which mirrors the picture.
  float left = -width / 2 * scaleX + offX * regionScaleX;
  float bottom = -height / 2 * scaleY + offY * regionScaleY;
  float right = left + regionW * regionScaleX;
  float top = bottom + regionH * regionScaleY;
  float r = degreesToRadians(rotation);
  float cosR = std::cos(r), sinR = std::sin(r);
  // Bottom-left, top-left, top-right, bottom-right. The texture coordinates below and the quad
  // indexes of the batch rely on this order.
  const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
  for (int i = 0; i < 8; i += 2) {
    offsets[i] = corners[i] * cosR - corners[i + 1] * sinR + x;
    offsets[i + 1] = corners[i] * sinR + corners[i + 1] * cosR + y;
  }
  float u = 0, v = 0, u2 = 1, v2 = 1;
  bool rotate = false;
  if (region)
    u = region->u, v = region->v, u2 = region->u2, v2 = region->v2, rotate = region->rotate;
  // The stored picture is turned clockwise, so its original bottom-left corner sits at the page
  // rectangle's top-left (u, v), and the other corners follow round from there.
  if (rotate) {
    const float rotated[8] = {u, v, u2, v, u2, v2, u, v2};
    std::copy(rotated, rotated + 8, uvs);
  } else {
    const float plain[8] = {u, v2, u, v, u2, v, u2, v2};
    std::copy(plain, plain + 8, uvs);
  }
}

// Uses the offsets cached by `updateRegion`, so a changed placement has no effect until that has
// run. `out` must have room for four points at the given stride.
void RegionAttachment::computeWorldVertices(const Bone& bone, float* out, int stride) const {
  for (int i = 0; i < 4; ++i) {
    float ox = offsets[i * 2], oy = offsets[i * 2 + 1];
    out[i * stride] = bone.a * ox + bone.b * oy + bone.worldX;
    out[i * stride + 1] = bone.c * ox + bone.d * oy + bone.worldY;
  }
}

void VertexAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot, int start,
                                            int count, float* out, int stride) const {
  // An empty bone list marks an unweighted attachment, whose vertices all follow the slot's own
  // bone.
  if (bones.empty()) {
    const Bone& bone = slot.bone();
    for (int i = 0; i < count; ++i) {
      float vx = vertices[(start + i) * 2], vy = vertices[(start + i) * 2 + 1];
      out[i * stride] = bone.a * vx + bone.b * vy + bone.worldX;
      out[i * stride + 1] = bone.c * vx + bone.d * vy + bone.worldY;
    }
    return;
  }
  const std::vector<Bone>& skeletonBones = skeleton.bones();
  size_t b = 0, v = 0;
  // Weighted vertices vary in length, so reaching `start` means walking the earlier ones. A vertex
  // with 2 bones takes 3 entries in `bones` (the count and two indexes) and 6 floats in
  // `vertices`.
  for (int i = 0; i < start; ++i) {
    int n = bones[b];
    b += n + 1;
    v += n * 3;
  }
  for (int i = 0; i < count; ++i) {
    int n = bones[b++];
    float wx = 0, wy = 0;
    for (int k = 0; k < n; ++k, ++b, v += 3) {
      const Bone& bone = skeletonBones[bones[b]];
      float vx = vertices[v], vy = vertices[v + 1], weight = vertices[v + 2];
      // Each influence stores the vertex in that bone's own space, so it is transformed first and
      // then blended. Weights are used as they are, so they must add up to 1 for the vertex to
      // follow its bones without being scaled.
      wx += (bone.a * vx + bone.b * vy + bone.worldX) * weight;
      wy += (bone.c * vx + bone.d * vy + bone.worldY) * weight;
    }
    // Output starts at 0 whatever `start` is: vertex `start + i` lands in point i.
    out[i * stride] = wx;
    out[i * stride + 1] = wy;
  }
}

void MeshAttachment::updateUVs() {
  uvs.resize(regionUVs.size());
  if (!region) {
    uvs = regionUVs;
    return;
  }
  const AtlasRegion& r = *region;
  // Without a known page size the divisor is 1, which avoids dividing by zero but leaves the
  // coordinates in pixels.
  float pageW = page && page->width > 0 ? static_cast<float>(page->width) : 1.f;
  float pageH = page && page->height > 0 ? static_cast<float>(page->height) : 1.f;
  float origW = r.originalWidth != 0 ? r.originalWidth : r.width;
  float origH = r.originalHeight != 0 ? std::fabs(r.originalHeight) : r.height;
  // Offsets are from the bottom-left of the original picture; uvs run from its top-left.
  float topTrim = origH - r.offsetY - r.height;
  for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
    float px = regionUVs[i] * origW - r.offsetX;
    float py = regionUVs[i + 1] * origH - topTrim;
    // In a turned picture, moving down the original moves left on the page and moving right moves
    // down. The packed picture's top-left pixel position (0, 0) therefore maps to (r.x + r.height,
    // r.y).
    if (r.rotate) {
      uvs[i] = (r.x + r.height - py) / pageW;
      uvs[i + 1] = (r.y + px) / pageH;
    } else {
      uvs[i] = (r.x + px) / pageW;
      uvs[i + 1] = (r.y + py) / pageH;
    }
  }
}

// A second add under the same slot and name replaces the pointer in place, so each name occurs
// once per slot. The skin frees nothing; a replaced attachment stays with its owner. Negative
// slots are ignored.
void Skin::add(int slot, std::string_view name, Attachment* attachment) {
  if (slot < 0) return;
  if (static_cast<size_t>(slot) >= slots_.size()) slots_.resize(slot + 1);
  for (Entry& e : slots_[slot]) {
    if (e.name == name) {
      e.attachment = attachment;
      return;
    }
  }
  slots_[slot].push_back({std::string(name), attachment});
}

Attachment* Skin::get(int slot, std::string_view name) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
  for (const Entry& e : slots_[slot]) {
    if (e.name == name) return e.attachment;
  }
  return nullptr;
}

// Defined here, where `SkeletonAnimation` is a complete type; the header only declares it, and
// destroying the `unique_ptr` list needs the full definition.
SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

// Returns the bone's stored `index` rather than its place in the list, so the two must agree for
// callers that index `bones` with it. Check for -1 first.
int SkeletonData::findBoneIndex(std::string_view name) const {
  for (const BoneData& b : bones) {
    if (b.name == name) return b.index;
  }
  return -1;
}

int SkeletonData::findSlotIndex(std::string_view name) const {
  for (const SlotData& s : slots) {
    if (s.name == name) return s.index;
  }
  return -1;
}

// The pointer is borrowed and lasts only as long as this data keeps the skin; the event and
// animation look-ups below work the same way.
const Skin* SkeletonData::findSkin(std::string_view name) const {
  for (const auto& s : skins) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

const SkeletonEventData* SkeletonData::findEvent(std::string_view name) const {
  for (const auto& e : events) {
    if (e->name == name) return e.get();
  }
  return nullptr;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
  for (const auto& a : animations) {
    if (a->name() == name) return a.get();
  }
  return nullptr;
}

}  // namespace fe
