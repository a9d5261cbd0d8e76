// The parts of the scene base that face the surroundings: the popup menu, the room kept for the
// banner, the more-games button, snapshots and the information dialog.
#include <algorithm>
#include <string>

#include "app/config/AppConfig.h"
#include "app/config/CommonTemplate.h"
#include "app/config/ConfigDataTemplate.h"
#include "app/config/ConfigLanguageSetting.h"
#include "app/config/TableLookup.h"
#include "app/debug/TestGameMenu.h"
#include "app/scene/PBase.h"
#include "app/sound/CommonSound.h"
#include "app/start/Common.h"
#include "bridge/host/ActionIds.h"
#include "bridge/screens/ZQModalDialog.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "bridge/screens/ZQSnapshotLayerJson.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsAlbum.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsScreenShot.h"
#include "widgets/utils/QMUtilsText.h"

using fe::Vec2;

namespace {
// Both tags are looked up on one node at a time, so the banner and the two layers can share the
// move tag while the banner also runs its endless poll under the other.
constexpr int kBannerRepeatTag = 2547;
constexpr int kBannerMoveTag = 2548;
constexpr int kTagCamera = 109;
constexpr int kTagRate = 111;
constexpr int kTagMoreGames = 125;
// Above the banner strip, which sits at 8000, so the overlay and watermark are drawn over whatever
// the scene shows. The dialogs go higher still.
constexpr int kSnapshotZOrder = 9000;
constexpr int kDialogZOrder = 10000;
constexpr const char* kSnapshotFile = "game/json/snapshot.json";
constexpr const char* kInfoDialogFile = "game/json/infoDialog.json";
constexpr const char* kWatermark = "appIcon.png";
// The photo album's folder for the game's snapshots.
constexpr const char* kAlbumFolder = "Fennory";

// A missing key is logged and gives an empty string, so callers carry on with empty text instead
// of stopping.
std::string configValue(const char* key) {
  CommonTemplate::InitData();
  const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem(key);
  if (!row) {
    FE_LOGW("Fennory", "no setting %s", key);
    return "";
  }
  return row->value;
}

// Shrinks the label so that it fits into `limit` (both in the label's parent's units).
void fitInto(fe::Node* label, const fe::Size& limit) {
  if (!label) return;
  const fe::Size size = label->getBoundingBox().size;
  if (size.width <= limit.width && size.height <= limit.height) return;
  // Reached when one side is too large and the other is zero; this keeps zero out of the divisions
  // below.
  if (size.width <= 0 || size.height <= 0) return;
  const float scale = label->getScale();
  // The measured size already includes the current scale, so the ratio multiplies that scale. A
  // 300x40 label at scale 0.6 with a limit of 200x50 gets min(0.4, 0.75) = 0.4, and the tighter
  // side decides.
  label->setScale(std::min(scale * limit.width / size.width, scale * limit.height / size.height));
}

float bannerHeight() {
  return Common::getAdsSize().height;
}

// Replaces a slide still under way, so two moves never pull the node to different places. Stopping
// by tag rather than stopping everything keeps the banner's poll alive, since that runs on the
// same node.
void moveTagged(fe::Node* node, const Vec2& to, float seconds) {
  if (!node) return;
  node->stopActionByTag(kBannerMoveTag);
  fe::Action* move = fe::MoveTo::create(seconds, to);
  move->setTag(kBannerMoveTag);
  node->runAction(move);
}
}  // namespace

// Builds the menu once; later calls return at the first line. The menu becomes a child of
// topLayer_, so it slides down together with that layer when a banner appears at the top.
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
  // The main button sits 60 units in from the left origin and 60 below the top edge: with a top
  // edge at 640 its y is 580.
  setUp(popupMenu_->setMainButton("button/menu.png", origin_.x + 60, sceneRect_.getMaxY() - 60,
                                  kZQTagMenuMain, 1, nullptr, nullptr, 100, 0));
  setUp(popupMenu_->addHorizontalButton("button/home.png", kZQTagHome));
  setUp(popupMenu_->addVerticalButton("button/music_on.png", kZQTagMusic));
  setUp(popupMenu_->addVerticalButton("button/camera.png", kTagCamera));
  const std::string store = QMUtils::getPlatformStoreName();
  // On these stores the menu has no rate button, and with it no way from this menu to the
  // information dialog.
  if (store != "Huawei_InTouch" && store != "China_Telecom" && store != "M4399" &&
      store != "VIVO" && store != "HUAWEI_GAME") {
    setUp(popupMenu_->addVerticalButton("button/rate.png", kTagRate));
  }
  popupMenu_->setMusicButtonFile("button/music_on.png", "button/music_off.png");
  popupMenu_->saveCurrentPosition();
  topLayer_->addChild(popupMenu_, 1000);
}

