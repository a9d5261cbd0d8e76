// The first-obstacle teaching of the race: a player who has not tapped by the first puddle or
// barrier sees the race freeze under a dark veil with two holes, one at the dog and one at the
// obstacle, and a tapping finger; the next tap lets the race go on and jumps.
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "games/action/race/Collide.h"
#include "games/action/race/P005.h"
#include "games/action/race/PetNPC.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr float kHoleScale = 8;  // a hole this large shows everything
constexpr int kOverlayZ = 20;
constexpr int kFingerZ = 1001;
const Vec2 kDogHoleOffset(40, 70);
const Vec2 kFingerOffset(80, -70);
}  // namespace

void P005::firstPlayTeach(CollideBase* obstacle) {
  // The obstacle that came into reach is the one to point at: the first one built may be a star
  // that is already gone.
  UtilSound::play("P005:P005_tech01", false);
  mainPet->firstObstacleHook = nullptr;
  UtilSound::stop("P001:P005_run");
  unschedule(&P005::surfingUpdate);
  for (PetNPC* dog : racers) dog->pause();
  teachObstacle = obstacle;
  if (obstacle) obstacle->pause();

  // The holes go into the stencil before the alpha test is set, which reaches only the stencil's
  // children at that moment. The overlay stands at the scene's origin, so scene space is its own.
  const Vec2 obstacleAt = obstacle ? VHNode::world_pos(obstacle) : VHNode::world_pos(mainPet);
  fe::Node* stencil = fe::Node::create();
  teachHoles.clear();
  for (const Vec2& world : {VHNode::world_pos(mainPet) + kDogHoleOffset, obstacleAt}) {
    QMSprite* hole = QMSprite::create("game/common/teachMask.png");
    if (!hole) continue;
    hole->setPosition(convertToNodeSpace(world));
    hole->setScale(kHoleScale);
    hole->runAction(fe::ScaleTo::create(0.3f, 1.0f));
    stencil->addChild(hole);
    teachHoles.push_back(hole);
  }
  const fe::Size win = getWinSize();
  teachOverlay = fe::ClippingNode::create(stencil);
  teachOverlay->setInverted(true);
  teachOverlay->setAlphaThreshold(0.5f);
  teachOverlay->addChild(fe::LayerColor::create(fe::Color4B(0, 0, 0, 204), win.width, win.height));
  addChild(teachOverlay, kOverlayZ);
  createTipFinger();
  if (finger) finger->setPosition(convertToNodeSpace(obstacleAt + kFingerOffset));
  tapHook = [this] { teachResume(); };
}

void P005::createTipFinger() {
  if (finger) return;
  finger = QMSkeletonAnimation::createWithFile("game/skeleton/common/finger", 1);
  if (!finger) return;
  addChild(finger, kFingerZ);
  finger->setOpacity(0);
  finger->playAnimation("aniTap", true);
  finger->runAction(fe::Sequence::create(fe::DelayTime::create(0.3f), fe::FadeIn::create(0.2f)));
}

void P005::teachResume() {
  UtilSound::stop("P005:P005_tech01");
  mainPet->firstObstacleHook = nullptr;
  firstPlay = false;
  schedule(&P005::surfingUpdate);
  for (PetNPC* dog : racers) dog->resume();
  if (teachObstacle) teachObstacle->resume();
  teachObstacle = nullptr;
  UtilSound::play("P001:P005_run", false);
  for (QMSprite* hole : teachHoles) {
    hole->stopAllActions();
    hole->runAction(fe::ScaleTo::create(0.2f, kHoleScale));
  }
  teachHoles.clear();
  if (teachOverlay) {
    teachOverlay->runAction(
        fe::Sequence::create(fe::DelayTime::create(0.2f), fe::RemoveSelf::create()));
    teachOverlay = nullptr;
  }
  if (finger) {
    finger->stopAllActions();
    finger->runAction(fe::Sequence::create(fe::FadeOut::create(0.2f), fe::RemoveSelf::create()));
    finger = nullptr;
  }
  tapHook = nullptr;
}
