/*
 * Redirects drawing into a texture between begin and end, and shows that texture through a sprite.
 * A pass is either queued as a command group or run at once between flushes; both ways end up in
 * onBegin and onEnd, which push and pop the render target. The framebuffer is made by the first
 * pass that needs it. After a pass that only cleared the colour, the node remembers that colour
 * and visit can draw it flat. Reading pixels flushes the renderer first, so queued passes are
 * included.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"

namespace fe {

namespace {
constexpr const char* kTag = "render-texture";
// The lowest and highest finite keys, for the commands that open and close a pass. The negated max
// is needed because min() of a float is the smallest positive normal value, not the lowest one.
constexpr float kFirst = -std::numeric_limits<float>::max();
constexpr float kLast = std::numeric_limits<float>::max();

// Asks GL once and keeps the answer, so the first call needs a current context.
bool hasPackedDepthStencil() {
  static const bool has = [] {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return ext && std::strstr(ext, "GL_OES_packed_depth_stencil");
  }();
  return has;
}

// Lets callers put back the framebuffer they found, which may be another pass's target.
GLint boundFramebuffer() {
  GLint fb = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
  return fb;
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, bool depthStencil) {
  return createWith<RenderTexture>(
      [&](RenderTexture& r) { return r.initWithWidthAndHeight(width, height, depthStencil); });
}

RenderTexture::~RenderTexture() {
  releaseFramebuffer();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, bool depthStencil) {
  if (width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  depthStencil_ = depthStencil;
  // Only the texture object is made here; ensureAllocated requests its storage when a pass begins.
  Texture2D* texture = Texture2D::createDeferred(width, height);
  sprite_ = Sprite::createWithTexture(texture);
  if (!sprite_) return false;
  // GL puts row 0 at the bottom of a framebuffer, so the sprite is flipped to show the picture
  // upright.
  sprite_->setFlippedY(true);
  return true;
}

Texture2D* RenderTexture::getTexture() const {
  // The sprite holds the texture, so the picture shown and the picture drawn into are the same
  // one.
  return sprite_->getTexture();
}

void RenderTexture::releaseFramebuffer() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depthStencilBuffer_) glDeleteRenderbuffers(1, &depthStencilBuffer_);
  // The zeros mark both as absent, so a later ensureAllocated makes them again.
  framebuffer_ = depthStencilBuffer_ = 0;
}

// Builds the framebuffer around the sprite's current texture and does nothing if one exists. On
// failure framebuffer_ goes back to 0, so the next pass tries again.
bool RenderTexture::ensureAllocated() {
  if (framebuffer_) return true;
  Texture2D* texture = getTexture();
  if (!texture) return false;
  GLint previous = boundFramebuffer();
  unsigned name = texture->ensureStorage();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  if (depthStencil_) {
    // Made once: a picture whose texture is replaced keeps its depth and stencil buffer.
    if (!depthStencilBuffer_) glGenRenderbuffers(1, &depthStencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
    if (hasPackedDepthStencil()) {
      // One packed buffer serves both the depth and the stencil attachment. Without the extension
      // only a stencil buffer is attached, and the picture has no depth.
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width_, height_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                depthStencilBuffer_);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencilBuffer_);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The status has to be read while the new framebuffer is bound; after that the old binding is
  // restored, whether or not the check succeeded.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    FE_LOGE(kTag, "%d x %d framebuffer is incomplete (0x%x)", width_, height_, status);
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
    return false;
  }
  return true;
}

void RenderTexture::onBegin(const Clear& clear) {
  // Leaving before begun_ is set makes onEnd skip its popTarget, so pushes and pops stay balanced.
  if (!ensureAllocated()) return;
  Renderer* renderer = Director::instance()->getRenderer();
  RenderTarget t;
  t.framebuffer = framebuffer_;
  t.viewport = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  // One unit is one pixel with the origin at the bottom left: in a 256 x 128 picture, (128, 64) is
  // the centre.
  t.projection = glm::ortho(0.f, static_cast<float>(width_), 0.f, static_cast<float>(height_),
                            -1024.f, 1024.f);
  renderer->pushTarget(t);
  begun_ = true;
  // onEnd compares against this count to see whether the pass drew anything.
  drawCallsAtBegin_ = renderer->getDrawCalls();
  colorClearedInPass_ = (clear.mask & GL_COLOR_BUFFER_BIT) != 0;
  if (colorClearedInPass_) {
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
    auto byte = [](float f) {
      return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255));
    };
    clearColor_ = Color4B(byte(clear.color[0]), byte(clear.color[1]), byte(clear.color[2]),
                          byte(clear.color[3]));
  }
  if (clear.mask) {
    // glClear obeys the write masks, so they are opened first; a mask left closed by earlier
    // drawing would keep the old contents. The target must already be pushed, as glClear acts on
    // the bound framebuffer.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.color[0], clear.color[1], clear.color[2], clear.color[3]);
    glClearDepthf(clear.depth);
    glClearStencil(clear.stencil);
    glClear(clear.mask);
  }
}

void RenderTexture::onEnd() {
  if (!begun_) return;
  begun_ = false;
  Renderer* renderer = Director::instance()->getRenderer();
  renderer->popTarget();
  // A pass that cleared the colour and drew nothing leaves the clear colour all over.
  cleared_ = colorClearedInPass_ && renderer->getDrawCalls() == drawCallsAtBegin_;
  if (cleared_) {
    // Records which texture was cleared and at which revision, so holdsClearColor can notice a
    // replaced or changed texture.
    clearedTexture_ = getTexture();
    clearedRevision_ = clearedTexture_->getRevision();
  }
}

// The order of the tests matters: getRevision is called only once clearedTexture_ is known to be
// the sprite's current texture.
bool RenderTexture::holdsClearColor() const {
  return cleared_ && !begun_ && getTexture() == clearedTexture_ &&
         clearedTexture_->getRevision() == clearedRevision_;
}

void RenderTexture::beginWith(const Clear& clear) {
  Renderer* renderer = Director::instance()->getRenderer();
  // What the pass leaves is known when it has been drawn.
  cleared_ = false;
  // queued_ must have the same value here and in the matching end, or the group is opened without
  // being closed, or closed without being opened.
  if (queued_) {
    renderer->openGroup(globalZOrder_);
    // The command may run after the caller has let go of the node, so it holds a reference of its
    // own.
    RefPtr<RenderTexture> self(this);
    renderer->addCustomCommand(kFirst, [self, clear] { self->onBegin(clear); });
  } else {
    // Work queued earlier belongs to the previous target and has to be drawn before the switch.
    renderer->flush();
    onBegin(clear);
  }
  // Content drawn in the pass is placed relative to the picture's origin, not to where this node
  // stands. end pops this matrix.
  renderer->pushModelView(Mat4(1.0f));
}

void RenderTexture::begin() {
  beginWith(Clear{});
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  Clear c;
  c.mask = GL_COLOR_BUFFER_BIT;
  c.color[0] = r, c.color[1] = g, c.color[2] = b, c.color[3] = a;
  beginWith(c);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
  Clear c;
  // The mask decides what is cleared: here the stencil keeps its contents, and the version without
  // a depth value leaves both alone.
  c.mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  c.color[0] = r, c.color[1] = g, c.color[2] = b, c.color[3] = a;
  c.depth = depth;
  beginWith(c);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
  Clear c;
  c.mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  c.color[0] = r, c.color[1] = g, c.color[2] = b, c.color[3] = a;
  c.depth = depth;
  c.stencil = stencil;
  beginWith(c);
}

void RenderTexture::end() {
  Renderer* renderer = Director::instance()->getRenderer();
  // Undoes the push in beginWith, which happens in both modes at the time of the call.
  renderer->popModelView();
  if (queued_) {
    RefPtr<RenderTexture> self(this);
    renderer->addCustomCommand(kLast, [self] { self->onEnd(); });
    renderer->closeGroup();
  } else {
    // Drawn while the texture is still the target; after onEnd the same work would land in the
    // previous one.
    renderer->flush();
    onEnd();
  }
}

void RenderTexture::clear(float r, float g, float b, float a) {
  // An empty pass: once it has run, the picture counts as a single colour and can be drawn flat.
  beginWithClear(r, g, b, a);
  end();
}

void RenderTexture::clearDepth(float depth) {
  Clear c;
  // The colour bit is not set, so after this pass the picture is no longer treated as a flat
  // colour, even if it was before.
  c.mask = GL_DEPTH_BUFFER_BIT;
  c.depth = depth;
  beginWith(c);
  end();
}

void RenderTexture::clearStencil(int stencil) {
  Clear c;
  c.mask = GL_STENCIL_BUFFER_BIT;
  c.stencil = stencil;
  beginWith(c);
  end();
}

// Writes width * height * 4 bytes, bottom row first, starting at the lower left corner. The size
// should stay within the picture, as readImage ensures, because GL leaves pixels outside the
// framebuffer undefined.
bool RenderTexture::readPixels(uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  Director::instance()->getRenderer()->flush();
  // With no framebuffer there is nothing to read, so the result is transparent black and counts as
  // success.
  if (!framebuffer_) {
    std::memset(rgba, 0, static_cast<size_t>(width) * height * 4);
    return true;
  }
  GLint previous = boundFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return true;
}

bool RenderTexture::readImage(Image* image) {
  // A smaller image is accepted and receives the lower left part of the picture.
  if (!image || image->getWidth() > width_ || image->getHeight() > height_) return false;
  return readPixels(image->getData(), image->getWidth(), image->getHeight());
}

Image* RenderTexture::newImage(bool flipToTop) {
  PixelBuffer pixels;
  pixels.width = width_;
  pixels.height = height_;
  pixels.premultiplied = true;
  pixels.rgba.resize(pixels.pixelCount() * 4);
  if (!readPixels(pixels.rgba.data(), width_, height_)) return nullptr;
  if (flipToTop) {
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4 and rows 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
      uint8_t* a = pixels.rgba.data() + y * row;
      uint8_t* b = pixels.rgba.data() + (height_ - 1 - y) * row;
      std::memcpy(swap.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, swap.data(), row);
    }
  }
  auto* image = new Image();
  if (!image->initWithPixels(std::move(pixels))) {
    image->release();
    return nullptr;
  }
  // The caller gets an autoreleased image and must retain it to keep it.
  image->autorelease();
  return image;
}

bool RenderTexture::saveToFile(const std::string& path, bool asRGB) {
  // Flipped because image files start with the top row.
  Image* image = newImage(true);
  return image && image->saveToFile(path, asRGB);
}

void RenderTexture::renderTextureChanged() {
  // Work queued for the old texture lands there first.
  Director::instance()->getRenderer()->flush();
  // The framebuffer still refers to the old texture and has to be rebuilt. The depth and stencil
  // buffer is kept, since the size does not change.
  if (framebuffer_) {
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
  }
  ensureAllocated();
  // A listener may remove itself.
  auto listeners = listeners_;
  // The loop runs over a copy, so listeners added or removed during the calls take effect from the
  // next change.
  for (auto& [id, fn] : listeners) fn(this);
}

void RenderTexture::replaceWithImage(Image* image) {
  if (!image) return;
  // Draws queued with the old picture must run before its contents are replaced.
  Director::instance()->getRenderer()->flush();
  getTexture()->replaceWithImage(image);
  renderTextureChanged();
}

int RenderTexture::addTextureChangedListener(ChangeListener listener) {
  // Ids come from a counter, so removing a listener does not free its id for another.
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void RenderTexture::removeTextureChangedListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  uint32_t flags = processParentFlags(parentTransform, parentFlags);
  sortAllChildren();
  size_t i = 0;
  // Relies on the sorted order: children with local z -1, 0 and 2 draw as the first one, then the
  // sprite, then the other two.
  for (; i < children_.size() && children_[i]->getLocalZOrder() < 0; ++i)
    children_[i]->visit(renderer, modelView_, flags);
  // A picture of one colour draws as that colour, unless the sprite has a program of its own.
  const bool flat = holdsClearColor() && !sprite_->getProgramState();
  // Set on every visit, also to false, so a picture drawn into since then goes back to its
  // texture.
  sprite_->setFlatColor(flat, clearColor_);
  sprite_->visit(renderer, modelView_, flags);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelView_, flags);
}

void RenderTexture::updateDisplayedOpacity(uint8_t parentOpacity) {
  Node::updateDisplayedOpacity(parentOpacity);
  // The sprite is kept apart from children_, so opacity is passed on by hand, and colour likewise
  // below.
  sprite_->updateDisplayedOpacity(displayedOpacity_);
}

void RenderTexture::updateDisplayedColor(const Color3B& parentColor) {
  Node::updateDisplayedColor(parentColor);
  sprite_->updateDisplayedColor(displayedColor_);
}

}  // namespace fe
