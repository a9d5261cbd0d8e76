#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace fe {
class RenderTexture;
class Sprite;
class ProgramState;
}  // namespace fe

// Background sprites with holes cut where stencil sprites are opaque, drawn into a render
// texture child. Live (mode 0) redraws the listed sprites every frame through the stencil
// buffer; baked (any other mode) draws them once at creation, erasing the background under the
// stencil. The listed sprites are not children: only this node's render steps draw them.
class BzStencilNode : public fe::Node {
 public:
  static BzStencilNode* createStencil(float width, float height, fe::Sprite* bg,
                                      fe::Sprite* stencil, int mode);
  ~BzStencilNode() override;

  bool init(float width, float height, fe::Sprite* bg, fe::Sprite* stencil, int mode);
  // A null sprite makes a new one from the first entry's texture.
  void setBgSprite(fe::Sprite* sprite, const fe::Vec2& position);
  void setStencil(fe::Sprite* sprite, const fe::Vec2& position);
  std::vector<fe::Sprite*>& getBgList() { return bgList_; }
  std::vector<fe::Sprite*>& getStencilList() { return stencilList_; }
  fe::RenderTexture* getRenderTexture() const { return renderTexture_; }
  fe::Sprite* getBgSprite() const { return bgSprite_; }
  int getMode() const { return mode_; }

  // Draws the background and then the stencil with the erasing blend into the texture at once
  // (what baked mode does at creation; owners call it to redraw a baked node).
  void redrawBaked();

  void visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
             uint32_t parentFlags) override;

  // The render steps.
  void drawAlphaTest();
  void drawStencilDrawSpFun();
  void drawStencilDrawBgFun();
  void drawStencilDisable();
  void drawBeginClear();
  void drawEnd();

 private:
  BzStencilNode() = default;
  int mode_ = 0;
  fe::RenderTexture* renderTexture_ = nullptr;
  fe::Sprite* bgSprite_ = nullptr;
  std::vector<fe::Sprite*> bgList_;
  std::vector<fe::Sprite*> stencilList_;
  fe::RefPtr<fe::ProgramState> alphaTest_;
};
