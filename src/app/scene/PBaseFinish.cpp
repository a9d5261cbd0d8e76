// The end of a game: the star bar and the idea bubble of the care games and dressing, the coins
// and the counting gold counter of the gold games and the dog show.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/analytics/Umeng.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGiftStruct.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/PBase.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHCreate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
// updateGoldNumber tests, restarts and stops the sound by this one key, so the three calls have to
// share it.
constexpr const char* kCountSound = "Common:num";

// A range test on the enum's order: a game whose value falls between these two takes the star bar
// and idea bubble path in baseGameFinish.
bool isCareGame(int game) {
  return game >= kGameFeeding && game <= kGameDressing;
}
// Also depends on enum order. Games in this range report their gold to the analytics and end with
// the coin flight.
bool isGoldGame(int game) {
  return game >= kGameRace && game <= kGameJumping;
}

// The search starts from 0, so a node without children, or with negative orders alone, gives 0.
// Callers add 1 to land above the present children.
int highestChildZ(fe::Node* node) {
  int z = 0;
  for (fe::Node* c : node->getChildren()) z = std::max(z, c->getLocalZOrder());
  return z;
}

float unitRandom() {
  return static_cast<float>(QMUtils::randomInt(10001)) / 10000.0f;
}
float signRandom() {
  return QMUtils::randomInt(2) == 0 ? -1.0f : 1.0f;
}

// old + gold, within 0 and the wallet's cap, never overflowing.
int64_t cappedBalance(int64_t old, int64_t gold) {
  const int64_t cap = MainGoldManager::kMaxGold;
  // Comparing with cap - gold keeps the sum from being formed when it could overflow. With a cap
  // of 100, old 95 and gold 10, 95 > 90 returns 100. A negative gold skips this test and is held
  // at 0 by the clamp below.
  if (gold > 0 && old > cap - gold) return cap;
  const int64_t sum = old + gold;
  return std::clamp<int64_t>(sum, 0, cap);
}
}  // namespace

// Records the result, advances the teaching sequence, then picks one of three endings. Care games
// go to the star bar and keep the scene open for a choice; special and gold games fly coins to the
// counter; any other game goes to the home map after one second.
void PBase::baseGameFinish(GameNumber game, int gold, const Vec2& worldPosition,
                           QMSkeletonAnimation* dog) {
  Umeng::getInstance()->gameFinish(game, isGoldGame(game) ? gold : 0);
  gold_ = gold;
  finished_ = true;
  finishedGame_ = game;
  // Care games add their unused star here, gold games in callGoldGameFinish. showGameSucceedSprite
  // reads this count and leaves straight away when it is below 1.
  if (isCareGame(game)) GameSucceedSprite::m_iUnUsedFinishNumber += 1;
  GameManager* gm = GameManager::getInstance();
  gm->addPlayedGame(GameData(game, gold, false));
  // A reference, so the erase below changes the manager's own list. With {A, B} left, A becomes
  // teachNextGame_, B stays and the step grows by one; taking the last entry also marks teaching
  // as finished.
  std::vector<GameNumber>& teach = gm->getTeachGameNumberSequene();
  if (!teach.empty()) {
    teachNextGame_ = teach.front();
    teach.erase(teach.begin());
    gm->setTeachStep(gm->getTeachStep() + 1);
    if (teach.empty()) gm->setIsTeachFinish(true);
  } else {
    teachNextGame_ = kGameHomeMap;
  }

  if (isCareGame(game)) {
    dog_ = dog;
    // Touches are blocked while the star flies; callStarMoveFinishForNormalGame lifts the cover
    // using the same order, -2.
    enableEatTouchSprite(true, -2);
    moveFinishStar();
    return;
  }
  disableBackBtn(true);
  disableNextBtn(true, true);
  if (gm->isSpecialGame(game)) {
    // A special game uses up the star progress, so both static counts start again from zero before
    // the gifts are handled.
    GameSucceedSprite::m_iLastNumber = 0;
    GameSucceedSprite::m_iUnUsedFinishNumber = 0;
    for (MainGiftStruct* gift : MainGiftManger::getInstance()->getObtainArray()) {
      if (!gift) continue;
      // A gift with its play flag set gains 5 plays; the others are marked as obtained and
      // reported to the analytics.
      if (gift->getGiftPlay()) {
        gift->addGfitPlayTimes(5);
      } else {
        gift->setObtainGift();
        Umeng::getInstance()->sendDecoAllKey();
      }
    }
    goldMoveToUI(gold, worldPosition);
  } else if (isGoldGame(game)) {
    goldMoveToUI(gold, worldPosition);
  } else {
    delayGotoGameNumber(kGameHomeMap, 1.0f);
  }
}

