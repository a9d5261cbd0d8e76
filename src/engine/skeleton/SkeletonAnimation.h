#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace fe {

class Skeleton;

// How a timeline combines its value v with the pose at strength alpha.
// Setup: setup + (v - setup) * alpha. First and Replace: current + (v - current) * alpha.
// Before a timeline's first key, Setup restores the setup value, First moves towards it by alpha
// and Replace leaves the pose alone.
enum class MixBlend { Setup, First, Replace };

// The easing of the stretch from one key to the next.
struct KeyCurve {
  enum class Type : uint8_t { Linear, Stepped, Bezier };
  Type type = Type::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  // Eased progress for a linear progress 0..1 through the stretch.
  float apply(float percent) const;
};

class SkeletonTimeline {
 public:
  enum class Kind : uint8_t {
    Rotate,
    Translate,
    Scale,
    Shear,
    Color,
    Attachment,
    DrawOrder,
    Event
  };

  virtual ~SkeletonTimeline() = default;
  // Poses the skeleton at `time` seconds into the animation. `mixingOut` is set while the
  // animation fades out under another one.
  virtual void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend,
                     bool mixingOut) const = 0;

  Kind kind() const { return kind_; }
  int target() const { return target_; }  // bone or slot index
  // Identifies what the timeline drives: two timelines with one id fight over one value.
  uint32_t propertyId() const {
    return (static_cast<uint32_t>(kind_) << 24) | static_cast<uint32_t>(target_);
  }
  const std::vector<float>& times() const { return times_; }
  float duration() const { return times_.empty() ? 0 : times_.back(); }

 protected:
  SkeletonTimeline(Kind kind, int target) : kind_(kind), target_(target) {}
  // Index of the last key at or before `time`, -1 before the first.
  int frameAt(float time) const;

  Kind kind_;
  int target_;
  std::vector<float> times_;
};

// Keys of one to four numbers with a curve from each key to the next.
class CurveTimeline : public SkeletonTimeline {
 public:
  // Writes the interpolated key values at `time`; false before the first key.
  bool evaluate(float time, float* out) const;
  int valuesPerKey() const { return stride_; }
  // Appends a key; keys come in time order. `curve` eases the way to the next key.
  void addKey(float time, const float* values, KeyCurve curve);

 protected:
  CurveTimeline(Kind kind, int target, int stride)
      : SkeletonTimeline(kind, target), stride_(stride) {}
  int stride_;
  bool wrapAngles_ = false;
  std::vector<float> values_;
  std::vector<KeyCurve> curves_;
};

// Rotate keys add degrees to the setup rotation; translate and shear keys add to the setup
// values; scale keys multiply the setup scale.
class BoneTimeline : public CurveTimeline {
 public:
  BoneTimeline(Kind kind, int bone);
  void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend,
             bool mixingOut) const override;
};

// Slot colour keys, straight alpha.
class SlotColorTimeline : public CurveTimeline {
 public:
  explicit SlotColorTimeline(int slot) : CurveTimeline(Kind::Color, slot, 4) {}
  void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend,
             bool mixingOut) const override;
};

// Attachment names by key; an empty name hides the slot.
class SlotAttachmentTimeline : public SkeletonTimeline {
 public:
  explicit SlotAttachmentTimeline(int slot) : SkeletonTimeline(Kind::Attachment, slot) {}
  void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend,
             bool mixingOut) const override;
  void addKey(float time, std::string name);

 private:
  std::vector<std::string> names_;
};

// Whole draw orders by key; an empty order means the setup order.
class DrawOrderTimeline : public SkeletonTimeline {
 public:
  DrawOrderTimeline() : SkeletonTimeline(Kind::DrawOrder, 0) {}
  void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend,
             bool mixingOut) const override;
  // `order` lists slot indexes back to front; empty for the setup order.
  void addKey(float time, std::vector<int> order);

 private:
  std::vector<std::vector<int>> orders_;
};

class SkeletonEventTimeline : public SkeletonTimeline {
 public:
  SkeletonEventTimeline() : SkeletonTimeline(Kind::Event, 0) {}
  void apply(Skeleton&, float, float, MixBlend, bool) const override {}
  const std::vector<SkeletonEvent>& events() const { return events_; }
  void addKey(SkeletonEvent event);
  // Calls f(event) for each key with after < time <= upTo, in order.
  template <class F>
  void forEachBetween(float after, float upTo, F&& f) const {
    for (size_t i = 0; i < times_.size(); ++i)
      if (times_[i] > after && times_[i] <= upTo) f(events_[i]);
  }

 private:
  std::vector<SkeletonEvent> events_;
};

class SkeletonAnimation {
 public:
  SkeletonAnimation(std::string name, std::vector<std::unique_ptr<SkeletonTimeline>> timelines,
                    float duration);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  const std::vector<std::unique_ptr<SkeletonTimeline>>& timelines() const { return timelines_; }
  const SkeletonEventTimeline* eventTimeline() const { return events_; }
  bool hasTimeline(uint32_t propertyId) const;

  // Poses the skeleton at `time` with every timeline, wrapping for a loop and holding the last
  // pose otherwise.
  void apply(Skeleton& skeleton, float time, bool loop, float alpha = 1,
             MixBlend blend = MixBlend::Replace) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<SkeletonTimeline>> timelines_;
  std::vector<uint32_t> propertyIds_;  // sorted
  const SkeletonEventTimeline* events_ = nullptr;
  float duration_;
};

}  // namespace fe
