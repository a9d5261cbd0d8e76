// Step 3: a colour disk chooses one of twelve tints, and a brush paints it over the hair; a new
// colour starts a new layer over what has been painted so far.

#include <cmath>
#include <cstdio>

#include "bridge/toolbox/VHNode.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "games/care/grooming/HairTint.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/paint/QMCanvas.h"
#include "widgets/paint/QMPen.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Dragging the disk stores its sector as the tag of the tray's parent, while the tray's own tag
// keeps the sector the brush last took up. A brush touch compares the two; a difference freezes
// the hair so far into baseHairSprite and loads the next tint into hairPaint. Brush moves then
// redraw hairResult from that base plus the tint under the strokes, and the dog's hair slot shows
// hairResult's texture. step3Init must run once hairStyle is settled, because the picture, the
// paint buffers and the base come from it.
constexpr const char* kTag = "Fennory";
constexpr const char* kPen = "pen/solid_brush.png";
constexpr float kHairWidth = 601, kHairHeight = 529;
constexpr int kEnoughPaint = 900;
constexpr float kDiskStart = -179;
constexpr float kDegreesPerRadian = 57.29578f;

// The disk's sector (1 to 13) of a rotation in (0, 360]; 13 is sector 1's place again.
int sectorOf(float rotation) {
  // A sector is 30 degrees wide and centred on a multiple of 30: 15 gives ceil(30 / 30) = 1, 16
  // gives ceil(31 / 30) = 2, and 360 gives ceil(12.5) = 13.
  return static_cast<int>(std::ceil((rotation + 15) / 30));
}
int brushPictureOf(int sector) {
  return sector % 13 == 0 ? 1 : sector % 13;
}
int tintOf(int sector) {
  // Sectors 1 and 13 must share a tint as they share a place: (1 + 8) % 12 + 1 and (13 + 8) % 12 +
  // 1 are both 10. Sector 4 wraps round to tint 1.
  return (sector + 8) % 12 + 1;
}

// Draws bottom-left-anchored nodes at the open render target's origin.
void drawAtOrigin(fe::Node* node) {
  VHNode::visit_node(node, true, false, Vec2());
}
}  // namespace

void P003::PaintInfo::init(QMSkeletonAnimation* skeleton, const fe::Size& size,
                           const std::string& slot, const std::string& file) {
  slotName = slot;
  canvas = QMCanvas::create(size.width, size.height);
  // After this return the mask and the source are not created, which is why visit tests for both.
  if (!canvas || !skeleton) return;
  if (QMPen* pen = QMPen::create(kPen)) canvas->setPen(pen);
  skeleton->addChild(canvas);
  canvas->setVisible(false);
  // drawAtOrigin expects the bottom-left corner as the anchor; a centred sprite would land partly
  // outside the mask.
  if (fe::Sprite* s = canvas->getCanvasSprite()) s->setAnchorPoint(Vec2(0, 0));
  // The hair's picture lies unrotated on its bone, so the canvas follows the bone as it is.
  const float rotation = 0;
  canvas->setAnchorPoint(skeleton->getSlotAnchorPoint(slot));
  canvas->setIgnoreAnchorPointForPosition(false);
  // The slot's bone carries the picture: the hair slot sits on the bone of the same name.
  skeleton->bindNodeToBone(canvas, slot, Vec2(), true, -rotation, false);
  maskTexture =
      fe::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (maskTexture) {
    skeleton->addChild(maskTexture);
    maskTexture->setVisible(false);
    maskTexture->getSprite()->getTexture()->setAntiAliasTexParameters();
  }
  source = fe::Sprite::create(file);
  if (source) {
    source->setAnchorPoint(Vec2(0, 0));
    source->getTexture()->setAntiAliasTexParameters();
    skeleton->addChild(source);
    source->setVisible(false);
  }
  // Drawn over a picture, the strokes keep that picture only where they are.
  if (fe::Sprite* s = canvas->getCanvasSprite()) s->setBlendFunc(fe::BlendFunc{0, 0x0302});
}

void P003::PaintInfo::visit() {
  if (!maskTexture || !canvas) return;
  maskTexture->beginWithClear(0, 0, 0, 0);
  // The tinted hair has to be in the target before the strokes, because their blending can only
  // keep or fade what is already there.
  if (source) drawAtOrigin(source);
  if (fe::Sprite* s = canvas->getCanvasSprite()) drawAtOrigin(s);
  maskTexture->end();
}

fe::Texture2D* P003::step3_getHairTextureByColorTag(int colorIndex, const std::string&) {
  // Reads hairImageFile, so step3Init sets that before the first call. The second argument has no
  // effect.
  return HairTint::tintedTexture(hairImageFile, colorIndex);
}

