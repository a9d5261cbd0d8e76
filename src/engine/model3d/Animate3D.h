#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/model3d/ModelData.h"

namespace fe {

class Sprite3D;

// A named node animation of a model file.
class Animation3D : public Ref {
 public:
  Animation3D() = default;  // use create
  // The animation of that name in the file ("" for the first); null, with a log line, when the
  // file cannot be loaded or has no such animation.
  static Animation3D* create(const std::string& modelFile, const std::string& name = "");

  const std::string& getName() const { return animation_->name; }
  // Seconds, up to the last key of any channel.
  float getDuration() const { return animation_->duration; }
  ModelData* getModel() const { return model_.get(); }
  const ModelAnimation& getAnimation() const { return *animation_; }

 private:
  RefPtr<ModelData> model_;  // owns animation_
  const ModelAnimation* animation_ = nullptr;
};

// Plays part of a node animation on a Sprite3D: model time runs from `from` to `from` +
// `duration` over the action's duration. Channels reach the sprite's model nodes by index when
// the sprite shows the animation's own model, by node name otherwise. Other targets are left
// alone.
class Animate3D : public ActionInterval {
 public:
  // The whole animation.
  static Animate3D* create(Animation3D* animation);
  // A duration of 0 or below plays from `from` to the animation's end.
  static Animate3D* create(Animation3D* animation, float from, float duration);

  Animate3D* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Animation3D* getAnimation() const { return animation_.get(); }

  // The animation's pose at `time` seconds, written into the sprite.
  static void apply(const ModelAnimation& animation, const std::vector<int>& nodes,
                    Sprite3D* sprite, float time);

 private:
  bool initAnimate(Animation3D* animation, float from, float duration);

  RefPtr<Animation3D> animation_;
  float from_ = 0;
  std::vector<int> boundNodes_;  // sprite node of each channel, -1 when unbound
};

}  // namespace fe
