/*
 * Samples keyed timelines at a given time and writes the result into a skeleton's local pose.
 * SkeletonAnimation::apply wraps or clamps the time, then runs the timelines in order. Numeric
 * ones go through evaluate, which finds the key with frameAt and eases towards the next with
 * KeyCurve::apply; attachments and draw orders switch at the key. Key times must ascend, since
 * frameAt searches by bisection. World transforms are not touched, so
 * Skeleton::updateWorldTransform has to follow.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace fe {

namespace {

// The same angle within -180..180 degrees.
float wrapDegrees(float d) {
  // The result runs from -180 up to but not including 180: 270 gives -90, and 180 gives -180.
  return d - 360.f * std::floor((d + 180.f) / 360.f);
}

float bezier(float t, float p1, float p2) {
  float u = 1 - t;
  return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

float bezierSlope(float t, float p1, float p2) {
  float u = 1 - t;
  return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

float mix(float from, float to, float alpha) {
  return from + (to - from) * alpha;
}

}  // namespace

float KeyCurve::apply(float percent) const {
  switch (type) {
    case Type::Linear:
      return percent;
    case Type::Stepped:
      // Zero progress holds the earlier key's value until the next key's time is reached.
      return 0;
    case Type::Bezier:
      break;
  }
  // Find t with x(t) = percent by Newton steps kept inside a shrinking bracket.
  float lo = 0, hi = 1, t = percent;
  for (int i = 0; i < 12; ++i) {
    float error = bezier(t, cx1, cx2) - percent;
    if (std::fabs(error) < 1e-6f) break;
    if (error > 0)
      hi = t;
    else
      lo = t;
    float slope = bezierSlope(t, cx1, cx2);
    // Dividing by a flat slope would throw the step far off; -1 lies outside the bracket and so
    // forces the halving below.
    float next = slope > 1e-6f ? t - error / slope : -1;
    t = next > lo && next < hi ? next : (lo + hi) / 2;
  }
  return bezier(t, cy1, cy2);
}

int SkeletonTimeline::frameAt(float time) const {
  // upper_bound gives the first key after time, so one less is the key wanted. With times 0, 1, 1,
  // 2 a time of 1 gives index 2, the later of the equal keys.
  auto it = std::upper_bound(times_.begin(), times_.end(), time);
  return static_cast<int>(it - times_.begin()) - 1;
}

bool CurveTimeline::evaluate(float time, float* out) const {
  int frame = frameAt(time);
  if (frame < 0) return false;
  const float* a = &values_[frame * stride_];
  if (frame + 1 >= static_cast<int>(times_.size())) {
    std::copy(a, a + stride_, out);
    return true;
  }
  const float* b = a + stride_;
  float span = times_[frame + 1] - times_[frame];
  float percent = span > 0 ? curves_[frame].apply((time - times_[frame]) / span) : 0;
  for (int i = 0; i < stride_; ++i) {
    float delta = b[i] - a[i];
    // Angles take the short way round: from 170 to -170 the difference of -340 wraps to 20, so
    // halfway is 180 and not 0.
    if (wrapAngles_) delta = wrapDegrees(delta);
    out[i] = a[i] + delta * percent;
  }
  return true;
}

// times_, values_ and curves_ run in parallel, so a key must add one time, stride_ values and one
// curve.
void CurveTimeline::addKey(float time, const float* values, KeyCurve curve) {
  times_.push_back(time);
  values_.insert(values_.end(), values, values + stride_);
  curves_.push_back(curve);
}

void SlotAttachmentTimeline::addKey(float time, std::string name) {
  times_.push_back(time);
  names_.push_back(std::move(name));
}

void DrawOrderTimeline::addKey(float time, std::vector<int> order) {
  times_.push_back(time);
  orders_.push_back(std::move(order));
}

void SkeletonEventTimeline::addKey(SkeletonEvent event) {
  // The time has to be read before the event is moved away.
  times_.push_back(event.time);
  events_.push_back(std::move(event));
}

BoneTimeline::BoneTimeline(Kind kind, int bone)
    : CurveTimeline(kind, bone, kind == Kind::Rotate ? 1 : 2) {
  wrapAngles_ = kind == Kind::Rotate;
}

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend, bool) const {
  Bone& bone = skeleton.bones()[target_];
  const BoneData& setup = bone.data();
  float* values[2];
  float setupValues[2];
  switch (kind_) {
    case Kind::Rotate:
      values[0] = &bone.rotation;
      setupValues[0] = setup.rotation;
      break;
    case Kind::Translate:
      values[0] = &bone.x, values[1] = &bone.y;
      setupValues[0] = setup.x, setupValues[1] = setup.y;
      break;
    case Kind::Scale:
      values[0] = &bone.scaleX, values[1] = &bone.scaleY;
      setupValues[0] = setup.scaleX, setupValues[1] = setup.scaleY;
      break;
    default:
      values[0] = &bone.shearX, values[1] = &bone.shearY;
      setupValues[0] = setup.shearX, setupValues[1] = setup.shearY;
      break;
  }
  float key[2];
  if (!evaluate(time, key)) {
    for (int i = 0; i < stride_; ++i) {
      if (blend == MixBlend::Setup)
        *values[i] = setupValues[i];
      else if (blend == MixBlend::First)
        *values[i] = mix(*values[i], setupValues[i], alpha);
    }
    return;
  }
  for (int i = 0; i < stride_; ++i) {
    // Setup scale 2 with key 1.5 gives 3; setup rotation 30 with key 15 gives 45.
    float target = kind_ == Kind::Scale ? setupValues[i] * key[i] : setupValues[i] + key[i];
    // Setup ignores the current value. The other blends start from it, and rotation turns the
    // short way: from 350 to a target of 10 at alpha 0.5 it adds 10, giving 360.
    if (blend == MixBlend::Setup) {
      *values[i] = mix(setupValues[i], target, alpha);
    } else if (kind_ == Kind::Rotate) {
      *values[i] += wrapDegrees(target - *values[i]) * alpha;
    } else {
      *values[i] = mix(*values[i], target, alpha);
    }
  }
}

void SlotColorTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend,
                              bool) const {
  Slot& slot = skeleton.slots()[target_];
  const Color4F& setup = slot.data().color;
  Color4F& c = slot.color;
  float key[4];
  if (!evaluate(time, key)) {
    if (blend == MixBlend::Setup)
      c = setup;
    else if (blend == MixBlend::First)
      c = {mix(c.r, setup.r, alpha), mix(c.g, setup.g, alpha), mix(c.b, setup.b, alpha),
           mix(c.a, setup.a, alpha)};
    return;
  }
  if (alpha >= 1) {
    c = {key[0], key[1], key[2], key[3]};
    return;
  }
  // Here from may be c itself; the new colour is complete before it is assigned, so no channel is
  // read after being overwritten.
  const Color4F& from = blend == MixBlend::Setup ? setup : c;
  c = {mix(from.r, key[0], alpha), mix(from.g, key[1], alpha), mix(from.b, key[2], alpha),
       mix(from.a, key[3], alpha)};
}

void SlotAttachmentTimeline::apply(Skeleton& skeleton, float time, float, MixBlend blend,
                                   bool mixingOut) const {
  Slot& slot = skeleton.slots()[target_];
  int frame = frameAt(time);
  const std::string* name = nullptr;
  // An animation fading out on the Setup blend gives the slot back its setup attachment, whatever
  // its keys say.
  if (mixingOut && blend == MixBlend::Setup) {
    name = &slot.data().attachmentName;
  } else if (frame < 0) {
    if (blend == MixBlend::Replace) return;
    name = &slot.data().attachmentName;
  } else {
    name = &names_[frame];
  }
  // Looking the name up on each call lets a changed skin take effect; a name found in no skin
  // hides the slot.
  const Attachment* attachment = name->empty() ? nullptr : skeleton.getAttachment(target_, *name);
  slot.setAttachment(attachment);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float, MixBlend blend,
                              bool mixingOut) const {
  std::vector<int>& order = skeleton.drawOrder();
  int frame = frameAt(time);
  const std::vector<int>* keyed = nullptr;
  if (!(mixingOut && blend == MixBlend::Setup) && frame >= 0)
    keyed = &orders_[frame];
  else if (frame < 0 && blend == MixBlend::Replace)
    return;
  // A keyed order must not hold more entries than there are slots, as the copy does not grow the
  // target.
  if (keyed && !keyed->empty()) {
    std::copy(keyed->begin(), keyed->end(), order.begin());
  } else {
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  }
}

SkeletonAnimation::SkeletonAnimation(std::string name,
                                     std::vector<std::unique_ptr<SkeletonTimeline>> timelines,
                                     float duration)
    : name_(std::move(name)), timelines_(std::move(timelines)), duration_(duration) {
  for (const auto& t : timelines_) {
    // Events drive no pose value, so they get no property id. events_ points at a timeline that
    // timelines_ owns.
    if (t->kind() == SkeletonTimeline::Kind::Event)
      events_ = static_cast<const SkeletonEventTimeline*>(t.get());
    else
      propertyIds_.push_back(t->propertyId());
  }
  std::sort(propertyIds_.begin(), propertyIds_.end());
}

bool SkeletonAnimation::hasTimeline(uint32_t propertyId) const {
  return std::binary_search(propertyIds_.begin(), propertyIds_.end(), propertyId);
}

void SkeletonAnimation::apply(Skeleton& skeleton, float time, bool loop, float alpha,
                              MixBlend blend) const {
  // With a duration of 2, time 5 becomes 1 when looping and 2 when not; time 2 itself loops to 0.
  // A zero duration skips fmod, which would give NaN.
  if (loop && duration_ > 0)
    time = std::fmod(time, duration_);
  else if (!loop)
    time = std::min(time, duration_);
  for (const auto& t : timelines_) t->apply(skeleton, time, alpha, blend, false);
}

}  // namespace fe
