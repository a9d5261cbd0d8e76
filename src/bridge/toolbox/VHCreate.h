#pragma once

#include "engine/core/Types.h"

namespace fe {
class LayerColor;
class Node;
class RenderTexture;
}  // namespace fe

// Nodes made to match another node or the screen.
namespace VHCreate {

// An empty render texture of the node's content size, added to the node's parent at the node's
// local z-order. Its picture covers the node's content rectangle, or with toOrigin has its
// bottom-left corner at the parent's origin (ready for VHNode::visit_node with toOrigin).
// Null for a null node or one without a parent.
fe::RenderTexture* renderTexture_by_node(fe::Node* node, bool toOrigin);
// A colour layer of the node's content size: a child of the node covering its content, or (not
// asChild) a sibling one z-order above it, placed like it.
fe::LayerColor* layerColor_by_node(fe::Node* node, const fe::Color4B& color, bool asChild);
// A colour layer added to `parent` at z, sized and placed by the rectangle (parent's space).
fe::LayerColor* layerColor_by_rect(fe::Node* parent, const fe::Rect& rect, int z,
                                   const fe::Color4B& color);
// An empty, invisible node added to `parent`: a carrier for delayed actions and sounds.
fe::Node* nullNode(fe::Node* parent);
// Covers the visible screen: withBlocker adds to the node's parent, at z, a screen-sized
// touchable sprite that swallows every touch; withColor adds to the node itself, at z, a layer
// of `color` with `opacity` (0..255) over the visible area.
void corver(fe::Node* node, int z, bool withColor, const fe::Color3B& color, int opacity,
            bool withBlocker);

}  // namespace VHCreate
