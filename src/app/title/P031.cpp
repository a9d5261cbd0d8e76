/*
 * Builds the title scene and runs it from its opening animation to the jump to the home map. init
 * reads the scene file, wires its nodes and adds the toolbar; nothing moves until the enter
 * transition has finished. From then on skeleton B sets the pace: the end of its opening makes the
 * dogs tappable and fades in the start button, which stays disabled until that fade is over. Nodes
 * missing from the scene file leave null members, which the opening checks before it uses them.
 */
#include "app/title/P031.h"

#include <algorithm>

#include "app/config/AppConfig.h"
#include "app/config/CommonTemplate.h"
#include "app/config/ConfigDataTemplate.h"
#include "app/config/ConfigLanguageSetting.h"
#include "app/scene/Loading.h"
#include "app/sound/UtilSound.h"
#include "app/start/Common.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "widgets/button/QMButton.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"
#include "widgets/utils/QMUtilsTime.h"

namespace {

constexpr const char* kTag = "QMUtils";
constexpr float kOpeningDelay = 0.35f;
constexpr int kActionMoreGames = 7000;

// Looked up in the template table; a missing row gives an empty id.
std::string appId() {
  const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem("Google:THIS_APP_ID");
  return row ? row->value : std::string();
}

}  // namespace

// The data is attached before init runs, so init and what it calls can already read it. The node
// comes back autoreleased: the caller has to add it to a parent or retain it to keep it.
fe::Node* P031::createSceneNode(void* data) {
  auto* scene = new P031();
  scene->setUserData(data);
  scene->autorelease();
  scene->init();
  return scene;
}

// Queues the same file that init reads later, so the caller can wait for the preloader's task
// count to reach zero before it creates the scene.
void P031::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
}

bool P031::init() {
  if (!PBase::init()) return false;
  initSceneJson(kSceneFile);
  initToolbar();
  return true;
}

QMSkeletonAnimation* P031::getSkeleton(char name) const {
  switch (name) {
    case 'A':
      return skeletonA_;
    case 'B':
      return skeletonB_;
    case 'C':
      return skeletonC_;
    default:
      return nullptr;
  }
}

void P031::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
  // Without a scene file the button, the skeletons and the links all stay unset, while init still
  // goes on to add the toolbar.
  if (!sceneJson_) return;
  sceneJson_->noClickMoveEffect();

  startButton_ = dynamic_cast<QMSprite*>(sceneJson_->getSubNode("button_start"));
  if (startButton_) {
    startButton_->noClickMoveEffect();
    startButton_->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onStartBtnTouchAble(n, e); });
    startButton_->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onStartBtnWillMoveTo(n, e); });
    startButton_->setOnTouchEnded(
        [this](fe::Node* n, QMTouchEvent* e) { onStartBtnTouchEnded(n, e); });
    startButton_->setClickAble(true);
    // Saved while the button still has its layout scale, because the press effect computes its
    // size from the saved scale. After that the button is made disabled and transparent, and
    // onSkeletonComplete brings it back.
    startButton_->saveCurrentProperties();
    startButton_->setEnabled(false, true);
    startButton_->setOpacity(0);
  } else {
    FE_LOGW(kTag, "P031: %s has no button_start", file);
  }

  skeletonA_ = dynamic_cast<QMSkeletonAnimation*>(sceneJson_->getSubNode("A"));
  skeletonB_ = dynamic_cast<QMSkeletonAnimation*>(sceneJson_->getSubNode("B"));
  skeletonC_ = dynamic_cast<QMSkeletonAnimation*>(sceneJson_->getSubNode("C"));

  fe::Director* director = fe::Director::instance();
  const fe::Vec2 origin = director->getVisibleOrigin();
  const fe::Size visible = director->getVisibleSize();

  if (Common::isChinaTelecom()) {
    if (QMSprite* word = QMSprite::create("game/word.png")) {
      // One above the highest child puts the picture in front of the whole layout. The search
      // starts from 0, so a layout with only negative orders still gives 1.
      int z = 0;
      for (fe::Node* child : sceneJson_->getChildren()) z = std::max(z, child->getLocalZOrder());
      // Centred across the visible area, with its position one picture height above the bottom
      // edge. The point is in world coordinates and has to be converted, because the picture
      // becomes a child of the layout.
      word->setPosition(sceneJson_->convertToNodeSpace(
          fe::Vec2(origin.x + visible.width * 0.5f, origin.y + word->getContentSize().height)));
      sceneJson_->addChild(word, z + 1);
      storePicture_ = word;
    }
  }

  // A centred layout loses half of the missing width on each side. On a view 100 units narrower
  // than the design, both links below move 50 to the right and so keep their distance from the
  // left edge.
  const float shift = visible.width < kDesignWidth ? (kDesignWidth - visible.width) * 0.5f : 0;

  if (auto* more = dynamic_cast<QMSprite*>(sceneJson_->getSubNode("more"))) {
    // The link is shown on this channel alone; elsewhere it is hidden and gets no click handler.
    if (QMUtils::getTavroChannel() == "OPPO") {
      more->setVisible(true);
      more->setOnClick([](fe::Node*, QMTouchEvent*) {
        QMUtils::callaction_void(kActionMoreGames, "");
        FE_LOGD(kTag, "VH-----------------------> QMUtils::callaction_void(7000)");
      });
    } else {
      more->setVisible(false);
    }
    more->setPositionX(more->getPositionX() + shift);
  }

  if (auto* privacy = dynamic_cast<QMSprite*>(sceneJson_->getSubNode("Privacy"))) {
    // Language 1 selects the Chinese caption and address. The click handler copies the address
    // here, so a language change takes effect on this link only when the scene is built again.
    const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == 1;
    if (fe::Node* text = privacy->getChildByName("Text_1")) text->setVisible(!chinese);
    if (fe::Node* text = privacy->getChildByName("Text_2")) text->setVisible(chinese);
    privacyUrl_ = chinese ? AppConfig::kPrivacyPolicyChineseUrl : AppConfig::kPrivacyPolicyUrl;
    privacy->setOnClick(
        [url = privacyUrl_](fe::Node*, QMTouchEvent*) { QMUtils::openURL(url, true); });
    privacy->setPositionX(privacy->getPositionX() + shift);
  }
}

