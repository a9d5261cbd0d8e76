// The dog's bites: each one opens the mouth, and 0.7 s later cuts a bite-shaped hole into the
// food's picture off screen; counting what is left tells a miss from a bite and an eaten food.
#include <cstdio>

#include "app/rewards/MainGiftManger.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "games/care/feeding/P001.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {

constexpr const char* kTag = "Fennory";
constexpr float kBiteDelay = 0.7f;  // the jaws close at this moment of "aniMouth"
// Counted from the start of a bite. It must stay longer than kBiteDelay, so that one bite is cut
// before the next begins.
constexpr float kBiteInterval = 2.5f;
constexpr float kChewSeconds = 2.0f;
// A bite that takes fewer opaque pixels than this missed.
constexpr int kMissPixels = 200;
// A food with less than this share of its full picture left is eaten.
constexpr float kEatenShare = 0.2f;
constexpr float kBarDelay = 1.4f;
constexpr float kHungerAfterChew = 0.1f;
constexpr float kHappyCheckInterval = 0.1f;
// Together with the interval this watches the dog for about two seconds.
constexpr unsigned kHappyCheckRepeats = 20;
constexpr const char* kHappyCheckKey = "happySound";

constexpr float kFadeWait = 0.6f;
constexpr float kFadeSeconds = 0.2f;
// The throw waits until the bitten part has gone, as that fade ends after 0.6 + 0.2 = 0.8 s.
constexpr float kThrowWait = 0.9f;
constexpr float kThrowTurnSeconds = 0.9f;
constexpr float kThrowSeconds = 1.0f;
const Vec2 kThrowTarget(1100, -150);
constexpr float kThrowHeight = 300;

// An animation the dog lacks counts as 0 s, so a chain that waits for it simply moves on.
float durationOf(QMSkeletonAnimation* dog, const std::string& name) {
  const fe::SkeletonAnimation* a = dog->getAnimation(name);
  return a ? a->duration() : 0;
}

