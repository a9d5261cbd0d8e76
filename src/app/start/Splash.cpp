/*
 * Shows an empty layer while the title's files load, then swaps in the title. The entry callback
 * starts the preload and a named poll; the poll ends itself and builds the title scene, which
 * waits in nextScene_ until the switch.
 */
#include "app/start/Splash.h"

#include "app/title/P031.h"
#include "bridge/host/ActionIds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/scene/Director.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/utils/QMUtilsTime.h"

namespace {
constexpr int kActionSplashOver = fe::bridge::action::kSplashReplaced;
}

fe::Scene* Splash::createScene() {
  fe::Scene* scene = fe::Scene::create();
  if (auto* splash = fe::createDefault<Splash>()) scene->addChild(splash);
  return scene;
}

bool Splash::init() {
  if (!fe::Layer::init()) return false;
  startTime_ = QMUtils::millisecond();
  return true;
}

void Splash::onEnterTransitionDidFinish() {
  fe::Layer::onEnterTransitionDidFinish();
  P031::asyncLoadSceneResource();
  schedule([this](float dt) { onWaitForPreload(dt); }, "onWaitForPreload");
}

void Splash::onWaitForPreload(float dt) {
  const bool loaded = QMLayerJsonPreload::getInstance()->getTaskCount() == 0;
  if (!loaded && QMUtils::millisecond() - startTime_ < kPreloadWaitMs) return;
  unschedule("onWaitForPreload");
  onCreateNextScene(dt);
}

void Splash::onCreateNextScene(float) {
  fe::Scene* scene = fe::Scene::create();
  scene->addChild(P031::createSceneNode(nullptr));
  nextScene_ = scene;
  // With startTime_ 10000 and the title built at 11200, 1800 ms remain and the switch is scheduled
  // 1.8 seconds ahead; from 13000 on it happens at once.
  const int64_t remaining = startTime_ + kMinimumMs - QMUtils::millisecond();
  if (remaining >= 1) {
    scheduleOnce([this](float dt) { onGotoNextScene(dt); }, static_cast<float>(remaining) / 1000,
                 "onGotoNextScene");
  } else {
    onGotoNextScene(0);
  }
}

void Splash::onGotoNextScene(float) {
  if (!nextScene_) return;
  // The local reference keeps the scene alive while the member is cleared, and the cleared member
  // turns a second call away.
  fe::RefPtr<fe::Scene> next = nextScene_;
  nextScene_.reset();
  fe::Director::instance()->replaceScene(next);
  QMUtils::callaction_void(kActionSplashOver, "");
}
