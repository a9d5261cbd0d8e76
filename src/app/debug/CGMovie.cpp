/*
 * Plays the intro clip through the bridge's video player and moves on to the feeding game when the
 * player reports back. createScene wraps the layer in a scene, and playback waits until the enter
 * transition has finished. Within this class the player's callback is the one caller of
 * gotoNextScene, so the scene stays black until it arrives.
 */
#include "app/debug/CGMovie.h"

#include <string>

#include "app/core/GameNumber.h"
#include "app/scene/Loading.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsMedia.h"
#include "engine/core/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {
constexpr const char* kMovie = "movie/cg.mp4";
constexpr const char* kSkipImage = "button/next.png";
constexpr float kSkipMargin = 20;
}  // namespace

fe::Scene* CGMovie::createScene() {
  fe::Scene* scene = fe::Scene::create();
  CGMovie* movie = fe::createDefault<CGMovie>();
  if (!scene || !movie) return nullptr;
  scene->addChild(movie);
  return scene;
}

bool CGMovie::init() {
  if (!fe::Layer::init()) return false;
  addChild(fe::LayerColor::create(fe::Color4B(0, 0, 0, 255)));
  return true;
}

void CGMovie::onEnterTransitionDidFinish() {
  fe::Layer::onEnterTransitionDidFinish();
  playCGMovie();
}

void CGMovie::playCGMovie() {
  std::string skip;
  fe::Rect skipRect;
  // On the first run skip stays empty, so the player is handed a null image path and an empty
  // rectangle.
  if (!QMUtils::isFirstRunAfterInstall()) {
    skip = fe::FileUtils::instance().fullPathForFilename(kSkipImage);
    fe::Image image;
    if (!skip.empty() && image.initWithImageFile(skip)) {
      const float w = static_cast<float>(image.getWidth());
      const float h = static_cast<float>(image.getHeight());
      const fe::Size visible = fe::Director::instance()->getVisibleSize();
      skipRect = fe::Rect(visible.width - w - kSkipMargin, kSkipMargin, w, h);
    }
  }
  std::string movie = fe::FileUtils::instance().fullPathForFilename(kMovie);
  // Without a resolved path the relative name is still passed on, so the player is called in
  // either case.
  if (movie.empty()) movie = kMovie;
  // The answer may come after this layer is gone; the weak reference then yields null and the
  // scene change is dropped.
  fe::WeakRef<CGMovie> self(this);
  QMUtils::playVideo(
      movie.c_str(),
      [self](int, const char*) {
        if (CGMovie* movie = self.get()) movie->gotoNextScene();
      },
      skip.empty() ? nullptr : skip.c_str(), skipRect, fe::Rect());
}

void CGMovie::gotoNextScene() {
  Loading::gotoScene(kGameFeeding, nullptr);
}
