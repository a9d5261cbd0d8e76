// Step 4: the eyelashes are taken away, outlines show where they go, and a brush paints them
// back in; past 92 % of both the eyelashes complete and the step ends by itself.

#include <cstdio>

#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/paint/QMCanvas.h"
#include "widgets/paint/QMPen.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Paints the eyelashes back by using the brush strokes as a mask over a hidden full picture of
// each lash. eyelashInit gives the dog's eye slots render textures, step4Init lays an invisible
// canvas over each eye, and brush moves add strokes and redraw the texture under the brush. While
// the brush is held, a timer compares the painted pixels with those of the full pictures and sets
// eyelashDone. The next move event acts on that flag: it fills in both lashes and ends the step.
constexpr const char* kPen = "pen/solid_brush.png";
constexpr const char* kCoverageKey = "P003EyelashCoverage";
constexpr float kCoverageSeconds = 0.1f;
constexpr float kCoverageNeeded = 0.92f;

// Dog 3 with slot eye01 gives .../eye01/clothes06_1_eye01.png, as the picture number is twice the
// dog's number.
std::string lashFile(int dog, const char* slot) {
  char file[96];
  std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/%s/clothes%02d_1_%s.png", slot,
                2 * dog, slot);
  return file;
}

int opaquePixels(fe::RenderTexture* texture) {
  if (!texture) return 0;
  // Draw commands still waiting in the renderer must reach the texture before its pixels are read,
  // or the newest strokes would be missed.
  fe::Director::instance()->getRenderer()->flush();
  fe::Image* image = texture->newImage(true);
  if (!image) return 0;
  image->retain();
  const int n = ZRMBaseExtension::getImageNonTransparentPixelNum(image);
  image->release();
  return n;
}

// Counts the pixels of a finished picture; step4Init uses this for the totals that coverage is
// measured against.
int opaquePixels(const std::string& file) {
  fe::Image* image = fe::Image::createFromFile(file);
  if (!image) return 0;
  image->retain();
  const int n = ZRMBaseExtension::getImageNonTransparentPixelNum(image);
  image->release();
  return n;
}

// Redraws an eyelash texture: the full picture where the canvas has strokes, or all of it.
void drawLash(fe::RenderTexture* texture, fe::Sprite* lash, QMCanvas* canvas) {
  if (!texture || !lash) return;
  texture->beginWithClear(0, 0, 0, 0);
  // The lash goes in first because the canvas blends against what is already in the texture. With
  // a null canvas nothing is masked and the full lash remains.
  VHNode::visit_node(lash, true, false, Vec2());
  if (canvas && canvas->getCanvasSprite()) {
    VHNode::visit_node(canvas->getCanvasSprite(), true, false, Vec2());
  }
  texture->end();
  fe::Director::instance()->getRenderer()->flush();
}
}  // namespace

void P003::step4Init() {
  RoleDressManager* look = role ? role->getDressManager() : nullptr;
  if (look) look->setUseDefaultEyeLash(false);
  // Must run before canvasFor, which takes its size from the lash sprites made there and returns
  // null for a missing one.
  eyelashInit();
  auto canvasFor = [this](fe::Sprite* lash, const char* slot) -> QMCanvas* {
    if (!lash || !role) return nullptr;
    // Canvas and lash picture share one size, so a stroke uncovers the part of the lash that lies
    // under it.
    const fe::Size size = lash->getContentSize();
    QMCanvas* canvas = QMCanvas::create(size.width, size.height);
    if (!canvas) return nullptr;
    role->addChild(canvas);
    canvas->setVisible(false);
    if (fe::Sprite* s = canvas->getCanvasSprite()) {
      s->setAnchorPoint(Vec2(0, 0));
      // With a source factor of 0 the canvas adds no colour of its own; it only decides how much
      // of the lash below it stays.
      s->setBlendFunc(fe::BlendFunc{0, 0x0302});
    }
    canvas->setIgnoreAnchorPointForPosition(false);
    canvas->setAnchorPoint(Vec2(0.5f, 0.5f));
    role->bindNodeToSlotAttachment(canvas, slot, true, true, Vec2(), 0, 1);
    if (QMPen* pen = QMPen::create(kPen)) canvas->setPen(pen);
    fe::Node* tip = eyelashBrush->getChildByName("collision");
    fe::Node* grip = eyelashBrush->getChildByName("adsorbent");
    if (tip && grip) {
      // Strokes should appear at the brush's tip, not at the finger. With the tip at (120, 80) and
      // the grip at (100, 50) in the world, the offset is (20, 30).
      canvas->setTouchDrawOffset(eyelashBrush->convertToWorldSpace(tip->getPosition()) -
                                     eyelashBrush->convertToWorldSpace(grip->getPosition()),
                                 false);
    }
    return canvas;
  };
  eyeCanvas1 = canvasFor(eyelashSprite1, "eye01");
  eyeCanvas2 = canvasFor(eyelashSprite2, "eye02");
  eyelashTotal1 = opaquePixels(lashFile(roleNumber, "eye01"));
  eyelashTotal2 = opaquePixels(lashFile(roleNumber, "eye02"));
  eyelashBrush->setEnabled(false, true);
  eyelashBrush->noClickMoveEffect();
  eyelashBrush->saveCurrentRotation();
  eyelashBrush->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onEyeBrushTouchAble(n, e); });
  eyelashBrush->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onEyeBrushWillMoveTo(n, e); });
  eyelashBrush->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onEyeBrushTouchEnd(n, e); });
}

