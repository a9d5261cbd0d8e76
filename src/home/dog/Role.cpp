/*
 * Builds a dog as a skeleton node and runs its idle and hold loops, its shadow, its voice and the
 * copy that stands in for it while it is held. create loads the skeleton, and initRole sets the
 * skin, puts on the look and keeps the blink pictures. A loop lives in the completion handler,
 * which starts the next animation when one ends, so setting another handler replaces the loop.
 * Skeleton events go on to the dress manager, and leaving the scene frees the saved record.
 */
#include "home/dog/Role.h"

#include <cstdio>

#include "app/core/GameUtil.h"
#include "app/sound/CommonSound.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "home/dog/RoleDressManager.h"
#include "home/dog/RoleUtil.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {

// The idle loop draws from this list; it holds one animation.
const char* const kIdleAnimations[] = {"aniIdle"};

std::string randomIdle() {
  constexpr int count = sizeof kIdleAnimations / sizeof kIdleAnimations[0];
  return kIdleAnimations[QMUtils::randomInt(count)];
}

// Kind "happy" and dog 3 give common:pet03_happy.
std::string voiceKey(const char* kind, int dog) {
  char key[48];
  std::snprintf(key, sizeof key, "common:pet%02d_%s", dog, kind);
  return key;
}

}  // namespace

// --- RoleData ---

RoleData::RoleData(int index) : index_(index) {
  r_float(getAttKey(xKey_), x_);
  r_float(getAttKey(yKey_), y_);
  r_int(getAttKey(useKey_), use_);
}

std::string RoleData::getAttKey(const std::string& name) const {
  return roleKey_ + to3Number(index_) + ":" + name;
}

void RoleData::RWData(SaveType part, bool read) {
  if (part == kX || part == kAll) {
    if (read)
      r_float(getAttKey(xKey_), x_);
    else
      w_float(getAttKey(xKey_), x_);
  }
  if (part == kY || part == kAll) {
    if (read)
      r_float(getAttKey(yKey_), y_);
    else
      w_float(getAttKey(yKey_), y_);
  }
  if (part == kUse || part == kAll) {
    if (read)
      r_int(getAttKey(useKey_), use_);
    else
      w_int(getAttKey(useKey_), use_);
  }
}

// --- Role ---

Role* Role::create(int index, bool dress) {
  std::string path = RoleUtil::getInstance()->getFilePath() + "dog" + to2Number(index);
  QMSkeletonData* data =
      QMSkeletonDataCache::getInstance()->addSkeletonData(path + ".json", path + ".atlas");
  if (!data) {
    FE_LOGW("Role", "Role::create: no skeleton for dog %d at %s", index, path.c_str());
    return nullptr;
  }
  Role* role = new Role();
  if (!role->initRole(data, index, dress)) {
    // The dog is not in the autorelease pool yet, so a plain delete is its only release.
    delete role;
    FE_LOGW("Role", "Role::create: dog %d could not be built", index);
    return nullptr;
  }
  role->autorelease();
  return role;
}

namespace {

// Each dog has two eyelashes, each blinking in three steps, on both eyes.
std::vector<std::string> blinkFiles(int index) {
  std::vector<std::string> files;
  const std::string folder = RoleUtil::getInstance()->getFilePath();
  char name[96];
  // Dog 3 has the eyelashes 5 and 6, which makes 2 x 3 x 2 = 12 files. The paths must equal those
  // of RoleDressManager::getEyeLashFile, since textures are looked up by path.
  for (int lash = 2 * index - 1; lash <= 2 * index; ++lash) {
    for (int state = 1; state <= 3; ++state) {
      for (const char* eye : {"eye01", "eye02"}) {
        std::snprintf(name, sizeof name, "colthes/%s/clothes%02d_%d_%s.png", eye, lash, state, eye);
        files.push_back(folder + name);
      }
    }
  }
  return files;
}

}  // namespace

void Role::preloadPictures(int index) {
  const std::string folder = RoleUtil::getInstance()->getFilePath();
  const std::string path = folder + "dog" + to2Number(index);
  QMLayerJsonPreload* preload = QMLayerJsonPreload::getInstance();
  preload->asyncPreloadSpine(path + ".json", path + ".atlas", nullptr, {});
  std::vector<std::string> pictures;
  GameUtil* util = GameUtil::getInstance();
  char name[96];
  for (int head = util->getMinRoleNumber(); head <= util->getMaxRoleNumber(); ++head) {
    for (const char* cover : {"headCorver", "head3"}) {
      std::snprintf(name, sizeof name, "colthes/%s/head%02d.png", cover, head);
      pictures.push_back(folder + name);
    }
  }
  for (const std::string& file : blinkFiles(index)) pictures.push_back(file);
  preload->asyncPreloadImages(std::move(pictures), nullptr, {});
}