// Adds the star before showing the bar, so the count test in showGameSucceedSprite can pass.
// Passing false means no dark cover, and the bar's callback then does not leave the scene.
void PBase::callGoldGameFinish() {
  if (!isGoldGame(getGameNumber())) return;
  GameSucceedSprite::m_iUnUsedFinishNumber += 1;
  showGameSucceedSprite(false);
}

void PBase::addNormalGoldNumberLayer() {
  if (!isCareGame(getGameNumber())) return;
  // The counter is built on the first call and kept, while the refresh below runs on later calls
  // too, so calling this again brings the number up to date with the wallet.
  if (!goldLayer_) {
    goldLayer_ = GoldNumberLayer::create();
    if (!goldLayer_) return;
    const fe::Size s = goldLayer_->getContentSize();
    goldLayer_->setPosition(Vec2(origin_.x + designSize_.width - 20 - s.width,
                                 origin_.y + designSize_.height - 20 - 1.23f * s.height));
    topLayer_->addChild(goldLayer_, 50);
  }
  goldLayer_->refreshGoldNumber(GoldNumberLayer::kReadWallet);
}

// The shared way out. The bubble's game is the target if the bubble is marked as clicked,
// otherwise the home map. Calling it again during the one second wait changes the target and does
// not queue a second switch.
void PBase::jumpGame() {
  const GameNumber target = bubble_ && bubble_->getIsClickEnterGame()
                                ? static_cast<GameNumber>(bubble_->getJumpGameIndex())
                                : kGameHomeMap;
  delayGotoGameNumber(target, 1.0f);
}

// --- Star bar ---

void PBase::autoCreateGameFinsihSprite(const std::function<void()>& finish) {
  fe::Node* layer = finishLayer();
  if (!succeedSprite_) {
    succeedSprite_ = GameSucceedSprite::create();
    if (!succeedSprite_) return;
    layer->addChild(succeedSprite_, highestChildZ(layer) + 1);
  }
  // The bar is reused between the first star and the bubble's exit, so the callback is replaced on
  // each call; otherwise the earlier ending would still be attached.
  succeedSprite_->setFinishCallback(finish);
}

// Parks the bar off the left edge and saves that place, which the slide out later returns to.
// Callers then slide it in themselves.
void PBase::placeSucceedSprite(const std::function<void()>& finish) {
  autoCreateGameFinsihSprite(finish);
  if (!succeedSprite_) return;
  fe::Node* parent = succeedSprite_->getParent();
  const Vec2 o = parent->convertToNodeSpace(origin_);
  const fe::Size s = succeedSprite_->getContentSize();
  // Adding the top layer's shift from its saved position keeps the bar in line with the other top
  // widgets. With a design height of 768, a bar 100 high and a layer moved by -60, y is 768 - 50 -
  // 20 - 60 = 638 above the origin.
  float y = o.y + designSize_.height - s.height * 0.5f - 20 +
            (topLayer_->getPositionY() - topLayer_->getSavedPosition().y);
  // A visible back button pushes the bar below it: a button 80 high takes 100 off y.
  if (backBtn_ && backBtn_->isVisible()) y -= backBtn_->getContentSize().height + 20;
  // A slide still running would overwrite the position set next, so it is stopped first.
  succeedSprite_->stopAllActions();
  succeedSprite_->setPosition(Vec2(o.x - s.width, y));
  succeedSprite_->saveCurrentPosition();
}

// Needs the bar to exist, because star and tail become its siblings: tail one order above it, star
// two above. Both are kept for later calls.
void PBase::autoCreateFinishStar() {
  if (!succeedSprite_) return;
  fe::Node* parent = succeedSprite_->getParent();
  const int z = succeedSprite_->getLocalZOrder();
  if (!star_) {
    star_ = QMSprite::create("game/P032_main/star.png");
    if (star_) parent->addChild(star_, z + 2);
  }
  if (!starParticle_) {
    starParticle_ = fe::ParticleSystemQuad::create("particles/com_tail.plist");
    if (starParticle_) parent->addChild(starParticle_, z + 1);
  }
  // The star follows the tail, so moveFinishStar has to animate the tail alone.
  if (star_ && starParticle_) star_->followNode(starParticle_, Vec2(), true, true);
}

