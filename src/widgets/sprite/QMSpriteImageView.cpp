/*
 * Loads pictures into a nine-slice child and fits that child to the view, so the view's own
 * content size decides how large the picture appears. A load goes through initWithFile or
 * loadSpriteTexture, which make a fresh child, give it the file, put the slicing settings back and
 * finish in loadTextureAfter. That step marks the view loaded and sets its size, and
 * setContentSize then leads to refreshScale9Sprite. The slicing flag, cap insets and kept size
 * live in the view, because the child is replaced on loading and must be set up again from them.
 */
#include "widgets/sprite/QMSpriteImageView.h"

#include "engine/image/Image.h"
#include "engine/sprite/Scale9Sprite.h"
#include "widgets/shaders/QMShaderPrograms.h"

using fe::NoPremultiply;
using fe::Rect;
using fe::Size;
using fe::Vec2;

QMSpriteImageView* QMSpriteImageView::create() {
  return fe::createDefault<QMSpriteImageView>();
}

QMSpriteImageView* QMSpriteImageView::create(const std::string& file, bool premultipliedAlpha) {
  return fe::createWith<QMSpriteImageView>(
      [&](QMSpriteImageView& v) { return v.initWithFile(file, premultipliedAlpha); });
}

bool QMSpriteImageView::init() {
  if (!fe::Sprite::init()) return false;
  initScale9Sprite();
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void QMSpriteImageView::initScale9Sprite() {
  fe::Node* holder = getProtectedNode();
  // The old child leaves the holder before the pointer is overwritten; otherwise it would stay
  // there and be drawn along with the new one.
  if (scale9_) holder->removeChild(scale9_.get(), true);
  scale9_ = fe::Scale9Sprite::create();
  applyScale9Settings();
  scale9_->setCascadeColorEnabled(true);
  scale9_->setCascadeOpacityEnabled(true);
  // A new picture keeps the grey look the view has.
  if (isGrayEnabled()) QMShaderPrograms::applyGray(scale9_.get(), true);
  holder->addChild(scale9_.get());
}

void QMSpriteImageView::applyScale9Settings() {
  // A nine-slice init centres its anchor again.
  scale9_->setAnchorPoint(Vec2());
  scale9_->setScale9Enabled(scale9Enabled_);
  scale9_->setCapInsets(capInsets_);
}

void QMSpriteImageView::asyncLoadCallback(fe::Texture2D*, bool releaseSelf) {
  if (releaseSelf) release();
}

bool QMSpriteImageView::initWithFile(const std::string& file, bool premultipliedAlpha) {
  if (!init()) return false;
  bool ok;
  {
    // The braces limit the decoding switch to this one load.
    NoPremultiply bracket(!premultipliedAlpha);
    ok = scale9_->initWithFile(file);
  }
  applyScale9Settings();
  loadTextureAfter(file);
  return ok;
}

bool QMSpriteImageView::initWithFile(const std::string& file, const Rect& rect,
                                     bool premultipliedAlpha) {
  if (!init()) return false;
  bool ok;
  {
    NoPremultiply bracket(!premultipliedAlpha);
    ok = scale9_->initWithFile(file, rect);
  }
  applyScale9Settings();
  loadTextureAfter(file);
  return ok;
}

void QMSpriteImageView::loadLazySpriteTexture() {
  if (!scale9_) initScale9Sprite();
  // When the placeholder cannot be loaded, a fresh empty nine-slice sprite takes its place.
  if (!scale9_->initWithFile(kPlaceholderFile)) initScale9Sprite();
  applyScale9Settings();
  // Straight onto the node: the placeholder's size is never one to keep.
  fe::Node::setContentSize(scale9_->getContentSize());
  refreshScale9Sprite();
  // spriteFileName_ is left alone, so a later loadSpriteTexture(bool) can still load the
  // remembered picture.
  loaded_ = false;
}

void QMSpriteImageView::loadSpriteTexture(bool) {
  if (loaded_) return;
  initScale9Sprite();
  scale9_->initWithFile(spriteFileName_);
  applyScale9Settings();
  loadTextureAfter(spriteFileName_);
}

void QMSpriteImageView::loadSpriteTexture(const std::string& file, bool asynchronous,
                                          bool premultipliedAlpha) {
  spriteFileName_ = file;
  // Cleared so that the call below gets past its loaded_ check, even for the file already shown.
  loaded_ = false;
  // The view always loads at once, so the switch applies to every load without premultiplying.
  NoPremultiply bracket(!premultipliedAlpha);
  loadSpriteTexture(asynchronous);
}

void QMSpriteImageView::loadTextureAfter(const std::string& file) {
  loaded_ = true;
  spriteFileName_ = file;
  setContentSize(keepsSize() ? keptSize_ : scale9_->getContentSize());
  // The nine-slice sprite goes back to neutral colour and opacity, so it adds no tint of its own.
  scale9_->setColor(fe::Color3B::WHITE);
  scale9_->setOpacity(255);
}

void QMSpriteImageView::setContentSize(const Size& size) {
  // While a size is kept, every other size gives way to it (the placeholder's among them).
  if (!keepsSize()) keptSize_ = size;
  // The test is repeated because the line above may just have recorded the first usable size. With
  // keep on and nothing kept, 100x50 is recorded and applied; a later 200x80 then still gives
  // 100x50.
  fe::Node::setContentSize(keepsSize() ? keptSize_ : size);
  refreshScale9Sprite();
}

void QMSpriteImageView::refreshScale9Sprite() {
  if (!scale9_) return;
  if (scale9Enabled_) {
    // Slicing resizes the sprite itself, so a scale left from whole-picture stretching must go.
    scale9_->setScale(1);
    scale9_->setContentSize(getContentSize());
    return;
  }
  Size image = scale9_->getOriginalSize();
  scale9_->setContentSize(image);
  // Guards the division for an empty picture. A 100x100 picture in a 200x50 view gets the scales 2
  // and 0.5.
  if (image.width != 0 && image.height != 0)
    scale9_->setScale(getContentSize().width / image.width, getContentSize().height / image.height);
}

void QMSpriteImageView::setScale9Enabled(bool on) {
  scale9Enabled_ = on;
  if (scale9_) scale9_->setScale9Enabled(on);
  refreshScale9Sprite();
}

void QMSpriteImageView::setCapInsets(const Rect& insets) {
  capInsets_ = insets;
  if (scale9_) scale9_->setCapInsets(insets);
}

void QMSpriteImageView::setBlendFunc(const fe::BlendFunc& blend) {
  if (scale9_) scale9_->setBlendFunc(blend);
}

void QMSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
  if (scale9_) QMShaderPrograms::applyGray(scale9_.get(), gray);
  QMBase::setGrayEnabled(gray, recursive);
}

