#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/scene/PBase.h"
#include "engine/actions/Action.h"

namespace fe {
class Image;
class RenderTexture;
}  // namespace fe
class QMScrollLayer;
class TipArrowSprite;

// Tweens a float from a start to an end value and hands every value to a function.
class ActionFloat : public fe::ActionInterval {
 public:
  using Callback = std::function<void(float)>;
  static ActionFloat* create(float duration, float from, float to, Callback callback);
  bool initWithDuration(float duration, float from, float to, Callback callback);
  void startWithTarget(fe::Node* target) override;
  void update(float t) override;
  ActionFloat* clone() const override;
  ActionFloat* reverse() const override;

 private:
  float from_ = 0;
  float to_ = 0;
  float delta_ = 0;
  Callback callback_;
};

// The scene base of the games run as numbered steps: the step protocol with an optional colour
// flash between steps, hints (a delayed hint, tip arrows, a shaking hint, a tapping finger),
// putting an item back into its scroller, screenshots into three rotating textures and keyed
// sounds.
class ZRMBaseExtension : public PBase {
 public:
  static constexpr int kDelayTipTag = 9131;
  static constexpr int kShakeTipTag = 9132;
  static constexpr int kCutImageTag = -155240980;

  ZRMBaseExtension();
  ~ZRMBaseExtension() override;

  void initSceneJson(const char* file) override;

  virtual void countDownAction(fe::Vec2) {}
  virtual void onCountDownActionFinish() {}
  virtual void stepInit(int step) {}
  virtual void stepBegin(int step) { currentStep = step; }
  virtual void stepEnd(int step);
  virtual void cutGameImgBeforeDo() {}
  virtual void cutGameImgAfterDo() {}

  // --- Steps ---
  void gotoStep(int step);
  void gotoStepFlash(int step, float seconds, const fe::Color3B& color);
  void flash(const std::function<void()>& middle, const std::function<void()>& end, float seconds,
             const fe::Color3B& color);
  void showStepMenu(int) {}
  void onMenuItemClick(fe::Ref*, int) {}

  // --- Hints ---
  void setTip(const std::function<void()>& start) { tipStart_ = start; }
  void setTipStop(const std::function<void()>& stop) { tipStop_ = stop; }
  void beginTip();
  void stopTip();
  void delayTip(float seconds);
  void stopDelayTip();
  bool isTipOn() const { return tipOn_; }
  bool isTipPending() const { return tipPending_; }
  TipArrowSprite* createTipArrow(const fe::Vec2& position, float rotation);
  TipArrowSprite* showTipArrow(fe::Node* parent, const fe::Vec2& position, float rotation);
  void removeTipArrows();
  void beginShakeTip(fe::Node* node);
  void stopShakeTip(fe::Node* node);
  void createTipFinger();
  void tipFingerRepeatTapFromTo(const fe::Vec2& from, const fe::Vec2& to);
  void tipFingerFadeOut();

  // --- Other ---
  void backToScroll(fe::Node* node, QMScrollLayer* scroll);
  void drawNodeFrame(fe::Node*) {}
  void drawNodeFrame(fe::Node*, fe::Rect) {}
  static int getImageNonTransparentPixelNum(fe::Image* image);
  void cutScreenPicByLayer();
  void cutScreenPicByScence();
  static std::string getImageCachesName(GameNumber game);
  std::string getImageCachesName() { return getImageCachesName(getGameNumber()); }
  void startCutGameImg(bool wholeLayer, float interval);
  void endCutGameImg();
  void saveCutGameImg();
  fe::RenderTexture* getCutTexture(int slot) const { return cutTextures_[slot]; }
  int getCutSlot() const { return cutSlot_; }

  void stopSound(const std::string& key);
  int playSound(const std::string& key);
  int playSound(const std::string& key, bool loop, bool exclusiveSelf);
  int playSound(const std::string& key, float delay);

  // --- What the scenes read and write ---
  int roleNumber = 1;
  int currentStep = 0;
  // Idle ticks since the player last acted; the scenes count and reset it.
  int idleTickCount = 0;
  fe::Vec2 widthOffset;
  QMSkeletonAnimation* tipFinger = nullptr;

 private:
  void cutScreenPic(fe::Node* source);

  std::vector<TipArrowSprite*> tipArrows_;
  bool tipOn_ = false;
  bool tipPending_ = false;
  std::function<void()> tipStart_;
  std::function<void()> tipStop_;
  int cutSlot_ = 0;
  fe::RenderTexture* cutTextures_[3] = {nullptr, nullptr, nullptr};
};
