#pragma once

#include <string>

namespace fe {
class Node;
}
class QMLayerJson;

// Removing and showing nodes found by name; each answers whether the node was found.
namespace VHRemove {

// The scene-file node registered under `key`.
bool node(const std::string& key, QMLayerJson* layer);
// The direct child `name` of `parent`.
bool node(const std::string& name, fe::Node* parent);
// The child `name` of the scene-file node registered under `key`.
bool node(const std::string& name, const std::string& key, QMLayerJson* layer);

}  // namespace VHRemove

namespace VHVisible {

bool node(const std::string& key, QMLayerJson* layer, bool visible);
bool node(const std::string& name, fe::Node* parent, bool visible);
bool node(const std::string& name, const std::string& key, QMLayerJson* layer, bool visible);

}  // namespace VHVisible