bool Role::initRole(QMSkeletonData* data, int index, bool dress) {
  if (!initWithCachedData(data)) return false;
  index_ = index;
  char skin[16];
  std::snprintf(skin, sizeof skin, "dog%02d", index);
  setSkin(skin);
  setSlotOpacity("tishi01", 0);
  setSlotOpacity("tishi02", 0);
  // The listener is set before the dress manager exists; roleEventListener checks for null, so an
  // event raised this early is dropped.
  setEventListener(
      [this](int track, const fe::SkeletonEvent* event) { roleEventListener(track, event); });
  // A step of zero time sets up the pose without advancing it; loadAllDress below reads the head
  // bone's position to place the stickers.
  update(0);
  data_ = new RoleData(index);
  dress_ = dress;
  dressManager_ = RoleDressManager::create(this);
  if (dressManager_) {
    if (dress) dressManager_->loadAllDress();
    // dressManager_ is a plain pointer; being a child is what keeps the manager alive as long as
    // the dog.
    addChild(dressManager_);
    dressManager_->setVisible(false);
  }
  for (const std::string& file : blinkFiles(index)) {
    // This only finds textures that are already cached and loads nothing, so without a preload the
    // list may stay empty.
    if (fe::Texture2D* t = fe::TextureCache::instance().getTextureForKey(file))
      blinkPictures_.emplace_back(t);
  }
  schedule(&Role::updateForAnimationLoop);
  // The scale comes after the look, because loadRoleSticker works out its offsets on an unscaled
  // dog.
  setScale(RoleUtil::getInstance()->getDefaultScale());
  return true;
}

Role::~Role() {
  // Frees the record of a dog that never left a scene; after onExit the pointer is null and this
  // does nothing.
  delete data_;
}

void Role::roleEventListener(int track, const fe::SkeletonEvent* event) {
  if (dressManager_) dressManager_->roleEventListener(track, event);
}

void Role::visibleShadow(bool visible, float seconds) {
  // A fade still running would go on changing the opacity set below.
  stopSlotFadeTo(shadowSlot_);
  if (visible) {
    if (seconds > 0)
      slotFadeIn(shadowSlot_, seconds);
    else
      setSlotOpacity(shadowSlot_, 255);
  } else {
    if (seconds > 0)
      slotFadeOut(shadowSlot_, seconds);
    else
      setSlotOpacity(shadowSlot_, 0);
  }
}

// Without `play` only the handler is set: the present animation runs to its end and the idle loop
// follows.
void Role::setIdleLoop(bool play) {
  countAnimationLoopTime = false;
  setCompleteListener([this](int track, int loopCount) { idleComplete(track, loopCount); });
  if (play) playAnimation(randomIdle(), false, 0);
}

void Role::idleComplete(int, int) {
  playAnimation(randomIdle(), false, 0);
}

// The interval is checked only when an animation ends, so it is a minimum. With an interval of 10
// and 12 seconds counted, one of the other animations plays and the count restarts at 0; at 9
// seconds "aniIdle" plays once more. Time counts only while countAnimationLoopTime is set.
void Role::onIdleLoopWithOtherComplete(int, int) {
  if (animationLoopTime >= otherAnimationInterval && !otherAnimations.empty()) {
    int pick = QMUtils::randomInt(static_cast<int>(otherAnimations.size()));
    playAnimation(otherAnimations[pick], false, 0);
    animationLoopTime = 0;
  } else {
    playAnimation("aniIdle", false, 0);
  }
}

void Role::updateForAnimationLoop(float dt) {
  if (countAnimationLoopTime) animationLoopTime += dt;
}

void Role::copyAtt(fe::Node* node) {
  if (!node) return;
  setPosition(node->getPosition());
  setRotation(node->getRotation());
  setScale(node->getScaleX());
  setLocalZOrder(node->getLocalZOrder());
  fe::Node* target = node->getParent();
  if (!target) return;
  if (getParent()) {
    // Removal drops the old parent's reference, which may be the last one, so the dog holds itself
    // until the new parent has taken it.
    retain();
    removeFromParentAndCleanup(false);
    target->addChild(this, getLocalZOrder());
    release();
  } else {
    target->addChild(this, getLocalZOrder());
  }
}

void Role::doTouchBegin(QMTouchEvent* event, fe::Node* layer) {
  // Where the finger took hold: a touch at (300, 200) on a dog at (250, 180) gives (50, 20).
  if (event && event->touch) touchDistance_ = event->touch->getLocation() - getPositionWorld();
  if (layer) {
    followClone_ = Role::create(getIndex(), getDress());
    if (followClone_) {
      layer->addChild(followClone_);
      followClone_->followNode(this, fe::Vec2(), true, true);
      // The dog hides only once its copy exists; if the copy cannot be built, the dog stays in
      // view.
      setVisible(false);
      followClone_->setBeHoldLoop(true);
    }
  }
  if (followClone_) followClone_->visibleShadow(false, 0.2f);
  visibleShadow(false, 0.2f);
}

void Role::setBeHoldLoop(bool play) {
  countAnimationLoopTime = false;
  setCompleteListener([this](int track, int loopCount) { beHoldComplete(track, loopCount); });
  if (play) {
    playAnimation("aniBehold", false, 0);
    // The voice sounds once per hold, as beHoldComplete repeats only the animation.
    playHappyVoice();
  }
}

void Role::beHoldComplete(int, int) {
  playAnimation("aniBehold", false, 0);
}

void Role::playHappyVoice() {
  GameUtil* util = GameUtil::getInstance();
  // The voices of all dogs are checked, not just this one's, so that two never talk at once
  // through here.
  for (int dog = util->getMinRoleNumber(); dog <= util->getMaxRoleNumber(); ++dog) {
    if (Common::sound.isPlaying(voiceKey("happy", dog)) ||
        Common::sound.isPlaying(voiceKey("sad", dog)))
      return;
  }
  Common::sound.play(voiceKey("happy", index_));
}

void Role::onExit() {
  delete data_;
  // Null keeps the destructor from deleting the record a second time.
  data_ = nullptr;
  fe::Director::instance()->getRenderer()->flush();
  QMSkeletonAnimation::onExit();
}
