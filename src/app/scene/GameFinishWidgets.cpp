/*
 * Builds the gold counter, the flying coin, the star bar and the idea bubble. The star bar moves
 * stars one by one from a static count of earned stars to a static count of placed ones, each
 * flight starting the next from its own end callback. The bubble is driven by its animations: the
 * end of each one decides what follows, up to loading the offered game.
 */
#include "app/scene/GameFinishWidgets.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "widgets/skeleton/QMSkeletonData.h"

using fe::Vec2;

// --- Gold counter ---

GoldNumberLayer* GoldNumberLayer::create() {
  return fe::createDefault<GoldNumberLayer>();
}

bool GoldNumberLayer::init() {
  if (!QMLayer::init()) return false;
  gold_ = QMSprite::create("game/common/gold.png");
  background_ = QMSprite::create("game/P032_main/coin_bar.png");
  // Both pictures are required, as the layout is measured from them; the label may be missing, and
  // later code checks for it.
  if (!gold_ || !background_) return false;
  const fe::Size coin = gold_->getContentSize();
  gold_->setAnchorPoint(Vec2(0, 0));
  gold_->setPosition(Vec2(0, 0));
  addChild(gold_, 5);
  background_->setAnchorPoint(Vec2(0, 0.5f));
  background_->setPosition(Vec2(0, coin.height * 0.5f));
  addChild(background_, 3);
  label_ = fe::Label::createWithTTF("0", "fonts/system.ttf", 28);
  if (label_) {
    label_->setAnchorPoint(Vec2(0.5f, 0.5f));
    label_->setColor(fe::Color3B(128, 0, 128));
    label_->setPosition(Vec2(1.6f * coin.width, coin.height * 0.5f));
    addChild(label_, 5);
  }
  // As wide as the bar and as high as the coin, on whose middle the bar and the number are
  // centred.
  setContentSize(fe::Size(background_->getContentSize().width, coin.height));
  return true;
}

void GoldNumberLayer::refreshGoldNumber(long long value) {
  // The resolved amount is what gets stored, so getGoldNum does not return the marker after a
  // wallet read.
  if (value == kReadWallet) value = MainGoldManager::getInstance()->readGoldNumber();
  goldNum_ = value;
  if (label_) label_->setString(std::to_string(value));
}

// --- Flying coin ---

MoveToUIGold* MoveToUIGold::create() {
  auto* coin = new MoveToUIGold();
  if (coin->initWithFile("game/common/gold.png", true)) {
    coin->autorelease();
    return coin;
  }
  delete coin;
  return nullptr;
}

// --- Star bar ---

int GameSucceedSprite::m_iUnUsedFinishNumber = 0;
// Being static, the count outlives the scene: a new bar starts with the stars already placed.
int GameSucceedSprite::m_iLastNumber = 0;

GameSucceedSprite* GameSucceedSprite::create() {
  return fe::createDefault<GameSucceedSprite>();
}

bool GameSucceedSprite::init() {
  if (!QMSprite::initWithFile("game/P032_main/star_bar_off.png", true)) return false;
  label_ = fe::Label::createWithTTF("0/3", "fonts/system.ttf", 30);
  if (label_) {
    label_->setAnchorPoint(Vec2(0.5f, 0.5f));
    label_->setPosition(Vec2(116.82f, 38.91f));
    addChild(label_, 5);
  }
  // Shows the placed stars in place of the label's initial "0/3", whose limit may differ from the
  // current one.
  refershGameNumber(-9999);
  refershBG();
  return true;
}

int GameSucceedSprite::threshold() const {
  GameManager* gm = GameManager::getInstance();
  // Until the teaching is finished a single star fills the bar; afterwards the game manager sets
  // the number.
  return gm->getIsTeachFinish() ? gm->getRecommendSpecialTime() : 1;
}

void GameSucceedSprite::refershBG() {
  setTexture(m_iLastNumber >= threshold() ? "game/P032_main/star_bar_on.png"
                                          : "game/P032_main/star_bar_off.png");
}

