// Step 3: a shower gel is pulled out of its box and poured onto the bath ball.
#include <cstdio>

#include "app/rewards/MainGiftManger.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/washing/P002.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr int kCarrierZ = 101;
// Where the ball waits for step 4 once the box has gone.
const Vec2 kBallRest(1000, 300);

// Text beyond 95 characters is cut off, since snprintf keeps the last byte for the terminator. The
// format must hold exactly one int conversion: "pop%02d.png" with 3 gives "pop03.png".
std::string numbered(const char* format, int n) {
  char text[96];
  std::snprintf(text, sizeof text, format, n);
  return text;
}
}  // namespace

// Wires the ball and the box for the step. The gel reaches the ball through the icons:
// onMuyuluTouchEnded() detects the drop and MuyuluDump() pours, after which the ball can be
// dragged.
void P002::gelStepInit() {
  gelBar->setVisible(true);
  initMuyuluScrollLayer();
  if (auto* lid = QMBase::convertToQMBase(gelBar->getChildByName("box_up")))
    lid->saveCurrentPosition();
  prepareTool(bathBall);
  // As a child of the ball, the area moves and scales with it; its position and size are in the
  // ball's own coordinates.
  ballRubArea = QMLayer::create();
  ballRubArea->setContentSize(fe::Size(75, 67));
  ballRubArea->setPosition(30, 27);
  bathBall->addChild(ballRubArea);
  // The tag holds the number of the last gel dropped on the ball, with 0 for none. The user tag is
  // separate: gelStepEnd() sends the ball to its resting place only while it is still 0.
  bathBall->setTag(0);
  bathBall->setUserTag(0);
  bathBall->setOnClick({});
  bathBall->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onBathBallTouchAble(n, e); });
  bathBall->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onBathBallWillMoveTo(n, e); });
  bathBall->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBathBallTouchEnded(n, e); });
}

void P002::initMuyuluScrollLayer() {
  gelKit()->prepareItems(gelScroll, "ico", [this](QMBase* icon, QMLayer*) {
    icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onMuyuluTouchAble(n, e); });
    icon->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onMuyuluWillMoveTo(n, e); });
    icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onMuyuluTouchEnded(n, e); });
  });
}

// A refused touch returns before the icon grows. The growth is reckoned from the saved scale, not
// the current one, so repeated touches don't add up: a saved 0.8 always grows to 0.92.
bool P002::onMuyuluTouchAble(fe::Node* node, QMTouchEvent* event) {
  stopIdleHint();
  if (!gelKit()->mayTouchItem(node, event)) return false;
  QMBase* icon = QMBase::convertToQMBase(node);
  node->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale() * 1.15f));
  return true;
}

bool P002::onMuyuluWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  return gelKit()->pullOut(node, event, gelScroll, [this, node] {
    // The bottle the finger carries: it follows the hidden icon.
    auto* carrier = QMLayer::create();
    carrier->setContentSize(fe::Size(10, 10));
    getSceneJson()->addChild(carrier, kCarrierZ);
    carrier->followNode(node, Vec2(), true, true);
    auto* bottle = fe::Sprite::create(
        numbered("game/P002_wash/prop/bathfoam/bathfoam%02d.png", node->getTag()));
    // When the image can't be loaded the carrier stays empty but is still stored below, so the
    // pour keeps a position to work from.
    if (bottle) {
      bottle->setScale(0.5f);
      carrier->addChild(bottle, 0, "muyulu");
    }
    // The user ref is the link between icon and carrier: MuyuluDump() reads it to place the
    // pouring particles.
    if (QMBase* icon = QMBase::convertToQMBase(node)) icon->setUserRef(carrier);
  });
}

void P002::onMuyuluTouchEnded(fe::Node* node, QMTouchEvent* event) {
  QMBase* icon = QMBase::convertToQMBase(node);
  // Ends a growth that may still be running, which would otherwise compete with the shrinking
  // action for the scale.
  node->stopAllActions();
  node->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale()));
  // A paused scroll is taken as the sign that the icon was pulled out. After a click or a plain
  // scroll there is nothing to drop or send back.
  if (event->isClick() || !gelScroll->isScrollPaused()) return;
  const Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
  // The ball's box on screen: the drop works on every screen shape.
  const fe::Rect box = bathBall->getBoundingBox();
  // The bounding box is in the coordinates of the ball's parent, while the drop point is in world
  // space, so both corners are converted before the comparison. Points exactly on an edge count as
  // hits.
  const Vec2 lo = bathBall->getParent()->convertToWorldSpace(box.origin);
  const Vec2 hi = bathBall->getParent()->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
  if (at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y) {
    bathBall->setTag(node->getTag());
    disableNextBtn(true, false);
    MuyuluDump(dynamic_cast<QMSprite*>(node));
  } else {
    gelKit()->backToScroll(node, gelScroll);
  }
}

