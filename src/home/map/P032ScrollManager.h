#pragma once

#include <cstdint>
#include <functional>

#include "app/core/GameNumber.h"
#include "engine/core/Types.h"
#include "home/map/P032Interface.h"
#include "widgets/layer/QMLayer.h"

class QMSprite;
class P032Enter;

// Drags the map sideways with a rubber band at both ends, glides after a fling, follows a
// flying gift, scrolls to buildings, glides over the whole map on the first visit, and zooms
// into a tapped building before its game is loaded. Drives the chain of messages each time the
// map is shown.
class P032ScrollManager : public P032Interface, public QMLayer {
 public:
  // The zoom state saved when the map was left, for the life of the process.
  static float m_saveScale;
  static fe::Vec2 m_savePoint;
  static fe::Vec2 m_saveBeforePoint;
  static fe::Vec2 m_saveAnchor;
  // The zoom search stops here even when the building cannot be centred (on the map's edge).
  static constexpr float kLargestEnterScale = 4.0f;

  static P032ScrollManager* create(P032* owner);

  void update(float dt) override;
  void onEnterTransitionDidFinish() override;
  virtual float getScrollMaxPosX();
  virtual float getScrollDragMaxPosX();
  virtual float getScrollMinPosX();
  virtual float getScrollDragMinPosX();
  virtual float getScrollWidth();
  virtual float getSideWidth() { return sideWidth; }
  virtual float getLayerOriginX() { return getScrollMaxPosX(); }
  virtual float getOverToMaxMinPer();
  virtual fe::Size getLayerVisibleSize() { return sceneSize; }
  virtual float getRealPosX();
  virtual float getLengthCanMoveTotal();
  virtual void perDragSpeed(QMTouchEvent* event);
  virtual bool onDragSpriteTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onDragSpriteWillMoveTo(fe::Node* node, QMTouchEvent* event);
  virtual void onDragSpriteTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual void updateAutoMove(float dt);
  virtual void enableAutoMove(bool on) { autoMove = on; }
  virtual P032Enter* getClickedEnter() { return clickedEnter; }
  virtual void setClickedEnter(P032Enter* e) { clickedEnter = e; }
  virtual float getEnterFromScale() { return enterFromScale; }
  virtual void setEnterFromScale(float s) { enterFromScale = s; }
  virtual float getEnterScaleTime() { return enterScaleTime; }
  virtual void setEnterScaleTime(float t) { enterScaleTime = t; }
  virtual fe::Node* getGuide() { return guide; }
  virtual void setGuide(fe::Node* g) { guide = g; }
  virtual fe::Vec2 getGuideLastPt() { return guideLastPoint; }
  virtual void setGuideLastPt(const fe::Vec2& p) { guideLastPoint = p; }
  virtual void updateGuide(float dt);
  virtual void enableGuide(bool on) { guideFollow = on; }

  void init(P032* owner) override;
  int reciveMessage(P032Interface* sender, P032Message message) override;
  void reciveBackMessage(P032Message message, const P032Answers& answers) override;
  void doOnEnterTransitionDidFinish() override;

  void stopScroll();
  void pauseScroll() { scrollPause = true; }
  bool isScrollPause() const { return scrollPause; }
  bool isSpringBack();
  void springBack();
  // Scrolls so that the node's centre comes to the screen centre; without a node nothing
  // happens (and the callback is never run).
  void rollToNode(fe::Node* node, std::function<void()> callback, bool sweep);
  void rollToGuide(std::function<void()> callback);
  void rollFristLoad();
  bool enterClicked(P032Enter* building);
  void beginEnterScale();
  void enterScaleFinish();
  void recommendEnterGame(GameNumber game);

  // --- For tests ---
  QMLayer* getMapLayer() const { return mapLayer; }
  QMSprite* getDragSprite() const { return dragSprite; }
  bool isAutoMove() const { return autoMove; }
  float getAutoSpeed() const { return autoSpeed; }
  float getDragSpeed() const { return dragSpeed; }
  bool isGuideFollow() const { return guideFollow; }
  // The scale the last zoom chose.
  static float findEnterScale(float from, const std::function<bool(float)>& fits);

 private:
  float damp(float v, float real);
  void setMapX(float x);
  void msgRollToGift();
  void msgSendGiftFinish();
  void sendReadyAfter(float delay);

  float rollSpeed = 200;
  float sideWidth = 65;
  float dampBase = 12;
  float dampStepShare = 0.65f;
  float springTimeFactor = 1.0f;
  float deceleration = 1500;
  float outsideDecelerationFactor = 3.0f;
  float millisecondsPerSecond = 1000;
  float maxFlingSpeed = 2000;
  float minFlingSpeed = 100;
  float enterMoveSpeed = 400;
  float enterMargin = 100;
  fe::Size sceneSize;
  fe::Vec2 layerOrigin;
  fe::Vec2 sceneOrigin;
  bool scrollPause = false;
  QMLayer* mapLayer = nullptr;
  QMSprite* dragSprite = nullptr;
  float dragDelta = 0;
  float dragSpeed = 0;
  float autoSpeed = 0;
  int64_t previousTouchTime = 0;
  int64_t currentTouchTime = 0;
  bool autoMove = false;
  P032Enter* clickedEnter = nullptr;
  float enterFromScale = 1.1f;
  float enterScaleTime = 2.0f;
  fe::Node* guide = nullptr;
  fe::Vec2 guideLastPoint;
  bool guideFollow = false;
  fe::Vec2 touchStartPoint;
  float touchMaxDistance = 0;
  int64_t touchStartTime = 0;
  fe::Vec2 lastTouchPoint;
  bool readyStarted = false;
};
