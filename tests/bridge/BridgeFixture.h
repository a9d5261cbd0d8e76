#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/host/ScriptedHost.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"

namespace fe::test {

// A running director on a 2x device frame with 137-pixel bars at the sides, a fresh save, a
// scripted host and a manual clock. Records the sound switches and the screenshots asked for.
class BridgeFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kStartMs = 1'700'000'000'000;

  void SetUp() override {
    Settings::instance().open(saves.path());
    Settings::instance().clearAll();
    QMUtils::resetBridge();
    Director* d = Director::instance();
    d->setOpenGLView(HeadlessView::create(Size(3000, 1536)));
    d->getOpenGLView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::ShowAll);
    d->runWithScene(Scene::create());
    d->tick(false);
    bridge::GameServices services;
    services.pauseGameSound = [this] { sound.push_back("pause"); };
    services.resumeGameSound = [this] { sound.push_back("resume"); };
    services.saveLastScreenShot = [this](const std::string& path, bool, bool) {
      screenshots.push_back(path);
      return screenshotsSucceed;
    };
    bridge::setGameServices(services);
  }

  void TearDown() override {
    QMUtils::resetBridge();
    bridge::setGameServices({});
    Director::shutdown();
    Settings::instance().close();
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) Director::instance()->tick(false);
  }

  // Records the bridge text of each named event, in arrival order, as "name:text".
  void listen(const std::vector<std::string>& names) {
    for (const auto& name : names) {
      Director::instance()->getEventDispatcher()->addCustomEventListener(
          name, [this, name](EventCustom* e) {
            const QMUtils::BridgeEvent* data = QMUtils::bridgeEventOf(e);
            heard.push_back(data ? name + ":" + data->text : name);
          });
    }
  }

  TempFolder saves;
  ManualClock clock{kStartMs};
  bridge::ScriptedHost host;
  std::vector<std::string> sound, screenshots, heard;
  bool screenshotsSucceed = true;
};

}  // namespace fe::test
