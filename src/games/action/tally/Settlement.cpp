/*
 * Runs the popup that reveals result rows, counts their coins into a total and may offer to double
 * it for a rewarded video. beginSettlement picks the layout and, once the popup has grown,
 * schedules updateSettlement, whose ticks take the rows through reveal and count. Then the popup
 * either finishes at once or waits for the video, the back button or a timeout. These routes meet
 * in timeCallFinishForVideo, which lets only the first one through to the finish callback.
 */
#include "games/action/tally/Settlement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/toolbox/VHParticle.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {

// The offers of this run; each popup takes the next number.
int64_t offerCounter = 0;

// Ten additions of a tenth stay just under the whole in floating point; closer than this counts
// as done.
constexpr float kCountSnap = 1e-4f;

void noPressEffects(QMBase* widget) {
  widget->setClickEffect(false);
  widget->setMoveEffect(false);
  widget->setEffectOpacityEnabled(false);
  widget->setEffectColorEnabled(false);
}

// The cast isn't checked, so the named child must really be a T. A null parent gives null, which
// lets lookups be chained.
template <class T>
T* childNamed(fe::Node* parent, const char* name) {
  return parent ? static_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void writeNumber(fe::Label* label, int value) {
  if (!label) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  label->setString(text);
}

}  // namespace

// --- Rows ---

Stage_t::Stage_t(QMLayer* row) : layer(row) {
  icon = childNamed<QMSprite>(row, "icon");
  rankNum = childNamed<fe::Label>(row, "rank_num");
  line = childNamed<QMSprite>(row, "line");
  coin = childNamed<QMSprite>(row, "coin");
  coinNum = childNamed<fe::Label>(row, "coin_num");
  // This order is the order of the reveal. Opacity doubles as the progress mark: below 255 means
  // not fully shown yet.
  for (fe::Node* n :
       {static_cast<fe::Node*>(icon), static_cast<fe::Node*>(rankNum), static_cast<fe::Node*>(line),
        static_cast<fe::Node*>(coin), static_cast<fe::Node*>(coinNum)}) {
    if (!n) continue;
    n->setOpacity(0);
    nodes.push_back(n);
  }
}

void Stage_t::refreshGold() {
  writeNumber(coinNum, goldLeft);
}

// updateSettlement calls this on each tick while the row is incomplete; the flag lets the chain
// start once, as a restart would cut off the running fade.
void Stage_t::runVisible() {
  if (revealing) return;
  revealing = true;
  visibleOneNode();
}

// Fades in the first node that isn't fully opaque, then calls itself again, so the parts appear
// one after another until none is left.
void Stage_t::visibleOneNode() {
  for (fe::Node* n : nodes) {
    if (n->getOpacity() == 255) continue;
    // The row lives in the vector of its popup, which does not change once bound.
    n->stopAllActions();
    n->runAction(fe::Sequence::create(fe::FadeIn::create(fadeTime),
                                      fe::DelayTime::create(delayTime),
                                      fe::CallFunc::create([this] { visibleOneNode(); })));
    return;
  }
}

// --- Totals ---

SettlementTotal_t::SettlementTotal_t(QMLayer* variant) : layer(variant) {
  icon = childNamed<QMSprite>(variant, "icon");
  doubleButton = childNamed<QMSprite>(variant, "double");
  totalLabel = childNamed<fe::Label>(icon, "total");
  if (totalLabel) totalLabel->setString("0");
}

// True only for the layout with the double button while it is visible, so the answer depends on
// the choice made in beginSettlement.
bool SettlementTotal_t::isVideoType() const {
  return doubleButton && layer && layer->isVisible();
}

// --- The popup ---

Settlement* Settlement::create(QMLayer* layer) {
  auto* s = new Settlement();
  if (s->init(layer)) {
    s->autorelease();
    return s;
  }
  delete s;
  return nullptr;
}

Settlement::~Settlement() = default;

