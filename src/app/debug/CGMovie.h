#pragma once

#include "engine/scene/Scene.h"

// The intro movie: a black screen that plays "movie/cg.mp4" full screen and then opens the
// feeding game through the loading screen, whatever the movie's answer. Skippable after the
// first run since installation.
class CGMovie : public fe::Layer {
 public:
  static fe::Scene* createScene();

  bool init() override;
  void onEnterTransitionDidFinish() override;

  // The skip button is "button/next.png" 20 points in from the lower right corner.
  virtual void playCGMovie();
  virtual void gotoNextScene();
};
