// Greying and cloning widget trees.
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Scale9Sprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "widgets/base/QMBase.h"
#include "widgets/shaders/QMShaderPrograms.h"

using fe::Node;

namespace {

// A copy of a plain (non-widget) child, for the kinds that clone; null for any other node.
Node* clonePlainNode(Node* child) {
  // The order of the casts matters where one kind derives from another: the more special kind has
  // to be tested first, or it would be copied as its base. Children of a plain node are not
  // copied.
  Node* copy = nullptr;
  if (auto* g = dynamic_cast<fe::LayerGradient*>(child)) {
    auto* c = fe::LayerGradient::create(fe::Color4B(g->getStartColor(), g->getStartOpacity()),
                                        fe::Color4B(g->getEndColor(), g->getEndOpacity()),
                                        g->getVector());
    // The size is not among the arguments of this create call, so it is set separately.
    if (c) c->setContentSize(g->getContentSize());
    copy = c;
  } else if (auto* l = dynamic_cast<fe::LayerColor*>(child)) {
    auto* c = fe::LayerColor::create(fe::Color4B(l->getColor(), l->getOpacity()),
                                     l->getContentSize().width, l->getContentSize().height);
    copy = c;
  } else if (auto* s9 = dynamic_cast<fe::Scale9Sprite*>(child)) {
    // The whole of the source's picture, with its cap insets.
    fe::Texture2D* texture = s9->getTexture();
    fe::SpriteFrame* frame =
        texture ? fe::SpriteFrame::create(texture, fe::Rect(fe::Vec2(), texture->getContentSize()))
                : nullptr;
    // A source without a texture still gives a Scale9Sprite, an empty one, which then receives the
    // size and the scale-9 switch.
    auto* c = frame ? fe::Scale9Sprite::createWithSpriteFrame(frame, s9->getCapInsets())
                    : fe::Scale9Sprite::create();
    if (c) {
      c->setContentSize(s9->getContentSize());
      c->setScale9Enabled(s9->isScale9Enabled());
    }
    copy = c;
  } else if (auto* s = dynamic_cast<fe::Sprite*>(child)) {
    fe::Sprite* c = s->getTexture()
                        ? fe::Sprite::createWithTexture(s->getTexture(), s->getTextureRect())
                        : fe::Sprite::create();
    // The blend function is not part of creation and has to be carried over by hand.
    if (c) c->setBlendFunc(s->getBlendFunc());
    copy = c;
  }
  // Null covers both a kind that is not handled and a failed creation; cloneSubNodes then leaves
  // that child out.
  if (!copy) return nullptr;
  copy->copyPlacementFrom(child);
  return copy;
}

}  // namespace

void QMBase::setGrayEnabled(bool gray, bool recursive) {
  Node* n = nodeInstance();
  if (!n) return;
  // The flag keeps the shader from being applied twice to this widget. The children are still
  // visited when it has not changed, so a child added since the last call is brought into line.
  if (gray != grayEnabled_) {
    grayEnabled_ = gray;
    QMShaderPrograms::applyGray(n, gray);
  }
  if (!recursive) return;
  for (Node* child : n->getChildren()) {
    if (QMBase* w = convertToQMBase(child))
      w->setGrayEnabled(gray, true);
    else if (dynamic_cast<fe::Sprite*>(child))
      QMShaderPrograms::applyGray(child, gray);
  }
}

// Widgets copy themselves through clone, plain nodes only on request. Each copy keeps its source's
// z-order and tag, and a child that yields no copy is skipped.
void QMBase::cloneSubNodes(Node* source, Node* target, bool copyCallbacks,
                           bool clonePlainChildren) {
  if (!source || !target) return;
  for (Node* child : source->getChildren()) {
    Node* copy = nullptr;
    if (QMBase* w = convertToQMBase(child)) {
      QMBase* c = w->clone(copyCallbacks, clonePlainChildren);
      copy = c ? c->nodeInstance() : nullptr;
    } else if (clonePlainChildren) {
      copy = clonePlainNode(child);
    }
    if (copy) target->addChild(copy, child->getLocalZOrder(), child->getTag());
  }
}

