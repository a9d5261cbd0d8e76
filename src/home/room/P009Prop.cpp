/*
 * Builds the room's props from table rows and handles a prop being held. P009PropCreator::create
 * makes either a picture or a skeleton, and both kinds share the touch code of P009PropBase.
 * Touch-down hides the prop behind a copy in cloneLayer and starts a bounce; touch-up takes the
 * copy away and shows the prop again. A pinch or turn in between sets isZoom, which decides
 * whether touch-up keeps the size, so doTouchBegin has to come before doTouchEnd.
 */
#include "home/room/P009Prop.h"

#include <algorithm>
#include <cstdio>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/P009PropFile.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/utils/QMUtilsText.h"

// --- Shared behaviour ---

void P009PropBase::initIndices(int save, int scroll, int item) {
  saveIndex = save;
  scrollIndex = scroll;
  itemIndex = item;
}

// P009PropBase is no node itself: the whole object is also a QMSprite or QMSkeletonAnimation, and
// the dynamic_cast crosses over to that side. It gives null for an object without an fe::Node
// part.
fe::Node* P009PropBase::nodeIns() {
  return dynamic_cast<fe::Node*>(this);
}

QMBase* P009PropBase::baseIns() {
  return dynamic_cast<QMBase*>(this);
}

void P009PropBase::doTouchBegin(QMTouchEvent* event, fe::Node* cloneLayer) {
  fe::Node* node = nodeIns();
  QMBase* base = baseIns();
  if (!node || !base) return;
  isZoom = false;
  beginScale = node->getScale();
  // The grip is the offset in world coordinates: a touch at (110, 60) on a prop at (100, 50) gives
  // (10, 10).
  if (event && event->touch) touchDistance = event->touch->getLocation() - base->getPositionWorld();
  if (cloneLayer) {
    // followClone holds a single copy, so an earlier one must leave its layer before the pointer
    // is overwritten.
    removeFollow();
    followClone = P009PropCreator::create(saveIndex, scrollIndex, itemIndex);
    if (followClone) {
      cloneLayer->addChild(followClone->nodeIns());
      // The copy only shows the prop: the held prop keeps the touch.
      followClone->baseIns()->setEnabled(false, true);
      followClone->baseIns()->followNode(node, fe::Vec2(0, 0), true, true);
      // The prop and its copy have different parents, so the place goes through world coordinates.
      followClone->nodeIns()->setPosition(cloneLayer->convertToNodeSpace(base->getPositionWorld()));
      followClone->nodeIns()->setScale(node->getScaleX(), node->getScaleY());
      followClone->nodeIns()->setRotation(node->getRotation());
    }
    node->setVisible(false);
  }
  node->stopAllActions();
  // A prop at scale 0.8 grows to 0.96 and is back at 0.8 after 0.2 seconds. The tag lets
  // doTouchEnd and touchesMoved stop just this action.
  fe::Action* bounce = fe::Sequence::create(fe::ScaleTo::create(0.1f, beginScale * 1.2f),
                                            fe::ScaleTo::create(0.1f, beginScale));
  bounce->setTag(m_scaleActionTag);
  node->runAction(bounce);
}

void P009PropBase::doTouchEnd(QMTouchEvent*) {
  fe::Node* node = nodeIns();
  if (!node) return;
  // The bounce has to stop before the size is settled, or its next step would overwrite the scale
  // set below.
  node->stopActionByTag(m_scaleActionTag);
  // With beginScale 1.0, a prop let go in mid-bounce at 1.15 returns to 1.0, while one pinched to
  // 1.3 stays at 1.3 and takes that as its new beginScale.
  if (isZoom) {
    beginScale = node->getScale();
  } else {
    node->setScale(beginScale);
  }
  isZoom = false;
  removeFollow();
  node->setVisible(true);
}

// The copy is autoreleased and lives through its parent, so leaving the parent can destroy it. The
// pointer is cleared at once so that nothing reaches it afterwards.
void P009PropBase::removeFollow() {
  if (!followClone) return;
  if (fe::Node* copy = followClone->nodeIns()) copy->removeFromParent();
  followClone = nullptr;
}

