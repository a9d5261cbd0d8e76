/*
 * Binds the nodes of a shelf entry to an item, fades and restores its icon, and plays the sparkle
 * of a dress change. doInit has to come first, as the other item methods rely on the number and
 * nodes it stores. Restoring and selecting act only on a matching number, so a caller can offer
 * one number to all items in turn.
 */
#include "home/dressing/DressItem.h"

#include "app/rewards/ManagerDressScore.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHGet.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/toolbox/VHParticle.h"
#include "engine/particles/ParticleSystem.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr float kRestoreSeconds = 0.05f;
}  // namespace

void DressItem::doInit(int category, int item, QMLayer* entry) {
  scrollIndex_ = category;
  index_ = item;
  layer_ = entry;
  // Without an entry the item keeps its numbers but has no icon, so restore and
  // selectWithOutAnimation return false.
  if (!entry) return;
  icon_ = VHGet::qm_sprite("ico", entry);
  node_ = VHGet::node("node", entry);
  spRecommend_ = VHGet::qm_sprite("fever", entry);
  if (spRecommend_) {
    spRecommend_->setVisible(ManagerDressScore::getInstance()->isCurrentDress(category, item));
  }
  if (icon_ && node_) touchOffset_ = VHNode::world_pos(icon_) - VHNode::world_pos(node_);
}

bool DressItem::isMyNode(fe::Node* node) const {
  // A null node would otherwise match any unbound member, such as bg_, which doInit leaves unset.
  if (!node) return false;
  return node == layer_ || node == icon_ || node == node_ || node == bg_ || node == new_ ||
         node == spRecommend_;
}

bool DressItem::restore(int item) {
  if (item != index_ || !icon_) return false;
  // Running actions would go on changing the look that is being restored.
  icon_->stopAllActions();
  icon_->restoreSavedOpacity(kRestoreSeconds);
  icon_->restoreSavedScale(kRestoreSeconds);
  icon_->restoreSavedRotation(kRestoreSeconds);
  return true;
}

bool DressItem::selectWithOutAnimation(int item, int opacity) {
  if (item != index_ || !icon_) return false;
  icon_->stopAllActions();
  // The opacity must lie within 0 to 255: the cast would turn 256 into 0.
  icon_->setOpacity(static_cast<uint8_t>(opacity));
  return true;
}

bool DressItem::isCurrent() const {
  return spRecommend_ && spRecommend_->isVisible();
}

void DressItem::visibleMyNode(fe::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

void DressTip::addChangeParticles(const fe::Vec2& anchor) {
  // Both tables below have four entries and are read at index_ - 1.
  if (index_ < 1 || index_ > 4 || !layer_) return;
  // Hats and shoes share one sparkle; glasses and outfits have their own.
  static const char* const kPlists[] = {
      "particles/com_change02.plist", "particles/com_change01.plist",
      "particles/com_change03.plist", "particles/com_change02.plist"};
  static const fe::Vec2 kNudges[] = {{0, 10}, {100, 60}, {160, 0}, {0, 0}};
  Common::sound.play("P001:P001_particles");
  const fe::Size size = layer_->getContentSize();
  // For glasses (2) on a zone of 200 by 100 with anchor (0.5, 0.5), the sparkle starts at (100,
  // 50) and the nudge of (100, 60) takes it to (200, 110).
  fe::ParticleSystem* sparkle = VHParticle::add(
      kPlists[index_ - 1], layer_, 0, fe::Vec2(size.width * anchor.x, size.height * anchor.y));
  if (sparkle) VHNode::pos_offset(sparkle, kNudges[index_ - 1]);
}
