/*
 * Runs a three-lane dog race from the loaded scene to the gold tally. init builds the parallax
 * tracks, the dogs, the lanes, the hooks and the labels, in that order. startGame brings the dogs
 * to the line, countDownFinishCallBack starts the frame update and the one-second clock, and taps
 * reach the player's dog through onScreenTouchAble. The dogs hold their own speeds and raise
 * finishCount, which surfingFinish reads as the player's place. After a pause showFinishLay turns
 * place, seconds and hits into rows of gold, and settlementFinish reports the total.
 */
#include "games/action/race/P005.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/core/GameUtil.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/toolbox/VHParticle.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "games/action/race/Collide.h"
#include "games/action/race/PetNPC.h"
#include "games/action/tally/Settlement.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {

constexpr const char* kSceneFile = "game/json/P005_gamerun.json";
constexpr float kRunIn = 3;        // seconds of the run to the start line
constexpr float kStartX = 487;     // where the dogs wait for the count-down
constexpr float kResultDelay = 3;  // from the line to the rows
constexpr float kRivalLastX = 39470;
constexpr int kHitGold = -50;

// Lane 0 and 1 are the rivals', lane 2 the player's.
struct Lane {
  Vec2 start;
  // Height of the lane's obstacle layer in the container. mudY and starY are measured inside that
  // layer, so a star in lane 0 hangs at 495 + 50 = 545.
  float layerY;
  float mudY;
  float starY;
};
constexpr Lane kLanes[3] = {
    {{-138, 433}, 495, -45, 50},
    {{-296, 280}, 330, -30, 55},
    {{-218, 126}, 125, 15, 210},
};
constexpr float kFirstStarY = 105;
constexpr float kHighStarMarker = 160;  // markers above this are stars up in the air

// Pads to two digits, so 5 shows as 05. A null label is skipped, which lets the clock run without
// it.
void writeTwoDigits(fe::Label* label, int value) {
  if (!label) return;
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  label->setString(text);
}

}  // namespace

fe::Node* P005::createSceneNode(void* data) {
  auto* scene = new P005();
  scene->userData = data;
  scene->autorelease();
  scene->init();
  return scene;
}

void P005::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  // The teaching finger comes up in the middle of the race: decoding it then would stall a frame.
  QMLayerJsonPreload::getInstance()->asyncPreloadSpine(
      "game/skeleton/common/finger.json", "game/skeleton/common/finger.atlas", nullptr, {});
  // What the build adds in code: the rivals, the dash, the arrow and the course's pieces.
  QMLayerJsonPreload::getInstance()->asyncPreloadImages(
      {"game/skeleton/c_dog/c_dog.png", "game/skeleton/P005_gamerun/dash/dash.png",
       "game/common/arrow.png", "game/skeleton/P005_gamerun/ban.png",
       "game/skeleton/P005_gamerun/star.png", "game/P005_gamerun/shadow.png",
       "game/skeleton/P005_gamerun/waterbloom.png", "game/P005_gamerun/race/mire.png"},
      nullptr, {});
}

void P005::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
}

// Static, so a course set here applies to the races created after it until it is cleared.
std::optional<P005::Course> P005::fixedCourse;