bool Settlement::init(QMLayer* settlementLayer) {
  if (!fe::Node::init()) return false;
  layer = settlementLayer;
  if (!layer) return true;

  fe::Node* bar = layer->getChildByName("bar_all");
  for (const char* name : {"01", "02"}) {
    totals.emplace_back(childNamed<QMLayer>(bar, name));
  }

  for (SettlementTotal_t& t : totals) {
    QMSprite* button = t.doubleButton;
    if (!button) continue;
    noPressEffects(button);
    button->setTouchSwallowsTouches(true);
    button->setOnTouchAble([this](fe::Node*, QMTouchEvent*) { return onDoubleTouchAble(); });
    button->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return false; });
  }
  enableBtnVideo(false);

  actLayer = childNamed<QMLayer>(layer, "act_layer");
  if (actLayer) {
    noPressEffects(actLayer);
    actLayer->setTouchSwallowsTouches(true);
    actLayer->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onLayerFinishTouchAble(n, e); });
    actLayer->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onLayerFinishWillMoveTo(n, e); });
    actLayer->setOnTouchEnded(
        [this](fe::Node* n, QMTouchEvent* e) { onLayerFinishTouchEnd(n, e); });
    actLayer->setEnabled(false, true);
    // 0 means not opened yet. updateSettlement sets 1 when it enables the layer, so a tap that
    // switches it off isn't undone on the next tick.
    actLayer->setUserTag(0);
  }

  layer->setScale(0);

  for (fe::Node* child : layer->getChildren()) {
    if (child->getName().find("stage") == std::string::npos) continue;
    stages.emplace_back(static_cast<QMLayer*>(child));
  }

  // Carries nothing but the offer wait, so the wait can be cancelled without stopping other
  // actions.
  timerNode = fe::Node::create();
  timerNode->setVisible(false);
  addChild(timerNode);

  backButton = childNamed<QMSprite>(layer, "back");
  if (backButton) {
    noPressEffects(backButton);
    backButton->setTouchSwallowsTouches(true);
    backButton->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onBackTouchAble(n, e); });
    backButton->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onBackWillMoveTo(n, e); });
    backButton->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBackTouchEnd(n, e); });
    backButton->setVisible(false);
    backButton->setEnabled(false, true);
  }

  fe::Director* director = fe::Director::instance();
  const fe::Size visible = director->getVisibleSize();
  veil = fe::LayerColor::create(fe::Color4B(0, 0, 0, 180), visible.width, visible.height);
  if (fe::Node* parent = layer->getParent()) {
    parent->addChild(veil, layer->getLocalZOrder() - 1);
    veil->setPosition(parent->convertToNodeSpace(director->getVisibleOrigin()));
  }
  veil->setVisible(false);
  return true;
}

void Settlement::beginSettlement(std::function<void()> callback) {
  UtilSound::play("Common:popup", false);
  finishCallback = std::move(callback);
  // Takes a new offer number before isVideoReady asks about it; later calls pass 0 and keep the
  // same key.
  getVideoKey(1);
  const bool ready = isVideoReady();
  for (SettlementTotal_t& t : totals) {
    // With a video ready the layout with the double button shows, otherwise the one without.
    if (t.layer) t.layer->setVisible(ready == (t.doubleButton != nullptr));
  }
  if (veil) veil->setVisible(true);
  if (layer) {
    layer->runAction(fe::Sequence::create(fe::EaseSineIn::create(fe::ScaleTo::create(1.0f, 1.2f)),
                                          fe::EaseSineOut::create(fe::ScaleTo::create(0.2f, 1.0f)),
                                          fe::CallFunc::create([this] {
                                            schedule(&Settlement::updateSettlement, 0.01f);
                                            UtilSound::play("Common:num", true);
                                          })));
  }
  UtilSound::play("Common:complete", false);
  UtilSound::play("common:com_finish01", false);
}

void Settlement::setStringForTotal(int value) {
  total = value;
  for (SettlementTotal_t& t : totals) writeNumber(t.totalLabel, total);
}

Vec2 Settlement::getWPtOfGold() {
  const bool status = isVideoStatus();
  for (SettlementTotal_t& t : totals) {
    if (t.isVideoType() != status) continue;
    if (t.icon) return VHNode::world_pos(t.icon);
    if (t.totalLabel) return VHNode::world_pos(t.totalLabel);
  }
  return layer ? VHNode::world_pos(layer) : Vec2();
}

