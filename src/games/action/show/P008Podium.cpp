// The podium: three bars rise to the dogs' totals, the best dog moves to the middle, and the
// rank's gift box opens on the prize that the rank earns.
#include <algorithm>

#include "app/analytics/Umeng.h"
#include "app/rewards/MainGiftIcon.h"
#include "app/rewards/MainGiftManger.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHUtil.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "games/action/show/P008.h"
#include "games/action/show/P008Random.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Three judges with at most 10 points each; a total of 30 fills a bar.
constexpr int kMaxTotal = 30;
const Vec2 kGiftCentre(433, 270);  // podium space: the middle of the screen
constexpr float kIconY = 10;

Vec2 worldOf(fe::Node* node) {
  fe::Node* parent = node ? node->getParent() : nullptr;
  return parent ? parent->convertToWorldSpace(node->getPosition()) : Vec2();
}

float animationLength(QMSkeletonAnimation* skeleton, const std::string& name) {
  const fe::SkeletonAnimation* a = skeleton ? skeleton->getAnimation(name) : nullptr;
  return a ? a->duration() : 0;
}
}  // namespace

// 16 or less is rank 3, 17 to 22 rank 2 and 23 to 30 rank 1. Anything above the maximum falls back
// to rank 3.
int P008::rankOfTotal(int total) {
  if (total <= 16) return 3;
  if (total <= 22) return 2;
  if (total <= kMaxTotal) return 1;
  return 3;
}

int P008::getRoleRank() const {
  return rankOfTotal(total);
}

// The order matters: settlementShow reads the columns, bars and boxes that settlementInit
// collects.
void P008::step3End() {
  settlementInit();
  settlementShow();
}

void P008::settlementInit() {
  podium = sceneJson_ ? sceneJson_->getSubNode("settlement") : nullptr;
  if (!podium) return;
  podium->setVisible(false);
  columns.clear();
  scoreBars.clear();
  giftBoxes.clear();
  for (const char* name : {"pet01", "pet02", "pet03"}) {
    auto* column = dynamic_cast<QMLayer*>(podium->getChildByName(name));
    // Columns, bars and boxes each get three entries, null where a node is missing, so the later
    // loops can index them without checking sizes.
    columns.push_back(column);
    fe::ProgressTimer* timer = nullptr;
    if (column) {
      if (auto* score = dynamic_cast<fe::Label*>(column->getChildByName("score"))) {
        score->setString("1");
        // The tag holds the number on display; labelNumUpdateUp counts on from it.
        score->setTag(1);
      }
      if (auto* bar = dynamic_cast<fe::Sprite*>(column->getChildByName("data_bar"))) {
        // The sprite is hidden and serves as the timer's picture; settlementRankZhuShow still
        // reads its height.
        bar->setVisible(false);
        timer = fe::ProgressTimer::create(bar);
        if (timer) {
          timer->setType(fe::ProgressTimer::Type::Bar);
          timer->setAnchorPoint(Vec2(0.5f, 0));
          // With the midpoint at the bottom and change along y only, the bar grows upwards at full
          // width.
          timer->setMidpoint(Vec2(0.5f, 0));
          timer->setBarChangeRate(Vec2(0, 1));
          timer->setPosition(bar->getPosition());
          timer->setPercentage(0);
          column->addChild(timer, 15);
        }
      }
    }
    scoreBars.push_back(timer);
  }
  for (const char* name : {"gift01", "gift02", "gift03"}) {
    auto* box = dynamic_cast<QMSkeletonAnimation*>(podium->getChildByName(name));
    if (box) box->setVisible(false);
    giftBoxes.push_back(box);
  }
}

void P008::settlementShow() {
  if (!podium) return;
  podium->setVisible(true);
  playSound("P008:P008_instr03");
  // Has to come first, because it draws playerColumn, which decides where the totals go.
  settlementRankIcoShow();
  settlementRankZhuShow();
}

