#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/SkeletonAtlas.h"

namespace fe {

class SkeletonAnimation;
class Bone;
class Skeleton;
class Slot;

// How a bone takes its parent's transform.
enum class BoneTransform {
  Normal,
  OnlyTranslation,
  NoRotationOrReflection,
  NoScale,
  NoScaleOrReflection
};

enum class SlotBlend { Normal, Additive, Multiply, Screen };

// The GL blend pair that draws a slot of that mode with premultiplied colour.
BlendFunc blendFuncFor(SlotBlend blend);

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // index of the parent bone, -1 for the root
  float length = 0;
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
  float shearX = 0, shearY = 0;
  BoneTransform transform = BoneTransform::Normal;
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color4F color;
  bool hasDark = false;
  Color4F dark{0, 0, 0, 1};
  std::string attachmentName;  // empty: no setup attachment
  SlotBlend blend = SlotBlend::Normal;
};

enum class AttachmentType { Region, BoundingBox, Mesh };

class Attachment {
 public:
  virtual ~Attachment() = default;
  AttachmentType type() const { return type_; }
  const std::string& name() const { return name_; }

 protected:
  Attachment(AttachmentType type, std::string name) : type_(type), name_(std::move(name)) {}

 private:
  AttachmentType type_;
  std::string name_;
};

// A picture placed in its bone's space: centred on (x, y), turned by `rotation` degrees.
class RegionAttachment : public Attachment {
 public:
  explicit RegionAttachment(std::string name)
      : Attachment(AttachmentType::Region, std::move(name)) {}

  // Recomputes the corner offsets and texture coordinates; call after changing the placement or
  // the region.
  void updateRegion();
  // Writes the four corners (bottom-left, top-left, top-right, bottom-right) in skeleton space,
  // as x, y pairs with `stride` floats between points.
  void computeWorldVertices(const Bone& bone, float* out, int stride = 2) const;

  std::string path;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Color4F color;
  const AtlasRegion* region = nullptr;
  const AtlasPage* page = nullptr;
  float offsets[8] = {};  // corners in bone space
  float uvs[8] = {};      // texture coordinates of the same corners
};

// Vertices bound to the slot's bone, or weighted over several bones.
class VertexAttachment : public Attachment {
 public:
  // Skeleton-space positions of `count` vertices starting at `start`, as x, y pairs with
  // `stride` floats between points.
  void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, int start, int count,
                            float* out, int stride = 2) const;
  int worldVerticesLength() const { return vertexCount * 2; }

  // Unweighted: x, y pairs. Weighted: per vertex, its bone count n, then n times (x, y, weight);
  // the matching bone indexes sit in `bones` as n followed by n indexes.
  std::vector<int> bones;
  std::vector<float> vertices;
  int vertexCount = 0;

 protected:
  using Attachment::Attachment;
};

class BoundingBoxAttachment : public VertexAttachment {
 public:
  explicit BoundingBoxAttachment(std::string name)
      : VertexAttachment(AttachmentType::BoundingBox, std::move(name)) {}
};

class MeshAttachment : public VertexAttachment {
 public:
  explicit MeshAttachment(std::string name)
      : VertexAttachment(AttachmentType::Mesh, std::move(name)) {}

  // Maps the region-relative uvs into page coordinates.
  void updateUVs();

  std::string path;
  Color4F color;
  const AtlasRegion* region = nullptr;
  const AtlasPage* page = nullptr;
  std::vector<float> regionUVs;  // 0..1 over the original picture, y down
  std::vector<float> uvs;        // page coordinates
  std::vector<uint16_t> triangles;
  int hullLength = 0;
  float width = 0, height = 0;
  const MeshAttachment* parentMesh = nullptr;  // set for a linked mesh
};

// Attachments by slot and name.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  void add(int slot, std::string_view name, Attachment* attachment);
  Attachment* get(int slot, std::string_view name) const;
  // Calls f(slot, name, attachment) for every entry.
  template <class F>
  void forEach(F&& f) const {
    for (size_t slot = 0; slot < slots_.size(); ++slot)
      for (const Entry& e : slots_[slot]) f(static_cast<int>(slot), e.name, e.attachment);
  }

 private:
  struct Entry {
    std::string name;
    Attachment* attachment;
  };
  std::string name_;
  std::vector<std::vector<Entry>> slots_;
};

struct SkeletonEventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// One fired event: a key of an event timeline, with the key's own values.
struct SkeletonEvent {
  const SkeletonEventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// A parsed skeleton file. Immutable once read, so any number of skeletons may share it across
// threads. It keeps the atlas its attachments point into.
class SkeletonData {
 public:
  SkeletonData();
  ~SkeletonData();
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  int findBoneIndex(std::string_view name) const;
  int findSlotIndex(std::string_view name) const;
  const Skin* findSkin(std::string_view name) const;
  const SkeletonEventData* findEvent(std::string_view name) const;
  const SkeletonAnimation* findAnimation(std::string_view name) const;

  std::string hash;
  float x = 0, y = 0, width = 0, height = 0;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::unique_ptr<Skin>> skins;
  const Skin* defaultSkin = nullptr;
  std::vector<std::unique_ptr<SkeletonEventData>> events;
  std::vector<std::unique_ptr<SkeletonAnimation>> animations;
  std::vector<std::unique_ptr<Attachment>> attachments;  // owns everything the skins point to
  std::shared_ptr<SkeletonAtlas> atlas;
};

}  // namespace fe