// Dispatches on the tag given to each button in initPopupMenu. A tag without a case here, such as
// that of the music button, falls through to the default and does nothing in this method.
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
      // The guard is asked before any work starts, so a tap it refuses neither hides the menu nor
      // takes a picture.
      if (fe::bridge::canClick("camera", 2000)) showSnapshot(nullptr);
      break;
    case kTagRate:
      // The rate button opens the dialog; the rating prompt itself comes from that dialog's
      // rate_us entry.
      showInfoDialog();
      break;
    case kTagMoreGames:
#ifdef DEBUG_APP
      TestGameMenu::show();
#else
      QMUtils::showMoreGameDialog(configValue("Google:THIS_APP_ID").c_str(),
                                  AppConfig::kStoreSearchUrl);
#endif
      break;
    default:
      break;
  }
}

// Creates the strip that lies behind the ad and starts the poll that keeps it in step with the
// ad's real state. A second call does nothing, so there is one strip and one poll.
void PBase::initAdsBanner() {
  if (adBanner_) return;
  const float h = bannerHeight();
  const std::string store = QMUtils::getPlatformStoreName();
  const bool clear =
      store == "Oppo" || store == "OPPO" || QMUtils::getTavroChannel() == "HUAWEI_GAME";
  adBanner_ = fe::LayerColor::create(
      clear ? fe::Color4B(0, 0, 0, 0) : fe::Color4B(110, 110, 110, 125), winSize_.width, h);
  adBanner_->setIgnoreAnchorPointForPosition(false);
  // With the anchor at the top left, y names the strip's upper edge. For a top edge at 640 and a
  // height of 90 it starts at 735, its lower edge at 645, just out of view.
  adBanner_->setAnchorPoint(Vec2(0, 1));
  adBanner_->setPosition(Vec2(0, sceneRect_.getMaxY() + h + 5));
  addChild(adBanner_, 8000);
  // Must be reset before the refresh: an ad that is already visible then counts as newly shown,
  // and the layers make room at once.
  bannerShown_ = false;
  refreshAdBanner(0);
  // The ad's visibility is asked for, not announced here, so it is checked again every 0.2
  // seconds. The action runs on the banner node and captures this, so the banner must not outlive
  // the scene base.
  fe::Action* poll = fe::RepeatForever::create(fe::Sequence::create(
      fe::DelayTime::create(0.2f), fe::CallFunc::create([this] { refreshAdBanner(0.2f); })));
  poll->setTag(kBannerRepeatTag);
  adBanner_->runAction(poll);
}

