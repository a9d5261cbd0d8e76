/*
 * Builds the map scene from its scene file and carries the messages between its parts.
 * initSceneJson takes the layers first and then creates the parts, which read the owner's scene
 * file and layers as they are made; those that exchange messages go on interfaceList.
 * spreadInterface hands a message to each member but the sender, gathers the answers, lets the
 * scene react and reports back to the sender last. kMsgMapReady opens touch, starts the idle voice
 * and takes one notification or rating step. The rating gift runs beside this and announces its
 * gold over the same bus.
 */
#include "home/map/P032.h"

#include <algorithm>

#include "app/core/GameUtil.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/sound/UtilSound.h"
#include "app/start/Common.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "home/map/MainGift.h"
#include "home/map/MainSignIn.h"
#include "home/map/MainUI.h"
#include "home/map/P032Enter.h"
#include "home/map/P032RecommendWnd.h"
#include "home/map/P032ScrollManager.h"
#include "home/map/SelectRole.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr const char* kTag = "P032";
constexpr float kIdleVoiceSeconds = 15;
constexpr int kRateGold = 30;
}  // namespace

// Static, so these outlive the scene and last as long as the process: closing the gift once keeps
// it away from later maps too.
bool P032::rateGiftOffered = true;
bool P032::notificationTurn = true;
bool P032::firstReadyVoicePending = true;
int P032::mapBuildCount = 0;

void P032Interface::init(P032* o) {
  owner = o;
  // Taken once, so the owner must have loaded its scene file before a part is initialised.
  json = o ? o->getSceneJson() : nullptr;
}

void P032Interface::sendMessage(P032Interface* sender, P032Message message) {
  if (owner) owner->spreadInterface(sender, message);
}

fe::Node* P032::createSceneNode(void* data) {
  auto* scene = new P032();
  // Set before init, so that the data is there while the scene is being built.
  scene->userData = data;
  scene->autorelease();
  scene->init();
  return scene;
}

void P032::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
}

bool P032::init() {
  if (!PBase::init()) return false;
  initSceneJson(kSceneFile);
  return true;
}

// Callers pass one object twice, as a node for the scene tree and as a member for the bus. Its
// place in the list is its place in the delivery order.
void P032::addComponent(fe::Node* node, P032Interface* member, int zOrder) {
  addChild(node, zOrder);
  node->setVisible(false);
  interfaceList.push_back(member);
}

