#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "widgets/base/QMBase.h"
#include "widgets/sprite/QMProtectedOwner.h"

namespace fe {
class SpriteFrame;
class Texture2D;
}  // namespace fe

// The image widget: an engine sprite with widget behaviour that remembers the file it shows, can
// wait with a placeholder until its picture is wanted, loads at once or on the decoding thread,
// swaps its picture by file-name suffixes for the pressed and disabled looks, and carries a
// protected node drawn with it.
//
// The file name is a path for the texture cache, or a frame name of the sprite-frame cache when
// the sprite was made from a frame.
class QMSprite : public QMProtectedOwner<fe::Sprite> {
 public:
  // What an unloaded sprite shows.
  static constexpr const char* kPlaceholderFile = "base/none.png";

  // An empty sprite.
  static QMSprite* create();
  // The file's picture; with premultipliedAlpha false it is decoded without premultiplication.
  // Null when the file cannot be loaded.
  static QMSprite* create(const std::string& file, bool premultipliedAlpha = true);
  static QMSprite* spriteWithFile(const std::string& file) { return create(file, true); }
  // Null for a null frame.
  static QMSprite* createWithSpriteFrame(fe::SpriteFrame* frame);
  // An empty sprite whose later loads read frames of the sprite-frame cache by name.
  static QMSprite* createWithSpriteFrame();
  // The cache's frame of that name, remembered as the file name; null when there is none.
  static QMSprite* createWithSpriteFrameName(const std::string& name);
  // A sprite of the texture, remembering `name` as its file when given; null for no texture.
  static QMSprite* createWithTexture(fe::Texture2D* texture, const std::string& name = "");
  // Shows the placeholder and remembers `name`; loadSpriteTexture(bool) loads it later.
  static QMSprite* spriteWithoutLoad(const std::string& name);

  QMSprite();
  ~QMSprite() override;

  int getQMInstanceType() const override { return kSprite; }

  // The decoded texture arrives (null: nothing to show); with releaseSelf the retain that kept the
  // sprite alive through the load is given back.
  virtual void asyncLoadCallback(fe::Texture2D* texture, bool releaseSelf);
  virtual void asyncLoadFailCallback();
  // Shows the placeholder; the sprite counts as not loaded.
  virtual void loadLazySpriteTexture();
  using fe::Sprite::initWithFile;
  // False when the file cannot be loaded.
  virtual bool initWithFile(const std::string& file, bool premultipliedAlpha);
  virtual bool initWithFile(const std::string& file, const fe::Rect& rect, bool premultipliedAlpha);
  bool initWithSpriteFrameName(const std::string& name) override;
  bool initWithSpriteFrame(fe::SpriteFrame* frame) override;
  // Loads the remembered file unless it is loaded already. The sprite counts as loaded from this
  // call on, also while an asynchronous load is still on its way.
  void loadSpriteTexture(bool asynchronous) override;
  // Remembers `file` and loads it (asynchronous loads always premultiply).
  virtual void loadSpriteTexture(const std::string& file, bool asynchronous,
                                 bool premultipliedAlpha);
  void loadSpriteTextureAddSuffix(const char* suffix, const std::string& text,
                                  bool asynchronous) override;
  void loadSpriteTextureRemoveSuffix(const char* suffix, bool asynchronous) override;
  // Back to the placeholder, keeping the anchor point.
  void unloadSpriteTexture() override;
  fe::Size getContentScaleSize() override;
  fe::Rect getContentRectInWorld() override;
  fe::Rect getContentRectInNode() override;
  // With a disabled suffix set, the disabled look comes and goes with the flag.
  void setEnabled(bool enabled, bool recursive) override;
  // A sprite of the same texture, texture rectangle, file, flags, widget properties, colour,
  // blend and flips, with copies of its protected node's children and of its own children.
  QMBase* clone(bool copyCallbacks, bool clonePlainChildren) override;

  const std::string& getSpriteFileName() const { return spriteFileName_; }
  void setSpriteFileName(const std::string& name) { spriteFileName_ = name; }
  bool isSpriteLoaded() const { return loaded_; }
  bool isFromSpriteFrame() const { return fromSpriteFrame_; }
  // --- Engine hooks ---
  void visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
             uint32_t parentFlags) override;

 protected:
  // Copies this sprite's own fields (not its children) into `copy`.
  void copySpriteState(QMSprite* copy, bool copyCallbacks);
  // Clones the protected node's children and the children into `copy`.
  void cloneChildrenInto(QMSprite* copy, bool copyCallbacks, bool clonePlainChildren);

  std::string spriteFileName_;
  bool loaded_ = true;
  bool fromSpriteFrame_ = false;

 private:
  // What a "|" swap replaced, so that releasing it shows that again when no normal file name is
  // set. Nested swaps (pressed while disabled) come back in reverse order.
  struct Shown {
    std::string file;
    fe::RefPtr<fe::Texture2D> texture;
    fe::Rect rect;
  };
  std::vector<Shown> shownBeforeSwap_;
};
