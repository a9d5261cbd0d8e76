/*
 * Builds the dog show's scene from its scene file, puts the player's dog in the photo stage, and
 * carries the show from the photos to the vote and from the vote to the judges. Each of these two
 * changes first silences the stage that ends, then fetches the next background, then runs a flash
 * whose first callback swaps the layers and whose second starts the next stage. The small helpers
 * for delays, voices and scene animations give the stages their timing: each takes the next step
 * as a callback and still runs it when a voice or animation is unavailable. Layers and nodes are
 * looked up by name once in init() and may stay null, so later code checks them before use.
 */
#include "games/action/show/P008.h"

#include "app/core/GameUtil.h"
#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "games/action/show/P008Random.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

bool P008::teachFirstVisit = true;

std::function<int(P008&, const std::string&)> P008::voicePlayer =
    [](P008& scene, const std::string& key) { return scene.playSound(key); };

namespace {
constexpr float kFlashSeconds = 0.8f;
// A voice that cannot play (no device, no file, a key the table lacks) is waited for this long,
// long enough for the judge's mark to show.
constexpr float kSilentVoiceSeconds = 0.5f;
constexpr const char* kHappyVoiceKey = "P008::updatePetHappySound";
}  // namespace

// The scene is autoreleased before init() and returned whatever init() answers, so the caller must
// take its own reference to keep it.
fe::Node* P008::createSceneNode(void* data) {
  auto* scene = new P008();
  scene->userData = data;
  scene->autorelease();
  scene->init();
  return scene;
}

void P008::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  Role::preloadPictures(GameUtil::getInstance()->getGameRoleTag());
}

P008::~P008() = default;

// The delay is an action of the node, so stopping the node's actions also cancels fn. A non-zero
// tag lets stopActionByTag() cancel this one delay and leave the node's others running. With a
// null node fn is dropped, not called.
void P008::after(fe::Node* node, float seconds, std::function<void()> fn, int tag) {
  if (!node) return;
  fe::Action* a =
      fe::Sequence::create(fe::DelayTime::create(seconds), fe::CallFunc::create(std::move(fn)));
  if (tag != 0) a->setTag(tag);
  node->runAction(a);
}

void P008::progressTo(fe::ProgressTimer* timer, float seconds, float percent) {
  if (!timer) return;
  // The lambda holds a plain pointer to the timer; the action runs on that same timer.
  timer->runAction(ActionFloat::create(seconds, timer->getPercentage(), percent,
                                       [timer](float value) { timer->setPercentage(value); }));
}

bool P008::init() {
  if (!PBase::init()) return false;
  initSceneJson(kSceneFile);
  QMLayerJson* root = sceneJson_;
  // A missing scene file still counts as success: the scene then has no layers and no dog.
  if (!root) return true;

  stageLayer1 = root->getSubLayer("1");
  stageLayer2 = root->getSubLayer("2");
  stageLayer3 = root->getSubLayer("3");
  if (stageLayer1) {
    bg1 = stageLayer1->getChildByName("bg");
    petLayer1 = dynamic_cast<QMLayer*>(stageLayer1->getChildByName("pet_layer"));
    frameLayer1 = dynamic_cast<QMLayer*>(stageLayer1->getChildByName("framelayer01"));
    frameLayer2 = dynamic_cast<QMLayer*>(stageLayer1->getChildByName("framelayer02"));
    timeNode = stageLayer1->getChildByName("time");
    quantity = stageLayer1->getChildByName("quantity");
  }
  if (quantity) {
    counterTarget = dynamic_cast<QMSprite*>(quantity->getChildByName("quantity_1"));
    counterLabel = dynamic_cast<fe::Label*>(quantity->getChildByName("a"));
    if (auto* b = dynamic_cast<fe::Label*>(quantity->getChildByName("b"))) b->setString("/ 7");
  }
  auto childOf = [](fe::Node* parent, const char* layer, const char* name) -> fe::Node* {
    fe::Node* holder = parent ? parent->getChildByName(layer) : nullptr;
    return holder ? holder->getChildByName(name) : nullptr;
  };
  stageBackground = childOf(stageLayer2, "bg", "stage");
  juryBackground = childOf(stageLayer3, "bg", "jury");
  podiumBackground = childOf(root, "settlement", "room");
  // Only the studio background is needed at first; the other three give up their textures until
  // their stages come near.
  for (fe::Node* later : {stageBackground, juryBackground, podiumBackground}) {
    dropBackground(later);
  }
  // Everything under the root is hidden first, so a layer the scene file leaves visible cannot
  // show through the photo stage.
  for (fe::Node* child : root->getChildren()) child->setVisible(false);
  if (stageLayer1) stageLayer1->setVisible(true);

  roleInit();

  // The clock and the counter stay above everything, whatever the stage.
  for (fe::Node* node : {timeNode, quantity}) {
    if (!node || !topLayer_) continue;
    // Removal from the parent may drop the last reference, so this one holds the node until
    // addChild(). The world position has to be read while the parent is still there; converting it
    // back keeps the node at the same place on screen.
    fe::RefPtr<fe::Node> keep(node);
    const Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    node->removeFromParentAndCleanup(false);
    node->setPosition(topLayer_->convertToNodeSpace(world));
    topLayer_->addChild(node);
  }
  addNextBtn(false);
  return true;
}

void P008::initSceneJson(const char* file) {
  ZRMBaseExtension::initSceneJson(file);
}

