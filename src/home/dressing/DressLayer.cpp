// The dressing panel's layout, its cabinets and tabs, the progress bar's display and leaving.
#include "home/dressing/DressLayer.h"

#include <algorithm>

#include "app/core/GameUtil.h"
#include "app/scene/PBase.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHGet.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "home/dog/RoleUtil.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/dressing/DressItemLayer.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// doBackButtonClicked schedules the wait under this key and updateWaitBarAnimation cancels it by
// the same one, so both must use this constant.
constexpr const char* kWaitKey = "waitBarAnimation";
constexpr const char* kSlideSound = "P004:P004_slide";
constexpr float kBarTopMargin = 30;
}  // namespace

// The layer comes back autoreleased, so the caller must add it to a parent or retain it to keep
// it. When init fails the half-built layer is deleted here and the caller gets null.
DressLayer* DressLayer::create(PBase* scene) {
  auto* layer = new DressLayer();
  if (!layer->init(scene)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Defined here and not in the header, because destroying the unique_ptrs in cabinets_ needs the
// full DressItemLayer type, which the header only forward-declares.
DressLayer::~DressLayer() = default;

bool DressLayer::init(PBase* scene) {
  if (!QMLayer::init()) return false;
  scene_ = scene;
  sceneJson_ = QMLayerJson::create(kSceneFile);
  if (!sceneJson_) return false;
  // Holds the dragged copies and the comets. It may be null: showCopyOf then makes no copy and
  // sendComet counts its step at once.
  propLayer_ = sceneJson_->getSubLayer("prop_layer");
  addChild(sceneJson_);
  setContentSize(sceneJson_->getContentSize());
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  const fe::Size win = fe::Director::instance()->getWinSize();
  setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));

  // The order of these calls matters. buildCabinets looks up the drop zones in the roleLayer_ that
  // buildRole sets, and prepareTouches and showWornItems walk the finished cabinets.
  // prepareTouches also has to save each icon's look before showWornItems dims the worn ones, or
  // the dimmed look would be the one they return to.
  buildRole();
  buildCabinets();
  prepareTouches();
  showWornItems();
  buildProgressBar();

  // wishTip_ is set only when the bubble's init succeeds. Otherwise it stays null and the panel
  // works without a bubble, which is why its uses test the pointer first.
  auto* tip = new PropRecommendTip();
  if (tip->init(sceneJson_->getSubLayer("rater_layer"))) {
    tip->autorelease();
    addChild(tip);
    tip->visibleTip(false, 1);
    wishTip_ = tip;
  } else {
    delete tip;
  }

  scheduleUpdate();
  voiceBlockers_ = {"P004:P004_tech01", "P004:P004_tech02", "P004:com_fashion01",
                    "P004:com_fashion02"};
  return true;
}

// The scene file's "pet" node is only a placeholder: the dog takes over its draw order and
// attributes, and then the node is removed. The copy must come before the removal, while the
// placeholder still exists.
void DressLayer::buildRole() {
  role_ = Role::create(GameUtil::getInstance()->getGameRoleTag(), true);
  roleLayer_ = sceneJson_->getSubLayer("pet_layer");
  if (!role_ || !roleLayer_) return;
  role_->setIdleLoop(true);
  fe::Node* placeholder = sceneJson_->getSubNode("pet");
  roleLayer_->addChild(role_, placeholder ? placeholder->getLocalZOrder() : 0);
  if (placeholder) {
    VHNode::copy_attribute(placeholder, role_);
    sceneJson_->removeSubNode("pet", true);
  }
}

void DressLayer::buildCabinets() {
  QMLayer* optionsBar = sceneJson_->getSubLayer("optionsBar");
  // Cabinets are numbered from 1 without gaps, and the first missing layer ends the loop: layers
  // for 1, 2 and 4 would give two cabinets. isUsefulPage relies on this when it compares a page
  // with the size of cabinets_.
  for (int d = 1;; ++d) {
    QMLayer* cabinetLayer = sceneJson_->getSubLayer("cabinet_layer" + to2Number(d));
    if (!cabinetLayer) break;
    QMLayer* tab = optionsBar ? VHGet::qm_layer("cabinet" + to2Number(d), optionsBar) : nullptr;
    const std::string zone = RoleUtil::indexToName(d);
    QMLayer* dropZone = roleLayer_ && !zone.empty() ? VHGet::qm_layer(zone, roleLayer_) : nullptr;
    auto cabinet = std::make_unique<DressItemLayer>();
    cabinet->doInit(d, cabinetLayer, tab, dropZone);
    cabinets_.push_back(std::move(cabinet));
  }
}

