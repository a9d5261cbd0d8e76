// The room's gift bar: pages, tabs, items, the button that lowers the bar, and the props placed
// from it.
#include "home/room/P009Bar.h"

#include <algorithm>
#include <cstdio>

#include "app/rewards/MainGiftManger.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHGet.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/room/P009.h"
#include "home/room/P009Prop.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {

// Builds five item pages and follows one gift through its life: an icon in a page is dragged or
// clicked out, a record is made in propData, a prop node goes into propLayer, and a prop dropped
// low enough over the bar gives the icon back. Two pieces of shared state steer this.
// mainTouchEnable is cleared while an item is handled or the bar or a page slides, and the
// callback that ends the step sets it again. A paused scroller on the current page means that an
// item has been lifted out of it. buildBar must run first, because saved positions taken there
// serve as the rest positions for the later moves.
constexpr const char* kTag = "P009";

// The picture name carries the page number and the tab state, so page 3 gives ".../sign/03_1.png"
// when open and ".../sign/03_0.png" when closed.
std::string tabPicture(int page, bool shown) {
  char file[64];
  std::snprintf(file, sizeof file, "game/P009_room/bar/sign/%02d_%d.png", page, shown ? 1 : 0);
  return file;
}

// Skips the load when the sprite already shows that file, since pageChange runs for every page at
// each switch and most tabs keep their state.
void setPictureOnce(QMSprite* sprite, const std::string& file) {
  if (sprite && sprite->getSpriteFileName() != file) sprite->loadSpriteTexture(file, false, true);
}

}  // namespace

// --- Items ---

MainGiftManger* P009Item::getGiftManager() const {
  return MainGiftManger::getInstance();
}

// Expects the page to have its number set already, because the gift manager is asked by page and
// item number. Without a page the item counts as locked. A locked item gets the locked picture at
// scale 0.75 and never shows the new mark.
void P009Item::doInit(QMLayer* content, int item, P009Slider* page) {
  layer = content;
  index = item;
  slider = page;
  icon = VHGet::qm_sprite("icon", layer);
  newMark = VHGet::qm_sprite("new", layer);
  const int p = slider ? slider->getIndex() : 0;
  if (isCanTouch()) {
    if (newMark) newMark->setVisible(getGiftManager()->isRoomGiftNew(p, index));
  } else {
    if (icon) {
      icon->loadSpriteTexture(lockedPicture, false, true);
      icon->setScale(0.75f);
    }
    if (newMark) newMark->setVisible(false);
  }
}

// Means that the gift has been obtained. The manager is asked at each call and nothing is cached
// here.
bool P009Item::isCanTouch() {
  return slider && getGiftManager()->isRoomGiftObtain(slider->getIndex(), index);
}

// The copy counts as part of the item too, so a lookup by node finds the same item from its layer,
// its icon or its clone.
bool P009Item::isMyNode(fe::Node* node) const {
  return node && (node == layer || node == icon || node == clone);
}

void P009Item::setTouchZoder(bool touching) {
  if (clone) clone->setLocalZOrder(touching ? m_cloneTouchZoder : m_cloneNormalZoder);
}

// The visibility of the mark is the state itself; there is no separate flag. Hiding the mark for
// any other reason would also make the item count as seen.
bool P009Item::isNew() const {
  return newMark && newMark->isVisible();
}

// Updates the item and the manager but not the mark on the tab, so callers follow it with the
// page's visibleNew().
void P009Item::setNotNew() {
  if (newMark) newMark->setVisible(false);
  if (slider) getGiftManager()->setRoomGiftNotNew(slider->getIndex(), index);
}

void P009Item::setUsed(bool used) {
  isUsed = used;
  if (!icon) return;
  if (used) {
    icon->setVisible(false);
  } else {
    icon->setVisible(true);
    // A gift placed by a click leaves its icon at opacity 0 (see onItemTouchEnd), so making it
    // visible is not enough to bring it back.
    icon->setOpacity(255);
  }
}

// --- Pages ---

bool P009Slider::isMyNode(fe::Node* node) const {
  if (!node) return false;
  if (node == scroll || node == button) return true;
  return std::any_of(itemArray.begin(), itemArray.end(),
                     [&](const P009Item& item) { return item.isMyNode(node); });
}

// The pointer leads into itemArray and stays valid as long as that array does not grow; buildBar
// fills it once.
P009Item* P009Slider::getItem(fe::Node* node) {
  for (P009Item& item : itemArray) {
    if (item.isMyNode(node)) return &item;
  }
  return nullptr;
}