// Slides the bar in while a star jumps to the middle of the scene, then starts the bar's add
// action. The callback given to the bar continues with the dog and the Finish button.
void PBase::moveFinishStar() {
  placeSucceedSprite([this] { callStarMoveFinishForNormalGame(); });
  // Without a bar its callback could not run, so the next step is called directly; otherwise the
  // touch cover would stay on.
  if (!succeedSprite_) {
    callStarMoveFinishForNormalGame();
    return;
  }
  const fe::Size s = succeedSprite_->getContentSize();
  const Vec2 o = succeedSprite_->getParent()->convertToNodeSpace(origin_);
  succeedSprite_->runAction(fe::EaseBackOut::create(fe::MoveTo::create(
      succeedSlideTime_, Vec2(o.x + s.width * 0.5f + 20, succeedSprite_->getPositionY()))));
  autoCreateFinishStar();
  // The tail leads when it could be created, otherwise the star flies alone. With neither, the add
  // action starts at once.
  fe::Node* flyer =
      starParticle_ ? static_cast<fe::Node*>(starParticle_) : static_cast<fe::Node*>(star_);
  GameSucceedSprite* bar = succeedSprite_;
  if (!flyer) {
    bar->runAddAction();
    return;
  }
  fe::Node* space = flyer->getParent();
  Vec2 start = space->convertToNodeSpace(getFinishStarActionBeginWPos());
  const Vec2 centre = space->convertToNodeSpace(Vec2(sceneRect_.getMidX(), sceneRect_.getMidY()));
  const int game = getGameNumber();
  if ((game == kGameWashing || game == kGameGrooming) && dog_) {
    // The star leaves from the dog (its head when grooming) and lands in the middle.
    Vec2 from = dog_->getPositionWorld();
    // The bone is looked up first, so a skeleton without a head still sends the star from its own
    // position.
    if (game == kGameGrooming && dog_->findBone("head")) from = dog_->getBoneWorldPosition("head");
    start = space->convertToNodeSpace(from);
  }
  flyer->setPosition(start);
  if (star_) {
    star_->setVisible(true);
    star_->setPosition(start);
  }
  // The landing step stops the system, so a reused tail has to be restarted before it emits again.
  if (starParticle_) starParticle_->resetSystem();
  QMSprite* star = star_;
  fe::ParticleSystem* tail = starParticle_;
  flyer->runAction(fe::Sequence::create(fe::JumpTo::create(0.5f, centre, 200, 1),
                                        fe::CallFunc::create([star, tail, bar] {
                                          if (tail) tail->stopSystem();
                                          if (star) star->setVisible(false);
                                          bar->runAddAction();
                                        })));
}

// Runs after the star bar: frees touches, lets the dog think with a suggestion bubble, sends the
// bar away and adds the Finish button. A missing dog costs the bubble and the animation, but the
// button still appears.
void PBase::callStarMoveFinishForNormalGame() {
  enableEatTouchSprite(false, -2);
  GameManager* gm = GameManager::getInstance();
  // The special game takes precedence once it can be entered; otherwise a normal game is
  // recommended on the basis of the current one.
  const int suggestion = gm->canEnterSpecialGame()
                             ? gm->getSpecialGameNumber()
                             : gm->getRecommendNormalGameForOther(getGameNumber(), getGameNumber());
  if (dog_ && dog_->getParent()) {
    bubble_ = JumpGameBubble::create(suggestion);
    if (bubble_) {
      fe::Node* parent = dog_->getParent();
      parent->addChild(bubble_, dog_->getLocalZOrder() + 1);
      bubble_->setBeforeJumpGameCall([this] { beforeJumpBubbleJumpGameCall(); });
      // Cancels the parent's scale so the bubble keeps its own size: a parent at 0.5 gives the
      // bubble 2. Zero is excluded because of the division.
      if (parent->getScaleX() != 1 && parent->getScaleX() != 0) {
        bubble_->setScale(1 / parent->getScaleX());
      }
      dog_->bindNodeToBone(bubble_, "glasses", Vec2(175, 85), false);
    }
    dog_->stopAllAnimation();
    // Set before the animation starts, so the end of aniThink01 reaches onFinishRoleComplete,
    // which brings up the bubble.
    dog_->setCompleteListener([this](int track, int loops) { onFinishRoleComplete(track, loops); });
    dog_->playAnimation("aniThink01", false);
  } else {
    FE_LOGW("Fennory", "PBase: the game ended without a dog, Finish only");
  }
  if (succeedSprite_) {
    succeedSprite_->runAction(fe::Sequence::create(
        fe::DelayTime::create(1.0f),
        fe::EaseBackIn::create(fe::MoveTo::create(0.8f, succeedSprite_->getSavedPosition()))));
  }
  addFinishGameButton();
}

