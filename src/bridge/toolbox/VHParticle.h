#pragma once

#include <string>

#include "engine/core/Types.h"

namespace fe {
class Node;
class ParticleSystem;
}  // namespace fe

// Particle effects from a plist, placed by position, world position or node. Each removes itself
// when finished; null when the file cannot be read or there is nowhere to add it.
namespace VHParticle {

// A child of `parent` at z, at `position` in the parent's space.
fe::ParticleSystem* add(const std::string& file, fe::Node* parent, int z, const fe::Vec2& position);
// A child of `parent` at z, at the world point.
fe::ParticleSystem* add_WPos(const std::string& file, fe::Node* parent, int z,
                             const fe::Vec2& world);
// A sibling of `node` at its position, at z, or one z-order above it when z is -1.
fe::ParticleSystem* add_by_node(const std::string& file, fe::Node* node, int z);
// A child of `parent` at z, at the node's world position.
fe::ParticleSystem* add_by_node(const std::string& file, fe::Node* parent, fe::Node* node, int z);

}  // namespace VHParticle
