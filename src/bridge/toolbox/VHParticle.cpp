/*
 * Turns each kind of placement into a point in the parent's space, then has addAt create the
 * effect and attach it there.
 */
#include "bridge/toolbox/VHParticle.h"

#include "bridge/toolbox/VHNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

using fe::Node;
using fe::ParticleSystem;
using fe::Vec2;

namespace VHParticle {

namespace {

constexpr int kAboveNode = -1;

ParticleSystem* addAt(const std::string& file, Node* parent, int z, const Vec2& position) {
  if (!parent) return nullptr;
  ParticleSystem* particles = ParticleSystem::create(file);
  if (!particles) return nullptr;
  // The effect leaves its parent by itself once finished, so callers must not rely on the returned
  // pointer after that.
  particles->setAutoRemoveOnFinish(true);
  particles->setPosition(position);
  parent->addChild(particles, z);
  return particles;
}

}  // namespace

ParticleSystem* add(const std::string& file, Node* parent, int z, const Vec2& position) {
  return addAt(file, parent, z, position);
}

ParticleSystem* add_WPos(const std::string& file, Node* parent, int z, const Vec2& world) {
  if (!parent) return nullptr;
  return addAt(file, parent, z, parent->convertToNodeSpace(world));
}

ParticleSystem* add_by_node(const std::string& file, Node* node, int z) {
  if (!node) return nullptr;
  // With z -1, a node at z 4 gets its effect at 5. A node without a parent ends in addAt's null
  // check.
  return addAt(file, node->getParent(), z == kAboveNode ? node->getLocalZOrder() + 1 : z,
               node->getPosition());
}

ParticleSystem* add_by_node(const std::string& file, Node* parent, Node* node, int z) {
  if (!parent || !node) return nullptr;
  // True asks for the point in the parent's own space, where a child's position is measured. Here
  // -1 is an ordinary z.
  return addAt(file, parent, z, VHNode::pos_to_other(node, parent, true));
}

}  // namespace VHParticle
