/*
 * Shows a picture from a file, a sprite frame or a texture, and can load it late, unload it or
 * swap it for another. spriteFileName_ names the picture wanted, loaded_ tells whether a load was
 * already asked for, and fromSpriteFrame_ decides whether the name is looked up in the frame cache
 * or the texture cache. The suffix swaps and setEnabled all go through loadSpriteTexture, which
 * puts the look back after the engine's init. Clones take the picture first, then the state, then
 * the sub-nodes.
 */
#include "widgets/sprite/QMSprite.h"

#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "widgets/sprite/QMProtectedNode.h"
#include "widgets/utils/QMUtilsFiles.h"

using fe::Rect;
using fe::Size;
using fe::Vec2;

namespace {

// What a new picture must not change: init resets anchor and flips.
struct Look {
  Vec2 anchor;
  fe::Color3B color;
  uint8_t opacity;
  bool flipX, flipY;

  explicit Look(const fe::Sprite& s)
      : anchor(s.getAnchorPoint()),
        color(s.getColor()),
        opacity(s.getOpacity()),
        flipX(s.isFlippedX()),
        flipY(s.isFlippedY()) {}
  void restore(fe::Sprite& s) const {
    s.setAnchorPoint(anchor);
    s.setColor(color);
    s.setOpacity(opacity);
    s.setFlippedX(flipX);
    s.setFlippedY(flipY);
  }
};

using fe::NoPremultiply;

// A leading bar means the accompanying text is a complete file name, not something to work into
// the present one.
bool isWholeNameSuffix(const char* suffix) {
  return suffix && suffix[0] == '|';
}

}  // namespace

// --- Creation ---

QMSprite* QMSprite::create() {
  return fe::createDefault<QMSprite>();
}

QMSprite* QMSprite::create(const std::string& file, bool premultipliedAlpha) {
  return fe::createWith<QMSprite>(
      [&](QMSprite& s) { return s.initWithFile(file, premultipliedAlpha); });
}

QMSprite* QMSprite::createWithSpriteFrame(fe::SpriteFrame* frame) {
  return fe::createWith<QMSprite>([&](QMSprite& s) { return s.initWithSpriteFrame(frame); });
}

QMSprite* QMSprite::createWithSpriteFrame() {
  QMSprite* s = create();
  // Only marks where the picture comes from; a later loadSpriteTexture then looks its name up in
  // the frame cache.
  if (s) s->fromSpriteFrame_ = true;
  return s;
}

QMSprite* QMSprite::createWithSpriteFrameName(const std::string& name) {
  // An unknown name gives null here rather than a sprite without a picture.
  fe::SpriteFrame* frame = fe::SpriteFrameCache::instance().getSpriteFrameByName(name);
  if (!frame) return nullptr;
  QMSprite* s = createWithSpriteFrame(frame);
  if (s) s->spriteFileName_ = name;
  return s;
}

QMSprite* QMSprite::createWithTexture(fe::Texture2D* texture, const std::string& name) {
  return fe::createWith<QMSprite>([&](QMSprite& s) {
    if (!s.fe::Sprite::initWithTexture(texture)) return false;
    if (!name.empty()) s.spriteFileName_ = name;
    return true;
  });
}

QMSprite* QMSprite::spriteWithoutLoad(const std::string& name) {
  return fe::createWith<QMSprite>([&](QMSprite& s) {
    // Leaves loaded_ false, so the first loadSpriteTexture call fetches the name stored next.
    s.loadLazySpriteTexture();
    s.spriteFileName_ = name;
    return true;
  });
}

QMSprite::QMSprite() = default;
QMSprite::~QMSprite() = default;

// --- Initialisation ---

bool QMSprite::initWithFile(const std::string& file, bool premultipliedAlpha) {
  loaded_ = true;
  spriteFileName_ = file;
  // The bracket lives until the return, so it spans the engine's whole load.
  NoPremultiply bracket(!premultipliedAlpha);
  return fe::Sprite::initWithFile(file);
}

bool QMSprite::initWithFile(const std::string& file, const Rect& rect, bool premultipliedAlpha) {
  loaded_ = true;
  spriteFileName_ = file;
  NoPremultiply bracket(!premultipliedAlpha);
  return fe::Sprite::initWithFile(file, rect);
}

