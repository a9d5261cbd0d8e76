#pragma once

#include <string>
#include <vector>

#include "bridge/data/DataTool.h"
#include "bridge/data/NumberText.h"
#include "engine/render/Texture2D.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

class RoleDressManager;
class RoleRecommendGameBubble;
struct QMTouchEvent;

// One dog's place in the room: "Role" + the dog in three digits + ":" + "x", "y" or "use".
class RoleData final : public DataTool, public c_ToNumber {
 public:
  enum SaveType { kX = 0, kY = 1, kUse = 2, kAll = 3 };

  // Reads the saved record; missing keys leave 0.
  explicit RoleData(int index);

  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }
  virtual float getX() const { return x_; }
  virtual void setX(float x) { x_ = x; }
  virtual float getY() const { return y_; }
  virtual void setY(float y) { y_ = y; }
  virtual const std::string& getRoleKey() const { return roleKey_; }
  virtual void setRoleKey(const std::string& key) { roleKey_ = key; }
  virtual const std::string& getXKey() const { return xKey_; }
  virtual void setXKey(const std::string& key) { xKey_ = key; }
  virtual const std::string& getYKey() const { return yKey_; }
  virtual void setYKey(const std::string& key) { yKey_ = key; }
  virtual const std::string& getUseKey() const { return useKey_; }
  virtual void setUseKey(const std::string& key) { useKey_ = key; }
  virtual int getUse() const { return use_; }
  virtual void setUse(int use) { use_ = use; }

  std::string getAttKey(const std::string& name) const;
  // x for kX and kAll, y for kY and kAll, use for kUse and kAll. Reading keeps a field whose key
  // is missing; writing does not flush.
  void RWData(SaveType part, bool read);

 private:
  int index_ = 0;
  float x_ = 0;
  float y_ = 0;
  std::string roleKey_ = "Role";
  std::string xKey_ = "x";
  std::string yKey_ = "y";
  std::string useKey_ = "use";
  int use_ = 0;
};

// The chosen dog as a skeleton node, with or without its saved look.
class Role : public QMSkeletonAnimation, public c_ToNumber {
 public:
  // Dog `index` (1 to 6) from game/skeleton/dog/dogNN; `dress` applies the saved look. Null, with
  // a log line, when the dog's skeleton cannot be read.
  static Role* create(int index, bool dress);
  // Queues on the preloader what building dog `index` loads by name: its skeleton with its
  // atlas page, the face-painting covers of every head and each step of its blink, so that a
  // scene's preload can have them decoded during the loading screen.
  static void preloadPictures(int index);

  ~Role() override;

  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }
  virtual bool getDress() const { return dress_; }
  virtual void setDress(bool dress) { dress_ = dress; }
  virtual RoleData* getData() const { return data_; }
  virtual void setData(RoleData* data) { data_ = data; }
  virtual RoleDressManager* getDressManager() const { return dressManager_; }
  virtual void setDressManager(RoleDressManager* manager) { dressManager_ = manager; }
  virtual fe::Vec2 getTouchDistance() const { return touchDistance_; }
  virtual void setTouchDistance(const fe::Vec2& distance) { touchDistance_ = distance; }
  virtual Role* getFollowClone() const { return followClone_; }
  virtual void setFollowClone(Role* clone) { followClone_ = clone; }
  virtual const std::string& getShadowSlot() const { return shadowSlot_; }
  virtual void setShadowSlot(const std::string& slot) { shadowSlot_ = slot; }
  virtual RoleRecommendGameBubble* getRecommendGameBubble() const { return recommendGameBubble_; }
  virtual void setRecommendGameBubble(RoleRecommendGameBubble* b) { recommendGameBubble_ = b; }
  // Every skeleton event of the dog; passed on to the look, which blinks the eyelashes.
  virtual void roleEventListener(int track, const fe::SkeletonEvent* event);

  // Shows or hides the shadow slot, fading over `seconds` when above 0.
  void visibleShadow(bool visible, float seconds);
  // Loops "aniIdle" through the completion handler; `play` starts it now.
  void setIdleLoop(bool play);
  void idleComplete(int track, int loopCount);
  // A completion handler that mixes otherAnimations into the idle loop.
  void onIdleLoopWithOtherComplete(int track, int loopCount);
  void updateForAnimationLoop(float dt);
  // Takes the scene node's place, rotation, scale and z-order and moves under its parent.
  void copyAtt(fe::Node* node);
  // The room's hold: a copy of the dog in `layer` follows the dog, which hides.
  void doTouchBegin(QMTouchEvent* event, fe::Node* layer);
  void setBeHoldLoop(bool play);
  void beHoldComplete(int track, int loopCount);

  void onExit() override;

  // Mixed into the idle loop by onIdleLoopWithOtherComplete; set by a scene.
  std::vector<std::string> otherAnimations;
  float otherAnimationInterval = 0;
  float animationLoopTime = 0;
  bool countAnimationLoopTime = false;

 protected:
  Role() = default;
  bool initRole(QMSkeletonData* data, int index, bool dress);
  void playHappyVoice();

 private:
  int index_ = 0;
  bool dress_ = false;
  RoleData* data_ = nullptr;
  RoleDressManager* dressManager_ = nullptr;
  fe::Vec2 touchDistance_;
  Role* followClone_ = nullptr;
  std::string shadowSlot_ = "yy";
  RoleRecommendGameBubble* recommendGameBubble_ = nullptr;
  // The blink's pictures that the scene's preload decoded, held so that the purge after the
  // scene shows does not drop them before the first blink needs them.
  std::vector<fe::RefPtr<fe::Texture2D>> blinkPictures_;
};