void P003::step3Init() {
  hairColorLayer->setVisible(true);
  tray->setEnabled(false, true);
  tray->noClickMoveEffect();
  tray->setRotation(kDiskStart);
  tray->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onHairColorTouchAble(n, e); });
  tray->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onHairColorWillMoveTo(n, e); });
  tray->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onHairColorTouchEnd(n, e); });

  colorBrush->saveCurrentRotation();
  colorBrushLayer->setEnabled(false, true);
  colorBrushLayer->saveCurrentScale();
  colorBrushLayer->noClickMoveEffect();
  colorBrushLayer->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onBrushTouchAble(n, e); });
  colorBrushLayer->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onBrushWillMoveTo(n, e); });
  colorBrushLayer->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBrushTouchEnd(n, e); });

  hairImageFile = HairTint::hairFile(hairStyle);
  hairPaint.init(role, fe::Size(kHairWidth, kHairHeight), "hair", hairImageFile);
  fe::Node* tip = colorBrushLayer->getChildByName("collision");
  fe::Node* grip = colorBrushLayer->getChildByName("adsorbent");
  if (hairPaint.canvas && tip && grip) {
    // Paint should appear at the brush tip, not under the finger, so the offset runs from grip to
    // tip at the layer's scale. With the tip (10, 20) from the grip and a scale of 0.5 it is (5,
    // 10) - (6, 6) = (-1, 4).
    hairPaint.canvas->setTouchDrawOffset(
        (tip->getPosition() - grip->getPosition()) * colorBrushLayer->getScale() - Vec2(6, 6),
        true);
  }
  hairResult =
      fe::RenderTexture::create(static_cast<int>(kHairWidth), static_cast<int>(kHairHeight));
  if (!role || !hairResult) return;
  role->addChild(hairResult.get());
  hairResult->setVisible(false);
  hairResult->getSprite()->getTexture()->setAntiAliasTexParameters();
  // The untinted hair is the first base and also the first content of hairResult, so the slot has
  // a complete picture when it switches to that texture.
  fe::Texture2D* plain = step3_getHairTextureByColorTag(HairTint::kNone, "ColorHair");
  baseHairSprite = plain ? fe::Sprite::createWithTexture(plain) : fe::Sprite::create();
  baseHairSprite->setAnchorPoint(Vec2(0, 0));
  role->addChild(baseHairSprite);
  hairResult->begin();
  drawAtOrigin(baseHairSprite);
  hairResult->end();
  baseHairSprite->setVisible(false);
  // The slot refers to the render target's own texture, so redrawHair changes the dog's hair
  // without setting the slot again.
  role->setSlotTexture("hair", hairResult->getSprite()->getTexture(), true);
  // Sectors start at 1, so a tag of 0 makes the first brush touch count as a new colour and load
  // its tint.
  tray->setTag(0);
  tray->getParent()->setTag(1);
}

bool P003::onHairColorTouchAble(fe::Node*, QMTouchEvent*) {
  tray->stopAllActions();
  return true;
}

bool P003::onHairColorWillMoveTo(fe::Node*, QMTouchEvent* event) {
  if (!event || !event->touch) return false;
  fe::Node* disk = tray->getParent();
  const Vec2 centre = tray->getPosition();
  const Vec2 now = disk->convertToNodeSpace(event->touch->getLocation()) - centre;
  const Vec2 before = disk->convertToNodeSpace(event->touch->getPreviousLocation()) - centre;
  // Counter-clockwise positive, from the current location to the previous one: a clockwise
  // finger turns the disk clockwise, as the engine counts rotation.
  const float angle =
      std::atan2(now.x * before.y - now.y * before.x, now.x * before.x + now.y * before.y);
  // A finger going from (0, 1) to (1, 0) about the centre moves a quarter turn clockwise: atan2(1,
  // 0) is 90 degrees, which is added to the rotation.
  float r = tray->getRotation() + angle * kDegreesPerRadian;
  // sectorOf needs a rotation in (0, 360]: 370 becomes 10, -10 becomes 350 and 0 becomes 360.
  if (r > 360) {
    r = std::fmod(r, 360.0f);
  } else if (r <= 0) {
    r = std::fmod(r, 360.0f) + 360;
  }
  setHairColorRotation(r);
  return false;
}

void P003::setHairColorRotation(float degrees) {
  // A settling turn left over from the last release would otherwise fight the finger for the
  // rotation.
  tray->stopAllActions();
  tray->setRotation(degrees);
  const int s = sectorOf(degrees);
  fe::Node* disk = tray->getParent();
  if (s != disk->getTag()) disk->setTag(s);
  const int k = brushPictureOf(s);
  FE_LOGD(kTag, "tty%d", k);
  char file[64];
  std::snprintf(file, sizeof file, "game/P003_makeup/haircolor/colorbrush/%d.png", k);
  colorBrush->loadSpriteTexture(file, false, true);
}

void P003::onHairColorTouchEnd(fe::Node*, QMTouchEvent*) {
  // Settles on the middle of the chosen sector. At 350 the sector is 13, so the target is 13 * 30
  // - 30 = 360, and the disk goes on by 10 degrees; sector 1 settles at 0.
  tray->runAction(fe::RotateTo::create(0.2f, tray->getParent()->getTag() * 30.0f - 30));
}