bool P005::init() {
  if (!PBase::init()) return false;
  // The seed has to be set before the first draw below, or the same Course would not give the same
  // rivals and obstacles.
  if (fixedCourse) {
    srand48(fixedCourse->seed);
  } else {
    QMUtils::randomize();
  }
  dogNumber = GameUtil::getInstance()->getGameRoleTag();
  // chooseRivals uses dogNumber - 1 as an index into six dogs, so a tag outside 1..6 falls back to
  // dog 1.
  if (dogNumber < 1 || dogNumber > 6) dogNumber = 1;
  initSceneJson(kSceneFile);
  if (!sceneJson_) return false;

  settlementLayer = sceneJson_->getSubLayer("settlement");
  if (settlementLayer) settlementLayer->setVisible(false);

  // The track scrolls inside a container that sits where the scene file's origin is.
  container = fe::Node::create();
  container->setPosition(convertToNodeSpace(sceneJson_->convertToWorldSpace(Vec2())));
  addChild(container);
  parallax = fe::ParallaxNode::create();
  // From far to near: scene04 gets 0.05 and scene01 gets 1.0, so 100 points of scrolling move them
  // 5 and 100 points. The obstacle layers copy the parallax node's own x and so keep pace with
  // scene01.
  const float ratios[4] = {0.05f, 0.15f, 0.25f, 1.0f};
  for (int i = 4; i >= 1; --i) {
    char name[24];
    std::snprintf(name, sizeof name, "scene%02d", i);
    fe::Node* track = sceneJson_->getSubNode(name);
    if (!track) continue;
    // The parent may hold the last reference; this one keeps the track alive between
    // removeFromParent and addChild.
    fe::RefPtr<fe::Node> hold(track);
    const int z = track->getLocalZOrder();
    track->removeFromParent();
    parallax->addChild(track, z, Vec2(ratios[4 - i], 0), Vec2());
  }
  container->addChild(parallax);
  sceneJson_->setLocalZOrder(10);

  barLayer = sceneJson_->getSubNode("barLayer");
  if (barLayer && getTopLayer()) VHNode::change_parent_without_move(barLayer, getTopLayer());

  int rivals[2];
  chooseRivals(rivals);
  rivalDogs[0] = rivals[0];
  rivalDogs[1] = rivals[1];
  PetNPC* rival1 = PetNPC::create(rivals[0]);
  PetNPC* rival2 = PetNPC::create(rivals[1]);
  mainPet = PetMain::create(dogNumber, parallax);
  // Later steps such as placeSigns and surfingUpdate use the dogs without null checks, so init
  // gives up here if one could not be made.
  if (!rival1 || !rival2 || !mainPet) return false;
  // Indexed by lane, with the player at 2. surfingUpdate, placeSigns and buildRivalLane rely on
  // this order.
  racers = {rival1, rival2, mainPet};
  mainPet->containerHome = container->getPosition();
  // One rival gets speed table 0 and the other table 1, so the two never share one.
  const int t = QMUtils::randomInt(2);
  rival1->setSpeedRatioType(t);
  rival2->setSpeedRatioType(1 - t);
  for (int lane = 0; lane < 3; ++lane) {
    racers[lane]->setPosition(kLanes[lane].start);
    // Dogs get z 2, 4 and 6 and the obstacle layers 1, 3 and 5, so a lane's obstacles are drawn
    // behind its own dog and in front of the dog of the lane before.
    container->addChild(racers[lane], (lane + 1) * 2, lane);
  }
  placeSigns();

  finishPost = sceneJson_->getSubSprite("post_02");
  // A positive global z draws after the nodes at 0, so the dogs pass behind the post.
  // showFinishLay sets it back to 0.
  if (finishPost) finishPost->setGlobalZOrder(10);

  fe::Node* roleLayer = sceneJson_->getSubNode("roleLayer");
  // The player's lane comes first because it sizes obstacleLayers, which buildRivalLane then
  // writes by index. roleLayer supplies marker positions and is removed once they have been read.
  buildPlayerLane(roleLayer);
  if (roleLayer) roleLayer->removeFromParent();
  buildRivalLane(0);
  buildRivalLane(1);

  finishCount = 1;
  // Whichever comes first wins: an obstacle reached before any tap starts the teaching, while an
  // early tap clears the obstacle hook and ends the first-play state.
  if (firstPlay) {
    mainPet->firstObstacleHook = [this] { firstPlayTeach(mainPet->reaching.get()); };
    tapHook = [this] {
      if (mainPet) mainPet->firstObstacleHook = nullptr;
      firstPlay = false;
      tapHook = nullptr;
    };
  }
  initTimeLabel();
  initFinishLay();
  return true;
}

// Writes the last dog over the player's and drops the last place, then shuffles the other five and
// takes both ends, so the three racers differ. For dogNumber 2 the list becomes 1, 6, 3, 4, 5. For
// dogNumber 6 the overwrite changes nothing and pop_back removes the dog itself.
void P005::chooseRivals(int out[2]) {
  std::vector<int> dogs = {1, 2, 3, 4, 5, 6};
  dogs[dogNumber - 1] = dogs.back();
  dogs.pop_back();
  for (size_t p = 1; p < dogs.size(); ++p) {
    std::swap(dogs[p], dogs[QMUtils::randomInt(static_cast<int>(p) + 1)]);
  }
  out[0] = dogs.front();
  out[1] = dogs.back();
}

