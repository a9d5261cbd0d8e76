#pragma once

#include "engine/core/Types.h"

namespace fe {
class Image;
class Node;
class RenderTexture;
class Texture2D;
}  // namespace fe

// The one last screenshot the game holds: a node or the screen drawn into an image, a render
// texture read back, or a picture file. Its texture lives in the texture cache under
// kLastScreenShotKey (or under the file's path for a file).
namespace QMUtils {

inline constexpr const char* kLastScreenShotKey = "_K_QM_SC";

// Draws `node` into a new image that becomes the last screenshot, and returns its texture. The
// area is in design points; a zero width takes the visible area. With `frameSize` the picture
// has device pixels (the area and the node scaled by the view's scale). The node's position,
// anchor and scale are as before afterwards.
fe::Texture2D* captureScreen(fe::Node* node, bool frameSize);
fe::Texture2D* captureScreen(fe::Node* node, const fe::Rect& area, bool frameSize);
// The render texture's picture as the last screenshot.
fe::Texture2D* captureScreenFromRender(fe::RenderTexture* render);
// A picture file as the last screenshot (no image is kept); null, and no screenshot, when the
// file cannot be loaded.
fe::Texture2D* captureScreenFromFile(const char* path);

// The screenshot's texture (a file's is loaded again when it was dropped); null without one.
fe::Texture2D* getLastScreenShotTexture();
// The screenshot's image (premultiplied, rows top first); null without one or for a file.
fe::Image* getLastScreenShotImage();
// Writes the screenshot to `path` (PNG or JPEG by extension; `rgb` drops alpha). `unblend`
// undoes premultiplied alpha in the written copy only, so the kept picture never changes. A
// file screenshot is converted when `rgb` asks it of a ".png", else copied. The writer's answer:
// false when there is nothing to save or the file could not be written.
bool saveLastScreenShot(const char* path, bool rgb, bool unblend);
// Drops the screenshot and its cached texture.
void releaseLastScreenShot();

// What a capture in progress tells clipping layers: whether one draws now, whether it is made
// at device resolution, and the captured node's position while it draws.
bool isCapturingScreen();
bool isCaptureFrameSize();
fe::Vec2 getCaptureOffset();

}  // namespace QMUtils
