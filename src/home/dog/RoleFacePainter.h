#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace fe {
class RenderTexture;
}
class QMLayer;
class QMSprite;
class Role;
class RoleDressManager;

// One head's target for one painted layer. All three are null for a head without a mask image.
struct RoleFaceRender_t {
  QMLayer* layer = nullptr;
  QMSprite* maskSprite = nullptr;
  fe::RenderTexture* renderTexture = nullptr;
};

// The painted face: render targets that stand in for the head slots "cover" (painting, saved as
// Painter.png) and "cover2" (decorations, saved as Sticker.png), one per dog head.
class RoleFacePainter : public fe::Node {
 public:
  static RoleFacePainter* create(RoleDressManager* manager);
  ~RoleFacePainter() override = default;

  virtual bool init(RoleDressManager* manager);

  // Redraws "cover" (first) or "cover2" from the sprites, cut to the head: the dog's own head
  // only, or all six heads.
  void oncePainter(std::vector<QMSprite*>& sprites, bool first, bool allHeads);
  // Writes the painted layer of every head as that dog's Painter or Sticker image.
  void savePainter(bool painter);
  // Keeps the targets on their slots.
  void updateRenderPos(float dt);

  const std::vector<RoleFaceRender_t>& getCoverTargets() const { return coverTargets_; }
  const std::vector<RoleFaceRender_t>& getCover2Targets() const { return cover2Targets_; }
  bool isCoverUnapplied() const { return coverUnapplied_; }
  bool isCover2Unapplied() const { return cover2Unapplied_; }

  void onExit() override;

 protected:
  RoleFacePainter() = default;

 private:
  RoleFaceRender_t makeTarget(const char* folder, int head);
  void drawTarget(const RoleFaceRender_t& target, const std::vector<QMSprite*>& sprites);
  void showSaved(int type, const char* slot);

  RoleDressManager* manager_ = nullptr;
  Role* role_ = nullptr;
  std::vector<RoleFaceRender_t> coverTargets_;
  std::vector<RoleFaceRender_t> cover2Targets_;
  bool coverUnapplied_ = true;
  bool cover2Unapplied_ = true;
};