// Pairs the signs with the dogs by lane and hands each dog its sign as progressIcon, which the dog
// then moves itself. A sign that is not found is skipped.
void P005::placeSigns() {
  fe::Node* length = barLayer ? barLayer->getChildByName("progreesLength") : nullptr;
  const int numbers[3] = {rivalDogs[0], rivalDogs[1], dogNumber};
  for (int i = 1; i <= 3; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "sign_%02d", i);
    fe::Node* sign = length ? length->getChildByName(name) : nullptr;
    if (!sign) continue;
    if (auto* pic = dynamic_cast<QMSprite*>(sign->getChildByName("pic"))) {
      char file[64];
      std::snprintf(file, sizeof file, "game/P032_main/head_icon/%02d.png", numbers[i - 1]);
      pic->setTexture(file);
    }
    racers[i - 1]->progressIcon = sign;
    racers[i - 1]->changeProgressNode();
  }
}

void P005::addStarShadow(CollideBase* star, const Vec2& at) {
  // In the star's own (scaled) space: the offsets put the shadow on the lane's ground.
  if (QMSprite* shadow = QMSprite::create("game/P005_gamerun/shadow.png")) {
    shadow->setScale(0.6f);
    shadow->setPosition(at);
    star->addChild(shadow, -1);
  }
}

void P005::buildPlayerLane(fe::Node* roleLayer) {
  fe::Node* layer = fe::Node::create();
  layer->setPositionY(kLanes[2].layerY);
  container->addChild(layer, 5);
  obstacleLayers.resize(3, nullptr);
  obstacleLayers[2] = layer;
  // The player's dog scrolls the layers of all lanes, so it keeps its own list, in build order and
  // not by lane.
  mainPet->obstacleLayers.push_back(layer);
  if (!roleLayer) return;
  for (int g = 1; g <= 4; ++g) {
    // The draw is made even when a fixed course overrides it, so both kinds of race use up the
    // same number of draws here.
    variants[g - 1] = 1 + QMUtils::randomInt(3);
    if (fixedCourse) variants[g - 1] = fixedCourse->variants[g - 1];
    char name[40];
    // Quarter 2 with variant 3 asks for ob_pos_1_02_03.
    std::snprintf(name, sizeof name, "ob_pos_1_%02d_%02d", g, variants[g - 1]);
    fe::Node* group = roleLayer->getChildByName(name);
    if (!group) continue;
    for (fe::Node* marker : group->getChildren()) {
      CollideBase* ob = CollideBase::create(marker->getName(), mainPet);
      if (!ob) continue;
      const Vec2 at = marker->getPosition();
      ob->setPosition(at);
      layer->addChild(ob);
      if (ob->kind == CollideBase::kMud) {
        ob->setPositionY(kLanes[2].mudY);
      } else if (ob->kind == CollideBase::kStar) {
        ob->setLocalZOrder(2);
        // The first star built hangs at 105, lower than the 210 of the later ones.
        if (firstStar) {
          ob->setPositionY(kFirstStarY);
          addStarShadow(ob, Vec2(0, -63));
          firstStar = false;
        } else {
          // at still holds the marker's y, which picks the shadow's drop: a marker at 200 gives
          // -130, one at 150 gives -63.
          addStarShadow(ob, Vec2(0, at.y > kHighStarMarker ? -130 : -63));
          ob->setPositionY(kLanes[2].starY);
        }
      }
    }
  }
}

