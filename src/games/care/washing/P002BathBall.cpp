// Step 4 (and the ball's end of step 3): rubbing foam onto the dog with the bath ball.
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "games/care/washing/P002.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
const Vec2 kBallRest(1000, 300);
constexpr float kExitX = 1490;
constexpr float kFoamScale = 0.85f;
constexpr int kDotHidden = 0, kDotGrowing = 11;  // a shown dot is 1
}  // namespace

bool P002::onBathBallTouchAble(fe::Node*, QMTouchEvent* event) {
  stopIdleHint();
  gelKit()->pickUpTool(bathBall, event, 1.05f);
  bathBall->setUserRef(event->touch);
  return true;
}

// One handler serves two steps. In step 3 a drag out ends the step, and the user tag acts as a
// latch so that later moves of the ball do not repeat it. In step 4 the ball's position decides
// which foam dots appear. Each path returns true, so a move is never refused here.
bool P002::onBathBallWillMoveTo(fe::Node*, QMTouchEvent* event) {
  if (currentStep == 3) {
    if (bathBall->getUserTag() == 0 && event->isDragOut(30, 50, 10)) {
      bathBall->setUserTag(1);
      bathBall->setSavedPosition(kBallRest);
      disableNextBtn(true, true);
      stepEnd(3);
    }
    return true;
  }
  if (currentStep != 4 || isStepEnded(4)) return true;

  // The rub area's origin on screen; its size stays as authored.
  const fe::Rect area = ballRubArea->getBoundingBox();
  // The area's origin is in the ball's space and a dot's position is in its foam node's space, so
  // both are converted to world space before they are compared.
  const fe::Rect rub(bathBall->convertToWorldSpace(area.origin), area.size);
  bool touching = false;
  for (fe::Node* foam : {foamHead, foamBody}) {
    for (fe::Node* dot : foam->getChildren()) {
      if (!rub.containsPoint(foam->convertToWorldSpace(dot->getPosition()))) continue;
      // Set before the tag check, so rubbing over dots that already show keeps the foam sound
      // going.
      touching = true;
      if (dot->getTag() != kDotHidden) continue;
      dot->setVisible(true);
      dot->setScale(0);
      // The tag leaves 0 at once, so the next move cannot restart the growth. After 0.35 s, 11 %
      // 10 turns it into 1.
      dot->setTag(kDotGrowing);
      dot->runAction(
          fe::Sequence::create(fe::ScaleTo::create(0.35f, kFoamScale),
                               fe::CallFunc::create([dot] { dot->setTag(dot->getTag() % 10); })));
      // A dot is counted as it leaves the hidden state, so it counts once. The delay lets the last
      // dot finish growing before the touch is cancelled and the step ends.
      if (++foamPlaced == foamTotal) {
        runActionDelay(1.0f, [this] {
          bathBall->cancelThisTouch(nullptr);
          stepEnd(4);
        });
        return true;
      }
    }
  }
  if (touching)
    playSound("P002:P002_foam", true, true);
  else
    stopSound("P002:P002_foam");
  return true;
}

// A tap in step 3 ends that step just as the drag does. Any other release sends the ball back,
// disabled until returnTool runs its callback.
void P002::onBathBallTouchEnded(fe::Node*, QMTouchEvent* event) {
  if (currentStep == 3 && event->isClick()) {
    bathBall->setEnabled(false, true);
    bathBall->setSavedPosition(kBallRest);
    disableNextBtn(true, true);
    stepEnd(3);
    return;
  }
  bathBall->stopAllActions();
  bathBall->setEnabled(false, true);
  stopSound("P002:P002_foam");
  bathBall->setUserRef(nullptr);
  gelKit()->returnTool(bathBall, [this] { bathBall->setEnabled(true, true); });
  startIdleHint();
}

void P002::ballStepEnd() {
  stopSound("P002:P002_foam");
  stopSound("P002:P002_tech06");
  playCompletePar(dogBoneWorld("bizi"));
  // A return that is still under way would enable the leaving ball again.
  bathBall->stopAllActions();
  bathBall->setEnabled(false, true);
  bathBall->runAction(fe::Sequence::create(
      fe::EaseBackIn::create(fe::MoveTo::create(0.5f, Vec2(kExitX, bathBall->getPositionY()))),
      fe::CallFunc::create([this] {
        bathBall->setVisible(false);
        stepDone = true;
      })));
  // The callback above sets the flag half a second later, so clearing it here makes the poll wait
  // until the ball is hidden.
  stepDone = false;
  schedulePoll();
  stopIdleHint();
}