void DressLayer::prepareTouches() {
  for (const auto& cabinet : cabinets_) {
    if (DressTip* tip = cabinet->getTip(); tip && tip->getArrow()) {
      tip->getArrow()->stopAllActions();
      tip->getArrow()->setVisible(false);
    }
    if (DressOptionsBarItem* tab = cabinet->getOptionsBarItem(); tab && tab->getIcon()) {
      QMSprite* icon = tab->getIcon();
      icon->noClickMoveEffect();
      // A tab keeps its touch to itself, unlike the item icons below, which share theirs with the
      // shelf.
      icon->setTouchSwallowsTouches(true);
      icon->setOnTouchAble(
          [this](fe::Node* n, QMTouchEvent* e) { return onOptionsBarTouchAble(n, e); });
      icon->setOnWillMoveTo(
          [this](fe::Node* n, QMTouchEvent* e) { return onOptionsBarWillMoveTo(n, e); });
      icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onOptionsBarTouchEnd(n, e); });
      icon->saveCurrentPosition();
    }
    for (const auto& item : cabinet->getItemArray()) {
      QMSprite* icon = item->getIcon();
      if (!icon) continue;
      icon->noClickMoveEffect();
      // The shelf under the icon hears the same finger, so that a drag along it scrolls.
      icon->setTouchSwallowsTouches(false);
      icon->setRelativeMove(true);
      icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onItemTouchAble(n, e); });
      icon->setOnWillMoveTo(
          [this](fe::Node* n, QMTouchEvent* e) { return onItemWillMoveTo(n, e); });
      icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onItemTouchEnd(n, e); });
      // The saved position and scale are what onItemTouchEnd and changeClothes bring the icon back
      // to, so they must be taken while it lies untouched on the shelf.
      icon->saveCurrentProperties();
    }
  }
}

void DressLayer::showWornItems() {
  RoleDressManager* dresses = role_ ? role_->getDressManager() : nullptr;
  if (!dresses || !dresses->getData()) return;
  // Each worn pair is offered to every cabinet, and only the cabinet of that category acts on it.
  for (const auto& [category, item] : dresses->getData()->dressMap) {
    for (const auto& cabinet : cabinets_) {
      cabinet->selectItemWithOutAnimation(category, item, chooseOpacity_);
    }
  }
}

void DressLayer::buildProgressBar() {
  barLayer_ = sceneJson_->getSubLayer("bar");
  barSprite_ = barLayer_ ? VHGet::qm_sprite("bar", barLayer_) : nullptr;
  if (!barSprite_) return;
  // The sprite is hidden but kept: the timer draws its picture, while its size and transform still
  // serve update and getProgressBarWorldPosition.
  barSprite_->setVisible(false);
  progressTimer_ = fe::ProgressTimer::create(barSprite_);
  if (!progressTimer_) return;
  progressTimer_->setType(fe::ProgressTimer::Type::Bar);
  // Midpoint x 0 with a change rate along x only makes the bar grow from left to right, the same
  // direction in which getProgressBarWorldPosition measures.
  progressTimer_->setMidpoint(Vec2(0, 1));
  progressTimer_->setBarChangeRate(Vec2(1, 0));
  progressTimer_->setPosition(barSprite_->getPosition());
  progressTimer_->setRotation(barSprite_->getRotation());
  progressTimer_->setPercentage(0);
  barLayer_->addChild(progressTimer_, barSprite_->getLocalZOrder() + 2);
}

void DressLayer::onEnter() {
  QMLayer::onEnter();
}

void DressLayer::onEnterTransitionDidFinish() {
  QMLayer::onEnterTransitionDidFinish();
  Common::sound.play("P004:P004_tech01");
}

void DressLayer::onExit() {
  // Only init builds cabinets, so from here on getDressItemLayer gives null and isUsefulPage gives
  // false for every page.
  for (const auto& cabinet : cabinets_) cabinet->doReleaseArray();
  cabinets_.clear();
  QMLayer::onExit();
}