// Places the player's dog in a random column and fills the other two with different dogs from 1 to
// 6.
void P008::settlementRankIcoShow() {
  playerColumn = P008Random::range(1, 3);
  const int me = roleNumber;
  int u = P008Random::range(1, 6);
  // Steps past the player's dog, with 6 wrapping to 1.
  if (u == me) u = u + 1 > 6 ? 1 : u + 1;
  // Adding 1 to 4 can't lead back to u, and one extra step past the player's dog still can't. With
  // me 3, u 5 and a draw of 4, v is 9, wraps to 3, meets the player and becomes 4. A draw of 5
  // could end on u again.
  int v = u + P008Random::range(1, 4);
  if (v > 6) v -= 6;
  if (v == me) ++v;
  if (v > 6) v -= 6;
  columnDogs.assign(3, 0);
  std::vector<int> others = {u, v};
  for (int c = 1, other = 0; c <= 3; ++c) {
    columnDogs[c - 1] = c == playerColumn ? me : others[other++];
  }
  for (int c = 1; c <= 3; ++c) {
    QMLayer* column = columns[c - 1];
    if (!column) continue;
    auto* icon = dynamic_cast<fe::Sprite*>(column->getChildByName("pet_ico"));
    if (!icon) continue;
    char file[48];
    std::snprintf(file, sizeof file, "game/P032_main/head_icon/%02d.png", columnDogs[c - 1]);
    icon->setTexture(file);
    // A fixed starting height, since settlementRankZhuShow raises the icon by a relative move.
    icon->setPositionY(kIconY);
    if (auto* label = dynamic_cast<fe::Label*>(icon->getChildByName("me"))) {
      label->setVisible(c == playerColumn);
      if (c == playerColumn) label->setString(VHUtil::read_message("P008:me"));
    }
  }
}

// The player's total is real; the other two are drawn to fit the rank. Rank 1 puts both below the
// player, rank 2 one above and one below, rank 3 both above.
void P008::settlementRankZhuShow() {
  rank = getRoleRank();
  Umeng::getInstance()->sendShowLevel(rank);
  int d = 0;
  int c = 0;
  if (rank == 1) {
    d = P008Random::range(15, 22);
    c = P008Random::range(8, d - 3);
  } else if (rank == 2) {
    d = P008Random::range(24, 30);
    c = P008Random::range(8, total - 3);
  } else {
    // With a total of 16 and d drawn as 21, c is 19 or 20, so all three totals differ and the
    // first place is clear.
    d = P008Random::range(21, 28);
    c = P008Random::range(total + 3, d - 1);
  }
  columnTotals.assign(3, 0);
  std::vector<int> others = {d, c};
  for (int col = 1, other = 0; col <= 3; ++col)
    columnTotals[col - 1] = col == playerColumn ? total : others[other++];

  auto* firstBar =
      columns[0] ? dynamic_cast<fe::Sprite*>(columns[0]->getChildByName("data_bar")) : nullptr;
  // The first column's bar height is used for all three icons.
  const float h = firstBar ? firstBar->getContentSize().height : 0;
  for (int col = 0; col < 3; ++col) {
    const int value = columnTotals[col];
    // A tenth of a second per point: 24 points take 2.4 seconds, fill 80 percent and lift the icon
    // by 0.8 of the bar height, so bar, icon and number rise together.
    const float seconds = value * 0.1f;
    progressTo(scoreBars[col], seconds, 100.0f * value / kMaxTotal);
    if (!columns[col]) continue;
    if (fe::Node* icon = columns[col]->getChildByName("pet_ico"))
      icon->runAction(fe::MoveBy::create(seconds, Vec2(0, h * value / kMaxTotal)));
    if (auto* label = dynamic_cast<fe::Label*>(columns[col]->getChildByName("score")))
      labelNumUpdateUp(label, value, seconds);
  }
  const int most = *std::max_element(columnTotals.begin(), columnTotals.end());
  Common::sound.play("Common:num");
  // Stops the counting sound 0.1 seconds after the tallest bar is full.
  after(this, (most + 1) * 0.1f, [] { Common::sound.stop("Common:num"); });
  // The longest rise, 30 points, takes 3 seconds, so the bars are at rest when their percentages
  // are read.
  after(this, 3.5f, [this] { settlementRankZhuPosChange(); });
}

void P008::labelNumUpdateUp(fe::Label* label, int target, float seconds) {
  if (!label || target <= label->getTag()) return;
  label->schedule(
      [label, target](float) {
        label->setString(std::to_string(label->getTag() + 1));
        label->setTag(label->getTag() + 1);
        if (label->getTag() >= target) label->unschedule("num");
      },
      seconds / target, "num");
}

