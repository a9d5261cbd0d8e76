#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/core/GameNumber.h"
#include "engine/core/Ref.h"
#include "widgets/layer/QMLayer.h"

namespace fe {
class EventListenerCustom;
class Node;
class Scene;
}  // namespace fe
class QMLayerJson;
class QMSkeletonAnimation;

// The loading screen between two scenes. gotoScene silences the sounds and fades through black
// to a screen built from its scene file; there the caches of the scene left are freed, the
// target's files are preloaded (with a watchdog), and the target is created through the scene
// registry and faded in once at least 500 ms have passed and the footprints have walked.
//
// Each change creates and shows its scene once; events that come late are ignored. A later
// change made while one runs takes over: the earlier loading screen stops acting.
class Loading : public QMLayer {
 public:
  enum Phase { kPhaseSlideIn = 0, kPhaseLoad = 1, kPhaseSlideOut = 2 };

  static constexpr int kWatchdogTag = 1287;
  static constexpr int kWatchdogTicks = 10;
  static constexpr int64_t kMinimumMs = 500;
  static constexpr float kFadeSeconds = 0.8f;
  static constexpr const char* kSceneFile = "game/json/P033_loading01.json";

  static bool s_isLoading;
  static bool s_videoAdsPlaying;
  static int s_loadingType;

  // The one entry point of a scene change. A target the registry does not know is refused
  // (logged) before anything is stopped.
  static void gotoScene(GameNumber target, void* userData);
  static void gotoPhase(GameNumber target, void* userData, Phase phase);
  static fe::Node* createNextSceneNode(GameNumber target, void* userData);
  static fe::Scene* createNextScene(GameNumber target, void* userData);
  static bool shouldDisplayVideoAds(GameNumber target);
  static bool isVideoAdsBlockLoading(GameNumber target);
  static void setIsFromP031ForCheck(bool on);
  static bool isFromP031ForCheck();

  // The loading screen of the change now running; null when none.
  static Loading* current();

  Loading() = default;
  ~Loading() override;

  bool init(GameNumber target, void* userData, Phase phase);
  void doLoading();
  void releaseResources();
  void loadNextSceneResources();
  void loadNextSceneSound();
  void createAndShowNextScene();
  void showNextScene(fe::Node* node);
  void updateWaitAnimation(float dt);
  void playVideoAds(bool blocking);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // --- For tests and tools ---
  GameNumber getTarget() const { return target_; }
  int getBackgroundIndex() const { return background_; }
  int getBackgroundCount() const { return static_cast<int>(backgrounds_.size()); }
  int getFootprintCount() const { return static_cast<int>(footprints_.size()); }
  bool isFootprintDone() const { return footprintDone_; }
  bool isNextSceneCreated() const { return created_; }
  bool isNextSceneShown() const { return shown_; }
  int getPendingPreloads() const { return pending_; }
  int getWatchdogTicks() const { return watchdogTicks_; }
  QMLayerJson* getSceneLayer() const { return sceneLayer_; }
  // The steps of the chosen footprint; null when the file has none.
  QMSkeletonAnimation* getFootprintStep(int index) const;

 private:
  // Still the loading screen of the running change.
  bool isActing() const;
  void buildScreen();
  void startFootprints();
  void removeListener(fe::EventListenerCustom*& listener);

  GameNumber target_ = kGameHomeMap;
  void* userData_ = nullptr;
  Phase phase_ = kPhaseLoad;
  int64_t startTime_ = 0;
  int pending_ = 0;
  int watchdogTicks_ = 0;
  unsigned generation_ = 0;
  fe::EventListenerCustom* preloadStartListener_ = nullptr;
  fe::EventListenerCustom* preloadCompleteListener_ = nullptr;
  fe::EventListenerCustom* adsClosedListener_ = nullptr;
  QMLayerJson* sceneLayer_ = nullptr;
  fe::RefPtr<fe::Node> nextScene_;
  std::vector<std::pair<fe::Node*, fe::Node*>> backgrounds_;
  std::vector<std::pair<QMSkeletonAnimation*, QMSkeletonAnimation*>> footprints_;
  int background_ = -1;
  int footprint_ = -1;
  bool footprintDone_ = false;
  // 1 while the first step walks, 2 while the second does.
  int footStage_ = 0;
  bool created_ = false;
  bool shown_ = false;
  bool waiting_ = false;
  fe::Node* notice_ = nullptr;
};