// Loops by hand, since the animations are played without looping. aniThink01 leads into
// aniThink02, which then repeats; any other animation leads into aniIdle, which repeats too.
void PBase::onFinishRoleComplete(int track, int) {
  if (!dog_) return;
  const std::string name = dog_->getAnimationName(track);
  if (name == "aniThink01" || name == "aniThink02") {
    dog_->playAnimation("aniThink02", false);
    // Limited to the end of aniThink01, so the repeats of aniThink02 do not start the bubble
    // again.
    if (name == "aniThink01") visibleJumpGameBubbleAndFinishButton();
  } else {
    dog_->playAnimation("aniIdle", false);
  }
}

void PBase::visibleJumpGameBubbleAndFinishButton() {
  if (bubble_) bubble_->startShow([this] { beforeJumpHideBubbleFinish(); });
}

// Cuts aniThink02 short; from then on onFinishRoleComplete keeps aniIdle going.
void PBase::roleFinishPlayIdle(bool hideBubble) {
  if (hideBubble) disableJumpGameBubble();
  if (dog_ && dog_->getPlayingAnimationName(0) == "aniThink02")
    dog_->playAnimation("aniIdle", false);
}

// Does nothing while the dog is already thinking. Otherwise it begins with aniThink01, whose end
// starts the bubble again through onFinishRoleComplete.
void PBase::roleFinshPlayThinking() {
  if (!dog_) return;
  const std::string name = dog_->getPlayingAnimationName(0);
  if (name != "aniThink01" && name != "aniThink02") dog_->playAnimation("aniThink01", false);
}

// Called by the bubble before its jump. The cover, placed above the highest child, and the
// disabled buttons keep a second choice from competing with the jump.
void PBase::beforeJumpBubbleJumpGameCall() {
  enableEatTouchSprite(true, highestChildZ(finishLayer()) + 1);
  disableBackBtn(true);
  disableFinishGameButton(true);
}

void PBase::disableJumpGameBubble() {
  // Leaves alone a bubble that is already animating or whose icon is hidden, so repeated calls do
  // not replay aniOut.
  if (!bubble_ || bubble_->getIsRunVisibleAnimation()) return;
  QMSprite* icon = bubble_->getGameSprite();
  if (!icon || !icon->isVisible()) return;
  bubble_->setIsNormalOut(true);
  icon->setEnabled(false, true);
  icon->setVisible(false);
  bubble_->playAnimation("aniOut", false);
  bubble_->setIsRunVisibleAnimation(true);
}

void PBase::beforeJumpHideBubbleFinish() {
  showGameSucceedSprite(true);
}

// With no unused star it goes straight to jumpGame. Otherwise the bar slides in and starts its add
// action after arriving, as no star flies here.
void PBase::showGameSucceedSprite(bool withCover) {
  if (GameSucceedSprite::m_iUnUsedFinishNumber < 1) {
    jumpGame();
    return;
  }
  if (withCover) {
    VHCreate::corver(finishLayer(), 900, true, fe::Color3B(0, 0, 0), 180, true);
  }
  // From the bubble a left-over star still goes on the bar, and then the scene leaves.
  const bool leaveAfter = withCover;
  placeSucceedSprite([this, leaveAfter] {
    callGameSucceedSpriteFinish();
    if (leaveAfter) {
      // The 1.8 seconds match the bar's way out, 1.0 of waiting plus 0.8 of sliding. jumpGame then
      // adds its own second, so the switch comes about 2.8 seconds after the callback.
      runAction(fe::Sequence::create(fe::DelayTime::create(1.8f),
                                     fe::CallFunc::create([this] { jumpGame(); })));
    }
  });
  if (!succeedSprite_) return;
  const fe::Size s = succeedSprite_->getContentSize();
  const Vec2 o = succeedSprite_->getParent()->convertToNodeSpace(origin_);
  GameSucceedSprite* bar = succeedSprite_;
  bar->runAction(fe::Sequence::create(
      fe::EaseBackOut::create(fe::MoveTo::create(
          succeedSlideTime_, Vec2(o.x + s.width * 0.5f + 20, bar->getPositionY()))),
      fe::CallFunc::create([bar] { bar->runAddAction(); })));
}