Vec2 worldOf(const fe::Node* node) {
  const fe::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

// Starts one bite: the mouth opens now and the cut follows after kBiteDelay. The result of the cut
// decides between crumbs with a chewing sound and a return to the hungry loop.
void P001::petEatFood(QMSprite* part) {
  if (eatingLocked || !part) return;
  mouthReady = false;
  petOpenMouth();
  // The reference keeps the part alive until the delayed cut, whatever happens to its layer
  // meanwhile.
  runActionDelay(kBiteDelay, [this, piece = fe::RefPtr<QMSprite>(part)] {
    const bool bitten = foodBeEatOnce(piece.get());
    if (bitten) {
      QMLayerJson* json = getSceneJson();
      for (auto [file, z] : {std::pair{"particles/P001_chipping02.plist", 101},
                             std::pair{"particles/P001_chipping.plist", 100}}) {
        if (fe::ParticleSystem* p = fe::ParticleSystemQuad::create(file)) {
          p->setAutoRemoveOnFinish(true);
          p->setPosition(toSceneLayer(mouthPos));
          json->addChild(p, z);
        }
      }
      stopSound("P001:P001_chew");
      playSound("P001:P001_chew");
      runActionDelay(kChewSeconds, [this] { stopSound("P001:P001_chew"); });
    } else {
      // detIsEatOver only sets this flag, so it has to be cleared here, or every later bite would
      // count as a miss.
      biteMissed = false;
      if (role) {
        role->stopActionByTag(kHungerReturnTag);
        role->playAnimation("aniHunger", true);
      }
    }
  });
  runActionDelay(kBiteInterval, [this] { mouthReady = true; });
}

// Plays open mouth, chewing and the hungry loop in turn. With 1.0 s for "aniMouth" and 0.8 s for
// "aniChew", chewing starts at 1.0 s and hunger at 1.0 + 0.8 + 0.1 = 1.9 s. A dog in "aniThink01"
// is left alone.
void P001::petOpenMouth() {
  if (!role || role->getAnimationName(0) == "aniThink01") return;
  Role* dog = role;
  // Drops the chain of an earlier bite, which could otherwise change the animation in the middle
  // of this one.
  dog->stopAllActions();
  dog->playAnimation("aniMouth", false);
  const float chew = durationOf(dog, "aniChew") + kHungerAfterChew;
  dog->runAction(fe::Sequence::create(
      fe::DelayTime::create(durationOf(dog, "aniMouth")), fe::CallFunc::create([dog, chew] {
        dog->playAnimation("aniChew", false);
        fe::Action* back = fe::Sequence::create(
            fe::DelayTime::create(chew),
            fe::CallFunc::create([dog] { dog->playAnimation("aniHunger", true); }));
        // The return is an action of its own with a tag, so a miss or gameComplete can cancel it
        // without touching the dog's other actions.
        back->setTag(kHungerReturnTag);
        dog->runAction(back);
      })));
}

// Draws the part and then the brush into an off-screen texture, and gives the result to the part
// as its new picture. Holes therefore add up from bite to bite until putFoodBack loads the full
// picture. The layer, part and brush are changed for the drawing and must all be restored.
bool P001::foodBeEatOnce(QMSprite* part) {
  fe::Node* layer = part ? part->getParent() : nullptr;
  QMLayerJson* json = getSceneJson();
  if (!layer || !json || !brush) return false;
  const float s = layer->getScaleX();
  // The scale is a divisor below.
  if (s == 0) return false;
  // The part is drawn at scale 1, so the picture is its unscaled size; the scaled size only
  // finds the mouth inside it.
  const fe::Size own = part->getContentSize();
  const fe::Size shown(own.width * s, own.height * s);
  fe::RenderTexture* rt =
      fe::RenderTexture::create(static_cast<int>(own.width), static_cast<int>(own.height));
  if (!rt) return false;
  json->addChild(rt, 100);
  rt->getSprite()->setAnchorPoint(Vec2(0, 0));
  rt->setVisible(false);
  if (fe::Texture2D* t = rt->getTexture()) t->setAntiAliasTexParameters();

  const Vec2 saved = part->getPosition();
  FE_LOGD(kTag, "eew%f,%f", shown.width, shown.height);
  const Vec2 w = worldOf(part);
  // Turns the mouth's world position into a point of the unscaled picture. With the mouth at x
  // 500, the part's centre at 480, a shown width of 100 and s = 0.5, x is (500 - 430) / 0.5 = 140
  // in a picture 200 wide.
  brush->setPosition(Vec2((mouthPos.x - (w.x - shown.width * 0.5f)) / s,
                          (mouthPos.y - (w.y - shown.height * 0.5f)) / s));
  layer->setScale(1);
  // Dividing by s keeps the hole the same size on screen for every food: at s = 0.5 the brush is
  // drawn twice as large into a picture that is shown at half size.
  brush->setScale(brush->getSavedScale() / s);
  if (part->getTexture()) part->getTexture()->setAntiAliasTexParameters();
  // With its lower left corner at the origin, the part fills the texture exactly.
  part->setPosition(Vec2(0, 0));
  part->setAnchorPoint(Vec2(0, 0));

  rt->beginWithClear(0, 0, 0, 0);
  brush->setVisible(true);
  // The part has to be drawn first, because the brush erases what is already in the texture.
  static_cast<fe::Node*>(part)->visit();
  static_cast<fe::Node*>(brush)->visit();
  brush->setVisible(false);
  rt->end();
  // Drawing is queued, so it is carried out now, before newImage reads the pixels back.
  fe::Director::instance()->getRenderer()->flush();

  QMBase* layerBase = QMBase::convertToQMBase(layer);
  layer->setScale(layerBase ? layerBase->getSavedScale() : s);
  brush->setScale(brush->getSavedScale());

  fe::Image* image = rt->newImage(true);
  if (image) {
    if (fe::Texture2D* bitten = fe::Texture2D::createWithImage(image)) {
      bitten->setAntiAliasTexParameters();
      part->setTexture(bitten);
    }
  }
  part->setAnchorPoint(Vec2(0.5f, 0.5f));
  part->setPosition(saved);
  // Comes after the part is back in place, because an eaten food is cloned from there at the
  // part's position.
  if (image) detIsEatOver(image);
  rt->removeFromParent();
  return !biteMissed;
}

// Compares the opaque pixels left with the count before this bite and with the full picture. From
// 10000 pixels, a bite that leaves 9900 took 100 and missed, one that leaves 9000 counts, and the
// food is eaten once fewer than 2000 remain.
void P001::detIsEatOver(fe::Image* image) {
  const int n = getImageNonTransparentPixelNum(image);
  FE_LOGD(kTag, "rrt%d,%d", n, lastPixelCount);
  if (lastPixelCount - n < kMissPixels) biteMissed = true;
  lastPixelCount = n;
  // A starting count of 0, as for a picture that failed to load, must not be divided by.
  if (foodPixelsAtStart > 0 &&
      static_cast<float>(n) / static_cast<float>(foodPixelsAtStart) < kEatenShare) {
    foodOver();
  }
  // The image is autoreleased: it goes at the end of the frame.
}

int P001::getFoodPexNum(int n) {
  fe::Image* image = fe::Image::createFromFile(foodPicture(n));
  if (!image) {
    FE_LOGW(kTag, "P001: no picture for food %d", n);
    return 0;
  }
  return getImageNonTransparentPixelNum(image);
}

void P001::foodOver() {
  if (!currentFoodLayer) return;
  const int n = currentFoodLayer->getTag();
  // The copy has to be made while the part still shows its bitten picture; putFoodBack replaces
  // that and hides the layer.
  food1FadeOut(currentFoodLayer);
  // A food let go just before the bite is already on its way back: there is no touch to end.
  if (touchedIcon) {
    touchedIcon->endThisTouch(dynamic_cast<fe::Touch*>(touchedIcon->getUserRef()));
  }
  foodFinishing = true;
  MainGiftManger::getInstance()->useProp(CareKit::itemKey("food", n), 1);
  // The number is captured by value, as another food may be the current one 1.4 s later.
  runActionDelay(kBarDelay, [this, n] { eatOverPartic(static_cast<float>(getFoodFullNum(n))); });
  food2Throw(currentFoodLayer);
  // This food's own share is not added yet, so the fourth food still sees 75 and gets the usual
  // reaction. The other branch is for foods eaten once the bar is full.
  if (eatProgress < 100) {
    armDogReaction(DogReaction::kAfterEat);
  } else {
    armDogReaction(DogReaction::kBackToHunger);
    stopSound("P001:P001_instr03");
    playSound("P001:P001_instr04");
  }
}

// The copy fades in the scene's layer, so the food's own layer can go back to the box and be reset
// meanwhile.
void P001::food1FadeOut(QMLayer* foodLayer) {
  QMSprite* part = getFoodSpByFoodLay(foodLayer);
  auto* clone = part ? dynamic_cast<QMSprite*>(part->clone(false, true)) : nullptr;
  if (!clone) return;
  getSceneJson()->addChild(clone, 101);
  part->setVisible(false);
  clone->setPosition(toSceneLayer(worldOf(part)));
  // The copy is no longer a child of the food layer, so it has to take over that layer's scale.
  clone->setScale(foodLayer->getScaleX());
  clone->runAction(fe::Sequence::create(fe::DelayTime::create(kFadeWait),
                                        fe::FadeOut::create(kFadeSeconds),
                                        fe::RemoveSelf::create()));
}

void P001::food2Throw(QMLayer* foodLayer) {
  // Foods 7 to 10 leave a second piece behind; the others have nothing to throw.
  if (!foodLayer || foodLayer->getTag() < 7) return;
  auto* piece = foodLayer->getChildByName<QMSprite>("food02");
  auto* clone = piece ? dynamic_cast<QMSprite*>(piece->clone(false, true)) : nullptr;
  if (!clone) return;
  getSceneJson()->addChild(clone, 100);
  piece->setVisible(false);
  clone->setPosition(toSceneLayer(worldOf(piece)));
  clone->setScale(foodLayer->getScaleX());
  // Two actions run side by side: the turn from 0.9 s to 1.8 s and the jump from 0.9 s to 1.9 s,
  // after which the copy removes itself.
  clone->runAction(
      fe::Sequence::create(fe::DelayTime::create(kThrowWait),
                           fe::EaseSineOut::create(fe::RotateBy::create(kThrowTurnSeconds, 360))));
  clone->runAction(fe::Sequence::create(
      fe::DelayTime::create(kThrowWait),
      fe::EaseSineOut::create(fe::JumpTo::create(kThrowSeconds, kThrowTarget, kThrowHeight, 1)),
      fe::RemoveSelf::create()));
}

// --- The dog's reactions ---

void P001::armDogReaction(DogReaction reaction) {
  dogReaction = reaction;
  // The finish hands the dog a listener of its own; a food eaten afterwards takes it back.
  if (role) role->setCompleteListener([this](int, int) { onDogComplete(); });
}

void P001::onDogComplete() {
  const DogReaction reaction = dogReaction;
  // Cleared before acting, so a reaction runs once even though the looping animation that follows
  // completes again and again.
  dogReaction = DogReaction::kNone;
  switch (reaction) {
    case DogReaction::kAfterEat:
      afterEatReaction();
      break;
    case DogReaction::kBackToHunger:
      if (role) role->playAnimation("aniHunger", true);
      break;
    case DogReaction::kNone:
      break;
  }
}

void P001::afterEatReaction() {
  if (role) role->playAnimation("aniHunger", true);
  if (QMUtils::randomInt(2) + 1 == 1) playSound("common:pet01_happy");
  // The sound may outlast the hungry loop, so the check stops it as soon as the dog does something
  // else.
  schedule([this](float dt) { updateCheckHappySound(dt); }, kHappyCheckInterval, kHappyCheckRepeats,
           0, kHappyCheckKey);
  stopSound("P001:P001_instr01");
  // The first eaten food always gets this line; later ones need a draw of 8 or more from
  // randomInt(10).
  if (firstFood) {
    playSound("P001:P001_instr03");
    firstFood = false;
  } else if (QMUtils::randomInt(10) + 1 > 8) {
    playSound("P001:P001_instr03");
  }
}

void P001::updateCheckHappySound(float) {
  // Without a dog the sound is stopped too. Unscheduling ends the remaining checks once there is
  // nothing left to stop.
  if (role && role->getAnimationName(0) == "aniHunger") return;
  stopSound("common:pet01_happy");
  unschedule(kHappyCheckKey);
}