QMBase* QMSpriteImageView::clone(bool copyCallbacks, bool clonePlainChildren) {
  QMSpriteImageView* copy = nullptr;
  if (spriteFileName_.empty() || loaded_) {
    copy = spriteFileName_.empty() ? create() : create(spriteFileName_, true);
    // Set while the copy's keep flag is still off, so this size replaces the one its picture gave;
    // keepContentSize below then holds it.
    if (copy && keptSize_.width != 0 && keptSize_.height != 0) copy->setContentSize(keptSize_);
  } else {
    copy = create();
    if (copy) {
      copy->loadLazySpriteTexture();
      // Set directly, without loading, so the copy stays on the placeholder until it is asked to
      // load.
      copy->spriteFileName_ = spriteFileName_;
      copy->keptSize_ = keptSize_;
    }
  }
  if (!copy) return nullptr;
  copyProperties(this, copy, copyCallbacks);
  copy->setOpacity(getOpacity());
  copy->setColor(getColor());
  if (scale9_) copy->setBlendFunc(scale9_->getBlendFunc());
  copy->keepContentSize(keepContentSize_);
  copy->setCapInsets(capInsets_);
  copy->setScale9Enabled(scale9Enabled_);
  cloneSubNodes(this, copy, copyCallbacks, clonePlainChildren);
  return copy;
}