void DressLayer::update(float dt) {
  // The bar's height is worked out anew each frame, so it follows the offset callback while that
  // value changes. Without a callback the bar stays where the scene file put it.
  if (topLayerOffsetCallFunc_ && barLayer_ && barSprite_ && barLayer_->getParent()) {
    const Vec2 offset = topLayerOffsetCallFunc_(true);
    fe::Director* director = fe::Director::instance();
    const Vec2 origin = barLayer_->getParent()->convertToNodeSpace(director->getVisibleOrigin());
    barLayer_->setPositionY(origin.y + director->getVisibleSize().height -
                            barSprite_->getContentSize().height - kBarTopMargin + offset.y);
  }
  if (shownProgress_ < progress_) {
    // The shown value chases the earned one at 150 points a second: at 60 frames a second it gains
    // 2.5 a frame, so a step of 25 takes about ten frames. The minimum stops it from overshooting
    // the earned value.
    shownProgress_ = std::min({shownProgress_ + kProgressSpeed * dt, static_cast<float>(progress_),
                               static_cast<float>(getMaxProgressNumber())});
    if (progressTimer_) progressTimer_->setPercentage(shownProgress_);
  }
}

// --- Entrance ---

void DressLayer::startGame() {
  auto barIn = [this] {
    Common::sound.play("Common:move_in");
    playShifted("optionsBar01", [this] { mainTouchEnabled_ = true; });
  };
  // mainTouchEnabled_ starts false and is set only at the last frame of the bar's entrance. If the
  // walk animation is missing, the bar comes in straight away, so touches still get enabled.
  QMActionTimeline* walk = sceneJson_->playAnimationOnly("pet01", false);
  if (walk) {
    walk->setLastFrameCallFunc(barIn);
  } else {
    barIn();
  }
}

void DressLayer::playShifted(const std::string& name, const Callback& atLastFrame) {
  QMActionTimeline* timeline = sceneJson_->playAnimationFramesOnly(name, false);
  if (!timeline) {
    // A missing animation still runs the callback, because callers clear flags and start the next
    // step there. It then runs before playShifted returns, not some frames later.
    if (atLastFrame) atLastFrame();
    return;
  }
  timeline->setPositionFrameOffset(VHNode::get_json_animation_offset());
  timeline->setLastFrameCallFunc(atLastFrame);
}

// --- Tabs and cabinets ---

bool DressLayer::onOptionsBarTouchAble(fe::Node* tab, QMTouchEvent*) {
  if (!mainTouchEnabled_) return false;
  tab->stopAllActions();
  VHAction::touchAble_scale(QMBase::convertToQMBase(tab), VHAction::getTouchAbleScale(),
                            VHAction::getTouchAbleActionTime());
  return true;
}

bool DressLayer::onOptionsBarWillMoveTo(fe::Node*, QMTouchEvent*) {
  // A tab never follows the finger.
  return false;
}

void DressLayer::onOptionsBarTouchEnd(fe::Node* tab, QMTouchEvent*) {
  QMBase* widget = QMBase::convertToQMBase(tab);
  // A tab counts only as a clean tap, with no item in hand or in flight over the open shelf and
  // the player not leaving.
  if (widget && widget->isClick() && !currentPageIsUsing() && !backPressed_) {
    if (DressItemLayer* cabinet = getDressItemLayerByOptions(tab)) {
      const int category = cabinet->getIndex();
      pageChange(category);
      if (wishTip_) wishTip_->visibleTip(false, category);
    }
  }
  // The tab eases back to its size even when the tap was refused above.
  tab->stopAllActions();
  VHAction::touchEnd_scale(widget, VHAction::getTouchAbleScale(),
                           VHAction::getTouchEndActionTime());
}

void DressLayer::pageChange(int category) {
  // Touches stay off until the last slide ends. With cabinet 2 open, tapping tab 2 closes it
  // (pageTo_ 0), and tapping tab 3 slides 2 out and then 3 in (pageTo_ 3). With none open, tapping
  // tab 3 only slides it in.
  mainTouchEnabled_ = false;
  if (isUsefulPage(page_)) {
    if (category == page_) {
      sceneJson_->playAnimationOnly("pet03", false);
      pageTo_ = 0;
      popScroll(false, Callback());
    } else {
      pageTo_ = category;
      // The first slide has a callback, so page_ stays on the old cabinet and scrolling_ stays
      // true until the second slide ends.
      popScroll(false, [this] { popScroll(true, Callback()); });
    }
  } else if (category == page_) {
    // No slide starts in this case, so nothing else would give the touches back.
    mainTouchEnabled_ = true;
  } else {
    sceneJson_->playAnimationOnly("pet02", false);
    pageTo_ = category;
    popScroll(true, Callback());
  }
  // Categories start at 1, so 0 selects no cabinet and freezes every shelf.
  for (const auto& cabinet : cabinets_) cabinet->setSelect(pageTo_ != 0 ? category : 0);
}

