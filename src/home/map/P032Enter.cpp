/*
 * Wraps each building layer in a node that can swell and be hit-tested, and drives the skeleton
 * animations through one completion listener that is replaced at each change of state. On a first
 * load the buildings hold their opening pose until a message arms them, then each appears as
 * scrolling brings it to its trigger point and falls into its idle loop. A timer on a hidden node
 * breaks that loop now and then with a second idle. The show adds a star bar, filled one game at a
 * time, whose end is reported on the bus.
 */
#include "home/map/P032Enter.h"

#include <algorithm>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "home/map/P032.h"
#include "home/map/P032ScrollManager.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"
#include "widgets/utils/QMUtilsTime.h"

namespace {
constexpr float kPressFactor = 1.05f;
constexpr float kPressSeconds = 0.2f;
constexpr float kStarSeconds = 0.3f;
constexpr long kAppearSoundMs = 1500;

fe::Vec2 touchWorld(QMTouchEvent* event) {
  // Without an engine touch the event's own coordinates are used, and are then taken as world
  // coordinates.
  return event->touch ? event->touch->getLocation() : fe::Vec2(event->x, event->y);
}

// The games since the last show, oldest first.
std::vector<GameData>::iterator sinceLastShow(std::vector<GameData>& games) {
  // Walks back from the end and stops just after the latest show. For feeding, show, washing,
  // dress it returns washing; with no show it returns the first game, and when the show was last
  // it returns end(), an empty range.
  auto it = games.end();
  while (it != games.begin() && (it - 1)->getIndex() != kGameShow) --it;
  return it;
}
}  // namespace

