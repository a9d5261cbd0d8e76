/*
 * Keeps one last screenshot, as either an image or a file path, and serves its texture through the
 * texture cache. A new shot is stored only after the previous one was released, so image and path
 * are not set together. The texture getter and the save function try the image first and then the
 * path. Capturing a node also publishes some state while it draws, which the query functions at
 * the end read.
 */
#include "widgets/utils/QMUtilsScreenShot.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/view/GLView.h"
#include "widgets/paint/QMGraphics.h"
#include "widgets/utils/QMUtilsFiles.h"

namespace QMUtils {

namespace {
constexpr const char* kTag = "QMUtils";

struct ScreenShot {
  fe::RefPtr<fe::Image> image;
  std::string file;
};
ScreenShot& last() {
  static ScreenShot shot;
  return shot;
}

// `capturing` is true only during a capture; `frameSize` and `offset` keep their last values after
// it.
struct CaptureState {
  bool capturing = false;
  bool frameSize = false;
  fe::Vec2 offset;
};
CaptureState& capture() {
  static CaptureState state;
  return state;
}

// The reference held here lets getLastScreenShotTexture() build the texture again once the cache
// has dropped it.
fe::Texture2D* keepImage(fe::Image* image) {
  if (!image) return nullptr;
  last().image = image;
  return fe::TextureCache::instance().addImage(image, kLastScreenShotKey);
}

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

fe::Texture2D* captureScreen(fe::Node* node, bool frameSize) {
  return captureScreen(node, fe::Rect(), frameSize);
}

fe::Texture2D* captureScreen(fe::Node* node, const fe::Rect& area, bool frameSize) {
  if (!node) return nullptr;
  fe::Director* director = fe::Director::instance();
  fe::GLView* view = director->getOpenGLView();
  fe::Rect rect = area;
  // Only the width is tested, so an area with width 0 and some height also becomes the visible
  // area.
  if (rect.size.width == 0)
    rect = fe::Rect(director->getVisibleOrigin(), director->getVisibleSize());

  // Saved because the capture moves and scales the node itself; all of it is put back after
  // drawing.
  const float scaleX = node->getScaleX(), scaleY = node->getScaleY();
  const fe::Vec2 position = node->getPosition();
  const fe::Vec2 anchor = node->getAnchorPoint();
  const float viewX = view ? view->getScaleX() : 1, viewY = view ? view->getScaleY() : 1;
  node->setAnchorPoint(fe::Vec2());
  if (frameSize) {
    // At a view scale of 2, an area at (100, 50) sized 300 x 200 gives a 600 x 400 picture and
    // puts the node at (-200, -100).
    rect.size = fe::Size(rect.size.width * viewX, rect.size.height * viewY);
    node->setScale(scaleX * viewX, scaleY * viewY);
    node->setPosition(-rect.origin.x * viewX, -rect.origin.y * viewY);
  } else {
    node->setPosition(-rect.origin);
  }

  fe::RefPtr<fe::RenderTexture> render(fe::RenderTexture::create(
      static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), true));
  // Filled in before the visit, because what is drawn there may ask for it.
  CaptureState& state = capture();
  state.capturing = true;
  state.frameSize = frameSize;
  state.offset = node->getPosition();
  // The node now sits at minus the area's origin, so parallax nodes get the opposite shift for
  // this visit; it is zeroed again below.
  fe::ParallaxNode::setVisitOffset(-node->getPosition());
  if (render) {
    render->beginWithClear(0, 0, 0, 0);
    node->visit();
    render->end();
    // Queued drawing has to be carried out before newImage() reads the pixels back.
    director->getRenderer()->flush();
  }

  node->setAnchorPoint(anchor);
  node->setPosition(position);
  node->setScale(scaleX, scaleY);

  // The old shot stays until the drawing is over, so a node that shows it can still be drawn. If
  // no render texture could be made, it is gone all the same and null is returned.
  releaseLastScreenShot();
  fe::Texture2D* texture = nullptr;
  if (render) {
    texture = keepImage(render->newImage(true));
  } else {
    FE_LOGW(kTag, "captureScreen: no picture of %g x %g", rect.size.width, rect.size.height);
  }
  state.capturing = false;
  fe::ParallaxNode::setVisitOffset(fe::Vec2());
  return texture;
}

fe::Texture2D* captureScreenFromRender(fe::RenderTexture* render) {
  releaseLastScreenShot();
  if (!render) return nullptr;
  return keepImage(render->newImage(true));
}

fe::Texture2D* captureScreenFromFile(const char* path) {
  releaseLastScreenShot();
  if (!path || !*path) return nullptr;
  fe::Texture2D* texture = fe::TextureCache::instance().addImage(path);
  // The path is kept only when loading worked, so a failed load leaves no shot at all.
  if (texture) last().file = path;
  return texture;
}

fe::Texture2D* getLastScreenShotTexture() {
  ScreenShot& shot = last();
  fe::TextureCache& cache = fe::TextureCache::instance();
  if (shot.image) {
    if (fe::Texture2D* t = cache.getTextureForKey(kLastScreenShotKey)) return t;
    return cache.addImage(shot.image.get(), kLastScreenShotKey);
  }
  if (!shot.file.empty()) return cache.addImage(shot.file);
  return nullptr;
}

fe::Image* getLastScreenShotImage() {
  return last().image.get();
}

bool saveLastScreenShot(const char* path, bool rgb, bool unblend) {
  ScreenShot& shot = last();
  if (!path || !*path) return false;
  if (fe::Image* image = shot.image.get()) {
    // The writer takes the pixels as they stand; the kept picture stays premultiplied.
    auto* copy = new fe::Image();
    copy->autorelease();
    copy->initWithPixels(image->pixels());
    if (unblend) QMGraphics::unblendAlpha(copy);
    copy->setHasPremultipliedAlpha(false);
    return copy->saveToFile(path, rgb);
  }
  if (!shot.file.empty()) {
    // A plain copy would keep the alpha channel, so the PNG is decoded and written again without
    // it.
    if (rgb && endsWith(shot.file, ".png")) {
      fe::Image* image = fe::Image::createFromFile(shot.file);
      return image && image->saveToFile(path, true);
    }
    return copyFile(shot.file.c_str(), path);
  }
  return false;
}

void releaseLastScreenShot() {
  ScreenShot& shot = last();
  shot.image = nullptr;
  fe::TextureCache& cache = fe::TextureCache::instance();
  cache.removeTextureForKey(kLastScreenShotKey);
  if (!shot.file.empty()) {
    if (fe::Texture2D* t = cache.getTextureForKey(shot.file)) cache.removeTexture(t);
    shot.file.clear();
  }
}

bool isCapturingScreen() {
  return capture().capturing;
}

bool isCaptureFrameSize() {
  return capture().frameSize;
}

fe::Vec2 getCaptureOffset() {
  return capture().offset;
}

}  // namespace QMUtils
