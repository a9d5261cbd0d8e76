#pragma once

#include <cmath>
#include <string>

#include "engine/scene/Node.h"

// Small pieces of geometry the jumping game's files share.
namespace p007 {

inline float length(fe::Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The unit vector of v; (0, 0) for a zero vector.
inline fe::Vec2 unit(fe::Vec2 v) {
  const float l = length(v);
  return l > 0 ? fe::Vec2(v.x / l, v.y / l) : fe::Vec2(0, 0);
}

// A transparent square node, used only for its position, added to `parent` at z.
inline fe::Node* marker(fe::Node* parent, const std::string& name, fe::Vec2 position, int z,
                        float size = 20) {
  fe::Node* m = fe::Node::create();
  m->setContentSize(fe::Size(size, size));
  m->setName(name);
  m->setPosition(position);
  parent->addChild(m, z);
  return m;
}

}  // namespace p007