void P032::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
  QMLayerJson* j = getSceneJson();
  if (!j) return;
  // Filled before the parts are created, because these fetch them while starting up, as MainUI_c
  // does with the UI layer.
  scaleLayer = j->getSubLayer("scale_layer");
  architectureLayer = j->getSubLayer("architecture_layer");
  UILayer = j->getSubLayer("ui_layer");
  actionLayer = j->getSubLayer("action_layer");

  scrollManager = P032ScrollManager::create(this);
  if (scrollManager) {
    // One below the UI layer, so that the controls lie over the scrolling part.
    const int z = UILayer ? UILayer->getLocalZOrder() - 1 : 0;
    j->addChild(scrollManager, z);
    scrollManager->setVisible(false);
    scrollManager->setTouchEnableCallBack([this] { return isMainTouchEnable(); });
    interfaceList.push_back(scrollManager);
  }

  struct Spot {
    const char* name;
    int index;
    // Address of the pointer to fill, so that one loop serves all nine buildings.
    P032Enter** field;
  };
  // Takes the result of the show row, since show has a type of its own and does not fit a
  // P032Enter**; the loop sets show itself.
  P032Enter* showAsEnter = nullptr;
  const Spot spots[] = {
      {"food_Layer", 1, &food},     {"wash_Layer", 2, &wash},        {"makeup_Layer", 3, &makeUp},
      {"dress_Layer", 4, &dress},   {"gamerun_Layer", 5, &gameRun},  {"gamedig_Layer", 6, &gameDig},
      {"gamejump_Layer", 7, &jump}, {"show_Layer", 8, &showAsEnter}, {"room_Layer", 9, &room}};
  for (const Spot& s : spots) {
    QMLayer* layer = j->getSubLayer(s.name);
    if (!layer) {
      FE_LOGW(kTag, "building layer %s is missing", s.name);
      continue;
    }
    P032Enter* e = nullptr;
    if (s.index == kGameShow) {
      show = EnterShowLayer::create(this, layer, s.index);
      e = show;
    } else {
      e = P032Enter::create(this, layer, s.index);
    }
    *s.field = e;
    // The order of the table is the order in which touches are offered. A building whose layer is
    // missing never gets here, and getEnter returns null for its index.
    if (e) enterList.push_back(e);
  }

  if (architectureLayer && QMUtils::getTavroChannel() != "TOUTIAO") {
    if (fe::Node* tree = architectureLayer->getChildByName("tree")) tree->setVisible(false);
  }

  // The screen parts join the bus in delivery order: after the scroll manager come the sign-in
  // board, the controls, the gifts, the dog panel and the buildings' animator.
  signIn = MainSignIn_c::create(this);
  addComponent(signIn, signIn, 0);
  mainUI = MainUI_c::create(this);
  addComponent(mainUI, mainUI, 0);
  mainGift = MainGift_c::create(this);
  addComponent(mainGift, mainGift, 0);
  if (auto* prompt = j->getSubLayer("prompt")) {
    // Not on the bus: isMainTouchEnable and updateTimeOfVoice ask it directly, since the open or
    // moving window locks the map.
    recommendWnd = P032RecommendWnd::create(prompt);
    if (recommendWnd) {
      addChild(recommendWnd, -1);
      recommendWnd->setVisible(false);
      recommendWnd->setBeforeEnterRecommenGameCallFun([this] { clickRecommendWndCall(); });
    }
  }
  selectRole = SelectRole_c::create(this);
  addChild(selectRole);
  selectRole->setVisible(false);
  interfaceList.push_back(selectRole);
  mainEnter = MainEnter_c::create(this);
  addChild(mainEnter);
  mainEnter->setVisible(false);
  interfaceList.push_back(mainEnter);

  // Gives P032:P032_tech01 to P032:P032_tech03, the voices the idle prompt must not talk over.
  tutorialVoiceKeys.clear();
  for (int i = 1; i <= 3; ++i) {
    char key[32];
    snprintf(key, sizeof key, "P032:P032_tech%02d", i);
    tutorialVoiceKeys.push_back(key);
  }

  if (ZQToolbar* back = ZQToolbar::createBackKey([this] { onBackKey(); })) addChild(back);

  if (Common::isChinaTelecom()) {
    wordSprite = QMSprite::create("game/word.png");
    if (wordSprite) {
      int top = 0;
      for (fe::Node* c : j->getChildren()) top = std::max(top, c->getLocalZOrder());
      // Above the highest child, whatever orders the scene file uses: a top of 20 gives 30.
      j->addChild(wordSprite, top + 10);
      fe::Director* d = fe::Director::instance();
      const fe::Vec2 origin = j->convertToNodeSpace(d->getVisibleOrigin());
      wordSprite->setPosition({origin.x + d->getVisibleSize().width / 2,
                               origin.y + wordSprite->getContentSize().height});
    }
  }
  if (fe::Node* more = j->getSubNode("more")) more->setVisible(false);
  Init5Star();
}

void P032::onEnter() {
  PBase::onEnter();
}

void P032::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
}

void P032::onExit() {
  enableUpdateTimeOfVoice(false, true);
  PBase::onExit();
}

void P032::startGame() {
  startRoomAnimation();
}

void P032::spreadInterface(P032Interface* sender, P032Message message) {
  P032Answers answers;
  // Done before delivery, so the menu and the word sprite are told to go before a member reacts to
  // the message.
  if (message == kMsgOpenSelectRole) {
    hidePopMenu(false);
    if (wordSprite) wordSprite->setVisible(false);
  }
  // A copy: a receiver may send while this one is being spread.
  const std::vector<P032Interface*> members = interfaceList;
  for (P032Interface* m : members) {
    // A null sender, as from the back key, matches no member, so the whole list hears the message.
    if (m == sender) continue;
    answers.insert(m->reciveMessage(sender, message));
  }
  if (message == kMsgMapReady) {
    mainTouchEnabled = true;
    enableUpdateTimeOfVoice(true, true);
    registerAllZQTools();
    if (firstReadyVoicePending) {
      firstReadyVoicePending = false;
      UtilSound::play("P032:P032_tech03", false);
    }
  } else if (message == kMsgBack) {
    // With no panel to close, back means leaving the map; touch is locked first so that taps are
    // refused during the change of scene.
    if (!answers.count(kBackPanelClosed)) {
      mainTouchEnabled = false;
      Loading::gotoScene(kGameHomeMap, nullptr);
    } else {
      // Brings back what kMsgOpenSelectRole hid above.
      showPopMenu();
      if (wordSprite) wordSprite->setVisible(true);
    }
  }
  if (sender) sender->reciveBackMessage(message, answers);
}