// One tick does one thing: start or await the first incomplete row, otherwise count down the first
// row with coins left. The last node stands for its row, since nodes fade in order. The end below
// is reached once, when both loops find nothing to do.
void Settlement::updateSettlement(float dt) {
  for (Stage_t& s : stages) {
    if (s.nodes.empty()) continue;
    if (s.nodes.back()->getOpacity() < 255) {
      s.runVisible();
      return;
    }
  }
  if (actLayer && actLayer->getUserTag() == 0) {
    actLayer->setUserTag(1);
    actLayer->setEnabled(true, true);
  }
  for (Stage_t& s : stages) {
    if (s.goldLeft != 0) {
      countStep(s, dt);
      return;
    }
  }
  UtilSound::stop("Common:num");
  unschedule(&Settlement::updateSettlement);

  // No offer to wait for: the plain layout is shown, the video is no longer ready, or there is no
  // coin to double.
  if (!isVideoStatus() || !isVideoReady() || total < 1) {
    timeCallFinishForVideo(0);
    return;
  }
  enableBtnVideo(true);
  if (backButton) {
    backButton->setOpacity(0);
    backButton->setVisible(true);
    backButton->stopAllActions();
    QMSprite* back = backButton;
    backButton->runAction(fe::Sequence::create(
        fe::FadeIn::create(0.1f), fe::CallFunc::create([back] { back->setEnabled(true, true); })));
  }
  startOfferWait();
}

// Moves coins from the row to the total. The remainder is worked out from the start value and the
// elapsed share, so rounding doesn't add up over ticks: goldStart 50 at a quarter of countTime
// gives 50 - 12 = 38, so 12 coins move. goldStart must equal the first goldLeft, and countTime
// must be above zero.
void Settlement::countStep(Stage_t& s, float dt) {
  const float T = s.countTime;
  // Quick mode ignores dt and needs ten ticks for a full row.
  s.elapsed += s.quick ? T / 10 : dt;
  // Capping at T makes the target exactly 0; beyond it the target would change sign and the row
  // might never settle.
  if (s.elapsed > T - kCountSnap) s.elapsed = T;
  const int L = s.goldLeft;
  const int S = s.goldStart;
  const int target = S - static_cast<int>(static_cast<double>(s.elapsed / T) * S);
  const int step = std::abs(target) < std::abs(L) ? std::abs(L) - std::abs(target) : 0;
  int change = 0;
  // A row below zero climbs back to 0 and takes coins from the total: -50 to -38 costs 12. The
  // total itself stops at 0.
  if (L < 0) {
    s.goldLeft = L + step;
    change = -step;
  } else if (L > 0) {
    s.goldLeft = L - step;
    change = step;
  }
  s.refreshGold();
  setStringForTotal(std::max(0, total + change));
}

// Stops a running wait first, so after an unrewarded video the time starts afresh.
void Settlement::startOfferWait() {
  if (!timerNode) return;
  timerNode->stopAllActions();
  timerNode->runAction(
      fe::Sequence::create(fe::DelayTime::create(waitTime),
                           fe::CallFunc::create([this] { timeCallFinishForVideo(0); })));
}

// The back button, the timeout, the missing offer and the doubling can each lead here; the flag
// lets the callback run once. It isn't cleared here, so one object serves one settlement.
void Settlement::timeCallFinishForVideo(float delay) {
  if (finishing) return;
  finishing = true;
  if (backButton) {
    backButton->stopAllActions();
    backButton->setEnabled(false, true);
    backButton->runAction(fe::FadeOut::create(0.1f));
  }
  enableBtnVideo(false);
  runAction(fe::Sequence::create(fe::DelayTime::create(delay), fe::CallFunc::create([this] {
                                   if (finishCallback) finishCallback();
                                 })));
}

bool Settlement::isVideoReady() {
  const std::string channel = QMUtils::getTavroChannel();
  if (channel != "HUAWEI" && channel != "TOUTIAO") return false;
  return QMUtils::isGetFreeRewardVideoReady(getVideoKey(0).c_str());
}