void P009PropBase::setGray(bool gray) {
  if (QMBase* base = baseIns()) base->setGrayEnabled(gray, true);
  // While the prop is held the copy is what the player sees, so it has to change colour too.
  if (followClone && followClone->baseIns()) followClone->baseIns()->setGrayEnabled(gray, true);
}

bool P009PropBase::isGray() {
  QMBase* base = baseIns();
  return base && base->isGrayEnabled();
}

// --- Pictures ---

P009PropSprite* P009PropSprite::create(const std::string& file, int saveIndex, int scrollIndex,
                                       int itemIndex) {
  auto* prop = new P009PropSprite();
  if (!prop->init(file, saveIndex, scrollIndex, itemIndex)) {
    delete prop;
    return nullptr;
  }
  prop->autorelease();
  return prop;
}

bool P009PropSprite::init(const std::string& file, int saveIndex, int scrollIndex, int itemIndex) {
  if (!initWithFile(file, true)) return false;
  initIndices(saveIndex, scrollIndex, itemIndex);
  setZoomAble(true, false);
  setZoomMinScale(m_minZoomScale);
  setZoomMaxScale(m_maxZoomScale);
  setRotateAble(true, false);
  return true;
}

// The base class applies the gesture first. Only a move of the finger that the gesture follows
// counts as a resize; the bounce then stops, as it would fight the new scale, and isZoom makes
// doTouchEnd keep the result.
void P009PropSprite::touchesMoved(const std::vector<fe::Touch*>& touches, fe::Event* event) {
  QMSprite::touchesMoved(touches, event);
  if (!isGestureActive()) return;
  const int finger = getGestureFingerId();
  const bool followed = std::any_of(touches.begin(), touches.end(),
                                    [&](fe::Touch* t) { return t && t->getId() == finger; });
  if (!followed) return;
  isZoom = true;
  if (getActionByTag(m_scaleActionTag)) stopActionByTag(m_scaleActionTag);
}

// --- Skeletons ---

P009PropSkeleton* P009PropSkeleton::create(const std::string& name, int saveIndex, int scrollIndex,
                                           int itemIndex, float scale) {
  return create(name + ".json", name + ".atlas", saveIndex, scrollIndex, itemIndex, scale);
}

P009PropSkeleton* P009PropSkeleton::create(const std::string& json, const std::string& atlas,
                                           int saveIndex, int scrollIndex, int itemIndex, float) {
  QMSkeletonData* data = QMSkeletonDataCache::getInstance()->addSkeletonData(json, atlas);
  return createWithData(data, saveIndex, scrollIndex, itemIndex);
}

P009PropSkeleton* P009PropSkeleton::createWithData(QMSkeletonData* data, int saveIndex,
                                                   int scrollIndex, int itemIndex) {
  if (!data) return nullptr;
  auto* prop = new P009PropSkeleton();
  if (!prop->initWithCachedData(data)) {
    delete prop;
    return nullptr;
  }
  prop->initIndices(saveIndex, scrollIndex, itemIndex);
  prop->autorelease();
  return prop;
}

// --- The factory ---

namespace P009PropCreator {

// Three digits are a minimum width, not a limit: page 12 with item 1234 gives "012_1234".
std::string getFileKey(int page, int item) {
  char key[16];
  std::snprintf(key, sizeof key, "%03d_%03d", page, item);
  return key;
}

P009PropBase* create(int saveIndex, int page, int item) {
  P009PropFile::InitData();
  const P009PropFile* row = ConfigDataTemplate<P009PropFile>::Tem(getFileKey(page, item));
  if (!row) {
    FE_LOGW("P009", "-------------------------------->PropBase* create failed!!!");
    return nullptr;
  }
  if (row->type == "sprite" && !QMUtils::startWith(row->propFile, ".png")) {
    return P009PropSprite::create(row->propFile, saveIndex, page, item);
  }
  return P009PropSkeleton::create(row->propFile, saveIndex, page, item, 1.0f);
}

}  // namespace P009PropCreator