void P008::settlementRankZhuPosChange() {
  std::vector<Vec2> places;
  std::vector<float> percent;
  for (int col = 0; col < 3; ++col) {
    // All places are noted before any column moves, because the columns swap into each other's
    // spots.
    places.push_back(columns[col] ? columns[col]->getPosition() : Vec2());
    percent.push_back(scoreBars[col] ? scoreBars[col]->getPercentage() : 0);
  }
  // Stays -1 when the highest bar is shared, and then no column moves. A missing bar counts as 0.
  int best = -1;
  for (int col = 0; col < 3; ++col) {
    bool strictly = true;
    for (int other = 0; other < 3; ++other) {
      if (other != col && percent[other] >= percent[col]) strictly = false;
    }
    if (strictly) best = col;
  }
  if (best >= 0) {
    std::vector<int> rest;
    for (int col = 0; col < 3; ++col) {
      if (col != best) rest.push_back(col);
    }
    // Of the other two the higher goes left; on a tie the first in column order goes right.
    const int toLeft = percent[rest[0]] > percent[rest[1]] ? rest[0] : rest[1];
    const int toRight = toLeft == rest[0] ? rest[1] : rest[0];
    // With totals 20, 12 and 26, the third column goes to the middle, the first to the left and
    // the second to the right.
    if (columns[best]) columns[best]->runAction(fe::MoveTo::create(0.5f, places[1]));
    if (columns[toLeft]) columns[toLeft]->runAction(fe::MoveTo::create(0.5f, places[0]));
    if (columns[toRight]) columns[toRight]->runAction(fe::MoveTo::create(0.5f, places[2]));
  }
  // Leaves 0.4 seconds of rest after the half-second move.
  after(this, 0.9f, [this] {
    playSound("P008:P008_viewer");
    settlementRankGiftShow();
  });
}

// Shows all three boxes, but only the one for the player's rank flies to the centre and can be
// opened.
void P008::settlementRankGiftShow() {
  for (QMSkeletonAnimation* box : giftBoxes) {
    if (box) box->setVisible(true);
  }
  QMSkeletonAnimation* box = rank >= 1 && rank <= 3 ? giftBoxes[rank - 1] : nullptr;
  if (!box) return;
  // No clicks during the one-second flight; the callback at its end enables the box again.
  box->setEnabled(false, true);
  box->noClickMoveEffect();
  box->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::EaseSineOut::create(fe::MoveTo::create(1.0f, kGiftCentre)),
                        fe::ScaleTo::create(1.0f, 0.8f)),
      fe::CallFunc::create([this, box] {
        box->setEnabled(true, true);
        playSound("P008:P008_tech04");
      })));
  // The tag is the box's state for onGiftClick: 0 untouched, 1 shaken once, 2 opened.
  box->setTag(0);
  box->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onGiftClick(n, e); });
  box->setClickAble(true);
  auto* dim = fe::LayerColor::create(fe::Color4B(0, 0, 0, 150));
  // Starts at the world origin, which may lie elsewhere in sceneJson_'s own space.
  dim->setPosition(sceneJson_->convertToNodeSpace(Vec2()));
  sceneJson_->addChild(dim, 120);
  // The box lives inside the podium, so only a higher global order lifts it above the dimming
  // layer.
  box->setGlobalZOrder(dim->getGlobalZOrder() + 1);
}

// The first click plays aniAct and the second opens the box. State 2 is set before anything else
// starts, so further clicks can't give the prize twice.
void P008::onGiftClick(fe::Node* node, QMTouchEvent*) {
  auto* box = dynamic_cast<QMSkeletonAnimation*>(node);
  if (!box) return;
  if (box->getTag() == 0) {
    Common::sound.play("P009:P009_box");
    box->playAnimation("aniAct", false);
    box->setTag(1);
    return;
  }
  if (box->getTag() != 1) return;
  box->setTag(2);
  stopSound("P008:P008_tech04");
  box->playAnimation("aniOpen", false);
  box->setEnabled(false, true);
  Common::sound.play("Common:com_giftopen");
  after(this, 0.5f, [this, box] {
    if (fe::ParticleSystem* boom = fe::ParticleSystem::create("particles/P008_giftboom.plist")) {
      boom->setAutoRemoveOnFinish(true);
      boom->setPosition(sceneJson_->convertToNodeSpace(worldOf(box) + Vec2(0, 70)));
      // One above the box, which is itself one above the dimming layer.
      boom->setGlobalZOrder(box->getGlobalZOrder() + 1);
      sceneJson_->addChild(boom, 125);
    }
  });
  after(this, animationLength(box, "aniOpen"), [this, box] {
    // Puts the popup above the dimming layer at 120 and the burst at 125.
    if (fe::Node* popup = sceneJson_->getSubNode("get_layer")) popup->setLocalZOrder(130);
    getLayerInit(worldOf(box));
    box->setVisible(false);
  });
}

