/*
 * Limits a subtree to a rectangle by queuing one command that narrows the scissor box and another
 * that puts the old one back, with the subtree in a group between them. The first command saves
 * the scissor state it finds into an object both share, so nested rectangles unwind correctly.
 */
#include "engine/nodes/ClippingRectangleNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/GL.h"
#include "engine/render/Renderer.h"

namespace fe {

namespace {
constexpr float kFirst = -std::numeric_limits<float>::max();

struct ScissorState {
  GLboolean enabled = GL_FALSE;
  GLint box[4] = {};
};
}  // namespace

ClippingRectangleNode* ClippingRectangleNode::create() {
  return createDefault<ClippingRectangleNode>();
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
  return createWith<ClippingRectangleNode>([&](ClippingRectangleNode& c) {
    c.region_ = region;
    return true;
  });
}

void ClippingRectangleNode::visit(Renderer* renderer, const Mat4& parentTransform,
                                  uint32_t parentFlags) {
  if (!enabled_) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  if (!visible_) return;
  // The box is taken now, with this visit's transform.
  Rect world = transformRect(parentTransform * getNodeToParentTransform(), region_);
  auto saved = std::make_shared<ScissorState>();
  renderer->openGroup(globalZOrder_);
  renderer->addCustomCommand(kFirst, [renderer, saved, world] {
    saved->enabled = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, saved->box);
    Rect px = renderer->pointsToPixels(world);
    // Each edge rounds to the nearest pixel, with floor treating negative values alike: 10.4 to
    // 20.6 becomes 10 to 21, a width of 11.
    int x0 = static_cast<int>(std::floor(px.getMinX() + 0.5f));
    int y0 = static_cast<int>(std::floor(px.getMinY() + 0.5f));
    int x1 = static_cast<int>(std::floor(px.getMaxX() + 0.5f));
    int y1 = static_cast<int>(std::floor(px.getMaxY() + 0.5f));
    if (saved->enabled) {
      x0 = std::max(x0, saved->box[0]);
      y0 = std::max(y0, saved->box[1]);
      // GL reports a position and a size, so the far edge is their sum. An enclosing box from 0 to
      // 15 cuts the 10 to 21 above down to 10 to 15.
      x1 = std::min(x1, saved->box[0] + saved->box[2]);
      y1 = std::min(y1, saved->box[1] + saved->box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    // Boxes that do not meet would give a negative size, which GL rejects; zero hides everything.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  });
  renderer->openGroup(kFirst);
  Node::visit(renderer, parentTransform, parentFlags);
  renderer->closeGroup();
  renderer->addCustomCommand(kFirst, [saved] {
    glScissor(saved->box[0], saved->box[1], saved->box[2], saved->box[3]);
    if (!saved->enabled) glDisable(GL_SCISSOR_TEST);
  });
  renderer->closeGroup();
}

}  // namespace fe