P009Item* P009Slider::getItemByIndex(int item) {
  for (P009Item& it : itemArray) {
    if (it.getIndex() == item) return &it;
  }
  return nullptr;
}

// Every page gets this call with the number of the page to open, and each decides for itself
// whether it is the one. It changes visibility, scrolling and tab picture at once; sliding is left
// to the caller.
void P009Slider::pageChange(int page) {
  if (page == index) {
    if (scroll) {
      scroll->resumeScroll();
      scroll->setVisible(true);
    }
    // The tip object is shared by all pages, so the opening page points it at its own scroller.
    // Closing pages leave it alone, which makes the order of the calls irrelevant.
    if (tipUtil) {
      tipUtil->scroll = scroll;
      tipUtil->enabled = true;
      tipUtil->autoVisibleControl();
      tipUtil->scheduleUpdate();
    }
    setPictureOnce(button, tabPicture(index, true));
  } else {
    if (scroll) {
      scroll->pauseScroll();
      scroll->setVisible(false);
    }
    setPictureOnce(button, tabPicture(index, false));
  }
}

// The tab's mark is the sum of its items' marks: it shows while at least one item on the page is
// new.
void P009Slider::visibleNew() {
  if (!newMark) return;
  newMark->setVisible(std::any_of(itemArray.begin(), itemArray.end(),
                                  [](const P009Item& item) { return item.isNew(); }));
}

void P009Slider::rollToNew() {
  if (!rollPending) return;
  // Cleared before the search, so the request is used up even when the page has no scroller or no
  // new item.
  rollPending = false;
  if (!scroll) return;
  for (P009Item& item : itemArray) {
    if (!item.isNew() || !item.getIcon()) continue;
    fe::Director* director = fe::Director::instance();
    const Vec2 middle =
        director->getVisibleOrigin() + Vec2(director->getVisibleSize().width / 2, 0);
    // Distance that brings the icon to the middle of the screen. With the middle at 640 and the
    // icon at 900 the shift is -260, so a scroller at -100 aims for -360, which is then held
    // within its scroll limits.
    const float shift = middle.x - VHNode::world_pos(item.getIcon()).x;
    const float x = std::clamp(scroll->getPositionX() + shift, scroll->getMinPosition(),
                               scroll->getMaxPosition());
    scroll->runAction(fe::MoveTo::create(0.8f, Vec2(x, scroll->getPositionY())));
    // The first new item in page order wins; later ones are not considered.
    return;
  }
}

// --- Building the bar ---

