// Step 2: the hair machine comes down over the dog and puts on the style the player taps.

#include <cstdio>

#include "app/rewards/ManagerDressScore.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/grooming/HairTint.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// A tapped style runs through a chain of callbacks: the machine comes down, works for a while, the
// hair slot gets its new picture, and the machine goes up again. hairStyleIdle is false for the
// whole chain and blocks further taps, while hairStyle keeps the previous style until the picture
// is changed. The list starts moved away with its home position saved, and onHairStyleListIn
// brings it back there, so the initialisation has to come first.
constexpr float kMachineSeconds = 1.5f;
constexpr float kDressedSeconds = 0.5f;
constexpr const char* kButtonIdle = "game/P003_makeup/hairstyle/a.png";
constexpr const char* kButtonChosen = "game/P003_makeup/hairstyle/b.png";

std::string buttonName(int style) {
  char name[32];
  std::snprintf(name, sizeof name, "hairstyle_button%02d", style);
  return name;
}
}  // namespace

void P003::step2Init() {
  hairStyleLayer->setVisible(true);
  // Stays disabled until onHairStyleListIn has brought the list into place.
  hairMaker->setEnabled(false, true);
  hairParticles->setVisible(false);
  QMLayerJson* json = getSceneJson();
  if (fe::Node* hood = hairStyleLayer->getChildByName("hairmakerbg")) {
    hood->setVisible(false);
    // The machine stands behind the dog; the hidden node of the scene file leads it.
    if (QMSprite* back = QMSprite::create("game/P003_makeup/hairstyle/hairmaker01s.png", true)) {
      json->addChild(back, petLayer->getLocalZOrder() - 1);
      // The hood is hidden but still gives the position, so the picture behind the dog moves with
      // whatever moves the hood.
      back->followNode(hood, Vec2(), true, true);
    }
  }
  initHairStyleScrollLayer();
}

void P003::initHairStyleScrollLayer() {
  // Saved before the list is moved away on the next line; onHairStyleListIn uses the saved
  // position as its target.
  hairStyleScroll->saveCurrentProperties();
  hairStyleScroll->setPositionY(hairStyleScroll->getMaxPosition());
  hairStyleScroll->pauseScroll();
  hairStyleScroll->setUserTag(0);
  hairStyleScroll->setLimitScroll(true, 30, 30);
  const int count = hairStyleScroll->getItemCount();
  for (int i = 1; i <= count; ++i) {
    QMScrollItem* item = hairStyleScroll->getItem(i - 1);
    fe::Node* button = item ? item->getContentNode() : nullptr;
    // Style numbers come from the names, not from the order in the list: style 3 belongs to
    // hairstyle_button03 wherever it stands. The item at the matching index is tried first, then
    // the whole list is searched.
    if (!button || button->getName() != buttonName(i)) {
      button = nullptr;
      for (const auto& it : hairStyleScroll->getItems()) {
        if (it->getContentNode() && it->getContentNode()->getName() == buttonName(i)) {
          button = it->getContentNode();
        }
      }
    }
    // A number without a button is skipped, and the remaining styles still get their handlers.
    if (!button) continue;
    button->setTag(i);
    auto* ico = dynamic_cast<QMSprite*>(button->getChildByName("ico"));
    if (ico) {
      // The click handler receives the icon, not the button, and reads the style number from this
      // tag.
      ico->setTag(i);
      ico->noClickMoveEffect();
      ico->saveCurrentProperties();
      // Lets a touch that starts on an icon also reach the list, so that it can scroll.
      ico->setTouchSwallowsTouches(false);
      ico->setOnClick([this](fe::Node* n, QMTouchEvent* e) { hairStyleBtnOnClick(n, e); });
    }
    if (fe::Node* fever = button->getChildByName("fever")) {
      fever->setVisible(ManagerDressScore::getInstance()->isCurrentDress(5, i));
    }
  }
}

