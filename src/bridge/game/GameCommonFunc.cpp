/*
 * Collects stateless helpers for the mini games: a guiding finger, a hidden drawing canvas, a grid
 * for tracking which pixels are left, sprites made from render textures or with changed
 * saturation, and a shaking motion. The grid helpers form a chain: convertPixel builds the grid
 * and its count, convertPosToPerInNode turns a world point into fractions of a node, and
 * clearCollisionPixel takes those fractions to wipe cells and lower the count. The caller owns the
 * grid and the count between calls.
 */
#include "bridge/game/GameCommonFunc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/actions/Actions.h"
#include "engine/image/Image.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "widgets/paint/QMCanvas.h"
#include "widgets/paint/QMPen.h"
#include "widgets/shaders/QMShaderPrograms.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Node;
using fe::Vec2;

namespace GameCommonFunc {

namespace {

constexpr float kFingerStep = 0.5f;
constexpr float kShakeAngle = 15;
constexpr float kShakeStep = 0.5f;

// Converts to HSV (hue in degrees), scales the saturation and converts back; alpha is kept.
constexpr const char* kSaturationFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_saturation;

vec3 toHsv(vec3 c) {
  float hi = max(c.r, max(c.g, c.b));
  float lo = min(c.r, min(c.g, c.b));
  float d = hi - lo;
  float h = 0.0;
  if (d > 0.0) {
    if (hi == c.r) h = 60.0 * mod((c.g - c.b) / d, 6.0);
    else if (hi == c.g) h = 60.0 * ((c.b - c.r) / d + 2.0);
    else h = 60.0 * ((c.r - c.g) / d + 4.0);
  }
  float s = hi > 0.0 ? d / hi : 0.0;
  return vec3(h, s, hi);
}

vec3 toRgb(vec3 hsv) {
  float c = hsv.z * hsv.y;
  float h = hsv.x / 60.0;
  float x = c * (1.0 - abs(mod(h, 2.0) - 1.0));
  vec3 rgb;
  if (h < 1.0) rgb = vec3(c, x, 0.0);
  else if (h < 2.0) rgb = vec3(x, c, 0.0);
  else if (h < 3.0) rgb = vec3(0.0, c, x);
  else if (h < 4.0) rgb = vec3(0.0, x, c);
  else if (h < 5.0) rgb = vec3(x, 0.0, c);
  else rgb = vec3(c, 0.0, x);
  return rgb + vec3(hsv.z - c);
}

void main() {
  vec4 p = v_color * texture2D(u_texture, v_texCoord);
  // Pictures are premultiplied: work on the straight colour.
  vec3 straight = p.a > 0.0 ? p.rgb / p.a : vec3(0.0);
  vec3 hsv = toHsv(straight);
  hsv.y = clamp(hsv.y * u_saturation, 0.0, 1.0);
  gl_FragColor = vec4(toRgb(hsv) * p.a, p.a);
}
)";

// Each sprite gets its own program state, so its saturation is independent of the others that use
// the program. 0 gives grey and 1 leaves the colour as it is. If the program is not available, the
// sprite comes back unchanged.
QMSprite* withSaturation(QMSprite* sprite, float saturation) {
  if (!sprite) return nullptr;
  fe::Program* program = QMShaderPrograms::add("GameCommonFunc:saturation", kSaturationFragment);
  if (!program) return sprite;
  auto* state = fe::ProgramState::create(program);
  state->setUniformFloat("u_saturation", saturation);
  sprite->setProgramState(state);
  return sprite;
}

}  // namespace

void startFingerTip(QMSkeletonAnimation* finger, const Vec2& from, const Vec2& to, float pause,
                    bool repeat) {
  // A finger with running actions is left alone, so this may be called repeatedly without
  // restarting the round.
  if (!finger || finger->getNumberOfRunningActions() > 0) return;
  finger->setPosition(from);
  auto play = [](const char* name) {
    return fe::CallFuncN::create(
        [name](Node* n) { static_cast<QMSkeletonAnimation*>(n)->setAnimation(0, name, true); });
  };
  // A round lasts 1.5 seconds plus the pause: half a second each for tapping, holding and moving.
  // The finger returns to its start while hidden, so the jump back is not seen, and a repeated
  // round has to begin with Show.
  auto* round = fe::Sequence::create(
      fe::Show::create(), play(kFingerTap), fe::DelayTime::create(kFingerStep), play(kFingerHold),
      fe::DelayTime::create(kFingerStep), fe::MoveTo::create(kFingerStep, to), fe::Hide::create(),
      fe::Place::create(from), fe::DelayTime::create(pause));
  finger->runAction(repeat ? static_cast<fe::FiniteTimeAction*>(fe::RepeatForever::create(round))
                           : round);
}

void stopFingerTip(QMSkeletonAnimation* finger) {
  if (!finger) return;
  // Also what allows startFingerTip to work again, since it refuses a finger with running actions.
  finger->stopAllActions();
  finger->clearTracks();
  finger->skeleton().setToSetupPose();
  finger->setVisible(false);
}

QMCanvas* createCanvas(const char* penImage, const fe::Size& size, float penSize,
                       const Vec2& offset) {
  QMCanvas* canvas = QMCanvas::create(size.width, size.height);
  if (!canvas) return nullptr;
  QMPen* pen = QMPen::create(penImage);
  if (!pen) return nullptr;
  pen->setPenColor(fe::Color3B(static_cast<uint8_t>(QMUtils::randomInt(255)),
                               static_cast<uint8_t>(QMUtils::randomInt(255)),
                               static_cast<uint8_t>(QMUtils::randomInt(255))));
  pen->setPenSize(penSize);
  canvas->setPen(pen);
  // Touches do not draw on the canvas by themselves; the calling code has to do the drawing. The
  // canvas is also returned transparent and hidden.
  canvas->setTouchDrawEnabled(false, false, false, false);
  canvas->setTouchDrawOutside(false);
  canvas->setTouchDrawOffset(offset, true);
  canvas->clear(0, 0, 0, 0);
  // The anchor counts for the position only with this flag off; the canvas is then placed by its
  // centre.
  canvas->setIgnoreAnchorPointForPosition(false);
  canvas->setAnchorPoint(Vec2(0.5f, 0.5f));
  canvas->setVisible(false);
  return canvas;
}