bool Settlement::isVideoStatus() {
  return std::any_of(totals.begin(), totals.end(),
                     [](const SettlementTotal_t& t) { return t.isVideoType(); });
}

void Settlement::enableBtnVideo(bool on) {
  for (SettlementTotal_t& t : totals) {
    if (!t.doubleButton) continue;
    t.doubleButton->setEnabled(on, true);
    t.doubleButton->setGrayEnabled(!on, true);
  }
}

std::string Settlement::getVideoKey(int step) {
  offerCounter += step;
  char text[40];
  std::snprintf(text, sizeof text, "settlement_%lld", static_cast<long long>(offerCounter));
  return text;
}

void Settlement::onEnter() {
  fe::Node::onEnter();
  // Bound to the time in the scene: the handler captures this, so onExit must remove it.
  closedListener = getEventDispatcher()->addCustomEventListener(
      QMUtils::events::kGetFreeClosed, [this](fe::EventCustom*) { onVideoClosed(); });
}

void Settlement::onExit() {
  if (closedListener) {
    getEventDispatcher()->removeEventListener(closedListener);
    closedListener = nullptr;
  }
  fe::Node::onExit();
}

// Starts the video on the press itself. The wait stops while it plays, or the popup could finish
// behind it. If no video is ready, nothing starts and the wait goes on.
bool Settlement::onDoubleTouchAble() {
  if (videoPlaying) return false;
  const bool ready = isVideoReady();
  if (ready) QMUtils::playGetFreeRewardVideo(getVideoKey(0).c_str());
  videoPlaying = ready;
  if (videoPlaying && timerNode) timerNode->stopAllActions();
  UtilSound::play("Common:button02", false);
  return true;
}

void Settlement::onVideoClosed() {
  const std::string key = getVideoKey(0);
  // The event isn't tied to one offer, so the closing of another video is ignored here.
  if (key != QMUtils::getLastRewardVideoLockKey()) return;
  if (!QMUtils::isGetFreeUnlocked(key.c_str())) {
    videoPlaying = false;
    startOfferWait();
    return;
  }
  // A repeated close event must not double the total again. videoPlaying stays true, so no second
  // video can start.
  if (doubled) return;
  doubled = true;
  runAction(fe::Sequence::create(fe::DelayTime::create(0.5f), fe::CallFunc::create([this] {
                                   // The back button still works during this half second; if it
                                   // was used, the total stays as it was.
                                   if (finishing) return;
                                   setStringForTotal(total * 2);
                                   for (SettlementTotal_t& t : totals) {
                                     if (!t.isVideoType() || !t.icon) continue;
                                     VHParticle::add("particles/star.plist", t.icon, 0, Vec2());
                                     break;
                                   }
                                   timeCallFinishForVideo(0.5f);
                                 })));
}

bool Settlement::onBackTouchAble(fe::Node*, QMTouchEvent*) {
  backButton->stopAllActions();
  backButton->runAction(fe::ScaleTo::create(0.1f, 1.15f));
  return true;
}

bool Settlement::onBackWillMoveTo(fe::Node*, QMTouchEvent*) {
  return false;
}

void Settlement::onBackTouchEnd(fe::Node*, QMTouchEvent*) {
  UtilSound::play("Common:button02", false);
  // Only a real click leaves; otherwise the button shrinks back from the 1.15 of the press.
  if (backButton->isClick()) {
    timeCallFinishForVideo(0);
    return;
  }
  backButton->stopAllActions();
  backButton->runAction(fe::ScaleTo::create(0.1f, 1.0f));
}

// A tap speeds up the rows still to be counted and works once, as the layer switches itself off.
bool Settlement::onLayerFinishTouchAble(fe::Node*, QMTouchEvent*) {
  for (Stage_t& s : stages) s.quick = true;
  actLayer->setEnabled(false, true);
  return true;
}

bool Settlement::onLayerFinishWillMoveTo(fe::Node*, QMTouchEvent*) {
  return false;
}

void Settlement::onLayerFinishTouchEnd(fe::Node*, QMTouchEvent*) {}