// Compares the ad's real visibility with bannerShown_ and moves things only when the two differ;
// the frequent polls in between change nothing. A last y position of -1 means the ad is at the
// top, any other value the bottom.
void PBase::refreshAdBanner(float seconds) {
  if (!adBanner_) return;
  const float h = bannerHeight();
  const bool visible = QMUtils::isAdsReallyVisible();
  const bool top = QMUtils::getAdsLastPosY() == -1;
  const Vec2 hidden =
      top ? Vec2(0, sceneRect_.getMaxY() + h + 5) : Vec2(0, sceneRect_.getMinY() - 5);
  // Example with a height of 90 and a visible range of 0 to 640: at the top the strip moves from
  // 735 to 640, at the bottom from -5 to 90, always measured at its upper edge.
  const Vec2 shown = top ? Vec2(0, sceneRect_.getMaxY()) : Vec2(0, sceneRect_.getMinY() + h);
  if (visible && !bannerShown_) {
    bannerShown_ = true;
    adBanner_->setPosition(hidden);
    moveTagged(adBanner_, shown, seconds);
    if (top) {
      // The target is computed from the saved position, not the current one, so repeated or
      // interrupted slides do not add up. A height of 90 pushes the layer 100 units, which leaves
      // a gap of 10.
      moveTagged(topLayer_, topLayer_->getSavedPosition() - Vec2(0, h + 10), seconds);
    } else {
      moveTagged(bottomLayer_, bottomLayer_->getSavedPosition() + Vec2(0, h + 10), seconds);
    }
  } else if (!visible && bannerShown_) {
    bannerShown_ = false;
    moveTagged(adBanner_, hidden, seconds);
    // Both layers go back, whichever side the ad was on, because its side is not remembered. For a
    // layer already at its saved position the move changes nothing.
    moveTagged(topLayer_, topLayer_->getSavedPosition(), seconds);
    moveTagged(bottomLayer_, bottomLayer_->getSavedPosition(), seconds);
  }
}

// Asks for the ad only once the strip exists, and not in the room scene or on the GOOGLE_PLAY
// channel. The strip itself follows later, when a refresh finds the ad visible.
void PBase::showGameAds() {
  if (QMUtils::getTavroChannel() == "GOOGLE_PLAY" || !adBanner_) return;
  if (getGameNumber() == kGameRoom) return;
  Common::showAds(true);
}

void PBase::showMoreGameNew() {
  const int game = getGameNumber();
  const bool google = QMUtils::getPlatformStoreName() == "GOOGLE_PLAY";
  const int h = static_cast<int>(bannerHeight());
  // The title is tested before the store, so it gets the button on every store; on GOOGLE_PLAY all
  // other scenes end at the next branch. Numbers that match no branch leave the button as it is.
  if (game == kGameTitle) {
    QMUtils::showMoreGameButtonNew(20, 20, 1, 1, true);
  } else if (google) {
    return;
  } else if (game == kGameHomeMap) {
    QMUtils::showMoreGameButtonNew(20, 20, 2, 2, true);
  } else if (game == 1 || game == 2 || game == 5 || game == 7) {
    QMUtils::showMoreGameButtonNew(20, 20, 1, 2, false);
  } else if (game == 3 || game == 4 || game == 8) {
    // The second offset grows with the banner height so that the button clears it: a height of 90
    // gives 110.
    QMUtils::showMoreGameButtonNew(130, h + 20, 1, 1, false);
  } else if (game == 6) {
    QMUtils::showMoreGameButtonNew(0, 0, 1, 2, false);
  } else if (game == kGameRoom) {
    QMUtils::showMoreGameButtonNew(0, 0, 2, 1, false);
  }
}