void P031::initToolbar() {
  toolbar_ = ZQToolbar::create([this](fe::Node* n, QMTouchEvent* e) { onToolbarClick(n, e); });
  addChild(toolbar_, 10);
  const std::string store = QMUtils::getPlatformStoreName();
  const float left = sceneRect_.getMinX();
  const float bottom = sceneRect_.getMinY();
  const float right = sceneRect_.getMaxX();
  const float top = sceneRect_.getMaxY();

  if (store != "AIYOUXI") {
    if (QMButton* b =
            toolbar_->addButton("button/forParents.png", right - 15, top - 15, kTagForParents, 1)) {
      // The anchor is the picture's own corner, so the 15 units are measured from its edges to the
      // scene's edges, whatever the picture's size. The other buttons use their nearest corner in
      // the same way.
      b->setAnchorPoint(fe::Vec2(1, 1));
    }
  }
  if (store != "Huawei_InTouch" && store != "China_Telecom" && store != "M4399" &&
      store != "VIVO" && store != "HUAWEI_GAME") {
    if (QMButton* b =
            toolbar_->addButton("button/uiButton014.png", left + 45, bottom + 20, kTagInfo, 1)) {
      b->setAnchorPoint(fe::Vec2(0, 0));
    }
  }
  const bool small = QMUtils::isSmallScreen();
  // The button is created with a placeholder picture; the call to setMusicButtonFile below
  // supplies the toolbar with the two music pictures.
  if (QMButton* b = toolbar_->addButton("base/none.png", small ? right - 160 : right - 115,
                                        small ? bottom + 20 : bottom + 25, kZQTagMusic, 1)) {
    b->setAnchorPoint(fe::Vec2(1, 0));
  }
  toolbar_->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
}

void P031::onToolbarClick(fe::Node* node, QMTouchEvent*) {
  if (!node) return;
  switch (node->getTag()) {
    case kTagInfo:
      showInfoDialog();
      break;
    case kTagForParents: {
      Common::sound.play("Common:button");
      const std::string id = appId();
      const std::string channel = QMUtils::getTavroChannel();
      const char* page = AppConfig::kForParentsUrl;
      // This channel is tested first and so gets its page in any language. The Chinese parents'
      // page needs both language 1 and a channel other than GOOGLE_PLAY; all other cases keep the
      // default page.
      if (channel == "TOUTIAO") {
        page = AppConfig::kPrivacyPolicyChineseUrl;
      } else if (ConfigLanguageSetting::instance()->getCurLanguage() == 1 &&
                 channel != "GOOGLE_PLAY") {
        page = AppConfig::kForParentsChineseAndroidUrl;
      }
      QMUtils::showForParentDialog(id.c_str(), page);
      break;
    }
    default:
      break;
  }
}

void P031::update(float dt) {
  PBase::update(dt);
}

void P031::onEnter() {
  PBase::onEnter();
  Loading::setIsFromP031ForCheck(true);
}

