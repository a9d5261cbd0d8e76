#pragma once

#include "engine/scene/Scene.h"

namespace fe {

// A scene that stands in while one scene gives way to another.
//
// Order of hooks: the new scene enters; the old one is told the transition began; the effect
// runs; the old scene exits; the new one is told the transition finished. Touches and keys are
// off meanwhile.
class TransitionScene : public Scene {
 public:
  bool initWithDuration(float duration, Scene* incoming);
  Scene* getInScene() const { return in_.get(); }
  Scene* getOutScene() const { return out_.get(); }
  float getDuration() const { return duration_; }
  bool isFinished() const { return finished_; }

  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  // Ends at once: the old scene exits and the new one becomes the running scene.
  void finish();

 protected:
  // Called by the director when the transition becomes the running scene.
  friend class Director;
  void setOutScene(Scene* out) { out_ = out; }
  // Whether the incoming scene is drawn (else the outgoing) at this moment.
  bool showIncoming_ = true;
  float duration_ = 0;
  RefPtr<Scene> in_;
  RefPtr<Scene> out_;
  bool finished_ = false;
};

// Fades the old scene out to a colour and the new one in from it; the duration covers both.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* incoming,
                                const Color3B& color = Color3B::BLACK);
  void onEnter() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  // 0 to 255: the opacity of the colour over the scenes.
  uint8_t coverOpacity() const { return cover_; }

 private:
  void step(float dt);
  Color3B color_;
  double elapsed_ = 0;
  uint8_t cover_ = 0;
};

}  // namespace fe