void P009::buildBar() {
  topSlider = sceneJson_->getSubLayer("slide_layer");
  if (!topSlider) return;
  const fe::Rect scene = getSceneRect();
  if (fe::Node* parent = topSlider->getParent()) {
    topSlider->setPosition(parent->convertToNodeSpace(scene.origin));
  }
  // Saved after the placement, because this position defines "raised" for isTopSliderVisible and
  // is the target when the bar comes back up.
  topSlider->saveCurrentProperties();

  arrowLeft = VHGet::qm_sprite("left", topSlider);
  arrowRight = VHGet::qm_sprite("right", topSlider);
  // Changes the horizontal place alone and keeps the arrow's world height. It converts into the
  // bar's own space, so the bar must already be in its final position.
  auto placeArrow = [&](QMSprite* arrow, float worldX) {
    if (!arrow) return;
    const Vec2 world = VHNode::world_pos(arrow);
    arrow->setPosition(topSlider->convertToNodeSpace(Vec2(worldX, world.y)));
  };
  if (arrowLeft) {
    placeArrow(arrowLeft, scene.getMinX() + 30 + arrowLeft->getContentScaleSize().width / 2);
  }
  if (arrowRight) {
    placeArrow(arrowRight, scene.getMaxX() - 30 - arrowRight->getContentScaleSize().width / 2);
  }
  // Created without a scroller; pageChange supplies one when a page opens.
  scrollTip = BtnScrollPostionTip::create(nullptr, arrowLeft, arrowRight);
  if (scrollTip) {
    sceneJson_->addChild(scrollTip);
    scrollTip->setVisible(false);
  }

  upDown = VHGet::qm_sprite("UpDown", topSlider);
  visibleSlider = VHGet::qm_sprite("icon", upDown);
  // The button and the picture inside it share the same handlers, so a touch on either moves the
  // bar.
  for (QMSprite* button : {upDown, visibleSlider}) {
    if (!button) continue;
    button->noClickMoveEffect();
    button->setTouchSwallowsTouches(true);
    button->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onVisibleSliderTouchAble(n, e); });
    button->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onVisibleSliderWillMoveTo(n, e); });
    button->setOnTouchEnded(
        [this](fe::Node* n, QMTouchEvent* e) { onVisibleSliderTouchEnd(n, e); });
    button->saveCurrentProperties();
  }
  buttonLayer = VHGet::qm_layer("button_Layer", topSlider);
  if (QMLayer* bar = sceneJson_->getSubLayer("bar")) {
    if (fe::Node* bg = bar->getChildByName("bg")) {
      // Negative, so adding it moves a page down by the drawn height of the background: a height
      // of 200 at scale 1 gives -200. It must be known before the pages are built below.
      pageDrop = -bg->getContentSize().height * bg->getScaleY();
    }
  }

  // Page numbers start at 1 and also name the nodes, from "items_01" and "button_01" up to
  // "items_05" and "button_05".
  for (int p = 1; p <= 5; ++p) {
    char name[16];
    std::snprintf(name, sizeof name, "items_%02d", p);
    QMScrollLayer* scroller = sceneJson_->getSubScrollLayer(name);
    std::snprintf(name, sizeof name, "button_%02d", p);
    QMSprite* tab = VHGet::qm_sprite(name, buttonLayer);
    // Created on the heap so that the page pointer kept by each item stays valid while the sliders
    // list grows.
    auto* slider = new P009Slider();
    slider->setIndex(p);
    slider->setScroll(scroller);
    slider->setButton(tab);
    slider->setNew(VHGet::qm_sprite("new", tab));
    slider->setBtnScrollPostionTipUtil(scrollTip);
    sliders.push_back(slider);
    if (scroller) {
      // The raised position is saved before the offset below. Page 1 stays raised, while pages 2
      // to 5 wait lower by pageDrop and later slide up to the saved position.
      scroller->saveCurrentProperties();
      if (p >= 2) VHNode::pos_offset(scroller, Vec2(0, pageDrop));
      const auto& items = scroller->getItems();
      float content = 0;
      for (const auto& it : items) content += it->getWidth();
      // There is one gap fewer than there are items: six items 150 wide with a spacing of 20 make
      // 900 + 100 = 1000. The check for an empty list matters because size() is unsigned and 0 - 1
      // would wrap round.
      if (!items.empty()) content += scroller->getItemSpacing() * (items.size() - 1);
      if (content > scene.size.width) {
        scroller->updateScrollPosition(0, 0);
        fe::Node* firstIcon = VHGet::node("icon", items.front()->getContentNode());
        fe::Node* lastIcon = VHGet::node("icon", items.back()->getContentNode());
        if (firstIcon && lastIcon) {
          // Second test on what is really drawn, from the outer edge of the first icon to that of
          // the last, since the cells can be wider than their icons.
          const float span = VHNode::get_lim_world_pos(lastIcon, true).x -
                             VHNode::get_lim_world_pos(firstIcon, false).x;
          if (span > scene.size.width) {
            // With 1000 of content in a scene 960 wide the end space becomes 1000 - 960 + 35 = 75.
            scroller->setScrollFirstLastSpace(0, content - scene.size.width + 35);
          }
        }
      }
      scroller->setLimitScroll(true, 30, 30);
    }
    if (tab) {
      tab->noClickMoveEffect();
      tab->setTouchSwallowsTouches(true);
      tab->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onPageTouchAble(n, e); });
      tab->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onPageWillMoveTo(n, e); });
      tab->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onPageTouchEnd(n, e); });
      tab->saveCurrentProperties();
    }
    if (scroller) {
      auto& array = slider->getItemArray();
      // Reserving room for all items keeps emplace_back from moving them, so references and
      // pointers to earlier items hold during the loop.
      array.reserve(scroller->getItems().size());
      int j = 1;
      for (const auto& it : scroller->getItems()) {
        auto* content = dynamic_cast<QMLayer*>(it->getContentNode());
        if (!content) continue;
        array.emplace_back();
        P009Item& item = array.back();
        // The number rises just for contents that are layers, so a skipped entry leaves no gap in
        // the numbering. The same number is used with the gift manager and in the prop records.
        item.doInit(content, j++, slider);
        setUpItem(item);
      }
    }
    // Has to follow the item loop, as it reads the marks that doInit has set.
    slider->visibleNew();
  }

  for (auto& [slot, record] : propData.getProps()) {
    if (record.use <= -1) continue;  // freed by the sweep of duplicates
    createProp(record);
  }
}

