/*
 * Pays out the reward of a gift box and lets the prizes rise out of it. open() settles gold and
 * gift first and then starts the box animation, whose complete listener from init leads to
 * showPrizes; a box that cannot play goes there directly. The payment therefore does not wait for
 * the show, and the flags open_ and prizeShown_ keep a second tap or a second completion from
 * repeating anything.
 */
#include "app/scene/GameGiftBox.h"

#include <string>

#include "app/rewards/MainGiftIcon.h"
#include "app/rewards/MainGiftStruct.h"
#include "app/rewards/MainGoldManager.h"
#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr float kRise = 120;
constexpr float kRiseSeconds = 0.4f;
constexpr float kPrizeGap = 70;
}  // namespace

GameGiftBox* GameGiftBox::create(MainGiftStruct* gift, std::function<void()> opened) {
  auto* box = new GameGiftBox();
  if (box->init(gift, std::move(opened))) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

bool GameGiftBox::init(MainGiftStruct* gift, std::function<void()> opened) {
  if (!Node::init()) return false;
  gift_ = gift;
  opened_ = std::move(opened);
  box_ = QMSkeletonAnimation::createWithFile(kSkeleton, 1.0f);
  if (box_) {
    box_->setSkin(kSkin);
    addChild(box_, 1);
    box_->setCompleteListener([this](int track, int) {
      // A completion that comes before the opening, or another one after the prizes are out, is
      // ignored.
      if (track == 0 && open_ && !prizeShown_) showPrizes();
    });
  } else {
    FE_LOGW("Fennory", "GameGiftBox: no box skeleton %s", kSkeleton);
  }
  return true;
}

void GameGiftBox::open() {
  if (open_) return;
  open_ = true;
  MainGoldManager::getInstance()->addGoldNumber(kGold);
  if (gift_) {
    if (gift_->getGiftPlay()) {
      gift_->addGfitPlayTimes(kPlayTimes);
    } else {
      gift_->setObtainGift();
    }
  }
  Common::sound.play("Common:com_giftopen");
  if (box_ && box_->playAnimation("aniOpen", false)) return;
  showPrizes();
}

void GameGiftBox::showPrizes() {
  prizeShown_ = true;
  // The callback at the end may drop the last reference to the box, so one is held until this
  // method returns.
  fe::RefPtr<GameGiftBox> keep(this);
  auto rise = [this](fe::Node* prize, float x) {
    prize->setPosition(fe::Vec2(x, 0));
    prize->setScale(0);
    addChild(prize, 2);
    prize->runAction(fe::Spawn::create(
        fe::EaseBackOut::create(fe::MoveTo::create(kRiseSeconds, fe::Vec2(x, kRise))),
        fe::ScaleTo::create(kRiseSeconds, 1)));
  };
  if (gift_) {
    giftIcon_ = MainGiftIconCreator::createGiftIcon(gift_);
    if (auto* icon = dynamic_cast<MainGiftIconSprite*>(giftIcon_)) icon->addLabel(kPlayTimes);
    if (giftIcon_) rise(giftIcon_, -kPrizeGap);
  }
  if (QMSprite* coin = QMSprite::create("game/common/gold.png")) {
    if (fe::Label* amount =
            fe::Label::createWithBMFont("fonts/priceFont.fnt", "x" + std::to_string(kGold))) {
      amount->setPosition(fe::Vec2(coin->getContentSize().width * 2 / 3, 0));
      coin->addChild(amount);
    }
    goldIcon_ = coin;
    // Beside a gift icon at x -70 the coin rises at 70; alone it rises in the middle at 0.
    rise(coin, giftIcon_ ? kPrizeGap : 0);
  }
  if (auto done = opened_) done();
}