bool QMSprite::initWithSpriteFrameName(const std::string& name) {
  spriteFileName_ = name;
  return initWithSpriteFrame(fe::SpriteFrameCache::instance().getSpriteFrameByName(name));
}

bool QMSprite::initWithSpriteFrame(fe::SpriteFrame* frame) {
  loaded_ = true;
  fromSpriteFrame_ = true;
  return fe::Sprite::initWithSpriteFrame(frame);
}

// --- Loading ---

void QMSprite::loadLazySpriteTexture() {
  // Without the placeholder file the sprite shows nothing rather than its last picture.
  if (!fe::Sprite::initWithFile(kPlaceholderFile)) fe::Sprite::init();
  loaded_ = false;
}

void QMSprite::loadSpriteTexture(bool asynchronous) {
  if (loaded_) return;
  // Set before the load, so a second call while an asynchronous one is pending does nothing. It
  // records that a load was asked for, not that it succeeded.
  loaded_ = true;
  // Frames come straight from the cache, so the asynchronous flag makes no difference here.
  if (fromSpriteFrame_) {
    Look look(*this);
    initWithSpriteFrameName(spriteFileName_);
    look.restore(*this);
    return;
  }
  if (asynchronous) {
    // The sprite stays alive until the cache calls back, once, with the texture or a failure.
    retain();
    // The callback needs the name as it was at the request, because spriteFileName_ may change
    // before the texture arrives.
    std::string file = spriteFileName_;
    fe::TextureCache::instance().addImageAsync(
        file,
        [this, file](fe::Texture2D* texture) {
          // A later load or swap has replaced this one; its picture would be stale.
          asyncLoadCallback(file == spriteFileName_ ? texture : nullptr, true);
        },
        [this] { asyncLoadFailCallback(); });
    return;
  }
  // A null texture leaves the present picture in place. Nothing was retained on this path, hence
  // the false.
  asyncLoadCallback(fe::TextureCache::instance().addImage(spriteFileName_), false);
}

void QMSprite::loadSpriteTexture(const std::string& file, bool asynchronous,
                                 bool premultipliedAlpha) {
  spriteFileName_ = file;
  // Without this the call below would return at once for a sprite that already has its picture.
  loaded_ = false;
  // An asynchronous load finishes after this bracket has closed, so premultipliedAlpha takes
  // effect only for synchronous loads.
  NoPremultiply bracket(!asynchronous && !premultipliedAlpha);
  loadSpriteTexture(asynchronous);
}

void QMSprite::asyncLoadCallback(fe::Texture2D* texture, bool releaseSelf) {
  if (texture) {
    Look look(*this);
    fe::Sprite::initWithTexture(texture);
    look.restore(*this);
  }
  // Balances the retain in loadSpriteTexture and may destroy the sprite, so nothing may touch it
  // afterwards. It runs for a stale picture too.
  if (releaseSelf) release();
}

void QMSprite::asyncLoadFailCallback() {
  release();
}

void QMSprite::unloadSpriteTexture() {
  if (!loaded_) return;
  Vec2 anchor = getAnchorPoint();
  // spriteFileName_ is kept, so loadSpriteTexture can bring the picture back.
  loadLazySpriteTexture();
  setAnchorPoint(anchor);
}

// --- Suffix swaps ---

void QMSprite::loadSpriteTextureAddSuffix(const char* suffix, const std::string& text,
                                          bool asynchronous) {
  if (!suffix) return;
  if (isWholeNameSuffix(suffix)) {
    // Showing that file already (a second press, a second disable): nothing to remember.
    if (text == spriteFileName_ && !shownBeforeSwap_.empty()) return;
    // Swaps stack up and come off in reverse order. Texture and rectangle are kept along with the
    // name because a picture made by code may have no file to load again.
    shownBeforeSwap_.push_back({spriteFileName_, getTexture(), getTextureRect()});
    loadSpriteTexture(text, asynchronous, true);
    return;
  }
  if (spriteFileName_.empty()) return;
  std::string name = QMUtils::addFileSuffix(spriteFileName_.c_str(), suffix, text.c_str());
  // An unchanged name means there is nothing to load.
  if (name != spriteFileName_) loadSpriteTexture(name, asynchronous, true);
}

