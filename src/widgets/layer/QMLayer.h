#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "widgets/base/QMBase.h"
#include "widgets/sprite/QMProtectedOwner.h"

// The container widget: an engine layer with widget behaviour. Its content is the union of its
// widget children, it loads and unloads their pictures together, it can clip its drawing to a
// rectangle, and it carries a protected node drawn with it as a sprite's is.
//
// Subclasses seed the content rectangle with initContentRectInWorldEdge, override the rectangle
// operations when their content is something else, and call QMLayer's enter and exit hooks so
// that their touch listeners follow the scene.
class QMLayer : public QMProtectedOwner<fe::Layer> {
 public:
  static QMLayer* create();

  bool init() override;
  int getQMInstanceType() const override { return kLayer; }

  // Widens the world content rectangle's edges before the widget children are added in; the
  // layer itself leaves them as they are.
  virtual void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY);
  // Shows the layer and loads every widget child's picture (layers pass it down their trees).
  void loadSpriteTexture(bool asynchronous) override;
  // Hides the layer and puts every widget child back to its placeholder.
  void unloadSpriteTexture() override;
  // The size of the world content rectangle.
  fe::Size getContentScaleSize() override;
  // The box around the widget children (hidden ones too) in world space; the layer's own
  // rectangle when it has none.
  fe::Rect getContentRectInWorld() override;
  fe::Rect getContentRectInNode() override;
  // (0, 0, content size), and that under the node-to-world transform.
  virtual fe::Rect getSelfRectInWorld();
  virtual fe::Rect getSelfRectInNode();
  // A layer of the same size and anchor handling, widget properties and copies of the
  // protected node's children and of the children.
  QMBase* clone(bool copyCallbacks, bool clonePlainChildren) override;
  // Passed to every direct widget child.
  void loadSpriteTextureAddSuffix(const char* suffix, const std::string& text,
                                  bool asynchronous) override;
  void loadSpriteTextureRemoveSuffix(const char* suffix, bool asynchronous) override;

  // Draws only inside `rect`, in the parent's space or the layer's own; nested clipping layers
  // draw where all their areas overlap.
  void setClipArea(const fe::Rect& rect, bool inParentSpace = false);
  void setClipEnabled(bool on) { clipEnabled_ = on; }
  bool isClipAreaEnabled() const { return clipEnabled_; }
  const fe::Rect& getClipArea() const { return clipArea_; }
  // The clip area in pixels of the target it was last drawn into.
  const fe::Rect& getScreenClipRect() const { return screenClipRect_; }

  // --- Engine hooks ---
  void update(float dt) override;
  void visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
             uint32_t parentFlags) override;

 protected:
  // Loads (shows) or unloads (hides) the layer and its widget children.
  void spriteTexture(bool load, bool asynchronous);
  // Copies this layer's widget properties and children into `copy`.
  void cloneInto(QMLayer* copy, bool copyCallbacks, bool clonePlainChildren);

 private:
  bool clipEnabled_ = false;
  fe::Rect clipArea_;
  bool clipInParentSpace_ = false;
  fe::Rect screenClipRect_;
};
