/*
 * Clips a subtree by drawing a stencil node into one bit of the stencil buffer and testing the
 * content against that bit and those of the enclosing layers. The visit only queues work: three
 * custom commands set up, switch and restore the GL state, with the stencil and the content in
 * groups between them. A shared state object carries the layer number from one command to the
 * next. As the stencil is not a child, each lifecycle call is passed on to it by hand.
 */
#include "engine/nodes/ClippingNode.h"

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"

namespace fe {

namespace {
// The lowest finite order. The commands and inner groups of a visit all use it, so they keep the
// order they were queued in, while a child's global z sorts only within its inner group.
constexpr float kFirst = -std::numeric_limits<float>::max();
// One stencil bit per nested layer, in the low eight bits.
constexpr int kMaxLayers = 8;

// The stencil state found before a clipping node draws, restored after it.
struct StencilState {
  GLboolean enabled = GL_FALSE;
  GLint writeMask = 0, func = 0, ref = 0, valueMask = 0;
  GLint fail = 0, depthFail = 0, depthPass = 0;
  GLboolean depthWrite = GL_TRUE;
  // Stays -1 when the nesting limit is reached; the later commands then neither change the test
  // nor lower the depth count.
  int layer = -1;

  void save() {
    enabled = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &writeMask);
    glGetIntegerv(GL_STENCIL_FUNC, &func);
    glGetIntegerv(GL_STENCIL_REF, &ref);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &valueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &fail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &depthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &depthPass);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  }
  void restore() const {
    glStencilFunc(static_cast<GLenum>(func), ref, static_cast<GLuint>(valueMask));
    glStencilOp(static_cast<GLenum>(fail), static_cast<GLenum>(depthFail),
                static_cast<GLenum>(depthPass));
    glStencilMask(static_cast<GLuint>(writeMask));
    glDepthMask(depthWrite);
    if (enabled)
      glEnable(GL_STENCIL_TEST);
    else
      glDisable(GL_STENCIL_TEST);
  }
};

// Reaches the tree as it stands at the time of the call.
void setProgramStateDeep(Node* node, ProgramState* state) {
  node->setProgramState(state);
  for (Node* child : node->getChildren()) setProgramStateDeep(child, state);
}
}  // namespace

ClippingNode* ClippingNode::create() {
  return createDefault<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
  return createWith<ClippingNode>([&](ClippingNode& c) {
    c.setStencil(stencil);
    return true;
  });
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_.get()) return;
  // The old stencil gets its exit calls before the assignment, which may drop the last reference
  // to it. The new one receives just the enter calls that this node has already had.
  if (stencil_ && running_) {
    stencil_->onExitTransitionDidStart();
    stencil_->onExit();
  }
  stencil_ = stencil;
  if (stencil_ && running_) {
    stencil_->onEnter();
    if (transitionFinished_) stencil_->onEnterTransitionDidFinish();
  }
  applyAlphaTest();
}

void ClippingNode::setAlphaThreshold(float threshold) {
  alphaThreshold_ = threshold;
  applyAlphaTest();
}

void ClippingNode::applyAlphaTest() {
  if (!stencil_ || alphaThreshold_ >= 1) return;
  // Made once and shared by the whole stencil tree, so one uniform holds the threshold for all its
  // nodes.
  if (!alphaTest_) {
    Program* p = ProgramCache::instance().getProgram(ProgramCache::kPositionTextureColorAlphaTest);
    alphaTest_ = ProgramState::create(p);
  }
  if (!alphaTest_) return;
  alphaTest_->setUniformFloat(Program::kUniformAlphaThresholdName, alphaThreshold_);
  setProgramStateDeep(stencil_.get(), alphaTest_.get());
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
  // Leaving mirrors entering: the stencil goes first, then the node itself.
  if (stencil_) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  if (!stencil_ || !stencil_->isVisible()) {
    // No stencil shows nothing; inverted, it hides nothing.
    if (inverted_) Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  uint32_t flags = processParentFlags(parentTransform, parentFlags);
  // Shared ownership, because the three commands run after this method has returned.
  auto state = std::make_shared<StencilState>();
  bool inverted = inverted_;
  // Everything below runs in queue order inside one group: stencil first, then the content.
  renderer->openGroup(globalZOrder_);
  renderer->addCustomCommand(kFirst, [renderer, state, inverted] {
    state->save();
    int& depth = renderer->currentTarget().stencilDepth;
    if (depth >= kMaxLayers) {
      FE_LOGW("clipping", "more than %d nested clipping nodes", kMaxLayers);
      return;
    }
    state->layer = depth++;
    // Layer 0 has mask 1, layer 2 has mask 4. As the write mask it also limits the clear below, so
    // the bits of the enclosing layers survive.
    GLuint mask = 1u << state->layer;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(mask);
    glDepthMask(GL_FALSE);
    // This layer's bit starts as "outside" everywhere, then the stencil marks its shape.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // GL_NEVER fails every fragment, so nothing reaches the colour buffer and only the fail
    // operation runs: it sets this layer's bit, or zeroes it when inverted.
    glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
  });
  renderer->openGroup(kFirst);
  // Without the alpha test every pixel of the stencil's quads counts, transparent or not.
  const bool trimmed = renderer->trimsQuads();
  if (alphaThreshold_ >= 1) renderer->setTrimsQuads(false);
  stencil_->visit(renderer, modelView_, flags);
  renderer->setTrimsQuads(trimmed);
  renderer->closeGroup();
  renderer->addCustomCommand(kFirst, [state] {
    if (state->layer < 0) return;
    GLuint mask = 1u << state->layer;
    GLuint all = mask | (mask - 1);  // this layer and every enclosing one
    glDepthMask(state->depthWrite);
    // In layer 2 the mask is 4 and all is 7: a pixel passes only with bits 0 to 2 set, which
    // intersects this shape with the enclosing ones.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(all), all);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  });
  renderer->openGroup(kFirst);
  sortAllChildren();
  size_t i = 0;
  // Relies on the sort above, as it stops at the first child whose local z is not negative; the
  // remaining children draw over the node itself.
  for (; i < children_.size() && children_[i]->getLocalZOrder() < 0; ++i)
    children_[i]->visit(renderer, modelView_, flags);
  draw(renderer, modelView_, flags);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelView_, flags);
  renderer->closeGroup();
  renderer->addCustomCommand(kFirst, [renderer, state] {
    // Hands the layer back, so the next clipping node at this depth can reuse its bit.
    if (state->layer >= 0) --renderer->currentTarget().stencilDepth;
    state->restore();
  });
  renderer->closeGroup();
}

}  // namespace fe