void GameSucceedSprite::refershGameNumber(int n) {
  if (n == -9999) n = m_iLastNumber;
  const int limit = threshold();
  // The shown count stops at the limit: 4 stars with a limit of 3 read "3/3".
  if (label_) label_->setString(std::to_string(std::min(n, limit)) + "/" + std::to_string(limit));
}

void GameSucceedSprite::runAddAction() {
  // With no star waiting, the callback comes at once, without a flight.
  if (m_iUnUsedFinishNumber <= 0 && finishCallback_) {
    finishCallback_();
    return;
  }
  onceAdd();
}

void GameSucceedSprite::onceAdd() {
  fe::Director* d = fe::Director::instance();
  // The star flies as a child of the bar, so the middle of the screen is converted to the bar's
  // own coordinates.
  const Vec2 centre =
      convertToNodeSpace(d->getVisibleOrigin() +
                         Vec2(d->getVisibleSize().width * 0.5f, d->getVisibleSize().height * 0.5f));
  fe::ParticleSystem* tail = fe::ParticleSystemQuad::create("particles/com_tail.plist");
  QMSprite* star = QMSprite::create("game/P032_main/star.png");
  // The particle tail leads and the star follows it; without a tail the star flies itself.
  fe::Node* mover = tail ? static_cast<fe::Node*>(tail) : static_cast<fe::Node*>(star);
  if (!mover) {
    FE_LOGW("Fennory", "GameSucceedSprite: no star to fly");
    return;
  }
  if (tail) {
    tail->setPosition(centre);
    addChild(tail, 1);
  }
  if (star) {
    star->setPosition(centre);
    addChild(star, 2);
    if (tail) star->followNode(tail, Vec2(), true, true);
  }
  // Holds a reference so that the star still exists when the flight's callback looks at it.
  fe::RefPtr<fe::Node> keepStar(star);
  mover->runAction(fe::Sequence::create(
      fe::MoveTo::create(0.8f, starSlot()), fe::CallFunc::create([this, tail, keepStar] {
        Common::sound.play("P001:P001_particles");
        if (auto* s = dynamic_cast<QMSprite*>(keepStar.get())) {
          // Ends the following before the tail, which the star was tied to, is removed.
          s->followNode(nullptr);
          if (s->getParent()) s->removeFromParent();
        }
        if (tail) {
          // Emission stops now, but the tail stays for a second so that particles already in the
          // air can fade.
          tail->stopSystem();
          tail->setAutoRemoveOnFinish(true);
          tail->runAction(
              fe::Sequence::create(fe::DelayTime::create(1.0f), fe::RemoveSelf::create()));
        }
        // The counts change only on landing, and before the label and picture are refreshed, since
        // both read them.
        m_iUnUsedFinishNumber -= 1;
        m_iLastNumber += 1;
        refershGameNumber(-9999);
        refershBG();
        // With 1 star placed, 3 waiting and a limit of 3, two flights fill the bar; the third star
        // stays in the waiting count and the callback runs.
        if (m_iLastNumber < threshold() && m_iUnUsedFinishNumber > 0) {
          onceAdd();
        } else if (finishCallback_) {
          finishCallback_();
        }
      })));
}

// --- Idea bubble ---

JumpGameBubble* JumpGameBubble::create(int game) {
  QMSkeletonData* data = QMSkeletonDataCache::getInstance()->addSkeletonData(
      std::string(kSkeleton) + ".json", std::string(kSkeleton) + ".atlas");
  if (!data) return nullptr;
  auto* bubble = new JumpGameBubble();
  if (bubble->initWithCachedData(data) && bubble->setUpBubble(game)) {
    bubble->autorelease();
    return bubble;
  }
  delete bubble;
  return nullptr;
}

