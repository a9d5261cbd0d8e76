/*
 * Renders the painted face artwork into one off-screen texture per dog head and shows the texture
 * of the dog's own head on its slots. init builds both target lists, then puts saved pictures on
 * the slots; the first oncePainter of a layer replaces such a picture with the live texture, and
 * savePainter writes the textures to image files. A flag per layer ties these together: saving
 * does nothing until drawing has put the own head's texture on the slot.
 */
#include "home/dog/RoleFacePainter.h"

#include <cstdio>

#include "app/core/GameUtil.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

constexpr uint32_t kGlZero = 0;
constexpr uint32_t kGlSrcAlpha = 0x0302;
const char* const kCoverSlot = "cover";
const char* const kCover2Slot = "cover2";

}  // namespace

RoleFacePainter* RoleFacePainter::create(RoleDressManager* manager) {
  RoleFacePainter* painter = new RoleFacePainter();
  if (!painter->init(manager)) {
    delete painter;
    return nullptr;
  }
  painter->autorelease();
  return painter;
}

bool RoleFacePainter::init(RoleDressManager* manager) {
  if (!fe::Node::init()) return false;
  manager_ = manager;
  // makeTarget hangs its layers on role_, so role_ must be set before the loop below. Without a
  // role the loop still runs and yields empty targets.
  role_ = manager ? manager->getRole() : nullptr;
  GameUtil* util = GameUtil::getInstance();
  // A place is pushed for each head, even when its target is empty. oncePainter and savePainter
  // take place i for dog i + 1, which relies on the lowest role number being 1.
  for (int head = util->getMinRoleNumber(); head <= util->getMaxRoleNumber(); ++head) {
    coverTargets_.push_back(makeTarget("headCorver", head));
    cover2Targets_.push_back(makeTarget("head3", head));
  }
  if (manager_ && role_) {
    if (role_->getDress()) {
      showSaved(RoleDressData::Painter, kCoverSlot);
      showSaved(RoleDressData::Sticker, kCover2Slot);
    } else {
      role_->setSlotOpacity(kCoverSlot, 0);
      role_->setSlotOpacity(kCover2Slot, 0);
    }
  }
  schedule(&RoleFacePainter::updateRenderPos);
  return true;
}

RoleFaceRender_t RoleFacePainter::makeTarget(const char* folder, int head) {
  RoleFaceRender_t target;
  if (!role_) return target;
  char file[96];
  // Folder "head3" and head 4 give "game/skeleton/dog/colthes/head3/head04.png".
  std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/%s/head%02d.png", folder, head);
  QMSprite* mask = QMSprite::create(file, true);
  // A head without its mask gets no painting; its place in the list stays.
  if (!mask) return target;
  fe::Size size = mask->getContentSize();
  QMLayer* layer = QMLayer::create();
  layer->setContentSize(size);
  // The anchor must count for positioning, because updateRenderPos lines the layer up with its
  // slot by anchor and position.
  layer->setIgnoreAnchorPointForPosition(false);
  role_->addChild(layer, 100);
  fe::Vec2 centre(size.width / 2, size.height / 2);
  fe::RenderTexture* texture =
      fe::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!texture) return target;
  layer->addChild(texture, 2);
  texture->setPosition(centre);
  // Hidden in the scene: the painting reaches the screen through the slot, not through this node.
  texture->setVisible(false);
  layer->addChild(mask, 1);
  mask->setPosition(centre);
  // These factors drop the mask's own colour and multiply what is already drawn by the mask's
  // alpha: paint at 0.8 under mask alpha 0.5 becomes 0.4, and under alpha 0 it vanishes.
  mask->setBlendFunc(fe::BlendFunc{kGlZero, kGlSrcAlpha});
  mask->setVisible(false);
  target.layer = layer;
  target.maskSprite = mask;
  target.renderTexture = texture;
  return target;
}

void RoleFacePainter::showSaved(int type, const char* slot) {
  RoleDressData* data = manager_->getData();
  std::string file =
      data ? data->getImageCreateFilePath(static_cast<RoleDressData::SaveType>(type)) : "";
  // A saved picture that does not decode counts as none.
  if (!file.empty() && fe::TextureCache::instance().addImage(file)) {
    role_->setSlotTexture(slot, file, "RGBA8888", false);
    role_->setSlotOpacity(slot, 255);
  } else {
    role_->setSlotOpacity(slot, 0);
  }
}

