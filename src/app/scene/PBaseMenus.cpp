// The parts of the scene base that face the surroundings: the popup menu, the room kept for the
// banner, the more-games button, snapshots and the information dialog.
#include <string>

#include "app/scene/PBase.h"
#include "app/scene/SceneSwitch.h"
#include "app/sound/CommonSound.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerColor.h"

using fe::Vec2;

namespace {
constexpr int kBannerRepeatTag = 2547;
constexpr int kBannerMoveTag = 2548;
constexpr int kTagCamera = 109;
constexpr int kTagRate = 111;
constexpr int kTagMoreGames = 125;

float bannerHeight() {
  return QMUtils::getAdsSize('b').height;
}

void moveTagged(fe::Node* node, const Vec2& to, float seconds) {
  if (!node) return;
  node->stopActionByTag(kBannerMoveTag);
  fe::Action* move = fe::MoveTo::create(seconds, to);
  move->setTag(kBannerMoveTag);
  node->runAction(move);
}
}  // namespace

void PBase::initPopupMenu() {
  if (popupMenu_) return;
  popupMenu_ =
      ZQPopupMenu::create([this](fe::Node* n, QMTouchEvent* e) { onPopupMenuClick(n, e); });
  if (!popupMenu_) return;
  popupMenu_->setAutoCloseMenu(true);
  auto setUp = [](QMButton* b) {
    if (!b) return;
    b->setClickAniType(2);
    b->noClickMoveEffect();
  };
  setUp(popupMenu_->setMainButton("button/menu.png", origin_.x + 60, sceneRect_.getMaxY() - 60,
                                  kZQTagMenuMain, 1, nullptr, nullptr, 100, 0));
  setUp(popupMenu_->addHorizontalButton("button/home.png", kZQTagHome));
  setUp(popupMenu_->addVerticalButton("button/music_on.png", kZQTagMusic));
  setUp(popupMenu_->addVerticalButton("button/camera.png", kTagCamera));
  const std::string store = QMUtils::getPlatformStoreName();
  if (store != "Huawei_InTouch" && store != "China_Telecom" && store != "M4399" &&
      store != "VIVO" && store != "HUAWEI_GAME") {
    setUp(popupMenu_->addVerticalButton("button/rate.png", kTagRate));
  }
  popupMenu_->setMusicButtonFile("button/music_on.png", "button/music_off.png");
  popupMenu_->saveCurrentPosition();
  topLayer_->addChild(popupMenu_, 1000);
}

void PBase::onPopupMenuClick(fe::Node* node, QMTouchEvent*) {
  if (!node) return;
  switch (node->getTag()) {
    case kZQTagMenuMain:
      Common::sound.play("Common:button");
      break;
    case kZQTagHome:
    case kZQTagBack:
      Common::sound.play("Common:button");
      delayGotoGameNumber(kGameTitle, 0);
      break;
    case kTagCamera:
      if (fe::bridge::canClick("camera", 2000)) showSnapshot(nullptr);
      break;
    case kTagRate:
      showInfoDialog();
      break;
    case kTagMoreGames:
      FE_LOGD("Fennory", "PBase: more games");
      break;
    default:
      break;
  }
}

void PBase::initAdsBanner() {
  if (adBanner_) return;
  const float h = bannerHeight();
  const std::string store = QMUtils::getPlatformStoreName();
  const bool clear =
      store == "Oppo" || store == "OPPO" || QMUtils::getTavroChannel() == "HUAWEI_GAME";
  adBanner_ = fe::LayerColor::create(
      clear ? fe::Color4B(0, 0, 0, 0) : fe::Color4B(110, 110, 110, 125), winSize_.width, h);
  adBanner_->setIgnoreAnchorPointForPosition(false);
  adBanner_->setAnchorPoint(Vec2(0, 1));
  adBanner_->setPosition(Vec2(0, sceneRect_.getMaxY() + h + 5));
  addChild(adBanner_, 8000);
  bannerShown_ = false;
  refreshAdBanner(0);
  fe::Action* poll = fe::RepeatForever::create(fe::Sequence::create(
      fe::DelayTime::create(0.2f), fe::CallFunc::create([this] { refreshAdBanner(0.2f); })));
  poll->setTag(kBannerRepeatTag);
  adBanner_->runAction(poll);
}

