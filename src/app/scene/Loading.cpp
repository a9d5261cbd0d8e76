/*
 * Carries a change of scene from the request to the fade into the target. gotoPhase raises the
 * change number, puts up the loading screen and picks its ad; once that screen's transition has
 * finished, doLoading frees caches, preloads files and creates the target. The created node waits
 * in nextScene_ for the minimum time, the end of a blocking video and the end of the footprint
 * walk. Timer, ad listener and frame update can each call showNextScene, so its guards decide when
 * it happens and that it happens once. s_isLoading and the back key are switched together.
 */
#include "app/scene/Loading.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "app/core/GameUtil.h"
#include "app/scene/PLoader.h"
#include "app/start/Common.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsRandom.h"
#include "widgets/utils/QMUtilsScreenShot.h"
#include "widgets/utils/QMUtilsTime.h"

bool Loading::s_isLoading = false;
bool Loading::s_videoAdsPlaying = false;
int Loading::s_loadingType = 2;

namespace {

constexpr const char* kTag = "QMUtils";
constexpr const char* kVideoKey = "loading";
constexpr float kBlockingVideoSeconds = 6.0f;
// The curtain of the sliding mode sits above everything in the running scene.
constexpr int kCurtainZ = 99999;
constexpr int kCurtainTag = 36214;
// The most backgrounds the screen file may hold (bg01 ... bg09).
constexpr int kMaxBackgrounds = 9;

// While set, gotoPhase skips the ads and buildScreen may add a notice. onExit clears it, so it has
// to be set again for a later change.
bool g_isFromP031ForCheck = false;
// Counts the changes; a loading screen acts only while its change is the latest.
unsigned g_generation = 0;
// Weak, so it does not keep a finished loading screen alive; current() gives null once that screen
// is destroyed.
fe::WeakRef<Loading> g_current;

std::string twoDigits(const char* format, int n) {
  char name[16];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

// --- Starting a change ---

void Loading::gotoScene(GameNumber target, void* userData) {
  if (!PLoader::getLoader(target)) {
    FE_LOGW(kTag, "Loading::gotoScene: no scene %d registered, staying", static_cast<int>(target));
    return;
  }
  QMUtils::stopBackgroundMusic();
  for (auto& [key, param] : Common::sound.getConParams()) {
    param.state = ZQAudioControllerT<SoundTemplate>::kStateDone;
  }
  QMUtils::stopAllEffect();
  // Type 2 leads gotoPhase past both the straight swap and the curtain, so those two modes need a
  // direct call of gotoPhase with s_loadingType set beforehand.
  s_loadingType = 2;
  s_videoAdsPlaying = false;
  gotoPhase(target, userData, kPhaseLoad);
}

void Loading::gotoPhase(GameNumber target, void* userData, Phase phase) {
  // Just the slide-in is refused during a change. The load phase must pass, because a finished
  // slide-in calls this method again while s_isLoading is still true.
  if (s_isLoading && phase == kPhaseSlideIn) return;
  s_isLoading = true;
  ZQToolbar::setBackKeyEnabled(false);

  // Raised before the new screen is made, since init copies the number into generation_. From here
  // on isActing() is false for an earlier screen, and its late callbacks do nothing.
  ++g_generation;
  fe::Director* director = fe::Director::instance();
  if (s_loadingType == 1) {
    // Straight swap: the next scene at once, through black, with no loading screen.
    fe::Scene* next = createNextScene(target, userData);
    // Reset even when no scene could be created: the present scene then stays and its back key
    // works again.
    s_isLoading = false;
    ZQToolbar::setBackKeyEnabled(true);
    if (next)
      director->replaceScene(fe::TransitionFade::create(kFadeSeconds, next, fe::Color3B::BLACK));
    return;
  }
  auto* loading =
      fe::createWith<Loading>([&](Loading& l) { return l.init(target, userData, phase); });
  if (!loading) {
    s_isLoading = false;
    ZQToolbar::setBackKeyEnabled(true);
    return;
  }
  g_current = fe::WeakRef<Loading>(loading);
  // A curtain needs a running scene to hang on; without one the code goes on to the normal
  // replacement below. The early return also means that a curtain brings no ad.
  if (s_loadingType == 3 && phase != kPhaseLoad && director->getRunningScene()) {
    // The curtain: slides over the running scene instead of replacing it.
    director->getRunningScene()->addChild(loading, kCurtainZ, kCurtainTag);
    return;
  }
  fe::Scene* scene = fe::Scene::create();
  scene->addChild(loading);
  director->replaceScene(fe::TransitionFade::create(kFadeSeconds, scene, fe::Color3B::BLACK));

  if (g_isFromP031ForCheck) return;
  if (target == kGameHomeMap) {
    GameUtil* util = GameUtil::getInstance();
    if (QMUtils::getPlatformStoreName() == "SAMSUNG") {
      FE_LOGD(kTag, "Loading: interstitial on the way to the map (store)");
      // More than 2 means that three games must have been started: the count goes 0, 1, 2, 3, and
      // the next way to the map shows the interstitial and sets it back to 0. The store branch
      // above neither reads nor resets the count.
      Common::showChartBoost(3, false, false);
    } else if (util->getGamesSinceInterstitial() > 2) {
      FE_LOGD(kTag, "Loading: interstitial after %d games", util->getGamesSinceInterstitial());
      Common::showChartBoost(3, false, false);
      util->setGamesSinceInterstitial(0);
    } else if (shouldDisplayVideoAds(target)) {
      loading->playVideoAds(isVideoAdsBlockLoading(target));
    }
  } else if (target >= kGameFeeding && target <= kGameRoom) {
    GameUtil* util = GameUtil::getInstance();
    // Counted before the store is checked, so games started without a video count towards the
    // interstitial on the map as well.
    util->setGamesSinceInterstitial(util->getGamesSinceInterstitial() + 1);
    if (QMUtils::getPlatformStoreName() != "AMAZON_APP_STORE") {
      loading->playVideoAds(isVideoAdsBlockLoading(target));
    }
  }
}

fe::Node* Loading::createNextSceneNode(GameNumber target, void* userData) {
  PLoader* loader = PLoader::getLoader(target);
  if (!loader || !loader->getCreateSceneSelector()) {
    FE_LOGW(kTag, "Loading: no creation function for scene %d", static_cast<int>(target));
    return nullptr;
  }
  return loader->getCreateSceneSelector()(userData);
}

fe::Scene* Loading::createNextScene(GameNumber target, void* userData) {
  fe::Node* node = createNextSceneNode(target, userData);
  if (!node) return nullptr;
  fe::Scene* scene = fe::Scene::create();
  scene->addChild(node);
  return scene;
}

bool Loading::shouldDisplayVideoAds(GameNumber target) {
  return (target >= kGameFeeding && target <= kGameRoom) || target == kGameHomeMap;
}

bool Loading::isVideoAdsBlockLoading(GameNumber target) {
  return target == kGameGrooming;
}

void Loading::setIsFromP031ForCheck(bool on) {
  g_isFromP031ForCheck = on;
}
bool Loading::isFromP031ForCheck() {
  return g_isFromP031ForCheck;
}

Loading* Loading::current() {
  return g_current.get();
}

// generation_ was copied at init; a newer call of gotoPhase makes the two numbers differ for good,
// short of the counter wrapping around.
bool Loading::isActing() const {
  return generation_ == g_generation;
}

Loading::~Loading() = default;

void Loading::playVideoAds(bool blocking) {
  const std::string channel = QMUtils::getTavroChannel();
  if (!Common::IsNewAndroidAdRule() && channel != "HUAWEI" && channel != "TOUTIAO") {
    // A video that is not ready is skipped and not waited for, and s_videoAdsPlaying stays false,
    // so the change is not held up.
    if (!QMUtils::isGetFreeRewardVideoReady(kVideoKey)) {
      FE_LOGD(kTag, "Loading: the loading video is not ready");
      return;
    }
    FE_LOGD(kTag, "Loading: loading video%s", blocking ? ", waiting for it" : "");
    QMUtils::playGetFreeRewardVideo(kVideoKey);
    if (blocking) {
      // The flag holds back the created scene until the closed event arrives. The sequence below
      // sends that event itself after six seconds, so the change goes on even if no other sender
      // reports the end of the video. A second event is harmless, since showNextScene acts once.
      s_videoAdsPlaying = true;
      runAction(fe::Sequence::create(
          fe::DelayTime::create(kBlockingVideoSeconds), fe::CallFunc::create([] {
            fe::Director::instance()->getEventDispatcher()->dispatchCustomEvent(
                QMUtils::events::kGetFreeClosed);
          })));
    }
    return;
  }
  FE_LOGD(kTag, "Loading: cross-promotion interstitial");
  QMUtils::showTavroCrossInterstitial();
}

// --- The screen ---

bool Loading::init(GameNumber target, void* userData, Phase phase) {
  if (!QMLayer::init()) return false;
  target_ = target;
  userData_ = userData;
  phase_ = phase;
  startTime_ = 0;
  generation_ = g_generation;

  const fe::Size win = fe::Director::instance()->getWinSize();
  setClickAble(true);
  noClickMoveEffect();
  setTouchSwallowsTouches(true);
  // The touch area is the whole window, not the size of the layer's content, so that taps beside
  // the artwork are caught too.
  setCustomizeTouchRect(fe::Rect(0, 0, win.width, win.height), false);

  buildScreen();
  return true;
}

void Loading::buildScreen() {
  fe::Director* director = fe::Director::instance();
  const fe::Size win = director->getWinSize();
  const fe::Size visible = director->getVisibleSize();
  const fe::Vec2 origin = director->getVisibleOrigin();

  // One background shows at a time: the file's backgrounds are read without their pictures, and
  // only the chosen one is decoded.
  std::set<std::string> backgroundNames;
  for (int n = 1; n <= kMaxBackgrounds; ++n) backgroundNames.insert(twoDigits("bg%02d", n));
  sceneLayer_ = QMLayerJson::create(kSceneFile, backgroundNames);
  if (!sceneLayer_) {
    FE_LOGW(kTag, "Loading: no loading screen file %s, the screen stays black", kSceneFile);
    return;
  }
  sceneLayer_->setIgnoreAnchorPointForPosition(false);
  sceneLayer_->setAnchorPoint(fe::Vec2(0.5f, 0));
  sceneLayer_->setPosition(win.width * 0.5f, 0);
  addChild(sceneLayer_);

  fe::Node* words = sceneLayer_->getSubNode("word_Layer");
  if (!words) {
    FE_LOGW(kTag, "Loading: %s has no word_Layer", kSceneFile);
  } else if (fe::Node* parent = words->getParent()) {
    // The words are set against the right edge of the visible area, in their parent's coordinates.
    // With left.x at 0, a visible width of 1000 and words 200 wide, x becomes 900, which puts the
    // right edge of a layer anchored in its middle at 1000.
    const fe::Vec2 left = parent->convertToNodeSpace(origin);
    words->setPositionX(left.x + visible.width - 0.5f * words->getContentSize().width);
  }

  for (int n = 1;; ++n) {
    fe::Node* bg = sceneLayer_->getSubNode(twoDigits("bg%02d", n));
    fe::Node* word = words ? words->getChildByName(twoDigits("%02d", n)) : nullptr;
    // The first number that lacks its background or its word ends the list, so numbering must run
    // from 01 without gaps. With bg01 to bg03 but words 01 and 02, two pairs are kept.
    if (!bg || !word) break;
    backgrounds_.emplace_back(bg, word);
  }
  if (!backgrounds_.empty()) {
    background_ = QMUtils::randomInt(static_cast<int>(backgrounds_.size()));
    for (int i = 0; i < static_cast<int>(backgrounds_.size()); ++i) {
      backgrounds_[i].first->setVisible(i == background_);
      backgrounds_[i].second->setVisible(i == background_);
    }
    // The layer was read with the bgNN pictures left out, so the chosen one has to load its
    // texture here or it would show nothing.
    if (auto* shown = dynamic_cast<QMSprite*>(backgrounds_[background_].first)) {
      shown->loadSpriteTexture(false);
    }
  }

  fe::Node* marks = sceneLayer_->getSubNode("footmark_Layer");
  if (!marks) FE_LOGW(kTag, "Loading: %s has no footmark_Layer", kSceneFile);
  // background_ counts from 0: bg02 has index 1 and gets green, bg03 has index 2 and gets blue.
  // bg01, later ones and a screen without backgrounds (-1) get pink.
  const char* skin = background_ == 1 ? "green" : background_ == 2 ? "blue" : "pink";
  std::vector<fe::Node*> pairNodes;
  for (int n = 1; marks; ++n) {
    fe::Node* pair = marks->getChildByName(twoDigits("%02d", n));
    auto* first = pair ? pair->getChildByName<QMSkeletonAnimation>("step01") : nullptr;
    auto* second = pair ? pair->getChildByName<QMSkeletonAnimation>("step02") : nullptr;
    // Both steps are needed, because the second one starts when the first completes. As with the
    // backgrounds, the first incomplete pair ends the search.
    if (!first || !second) break;
    for (QMSkeletonAnimation* step : {first, second}) {
      step->setSkin(skin);
      step->setTimeScale(3);
    }
    footprints_.emplace_back(first, second);
    pairNodes.push_back(pair);
  }
  if (!footprints_.empty()) {
    footprint_ = QMUtils::randomInt(static_cast<int>(footprints_.size()));
    for (int i = 0; i < static_cast<int>(footprints_.size()); ++i) {
      const bool chosen = i == footprint_;
      pairNodes[i]->setVisible(chosen);
      for (QMSkeletonAnimation* step : {footprints_[i].first, footprints_[i].second}) {
        step->setVisible(chosen);
        if (chosen) step->skeleton().setToSetupPose();
      }
    }
  }

  // The curtain starts one window height above its place; doLoading brings it down to y 0.
  if (phase_ == kPhaseSlideIn) sceneLayer_->setPositionY(win.height);

  if (Common::isChinaTelecom() && g_isFromP031ForCheck) {
    if (QMSprite* notice = QMSprite::create("game/word.png")) {
      int z = 0;
      // One above the highest child of the layer, so the notice is not covered by the artwork.
      for (fe::Node* child : sceneLayer_->getChildren()) z = std::max(z, child->getLocalZOrder());
      const fe::Vec2 at = sceneLayer_->convertToNodeSpace(
          fe::Vec2(origin.x + visible.width * 0.5f, origin.y + notice->getContentSize().height));
      notice->setPosition(at);
      sceneLayer_->addChild(notice, z + 1);
      notice_ = notice;
    }
  }
}

// Index 0 gives the first step and any other index the second. footprint_ stays -1 when no
// complete pair was found, which the callers see as null.
QMSkeletonAnimation* Loading::getFootprintStep(int index) const {
  if (footprint_ < 0) return nullptr;
  return index == 0 ? footprints_[footprint_].first : footprints_[footprint_].second;
}

// --- Hooks ---

void Loading::onEnter() {
  QMLayer::onEnter();
  adsClosedListener_ = fe::Director::instance()->getEventDispatcher()->addCustomEventListener(
      QMUtils::events::kGetFreeClosed, [this](fe::EventCustom*) {
        // If the target is not created yet, clearing the flag is enough: createAndShowNextScene
        // then finds no video playing and shows the scene itself.
        s_videoAdsPlaying = false;
        if (nextScene_) showNextScene(nextScene_);
      });
}

void Loading::onEnterTransitionDidFinish() {
  QMLayer::onEnterTransitionDidFinish();
  // Work starts after the fade has ended, so that freeing and loading do not fall into the
  // transition.
  doLoading();
  startFootprints();
}

// Plays the two steps one after the other and sets footprintDone_ at the end, which showNextScene
// waits for. A missing pair or an animation that does not start counts as done; otherwise the
// change would wait forever.
void Loading::startFootprints() {
  QMSkeletonAnimation* first = getFootprintStep(0);
  QMSkeletonAnimation* second = getFootprintStep(1);
  if (!first || !second) {
    footprintDone_ = true;
    return;
  }
  // Each listener acts once; a listener never replaces itself while it runs.
  first->setCompleteListener([this, second](int, int) {
    // footStage_ goes 0, 1, 2. A completion reported in another stage is ignored, so a repeated
    // event from the first step cannot start the second one again.
    if (footStage_ != 1) return;
    footStage_ = 2;
    if (!second->playAnimation("aniStart", false)) footprintDone_ = true;
  });
  second->setCompleteListener([this](int, int) {
    if (footStage_ == 2) footprintDone_ = true;
  });
  footStage_ = 1;
  if (!first->playAnimation("aniStart", false)) footprintDone_ = true;
}

void Loading::onExit() {
  QMLayer::onExit();
  g_isFromP031ForCheck = false;
  // The listeners and the frame update hold a bare pointer to this screen, so they must be gone
  // before it can be destroyed.
  removeListener(preloadStartListener_);
  removeListener(preloadCompleteListener_);
  removeListener(adsClosedListener_);
  fe::Director::instance()->getScheduler()->unscheduleUpdate(this);
}

// Takes the pointer by reference and clears it, so a second call, as from createAndShowNextScene
// and then onExit, does nothing. During shutdown the director may already be gone; the pointer is
// then just cleared.
void Loading::removeListener(fe::EventListenerCustom*& listener) {
  if (!listener) return;
  if (fe::Director* director = fe::Director::instanceIfAlive()) {
    director->getEventDispatcher()->removeEventListener(listener);
  }
  listener = nullptr;
}

// --- Loading ---

void Loading::doLoading() {
  if (phase_ != kPhaseLoad) {
    const fe::Size win = fe::Director::instance()->getWinSize();
    if (!sceneLayer_) return;
    if (phase_ == kPhaseSlideIn) {
      sceneLayer_->runAction(fe::Sequence::create(
          fe::EaseBackOut::create(fe::MoveTo::create(0.5f, fe::Vec2(win.width * 0.5f, 0))),
          fe::CallFunc::create([this] { gotoPhase(target_, userData_, kPhaseLoad); })));
    } else {
      // removeFromParent takes away the parent's reference while the action is still running on a
      // child of this screen; this reference keeps the screen alive through that.
      fe::RefPtr<Loading> self(this);
      sceneLayer_->runAction(fe::Sequence::create(
          fe::EaseSineOut::create(fe::MoveBy::create(0.5f, fe::Vec2(0, win.height))),
          fe::CallFunc::create([self] {
            self->removeFromParent();
            s_isLoading = false;
            ZQToolbar::setBackKeyEnabled(true);
          })));
    }
    return;
  }
  startTime_ = QMUtils::millisecond();
  runAction(fe::Sequence::create(fe::DelayTime::create(0.1f), fe::CallFunc::create([this] {
                                   // Another change may have begun during the short delay. A
                                   // screen that no longer acts must not free or load anything for
                                   // it.
                                   if (!isActing()) return;
                                   // Freeing comes before loading, so that the purge cannot throw
                                   // out what was just preloaded for the target.
                                   releaseResources();
                                   loadNextSceneResources();
                                   loadNextSceneSound();
                                 })));
}

void Loading::releaseResources() {
  QMSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
  QMUtils::releaseLastScreenShot();
  fe::Director::instance()->purgeCachedData();
  // The list of exceptions is empty, so no sound is kept; loadNextSceneSound loads the common
  // effects again afterwards.
  Common::sound.clearAllExcept(std::vector<std::string>{});
}

void Loading::loadNextSceneResources() {
  PLoader* loader = PLoader::getLoader(target_);
  // Without a preload function there are no events to wait for, so the target is created at once.
  if (!loader || !loader->getAsyncLoadSceneSelector()) {
    createAndShowNextScene();
    return;
  }
  pending_ = 0;
  fe::EventDispatcher* events = fe::Director::instance()->getEventDispatcher();
  // Both listeners must be in place before the loader runs, or start events would be missed and
  // the count would be wrong. Two starts make pending_ 2; the first completion leaves 1 and the
  // second reaches 0 and creates the scene.
  preloadStartListener_ = events->addCustomEventListener(QMLayerJsonPreload::kStartEvent,
                                                         [this](fe::EventCustom*) { ++pending_; });
  preloadCompleteListener_ =
      events->addCustomEventListener(QMLayerJsonPreload::kCompleteEvent, [this](fe::EventCustom*) {
        // A completion sets the watchdog back, so it measures time without progress and not the
        // whole loading time.
        watchdogTicks_ = 0;
        if (--pending_ == 0) createAndShowNextScene();
      });

  loader->getAsyncLoadSceneSelector()();
  // The menu and back buttons that every scene but the title builds in its corners.
  if (target_ != kGameTitle) {
    QMLayerJsonPreload::getInstance()->asyncPreloadImages(
        {"button/menu.png", "button/home.png", "button/music_on.png", "button/camera.png",
         "button/rate.png", "game/common/back.png"},
        nullptr, {});
  }

  // With no task queued, no completion may ever come, so the scene is created directly instead of
  // waiting for the watchdog.
  if (QMLayerJsonPreload::getInstance()->getTaskCount() > 0) {
    watchdogTicks_ = 0;
    fe::Action* watchdog = fe::RepeatForever::create(
        fe::Sequence::create(fe::DelayTime::create(1.0f), fe::CallFunc::create([this] {
                               // Nine ticks return here; the tenth, about ten seconds after the
                               // last completion, creates the scene without waiting any longer.
                               // createAndShowNextScene stops this action by its tag.
                               if (++watchdogTicks_ < kWatchdogTicks) return;
                               FE_LOGW(kTag, "loading error, wait async callback timeout.");
                               createAndShowNextScene();
                             })));
    watchdog->setTag(kWatchdogTag);
    runAction(watchdog);
  } else {
    createAndShowNextScene();
  }
}

void Loading::loadNextSceneSound() {
  Common::loadCommonEffect();
}

void Loading::createAndShowNextScene() {
  stopActionByTag(kWatchdogTag);
  // Once per change, and only for the change that is still running.
  if (created_ || !isActing()) return;
  // Set before the target is built, so a call that arrives during its construction is turned away.
  created_ = true;
  // Removed before the target is built, so that preloads started by its construction no longer
  // change pending_.
  removeListener(preloadStartListener_);
  removeListener(preloadCompleteListener_);

  fe::Node* node = createNextSceneNode(target_, userData_);
  if (!node) {
    FE_LOGW(kTag, "Loading: scene %d could not be created", static_cast<int>(target_));
    return;
  }
  // The node has no parent yet; this reference keeps it alive until it is put into its scene.
  nextScene_ = node;
  const int64_t elapsed = QMUtils::millisecond() - startTime_;
  if (elapsed < kMinimumMs) {
    // While a blocking video plays, no timer is set: the listener from onEnter shows the scene
    // when the closed event comes.
    if (s_videoAdsPlaying) return;
    // The rest of the minimum time in seconds. A target ready 200 ms after the start waits (500 -
    // 200) / 1000 = 0.3 s.
    const float wait = static_cast<float>(startTime_ + kMinimumMs - QMUtils::millisecond()) / 1000;
    runAction(fe::Sequence::create(fe::DelayTime::create(wait), fe::CallFunc::create([this] {
                                     if (nextScene_) showNextScene(nextScene_);
                                   })));
  } else if (!s_videoAdsPlaying) {
    showNextScene(node);
  }
}

// The last gate before the target appears. It refuses a second showing, a node other than the one
// created here and a change that was overtaken, so callers need not check these.
void Loading::showNextScene(fe::Node* node) {
  if (shown_ || !node || node != nextScene_.get() || !isActing()) return;
  if (!footprintDone_) {
    // Several callers may arrive while the footprints still walk; waiting_ makes sure that the
    // frame update is scheduled once.
    if (!waiting_) {
      waiting_ = true;
      fe::Director::instance()->getScheduler()->scheduleUpdate(
          [this](float dt) { updateWaitAnimation(dt); }, this, 0, false);
    }
    return;
  }
  shown_ = true;
  s_isLoading = false;
  ZQToolbar::setBackKeyEnabled(true);
  fe::Scene* scene = fe::Scene::create();
  scene->addChild(node);
  fe::Director::instance()->replaceScene(
      fe::TransitionFade::create(kFadeSeconds, scene, fe::Color3B::BLACK));
  // Released after the scene has taken the node as a child; earlier, this could have been the last
  // reference. The empty pointer also stops the late callers that test nextScene_.
  nextScene_.reset();
}

void Loading::updateWaitAnimation(float) {
  if (!footprintDone_) return;
  // Unscheduled before the scene is shown, and waiting_ is reset with it, so the pair stays in
  // step.
  fe::Director::instance()->getScheduler()->unscheduleUpdate(this);
  waiting_ = false;
  if (nextScene_) showNextScene(nextScene_);
}
