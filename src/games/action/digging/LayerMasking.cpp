/*
 * Draws a coloured cover with an erased window into a render texture, and runs one callback on the
 * first touch. init builds the parts, with the colour layer and the hole hidden; updateVisit draws
 * those two into maskTexture by hand; endHide scales the hole and ends the updates. The hole and
 * the finger stay null when they can't be made, and the other methods allow for that.
 */
#include "games/action/digging/LayerMasking.h"

#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr const char* kFinger = "game/skeleton/common/finger";
// Where the window picture is opaque, the colour drawn before it is erased.
constexpr fe::BlendFunc kErase{0 /* GL_ZERO */, 0x0303 /* GL_ONE_MINUS_SRC_ALPHA */};
}  // namespace

LayerMasking::~LayerMasking() = default;

bool LayerMasking::init(const char* image, const fe::Color4B& colour) {
  if (!QMLayer::init()) return false;
  fe::Director* director = fe::Director::instance();
  const fe::Size visible = director->getVisibleSize();
  setContentSize(visible);
  // A tap anywhere on the screen counts, not only on the window.
  setCustomizeTouchRect(fe::Rect(director->getVisibleOrigin(), visible), false);

  colourLayer = fe::LayerColor::create(colour, visible.width, visible.height);
  // Hidden, like the hole, so that it shows only through maskTexture.
  colourLayer->setVisible(false);
  addChild(colourLayer);

  maskTexture = fe::RenderTexture::create(static_cast<int>(visible.width),
                                          static_cast<int>(visible.height), false);
  if (maskTexture) {
    maskTexture->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(maskTexture, 0);
  }

  hole = QMSprite::create(image ? image : "");
  if (hole) {
    hole->setBlendFunc(kErase);
    hole->setVisible(false);
    addChild(hole);
  }

  finger = QMSkeletonAnimation::createWithFile(kFinger, 1.0f);
  if (finger) {
    finger->setVisible(false);
    addChild(finger, 1);
  }
  return true;
}

void LayerMasking::updateVisit(float) {
  if (!maskTexture) return;
  maskTexture->beginWithClear(0, 0, 0, 0);
  // The colour comes first: the hole's blend removes what is already in the texture.
  VHNode::visit_node(colourLayer, false, false, fe::Vec2());
  if (hole) VHNode::visit_node(hole, false, false, fe::Vec2());
  maskTexture->end();
}

bool LayerMasking::onLayerTouchOnce(fe::Node*, QMTouchEvent*) {
  // Off before the callback runs, so that a further tap can't run it twice.
  setEnabled(false, true);
  if (finger) {
    finger->stopAllActions();
    finger->runAction(fe::FadeOut::create(0.3f));
  }
  if (callback) {
    // A copy: the callback may replace itself.
    std::function<void()> run = callback;
    run();
  }
  return false;
}

void LayerMasking::endHide(std::function<void()> done, float time, float scale) {
  // The reference held by the action keeps the layer alive until finish has run, even when `done`
  // takes it out of the scene.
  fe::RefPtr<LayerMasking> self(this);
  auto finish = fe::CallFunc::create([self, done = std::move(done)] {
    if (done) done();
    self->unschedule(kVisitKey);
    if (fe::Director* director = fe::Director::instanceIfAlive()) {
      if (fe::Renderer* renderer = director->getRenderer()) renderer->flush();
    }
    self->setVisible(false);
  });
  // With no hole to scale, finish comes without waiting for `time`.
  if (!hole) {
    runAction(finish);
    return;
  }
  hole->stopAllActions();
  hole->runAction(fe::Sequence::create(fe::ScaleTo::create(time, scale), finish));
}
