/*
 * Builds a donut that loses a piece with each bite. init loads the layout, puts the given picture
 * on the donut and moves it into an inverted clipping node; after that the base class's eat only
 * has to make the next mask visible.
 */
#include "bridge/dessert/DonutLayer.h"

#include <cstdio>

#include "bridge/scene/SceneUtils.h"
#include "engine/core/Log.h"
#include "engine/nodes/ClippingNode.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"

namespace {

constexpr const char* kTag = "DonutLayer";
constexpr float kMaskAlphaThreshold = 0.1f;

}  // namespace

DonutLayer* DonutLayer::create(int number, const std::string& imageFile) {
  return fe::createWith<DonutLayer>([&](DonutLayer& d) { return d.init(number, imageFile); });
}

bool DonutLayer::init(int number, const std::string& imageFile) {
  if (!QMLayer::init()) return false;
  char file[64];
  // Number 3 reads "donut03.json".
  std::snprintf(file, sizeof file, "game/json/dessert/donut%02d.json", number);
  layout_ = QMLayerJson::create(file);
  if (!layout_) return false;
  addChild(layout_);
  initWithGameInfo(imageFile);
  return true;
}

void DonutLayer::initWithGameInfo(const std::string& imageFile) {
  // The layout's spelling of the donut's key.
  if (auto* donut = dynamic_cast<QMSprite*>(layout_->getSubNode("dount")))
    donut->loadSpriteTexture(imageFile, false, true);
  initEat();
}

void DonutLayer::initEat() {
  fe::Node* donut = layout_->getSubNode("dount");
  fe::Node* masks = layout_->getSubNode("eatmaskLayer");
  // Without both nodes biteTotal_ stays 0, so canEat is false and the donut is merely shown.
  if (!donut || !masks) {
    FE_LOGW(kTag, "%s has no \"dount\" or no \"eatmaskLayer\": nothing to eat",
            layout_->getJsonFileName().c_str());
    return;
  }
  clipper_ = fe::ClippingNode::create(masks);
  // Inverted, so the donut is hidden where a visible mask is drawn and shown everywhere else.
  clipper_->setInverted(true);
  clipper_->setAlphaThreshold(kMaskAlphaThreshold);
  // The clipper takes over the donut's order, so the donut keeps its place among the layout's
  // other children.
  layout_->addChild(clipper_, donut->getLocalZOrder());
  SceneUtils::layerChange(donut, clipper_, donut->getLocalZOrder());
  // One bite for each mask, counted from the mask layer's children.
  biteTotal_ = static_cast<int>(masks->getChildrenCount());
  // It lives on as the stencil only.
  masks->removeFromParent();
}
