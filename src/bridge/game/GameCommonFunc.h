#pragma once

#include "engine/core/Types.h"

namespace fe {
class Node;
class RenderTexture;
class Texture2D;
}  // namespace fe
class QMCanvas;
class QMSkeletonAnimation;
class QMSprite;

// Helpers shared by the game scenes: the teaching finger, rub-away grids, sprites from render
// textures, desaturated sprites and an endless rocking.
namespace GameCommonFunc {

// The finger's animations: a tap, then a hold while it slides.
inline constexpr const char* kFingerTap = "aniTap01";
inline constexpr const char* kFingerHold = "aniTap03";

// Shows the finger at `from`, taps, slides to `to`, hides and waits `pause`; for ever with
// `repeat`. Nothing for a null finger or one already running actions.
void startFingerTip(QMSkeletonAnimation* finger, const fe::Vec2& from, const fe::Vec2& to,
                    float pause, bool repeat);
// Stops the finger's actions and animations, back in its set-up pose, hidden.
void stopFingerTip(QMSkeletonAnimation* finger);

// A hidden canvas of `size` with a pen of `penImage` in a random colour and of `penSize`,
// cleared to transparent, drawing by touch switched off and shifted by `offset`, centred on its
// position. Null when the canvas or the pen cannot be made.
QMCanvas* createCanvas(const char* penImage, const fe::Size& size, float penSize,
                       const fe::Vec2& offset);

// The world point as fractions of the node's content from its top-left corner:
// (x / width, 1 - y / height); (0, 0) for a null node.
fe::Vec2 convertPosToPerInNode(fe::Node* node, fe::Vec2& world);

// A grid of `size` rows of characters, '1' where the RGBA pixel's alpha is not 0 and '0'
// elsewhere, made with malloc and freed by the caller (each row, then the row array). Adds the
// number of '1' cells to `count`. Rows follow the pixel data's order.
void convertPixel(unsigned char**& grid, unsigned char* rgba, const fe::Size& size,
                  long long& count);
// Clears the '1' cells within the radii (exclusive at the far side) of the point given as
// fractions of the grid, decrementing `count`; true when any cell changed. False for no grid or
// a point outside 0..1.
bool clearCollisionPixel(unsigned char**& grid, const fe::Size& size, fe::Vec2 at, long long& count,
                         int rowRadius, int columnRadius);

// A new texture holding a copy of the render texture's picture, with linear filtering.
fe::Texture2D* getTextureByRenderTexture(fe::RenderTexture* texture);
// A sprite showing such a copy, blended as premultiplied alpha.
QMSprite* createSpriteByRenderTexture(fe::RenderTexture* texture);

// Sprites drawn with their saturation multiplied by `saturation`: 1 leaves them, 0 makes them
// grey; alpha is kept. Null when the picture cannot be had.
QMSprite* createSpriteWithHSLChange(const char* file, float saturation);
QMSprite* createSpriteWithHSLChange(fe::Texture2D* texture, float saturation);
QMSprite* createSpriteWithHSLChange(fe::RenderTexture* texture, float saturation);

// Rocks the node for ever about its current rotation: -15, back, +15, back, 0.5 s each.
void shakeScanister(fe::Node* node);

}  // namespace GameCommonFunc
