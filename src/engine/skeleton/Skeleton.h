#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/SkeletonData.h"

namespace fe {

class Skeleton;

// A posed bone. The local values are what animations and code change; the world values are the
// skeleton-space transform `Skeleton::updateWorldTransform` derives from them: world x axis
// (a, c), world y axis (b, d), origin (worldX, worldY).
class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { setToSetupPose(); }

  const BoneData& data() const { return *data_; }
  Bone* parent() const { return parent_; }
  void setToSetupPose();
  void updateWorldTransform(const Skeleton& skeleton);

  Vec2 worldPosition() const { return {worldX, worldY}; }
  // Counter-clockwise degrees of the world x axis.
  float worldRotationX() const;
  float worldRotationY() const;
  float worldScaleX() const;
  float worldScaleY() const;
  Vec2 localToWorld(Vec2 local) const {
    return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
  }
  Vec2 worldToLocal(Vec2 world) const;

  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

 private:
  const BoneData* data_;
  Bone* parent_;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}

  const SlotData& data() const { return *data_; }
  Bone& bone() const { return *bone_; }
  const Attachment* attachment() const { return attachment_; }
  void setAttachment(const Attachment* attachment) { attachment_ = attachment; }

  Color4F color;
  Color4F dark{0, 0, 0, 1};

 private:
  const SlotData* data_;
  Bone* bone_;
  const Attachment* attachment_ = nullptr;
};

// One posed instance of shared skeleton data: bones, slots, the current skin and draw order.
// Bone coordinates are those of the node that shows it (y up, counter-clockwise degrees).
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  // Computes every bone's world transform from its local values, parents first.
  void updateWorldTransform();
  void setToSetupPose();
  void setBonesToSetupPose();
  // Setup colours, attachments and draw order.
  void setSlotsToSetupPose();

  // Switches to the named skin; false, changing nothing, when there is none. Slots showing an
  // attachment of the old skin get the new skin's attachment of that name; with no skin before,
  // slots get the new skin's setup attachments. Attachments code has set stay.
  bool setSkin(std::string_view name);
  void setSkin(const Skin* skin);
  const Skin* skin() const { return skin_; }

  // The attachment under that name for the slot, from the skin, then the default skin.
  const Attachment* getAttachment(int slot, std::string_view name) const;
  // Shows the named attachment on the slot (an empty name clears it); false when either is unknown.
  bool setAttachment(std::string_view slot, std::string_view name);

  Bone* findBone(std::string_view name);
  Slot* findSlot(std::string_view name);
  int findBoneIndex(std::string_view name) const { return data_->findBoneIndex(name); }
  int findSlotIndex(std::string_view name) const { return data_->findSlotIndex(name); }

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Slot indexes, back to front.
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }

  // The box around the current attachments, transparent ones included, in skeleton space.
  // Empty at the origin when nothing is attached.
  Rect getBounds() const;

  // Placement of the whole skeleton; the node transform usually does this instead.
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  Color4F color;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  const Skin* skin_ = nullptr;
  mutable std::vector<float> scratch_;
};

}  // namespace fe