// Lays a rival's course at random, with gaps of 1000 to 1300 points until x reaches kRivalLastX.
// Lane 0 begins between 2448 and 2748, lane 1 between 2408 and 2708.
void P005::buildRivalLane(int lane) {
  PetNPC* rival = racers[lane];
  fe::Node* layer = fe::Node::create();
  layer->setPositionY(kLanes[lane].layerY);
  container->addChild(layer, lane * 2 + 1);
  obstacleLayers[lane] = layer;
  mainPet->obstacleLayers.push_back(layer);
  float x = 1448 - lane * 40 + 1000 + QMUtils::randomInt(301);
  for (int f = 1;; ++f) {
    int h = 50;
    if (f % 5 == 0 && f <= 30) h = 10 + f;  // 15, 20, ... 40 at every fifth
    CollideBase* ob = CollideBase::create(h, h, rival);
    // Without a piece the place stays empty; x still advances, so the spacing of the rest does not
    // change.
    if (ob) {
      ob->setPosition(Vec2(x, 0));
      layer->addChild(ob);
      if (ob->kind == CollideBase::kMud) {
        ob->setPositionY(kLanes[lane].mudY);
      } else if (ob->kind == CollideBase::kStar) {
        ob->setPositionY(kLanes[lane].starY);
        ob->setLocalZOrder(2);
        addStarShadow(ob, Vec2(0, -68));
      }
    }
    x += 1000 + QMUtils::randomInt(301);
    if (x >= kRivalLastX) break;
  }
}

void P005::initTimeLabel() {
  timesLayer = sceneJson_->getSubNode("times");
  minutesLabel = sceneJson_->getSubLabel("times_01");
  secondsLabel = sceneJson_->getSubLabel("times_02");
  writeTwoDigits(minutesLabel, 0);
  writeTwoDigits(secondsLabel, 0);
  seconds = 0;
  if (timesLayer && getTopLayer()) VHNode::change_parent_without_move(timesLayer, getTopLayer());
}

void P005::initFinishLay() {
  settlement = Settlement::create(settlementLayer);
  if (settlement) addChild(settlement, 100);
}

void P005::onEnter() {
  PBase::onEnter();
}

void P005::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
}

void P005::onExit() {
  PBase::onExit();
}

void P005::setDogsAnimation(const char* animation) {
  for (PetNPC* dog : racers) dog->playAnimation(animation, true);
}

// The dogs start apart but reach x 487 together, so their run-in speeds differ: in 3 seconds lane
// 0 covers 625 points and lane 1 covers 783. Nothing scrolls yet, because surfingUpdate is not
// scheduled until countDownFinishCallBack.
void P005::startGame() {
  PBase::startGame();
  setDogsAnimation("aniRun");
  for (PetNPC* dog : racers) {
    dog->runAction(fe::MoveTo::create(kRunIn, Vec2(kStartX, dog->getPositionY())));
  }
  UtilSound::play("P001:P005_run", false);
  runAction(fe::Sequence::create(fe::DelayTime::create(kRunIn), fe::CallFunc::create([this] {
                                   UtilSound::stop("P001:P005_run");
                                   setDogsAnimation("aniIdle");
                                   countDownTime();
                                 })));
}

void P005::countDownFinishCallBack() {
  setDogsAnimation("aniRun");
  tapLayer = QMLayer::create();
  tapLayer->setContentSize(getWinSize());
  tapLayer->setClickEffect(false);
  tapLayer->setMoveEffect(false);
  tapLayer->setEffectOpacityEnabled(false);
  tapLayer->setEffectColorEnabled(false);
  tapLayer->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onScreenTouchAble(n, e); });
  tapLayer->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return false; });
  addChild(tapLayer, 5);
  schedule(&P005::surfingUpdate);
  UtilSound::play("P001:P005_run", false);
  // Taken after the run-in, so it is the dog's resting place at x 487. The mud slide and the
  // return after a hit both lead back to it.
  mainPet->startPosition = mainPet->getPosition();
  schedule(&P005::runTimeUpdate, 1.0f);
}

// The player's dog moves first because it sets this frame's scrollSpeed, which the rivals subtract
// from their own step. It also gives the player the better place when a rival crosses the line in
// the same frame.
void P005::surfingUpdate(float dt) {
  for (int i : {2, 0, 1}) racers[i]->changePosition(mainPet, dt);
}