bool P003::onBrushTouchAble(fe::Node*, QMTouchEvent* event) {
  if (!event || !event->touch) return false;
  const Vec2 at = colorBrushLayer->getParent()->convertToNodeSpace(event->touch->getLocation());
  if (!colorBrushLayer->getBoundingBox().containsPoint(at)) return false;
  if (firstBrushTouch) {
    stopSound("P003:P003_tech03");
    playSound("P003:P003_tech04");
    firstBrushTouch = false;
  }
  endUpdatePropHint();
  colorBrush->stopAllActions();
  // The idle hint rocks the brush, and stopping it midway would leave the brush tilted.
  colorBrush->setRotation(colorBrush->getSavedRotation());
  kit->pickUpTool(colorBrushLayer, event, 1.05f);
  const int s = tray->getParent()->getTag();
  // Touching again with the same sector skips this block, so further strokes add to the current
  // mask.
  if (s != tray->getTag() && hairPaint.canvas && hairResult) {
    // A new colour: what has been painted so far becomes the hair under it.
    hairPaint.canvas->clear(0, 0, 0, 0);
    if (hairPaint.maskTexture) hairPaint.maskTexture->clear(0, 0, 0, 0);
    if (hairPaint.source) {
      if (fe::Texture2D* t = step3_getHairTextureByColorTag(tintOf(s), "ColorHair")) {
        hairPaint.source->setTexture(t);
      }
    }
    tray->setTag(s);
    // Drawing into hairResult may still be queued; it has to be carried out before the pixels are
    // read back.
    fe::Director::instance()->getRenderer()->flush();
    // The base needs its own copy of the pixels: redrawHair clears hairResult before drawing the
    // base into it, so the base cannot use that same texture.
    if (fe::Image* image = hairResult->newImage(true)) {
      image->retain();
      if (fe::Texture2D* frozen = fe::Texture2D::createWithImage(image)) {
        frozen->setAntiAliasTexParameters();
        baseHairSprite->setTexture(frozen);
      }
      image->release();
    }
  }
  // The stroke starts after the clearing above, or its first dab would be wiped with the old
  // colour.
  if (hairPaint.canvas) hairPaint.canvas->doTouchBegan(event->touch);
  return true;
}

bool P003::onBrushWillMoveTo(fe::Node*, QMTouchEvent* event) {
  if (!event || !event->touch || !hairPaint.canvas) return true;
  QMCanvas* canvas = hairPaint.canvas;
  canvas->doTouchMoved(event->touch);
  const Vec2 tip =
      canvas->convertToNodeSpace(event->touch->getLocation() + canvas->getTouchDrawOffset());
  const fe::Size size = canvas->getCanvasSize();
  if (fe::Rect(0, 0, size.width, size.height).containsPoint(tip)) {
    redrawHair();
    // Reading the mask back on each move is costly, so counting stops once Next is enabled.
    // redrawHair has just refreshed the mask, which the count relies on.
    if (!isNextEnabled() && hairPaint.maskTexture) {
      fe::Director::instance()->getRenderer()->flush();
      if (fe::Image* image = hairPaint.maskTexture->newImage(true)) {
        image->retain();
        const int painted = getImageNonTransparentPixelNum(image);
        image->release();
        // The mask is emptied at a colour change, so the pixels of one colour must pass the limit:
        // 901 of the 601 x 529 = 317929 are enough.
        if (painted > kEnoughPaint) enableNextBtn(true);
      }
    }
  }
  return true;
}

// The hair as shown: the colours so far with the new colour painted on top.
void P003::redrawHair() {
  // The mask must be up to date before it is laid over the base below.
  hairPaint.visit();
  if (!hairResult) return;
  // Starting from empty each time keeps half-transparent edges from building up over repeated
  // redraws.
  hairResult->beginWithClear(0, 0, 0, 0);
  drawAtOrigin(baseHairSprite);
  if (hairPaint.maskTexture) drawAtOrigin(hairPaint.maskTexture->getSprite());
  hairResult->end();
}

void P003::onBrushTouchEnd(fe::Node*, QMTouchEvent* event) {
  colorBrushLayer->stopAllActions();
  // The brush cannot be grabbed again on its way back; the callback of returnTool enables it once
  // it is home.
  colorBrushLayer->setEnabled(false, true);
  colorBrushLayer->setScale(colorBrushLayer->getSavedScale());
  if (hairPaint.canvas && event && event->touch) hairPaint.canvas->doTouchEnded(event->touch);
  kit->returnTool(colorBrushLayer, [this] { colorBrushLayer->setEnabled(true, true); });
  beginUpdatePropHint();
}

void P003::_3_hairColor_noneOperaHint() {
  rockTool(colorBrush);
}