// The order matters here. The callback setters switch clicking and moving on or off by themselves,
// so the plain flags are copied after them: a source with onClick_ set but clickable_ off would
// otherwise give a clickable copy.
void QMBase::copyProperties(QMBase* source, QMBase* target, bool copyCallbacks) {
  if (!source || !target) return;
  Node* from = source->nodeInstance();
  Node* to = target->nodeInstance();
  if (copyCallbacks) {
    target->setOnTouchAble(source->onTouchAble_);
    target->setOnClick(source->onClick_);
    target->setOnDoubleClick(source->onDoubleClick_);
    target->setOnMoveEnded(source->onMoveEnded_);
    target->setOnTouchEnded(source->onTouchEnded_);
    target->setOnMoving(source->onMoving_);
    target->setOnWillMoveTo(source->onWillMoveTo_);
  }
  // An empty source string leaves the target's own string alone.
  if (!source->userString_.empty()) target->userString_ = source->userString_;
  if (from && to) {
    to->copyPlacementFrom(from);
    to->setName(from->getName());
  }
  if (copyCallbacks) {
    target->setMoveAble(source->movable_);
    target->horizontalMove_ = source->horizontalMove_;
    target->verticalMove_ = source->verticalMove_;
    target->setClickAble(source->clickable_);
    target->setTouchPriority(source->touchPriority_);
    target->setTouchSwallowsTouches(source->swallowTouches_);
    target->moveEffect_ = source->moveEffect_;
    target->effectColor_ = source->effectColor_;
    target->clickEffect_ = source->clickEffect_;
    target->effectOpacity_ = source->effectOpacity_;
    target->effectColorEnabled_ = source->effectColorEnabled_;
    target->effectOpacityEnabled_ = source->effectOpacityEnabled_;
  }
  if (source->customRectOn_)
    target->setCustomizeTouchRect(source->customRect_, source->customRectInNode_);
  // The suffix goes in before setIsSelected, which applies the press effect and needs it to pick
  // the picture.
  target->setSelectedSpriteSuffix(source->selectedSuffix_, source->selectedFileName_, false);
  target->setIsSelected(source->selected_);
  if (copyCallbacks) {
    target->setZoomAble(source->zoomable_, source->anchorToFingers_);
    target->zoomMin_ = source->zoomMin_;
    target->zoomMax_ = source->zoomMax_;
    target->setRotateAble(source->rotatable_, source->anchorToFingers_);
    // Assigned after setIsSelected, so copying the state does not fire the source's callback on
    // the target.
    target->onSelected_ = source->onSelected_;
  }
  // Written straight to the field, so the target's children keep their own enabled state.
  target->enabled_ = source->enabled_;
  target->invisibleTouchAble_ = source->invisibleTouchAble_;
  target->relativeMove_ = source->relativeMove_;
  target->userTag_ = source->userTag_;
}

// Places the copy so that it matches this widget's world position, rotation and scale under the
// new parent. A widget with world scale 2 under a parent with world scale 4 gets scale 0.5.
QMBase* QMBase::cloneToNode(Node* parent, int zOrder, bool copyCallbacks, bool clonePlainChildren) {
  QMBase* copy = clone(copyCallbacks, clonePlainChildren);
  Node* n = copy ? copy->nodeInstance() : nullptr;
  Node* self = nodeInstance();
  // Without a parent or a node the copy is still returned, but it is neither placed nor added.
  if (!n || !self || !parent) return copy;
  n->setPosition(getPositionInNode(parent));
  n->setRotation(getRotationInNode(parent));
  fe::Vec2 scale = getScaleInNode(parent);
  n->setScale(scale.x, scale.y);
  // The value -99999 means that no z-order was given, so this widget's own is used.
  parent->addChild(n, zOrder == -99999 ? self->getLocalZOrder() : zOrder);
  return copy;
}