// Counts calls and ignores dt, so it depends on the one-second interval it is scheduled with. 75
// seconds show as 01 and 15.
void P005::runTimeUpdate(float) {
  seconds += 1;
  writeTwoDigits(minutesLabel, seconds / 60);
  writeTwoDigits(secondsLabel, seconds % 60);
}

// The tap does its work here and the answer is false on both paths. The hook must run before the
// jump, because during the teaching it is what resumes the paused dog.
bool P005::onScreenTouchAble(fe::Node*, QMTouchEvent*) {
  if (tapHook) {
    // The hooks set tapHook to null while they run, so a copy is called to keep the running
    // function alive.
    std::function<void()> hook = tapHook;
    hook();
  }
  if (mainPet->finished) return false;
  if (arrowShown) {
    arrowShown = false;
    if (fe::Node* arrow = mainPet->getChildByName("arrow")) {
      arrow->runAction(fe::Sequence::create(fe::FadeOut::create(0.2f), fe::RemoveSelf::create()));
    }
  }
  mainPet->jump();
  return false;
}

// PetMain calls this before it adds itself to finishCount, so with one rival already home the
// count is 2 and so is the rank. surfingUpdate stays scheduled, which lets the dogs run on past
// the line during the pause.
void P005::surfingFinish() {
  unschedule(&P005::runTimeUpdate);
  const fe::Rect r = getSceneRect();
  VHParticle::add("particles/star.plist", this, 100, Vec2(r.getMinX(), r.getMidY()));
  rank = finishCount;
  runAction(fe::Sequence::create(fe::DelayTime::create(kResultDelay), fe::CallFunc::create([this] {
                                   // The keys are copied first, so the loop that stops the sounds
                                   // does not walk the container that stop works on.
                                   std::vector<std::string> keys;
                                   for (const auto& entry : Common::sound.getConParams())
                                     keys.push_back(entry.first);
                                   for (const std::string& key : keys) Common::sound.stop(key);
                                   QMUtils::stopAllEffect();
                                   for (fe::Node* n : {barLayer, timesLayer}) {
                                     if (n) n->runAction(fe::MoveBy::create(0.5f, Vec2(0, 400)));
                                   }
                                   showFinishLay();
                                 })));
}

int P005::rankGold(int place) {
  if (place == 1) return 600;
  if (place == 2) return 400;
  return 200;
}

// Falls in a straight line from 600 gold at 70 seconds to 100 at 120, ten for each second; 95
// seconds pay 350. The cast drops any fraction.
int P005::timeGold(int t) {
  if (t <= 70) return 600;
  if (t >= 120) return 100;
  return static_cast<int>(600 - (t - 70) / 50.0f * 500);
}

int P005::getRankGoldByRank() const {
  return rankGold(rank);
}

int P005::getTimeGoldByTime() const {
  return timeGold(seconds);
}

void P005::showFinishLay() {
  if (finishPost) finishPost->setGlobalZOrder(0);
  if (settlementLayer) settlementLayer->setVisible(true);
  UtilSound::play("common:com_finish01", false);
  UtilSound::play("Common:complete", false);
  if (!settlement) return;
  std::vector<Stage_t>& rows = settlement->getStages();
  char text[32];
  // In row order: place, time, hits. The last one takes gold away, so 3 hits give -150.
  const int gold[3] = {getRankGoldByRank(), getTimeGoldByTime(), kHitGold * mainPet->hits};
  for (size_t i = 0; i < rows.size() && i < 3; ++i) {
    if (i == 0) std::snprintf(text, sizeof text, "%d", rank);
    if (i == 1) std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    if (i == 2) std::snprintf(text, sizeof text, "%d", mainPet->hits);
    if (rows[i].rankNum) rows[i].rankNum->setString(text);
    rows[i].goldLeft = rows[i].goldStart = gold[i];
    rows[i].refreshGold();
  }
  settlement->setStringForTotal(0);
  // The total is read in settlementFinish, from this callback, and not right after the call.
  settlement->beginSettlement([this] { settlementFinish(); });
  callGoldGameFinish();
}

void P005::settlementFinish() {
  baseGameFinish(kGameRace, settlement->getTotal(), settlement->getWPtOfGold(), nullptr);
}
