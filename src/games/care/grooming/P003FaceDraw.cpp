// Step 5: face stickers, painted into the dog's first face layer.

#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "widgets/layer/QMLayer.h"

// Describes the face stickers to the shared placing code and starts their step. The descriptor
// holds pointers to the scene's members, so each copy kept by a callback works on the same lists.
P003::PlacedKind P003::faceKind() {
  return {5,
          6,
          true,
          "game/P003_makeup/facedraw/facedraw%02d.png",
          &faceDrawBar,
          &faceDrawScroll,
          &faceStickers,
          &faceStickerNumbers};
}

void P003::step5Init() {
  faceDrawBar->setVisible(true);
  initFaceDrawScrollLayer();
  buildEditFrame();
  // The callbacks attach to the frame's buttons, so the frame has to be built first.
  setEditFrameCallbacks(faceKind());
}

void P003::_5_faceDraw_noneOperaHint() {
  if (!role) return;
  tipFingerRepeatTapFromTo(kit->firstItemHintPoint(faceDrawScroll),
                           role->getBoneWorldPosition("head") + fe::Vec2(0, 150));
}
