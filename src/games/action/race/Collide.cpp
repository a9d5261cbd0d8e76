/*
 * Builds the obstacles of a race lane and runs their meeting with that lane's racer. Either
 * factory picks a subclass, whose init loads a skeleton and starts a per-frame update. That update
 * compares world positions, prompts the racer once in reach, and on contact stops itself before
 * handing over to the subclass's collide.
 */
#include "games/action/race/Collide.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "games/action/race/PetNPC.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {
constexpr float kReach = 220;   // points ahead of the dog at which it must decide
constexpr float kGoneX = -200;  // world x left of which an obstacle is dropped
constexpr float kStarScale = 1.5f;

template <class T>
T* make(PetNPC* racer) {
  return fe::createWith<T>([racer](T& t) { return t.init(racer); });
}

bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}
}  // namespace

CollideBase* CollideBase::create(const std::string& name, PetNPC* racer) {
  // Names that match no prefix, "dashSd" ones included, give nullptr, so callers must check the
  // result.
  if (startsWith(name, "int")) return make<CollideDeceleration>(racer);
  if (startsWith(name, "ban")) return make<CollideStop>(racer);
  if (startsWith(name, "dash") && !startsWith(name, "dashSd")) {
    return make<CollideAcceleration>(racer);
  }
  return nullptr;
}

CollideBase* CollideBase::create(const int& mudChance, const int& barrierChance, PetNPC* racer) {
  // With mudChance 30 and barrierChance 20, rolls 0..29 give mud, 30..49 a barrier and 50..99 a
  // star. A sum of 100 or more leaves no room for stars.
  const int r = QMUtils::randomInt(100);
  if (r < mudChance) return make<CollideDeceleration>(racer);
  if (r < mudChance + barrierChance) return make<CollideStop>(racer);
  return make<CollideAcceleration>(racer);
}

bool CollideBase::initObstacle(const std::string& skeleton, PetNPC* lane) {
  QMSkeletonData* data =
      QMSkeletonDataCache::getInstance()->addSkeletonData(skeleton + ".json", skeleton + ".atlas");
  // Nothing is scheduled unless the skeleton loads. The racer is held as a plain pointer, so it
  // must stay alive while the update runs.
  if (!data || !initWithCachedData(data)) return false;
  racer = lane;
  schedule(&CollideBase::surfingObjectUpdate);
  return true;
}

void CollideBase::loopFromRandomPoint(const char* animation) {
  fe::TrackEntry* e = playAnimation(animation, true);
  if (!e) return;
  const float d = e->animation().duration();
  // Varies the starting phase so that neighbours need not move in step: a roll of 250 on a 2 s
  // animation starts it at 0.5 s.
  if (d > 0) e->trackTime = d * static_cast<float>(QMUtils::randomInt(1000)) / 1000.0f;
}

void CollideBase::surfingObjectUpdate(float dt) {
  if (!racer || !getParent()) return;
  const float ox = getParent()->convertToWorldSpace(getPosition()).x;
  const float rx =
      racer->getParent() ? racer->getParent()->convertToWorldSpace(racer->getPosition()).x : 0;
  // The reach grows by the distance the racer covers this frame: at speed 600 and dt 1/60 it is
  // 230 rather than 220. Obstacles behind the racer pass this test, so they still get the hit and
  // removal checks.
  if (ox > rx + kReach + dt * racer->speed) return;
  if (!reached) {
    reached = true;
    // Set before the call, so the racer already points at this obstacle when it decides.
    racer->reaching = this;
    racer->checkNPCJumpOverObstacles();
  }
  const fe::Rect mine = fe::transformRect(getNodeToWorldTransform(), hitRect);
  QMLayer* box = racer->bodyBox;
  if (box) {
    const fe::Size s = box->getContentSize();
    const fe::Rect body =
        fe::transformRect(box->getNodeToWorldTransform(), fe::Rect(0, 0, s.width, s.height));
    if (mine.intersectsRect(body)) {
      unschedule(&CollideBase::surfingObjectUpdate);
      // collide may lead to this node's removal; the reference keeps it alive until the call
      // returns.
      fe::RefPtr<CollideBase> hold(this);
      collide();
      return;
    }
  }
  // Removal may free this object, so it stays the last statement.
  if (ox < kGoneX) removeFromParent();
}

bool CollideDeceleration::init(PetNPC* lane) {
  if (!initObstacle("game/skeleton/P005_gamerun/waterbloom", lane)) return false;
  kind = kMud;
  // The puddle picture is optional: without it init still succeeds. Its order of -1 draws it
  // behind the skeleton.
  if (QMSprite* mire = QMSprite::create("game/P005_gamerun/race/mire.png")) addChild(mire, -1);
  return true;
}

void CollideDeceleration::collide() {
  if (!racer->boosted) racer->decelerate();
}

bool CollideStop::init(PetNPC* lane) {
  if (!initObstacle("game/skeleton/P005_gamerun/ban", lane)) return false;
  kind = kBarrier;
  loopFromRandomPoint("aniIdle");
  return true;
}

void CollideStop::collide() {
  playAnimation("aniBroke", false);
  // "aniBroke" plays once, so this hears its one completion.
  setCompleteListener([this](int, int) { removeFromParent(); });
  // A boosted racer still breaks the barrier but is not stopped.
  if (!racer->boosted) racer->stop();
}

bool CollideAcceleration::init(PetNPC* lane) {
  if (!initObstacle("game/skeleton/P005_gamerun/star", lane)) return false;
  kind = kStar;
  // Marked as already reached, so the update skips the jump prompt.
  reached = true;
  // hitRect is in local space, so the scale widens the contact box too, from 60 to 90.
  setScale(kStarScale);
  loopFromRandomPoint("aniIdle");
  return true;
}

void CollideAcceleration::collide() {
  // The update is already unscheduled here, so the star cannot be collected again during its 0.3 s
  // fade.
  runAction(fe::Sequence::create(fe::FadeOut::create(0.3f), fe::RemoveSelf::create()));
  racer->accelerate();
}