P032Enter* P032::getEnter(int index) {
  for (P032Enter* e : enterList) {
    if (e->getIndex() == index) return e;
  }
  return nullptr;
}

fe::Node* P032::getGuide() {
  return scrollManager ? scrollManager->getGuide() : nullptr;
}

bool P032::isDogPanelVisible() {
  QMLayerJson* j = getSceneJson();
  fe::Node* panel = j ? j->getSubNode("dog_select") : nullptr;
  return panel && panel->isVisible();
}

bool P032::isMainTouchEnable() {
  if (!mainTouchEnabled) return false;
  if (recommendWnd && (recommendWnd->getRunVisibleAnimation() || recommendWnd->getWndVisible()))
    return false;
  return !isDogPanelVisible();
}

void P032::enableUpdateTimeOfVoice(bool run, bool reset) {
  // run and reset are separate: stopping without a reset keeps the time gathered so far.
  if (reset) idleVoiceTime = 0;
  if (run) {
    schedule([this](float dt) { updateTimeOfVoice(dt); }, "idleVoice");
  } else {
    unschedule("idleVoice");
  }
}

void P032::updateTimeOfVoice(float dt) {
  idleVoiceTime += dt;
  if ((recommendWnd && (recommendWnd->getRunVisibleAnimation() || recommendWnd->getWndVisible())) ||
      isDogPanelVisible()) {
    // Time spent under the window or the dog panel does not count; the 15 seconds start afresh
    // once it is gone.
    idleVoiceTime = 0;
    return;
  }
  // While a tutorial voice plays the time stays over the limit, so the call below is made at the
  // first update after that voice ends.
  if (idleVoiceTime > kIdleVoiceSeconds && !UtilSound::isPlaying(&tutorialVoiceKeys)) {
    // The key is spelled so; it has no row in the sound table.
    UtilSound::play("common:P032_tech02", false);
    idleVoiceTime = 0;
  }
}

bool P032::doScrollTouchAble(QMTouchEvent* event) {
  for (P032Enter* e : enterList) {
    if (e->doScrollTouchAble(event)) return true;
  }
  return false;
}

void P032::doScrollTouchEnd(QMTouchEvent* event) {
  for (P032Enter* e : enterList) e->doScrollTouchEnd(event);
}

P032Enter* P032::doScrollClicked(QMTouchEvent* event) {
  P032Enter* hit = nullptr;
  for (P032Enter* e : enterList) {
    // The call stands before !hit, so every building gets the event even after one was hit;
    // swapped, the later ones would be skipped.
    if (e->doScrollClicekd(event) && !hit) hit = e;
  }
  return hit;
}

void P032::onBackKey() {
  spreadInterface(nullptr, kMsgBackKey);
  showPopMenu();
}

