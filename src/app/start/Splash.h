#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

// The blank first screen. Its first frame is drawn before anything of the title is read: the
// title's files are then decoded by the preloader, the title is built once they are in (or after
// kPreloadWaitMs at the latest) and it shows, without a transition, no earlier than three
// seconds after the splash began.
class Splash : public fe::Layer {
 public:
  static constexpr int64_t kMinimumMs = 3000;
  static constexpr int64_t kPreloadWaitMs = 2000;

  static fe::Scene* createScene();
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onWaitForPreload(float dt);
  void onCreateNextScene(float dt);
  void onGotoNextScene(float dt);

 private:
  int64_t startTime_ = 0;
  fe::RefPtr<fe::Scene> nextScene_;
};