// Fills the prize popup, lets it grow, and starts the gold payout a second later. Returns early
// when the layer doesn't exist.
void P008::getLayerInit(const Vec2& world) {
  prizeLayer = sceneJson_ ? sceneJson_->getSubLayer("get_layer") : nullptr;
  if (!prizeLayer) return;
  sureButton = dynamic_cast<QMSprite*>(prizeLayer->getChildByName("sure"));
  fe::Node* one = prizeLayer->getChildByName("01");
  fe::Node* two = prizeLayer->getChildByName("02");
  fe::Node* oneIcon = one ? one->getChildByName("icon_01") : nullptr;
  fe::Node* twoGift = two ? two->getChildByName("icon_01") : nullptr;
  fe::Node* gold = two ? two->getChildByName("icon_02") : nullptr;
  // These icons only mark places; their positions are still used below while they are hidden.
  for (fe::Node* icon : {oneIcon, twoGift}) {
    if (icon) icon->setVisible(false);
  }
  prizeLayer->setScale(0.1f);
  prizeLayer->setVisible(true);
  if (sureButton) {
    sureButton->setEnabled(false, true);
    sureButton->noClickMoveEffect();
    sureButton->setOnTouchAble([](fe::Node* n, QMTouchEvent*) {
      n->runAction(fe::ScaleTo::create(0.1f, 1.05f));
      return true;
    });
    sureButton->setOnTouchEnded(
        [](fe::Node* n, QMTouchEvent*) { n->runAction(fe::ScaleTo::create(0.1f, 1.0f)); });
    sureButton->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onSureClick(n, e); });
    sureButton->setClickAble(true);
  }
  prizeLayer->runAction(fe::Sequence::create(
      fe::EaseElasticOut::create(fe::ScaleTo::create(1.2f, 1.0f)), fe::CallFunc::create([this] {
        // If leaving has begun meanwhile, the button must stay off.
        if (sureButton && !leaving) sureButton->setEnabled(true, true);
      })));

  // Rank 1 asks for gift 3, rank 2 for 2 and rank 3 for 1; any other rank gets 1.
  const int reward = rank >= 1 && rank <= 3 ? 4 - rank : 1;
  prizeGold = MainGiftManger::getInstance()->getGift(reward);
  if (auto* num = gold ? dynamic_cast<fe::Label*>(gold->getChildByName("num")) : nullptr)
    num->setString(std::to_string(prizeGold));
  std::vector<MainGiftStruct*>& waiting = MainGiftManger::getInstance()->getObtainArray();
  // With no gift waiting, the gold takes the single prize's place. One waiting gift is shown
  // beside the gold. With two or more the layout stays as it is and only gold is shown.
  if (waiting.empty()) {
    if (gold && oneIcon) gold->setPosition(gold->getParent()->convertToNodeSpace(worldOf(oneIcon)));
  } else if (waiting.size() == 1 && twoGift) {
    if (fe::Node* icon = MainGiftIconCreator::createGiftIcon(waiting.front())) {
      // The layer is at scale 0.1 here, but converting to world and back cancels that, so the icon
      // sits right at full size.
      icon->setPosition(prizeLayer->convertToNodeSpace(worldOf(twoGift)) + Vec2(0, -15));
      const fe::Size s = icon->getContentSize();
      const float side = std::max(s.width, s.height);
      // The longer side becomes 100: a 200 by 150 icon gets scale 0.5.
      if (side > 0) icon->setScale(100 / side);
      prizeLayer->addChild(icon, 20);
    }
  }
  (void)world;
  // The gold's place is read after the delay, since the layer is still tiny when this is
  // scheduled.
  after(this, 1.0f, [this, gold] {
    baseGameFinish(kGameShow, prizeGold, gold ? worldOf(gold) : Vec2(), nullptr);
  });
}

void P008::onSureClick(fe::Node*, QMTouchEvent*) {
  // The gold flight leaves by itself after its count: only one of the two ways may leave.
  if (leaving) return;
  // Set before the exit is arranged: it blocks a second click and tells the popup's growth
  // callback to leave the button off.
  leaving = true;
  if (sureButton) sureButton->setEnabled(false, true);
  // Cancels the automatic exit first, so the change to the home map below is the only one pending.
  cancelGoldFlightExit();
  delayGotoGameNumber(kGameHomeMap, 0);
}
