#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

// The blank first screen: it builds the title on its second frame and shows it, without a
// transition, no earlier than three seconds after it began.
class Splash : public fe::Layer {
 public:
  static constexpr int64_t kMinimumMs = 3000;

  static fe::Scene* createScene();
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onCreateNextScene(float dt);
  void onGotoNextScene(float dt);

 private:
  int64_t startTime_ = 0;
  fe::RefPtr<fe::Scene> nextScene_;
};