// Relies on the off-screen place that placeSucceedSprite saved.
void PBase::callGameSucceedSpriteFinish() {
  if (!succeedSprite_) return;
  succeedSprite_->runAction(fe::Sequence::create(
      fe::DelayTime::create(1.0f),
      fe::EaseBackIn::create(fe::MoveTo::create(0.8f, succeedSprite_->getSavedPosition()))));
}

// --- Finish button ---

void PBase::addFinishGameButton() {
  if (finishBtn_) return;
  finishBtn_ = QMButton::create("game/common/complete.png");
  if (!finishBtn_) return;
  // This counter is built just to measure its width and is not added to any node. The button keeps
  // that room free on its right.
  GoldNumberLayer* probe = GoldNumberLayer::create();
  const float counterWidth = probe ? probe->getContentSize().width : 0;
  const fe::Size s = finishBtn_->getContentSize();
  finishBtn_->setAnchorPoint(Vec2(0.5f, 0.5f));
  // With origin 0, design width 1363, a button 100 wide and a counter 200 wide, x is 1363 - 40 -
  // 50 - 200 + 10 = 1083.
  finishBtn_->setPosition(
      Vec2(origin_.x + designSize_.width - 40 - s.width * 0.5f - counterWidth + 10,
           origin_.y + designSize_.height - 20 - s.height * 0.5f));
  finishBtn_->saveCurrentPosition();
  finishBtn_->setTouchSwallowsTouches(true);
  finishBtn_->noClickMoveEffect();
  // The handlers forward to virtual methods, so a scene changes the button's behaviour by
  // overriding them.
  finishBtn_->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onBtnFinishTouchAble(n, e); });
  finishBtn_->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onBtnFinishGameWillMoveTo(n, e); });
  finishBtn_->setOnTouchEnded(
      [this](fe::Node* n, QMTouchEvent* e) { onBtnFinishGameTouchEnd(n, e); });
  finishBtn_->setUserTag(0);
  topLayer_->addChild(finishBtn_, 50);
  finishBtn_->saveCurrentProperties();
  VHAction::breathe(finishBtn_, 1.05f, 0.95f, 2.0f);
}

void PBase::enableFinishGameButton() {
  if (!finishBtn_) {
    addFinishGameButton();
    return;
  }
  // Ends an earlier breathing action before a new one starts below, so two never drive the scale
  // together.
  finishBtn_->stopAllActions();
  finishBtn_->setOpacity(255);
  finishBtn_->setVisible(true);
  finishBtn_->setEnabled(true, true);
  VHAction::breathe(finishBtn_, 1.05f, 0.95f, 2.0f);
}

// The argument is ignored: the button disappears at once, without a fade.
void PBase::disableFinishGameButton(bool) {
  if (!finishBtn_) return;
  finishBtn_->stopAllActions();
  finishBtn_->setEnabled(false, true);
  finishBtn_->setVisible(false);
}

bool PBase::onBtnFinishTouchAble(fe::Node*, QMTouchEvent*) {
  // Breathing also drives the scale and would fight the press effect.
  finishBtn_->stopAllActions();
  finishBtn_->runAction(fe::ScaleTo::create(0.1f, 1.15f));
  return true;
}

void PBase::onBtnFinishGameTouchEnd(fe::Node*, QMTouchEvent*) {
  // A touch that does not count as a click just shrinks the button back. For a click, input is
  // blocked before the dog and bubble change, and the switch is requested last.
  if (finishBtn_->isClick()) {
    Common::sound.play("Common:button02");
    enableEatTouchSprite(true, highestChildZ(finishLayer()) + 1);
    disableFinishGameButton(true);
    disableBackBtn(true);
    roleFinishPlayIdle(true);
    btnFinishGameSecondClickFun();
  }
  finishBtn_->stopAllActions();
  finishBtn_->runAction(fe::ScaleTo::create(0.1f, 1));
}

void PBase::btnFinishGameFristClickFun() {
  // With no gold the coin flight is skipped, so the far-off position is not used as a starting
  // point.
  baseGameFinish(getGameNumber(), 0, Vec2(-9999, -9999), nullptr);
}