bool JumpGameBubble::setUpBubble(int game) {
  jumpGame_ = game;
  char file[64];
  // Game 7 loads "gameico07.png". If the picture is missing, the bubble is still made, but without
  // an icon to tap.
  std::snprintf(file, sizeof file, "game/P032_main/game_ico/gameico%02d.png", game);
  gameSprite_ = QMSprite::create(file);
  if (gameSprite_) {
    gameSprite_->setPosition(Vec2(55, 125));
    gameSprite_->setTouchSwallowsTouches(true);
    gameSprite_->noClickMoveEffect();
    gameSprite_->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onGameSpriteTouchAble(n, e); });
    gameSprite_->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onGameSpriteWillMoveTo(n, e); });
    gameSprite_->setOnTouchEnded(
        [this](fe::Node* n, QMTouchEvent* e) { onGameSpriteTouchEnd(n, e); });
    // Hidden and disabled until the entry animation has ended, so the game cannot be chosen early.
    gameSprite_->setVisible(false);
    gameSprite_->setEnabled(false, true);
    // The touch handlers scale relative to the properties saved here.
    gameSprite_->saveCurrentProperties();
    addChild(gameSprite_);
  }
  setTimeScale(0.5f);
  setCompleteListener([this](int track, int loops) { onAniamtionComplete(track, loops); });
  return true;
}

void JumpGameBubble::startShow(const std::function<void()>& touchEnd) {
  // A given callback replaces the old one even if the bubble is already showing; an empty one
  // leaves the old in place.
  if (touchEnd) touchEnd_ = touchEnd;
  // Entry and exit are covered by running_, the idle time between them by the visible icon, so a
  // repeated call does not restart the bubble.
  if (running_ || (gameSprite_ && gameSprite_->isVisible())) return;
  Common::sound.play("Common:com_idea");
  playAnimation("aniIn", false);
  running_ = true;
  Common::sound.play("common:pet01_happy");
}

// Moves the bubble from one animation to the next. "aniIn" leads to "aniIdle" and reveals the
// icon, "aniIdle" replays itself by hand, and "aniOut" ends the show.
void JumpGameBubble::onAniamtionComplete(int track, int) {
  const std::string name = getAnimationName(track);
  if (name == "aniIn") {
    playAnimation("aniIdle", false);
    if (gameSprite_) {
      gameSprite_->setVisible(true);
      gameSprite_->setEnabled(true, true);
    }
    running_ = false;
  } else if (name == "aniIdle") {
    playAnimation("aniIdle", false);
  } else if (name == "aniOut") {
    running_ = false;
    // A normal exit neither calls back nor changes scene. The flag serves for one exit, so the
    // next one acts as a choice again unless it is set anew.
    if (normalOut_) {
      normalOut_ = false;
    } else if (touchEnd_) {
      // A callback takes the place of the scene change; the bubble loads the game itself only when
      // none is set.
      touchEnd_();
    } else {
      // Copied by value, so the delayed call uses the game offered at this moment even if the
      // index is changed during the half second.
      const GameNumber target = static_cast<GameNumber>(jumpGame_);
      runAction(fe::Sequence::create(fe::DelayTime::create(0.5f), fe::CallFunc::create([target] {
                                       Loading::gotoScene(target, nullptr);
                                     })));
    }
  }
}

bool JumpGameBubble::onGameSpriteTouchAble(fe::Node*, QMTouchEvent*) {
  if (!gameSprite_) return false;
  // Stops a shrink still running from the last touch, which would work against the growth.
  gameSprite_->stopAllActions();
  gameSprite_->runAction(fe::ScaleTo::create(0.1f, gameSprite_->getSavedScale() * 1.15f));
  return true;
}

void JumpGameBubble::onGameSpriteTouchEnd(fe::Node*, QMTouchEvent*) {
  if (!gameSprite_) return;
  if (gameSprite_->isClick()) {
    // Disabled first, so a second tap during the exit cannot start the jump again.
    gameSprite_->setEnabled(false, true);
    if (beforeJump_) beforeJump_();
    clickEnter_ = true;
    gameSprite_->setVisible(false);
    // Marks the exit as running because the icon is now hidden; otherwise startShow could begin a
    // new entry over it.
    running_ = true;
    playAnimation("aniOut", false);
    Common::sound.play("common:pet01_happy");
  }
  gameSprite_->stopAllActions();
  // Also runs when the touch was no click, so an icon enlarged by the touch returns to its saved
  // size.
  gameSprite_->runAction(fe::ScaleTo::create(0.2f, gameSprite_->getSavedScale()));
}