void RoleFacePainter::updateRenderPos(float) {
  if (!role_) return;
  const char* slots[] = {kCoverSlot, kCover2Slot};
  std::vector<RoleFaceRender_t>* lists[] = {&coverTargets_, &cover2Targets_};
  for (int i = 0; i < 2; ++i) {
    fe::Vec2 anchor;
    role_->getSlotInfo(slots[i], &anchor, nullptr, nullptr, nullptr);
    fe::Vec2 world = role_->getSlotWorldPosition(slots[i]);
    // All heads of a list share one slot, so they get the same anchor and world position.
    for (RoleFaceRender_t& target : *lists[i]) {
      if (!target.layer) continue;
      target.layer->setAnchorPoint(anchor);
      target.layer->setPosition(VHNode::world_to_node(target.layer, world, false));
    }
  }
}

void RoleFacePainter::drawTarget(const RoleFaceRender_t& target,
                                 const std::vector<QMSprite*>& sprites) {
  if (!target.renderTexture || !target.layer) return;
  // Each redraw starts from a transparent texture, so the sprites passed in must be the whole
  // picture, not just the new strokes.
  target.renderTexture->beginWithClear(0, 0, 0, 0);
  for (QMSprite* sprite : sprites) {
    if (!sprite) continue;
    // The sprites may hang anywhere in the scene; going through world space gives their place
    // inside the layer, which has the size of the texture.
    fe::Vec2 local = VHNode::world_to_node(target.layer, sprite->getPositionWorld(), true);
    VHNode::visit_node(sprite, local);
  }
  // The mask must come last, since it only cuts what was drawn before it.
  if (target.maskSprite) VHNode::visit_node(target.maskSprite, target.maskSprite->getPosition());
  target.renderTexture->end();
  fe::Director::instance()->getRenderer()->flush();
}

void RoleFacePainter::oncePainter(std::vector<QMSprite*>& sprites, bool first, bool allHeads) {
  if (!role_) return;
  // drawTarget converts positions through the layers, so a layer left at an old place would shift
  // the painting.
  updateRenderPos(0);
  std::vector<RoleFaceRender_t>& targets = first ? coverTargets_ : cover2Targets_;
  bool& unapplied = first ? coverUnapplied_ : cover2Unapplied_;
  // Dog 3 uses place 2. An index of 0 gives -1, which the range check below turns into no own
  // target.
  int own = role_->getIndex() - 1;
  const RoleFaceRender_t* ownTarget = nullptr;
  if (own >= 0 && own < static_cast<int>(targets.size()) && targets[own].renderTexture)
    ownTarget = &targets[own];
  if (allHeads) {
    for (const RoleFaceRender_t& target : targets) drawTarget(target, sprites);
  } else if (ownTarget) {
    drawTarget(*ownTarget, sprites);
  }
  // Needed once per layer: later draws go into the same texture that the slot already shows.
  if (ownTarget && unapplied) {
    unapplied = false;
    const char* slot = first ? kCoverSlot : kCover2Slot;
    // The render texture's rows run bottom first: the slot shows it flipped upright.
    role_->setSlotTexture(slot, ownTarget->renderTexture->getTexture(), true);
    role_->setSlotOpacity(slot, 255);
  }
}

void RoleFacePainter::savePainter(bool painter) {
  if (!manager_ || !manager_->getData()) return;
  // Before the first applied drawing the targets hold no painting, and writing them would replace
  // saved pictures with blanks.
  if (painter ? coverUnapplied_ : cover2Unapplied_) return;
  fe::Director::instance()->getRenderer()->flush();
  const std::vector<RoleFaceRender_t>& targets = painter ? coverTargets_ : cover2Targets_;
  RoleDressData::SaveType type = painter ? RoleDressData::Painter : RoleDressData::Sticker;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i].renderTexture) continue;
    fe::Image* image = targets[i].renderTexture->newImage(true);
    if (!image) continue;
    std::string path = manager_->getData()->getSavePath(type, static_cast<int>(i) + 1);
    image->saveToFile(path, false);
    // The cache may still hold the old picture under this path; dropping it makes the next
    // addImage read the new file.
    fe::TextureCache::instance().removeTextureForKey(path);
  }
}

void RoleFacePainter::onExit() {
  fe::Director::instance()->getRenderer()->flush();
  fe::Node::onExit();
}
