#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace fe {

class Image;
class Sprite;
class Texture2D;

// An offscreen picture that nodes are drawn into.
//
// It starts transparent and costs no GL memory until first drawn into or cleared (a dog owns
// twelve). Its size is 0: it shows its picture through a sprite centred on its position, flipped
// by texture coordinates because the raw texture is bottom-up. Fading or tinting it fades or
// tints that sprite. It can be drawn into while hidden.
//
// Between begin and end, a node visited with `visit()` draws with its own transform only, origin
// at the bottom-left of the picture, whatever its ancestors and the window's size; scissor and
// stencil clipping work there, and nothing is culled. By default begin and end are queued like
// any drawing and happen when the renderer draws the queue; with queue mode off they happen at
// once and end draws what was visited in between, so the pixels are there when end returns.
// Flush the renderer after end, not between a queued begin and end.
class RenderTexture : public Node {
 public:
  // With a 24-bit depth and 8-bit stencil buffer unless told otherwise.
  static RenderTexture* create(int width, int height, bool depthStencil = true);
  ~RenderTexture() override;

  bool initWithWidthAndHeight(int width, int height, bool depthStencil);

  Sprite* getSprite() const { return sprite_.get(); }
  // The picture (raw rows bottom first). It gets GL storage when first drawn into.
  Texture2D* getTexture() const;
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }

  void begin();
  // Colours are straight 0..1 and land as they are (clear to transparent black with 0, 0, 0, 0).
  void beginWithClear(float r, float g, float b, float a);
  void beginWithClear(float r, float g, float b, float a, float depth);
  void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
  void end();
  // begin with a clear, then end.
  void clear(float r, float g, float b, float a);
  void clearDepth(float depth);
  void clearStencil(int stencil);

  // Off: begin and end (and clears) happen at once instead of in the queue.
  void setQueueRenderMode(bool queued) { queued_ = queued; }
  bool isQueueRenderMode() const { return queued_; }

  // Reads the picture into `rgba` (width x height x 4 bytes, rows bottom first, premultiplied),
  // drawing the queue first. Transparent when never drawn into.
  bool readPixels(uint8_t* rgba, int width, int height);
  // The same into an existing image of the picture's size.
  bool readImage(Image* image);
  // A new image of the picture, rows top first unless `flipToTop` is false (autoreleased).
  Image* newImage(bool flipToTop = true);
  // Writes the picture as PNG or JPEG (by extension); PNGs keep alpha unless `asRGB`.
  bool saveToFile(const std::string& path, bool asRGB = false);

  // Rebuilds the framebuffer around the sprite's current texture and tells the listeners.
  void renderTextureChanged();
  void qm_renderTextureChanged() { renderTextureChanged(); }
  // Replaces the picture with the image's pixels (of the picture's size), then as above.
  void replaceWithImage(Image* image);
  using ChangeListener = std::function<void(RenderTexture*)>;
  int addTextureChangedListener(ChangeListener listener);
  void removeTextureChangedListener(int id);

  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  void updateDisplayedColor(const Color3B& parentColor) override;

 private:
  struct Clear {
    unsigned mask = 0;
    float color[4] = {};
    float depth = 1;
    int stencil = 0;
  };
  void beginWith(const Clear& clear);
  // Runs when the renderer reaches the begin and end (or at once without queue mode).
  void onBegin(const Clear& clear);
  void onEnd();
  bool ensureAllocated();
  void releaseFramebuffer();

  // Whether the picture is known to hold one colour: set when a pass only cleared it, until
  // the next pass is queued or its pixels are changed otherwise.
  bool holdsClearColor() const;

  int width_ = 0, height_ = 0;
  bool depthStencil_ = true;
  bool cleared_ = false;
  Color4B clearColor_;
  const Texture2D* clearedTexture_ = nullptr;
  uint32_t clearedRevision_ = 0;
  unsigned drawCallsAtBegin_ = 0;
  bool colorClearedInPass_ = false;
  bool queued_ = true;
  bool begun_ = false;
  RefPtr<Sprite> sprite_;
  unsigned framebuffer_ = 0;
  unsigned depthStencilBuffer_ = 0;
  int nextListener_ = 1;
  std::vector<std::pair<int, ChangeListener>> listeners_;
};

}  // namespace fe
