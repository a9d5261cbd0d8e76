#pragma once

// One scene on stage, without the game's start-up: for tests of a scene base, a dialog or a
// widget that needs a running director but no real game scene.

#include <functional>
#include <memory>
#include <utility>

#include "app/core/GameNumber.h"
#include "engine/app/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"
#include "support/GameDriver.h"
#include "support/NodePoints.h"

namespace fe::test {

// A scene base of class Base standing for game `number`, with nothing of its own.
template <class Base, GameNumber number>
class BareScene : public Base {
 public:
  static BareScene* create() {
    auto* s = new BareScene();
    if (s->init()) {
      s->autorelease();
      return s;
    }
    delete s;
    return nullptr;
  }
  GameNumber getGameNumber() override { return number; }
};

// Shows the layer that `make` builds, on a scene of its own, at the design size; the launch
// fails when it builds none.
class OneSceneApp : public Application {
 public:
  explicit OneSceneApp(std::function<Node*()> make) : make_(std::move(make)) {}
  bool applicationDidFinishLaunching() override {
    Director* d = Director::instance();
    d->getOpenGLView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    Node* layer = make_ ? make_() : nullptr;
    if (!layer) return false;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    d->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  std::function<Node*()> make_;
};

// Driver options that launch a OneSceneApp.
inline GameOptions oneScene(std::function<Node*()> make) {
  GameOptions o;
  o.makeApplication = [make = std::move(make)] { return std::make_unique<OneSceneApp>(make); };
  return o;
}

}  // namespace fe::test