P032Enter* P032Enter::create(P032* owner, QMLayer* layer, int index) {
  auto* e = new P032Enter();
  if (!e->init(owner, layer, index)) {
    // Deleting is possible here because init's failure returns all come before the node is added
    // to a parent.
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

bool P032Enter::init(P032* o, QMLayer* layer, int i) {
  if (!QMLayer::init() || !layer || !layer->getParent()) return false;
  // From here the wrapper takes the layer's place in the tree: same anchor, size, position and
  // z-order, with the layer as its child.
  owner = o;
  contain = layer;
  json = o ? o->getSceneJson() : nullptr;
  index = i;
  fe::Node* parent = layer->getParent();
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint(layer->getAnchorPoint());
  setContentSize(layer->getContentSize());
  setScale(layer->getScaleX());
  setPosition(layer->getPosition());
  // Must follow setScale: getScale builds both the resting and the pressed size on this saved
  // scale.
  saveCurrentProperties();
  parent->addChild(this, layer->getLocalZOrder());
  // The wrapper now carries the scale, so the layer goes back to 1. A layer at 0.8 would otherwise
  // be drawn at 0.64.
  layer->setScale(1);
  // Holds the layer while it has no parent; removal could otherwise drop its last reference before
  // addChild takes a new one.
  layer->retain();
  layer->removeFromParentAndCleanup(false);
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setAnchorPoint({0, 0});
  layer->setPosition({0, 0});
  addChild(layer);
  layer->release();
  skeleton = dynamic_cast<QMSkeletonAnimation*>(layer->getChildByName("room"));
  architecture = dynamic_cast<QMSprite*>(layer->getChildByName("architecture"));
  lockNode = layer->getChildByName("_lock");
  // The show is left out because its override needs the star nodes and the star count, which its
  // own init sets after this one returns; it refreshes there.
  if (index != kGameShow) refreshArchite();
  return true;
}

bool P032Enter::isLocked() {
  // Only the show can be locked. The manager is asked on each call, so the answer may change while
  // the map is open.
  return index == kGameShow && !GameManager::getInstance()->canEnterSpecialGame();
}

void P032Enter::refreshArchite() {
  const bool open = !isLocked();
  if (skeleton) skeleton->setVisible(open);
  if (architecture) architecture->setVisible(!open);
  if (lockNode) lockNode->setVisible(!open);
}

bool P032Enter::touchInSelfRect(QMTouchEvent* event) {
  return getEnterWRect().containsPoint(touchWorld(event));
}

float P032Enter::getScale(bool pressed) {
  // Works from the saved scale, not the current one, so repeated presses do not add up.
  return getSavedScaleX() * (pressed ? kPressFactor : 1.0f);
}

float P032Enter::getScaleRealTime(bool pressed) {
  const float s = std::max(0.0f, getScaleX());
  const float up = getScale(true), down = getScale(false);
  const float span = up - down;
  // A saved scale of 0 gives no span; returning here avoids dividing by it.
  if (span <= 0) return 0;
  if (pressed) return s >= up ? 0 : (up - s) / span * kPressSeconds;
  return s <= down ? 0 : (s - down) / span * kPressSeconds;
}

void P032Enter::touchScaleAnimation(bool pressed, Done done) {
  const float t = getScaleRealTime(pressed);
  enableTouchRoomAnimation = pressed;
  if (pressed) roomIdleOnce(false);
  // Drops the opposite animation, so that two scalings never pull at the node together. A callback
  // waiting at the end of the dropped one is not called.
  stopAllActions();
  fe::FiniteTimeAction* grow = fe::EaseSineOut::create(fe::ScaleTo::create(t, getScale(pressed)));
  if (done) {
    runAction(fe::Sequence::create(grow, fe::CallFunc::create(done)));
  } else {
    runAction(grow);
  }
}

bool P032Enter::doScrollTouchAble(QMTouchEvent* event) {
  if (!touchInSelfRect(event)) return false;
  touchScaleAnimation(true, {});
  return true;
}

bool P032Enter::doScrollTouchEnd(QMTouchEvent* event) {
  // Shrinks wherever the finger is lifted, so a building does not stay swollen after a drag; the
  // result tells whether it was lifted inside.
  touchScaleAnimation(false, {});
  return touchInSelfRect(event);
}

bool P032Enter::doScrollClicekd(QMTouchEvent* event) {
  const float s = getScaleX();
  // A hit counts only while the building is swollen, which ties it to a press that began here.
  // With a saved scale of 1 the scale must be above 1 and at most 1.05, so ask before the
  // shrinking has finished.
  return touchInSelfRect(event) && s > getScale(false) && s <= getScale(true);
}

fe::Vec2 P032Enter::getCenterPos(bool inJson) {
  const fe::Size size = getContentSize();
  const fe::Vec2 world = convertToWorldSpace({size.width / 2, size.height / 2});
  return inJson && json ? json->convertToNodeSpace(world) : world;
}

fe::Vec2 P032Enter::getSkeltonWP() {
  // With no skeleton in the tree the answer is a point far off the map, not an error.
  if (!skeleton || !skeleton->getParent()) return {-9999, -9999};
  return skeleton->getParent()->convertToWorldSpace(skeleton->getPosition());
}

void P032Enter::addTouchParicles() {
  // Particle files are named by index, such as particles/p032_03.plist for 3; outside 1 to 8
  // nothing is shown.
  if (index < 1 || index > 8) return;
  char file[48];
  snprintf(file, sizeof file, "particles/p032_%02d.plist", index);
  fe::ParticleSystem* p = fe::ParticleSystem::create(file);
  if (!p) return;
  int top = 0;
  for (fe::Node* c : getChildren()) top = std::max(top, c->getLocalZOrder());
  p->setAutoRemoveOnFinish(true);
  p->setPosition({getContentSize().width / 2, getContentSize().height / 2});
  addChild(p, top + 1);
}

// Sets what follows the end of an animation. A given done replaces the building's own follow-up,
// so the caller then has to start the next animation, or the chain stops there.
void P032Enter::installHandler(Done done, void (P032Enter::*own)()) {
  if (!skeleton) return;
  if (done) {
    skeleton->setCompleteListener([done](int, int) { done(); });
  } else {
    skeleton->setCompleteListener([this, own](int, int) { (this->*own)(); });
  }
}

void P032Enter::setInitAppear(bool play, Done done) {
  installHandler(std::move(done), &P032Enter::onInitAppearComplete);
  if (play && skeleton) skeleton->playAnimation("aniAppear00", false, 0);
}

void P032Enter::onInitAppearComplete() {
  // The handler stays installed, so the opening pose repeats until another state replaces it.
  if (skeleton) skeleton->playAnimation("aniAppear00", false, 0);
}

void P032Enter::setAppear(bool play, Done done) {
  installHandler(std::move(done), &P032Enter::onAppearComplete);
  // With play false only the follow-up changes, and the running animation goes on to its end.
  if (!play || !skeleton) return;
  skeleton->playAnimation("aniAppear", false, 0);
  // Several buildings may appear close together, so the sound is gated by a shared key and 1500
  // milliseconds.
  if (QMUtils::canClick("P032:P032_buildin", kAppearSoundMs)) {
    Common::sound.play("P032:P032_buildin");
  }
}

void P032Enter::onAppearComplete() {
  // The appearance leads into the first idle, which then restarts itself.
  setIdle01(true);
}

void P032Enter::setIdle01(bool play, Done done) {
  installHandler(std::move(done), &P032Enter::onIdle01Complete);
  if (play && skeleton) skeleton->playAnimation("aniIdle01", false, 0);
}

void P032Enter::onIdle01Complete() {
  if (skeleton) skeleton->playAnimation("aniIdle01", false, 0);
}

void P032Enter::setIdle02(bool play, Done done) {
  installHandler(std::move(done), &P032Enter::onIdle02Complete);
  if (play && skeleton) skeleton->playAnimation("aniIdle02", false, 0);
}

void P032Enter::onIdle02Complete() {
  setIdle01(true);
}

void P032Enter::roomIdleOnce(bool changeHandler) {
  if (!skeleton) return;
  // Without a new handler the interrupted state resumes: pressed during the first idle, the
  // building plays the second once and onIdle01Complete brings the first back.
  if (changeHandler) installHandler({}, &P032Enter::onIdle02Complete);
  skeleton->playAnimation("aniIdle02", false, 0);
}

void P032Enter::prepPlayAppearOnce(const fe::Vec2& start, float length) {
  const float a = getPositionWorld().x, b = start.x;
  appearTrigger = start;
  // The trigger is normally the rightmost building's starting x. If scrolling cannot carry this
  // building that far, its own furthest point is used. With start 900 and length 500, a building
  // at 100 triggers at 600 and one at 700 triggers at 900.
  if (a < b && b > a + length) appearTrigger = {a + length, getPositionWorld().y};
  appearDone = false;
  scheduleUpdate();
}

void P032Enter::update(float dt) {
  QMLayer::update(dt);
  if (appearDone) return;
  // World x grows as the map scrolls right. The rightmost building already stands on its trigger,
  // so it appears at the first update.
  if (getPositionWorld().x >= appearTrigger.x) {
    setAppear(true);
    appearDone = true;
    unscheduleUpdate();
  }
}

// --- The show ---

EnterShowLayer* EnterShowLayer::create(P032* owner, QMLayer* layer, int index) {
  auto* e = new EnterShowLayer();
  if (!e->init(owner, layer, index)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

bool EnterShowLayer::init(P032* o, QMLayer* layer, int i) {
  // The base init has to come first, as it sets contain, where the star nodes are looked up.
  if (!P032Enter::init(o, layer, i)) return false;
  star = dynamic_cast<QMLayer*>(contain->getChildByName("star"));
  if (star) {
    starNumber = dynamic_cast<fe::Label*>(star->getChildByName("star_num"));
    starFrame = dynamic_cast<QMSprite*>(star->getChildByName("frame"));
  }
  // Must be known before refreshArchite, which compares against it and prints it.
  starsNeeded = GameManager::getInstance()->getRecommendSpecialTime();
  refreshArchite();
  return true;
}

void EnterShowLayer::refreshArchite() {
  int used = 0, unused = 0;
  GameManager::getInstance()->getNumberOfGame(used, unused, false);
  if (used >= starsNeeded) {
    P032Enter::refreshArchite();
    if (starFrame) starFrame->loadSpriteTexture("game/P032_main/star_bar_on.png", false, true);
  } else {
    if (skeleton) skeleton->setVisible(false);
    if (architecture) architecture->setVisible(true);
  }
  if (starNumber) {
    char text[16];
    // The count is capped: with three needed, one used game reads 1/3 and five read 3/3.
    snprintf(text, sizeof text, "%d/%d", std::min(used, starsNeeded), starsNeeded);
    starNumber->setString(text);
  }
}

// Spends one game and calls itself again after 0.3 seconds until none is left. Two unspent games
// take two rounds, and the third call reports the end.
void EnterShowLayer::addOneGameNumber() {
  GameManager* gm = GameManager::getInstance();
  std::vector<GameData> games = gm->getPlayedGameArray();
  bool marked = false;
  for (auto it = sinceLastShow(games); it != games.end(); ++it) {
    if (!it->getUse()) {
      it->setUse(true);
      marked = true;
      break;
    }
  }
  if (!marked) {
    if (addStarsFinished) addStarsFinished();
    return;
  }
  // The change was made in a local vector, so it must be handed back before refreshArchite asks
  // the manager for the new counts.
  gm->setPlayedGameArray(games);
  addNumberParticle();
  refreshArchite();
  runAction(fe::Sequence::create(fe::DelayTime::create(kStarSeconds),
                                 fe::CallFunc::create([this] { addOneGameNumber(); })));
}

void EnterShowLayer::addNumberParticle() {
  UtilSound::play("P001:P001_particles", false);
  if (!star) return;
  if (fe::ParticleSystem* p = fe::ParticleSystem::create("particles/star.plist")) {
    p->setAutoRemoveOnFinish(true);
    p->setPosition(star->getPosition());
    star->addChild(p, 100);
  }
}

// --- The animator ---

MainEnter_c* MainEnter_c::create(P032* owner) {
  auto* m = new MainEnter_c();
  m->autorelease();
  m->init(owner);
  return m;
}

void MainEnter_c::init(P032* o) {
  fe::Node::init();
  P032Interface::init(o);
  // Invisible, and there only to run the idle timer's actions apart from those of the buildings.
  carrier = fe::Node::create();
  carrier->setVisible(false);
  addChild(carrier);
  if (!owner) return;
  // The buildings must already be in the scene's list. On a first load the idle timer waits for
  // kMsgFirstAppearFinish, so that it does not cut into the appearances.
  if (GameUtil::isFristLoad()) {
    for (P032Enter* e : owner->getEnterList()) e->setInitAppear(true);
  } else {
    for (P032Enter* e : owner->getEnterList()) e->setIdle01(true);
    loopIdle02(carrier);
  }
}

int MainEnter_c::reciveMessage(P032Interface* sender, P032Message message) {
  if (message == kMsgFirstAppear) {
    enterPlayAppear(sender);
  } else if (message == kMsgFirstAppearFinish) {
    loopIdle02(carrier);
  } else if (message == kMsgScrollReadyForAddSpecialGameNumber && owner && owner->getShow() &&
             sender == owner->getScrollManager()) {
    int used = 0, unused = 0;
    GameManager::getInstance()->getNumberOfGame(used, unused, false);
    EnterShowLayer* show = owner->getShow();
    // Rolls only when there is a game to spend and the bar is not full: 1 used, 2 unused and 3
    // needed rolls, while 3 used answers 0.
    if (unused > 0 && used < show->getStarsNeeded()) {
      rollToSpecialGame(sender);
      return kBackStarsDue;
    }
  }
  return 0;
}

void MainEnter_c::enterPlayAppear(P032Interface* sender) {
  if (!owner) return;
  auto& list = owner->getEnterList();
  if (list.empty()) return;
  // Rightmost first, because the front building's position becomes the shared trigger for all.
  std::sort(list.begin(), list.end(), [](P032Enter* a, P032Enter* b) {
    return a->getPositionWorld().x > b->getPositionWorld().x;
  });
  const fe::Vec2 start = list.front()->getPositionWorld();
  P032ScrollManager* scroll = owner->getScrollManager();
  const float length = scroll ? scroll->getLengthCanMoveTotal() : 0;
  for (P032Enter* e : list) e->prepPlayAppearOnce(start, length);
}

void MainEnter_c::enterPlayIdle02() {
  if (!owner) return;
  auto& list = owner->getEnterList();
  if (list.empty()) return;
  std::stable_sort(list.begin(), list.end(), [](P032Enter* a, P032Enter* b) {
    if (a->isLocked() != b->isLocked()) return a->isLocked();
    return a->getCountsPlayedIdle02() < b->getCountsPlayedIdle02();
  });
  // Chooses at random among the buildings that have played the second idle least. With none locked
  // and counts 2, 2 and 3, the first two are candidates, and the one drawn goes to 3.
  std::vector<P032Enter*> pick{list.front()};
  const int64_t count = list.front()->getCountsPlayedIdle02();
  for (size_t i = 1; i < list.size(); ++i) {
    if (!list[i]->isLocked() && list[i]->getCountsPlayedIdle02() <= count) pick.push_back(list[i]);
  }
  P032Enter* e = pick[QMUtils::randomInt(static_cast<int>(pick.size()))];
  e->addCountsPlayedIdle02(1);
  e->setIdle02(true);
}

void MainEnter_c::loopIdle02(fe::Node* node) {
  if (!node) return;
  // Gives 1.5 to just under 3 seconds; a draw of 500 gives 2.25.
  const float delay = 1.5f + 1.5f * static_cast<float>(QMUtils::randomInt(1000)) / 1000.0f;
  node->runAction(
      fe::Sequence::create(fe::DelayTime::create(delay), fe::CallFunc::create([this, node] {
                             enterPlayIdle02();
                             // Sets the next wait itself, so one call keeps the loop going. A
                             // second call on the same node would add a second loop beside it.
                             loopIdle02(node);
                           })));
}

void MainEnter_c::rollToSpecialGame(P032Interface*) {
  P032ScrollManager* scroll = owner ? owner->getScrollManager() : nullptr;
  EnterShowLayer* show = owner ? owner->getShow() : nullptr;
  if (!scroll || !show) return;
  scroll->rollToNode(
      show,
      [this, show] {
        // Set before the first star, because addOneGameNumber calls it at once when there is no
        // game left to spend.
        show->setAddStarsFinished([this] { sendMessage(this, kMsgAddSpecialGameNumberFinish); });
        show->addOneGameNumber();
      },
      false);
}

void P032::startRoomAnimation() {
  std::sort(enterList.begin(), enterList.end(),
            [](P032Enter* a, P032Enter* b) { return a->getPositionX() < b->getPositionX(); });
  for (P032Enter* e : enterList) e->setAnimationInterval(1.5f * enterList.size());
}
