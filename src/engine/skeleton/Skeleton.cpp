/*
 * Turns local bone poses into world transforms and keeps the slots' colours, attachments and draw
 * order. The constructor builds bones and slots from the shared data, applies the setup pose and
 * computes the first world transforms. Later changes to local values reach the world values, and
 * so worldToLocal and getBounds, only once updateWorldTransform has run. Named attachments are
 * looked up in skin_ before the default skin, so one name can resolve differently after setSkin.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace fe {

void Bone::setToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
  shearX = data_->shearX;
  shearY = data_->shearY;
}

// The parent's world values are read as they stand, so the parent must have been updated earlier
// in the same pass.
void Bone::updateWorldTransform(const Skeleton& skeleton) {
  float rx = degreesToRadians(rotation + shearX);
  float cosX = std::cos(rx), sinX = std::sin(rx);
  float la = cosX * scaleX, lc = sinX * scaleX, lb, ld;
  // Equal shears merely add to the rotation: with both at 10, a bone at rotation 20 has its x axis
  // at 30 degrees and its y axis at 120.
  if (shearX == shearY) {
    // Unsheared, the y axis is the x axis turned a quarter: exact and two calls cheaper.
    lb = -sinX * scaleY;
    ld = cosX * scaleY;
  } else {
    float ry = degreesToRadians(rotation + 90 + shearY);
    lb = std::cos(ry) * scaleY;
    ld = std::sin(ry) * scaleY;
  }
  float sx = skeleton.scaleX, sy = skeleton.scaleY;
  if (!parent_) {
    a = la * sx, b = lb * sx, c = lc * sy, d = ld * sy;
    worldX = x * sx + skeleton.x;
    worldY = y * sy + skeleton.y;
    return;
  }
  const Bone& p = *parent_;
  // The origin goes through the full parent matrix in every mode; data_->transform affects the
  // axes alone.
  worldX = p.a * x + p.b * y + p.worldX;
  worldY = p.c * x + p.d * y + p.worldY;
  switch (data_->transform) {
    case BoneTransform::Normal:
      a = p.a * la + p.b * lc;
      b = p.a * lb + p.b * ld;
      c = p.c * la + p.d * lc;
      d = p.c * lb + p.d * ld;
      break;
    case BoneTransform::OnlyTranslation:
      a = la * sx, b = lb * sx, c = lc * sy, d = ld * sy;
      break;
    case BoneTransform::NoRotationOrReflection: {
      // The parent's scale along the world axes, without its turn.
      float psx = std::sqrt(p.a * p.a + p.c * p.c), psy = std::sqrt(p.b * p.b + p.d * p.d);
      // Lengths are never negative, so a mirrored parent does not mirror the child. They already
      // contain the skeleton scale.
      a = la * psx, b = lb * psx, c = lc * psy, d = ld * psy;
      break;
    }
    case BoneTransform::NoScale:
    case BoneTransform::NoScaleOrReflection: {
      // The parent's turn, without its scale.
      float angle = std::atan2(p.c, p.a);
      float cosP = std::cos(angle), sinP = std::sin(angle);
      a = (cosP * la - sinP * lc) * sx;
      b = (cosP * lb - sinP * ld) * sx;
      c = (sinP * la + cosP * lc) * sy;
      d = (sinP * lb + cosP * ld) * sy;
      break;
    }
  }
}

float Bone::worldRotationX() const {
  return radiansToDegrees(std::atan2(c, a));
}
// An unturned bone gives 90, not 0, because its y axis is (0, 1).
float Bone::worldRotationY() const {
  return radiansToDegrees(std::atan2(d, b));
}
float Bone::worldScaleX() const {
  return std::sqrt(a * a + c * c);
}
float Bone::worldScaleY() const {
  return std::sqrt(b * b + d * d);
}

Vec2 Bone::worldToLocal(Vec2 world) const {
  float det = a * d - b * c;
  // A zero scale on either axis flattens the bone's plane, which leaves no inverse to compute.
  if (det == 0) return {};
  float dx = world.x - worldX, dy = world.y - worldY;
  return {(dx * d - dy * b) / det, (dy * a - dx * c) / det};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Child bones and slots keep pointers to elements of bones_, so it must never reallocate. The
  // reserve covers every bone; nothing may be added later.
  bones_.reserve(data_->bones.size());
  for (const BoneData& b : data_->bones)
    bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
  slots_.reserve(data_->slots.size());
  for (const SlotData& s : data_->slots) slots_.emplace_back(s, bones_[s.bone]);
  drawOrder_.resize(slots_.size());
  setSlotsToSetupPose();
  updateWorldTransform();
}

void Skeleton::updateWorldTransform() {
  // Bones are stored parents first, so one pass suffices.
  for (Bone& bone : bones_) bone.updateWorldTransform(*this);
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

// Changes local values alone; world values stay old until updateWorldTransform runs.
void Skeleton::setBonesToSetupPose() {
  for (Bone& bone : bones_) bone.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    drawOrder_[i] = static_cast<int>(i);
    slot.color = slot.data().color;
    slot.dark = slot.data().dark;
    const std::string& name = slot.data().attachmentName;
    slot.setAttachment(name.empty() ? nullptr : getAttachment(static_cast<int>(i), name));
  }
}

bool Skeleton::setSkin(std::string_view name) {
  const Skin* skin = data_->findSkin(name);
  if (!skin) return false;
  setSkin(skin);
  return true;
}

// Null drops the skin but leaves the slots showing what they show.
void Skeleton::setSkin(const Skin* skin) {
  if (skin) {
    if (skin_) {
      // Follow the old skin's attachments by name.
      skin_->forEach([&](int slot, const std::string& name, const Attachment* old) {
        // Comparing pointers spares a slot that shows anything but the old skin's attachment. The
        // cast turns a negative index into a huge one, which is rejected too.
        if (static_cast<size_t>(slot) >= slots_.size() || slots_[slot].attachment() != old) return;
        if (const Attachment* replacement = skin->get(slot, name))
          slots_[slot].setAttachment(replacement);
      });
    } else {
      for (size_t i = 0; i < slots_.size(); ++i) {
        const std::string& name = slots_[i].data().attachmentName;
        if (name.empty()) continue;
        // A slot without a match in the new skin keeps its attachment.
        if (const Attachment* a = skin->get(static_cast<int>(i), name)) slots_[i].setAttachment(a);
      }
    }
  }
  // Assigned last, as the walk above still reads the old skin.
  skin_ = skin;
}

const Attachment* Skeleton::getAttachment(int slot, std::string_view name) const {
  if (skin_) {
    if (const Attachment* a = skin_->get(slot, name)) return a;
  }
  return data_->defaultSkin ? data_->defaultSkin->get(slot, name) : nullptr;
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view name) {
  int index = findSlotIndex(slotName);
  if (index < 0) return false;
  if (name.empty()) {
    slots_[index].setAttachment(nullptr);
    return true;
  }
  const Attachment* a = getAttachment(index, name);
  if (!a) return false;
  slots_[index].setAttachment(a);
  return true;
}

Bone* Skeleton::findBone(std::string_view name) {
  int i = findBoneIndex(name);
  return i >= 0 ? &bones_[i] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
  int i = findSlotIndex(name);
  return i >= 0 ? &slots_[i] : nullptr;
}

Rect Skeleton::getBounds() const {
  // Inverted limits: the first vertex replaces all four, and if none comes minX stays above maxX.
  float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
  for (int index : drawOrder_) {
    const Slot& slot = slots_[index];
    const Attachment* attachment = slot.attachment();
    if (!attachment) continue;
    int count = 0;
    if (attachment->type() == AttachmentType::Region) {
      // Four corners of x and y need eight floats. The shared buffer only grows, so repeated calls
      // stop allocating, but two threads must not call this on one skeleton at once.
      scratch_.resize(std::max<size_t>(scratch_.size(), 8));
      static_cast<const RegionAttachment*>(attachment)
          ->computeWorldVertices(slot.bone(), scratch_.data());
      count = 4;
    } else if (attachment->type() == AttachmentType::Mesh) {
      auto* mesh = static_cast<const MeshAttachment*>(attachment);
      count = mesh->vertexCount;
      scratch_.resize(std::max<size_t>(scratch_.size(), count * 2));
      mesh->computeWorldVertices(*this, slot, 0, count, scratch_.data());
    }
    for (int i = 0; i < count; ++i) {
      minX = std::min(minX, scratch_[i * 2]);
      maxX = std::max(maxX, scratch_[i * 2]);
      minY = std::min(minY, scratch_[i * 2 + 1]);
      maxY = std::max(maxY, scratch_[i * 2 + 1]);
    }
  }
  if (minX > maxX) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace fe
