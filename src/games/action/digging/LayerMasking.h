#pragma once

#include <functional>

#include "engine/core/Types.h"
#include "widgets/layer/QMLayer.h"

namespace fe {
class LayerColor;
class RenderTexture;
}  // namespace fe
class QMSkeletonAnimation;
class QMSprite;
struct QMTouchEvent;

// Darkens the visible area but for a window cut by a picture, with a tapping finger on the
// window: where to tap first. Every frame a colour layer, then the window picture with an
// erasing blend, are drawn into a render texture. The owner places the hole and the finger, sets
// the callback, lets the layer take touches and installs onLayerTouchOnce.
class LayerMasking : public QMLayer {
 public:
  // The key under which the owner schedules updateVisit.
  static constexpr const char* kVisitKey = "LayerMasking::updateVisit";

  ~LayerMasking() override;

  bool init(const char* image, const fe::Color4B& colour);
  // Redraws the mask; the owner schedules it every frame while the mask shows.
  void updateVisit(float dt);
  // The first touch: the layer switches off, the finger fades, the callback runs; the touch is
  // refused so that it reaches the nodes below too.
  bool onLayerTouchOnce(fe::Node* node, QMTouchEvent* event);
  // The hole grows (or shrinks) to `scale` over `time`, then `done` runs and the layer hides.
  void endHide(std::function<void()> done, float time, float scale);

  QMSprite* hole = nullptr;
  fe::LayerColor* colourLayer = nullptr;
  fe::RenderTexture* maskTexture = nullptr;
  QMSkeletonAnimation* finger = nullptr;
  std::function<void()> callback;
};
