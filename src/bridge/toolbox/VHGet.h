#pragma once

#include <concepts>
#include <string>

#include "engine/core/Types.h"
#include "engine/scene/Node.h"
#include "widgets/json/QMLayerJson.h"

namespace fe {
class Label;
class Layer;
class Sprite;
}  // namespace fe
class QMButton;
class QMLayer;
class QMSkeletonAnimation;
class QMSprite;

// Look-ups of children by name, by a path of names or inside a scene file. The typed look-ups do
// not check the type: the caller knows what the scene file holds.
namespace VHGet {

// The direct child with that name, or null.
fe::Node* node(const std::string& name, fe::Node* parent);
fe::Label* label(const std::string& name, fe::Node* parent);
fe::Sprite* sprite(const std::string& name, fe::Node* parent);
fe::Layer* layer(const std::string& name, fe::Node* parent);
QMSprite* qm_sprite(const std::string& name, fe::Node* parent);
QMLayer* qm_layer(const std::string& name, fe::Node* parent);
QMButton* qm_button(const std::string& name, fe::Node* parent);
// Null also when the child is not a skeleton.
QMSkeletonAnimation* qm_skeleton(const std::string& name, fe::Node* parent);

// Follows a path of names up to a null: child(root, "a", "b", nullptr) is the child "b" of the
// root's child "a"; null as soon as one is missing (or for a null parent).
template <class... Names>
requires(std::convertible_to<Names, const char*>&&...) fe::Node* child(fe::Node* parent,
                                                                       Names... names) {
  fe::Node* at = parent;
  for (const char* name : {static_cast<const char*>(names)...}) {
    if (!name || !at) break;
    at = at->getChildByName(name);
  }
  return at;
}

// The child `name` of the scene-file node registered under `subNode` in the layer, as T; null
// when the sub-node is missing.
template <class T>
T* child(const std::string& name, const std::string& subNode, QMLayerJson* layer) {
  fe::Node* holder = layer->getSubNode(subNode);
  return holder ? static_cast<T*>(holder->getChildByName(name)) : nullptr;
}

// True and the child's world position in `out`; false when there is no such child.
bool child_WPos(const std::string& name, fe::Node* parent, fe::Vec2& out);
// The child's world position, or (0, 0).
fe::Vec2 child_WPos(const std::string& name, fe::Node* parent);
// The child's world position in other's parent's space.
bool child_pos_to_node(const std::string& name, fe::Node* parent, fe::Node* other, fe::Vec2& out);
fe::Vec2 child_pos_to_node(const std::string& name, fe::Node* parent, fe::Node* other);
// a's world position minus b's.
fe::Vec2 to_parent_dis(fe::Node* a, fe::Node* b);
// The largest (max) or smallest local z-order of the direct children; -2 for a null node or one
// without children.
int children_limit_zoder(fe::Node* node, bool max);

}  // namespace VHGet
