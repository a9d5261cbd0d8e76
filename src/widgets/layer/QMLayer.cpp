#include "widgets/layer/QMLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/view/GLView.h"
#include "widgets/sprite/QMProtectedNode.h"
#include "widgets/utils/QMUtilsScreenShot.h"

using fe::Rect;
using fe::Vec2;

namespace {

// Seeds of the content edges: a minimum still at this value means nothing widened it.
constexpr float kNoEdge = 99999;
// Drawn first inside the clipping group, whatever global z the layer's content has.
constexpr float kFirst = -std::numeric_limits<float>::max();

struct ScissorState {
  GLboolean wasOn = GL_FALSE;
  GLint box[4] = {};
};

}  // namespace

QMLayer* QMLayer::create() {
  return fe::createDefault<QMLayer>();
}

bool QMLayer::init() {
  return fe::Layer::init();
}

// --- Content rectangles ---

void QMLayer::initContentRectInWorldEdge(float*, float*, float*, float*) {}

Rect QMLayer::getSelfRectInNode() {
  return Rect(Vec2(), getContentSize());
}

Rect QMLayer::getSelfRectInWorld() {
  return fe::transformRect(getNodeToWorldTransform(), getSelfRectInNode());
}

Rect QMLayer::getContentRectInWorld() {
  if (getChildrenCount() == 0) return getSelfRectInWorld();
  float minX = kNoEdge, minY = kNoEdge, maxX = -kNoEdge, maxY = -kNoEdge;
  initContentRectInWorldEdge(&minX, &minY, &maxX, &maxY);
  for (fe::Node* child : getChildren()) {
    QMBase* widget = convertToQMBase(child);
    if (!widget) continue;
    Rect r = widget->getContentRectInWorld();
    minX = std::min(minX, r.getMinX());
    minY = std::min(minY, r.getMinY());
    maxX = std::max(maxX, r.getMaxX());
    maxY = std::max(maxY, r.getMaxY());
  }
  if (minX == kNoEdge) return getSelfRectInWorld();
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect QMLayer::getContentRectInNode() {
  return fe::transformRect(getWorldToNodeTransform(), getContentRectInWorld());
}

fe::Size QMLayer::getContentScaleSize() {
  return getContentRectInWorld().size;
}

// --- Loading ---

void QMLayer::spriteTexture(bool load, bool asynchronous) {
  setVisible(load);
  for (fe::Node* child : getChildren()) {
    QMBase* widget = convertToQMBase(child);
    if (!widget) continue;
    if (load)
      widget->loadSpriteTexture(asynchronous);
    else
      widget->unloadSpriteTexture();
  }
}

void QMLayer::loadSpriteTexture(bool asynchronous) {
  spriteTexture(true, asynchronous);
}

void QMLayer::unloadSpriteTexture() {
  spriteTexture(false, true);
}

void QMLayer::loadSpriteTextureAddSuffix(const char* suffix, const std::string& text,
                                         bool asynchronous) {
  for (fe::Node* child : getChildren()) {
    if (QMBase* widget = convertToQMBase(child))
      widget->loadSpriteTextureAddSuffix(suffix, text, asynchronous);
  }
}

void QMLayer::loadSpriteTextureRemoveSuffix(const char* suffix, bool asynchronous) {
  for (fe::Node* child : getChildren()) {
    if (QMBase* widget = convertToQMBase(child))
      widget->loadSpriteTextureRemoveSuffix(suffix, asynchronous);
  }
}

// --- Cloning ---

void QMLayer::cloneInto(QMLayer* copy, bool copyCallbacks, bool clonePlainChildren) {
  copy->setContentSize(getContentSize());
  copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
  copyProperties(this, copy, copyCallbacks);
  if (protected_)
    cloneSubNodes(protected_.get(), copy->getProtectedNode(), copyCallbacks, clonePlainChildren);
  cloneSubNodes(this, copy, copyCallbacks, clonePlainChildren);
}

QMBase* QMLayer::clone(bool copyCallbacks, bool clonePlainChildren) {
  QMLayer* copy = create();
  if (!copy) return nullptr;
  cloneInto(copy, copyCallbacks, clonePlainChildren);
  return copy;
}

// --- Clipping and drawing ---

void QMLayer::setClipArea(const Rect& rect, bool inParentSpace) {
  clipArea_ = rect;
  clipInParentSpace_ = inParentSpace;
  clipEnabled_ = true;
}

void QMLayer::visit(fe::Renderer* renderer, const fe::Mat4& parentTransform, uint32_t parentFlags) {
  if (!clipEnabled_) {
    visitWithProtected(renderer, parentTransform, parentFlags);
    return;
  }
  if (!visible_) return;
  // The area in points of the target being drawn, taken with this visit's transforms: the
  // parent's for an area in parent space, the layer's own otherwise.
  const fe::Mat4 own = parentTransform * getNodeToParentTransform();
  Rect points = fe::transformRect(clipInParentSpace_ ? parentTransform : own, clipArea_);
  auto saved = std::make_shared<ScissorState>();
  fe::Renderer* r = renderer;
  renderer->openGroup(globalZOrder_);
  // The layer stays alive until its commands have run.
  fe::RefPtr<QMLayer> self(this);
  renderer->addCustomCommand(kFirst, [self, r, saved, points] {
    saved->wasOn = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, saved->box);
    Rect px;
    if (QMUtils::isCapturingScreen() && !self->screenClipRect_.equals(Rect())) {
      // A capture draws into its own picture: the area the layer last clipped on screen, moved
      // from the view's pixels to the picture's.
      px = self->screenClipRect_;
      if (fe::GLView* view = fe::Director::instance()->getOpenGLView()) {
        Rect viewport = view->getViewportRect();
        px.origin -= viewport.origin;
        if (!QMUtils::isCaptureFrameSize()) {
          px = Rect(px.origin.x / view->getScaleX(), px.origin.y / view->getScaleY(),
                    px.size.width / view->getScaleX(), px.size.height / view->getScaleY());
        }
      }
      px.origin += QMUtils::getCaptureOffset();
    } else {
      // Pixels of the current target; a layer never drawn on screen before a capture clips in
      // the capture's own pixels as well.
      px = r->pointsToPixels(points);
      if (!QMUtils::isCapturingScreen()) self->screenClipRect_ = px;
    }
    int x0 = static_cast<int>(std::floor(px.getMinX() + 0.5f));
    int y0 = static_cast<int>(std::floor(px.getMinY() + 0.5f));
    int x1 = static_cast<int>(std::floor(px.getMaxX() + 0.5f));
    int y1 = static_cast<int>(std::floor(px.getMaxY() + 0.5f));
    if (saved->wasOn) {
      x0 = std::max(x0, saved->box[0]);
      y0 = std::max(y0, saved->box[1]);
      x1 = std::min(x1, saved->box[0] + saved->box[2]);
      y1 = std::min(y1, saved->box[1] + saved->box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    if (x1 <= x0 || y1 <= y0)
      glScissor(0, 0, 0, 0);  // the areas do not meet
    else
      glScissor(x0, y0, x1 - x0, y1 - y0);
  });
  renderer->openGroup(kFirst);
  visitWithProtected(renderer, parentTransform, parentFlags);
  renderer->closeGroup();
  renderer->addCustomCommand(kFirst, [saved] {
    if (saved->wasOn) {
      glScissor(saved->box[0], saved->box[1], saved->box[2], saved->box[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  });
  renderer->closeGroup();
}

// --- Engine hooks ---

void QMLayer::update(float dt) {
  fe::Layer::update(dt);
}