void P032::Init5Star() {
  QMLayerJson* j = getSceneJson();
  rateGift = j ? j->getSubSkeleton("rategift") : nullptr;
  if (!rateGift) return;
  // Builds that find the count at 0, 1, 2 or 3 keep the gift hidden, so the fifth is the first
  // that may show it. rateGift stays set, as moveGold2UI needs its position.
  if (mapBuildCount <= 3) {
    ++mapBuildCount;
    rateGift->setVisible(false);
    return;
  }
  rateGift->playAnimation("aniIdle", true, 0);
  rateGift->setSlotTexture("reward", "game/common/reward.png", "RGBA8888", false);
  if (auto* close = rateGift->getChildByName<QMSprite>("close")) {
    rateGift->bindNodeToBone(close, "close", {}, false, 0, false);
    close->noClickMoveEffect();
    close->setLocalZOrder(100);
    close->setVisible(false);
    close->setOnClick([this](fe::Node*, QMTouchEvent*) {
      rateGift->setVisible(false);
      rateGiftOffered = false;
    });
    int seconds = Common::get5StarsRateCloseButtonTime();
    // A setting of zero or less falls back to 7 seconds before the close button appears.
    if (seconds <= 0) seconds = 7;
    runAction(fe::Sequence::create(fe::DelayTime::create(static_cast<float>(seconds)),
                                   fe::CallFunc::create([close] { close->setVisible(true); })));
  }
  if (auto* box = rateGift->getChildByName<QMSprite>("box")) {
    box->noClickMoveEffect();
    box->setLocalZOrder(100);
    box->setOnClick([this](fe::Node*, QMTouchEvent*) {
      if (Common::isRate5()) return;
      if (!QMUtils::isNetworkAvailable()) {
        QMUtils::showMessage("请连接网络后进行五星好评");
        return;
      }
      g_is5StarsRate = true;
      // Cleared before the store page is opened, so that 2 seconds later it tells whether the game
      // went to the background; if it did not, the rating mark is taken back.
      g_isGameInBackGround = false;
      QMUtils::openURL(Common::storePageLink());
      runAction(fe::Sequence::create(fe::DelayTime::create(2), fe::CallFunc::create([] {
                                       if (!g_isGameInBackGround) g_is5StarsRate = false;
                                     })));
    });
  }
  rateGift->setVisible(Common::isShowRateSkeleton() && rateGiftOffered);
}

void P032::on5StarsRateClosed() {
  if (Common::isRate5()) return;
  // Marked before the payout, so a second call returns above and the reward is given once.
  Common::setRate5(true);
  // Without the gift (a scene file without it) the reward is paid all the same.
  if (rateGift) rateGift->setVisible(false);
  moveGold2UI();
}

void P032::moveGold2UI() {
  QMLayerJson* j = getSceneJson();
  fe::Node* counter = j ? j->getSubNode("gold_layer") : nullptr;
  // Each way out calls this once, and before kMsgRefreshGold, because the counter answers that
  // message by reading the wallet again.
  auto pay = [] { MainGoldManager::getInstance()->addGoldNumber(kRateGold); };
  if (!rateGift || !actionLayer || !counter) {
    pay();
    spreadInterface(nullptr, kMsgRefreshGold);
    return;
  }
  flyingGold = QMSprite::create("game/common/gold.png");
  if (!flyingGold) {
    pay();
    spreadInterface(nullptr, kMsgRefreshGold);
    return;
  }
  actionLayer->addChild(flyingGold, 999);
  flyingGold->setPosition(actionLayer->convertToNodeSpace(rateGift->getPositionWorld()));
  // The counter and the coin have different parents, so the goal goes through world space. It is
  // fixed at launch and does not follow the counter.
  const fe::Vec2 to = actionLayer->convertToNodeSpace(
      counter->getParent()->convertToWorldSpace(counter->getPosition()));
  QMSprite* coin = flyingGold;
  flyingGold->runAction(fe::Sequence::create(fe::EaseSineOut::create(fe::MoveTo::create(1.5f, to)),
                                             fe::CallFunc::create([this, coin, pay] {
                                               coin->setVisible(false);
                                               pay();
                                               spreadInterface(nullptr, kMsgRefreshGold);
                                             })));
}

void P032::registerAllZQTools() {
  GameUtil* util = GameUtil::getInstance();
  // One step for each ready map. With both flags unset the first registers notifications, the
  // second shows the rating, and from the third on the two take turns, registration first.
  if (!util->getZQLocalNotificationFinish()) {
    ZQLocalNotification::registerNotification();
    util->setZQLocalNotificationFinish(true);
  } else if (!util->getZQPlayerSurverShowGenderFinish()) {
    Common::showFirstTimeRate();
    util->setZQPlayerSurverShowGenderFinish(true);
  } else if (notificationTurn) {
    ZQLocalNotification::registerNotification();
    notificationTurn = false;
  } else {
    Common::showFirstTimeRate();
    notificationTurn = true;
  }
}