// Prepares one icon for dragging. Its scroller would move with it, so a hidden copy in
// cloneNodeLayer follows the icon and is shown in its place while the gift is out of the bar.
void P009::setUpItem(P009Item& item) {
  QMSprite* icon = item.getIcon();
  if (!icon) return;
  if (cloneNodeLayer) {
    auto* clone = dynamic_cast<QMSprite*>(icon->cloneToNode(cloneNodeLayer, 1, false, false));
    if (clone) {
      clone->followNode(icon, Vec2(0, 0), true, true);
      clone->setVisible(false);
      item.setClone(clone);
    }
  }
  item.setUsed(propData.isUsedItem(item.getSlider()->getIndex(), item.getIndex()));
  icon->noClickMoveEffect();
  // The touch is passed on, so a swipe that starts on an icon can still scroll the page.
  icon->setTouchSwallowsTouches(false);
  icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onItemTouchAble(n, e); });
  icon->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onItemWillMoveTo(n, e); });
  icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onItemTouchEnd(n, e); });
  // The saved position, scale and rotation are the icon's home in the bar, to which itemPlaced and
  // itemBackToBar return it.
  icon->saveCurrentProperties();
}

// --- Pages and tabs ---

P009Slider* P009::getSlider(fe::Node* node) {
  for (P009Slider* slider : sliders) {
    if (slider->isMyNode(node)) return slider;
  }
  return nullptr;
}

P009Slider* P009::getCurrentPageSlider() {
  for (P009Slider* slider : sliders) {
    if (slider->getIndex() == sliderPage) return slider;
  }
  return nullptr;
}

bool P009::isCurrentPageSlider(P009Slider* slider) {
  return slider && slider->getIndex() == sliderPage;
}

// Searches all pages, not just the open one, so touch handlers check the page with
// isCurrentPageSlider afterwards. The page argument may be null and is left untouched when nothing
// is found.
P009Item* P009::findItem(fe::Node* node, P009Slider** page) {
  for (P009Slider* slider : sliders) {
    if (P009Item* item = slider->getItem(node)) {
      if (page) *page = slider;
      return item;
    }
  }
  return nullptr;
}

bool P009::hasNewItem() {
  for (P009Slider* slider : sliders) {
    for (const P009Item& item : slider->getItemArray()) {
      if (item.isNew()) return true;
    }
  }
  return false;
}

// Switches without any sliding and leaves mainTouchEnable and the page positions as they are. The
// overload that takes a tab does the animated change.
void P009::enablePage(int page) {
  if (page == sliderPage) return;
  for (P009Slider* slider : sliders) slider->pageChange(page);
  sliderPage = page;
}

void P009::enablePage(fe::Node* tab) {
  P009Slider* next = nullptr;
  for (P009Slider* slider : sliders) {
    if (slider->getButton() == tab) next = slider;
  }
  if (!next || next->getIndex() == sliderPage) return;
  for (P009Slider* slider : sliders) slider->pageChange(next->getIndex());
  // Must be read before sliderPage changes, otherwise the new page would be found and slid away.
  P009Slider* old = getCurrentPageSlider();
  sliderPage = next->getIndex();
  if (!old || !old->getScroll()) {
    moveCurrentScrollIn();
    return;
  }
  if (scrollTip) scrollTip->hidden = true;
  mainTouchEnable = false;
  QMScrollLayer* scroller = old->getScroll();
  // pageChange has just hidden the old page; it is shown again so that its way down can be seen,
  // and Hide ends the sequence. The new page starts its way up after that.
  scroller->setVisible(true);
  scroller->stopAllActions();
  scroller->runAction(fe::Sequence::create(
      fe::EaseSineInOut::create(
          fe::MoveTo::create(pageMoveTime, scroller->getSavedPosition() + Vec2(0, pageDrop))),
      fe::Hide::create(), fe::CallFunc::create([this] { moveCurrentScrollIn(); })));
}

void P009::moveCurrentScrollIn() {
  P009Slider* page = getCurrentPageSlider();
  QMScrollLayer* scroller = page ? page->getScroll() : nullptr;
  if (!scroller) {
    // With nothing to slide, the touch lock and the hidden tip set by enablePage are released
    // here, since no callback will do it.
    mainTouchEnable = true;
    if (scrollTip) scrollTip->hidden = false;
    return;
  }
  scroller->stopAllActions();
  scroller->runAction(fe::Sequence::create(
      fe::EaseSineInOut::create(fe::MoveTo::create(pageMoveTime, scroller->getSavedPosition())),
      fe::CallFunc::create([this, page] {
        mainTouchEnable = true;
        if (scrollTip) scrollTip->hidden = false;
        // Runs after the page has arrived, so the roll does not compete with the slide for the
        // scroller's position.
        page->rollToNew();
      })));
}

// Derives the state from the position, so it is false while the bar is lowered and also during the
// slide, which blocks tabs and items in both cases.
bool P009::isTopSliderVisible() {
  return topSlider && topSlider->getPosition() == topSlider->getSavedPosition();
}