// The item flies over for 0.2 s, tilts for 0.3 s, pours, waits 0.8 s and straightens for 0.3 s
// before it returns. The ball is enabled 0.35 s after that, so it is locked for about 1.95 s.
void P002::MuyuluDump(QMSprite* item) {
  if (!item) return;
  const int g = item->getTag();
  bathBall->setEnabled(false, true);
  // The old foam only stops emitting here. Its node stays on the ball until the new foam is about
  // to replace it at the end of the pour.
  if (auto* par = bathBall->getChildByName<fe::ParticleSystem>("par")) par->stopSystem();
  currentGel = g;
  const Vec2 ballWorld = bathBall->getParent()->convertToWorldSpace(bathBall->getPosition());
  // MoveTo works in the coordinates of the item's parent, so the point 50 right of and 50 above
  // the ball is formed in world space and then converted.
  const Vec2 over = item->getParent()->convertToNodeSpace(ballWorld + Vec2(50, 50));
  // The callbacks run well after this method has returned; the captured reference keeps the item
  // alive until they are released.
  fe::RefPtr<QMSprite> hold(item);

  auto pour = [this, hold, g] {
    playSound("P002:P002_press");
    QMLayerJson* scene = getSceneJson();
    auto* carrier = dynamic_cast<fe::Node*>(hold->getUserRef());
    if (fe::ParticleSystem* p =
            fe::ParticleSystemQuad::create(numbered("particles/P002_wash%02d.plist", g))) {
      p->setName("dumpPar");
      // The carrier is a child of the scene, so its position needs no conversion for a particle
      // system added to the same scene.
      p->setPosition((carrier ? carrier->getPosition() : Vec2()) + Vec2(-40, 17));
      scene->addChild(p, kCarrierZ);
    }
    const fe::Size ball = bathBall->getContentSize();
    auto* blob = fe::Sprite::create(numbered("game/P002_wash/prop/pop/pop%02d.png", g));
    // The gel is used up and the foam made by the blob's own actions, so without the blob neither
    // happens.
    if (!blob) return;
    blob->setName("m_smp");
    blob->setPosition(ball.width / 2, ball.height / 2);
    blob->setScale(0);
    blob->setOpacity(0);
    bathBall->addChild(blob, 1);
    // Growth ends 1.4 s after the pour starts. The parallel fade chain takes 0.4 + 0.5 + 0.2 + 0.4
    // = 1.5 s, so the blob is fully grown before it is removed.
    blob->runAction(fe::Sequence::create(fe::DelayTime::create(0.4f),
                                         fe::EaseSineOut::create(fe::ScaleTo::create(1.0f, 1.0f))));
    blob->runAction(fe::Sequence::create(
        fe::DelayTime::create(0.4f), fe::FadeIn::create(0.5f),
        fe::CallFunc::create([this, hold, g] {
          const std::string key = CareKit::itemKey("showerGel", g);
          MainGiftManger::getInstance()->useProp(key, 1);
          if (auto* content = dynamic_cast<QMLayer*>(hold->getParent()))
            gelKit()->buyInitOneItem(content, g);
        }),
        fe::DelayTime::create(0.2f), fe::CallFunc::create([this] {
          if (fe::Node* p = getSceneJson()->getChildByName("dumpPar")) p->removeFromParent();
        }),
        fe::FadeOut::create(0.4f), fe::CallFunc::create([this, blob, g] {
          blob->removeFromParent();
          // Both foams use the name "par", so the old one goes first and a lookup by name finds
          // the new one.
          if (fe::Node* old = bathBall->getChildByName("par")) old->removeFromParent();
          if (fe::ParticleSystem* foam =
                  fe::ParticleSystemQuad::create(numbered("particles/P002_ball%02d.plist", g))) {
            const fe::Size s = bathBall->getContentSize();
            foam->setPosition(s.width / 2, s.height / 2);
            foam->setDuration(50);
            bathBall->addChild(foam, 1, "par");
          }
        })));
  };

  item->runAction(fe::Sequence::create(fe::MoveTo::create(0.2f, over),
                                       fe::RotateBy::create(0.3f, -50), fe::CallFunc::create(pour),
                                       fe::DelayTime::create(0.8f), fe::RotateTo::create(0.3f, 0),
                                       fe::CallFunc::create([this, hold] {
                                         gelKit()->backToScroll(hold.get(), gelScroll);
                                         runActionDelay(0.35f, [this] {
                                           // The step may end during the delay. Without this check
                                           // the ball that gelStepEnd() disabled would be enabled
                                           // again.
                                           if (isStepEnded(3)) return;
                                           bathBall->setEnabled(true, true);
                                           enableNextBtn(true);
                                         });
                                       })));
}

void P002::gelStepEnd() {
  stopSound("P002:P002_tech03");
  stopSound("P002:P002_tech04");
  stopSound("P002:P002_tech05");
  bathBall->setEnabled(false, true);
  gelKit()->closePropBox(gelBar, [this] {
    getSceneJson()->removeChildByName("black");
    stepDone = true;
  });
  // The wait lets the closing box start first. The position is saved only after the move, so the
  // saved place is the resting place and not a point on the way.
  if (bathBall->getUserTag() == 0) {
    bathBall->runAction(fe::Sequence::create(
        fe::DelayTime::create(1.1f), fe::EaseSineOut::create(fe::MoveTo::create(0.5f, kBallRest)),
        fe::CallFunc::create([this] { bathBall->saveCurrentPosition(); })));
  }
  stepDone = false;
  schedulePoll();
  stopIdleHint();
}