void P003::eyelashInit() {
  RoleDressManager* look = role ? role->getDressManager() : nullptr;
  if (look) look->openWink(false);
  if (!role) return;
  // Fills the sprite and texture members through references. The sprite stays invisible because it
  // only serves as the source for drawLash, and its corner anchor makes it start at the texture's
  // corner.
  auto lashFor = [this](const char* slot, fe::Sprite*& sprite, fe::RenderTexture*& texture) {
    sprite = fe::Sprite::create(lashFile(roleNumber, slot));
    if (!sprite) return;
    addChild(sprite);
    sprite->setVisible(false);
    sprite->setAnchorPoint(Vec2(0, 0));
    const fe::Size size = sprite->getContentSize();
    texture =
        fe::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) return;
    // Only the slot shows the texture; its own sprite would draw a second copy at the dog's feet.
    texture->setVisible(false);
    role->addChild(texture);
    texture->getSprite()->getTexture()->setAntiAliasTexParameters();
    // Nothing has been drawn into the texture yet, so the slot shows no lash until drawLash runs.
    role->setSlotTexture(slot, texture->getSprite()->getTexture(), true);
  };
  lashFor("eye01", eyelashSprite1, eyelashTexture1);
  lashFor("eye02", eyelashSprite2, eyelashTexture2);
  role->setSlotOpacity("tishi01", 255);
  role->setSlotOpacity("tishi02", 255);
}

bool P003::onEyeBrushTouchAble(fe::Node*, QMTouchEvent* event) {
  if (!event || !event->touch) return false;
  eyelashBrush->stopAllActions();
  eyelashBrush->setRotation(eyelashBrush->getSavedRotation());
  kit->pickUpTool(eyelashBrush, event, 1.05f);
  endUpdatePropHint();
  if (eyeCanvas1) eyeCanvas1->doTouchBegan(event->touch);
  if (eyeCanvas2) eyeCanvas2->doTouchBegan(event->touch);
  // Coverage is checked only while the brush is held; onEyeBrushTouchEnd unschedules the timer
  // again. Reading back two textures is costly, so it is done ten times a second instead of on
  // each move.
  schedule([this](float dt) { eyelashFinishDet(dt); }, kCoverageSeconds, kCoverageKey);
  return true;
}

bool P003::onEyeBrushWillMoveTo(fe::Node*, QMTouchEvent* event) {
  // After completion the brush may still move but no longer paints, which keeps the full lashes as
  // they are.
  if (!event || !event->touch || lashesCompleted) return true;
  if (eyeCanvas1) eyeCanvas1->doTouchBegan(event->touch);
  if (eyeCanvas2) eyeCanvas2->doTouchBegan(event->touch);
  // Tests the tip, not the finger, in the canvas's own space. Only the lash under the tip is
  // redrawn, with eye01 tested first.
  auto lands = [event](QMCanvas* canvas) {
    if (!canvas) return false;
    const Vec2 p =
        canvas->convertToNodeSpace(event->touch->getLocation() + canvas->getTouchDrawOffset());
    const fe::Size size = canvas->getCanvasSize();
    return fe::Rect(0, 0, size.width, size.height).containsPoint(p);
  };
  if (lands(eyeCanvas1)) {
    drawLash(eyelashTexture1, eyelashSprite1, eyeCanvas1);
  } else if (lands(eyeCanvas2)) {
    drawLash(eyelashTexture2, eyelashSprite2, eyeCanvas2);
  }
  if (eyelashDone && !lashesCompleted) {
    // Set before the touch is cancelled: should that lead to onEyeBrushTouchEnd, it stops before
    // sending the brush home. It also keeps stepEnd(4) from running twice.
    lashesCompleted = true;
    unschedule(kCoverageKey);
    eyelashBrush->cancelThisTouch(event->touch);
    // Redrawn without a mask, so the share that was never painted is filled in too.
    drawLash(eyelashTexture1, eyelashSprite1, nullptr);
    drawLash(eyelashTexture2, eyelashSprite2, nullptr);
    if (role) {
      role->setSlotOpacity("tishi01", 0);
      role->setSlotOpacity("tishi02", 0);
    }
    stepEnd(4);
  }
  return true;
}

// Both eyes count together. With totals of 6000 and 4000 pixels, 6000 + 3200 is exactly 92 % and
// not yet enough, while 6000 + 3300 is. The check on total avoids a division by zero when neither
// picture could be read. This only sets the flag; if the brush is lifted before another move, the
// step ends on the first move of the next touch.
void P003::eyelashFinishDet(float) {
  if (eyelashDone) return;
  const int a = opaquePixels(eyelashTexture1);
  const int b = opaquePixels(eyelashTexture2);
  const int total = eyelashTotal1 + eyelashTotal2;
  if (total > 0 && static_cast<float>(a + b) / static_cast<float>(total) > kCoverageNeeded) {
    eyelashDone = true;
  }
}

void P003::onEyeBrushTouchEnd(fe::Node*, QMTouchEvent* event) {
  if (event && event->touch) {
    if (eyeCanvas1) eyeCanvas1->doTouchEnded(event->touch);
    if (eyeCanvas2) eyeCanvas2->doTouchEnded(event->touch);
  }
  unschedule(kCoverageKey);
  // Once the lashes are complete the brush is left where it is, and no hint is started.
  if (lashesCompleted) return;
  eyelashBrush->stopAllActions();
  // Disabled until returnTool reports back, so the brush can't be grabbed on its way home.
  eyelashBrush->setEnabled(false, true);
  eyelashBrush->setScale(eyelashBrush->getSavedScale());
  beginUpdatePropHint();
  kit->returnTool(eyelashBrush, [this] { eyelashBrush->setEnabled(true, true); });
}

void P003::_4_eyeBrush_noneOperaHint() {
  rockTool(eyelashBrush);
}