void PBase::btnFinishGameSecondClickFun() {
  // After a click on the button the bubble is already on its way out, and this call returns early.
  // It matters when a scene calls this method directly.
  disableJumpGameBubble();
  // Marks the suggestion as chosen, so jumpGame goes to the bubble's game. Without a bubble it
  // goes to the home map.
  if (bubble_) bubble_->setIsClickEnterGame(true);
  jumpGame();
}

// --- Gold flight ---

Vec2 PBase::goldCounterTarget() {
  fe::Node* layer = finishLayer();
  const Vec2 corner = layer->convertToNodeSpace(Vec2(sceneRect_.getMaxX(), sceneRect_.getMaxY()));
  return corner + Vec2(-20, -20) + getTopOrBottomLayerOffset(true);
}

// Pays the gold first, then plays the show: the counter drops in, ten coins fly to it and the
// number counts up. Less than 1 gold skips all of it and leaves.
void PBase::goldMoveToUI(int gold, Vec2 worldPosition) {
  if (gold < 1) {
    jumpGame();
    return;
  }
  MainGoldManager* wallet = MainGoldManager::getInstance();
  const int64_t old = wallet->readGoldNumber();
  // Written before any animation, so the gold is kept even if the scene ends during the flight.
  // The old balance stays in goldStart_ for the counting.
  wallet->writeGoldNumber(cappedBalance(old, gold));
  goldStart_ = old;
  goldElapsed_ = 0;
  coinsDone_ = countDone_ = goldExitRun_ = false;
  fe::Node* layer = finishLayer();
  // A counter made by addNormalGoldNumberLayer hangs in the top layer; unless that is also the
  // finish layer, a new one is built here with the anchor this flight needs.
  if (!goldLayer_ || goldLayer_->getParent() != layer) {
    goldLayer_ = GoldNumberLayer::create();
    if (!goldLayer_) return;
    goldLayer_->refreshGoldNumber(old);
    goldLayer_->setIgnoreAnchorPointForPosition(false);
    goldLayer_->setAnchorPoint(Vec2(1, 1));
    layer->addChild(goldLayer_, highestChildZ(layer) + 1);
  }
  Common::sound.play("common:com_finish02");
  const Vec2 start = layer->convertToNodeSpace(worldPosition);
  coins_.clear();
  for (int i = 0; i < 10; ++i) {
    MoveToUIGold* coin = MoveToUIGold::create();
    if (!coin) continue;
    layer->addChild(coin, goldLayer_->getLocalZOrder() + QMUtils::randomInt(100));
    coin->setPosition(start + Vec2(signRandom() * unitRandom() * coin->spreadX,
                                   signRandom() * unitRandom() * coin->spreadY));
    coin->setOpacity(0);
    coin->setBeforeEnableMoveCall([this](int n) { beforeMoveOneGold(n); });
    // The last coin carries the whole amount and the others 0, so the values passed to
    // beforeMoveOneGold add up to the gold: for 50, nine zeros and one 50.
    coin->setGoldNumber(i == 9 ? gold : 0);
    coins_.push_back(coin);
  }
  const Vec2 corner = layer->convertToNodeSpace(Vec2(sceneRect_.getMaxX(), sceneRect_.getMaxY()));
  // With its anchor at the top, one height above the corner puts the counter just out of view.
  // This place is saved as the exit position.
  goldLayer_->setPosition(Vec2(corner.x - 20, corner.y + goldLayer_->getContentSize().height));
  goldLayer_->saveCurrentProperties();
  // The coins and both schedules wait until the counter has landed, so the coins have a settled
  // target.
  goldLayer_->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::MoveTo::create(1.2f, goldCounterTarget())),
      fe::CallFunc::create([this] {
        for (MoveToUIGold* coin : coins_) {
          // Staggers the coins over up to two seconds.
          const float wait = 2 * unitRandom();
          coin->fadeInDelay = wait;
          coin->runAction(fe::Sequence::create(
              fe::DelayTime::create(wait), fe::FadeIn::create(0.2f), fe::CallFunc::create([coin] {
                coin->speed = coin->minSpeed + unitRandom() * (coin->maxSpeed - coin->minSpeed);
                if (coin->getBeforeEnableMoveCall()) {
                  coin->getBeforeEnableMoveCall()(coin->getGoldNumber());
                }
                coin->setEnableMove(true);
              })));
        }
        schedule([this](float dt) { updateGoldUIAndMoveToUIGold(dt); }, "goldCoins");
        schedule([this](float dt) { updateGoldNumber(dt); }, "goldCount");
      })));
}