bool P009::onPageTouchAble(fe::Node* node, QMTouchEvent*) {
  if (!isMainTouchEnable() || !isTopSliderVisible()) return false;
  VHAction::touchAble_scale(QMBase::convertToQMBase(node), 1.15f, 0.1f);
  Common::sound.play("Common:button02");
  return true;
}

void P009::onPageTouchEnd(fe::Node* node, QMTouchEvent* event) {
  // A touch that turned into a drag opens nothing, but the tab still shrinks back below.
  if (event && event->isClick()) enablePage(node);
  VHAction::touchEnd_scale(QMBase::convertToQMBase(node), VHAction::getTouchAbleScale(),
                           VHAction::getTouchEndActionTime());
}

// --- Lowering and raising the bar ---

bool P009::onVisibleSliderTouchAble(fe::Node* node, QMTouchEvent*) {
  if (!isMainTouchEnable()) return false;
  VHAction::touchAble_scale(QMBase::convertToQMBase(node), VHAction::getTouchAbleScale(),
                            VHAction::getTouchAbleActionTime());
  return true;
}

void P009::onVisibleSliderTouchEnd(fe::Node* node, QMTouchEvent* event) {
  if (event && event->isClick() && topSlider) {
    Common::sound.play("Common:button02");
    mainTouchEnable = false;
    // The raised position is the default target, so a bar that is not fully up goes up.
    Vec2 target = topSlider->getSavedPosition();
    if (isTopSliderVisible() && upDown) {
      const float bottom = VHNode::get_lim_world_pos(upDown, false).y;
      // The bar drops until the lower edge of the button meets the lower edge of the scene, which
      // keeps the button in reach. With that edge at 180 and the scene starting at 0, the drop is
      // 180.
      const float drop = bottom - getSceneRect().getMinY();
      fe::Node* parent = topSlider->getParent();
      const Vec2 from = parent ? parent->convertToNodeSpace(Vec2(0, bottom)) : Vec2(0, bottom);
      const Vec2 to =
          parent ? parent->convertToNodeSpace(Vec2(0, bottom - drop)) : Vec2(0, bottom - drop);
      // The distance is taken between two points converted to the parent's space, so a scaled
      // parent is allowed for: 180 in the world becomes 360 units under a parent at scale 0.5.
      target.y -= from.y - to.y;
    }
    topSlider->stopAllActions();
    topSlider->runAction(fe::Sequence::create(
        fe::EaseSineOut::create(fe::MoveTo::create(1.0f, target)), fe::CallFunc::create([this] {
          mainTouchEnable = true;
          // Asked again after the move, because the bar has changed state by now. The picture
          // shows what the next click will do.
          const bool up = isTopSliderVisible();
          if (visibleSlider) {
            visibleSlider->loadSpriteTexture(
                up ? "game/P009_room/bar/down.png" : "game/P009_room/bar/up.png", false, true);
          }
          if (scrollTip) scrollTip->enabled = up;
        })));
  }
  VHAction::touchEnd_scale(QMBase::convertToQMBase(node), VHAction::getTouchAbleScale(),
                           VHAction::getTouchEndActionTime());
}

// --- Items in the bar ---

bool P009::onItemTouchAble(fe::Node* node, QMTouchEvent* event) {
  if (!isMainTouchEnable() || !isTopSliderVisible()) return false;
  P009Slider* page = nullptr;
  P009Item* item = findItem(node, &page);
  if (!item || !isCurrentPageSlider(page)) return false;
  QMScrollLayer* scroller = page->getScroll();
  if (!scroller || scroller->isScrollPaused()) return false;
  if (!event || !event->touch || !scroller->containsTouchLocation(event->touch)) return false;
  // A used gift keeps its cell but its icon is hidden, so the touch must not start there.
  if (item->getIsUsed()) return false;
  // From here on no other item, tab or bar touch is accepted. Each way the touch can end has to
  // set the flag again, and touchCount has to be lowered once for the raise below.
  mainTouchEnable = false;
  if (scrollTip) ++scrollTip->touchCount;
  return true;
}

void P009::playBoxVoice() {
  if (!UtilSound::isPlaying(&techVoices) && !UtilSound::isPlaying(&instrVoices)) {
    Common::sound.play("P009:P009_box");
  }
}