// Hides the surroundings, adds the overlay and watermark, captures, removes both again and then
// opens the dialog on the picture. A null or empty overlay name means a picture with the watermark
// alone.
void PBase::showSnapshot(const char* overlay) {
  onSnapshotBefore();
  Common::sound.play("Common:camera");
  // The whole scene is captured when this node is in one; otherwise the node itself stands in. The
  // dialog is later attached to the same node.
  fe::Node* captured = getScene() ? static_cast<fe::Node*>(getScene()) : this;

  QMSprite* cover = nullptr;
  if (overlay && *overlay) {
    cover = QMSprite::create(overlay);
    // The width check guards the division below, which stretches the overlay to the design width:
    // an image 640 wide on a design of 1280 is scaled by 2. An overlay without width is not added.
    if (cover && cover->getContentSize().width > 0) {
      cover->setScale(designSize_.width / cover->getContentSize().width);
      cover->setAnchorPoint(Vec2(0, 0));
      cover->setPosition(origin_);
      addChild(cover, kSnapshotZOrder);
    }
  }
  QMSprite* mark = QMSprite::create(kWatermark);
  if (mark) {
    mark->setScale(TO_SCALE_HEIGHT);
    mark->setAnchorPoint(Vec2(1, 0));
    mark->setPosition(Vec2(sceneRect_.getMaxX() - 20, origin_.y + 20));
    addChild(mark, kSnapshotZOrder);
  }

  fe::Texture2D* picture = QMUtils::captureScreen(captured, true);
  // A failed capture and an unreadable layout both leave dialog null, so one check further down
  // covers both.
  ZQSnapshotLayerJson* dialog =
      picture ? ZQSnapshotLayerJson::snapShow(kSnapshotFile, picture, captured, kDialogZOrder)
              : nullptr;

  // Only the captured picture keeps the watermark and the overlay.
  if (mark) mark->removeFromParent();
  if (cover) {
    // The texture pointer is fetched first because removing the sprite may destroy it. Dropping
    // the cache entry afterwards keeps the full-width overlay from staying in the cache after its
    // single use.
    fe::Texture2D* texture = cover->getTexture();
    cover->removeFromParent();
    if (texture) fe::TextureCache::instance().removeTexture(texture);
  }

  if (!dialog) {
    FE_LOGW("Fennory", "PBase::showSnapshot: no snapshot dialog (%s)", kSnapshotFile);
    // Without a dialog there is no close button to end the snapshot, so both closing hooks run
    // here; otherwise the menu, the banner and the ads would stay hidden.
    onSnapshotAfter();
    onSnapshotClosed();
    return;
  }
  dialog->setOnButtonClick([this](fe::Node* n, QMTouchEvent* e) { onSnapshotClick(n, e); });
  dialog->setButtonLabelString("text1", TableLookup::read_message("snapshot:share"));
  dialog->setButtonLabelString("text2", TableLookup::read_message("snapshot:email"));
  dialog->setButtonLabelString("text3", TableLookup::read_message("snapshot:photos"));
  onSnapshotAfter();
}

void PBase::onSnapshotBefore() {
  if (popupMenu_) popupMenu_->setVisible(false);
  if (adBanner_) adBanner_->setVisible(false);
  QMUtils::hideAds();
  // Runs after hideAds so that, if the ad now reports itself hidden, the layers return to their
  // saved positions with no slide time. What this method hides is brought back by
  // onSnapshotClosed.
  refreshAdBanner(0);
  QMUtils::hideMoreGameButton();
}

void PBase::onSnapshotClick(fe::Node* node, QMTouchEvent*) {
  if (!node) return;
  const std::string& name = node->getName();
  if (name == "button1") {
    Common::sound.play("Common:button");
    // The picture is written to a file first, since sharing works on its path.
    const std::string path = QMUtils::saveLastScreenShot(true, false);
    QMUtils::sharePhoto(path.c_str(), "", AppConfig::kShareTargetAppId);
  } else if (name == "button2") {
    Common::sound.play("Common:button");
    std::string mail = configValue("Google:EMAIL_SHARE");
    // The store link fills the placeholder before the path is appended, so the path is never
    // searched for %s. A template "See %s " with link L and path P becomes "See L P".
    QMUtils::replaceAll(mail, "%s", configValue("Google:THIS_APP_STORE_URL_LONG").c_str());
    mail += QMUtils::saveLastScreenShot(true, false);
    QMUtils::callaction_void(fe::bridge::action::kSendMail, mail.c_str());
  } else if (name == "button3") {
    if (!fe::bridge::canClick("photos", 2000)) return;
    Common::sound.play("Common:button");
    QMUtils::saveLastScreenShotToSystemAlbum(kAlbumFolder, true, false);
  } else if (name == "close") {
    Common::sound.play("Common:close");
    // The other buttons leave the snapshot state as it is; this branch alone restores the
    // surroundings.
    onSnapshotClosed();
  }
}

void PBase::onSnapshotClosed() {
  if (popupMenu_) popupMenu_->setVisible(true);
  if (adBanner_) adBanner_->setVisible(true);
  // Both this call and showMoreGameNew apply their own store and scene conditions again, so
  // closing a snapshot does not bring up an ad or button that the scene would not show anyway.
  showGameAds();
  Common::showChartBoost(0, true, false);
  showMoreGameNew();
}