// The dog takes the position and depth of the scene file's "pet" node, which is then hidden.
// Without that node the dog is added at its default place.
void P008::roleInit() {
  if (!petLayer1) return;
  dog = Role::create(GameUtil::getInstance()->getGameRoleTag(), true);
  if (!dog) return;
  dog->setScale(1.0f);
  char skin[16];
  // The index is padded to two digits: 3 gives "dog03".
  std::snprintf(skin, sizeof skin, "dog%02d", dog->getIndex());
  dog->setSkin(skin);
  if (fe::Node* pet = petLayer1->getChildByName("pet")) {
    dog->setPosition(pet->getPosition());
    petLayer1->addChild(dog, pet->getLocalZOrder());
    pet->setVisible(false);
  } else {
    petLayer1->addChild(dog);
  }
  if (RoleDressManager* look = dog->getDressManager()) look->openWink(false);
  dog->playAnimation("aniIdle", true);
  petLayerScale = petLayer1->getScale();
}

void P008::startGame() {
  ZRMBaseExtension::startGame();
  step1Init();
  step1Begin();
}

void P008::onNextBtnClickedCallback() {
  // Next has an effect only during the vote, where it ends the voting early.
  if (stage != 2) return;
  step2End();
  disableNextBtn(true, true);
}

// Runs once a second during the photo stage. Calls 1 to 7 are silent, calls 8 to 13 each have one
// chance in three, and call 14 plays for certain, so two barks are 8 to 14 seconds apart.
void P008::updatePetHappySound(float) {
  ++happyVoiceCount;
  if ((happyVoiceCount > 7 && P008Random::range(1, 3) == 1) || happyVoiceCount == 14) {
    Common::sound.play("common:pet01_happy");
    happyVoiceCount = 0;
  }
}

void P008::playVoiceThen(const std::string& key, std::function<void()> then) {
  afterVoice(voicePlayer(*this, key), std::move(then));
}

void P008::afterVoice(int id, std::function<void()> then) {
  if (id == fe::AudioEngine::kInvalidId) {
    after(this, kSilentVoiceSeconds, std::move(then));
    return;
  }
  // The audio engine may report the end of a voice after the scene has gone. The weak reference
  // turns that late call into nothing, where a captured this would dangle.
  fe::WeakRef<fe::Node> self(this);
  fe::AudioEngine::setFinishCallback(id, [self, then = std::move(then)](int, const std::string&) {
    if (self.get() && then) then();
  });
}

void P008::playSceneAnimation(const char* name, std::function<void()> atLastFrame) {
  QMActionTimeline* timeline =
      sceneJson_ ? sceneJson_->playAnimationFramesOnly(name, false, false, nullptr, {}) : nullptr;
  if (!timeline) {
    FE_LOGW("Fennory", "P008: no animation %s", name);
    // With no animation the callback runs before this method returns, so callers must be ready for
    // it at once.
    if (atLastFrame) atLastFrame();
    return;
  }
  timeline->setLastFrameCallFunc([atLastFrame = std::move(atLastFrame)] {
    if (atLastFrame) atLastFrame();
  });
}

// --- Stage changes ---

void P008::fetchBackground(fe::Node* background) {
  if (auto* sprite = dynamic_cast<QMSprite*>(background)) sprite->loadSpriteTexture(true);
}

// Does nothing for a node that is no QMSprite, is not loaded or has no file name, so a repeated
// drop is harmless.
void P008::dropBackground(fe::Node* background) {
  auto* sprite = dynamic_cast<QMSprite*>(background);
  if (!sprite || !sprite->isSpriteLoaded() || sprite->getSpriteFileName().empty()) return;
  // This reference keeps the texture alive past the unload, so its count can be read. A count of 2
  // is this reference plus the cache's; a second sprite with the same picture would make it 3, and
  // the cache entry stays.
  fe::RefPtr<fe::Texture2D> texture(sprite->getTexture());
  sprite->unloadSpriteTexture();
  // Held now only here and by the cache: nothing else draws it.
  if (texture && texture->getReferenceCount() == 2) {
    fe::TextureCache::instance().removeTexture(texture.get());
  }
}

void P008::step1End() {
  unschedule(kHappyVoiceKey);
  noShowPoseBtn();
  // The frames' slides, blinks, leave timers and returns all run as actions on the frames, so this
  // stops them together.
  for (QMLayer* frame : {frameLayer1, frameLayer2}) {
    if (frame) frame->stopAllActions();
  }
  stopActionByTag(4455);
  if (dog) dog->playAnimation("aniIdle", true);
  if (petLayer1) {
    petLayer1->stopAllActions();
    if (walkListener) walkListener->setEnabled(false);
  }
  fetchBackground(stageBackground);
  flash(
      [this] {
        if (stageLayer1) stageLayer1->setVisible(false);
        // The studio picture is dropped only after its layer is hidden, or the stage would be seen
        // without its background.
        dropBackground(bg1);
        if (quantity) quantity->setVisible(false);
        if (timeNode) timeNode->setVisible(false);
        step2Init();
      },
      [this] { step2Begin(); }, kFlashSeconds, fe::Color3B(0, 0, 0));
}

void P008::step2End() {
  // Next and the last heat can both end the vote: it ends once.
  if (voteEnded) return;
  voteEnded = true;
  disableNextBtn(true, true);
  for (QMSprite* button : {buttonLeft, buttonRight}) {
    if (button) button->setEnabled(false, true);
  }
  // The pending heat steps run on this node; one firing later would carry on a vote that has
  // already ended.
  if (heatCarrier) heatCarrier->stopAllActions();
  if (stageLayer2) stageLayer2->stopAllActions();
  fetchBackground(juryBackground);
  flash(
      [this] {
        if (petLayer1) petLayer1->setVisible(false);
        if (stageLayer2) stageLayer2->setVisible(false);
        dropBackground(stageBackground);
        step3Init();
      },
      [this] { step3Begin(); }, kFlashSeconds, fe::Color3B(0, 0, 0));
}
