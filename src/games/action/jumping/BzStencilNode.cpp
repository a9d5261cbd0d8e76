/*
 * Draws background sprites with stencil-shaped holes into a render texture that is shown as a
 * child node. In live mode, visit queues the whole sequence each frame: clear, mark the stencil
 * shapes, draw the backgrounds where nothing is marked, switch the test off. In baked mode the
 * texture is filled by redrawBaked and visit treats the node like a plain one. Both sprite lists
 * own a reference to their entries, which the destructor releases.
 */
#include "games/action/jumping/BzStencilNode.h"

#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"

namespace {
// Covers the whole subtree, so a stencil sprite built from several child sprites is alpha tested
// in all its parts.
void setProgramStateDeep(fe::Node* node, fe::ProgramState* state) {
  node->setProgramState(state);
  for (fe::Node* child : node->getChildren()) setProgramStateDeep(child, state);
}
}  // namespace

BzStencilNode* BzStencilNode::createStencil(float width, float height, fe::Sprite* bg,
                                            fe::Sprite* stencil, int mode) {
  auto* node = new BzStencilNode();
  node->init(width, height, bg, stencil, mode);
  node->autorelease();
  return node;
}

BzStencilNode::~BzStencilNode() {
  for (fe::Sprite* s : bgList_) s->release();
  for (fe::Sprite* s : stencilList_) s->release();
}

bool BzStencilNode::init(float width, float height, fe::Sprite* bg, fe::Sprite* stencil, int mode) {
  if (!fe::Node::init()) return false;
  mode_ = mode;
  // Without both sprites the node stays valid but has no texture, and visit falls back to plain
  // node drawing.
  if (!bg || !stencil) return true;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  bgSprite_ = bg;
  // These references belong to the lists filled below and pair with the releases in the
  // destructor.
  bg->retain();
  stencil->retain();
  if (mode_ == 0) {
    renderTexture_ = fe::RenderTexture::create(w, h, true);
    renderTexture_->setIgnoreAnchorPointForPosition(false);
    renderTexture_->setAnchorPoint(fe::Vec2(0.5f, 0.5f));
    bg->setPosition(width / 2, height / 2);
    bgList_.push_back(bg);
    stencilList_.push_back(stencil);
    drawBeginClear();
    for (fe::Sprite* s : stencilList_) s->visit();
    drawEnd();
  } else {
    // The sprite adds no colour and scales what is there by one minus its alpha: alpha 1 erases
    // the background, alpha 0.25 leaves 75 percent of it.
    stencil->setBlendFunc(fe::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    renderTexture_ = fe::RenderTexture::create(w, h, false);
    bg->setPosition(width / 2, height / 2);
    bgList_.push_back(bg);
    stencilList_.push_back(stencil);
    redrawBaked();
  }
  fe::Director::instance()->getRenderer()->flush();
  addChild(renderTexture_, 100);
  return true;
}

void BzStencilNode::redrawBaked() {
  if (!renderTexture_ || bgList_.empty() || stencilList_.empty()) return;
  renderTexture_->beginWithClear(0, 0, 0, 0, 0, 0);
  // The background must come first, since the erasing blend works on pixels already in the
  // texture. Only the first entry of each list is drawn here, so sprites appended later show in
  // live mode only.
  bgList_.front()->visit();
  stencilList_.front()->visit();
  renderTexture_->end();
  fe::Director::instance()->getRenderer()->flush();
}

void BzStencilNode::setBgSprite(fe::Sprite* sprite, const fe::Vec2& position) {
  if (!sprite) {
    if (bgList_.empty()) return;
    sprite = fe::Sprite::createWithTexture(bgList_.front()->getTexture());
    // The list still lacks the new sprite here, so the second background gets tag 2.
    sprite->setTag(static_cast<int>(bgList_.size()) + 1);
  }
  sprite->setPosition(position);
  sprite->retain();
  bgList_.push_back(sprite);
}

void BzStencilNode::setStencil(fe::Sprite* sprite, const fe::Vec2& position) {
  if (!sprite) {
    if (stencilList_.empty()) return;
    sprite = fe::Sprite::createWithTexture(stencilList_.front()->getTexture());
  }
  sprite->setPosition(position);
  sprite->retain();
  stencilList_.push_back(sprite);
}

void BzStencilNode::drawAlphaTest() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void BzStencilNode::drawStencilDrawSpFun() {
  glClearStencil(0);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  // GL_NEVER fails every fragment, so no colour is written, but the fail action GL_REPLACE stores
  // 1 in the stencil buffer. Fragments discarded by the shader never get this far and leave no
  // mark.
  glStencilFunc(GL_NEVER, 1, 0xFF);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void BzStencilNode::drawStencilDrawBgFun() {
  // Passes only where the stencil value is not 1. The values are kept as they are, so several
  // backgrounds all get the same holes.
  glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void BzStencilNode::drawStencilDisable() {
  glDisable(GL_STENCIL_TEST);
}

void BzStencilNode::drawBeginClear() {
  if (renderTexture_) renderTexture_->beginWithClear(0, 0, 0, 0);
}

void BzStencilNode::drawEnd() {
  if (renderTexture_) renderTexture_->end();
}

void BzStencilNode::visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
                          uint32_t parentFlags) {
  if (!visible_) return;
  if (mode_ != 0 || !renderTexture_) {
    fe::Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  processParentFlags(parentTransform, parentFlags);
  renderer->openGroup(globalZOrder_);
  // The alpha test program is looked up once and its state kept for later frames; while it is
  // unavailable, the next visit tries again.
  if (!alphaTest_) {
    fe::Program* p =
        fe::ProgramCache::instance().getProgram(fe::ProgramCache::kPositionTextureColorAlphaTest);
    if (p) alphaTest_ = fe::ProgramState::create(p);
  }
  if (alphaTest_) {
    alphaTest_->setUniformFloat(fe::Program::kUniformAlphaThresholdName, 0.1f);
    // Applied on every visit so that sprites added to the list since the last frame get the alpha
    // test too.
    for (fe::Sprite* s : stencilList_) setProgramStateDeep(s, alphaTest_.get());
  }
  // The queued steps run after this method returns, so they share ownership of the node.
  fe::RefPtr<BzStencilNode> self(this);
  drawBeginClear();
  renderer->addCustomCommand(globalZOrder_, [self] { self->drawAlphaTest(); });
  renderer->addCustomCommand(globalZOrder_, [self] { self->drawStencilDrawSpFun(); });
  // Sprites and state changes have to be queued in this order: the stencil shapes must be marked
  // before the test flips for the backgrounds.
  for (fe::Sprite* s : stencilList_) s->visit();
  renderer->addCustomCommand(globalZOrder_, [self] { self->drawStencilDrawBgFun(); });
  for (fe::Sprite* s : bgList_) s->visit();
  drawEnd();
  renderer->addCustomCommand(globalZOrder_, [self] { self->drawStencilDisable(); });
  renderer->closeGroup();
  // The texture child draws after the steps above, showing this frame's picture.
  fe::Node::visit(renderer, parentTransform, parentFlags);
}