void QMSprite::loadSpriteTextureRemoveSuffix(const char* suffix, bool asynchronous) {
  if (!suffix) return;
  if (isWholeNameSuffix(suffix)) {
    Shown before;
    // The entry is popped even when the normal file name wins below, so that adds and removes stay
    // paired. With a.png shown, adding b.png stores a.png, and removing it loads a.png again if no
    // normal file name is set. With nothing stored and no normal name, the picture stays.
    if (!shownBeforeSwap_.empty()) {
      before = shownBeforeSwap_.back();
      shownBeforeSwap_.pop_back();
    }
    if (!getNormalFileName().empty()) {
      loadSpriteTexture(getNormalFileName(), asynchronous, true);
    } else if (!before.file.empty()) {
      loadSpriteTexture(before.file, asynchronous, true);
    } else if (before.texture) {
      // A picture made by code, without a file: show it again as it was.
      spriteFileName_.clear();
      loaded_ = true;
      Look look(*this);
      fe::Sprite::initWithTexture(before.texture.get(), before.rect);
      look.restore(*this);
    }
    return;
  }
  if (spriteFileName_.empty()) return;
  std::string name = QMUtils::removeFileSuffix(spriteFileName_.c_str(), suffix);
  if (name != spriteFileName_) loadSpriteTexture(name, asynchronous, true);
}

void QMSprite::setEnabled(bool enabled, bool recursive) {
  QMBase::setEnabled(enabled, recursive);
  const char* suffix = getDisabledSuffix();
  // Without a disabled suffix only the base state changes, not the picture.
  if (!suffix) return;
  if (enabled)
    loadSpriteTextureRemoveSuffix(suffix, false);
  else
    loadSpriteTextureAddSuffix(suffix, getDisabledFileName(), false);
}

// --- Geometry ---

Size QMSprite::getContentScaleSize() {
  // Counts this node's own scale only; getContentRectInWorld includes the ancestors' transforms.
  return getContentSize() * getScale();
}

Rect QMSprite::getContentRectInNode() {
  return Rect(Vec2(), getContentSize());
}

Rect QMSprite::getContentRectInWorld() {
  return fe::transformRect(getNodeToWorldTransform(), getContentRectInNode());
}

// --- Cloning ---

void QMSprite::copySpriteState(QMSprite* copy, bool copyCallbacks) {
  copy->spriteFileName_ = spriteFileName_;
  copy->fromSpriteFrame_ = fromSpriteFrame_;
  // Copying loaded_ with the name lets the clone of an unloaded sprite load its picture itself
  // later.
  copy->loaded_ = loaded_;
  copyProperties(this, copy, copyCallbacks);
  copy->setOpacity(getOpacity());
  copy->setColor(getColor());
  copy->setBlendFunc(getBlendFunc());
  copy->setFlippedX(isFlippedX());
  copy->setFlippedY(isFlippedY());
}

void QMSprite::cloneChildrenInto(QMSprite* copy, bool copyCallbacks, bool clonePlainChildren) {
  // Tests the member because getProtectedNode would create one, so the copy gets a protected node
  // only if this sprite has one. Its contents need their own pass, as they are not among the
  // sprite's children.
  if (protected_)
    cloneSubNodes(protected_.get(), copy->getProtectedNode(), copyCallbacks, clonePlainChildren);
  cloneSubNodes(this, copy, copyCallbacks, clonePlainChildren);
}

QMBase* QMSprite::clone(bool copyCallbacks, bool clonePlainChildren) {
  QMSprite* copy = create();
  if (!copy) return nullptr;
  // The picture as shown now: texture, rectangle, rotation, trim offset and size.
  if (getTexture()) copy->fe::Sprite::initWithSpriteFrame(getSpriteFrame());
  copySpriteState(copy, copyCallbacks);
  cloneChildrenInto(copy, copyCallbacks, clonePlainChildren);
  return copy;
}

// --- Engine hooks ---

void QMSprite::visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
                     uint32_t parentFlags) {
  visitWithProtected(renderer, parentTransform, parentFlags);
}