void P031::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
  QMUtils::hideAds();

  // All three skeletons wait the same 0.35 seconds, so they start together. A goes straight into
  // its idle loop, while B and C play their opening once.
  if (skeletonA_) {
    skeletonA_->runAction(fe::Sequence::create(
        fe::DelayTime::create(kOpeningDelay),
        fe::CallFunc::create([a = skeletonA_] { a->playAnimation("aniIdle", true); })));
  }
  if (skeletonB_) {
    skeletonB_->runAction(fe::Sequence::create(
        fe::DelayTime::create(kOpeningDelay), fe::CallFunc::create([this, b = skeletonB_] {
          Common::sound.play("Common:title_1");
          // Stage 0 is what onSkeletonComplete waits for, so it has to be set before the opening
          // can end.
          openingStage_ = 0;
          b->playAnimation("aniStart", false);
          b->setCompleteListener(
              [this, b](int track, int loops) { onSkeletonComplete(track, loops, b); });
        })));
  }
  if (skeletonC_) {
    skeletonC_->runAction(fe::Sequence::create(
        fe::DelayTime::create(kOpeningDelay),
        fe::CallFunc::create([c = skeletonC_] { c->playAnimation("aniStart", false); })));
  }
  Loading::setIsFromP031ForCheck(true);
}

void P031::onSkeletonComplete(int, int, QMSkeletonAnimation* skeleton) {
  // The listener stays installed while B loops its idle animation, and each finished loop reports
  // here again. The stage lets only the end of the opening through; otherwise every loop would
  // fade the button in and start its breathing anew.
  if (skeleton != skeletonB_ || openingStage_ != 0) return;

  if (fe::Node* dogs = sceneJson_ ? sceneJson_->getSubNode("button_layer") : nullptr) {
    for (fe::Node* child : dogs->getChildren()) {
      auto* dog = dynamic_cast<QMLayer*>(child);
      if (!dog) continue;
      dog->noClickMoveEffect();
      dog->setTouchSwallowsTouches(true);
      // The bark is played from the touch test itself, which then refuses the touch, so no click
      // handler is needed. All dogs use the same canClick key and therefore share one limit.
      dog->setOnTouchAble([](fe::Node*, QMTouchEvent*) {
        if (QMUtils::canClick("P031::initSceneJson : common:pet01_happy", 100)) {
          UtilSound::play("common:pet01_happy", false);
        }
        return false;
      });
      dog->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return false; });
      dog->setClickAble(true);
    }
  }

  openingStage_ = 1;
  skeletonB_->playAnimation("aniIdle", true);

  if (QMSprite* button = startButton_) {
    // Enabling comes last in the sequence, so a tap during the fade cannot start the press effect,
    // whose stopAllActions would cut the fade short.
    button->runAction(fe::Sequence::create(fe::FadeIn::create(0.3f), fe::CallFunc::create([button] {
                                             VHAction::breathe(button, 1.05f, 0.95f, 2.0f);
                                             button->setEnabled(true, true);
                                           })));
  }
}

bool P031::onStartBtnTouchAble(fe::Node*, QMTouchEvent*) {
  // Breathing has to stop first, or two actions would fight over the scale. The target is 1.2
  // times the saved scale, not the current one, so repeated presses do not make the button grow.
  startButton_->stopAllActions();
  startButton_->runAction(fe::ScaleTo::create(0.1f, startButton_->getSavedScale() * 1.2f));
  Common::sound.play("Common:button02");
  return true;
}

bool P031::onStartBtnWillMoveTo(fe::Node*, QMTouchEvent*) {
  return false;
}

void P031::onStartBtnTouchEnded(fe::Node*, QMTouchEvent*) {
  QMSprite* button = startButton_;
  button->stopAllActions();
  // A touch that did not end as a click puts the button back to breathing and leaves the scene as
  // it was.
  if (!button->isClick()) {
    VHAction::breathe(button, 1.05f, 0.95f, 2.0f);
    return;
  }
  // Disabled at once, so that a second tap during the one-second exit cannot request the home map
  // twice.
  button->setEnabled(false, true);
  button->runAction(fe::Spawn::create(fe::EaseSineIn::create(fe::ScaleTo::create(1.0f, 0)),
                                      fe::RotateBy::create(1.0f, 1080)));
  // The delay equals the length of the shrink and of the three full turns (1080 degrees), so the
  // scene changes when the button has vanished.
  runActionDelay(1.0f, [] {
    if (QMUtils::getPlatformStoreName() != "GOOGLE_PLAY") Common::showChartBoostOnPlayButton(true);
    Common::hideHuaweiSignInButton();
    Loading::gotoScene(kGameHomeMap, nullptr);
  });
}