void PBase::updateGoldUIAndMoveToUIGold(float dt) {
  if (!goldLayer_) return;
  // An idle counter is put back each frame, so it follows a change of the top layer's offset. A
  // running move is left alone.
  if (goldLayer_->getNumberOfRunningActions() == 0) goldLayer_->setPosition(goldCounterTarget());
  bool allArrived = true;
  for (MoveToUIGold* coin : coins_) {
    if (!coin->getFinishMove()) allArrived = false;
  }
  // Coins and count finish independently; whichever ends last starts the exit. An empty coin list
  // counts as arrived.
  if (allArrived) {
    unschedule("goldCoins");
    coinsDone_ = true;
    if (countDone_) goldFlightExit();
    return;
  }
  QMSprite* icon = goldLayer_->getGold();
  for (MoveToUIGold* coin : coins_) {
    if (!coin->getEnableMove() || coin->getFinishMove()) continue;
    coin->speed = std::clamp(coin->speed + unitRandom() * 100, coin->minSpeed, coin->maxSpeed);
    fe::Node* space = coin->getParent();
    const fe::Size is = icon ? icon->getContentSize() : fe::Size();
    // The icon's centre is worked out again each frame in the coin's own space, so the coins still
    // hit a counter that has moved.
    const Vec2 target = icon ? space->convertToNodeSpace(icon->convertToWorldSpace(
                                   Vec2(is.width * 0.5f, is.height * 0.5f)))
                             : goldLayer_->getPosition();
    const Vec2 here = coin->getPosition();
    const Vec2 delta = target - here;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Limited to the distance left: at speed 600 and dt 0.02 the step is 12, but with 5 to go it
    // is 5.
    const float step = std::min(coin->speed * dt, distance);
    Vec2 next = distance > 0 ? here + delta * (step / distance) : target;
    // Never past the target on either axis.
    if ((delta.x >= 0 && next.x > target.x) || (delta.x < 0 && next.x < target.x))
      next.x = target.x;
    if ((delta.y >= 0 && next.y > target.y) || (delta.y < 0 && next.y < target.y))
      next.y = target.y;
    coin->setPosition(next);
    const Vec2 left = target - next;
    // Within 2 units the coin counts as arrived at once, and its fade runs on without holding up
    // the exit.
    if (std::sqrt(left.x * left.x + left.y * left.y) <= 2) {
      coin->setFinishMove(true);
      coin->stopAllActions();
      coin->runAction(fe::FadeOut::create(0.2f));
    }
  }
}

void PBase::updateGoldNumber(float dt) {
  // Capped at the duration, so the fraction ends at exactly 1 and the last number shown includes
  // all the gold.
  goldElapsed_ = std::min(goldElapsed_ + dt, goldDuration_);
  const float fraction = goldElapsed_ / goldDuration_;
  // Starting from 100 with 50 gold, 1.5 of 3 seconds gives 100 + 0.5 * 50 = 125.
  const float shown = static_cast<float>(goldStart_) + fraction * static_cast<float>(gold_);
  if (goldLayer_) goldLayer_->refreshGoldNumber(static_cast<long long>(shown));
  // Started again whenever it has run out, so the sound lasts as long as the count.
  if (!Common::sound.isPlaying(kCountSound)) Common::sound.play(kCountSound);
  if (fraction >= 1) {
    unschedule("goldCount");
    Common::sound.stop(kCountSound);
    countDone_ = true;
    if (coinsDone_) goldFlightExit();
  }
}

void PBase::goldFlightExit() {
  // The flag lets the exit run once per flight; goldMoveToUI clears it.
  if (goldExitRun_ || !goldLayer_) return;
  goldExitRun_ = true;
  goldLayer_->stopAllActions();
  goldLayer_->runAction(fe::Sequence::create(
      fe::DelayTime::create(0.2f), fe::MoveTo::create(0.2f, goldLayer_->getSavedPosition()),
      fe::DelayTime::create(1.5f), fe::CallFunc::create([this] {
        // Read at the end of the sequence, so a scene can still call cancelGoldFlightExit while
        // the counter is leaving.
        if (!goldExitCancelled_) jumpGame();
      })));
}