// Works in two stages told apart by the scroller: while it runs, the touch is checked for an
// upward pull; once it is paused, the icon follows the finger. It returns false throughout and
// sets the icon's position itself.
bool P009::onItemWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  P009Slider* page = nullptr;
  P009Item* item = findItem(node, &page);
  if (!item || !isCurrentPageSlider(page) || !event) return false;
  QMScrollLayer* scroller = page->getScroll();
  QMSprite* icon = item->getIcon();
  if (!scroller || !icon) return false;
  if (!scroller->isScrollPaused()) {
    if (!event->isDragOutUp(30, 50, 10)) return false;
    if (item->isCanTouch()) {
      scroller->pauseScroll();
      // The hidden icon still does the moving and scaling; the visible clone copies it through
      // followNode.
      icon->setVisible(false);
      icon->stopAllActions();
      icon->runAction(
          fe::ScaleTo::create(VHAction::getTouchAbleActionTime(), icon->getSavedScale() * 2));
      if (QMSprite* clone = item->getClone()) clone->setVisible(true);
      item->setTouchZoder(true);
      if (item->isNew()) {
        item->setNotNew();
        page->visibleNew();
      }
      Common::sound.play("Common:pick");
    } else {
      if (popup) popup->visibleRewardAction(true, {});
      mainTouchEnable = true;
      if (event->touch) {
        // A locked gift cannot be lifted, so the touch is ended for both the scroller and the
        // icon, and the lock and the tip count are released on the spot.
        scroller->endThisTouch(event->touch);
        icon->cancelThisTouch(event->touch);
      }
      if (scrollTip) scrollTip->touchCount = std::max(0, scrollTip->touchCount - 1);
      playBoxVoice();
    }
    return false;
  }
  if (!event->touch || !icon->getParent()) return false;
  icon->setPosition(icon->getParent()->convertToNodeSpace(event->touch->getLocation()));
  // The offset is what brings the icon back inside the screen; zero means that it already fits.
  const Vec2 offset = getNodeInScreenOffset(icon, true);
  if (offset != Vec2(0, 0)) {
    icon->setPosition(icon->getParent()->convertToNodeSpace(VHNode::world_pos(icon) + offset));
  }
  return false;
}

// Clears up after a successful createProp. The icon goes home while hidden, ready for the day the
// prop is taken away, and running actions are stopped first so they cannot override the restored
// values.
void P009::itemPlaced(P009Item* item) {
  QMSprite* icon = item->getIcon();
  if (icon) {
    icon->stopAllActions();
    icon->restoreSavedPosition(0);
    icon->restoreSavedRotation(0);
    icon->restoreSavedScale(0);
  }
  if (QMSprite* clone = item->getClone()) clone->setVisible(false);
  item->setUsed(true);
  if (QMScrollLayer* scroller = item->getSlider()->getScroll()) {
    scroller->updateScrollPosition(0, 0);
    scroller->resumeScroll();
  }
  mainTouchEnable = true;
}

void P009::itemBackToBar(P009Item* item) {
  QMSprite* icon = item->getIcon();
  if (!icon) return;
  const float t = VHAction::getTouchEndActionTime();
  icon->stopAllActions();
  P009Slider* page = item->getSlider();
  icon->runAction(
      fe::Sequence::create(fe::Spawn::create(fe::RotateTo::create(t, icon->getSavedRotation()),
                                             fe::ScaleTo::create(t, icon->getSavedScale()),
                                             fe::MoveTo::create(t, icon->getSavedPosition())),
                           fe::CallFunc::create([this, item, page] {
                             if (!isCurrentPageSlider(page)) return;
                             if (item->getIcon()) item->getIcon()->setVisible(true);
                             if (item->getClone()) item->getClone()->setVisible(false);
                             if (page->getScroll()) page->getScroll()->resumeScroll();
                             mainTouchEnable = true;
                           })));
}