// The list is in place: the machine waits for a tap.
void P003::onHairStyleListIn() {
  hairStyleScroll->runAction(fe::Sequence::create(
      fe::EaseSineIn::create(fe::MoveTo::create(0.5f, hairStyleScroll->getSavedPosition())),
      fe::CallFunc::create([this] {
        if (wishTip) {
          wishTip->visibleTip(true, 5);
          wishTip->enableTip(true);
        }
        showWishLayer(true, {});
        hairMaker->setEnabled(true, true);
        playSound("P003:P003_tech02");
        // Scrolling was paused in the initialisation and resumes only now, so a drag cannot
        // disturb the movement into place.
        hairStyleScroll->resumeScroll();
        beginUpdatePropHint();
      })));
}

void P003::hairStyleBtnOnClick(fe::Node* node, QMTouchEvent*) {
  const int a = node ? node->getTag() : 0;
  // Once Next has been pressed the list is leaving: a late tap would change the hair under the
  // colour step.
  if (currentStep != 2 || hairStyleClosed) return;
  // Refuses a tap while the machine is busy, on the style already worn, or without a valid number.
  // hairStyle is 0 before the first choice, so no style is refused then as already worn.
  if (!hairStyleIdle || a == hairStyle || a <= 0) return;
  endUpdatePropHint();
  if (wishTip) wishTip->visibleSaying(false, {});
  hairStyleIdle = false;
  disableNextBtn(true, true);
  fe::Node* button = node->getParent();
  if (fe::Node* fever = button ? button->getChildByName("fever") : nullptr) {
    // The marker is visible only on the style that initHairStyleScrollLayer found to be wished
    // for, so other choices leave wishedItem as it was.
    if (fever->isVisible()) wishedItem = a;
  }
  auto frameOf = [this](int style) -> QMSprite* {
    for (const auto& it : hairStyleScroll->getItems()) {
      fe::Node* b = it->getContentNode();
      if (b && b->getName() == buttonName(style)) {
        return dynamic_cast<QMSprite*>(b->getChildByName("button_a"));
      }
    }
    return nullptr;
  };
  if (QMSprite* frame = frameOf(a)) frame->loadSpriteTexture(kButtonChosen, false, true);
  // hairStyle still holds the previous style here, which is how its frame is found and set back.
  // With 0 there is no earlier choice to undo.
  if (hairStyle != 0) {
    if (QMSprite* frame = frameOf(hairStyle)) frame->loadSpriteTexture(kButtonIdle, false, true);
  }
  playSound("P003:P003_mmove");
  playScene("makerDown", false, [this, a] {
    stopSound("P003:P003_mmove");
    playSound("P003:P003_machine");
    hairParShow();
    // From the machine being down, the hair changes after 1.5 seconds and Next can return after 2,
    // while hairStyleIdle waits for the machine to be up again.
    runDelay(kMachineSeconds, [this, a] {
      stopSound("P003:P003_machine");
      hairParDisap();
      checkPlayLikeSound(5, a);
      hairStyle = a;
      // Changed between the machine's two movements, after the particles have been told to stop.
      if (role) role->setSlotTexture("hair", HairTint::hairFile(a), "RGBA8888", false);
      runDelay(kDressedSeconds, [this] {
        playScene("makerDup", false, [this] {
          hairStyleIdle = true;
          if (role) playCompletePar(role->getBoneWorldPosition("hair"));
        });
        // Skipped if the step was closed during the delays, so that this late callback does not
        // enable Next for a later step.
        if (!hairStyleClosed) enableNextBtn(true);
      });
    });
  });
}

void P003::hairParShow() {
  hairParticles->setVisible(true);
  for (fe::Node* child : hairParticles->getChildren()) {
    // The emitters were stopped after the previous style, so showing their parent is not enough to
    // start them again.
    if (auto* p = dynamic_cast<fe::ParticleSystem*>(child)) p->resetSystem();
  }
}

void P003::hairParDisap() {
  for (fe::Node* child : hairParticles->getChildren()) {
    // Only the emission stops; the parent stays visible so that particles already in the air can
    // live out their time.
    if (auto* p = dynamic_cast<fe::ParticleSystem*>(child)) p->stopSystem();
  }
}
