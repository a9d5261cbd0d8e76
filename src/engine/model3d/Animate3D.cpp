/*
 * Plays a stretch of a model's node animation on a sprite. Starting the action looks up a sprite
 * node for each channel; each update then turns progress into model time, blends the two keys
 * around it and writes the result into the node poses. Channels and bound nodes are matched by
 * index, so both must stay in the same order.
 */
#include "engine/model3d/Animate3D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/model3d/Sprite3D.h"

namespace fe {

namespace {
// The index of the last key at or before `time` (0 before the first), and how far the time is
// towards the next key.
size_t findKey(const std::vector<float>& times, float time, float* fraction) {
  *fraction = 0;
  if (times.size() < 2 || time <= times.front()) return 0;
  if (time >= times.back()) return times.size() - 1;
  // Here time lies strictly between the first and last key, so next is a valid index of at least
  // 1. With keys at 0, 0.5 and 1, time 0.75 gives next 2, key 1 and fraction 0.5.
  size_t next =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t key = next - 1;
  float span = times[next] - times[key];
  *fraction = span > 0 ? (time - times[key]) / span : 0;
  return key;
}
}  // namespace

Animation3D* Animation3D::create(const std::string& modelFile, const std::string& name) {
  return createWith<Animation3D>([&](Animation3D& a) {
    ModelData* model = ModelData::load(modelFile);
    if (!model) return false;
    const ModelAnimation* animation = model->findAnimation(name);
    if (!animation) {
      FE_LOGE("model3d", "%s: no animation '%s'", modelFile.c_str(), name.c_str());
      return false;
    }
    a.model_ = model;
    a.animation_ = animation;
    return true;
  });
}

Animate3D* Animate3D::create(Animation3D* animation) {
  // A null animation passes 0 here and is refused in initAnimate().
  return create(animation, 0, animation ? animation->getDuration() : 0);
}

Animate3D* Animate3D::create(Animation3D* animation, float from, float duration) {
  return createWith<Animate3D>(
      [&](Animate3D& a) { return a.initAnimate(animation, from, duration); });
}

bool Animate3D::initAnimate(Animation3D* animation, float from, float duration) {
  if (!animation) return false;
  animation_ = animation;
  from_ = std::clamp(from, 0.f, animation->getDuration());
  // In a 2-second animation, from 1.5 with duration 0 plays the last 0.5 seconds.
  if (duration <= 0) duration = animation->getDuration() - from_;
  return initWithDuration(std::max(duration, 0.f));
}

Animate3D* Animate3D::clone() const {
  return create(animation_.get(), from_, getDuration());
}

void Animate3D::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Cleared before the type test, so after a restart on another kind of target update() has
  // nothing to apply.
  boundNodes_.clear();
  auto* sprite = dynamic_cast<Sprite3D*>(target);
  if (!sprite) return;
  const ModelAnimation& animation = animation_->getAnimation();
  ModelData* own = animation_->getModel();
  for (const ModelChannel& c : animation.channels) {
    if (sprite->getModel() == own) {
      boundNodes_.push_back(c.node);
    } else {
      boundNodes_.push_back(sprite->findModelNode(own->nodes()[static_cast<size_t>(c.node)].name));
    }
  }
}

void Animate3D::update(float t) {
  auto* sprite = dynamic_cast<Sprite3D*>(getTarget());
  if (!sprite || boundNodes_.empty()) return;
  // With from_ 1, duration 2 and t 0.25 the model time is 1.5.
  apply(animation_->getAnimation(), boundNodes_, sprite,
        from_ + std::clamp(t, 0.f, 1.f) * getDuration());
}

void Animate3D::apply(const ModelAnimation& animation, const std::vector<int>& nodes,
                      Sprite3D* sprite, float time) {
  for (size_t i = 0; i < animation.channels.size() && i < nodes.size(); ++i) {
    ModelPose* pose = sprite->getModelNodePose(nodes[i]);
    if (!pose) continue;
    const ModelChannel& c = animation.channels[i];
    float f = 0;
    size_t key = findKey(c.times, time, &f);
    if (c.step) f = 0;
    // At the last key next equals key, so the blend stays on that key instead of reading past the
    // values.
    size_t next = std::min(key + 1, c.times.size() - 1);
    if (c.path == ModelChannel::Path::Rotation) {
      const float* a = &c.values[key * 4];
      const float* b = &c.values[next * 4];
      // Keys store x, y, z, w, while this constructor takes w first.
      glm::quat qa(a[3], a[0], a[1], a[2]), qb(b[3], b[0], b[1], b[2]);
      pose->rotation = glm::normalize(glm::slerp(qa, qb, f));
    } else {
      const float* a = &c.values[key * 3];
      const float* b = &c.values[next * 3];
      Vec3 va(a[0], a[1], a[2]), vb(b[0], b[1], b[2]);
      Vec3 v = va + (vb - va) * f;
      if (c.path == ModelChannel::Path::Translation) {
        pose->translation = v;
      } else {
        pose->scale = v;
      }
    }
  }
  sprite->markPoseDirty();
}

}  // namespace fe