Vec2 convertPosToPerInNode(Node* node, Vec2& world) {
  if (!node) return Vec2();
  const fe::Size& s = node->getContentSize();
  // Avoids a division by zero. The result, (0, 0), is the same as for the node's top left corner.
  if (s.width <= 0 || s.height <= 0) return Vec2();
  Vec2 local = node->convertToNodeSpace(world);
  // The y axis is turned over to match image rows, which count from the top. In a node of 200 by
  // 100 the local point (50, 25) gives (0.25, 0.75). Points outside the node give values outside 0
  // to 1, which clearCollisionPixel rejects.
  return Vec2(local.x / s.width, 1 - local.y / s.height);
}

void convertPixel(unsigned char**& grid, unsigned char* rgba, const fe::Size& size,
                  long long& count) {
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  // Rows and row table come from malloc, so the caller has to free each row and then the table
  // with free. Any earlier pointer in grid is overwritten. At least one byte is requested per row
  // and one entry for the table, even for an empty size.
  grid = static_cast<unsigned char**>(std::malloc(sizeof(unsigned char*) * std::max(height, 1)));
  for (int y = 0; y < height; ++y) {
    grid[y] = static_cast<unsigned char*>(std::malloc(std::max(width, 1)));
    for (int x = 0; x < width; ++x) {
      // Only alpha, the fourth byte of a pixel, decides. At width 10 the pixel x 2, y 1 has its
      // alpha at (10 + 2) * 4 + 3 = 51. Null pixels give a grid of '0'.
      const bool opaque = rgba && rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] != 0;
      grid[y][x] = opaque ? '1' : '0';
      // Added to the caller's value, which is not reset here, so it has to start at 0 for a plain
      // total.
      if (opaque) ++count;
    }
  }
}

bool clearCollisionPixel(unsigned char**& grid, const fe::Size& size, Vec2 at, long long& count,
                         int rowRadius, int columnRadius) {
  // The size must be the one the grid was built with, since the grid does not carry its own
  // bounds.
  if (!grid || at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) return false;
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  const int cx = static_cast<int>(width * at.x);
  const int cy = static_cast<int>(height * at.y);
  bool changed = false;
  // The end is exclusive: a radius of 3 around row 10 covers rows 7 to 12, and a radius of 0
  // clears nothing. Clamping cuts the box at the grid's edges, also for a fraction of exactly 1,
  // where the centre lies one past the last cell.
  for (int y = std::max(cy - rowRadius, 0); y < std::min(cy + rowRadius, height); ++y) {
    for (int x = std::max(cx - columnRadius, 0); x < std::min(cx + columnRadius, width); ++x) {
      if (grid[y][x] != '1') continue;
      grid[y][x] = '0';
      // Only cells that were still '1' are counted down, so wiping the same place twice does not
      // lower the count again, and the second call returns false.
      --count;
      changed = true;
    }
  }
  return changed;
}

fe::Texture2D* getTextureByRenderTexture(fe::RenderTexture* texture) {
  if (!texture) return nullptr;
  // The pixels are read back into an image, so the new texture is a snapshot that later drawing
  // into the render texture does not change.
  fe::Image* image = texture->newImage(true);
  if (!image) return nullptr;
  fe::Texture2D* copy = fe::Texture2D::createWithImage(image);
  if (copy) copy->setAntiAliasTexParameters();
  return copy;
}

QMSprite* createSpriteByRenderTexture(fe::RenderTexture* texture) {
  QMSprite* sprite = QMSprite::createWithTexture(getTextureByRenderTexture(texture));
  // The colours are already multiplied by alpha; ordinary alpha blending would multiply them again
  // and darken soft edges.
  if (sprite) sprite->setBlendFunc(fe::BlendFunc::ALPHA_PREMULTIPLIED);
  return sprite;
}

QMSprite* createSpriteWithHSLChange(const char* file, float saturation) {
  return withSaturation(file ? QMSprite::create(file) : nullptr, saturation);
}

QMSprite* createSpriteWithHSLChange(fe::Texture2D* texture, float saturation) {
  return withSaturation(QMSprite::createWithTexture(texture), saturation);
}

QMSprite* createSpriteWithHSLChange(fe::RenderTexture* texture, float saturation) {
  // Works on the snapshot sprite, so the render texture itself keeps its colours.
  return withSaturation(createSpriteByRenderTexture(texture), saturation);
}

void shakeScanister(Node* node) {
  if (!node) return;
  // The rest angle is read once, at the start. From 10 degrees the node swings to -5, 10, 25 and
  // back to 10 in two seconds. The targets are absolute, so the swing does not drift; it runs
  // until the node's actions are stopped.
  const float r = node->getRotation();
  node->runAction(fe::RepeatForever::create(fe::Sequence::create(
      fe::RotateTo::create(kShakeStep, r - kShakeAngle), fe::RotateTo::create(kShakeStep, r),
      fe::RotateTo::create(kShakeStep, r + kShakeAngle), fe::RotateTo::create(kShakeStep, r))));
}

}  // namespace GameCommonFunc