void PBase::showInfoDialog() {
  Common::sound.play("Common:popup");
  QMLayerJson* layout = QMLayerJson::create(kInfoDialogFile);
  if (!layout) {
    FE_LOGW("Fennory", "PBase::showInfoDialog: cannot read %s", kInfoDialogFile);
    return;
  }
  layout->setIgnoreAnchorPointForPosition(false);
  layout->setAnchorPoint(Vec2(0.5f, 0.5f));
  layout->setPosition(Vec2(winSize_.width / 2, winSize_.height / 2));

  struct Entry {
    const char* node;
    const char* message;
  };
  const Entry entries[] = {
      {"contact_us", "info:contact_us"}, {"like_us", "info:like_us"}, {"rate_us", "info:rate_us"}};
  fe::Node* limit = layout->getSubNode("text_limited");
  for (const Entry& e : entries) {
    fe::Node* entry = layout->getSubNode(e.node);
    auto* label = entry ? dynamic_cast<fe::Label*>(entry->getChildByName("text")) : nullptr;
    if (!label) continue;
    // The text is set before fitting because the label's size depends on the translated string. If
    // the layout has no text_limited node, the label keeps its scale.
    label->setString(TableLookup::read_message(e.message));
    if (limit) fitInto(label, limit->getBoundingBox().size);
  }

  ZQModalDialog* dialog = ZQModalDialog::create(layout, true);
  if (!dialog) return;
  // The handler is stored in the layout that the dialog shows. A weak reference keeps it from
  // holding the dialog alive, and get() gives null once the dialog is gone.
  fe::WeakRef<ZQModalDialog> weak(dialog);
  auto onClick = [this, weak](fe::Node* node, QMTouchEvent*) {
    if (!node) return;
    const std::string& name = node->getName();
    if (name == "close") {
      Common::sound.play("Common:close");
      if (ZQModalDialog* d = weak.get()) d->close(-1);
    } else if (name == "like_us") {
      Common::sound.play("Common:button");
      const bool chinese =
          ConfigLanguageSetting::instance()->getCurLanguage() == ConfigLanguageSetting::kChinese;
      QMUtils::openURL(chinese ? AppConfig::kShortVideoPageUrl : AppConfig::kSocialPageUrl, false);
    } else if (name == "contact_us") {
      Common::sound.play("Common:button");
      // The configured mail text comes first and the app version, asked from the host, is appended
      // to it.
      const std::string mail = configValue("Google:EMAIL_FEEDBACK") +
                               QMUtils::callaction_retstr(fe::bridge::action::kAppVersion, "");
      QMUtils::callaction_void(fe::bridge::action::kSendMail, mail.c_str());
    } else if (name == "rate_us") {
      Common::sound.play("Common:button");
      QMUtils::promptForRating(nullptr, "", Common::storePageLink().c_str(), false);
    }
  };
  for (const char* name : {"close", "like_us", "contact_us", "rate_us"}) {
    layout->setSubNodeOnClick(name, onClick, -1, 0, true);
  }
  if (fe::Node* close = layout->getSubNode("close")) close->setTag(kZQTagBack);

  // Attached to the running scene, the dialog lies over everything in it with a lower order; this
  // node is the fallback when no scene runs.
  fe::Scene* running = fe::Director::instance()->getRunningScene();
  (running ? static_cast<fe::Node*>(running) : this)->addChild(dialog, kDialogZOrder);
  dialog->show(kZQDialogPop);

  const std::string store = QMUtils::getPlatformStoreName();
  // This test uses the store name and the next one the channel, so both can apply to the same
  // build. Here the entry is also disabled, not just hidden.
  if (store == "Oppo" || store == "XIAOMI") {
    if (fe::Node* like = layout->getSubNode("like_us")) {
      if (QMBase* w = QMBase::convertToQMBase(like)) w->setEnabled(false, true);
      like->setVisible(false);
      for (const char* child : {"text", "icon"})
        if (fe::Node* c = like->getChildByName(child)) c->setVisible(false);
    }
  }
  if (QMUtils::getTavroChannel() == "TOUTIAO") {
    for (const char* hidden : {"like_us", "rate_us"})
      if (fe::Node* n = layout->getSubNode(hidden)) n->setVisible(false);
  }
}
