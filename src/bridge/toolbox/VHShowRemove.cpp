/*
 * Removing and showing share the same three ways to find a node. Each lookup hands its result,
 * null included, to removeFound or showFound, which acts on it and turns it into the answer. A
 * null layer therefore counts as not found.
 */
#include "bridge/toolbox/VHShowRemove.h"

#include "bridge/toolbox/VHGet.h"
#include "engine/scene/Node.h"
#include "widgets/json/QMLayerJson.h"

using fe::Node;

namespace {

bool removeFound(Node* found) {
  if (!found) return false;
  // Removal may destroy the node, so only a flag goes back to the caller.
  found->removeFromParent();
  return true;
}

bool showFound(Node* found, bool visible) {
  if (!found) return false;
  // The answer is true even when the visibility was already as asked.
  found->setVisible(visible);
  return true;
}

Node* subNode(const std::string& key, QMLayerJson* layer) {
  return layer ? layer->getSubNode(key) : nullptr;
}

Node* subNodeChild(const std::string& name, const std::string& key, QMLayerJson* layer) {
  return layer ? VHGet::child<Node>(name, key, layer) : nullptr;
}

}  // namespace

namespace VHRemove {

bool node(const std::string& key, QMLayerJson* layer) {
  return removeFound(subNode(key, layer));
}

// The type of the second argument separates this from the lookup by key, so a bare nullptr there
// would be ambiguous.
bool node(const std::string& name, Node* parent) {
  return removeFound(VHGet::node(name, parent));
}

bool node(const std::string& name, const std::string& key, QMLayerJson* layer) {
  return removeFound(subNodeChild(name, key, layer));
}

}  // namespace VHRemove

namespace VHVisible {

bool node(const std::string& key, QMLayerJson* layer, bool visible) {
  return showFound(subNode(key, layer), visible);
}

bool node(const std::string& name, Node* parent, bool visible) {
  return showFound(VHGet::node(name, parent), visible);
}

bool node(const std::string& name, const std::string& key, QMLayerJson* layer, bool visible) {
  return showFound(subNodeChild(name, key, layer), visible);
}

}  // namespace VHVisible
