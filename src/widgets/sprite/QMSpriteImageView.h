#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sprite/Scale9Sprite.h"
#include "widgets/sprite/QMSprite.h"

// A sprite widget that shows its picture through a nine-slice sprite in its protected node: the
// picture fills the view's content size, cut by cap insets or stretched whole, and the view can
// keep the first content size it was given whatever picture comes later (buttons do).
//
// The view's own texture stays empty; loads are always synchronous.
class QMSpriteImageView : public QMSprite {
 public:
  static QMSpriteImageView* create();
  // Null when the file cannot be loaded.
  static QMSpriteImageView* create(const std::string& file, bool premultipliedAlpha = true);

  // An empty view with a fresh nine-slice sprite.
  bool init() override;
  // Pictures come synchronously through the nine-slice sprite: nothing arrives here.
  void asyncLoadCallback(fe::Texture2D* texture, bool releaseSelf) override;
  // The nine-slice sprite shows the placeholder; the view counts as not loaded.
  void loadLazySpriteTexture() override;
  using QMSprite::initWithFile;
  bool initWithFile(const std::string& file, bool premultipliedAlpha) override;
  bool initWithFile(const std::string& file, const fe::Rect& rect,
                    bool premultipliedAlpha) override;
  void loadSpriteTexture(bool asynchronous) override;
  void loadSpriteTexture(const std::string& file, bool asynchronous,
                         bool premultipliedAlpha) override;
  QMBase* clone(bool copyCallbacks, bool clonePlainChildren) override;
  // After the nine-slice sprite took a picture: loaded, the file remembered, the size set.
  virtual void loadTextureAfter(const std::string& file);

  // Forwarded to the nine-slice sprite.
  void setBlendFunc(const fe::BlendFunc& blend) override;
  // Ignored while a kept size holds; otherwise the size to keep, and the picture fills it.
  void setContentSize(const fe::Size& size) override;
  void setGrayEnabled(bool gray, bool recursive) override;

  bool isScale9Enabled() const { return scale9Enabled_; }
  void setScale9Enabled(bool on);
  void setCapInsets(const fe::Rect& insets);
  const fe::Rect& getCapInsets() const { return capInsets_; }
  // With keep on, the first non-zero content size stays through later pictures.
  void keepContentSize(bool on) { keepContentSize_ = on; }
  bool isKeepContentSize() const { return keepContentSize_; }
  fe::Scale9Sprite* getScale9Sprite() const { return scale9_.get(); }

 protected:
  // A new nine-slice sprite in the protected node, replacing any earlier one.
  void initScale9Sprite();
  // Anchor, slicing and insets of the view on the nine-slice sprite.
  void applyScale9Settings();
  // Fits the nine-slice sprite to the view's content size.
  void refreshScale9Sprite();
  bool keepsSize() const {
    return keepContentSize_ && keptSize_.width != 0 && keptSize_.height != 0;
  }

  fe::RefPtr<fe::Scale9Sprite> scale9_;
  bool scale9Enabled_ = false;
  fe::Rect capInsets_;
  bool keepContentSize_ = false;
  fe::Size keptSize_;
};