void P009::onItemTouchEnd(fe::Node* node, QMTouchEvent* event) {
  P009Slider* page = nullptr;
  P009Item* item = findItem(node, &page);
  if (!item || !isCurrentPageSlider(page)) return;
  QMScrollLayer* scroller = page->getScroll();
  QMSprite* icon = item->getIcon();
  const float t = VHAction::getTouchEndActionTime();
  // A paused scroller means the item was lifted by a drag. Otherwise the touch was a click or just
  // a scroll.
  if (scroller && scroller->isScrollPaused()) {
    item->setTouchZoder(false);
    const bool inBar = event && event->touch && scroller->containsTouchLocation(event->touch);
    // The order matters: createProp has effects and must not run when the finger was lifted over
    // the bar. It is also called before itemPlaced moves the icon from where it was dropped.
    if (inBar || !createProp(item)) {
      itemBackToBar(item);
    } else {
      Common::sound.play("Common:move");
      itemPlaced(item);
    }
  } else if (event && event->isClick() && icon) {
    if (item->isCanTouch()) {
      Common::sound.play("Common:move");
      if (item->isNew()) {
        item->setNotNew();
        page->visibleNew();
      }
      icon->setVisible(false);
      if (QMSprite* clone = item->getClone()) clone->setVisible(true);
      item->setTouchZoder(true);
      const fe::Rect scene = getSceneRect();
      const Vec2 centre(scene.getMidX(), scene.getMidY());
      const Vec2 to = icon->getParent() ? icon->getParent()->convertToNodeSpace(centre) : centre;
      icon->stopAllActions();
      // A clicked gift flies to the middle of the scene at twice its saved scale and is placed
      // there by the callback. The touch lock stays on meanwhile and is released by itemPlaced or
      // itemBackToBar.
      icon->runAction(fe::Sequence::create(
          fe::Spawn::create(
              fe::ScaleTo::create(clickIconMoveToCenterTime, icon->getSavedScale() * 2),
              fe::MoveTo::create(clickIconMoveToCenterTime, to)),
          fe::CallFunc::create([this, item] {
            item->setTouchZoder(false);
            if (!createProp(item)) {
              itemBackToBar(item);
              return;
            }
            if (QMSprite* i = item->getIcon()) {
              // Keeps the icon from flashing up before itemPlaced hides it; setUsed(false) later
              // restores the opacity.
              i->setOpacity(0);
              i->setVisible(true);
            }
            itemPlaced(item);
          })));
    } else {
      if (popup) popup->visibleRewardAction(true, {});
      icon->stopAllActions();
      icon->runAction(fe::Spawn::create(fe::RotateTo::create(t, icon->getSavedRotation()),
                                        fe::ScaleTo::create(t, icon->getSavedScale())));
      mainTouchEnable = true;
      playBoxVoice();
    }
  } else {
    mainTouchEnable = true;
  }
  // Pairs with the increment in onItemTouchAble. The floor of zero keeps the count from going
  // negative if the touch was already counted off.
  if (scrollTip) scrollTip->touchCount = std::max(0, scrollTip->touchCount - 1);
}

// --- Props ---

void P009::playInstrVoice() {
  if (!UtilSound::isPlaying("Common:stepcorrect")) Common::sound.play("Common:stepcorrect");
  if (UtilSound::isPlaying(&techVoices) || UtilSound::isPlaying(&instrVoices) ||
      UtilSound::isPlaying("P009:P009_instr01")) {
    return;
  }
  UtilSound::play(&instrVoices, true, false);
}

bool P009::createProp(P009Item* item) {
  // Filled by getCreatePropAtt. It stays -1 for an ordinary new record; any other value is the
  // item number of the wallpaper being replaced.
  int old = -1;
  P009PropStruct* record = propData.getCreatePropAtt(item, propLayer, old);
  if (!record) {
    FE_LOGW(kTag, "P009::createProp %d %d faild", item ? item->getSlider()->getIndex() : 0,
            item ? item->getIndex() : 0);
    return false;
  }
  if (old == -1) {
    if (!createProp(*record)) {
      // Nothing could be shown: the slot goes back and the gift stays in the bar.
      propData.removeProp(record->saveIndex);
      return false;
    }
  } else {
    loadWallPaper(record->itemIndex);
    P009Slider* papers = nullptr;
    for (P009Slider* slider : sliders) {
      if (slider->isWallPaper()) papers = slider;
    }
    if (!papers) {
      FE_LOGW(kTag, "P009::loadWallPaper slider is not found");
    } else if (P009Item* before = papers->getItemByIndex(old)) {
      // The former paper becomes available again: if paper 2 was up and paper 5 is placed, old is
      // 2 and its icon returns to the bar. The new paper is marked as used afterwards by
      // itemPlaced.
      if (before->isCanTouch()) before->setUsed(false);
    }
  }
  playInstrVoice();
  return true;
}

// Shows a record, whether just made or read back while the bar is built. Wallpaper changes the
// room's background and has no node of its own. For other props false means that nothing was added
// to propLayer.
bool P009::createProp(const P009PropStruct& record) {
  if (record.scrollIndex == P009PropData::kWallPaperPage) {
    loadWallPaper(record.itemIndex);
    return true;
  }
  P009PropBase* prop =
      P009PropCreator::create(record.saveIndex, record.scrollIndex, record.itemIndex);
  fe::Node* node = prop ? prop->nodeIns() : nullptr;
  QMBase* base = prop ? prop->baseIns() : nullptr;
  if (!node || !base || !propLayer) return false;
  node->setPosition(Vec2(record.posX, record.posY));
  node->setScale(record.scale);
  node->setRotation(record.rot);
  node->setLocalZOrder(record.zoder);
  base->noClickMoveEffect();
  base->setTouchSwallowsTouches(true);
  base->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onPropTouchAble(n, e); });
  base->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onPropWillMoveTo(n, e); });
  base->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onPropTouchEnd(n, e); });
  propLayer->addChild(node, record.zoder);
  return true;
}

