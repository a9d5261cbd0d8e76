#include "widgets/utils/QMUtilsNode.h"

#include "engine/scene/Node.h"

namespace QMUtils {

bool isVisibleInParent(const fe::Node* node) {
  for (const fe::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return node != nullptr;
}

}  // namespace QMUtils

namespace QMUtils {

fe::Vec2 getNodeToWorldScale(const fe::Node* node) {
  fe::Vec2 s(1, 1);
  for (const fe::Node* n = node; n; n = n->getParent()) {
    s.x *= n->getScaleX();
    s.y *= n->getScaleY();
  }
  return s;
}

float getNodeToWorldRotation(const fe::Node* node) {
  float r = 0;
  for (const fe::Node* n = node; n; n = n->getParent()) r += n->getRotationSkewX();
  return r;
}

fe::Vec2 getNodeToWorldRotationXY(const fe::Node* node) {
  fe::Vec2 r;
  for (const fe::Node* n = node; n; n = n->getParent()) {
    r.x += n->getRotationSkewX();
    r.y += n->getRotationSkewY();
  }
  return r;
}

}  // namespace QMUtils