void PBase::refreshAdBanner(float seconds) {
  if (!adBanner_) return;
  const float h = bannerHeight();
  const bool visible = QMUtils::isAdsReallyVisible();
  const bool top = QMUtils::getAdsLastPosY() == -1;
  const Vec2 hidden =
      top ? Vec2(0, sceneRect_.getMaxY() + h + 5) : Vec2(0, sceneRect_.getMinY() - 5);
  const Vec2 shown = top ? Vec2(0, sceneRect_.getMaxY()) : Vec2(0, sceneRect_.getMinY() + h);
  if (visible && !bannerShown_) {
    bannerShown_ = true;
    adBanner_->setPosition(hidden);
    moveTagged(adBanner_, shown, seconds);
    if (top) {
      moveTagged(topLayer_, topLayer_->getSavedPosition() - Vec2(0, h + 10), seconds);
    } else {
      moveTagged(bottomLayer_, bottomLayer_->getSavedPosition() + Vec2(0, h + 10), seconds);
    }
  } else if (!visible && bannerShown_) {
    bannerShown_ = false;
    moveTagged(adBanner_, hidden, seconds);
    moveTagged(topLayer_, topLayer_->getSavedPosition(), seconds);
    moveTagged(bottomLayer_, bottomLayer_->getSavedPosition(), seconds);
  }
}

void PBase::showGameAds() {
  if (QMUtils::getTavroChannel() == "GOOGLE_PLAY" || !adBanner_) return;
  if (getGameNumber() == kGameRoom) return;
  QMUtils::showAds("", 'b', 0, 0, 0, 0, 0, Vec2());
}

void PBase::showMoreGameNew() {
  const int game = getGameNumber();
  const bool google = QMUtils::getPlatformStoreName() == "GOOGLE_PLAY";
  const int h = static_cast<int>(bannerHeight());
  if (game == kGameTitle) {
    QMUtils::showMoreGameButtonNew(20, 20, 1, 1, true);
  } else if (google) {
    return;
  } else if (game == kGameHomeMap) {
    QMUtils::showMoreGameButtonNew(20, 20, 2, 2, true);
  } else if (game == 1 || game == 2 || game == 5 || game == 7) {
    QMUtils::showMoreGameButtonNew(20, 20, 1, 2, false);
  } else if (game == 3 || game == 4 || game == 8) {
    QMUtils::showMoreGameButtonNew(130, h + 20, 1, 1, false);
  } else if (game == 6) {
    QMUtils::showMoreGameButtonNew(0, 0, 1, 2, false);
  } else if (game == kGameRoom) {
    QMUtils::showMoreGameButtonNew(0, 0, 2, 1, false);
  }
}

void PBase::showSnapshot(const char*) {
  onSnapshotBefore();
  Common::sound.play("Common:camera");
  FE_LOGW("Fennory", "PBase::showSnapshot: the snapshot dialog is not available here");
  onSnapshotAfter();
  onSnapshotClosed();
}

void PBase::onSnapshotBefore() {
  if (popupMenu_) popupMenu_->setVisible(false);
  if (adBanner_) adBanner_->setVisible(false);
  QMUtils::hideAds();
  refreshAdBanner(0);
  QMUtils::hideMoreGameButton();
}

void PBase::onSnapshotClick(fe::Node* node, QMTouchEvent*) {
  if (!node) return;
  if (node->getName() == "close") {
    Common::sound.play("Common:close");
    onSnapshotClosed();
  } else {
    Common::sound.play("Common:button");
  }
}

void PBase::onSnapshotClosed() {
  if (popupMenu_) popupMenu_->setVisible(true);
  if (adBanner_) adBanner_->setVisible(true);
  showGameAds();
  showMoreGameNew();
}

void PBase::showInfoDialog() {
  Common::sound.play("Common:popup");
  FE_LOGW("Fennory", "PBase::showInfoDialog: the modal dialog is not available here");
}
