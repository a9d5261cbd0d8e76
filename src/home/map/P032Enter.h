/*
 * Declares the wrapper for one building, the show as a building with a star bar, and the node that
 * animates them all. Buildings are not members of the message bus: MainEnter_c receives the
 * messages and calls the buildings directly, then sends the end of the star filling as itself. The
 * state methods work as a chain, each installing the handler that starts the next animation.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Types.h"
#include "home/map/P032Interface.h"
#include "widgets/layer/QMLayer.h"

class QMSkeletonAnimation;
class QMSprite;
namespace fe {
class Label;
}

// One building of the map, wrapped around its layer of the scene file: its index is the game it
// leads to. It appears, idles, swells when pressed and tells whether a tap hit it.
class P032Enter : public BaseInterface<P032>, public QMLayer {
 public:
  using Done = std::function<void()>;

  static P032Enter* create(P032* owner, QMLayer* layer, int index);
  // Takes over the place of a layer that already has a parent, and fails without one. A null owner
  // is accepted and leaves json null.
  virtual bool init(P032* owner, QMLayer* layer, int index);

  virtual QMLayer* getContain() { return contain; }
  virtual void setContain(QMLayer* l) { contain = l; }
  virtual QMLayerJson* getJson() { return json; }
  virtual void setJson(QMLayerJson* j) { json = j; }
  virtual int getIndex() { return index; }
  virtual void setIndex(int i) { index = i; }
  virtual QMSprite* getAnimationCallSprite() { return animationCallSprite; }
  virtual void setAnimationCallSprite(QMSprite* s) { animationCallSprite = s; }
  virtual QMSkeletonAnimation* getSkeleton() { return skeleton; }
  virtual void setSkeleton(QMSkeletonAnimation* s) { skeleton = s; }
  virtual QMSprite* getArchitecture() { return architecture; }
  virtual void setArchitecture(QMSprite* s) { architecture = s; }
  virtual float getAnimationInterval() { return animationInterval; }
  virtual void setAnimationInterval(float t) { animationInterval = t; }
  virtual bool getEnableTouchRoomAnimation() { return enableTouchRoomAnimation; }
  virtual void setEnableTouchRoomAnimation(bool on) { enableTouchRoomAnimation = on; }
  // Virtual because the show decides by its star count first; call it again whenever the lock may
  // have changed.
  virtual void refreshArchite();
  void update(float dt) override;

  fe::Rect getEnterWRect() { return getSelfRectInWorld(); }
  bool touchInSelfRect(QMTouchEvent* event);
  float getScale(bool pressed);
  float getScaleRealTime(bool pressed);
  void touchScaleAnimation(bool pressed, Done done);
  bool doScrollTouchAble(QMTouchEvent* event);
  bool doScrollTouchEnd(QMTouchEvent* event);
  bool doScrollClicekd(QMTouchEvent* event);
  fe::Vec2 getCenterPos(bool inJson);
  fe::Vec2 getSkeltonWP();
  void addTouchParicles();
  // In these four, play set to false only installs the follow-up, and an empty done means the
  // building's own follow-up is used.
  void setInitAppear(bool play, Done done = {});
  void setAppear(bool play, Done done = {});
  void setIdle01(bool play, Done done = {});
  void setIdle02(bool play, Done done = {});
  // Plays the second idle once; pass false to return afterwards to whatever state was running.
  void roomIdleOnce(bool changeHandler);
  // Arms a single appearance, played by update. The start is the shared trigger point and the
  // length is how far the map can still carry the building.
  void prepPlayAppearOnce(const fe::Vec2& start, float length);
  int64_t getCountsPlayedIdle02() const { return countsPlayedIdle02; }
  void addCountsPlayedIdle02(int n) {
    // The count can only grow, which the choice of the least played building relies on.
    if (n > 0) countsPlayedIdle02 += n;
  }
  virtual bool isLocked();
  bool isAppearDone() const { return appearDone; }
  fe::Node* getLockNode() const { return lockNode; }

 protected:
  void installHandler(Done done, void (P032Enter::*own)());
  void onInitAppearComplete();
  void onAppearComplete();
  void onIdle01Complete();
  void onIdle02Complete();

  P032* owner = nullptr;
  // The original layer, now a child of this node; the named parts below are looked up inside it.
  QMLayer* contain = nullptr;
  QMLayerJson* json = nullptr;
  int index = 0;
  QMSprite* animationCallSprite = nullptr;
  QMSkeletonAnimation* skeleton = nullptr;
  QMSprite* architecture = nullptr;
  float animationInterval = 0;
  // True from the press until the shrinking starts.
  bool enableTouchRoomAnimation = false;
  fe::Node* lockNode = nullptr;
  int64_t countsPlayedIdle02 = 0;
  // Starts as true so that update does nothing until prepPlayAppearOnce arms it; true therefore
  // does not prove that an appearance was played.
  bool appearDone = true;
  // Only x is compared.
  fe::Vec2 appearTrigger;
};

// The dog show: a star bar that fills with one star per game since the last show; the show
// opens after three games in a row.
class EnterShowLayer : public P032Enter {
 public:
  static EnterShowLayer* create(P032* owner, QMLayer* layer, int index);
  bool init(P032* owner, QMLayer* layer, int index) override;
  void refreshArchite() override;
  void addOneGameNumber();
  void addNumberParticle();
  // Kept after it has fired; each roll to the show puts a new one in its place.
  void setAddStarsFinished(Done done) { addStarsFinished = std::move(done); }
  fe::Label* getStarNumber() const { return starNumber; }
  QMSprite* getStarFrame() const { return starFrame; }
  int getStarsNeeded() const { return starsNeeded; }

 private:
  QMLayer* star = nullptr;
  fe::Label* starNumber = nullptr;
  QMSprite* starFrame = nullptr;
  // A starting value only: init replaces it with the manager's number.
  int starsNeeded = 3;
  Done addStarsFinished;
};

// Drives the buildings' animations and the filling of the show's star bar.
class MainEnter_c : public P032Interface, public fe::Node {
 public:
  static MainEnter_c* create(P032* owner);
  // Returns nothing, so unlike the buildings this node has no failure path in create.
  void init(P032* owner) override;
  int reciveMessage(P032Interface* sender, P032Message message) override;
  void enterPlayAppear(P032Interface* sender);
  void enterPlayIdle02();
  // Runs on the node passed in, so stopping that node's actions ends the loop.
  void loopIdle02(fe::Node* carrier);
  void rollToSpecialGame(P032Interface* sender);

 private:
  fe::Node* carrier = nullptr;
};