void DressLayer::popScroll(bool open, const Callback& callback) {
  scrolling_ = true;
  const int cabinet = open ? pageTo_ : page_;
  const std::string name = "cabinet_layer" + to2Number(cabinet) + (open ? "_1" : "_2");
  Common::sound.play(kSlideSound);
  playShifted(name, [this, callback] {
    Common::sound.stop(kSlideSound);
    // With a callback the state is left as it is, and whoever passed the callback carries on from
    // there.
    if (callback) {
      callback();
      return;
    }
    // The change takes effect only here. For a closing slide pageTo_ is 0, so page_ becomes 0,
    // meaning none open.
    page_ = pageTo_;
    pageTo_ = 0;
    scrolling_ = false;
    // Once the panel is leaving, a slide that ends gives no touches back and opens no bubble.
    if (backPressed_) return;
    mainTouchEnabled_ = true;
    if (page_ >= 1 && page_ <= 4 && wishTip_) wishTip_->visibleTip(true, page_);
  });
}

// --- Leaving ---

void DressLayer::doBackButtonClicked(const Callback& callback) {
  backPressed_ = true;
  mainTouchEnabled_ = false;
  // This reference is not released in the panel, so onItemTouchAble keeps refusing items even if
  // mainTouchEnabled_ is turned on again.
  addTouchRef();
  enablePropRecommend(false);
  barOutFinishCallFun_ = callback;
  GameUtil::getInstance()->setP004DefaultDress(true);
  // A cabinet may still be sliding, so leaving is polled for and not started here.
  schedule([this](float dt) { updateWaitBarAnimation(dt); }, kWaitKey);
}

void DressLayer::updateWaitBarAnimation(float) {
  if (scrolling_) return;
  // Unscheduled before anything starts, so the way out begins only once.
  unschedule(kWaitKey);
  if (!isUsefulPage(page_)) {
    barOut();
    return;
  }
  pageTo_ = 0;
  sceneJson_->playAnimationOnly("pet03", false);
  popScroll(false, [this] { barOut(); });
}

void DressLayer::barOut() {
  playShifted("optionsBar02", [this] {
    if (barOutFinishCallFun_) barOutFinishCallFun_();
  });
}

// --- Small operations ---

void DressLayer::releaseTouchRef() {
  // Held at 0, so that a surplus release cannot cancel out a later addTouchRef.
  touchRefCount_ = std::max(0, touchRefCount_ - 1);
}

void DressLayer::enablePropRecommend(bool enable) {
  if (wishTip_) wishTip_->enableTip(enable);
}

DressItemLayer* DressLayer::getDressItemLayer(int category) const {
  for (const auto& cabinet : cabinets_) {
    if (cabinet->getIndex() == category) return cabinet.get();
  }
  return nullptr;
}

DressItemLayer* DressLayer::getDressItemLayerByOptions(fe::Node* node) const {
  if (!node) return nullptr;
  for (const auto& cabinet : cabinets_) {
    DressOptionsBarItem* tab = cabinet->getOptionsBarItem();
    if (tab && (node == tab->getLayer() || node == tab->getIcon() || node == tab->getNode())) {
      return cabinet.get();
    }
  }
  return nullptr;
}

bool DressLayer::isUsefulPage(int page) const {
  return page >= 1 && page <= static_cast<int>(cabinets_.size());
}

bool DressLayer::currentPageIsUsing() const {
  DressItemLayer* cabinet = getDressItemLayer(page_);
  // A paused shelf means an item is being dragged or is flying. With no cabinet open the lookup
  // gives null and the answer is false.
  return cabinet && cabinet->getScroll() && cabinet->getScroll()->isScrollPaused();
}

Vec2 DressLayer::getRecommendBubbleWPoint() const {
  if (role_) return role_->getBoneWorldPosition("glasses");
  fe::Director* director = fe::Director::instance();
  const fe::Size visible = director->getVisibleSize();
  return director->getVisibleOrigin() + Vec2(visible.width * 0.5f, visible.height * 0.5f);
}

Vec2 DressLayer::getFinishStarActionBeginWPos() const {
  if (!barLayer_) return Vec2();
  // Without the bar the result is the zero point; without its icon it is the bar layer's own
  // position.
  if (fe::Node* icon = VHGet::node("icon", barLayer_)) return VHNode::world_pos(icon);
  return VHNode::world_pos(barLayer_);
}
