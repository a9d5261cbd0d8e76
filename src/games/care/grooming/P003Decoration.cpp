// Step 7: decorations, painted into the dog's second face layer; the first one finishes the game.

#include "bridge/sprites/UIFrameSprite.h"
#include "engine/actions/Actions.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "widgets/layer/QMLayer.h"

namespace {
constexpr float kFinishDelay = 0.5f;
constexpr float kFinishPause = 3.0f;
}  // namespace

P003::PlacedKind P003::partKind() {
  return {7,
          8,
          false,
          "game/P003_makeup/decoration/decoration%02d.png",
          &decorationBar,
          &decorationScroll,
          &decorations,
          &decorationNumbers};
}

void P003::step7Init() {
  decorationBar->setVisible(true);
  initPartScrollLayer();
  setEditFrameCallbacks(partKind());
}

// The first decoration finishes the game, with no gold; later ones only decorate.
void P003::partFinish() {
  if (finishStarted) return;
  if (editFrame) editFrame->hideUIFrame(false, 0.2f);
  finishPause = true;
  runAction(fe::Sequence::create(
      fe::DelayTime::create(kFinishDelay), fe::CallFunc::create([this] {
        baseGameFinish(kGameGrooming, 0, role ? role->getBoneWorldPosition("p2") : fe::Vec2(),
                       role);
      }),
      fe::DelayTime::create(kFinishPause), fe::CallFunc::create([this] { finishPause = false; })));
  finishStarted = true;
}

void P003::_7_part_noneOperaHint() {
  if (!role) return;
  tipFingerRepeatTapFromTo(kit->firstItemHintPoint(decorationScroll),
                           role->getBoneWorldPosition("head") + fe::Vec2(0, 150));
}