void P009::loadWallPaper(int paper) {
  QMLayer* wall = sceneJson_ ? sceneJson_->getSubLayer("bg") : nullptr;
  if (!wall) return;
  // Tiles are numbered from bg01 without gaps, since the first missing name ends the loop. Paper
  // 3, tile 2 loads ".../Prop/03/bg_02.png".
  for (int i = 1;; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "bg%02d", i);
    QMSprite* tile = VHGet::qm_sprite(name, wall);
    if (!tile) break;
    char file[80];
    std::snprintf(file, sizeof file, "game/P009_room/items/04_paper/Prop/%02d/bg_%02d.png", paper,
                  i);
    tile->loadSpriteTexture(file, false, true);
  }
}

bool P009::onPropTouchAble(fe::Node* node, QMTouchEvent* event) {
  if (!isMainTouchEnable()) return false;
  auto* prop = dynamic_cast<P009PropBase*>(node);
  if (!prop) return false;
  prop->doTouchBegin(event, cloneNodeLayer);
  if (P009PropStruct* record = propData.findProp(prop->getSaveIndex())) {
    // The touched prop comes to the front, and the order is kept in the record because createProp
    // reads it when the prop is built again.
    record->zoder = propData.getTopZoder();
    propData.RWStruct(*record, P009PropData::kZoder, false);
    node->setLocalZOrder(record->zoder);
  } else {
    FE_LOGW(kTag, "P009PropData:removeProp %f faild", static_cast<double>(prop->getSaveIndex()));
    node->setLocalZOrder(0);
  }
  Common::sound.play("Common:pick");
  return true;
}

bool P009::onPropWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  auto* prop = dynamic_cast<P009PropBase*>(node);
  if (!prop || !event || !event->touch || !node->getParent()) return false;
  const Vec2 at = node->getParent()->convertToNodeSpace(event->touch->getLocation());
  // The distance noted for this touch is subtracted so that the prop does not jump to the finger:
  // a finger at (300, 200) with a distance of (20, -10) puts it at (280, 210).
  node->setPosition(at - prop->getTouchDistance());
  const Vec2 offset = getNodeInScreenOffset(node, true);
  if (offset != Vec2(0, 0)) VHNode::pos_offset(node, offset);
  return false;
}

void P009::onPropTouchEnd(fe::Node* node, QMTouchEvent* event) {
  auto* prop = dynamic_cast<P009PropBase*>(node);
  if (!prop || !topSlider) return;
  const fe::Size bar = topSlider->getContentSize();
  // The height that decides a return lies at 30 percent of the bar, measured in the world, so it
  // sinks with a lowered bar. For an unscaled bar 300 high standing at 0 it is 90, and a prop
  // whose lower edge is at 80 goes back.
  const Vec2 limit = topSlider->convertToWorldSpace(Vec2(bar.width, 0.3f * bar.height));
  const float bottom = VHNode::get_lim_world_pos(node, false).y;
  if (sliderPage > 0 && limit.y >= bottom) {
    // Touches are turned off first, so the prop cannot be picked up again while it shrinks.
    prop->baseIns()->setEnabled(false, true);
    node->stopAllActions();
    node->runAction(fe::Sequence::create(
        fe::ScaleTo::create(VHAction::getTouchEndActionTime(), 0), fe::Hide::create(),
        fe::CallFunc::create([this, node] { removeProp(node); }), fe::RemoveSelf::create()));
    return;
  }
  prop->doTouchEnd(event);
  // Stores the prop after doTouchEnd has finished with it.
  propData.modifyProp(prop);
}

// Undoes a placement: the record goes and the gift's icon reappears on its page. The node itself
// is removed by the caller's action sequence.
void P009::removeProp(fe::Node* node) {
  auto* prop = dynamic_cast<P009PropBase*>(node);
  if (!prop) return;
  prop->removeFollow();
  propData.removeProp(prop->getSaveIndex());
  for (P009Slider* slider : sliders) {
    if (slider->getIndex() != prop->getScrollIndex()) continue;
    if (P009Item* item = slider->getItemByIndex(prop->getItemIndex())) item->setUsed(false);
    return;
  }
  FE_LOGW(kTag, "P009::removeProp slider not found");
}
