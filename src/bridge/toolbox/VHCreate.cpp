/*
 * Builds nodes whose size and place come from another node, a rectangle or the visible screen, and
 * attaches them to the scene graph before returning. The parent they are added to keeps them
 * alive, so callers receive a pointer they do not own. Size and place are read once, at the call:
 * a sibling made to match a node does not follow it later.
 */
#include "bridge/toolbox/VHCreate.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "widgets/sprite/QMSprite.h"

using fe::Node;
using fe::Vec2;

namespace VHCreate {

namespace {

// A node that ignores its anchor is positioned by its bottom-left corner, which is the same as an
// anchor of (0, 0).
Vec2 positionAnchor(const Node* node) {
  return node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPoint();
}

}  // namespace

fe::RenderTexture* renderTexture_by_node(Node* node, bool toOrigin) {
  if (!node || !node->getParent()) return nullptr;
  const fe::Size& size = node->getContentSize();
  // The cast drops fractions: a width of 100.7 gives a texture 100 wide.
  auto* texture =
      fe::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!texture) return nullptr;
  // The texture's sprite is centred on the render texture's position.
  const Vec2 half(size.width / 2, size.height / 2);
  const Vec2 a = positionAnchor(node);
  // A 100 by 50 node at (200, 100) with a centred anchor has its corner at (150, 75), and adding
  // half the size puts the texture at (200, 100). With anchor (0, 0) the corner is (200, 100) and
  // the texture goes to (250, 125). The node's own scale and rotation play no part.
  const Vec2 bottomLeft =
      toOrigin ? Vec2() : node->getPosition() - Vec2(size.width * a.x, size.height * a.y);
  texture->setAnchorPoint(a);
  texture->setPosition(bottomLeft + half);
  node->getParent()->addChild(texture, node->getLocalZOrder());
  return texture;
}

fe::LayerColor* layerColor_by_node(Node* node, const fe::Color4B& color, bool asChild) {
  if (!node) return nullptr;
  const fe::Size& size = node->getContentSize();
  auto* layer = fe::LayerColor::create(color, size.width, size.height);
  if (asChild) {
    node->addChild(layer);
    return layer;
  }
  if (!node->getParent()) return nullptr;
  // A colour layer ignores its anchor by default; without this call the anchor set next would not
  // affect where it is placed, and it would miss a node with a centred anchor.
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setAnchorPoint(positionAnchor(node));
  layer->setPosition(node->getPosition());
  node->getParent()->addChild(layer, node->getLocalZOrder() + 1);
  return layer;
}

fe::LayerColor* layerColor_by_rect(Node* parent, const fe::Rect& rect, int z,
                                   const fe::Color4B& color) {
  if (!parent) return nullptr;
  auto* layer = fe::LayerColor::create(color, rect.size.width, rect.size.height);
  layer->setPosition(rect.origin);
  parent->addChild(layer, z);
  return layer;
}

// The parent must not be null. Being invisible stops drawing but not actions, so the node can
// still run delayed calls.
Node* nullNode(Node* parent) {
  Node* node = Node::create();
  node->setVisible(false);
  parent->addChild(node);
  return node;
}

void corver(Node* node, int z, bool withColor, const fe::Color3B& color, int opacity,
            bool withBlocker) {
  if (!node) return;
  fe::Director* director = fe::Director::instance();
  const fe::Size size = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  // The blocker becomes a sibling of the node and the colour layer its child, so the same z is
  // compared with different neighbours: the node's siblings here, the node's children below.
  if (withBlocker && node->getParent()) {
    Node* parent = node->getParent();
    QMSprite* blocker = QMSprite::create();
    parent->addChild(blocker, z);
    blocker->setContentSize(size);
    // With the anchor at the bottom-left corner, placing the sprite at the visible origin makes it
    // span the visible size from there.
    blocker->setAnchorPoint(Vec2());
    blocker->setPosition(parent->convertToNodeSpace(origin));
    blocker->noClickMoveEffect();
    blocker->setInvisibleTouchAble(false);
    blocker->setTouchSwallowsTouches(true);
    blocker->setMoveAble(true);
    blocker->setHorizontalMove(false);
    blocker->setVerticalMove(false);
  }
  if (withColor) {
    auto* layer = fe::LayerColor::create(fe::Color4B(color, 255));
    // Replaces the alpha of 255 given at creation. The cast keeps only the low eight bits, so 256
    // would become 0.
    layer->setOpacity(static_cast<uint8_t>(opacity));
    layer->setContentSize(size);
    node->addChild(layer, z);
    layer->setPosition(node->convertToNodeSpace(origin));
  }
}

}  // namespace VHCreate
