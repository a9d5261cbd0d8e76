#pragma once

#include <vector>

#include "engine/core/Types.h"

namespace fe {
class Image;
}  // namespace fe

// Pixel operations on images in memory (RGBA8, rows in the image's own order: the first row of
// the buffer is y = 0), and a scanline flood fill bounded by border colours.
class QMGraphics {
 public:
  using Colors = std::vector<fe::Color4B>;

  // One pixel. A read outside the image, or of no image, gives (0, 0, 0, 0); a write there does
  // nothing.
  static void getPointColor(const fe::Image* image, int x, int y, fe::Color4B* out);
  static void setPointColor(fe::Image* image, int x, int y, const fe::Color4B& color);
  static fe::Color4B getImagePointColor(const fe::Image* image, int x, int y);
  static void getImagePointColor(const fe::Image* image, int x, int y, fe::Color4B* out);
  static void setImagePointColor(fe::Image* image, int x, int y, const fe::Color4B& color);

  // Whether the colour matches one of `colors`: the four channel differences add up to at most
  // `tolerance`.
  static bool ccc4BEqual(const fe::Color4B& color, const Colors& colors, int tolerance);

  // Premultiplies red, green and blue by alpha / 255 (truncated); alpha stays.
  static void blendAlpha(fe::Image* image);
  // Divides red, green and blue by alpha / 255 (truncated, at most 255); pixels of alpha 0 and
  // alpha itself stay. Pictures with additive glows have channels above their alpha: those end
  // at full strength.
  static void unblendAlpha(fe::Image* image);

  // Fills one row from the seed until a border colour: rightward from the seed's column up to,
  // not including, the last column; leftward from the column before the seed down to, not
  // including, column 0. Returns how many pixels were filled (x - width when the seed lies past
  // the last column, -x leftward from column 0 or before).
  static int fillLine(fe::Image* image, const fe::Vec2& seed, const fe::Color4B& fill,
                      const Colors& borders, bool leftward, int tolerance);
  // Pushes the seeds of row y between xFrom and xTo: the pixel after each fillable run, and the
  // last fillable pixel when a run reaches xTo. The first and last rows get none.
  static void searchNewSeed(fe::Image* image, std::vector<fe::Vec2>& seeds, int xFrom, int xTo,
                            int y, const fe::Color4B& fill, const Colors& borders, int tolerance);
  // Flood fill from the seed (clamped into the image) up to the border colours.
  static void fillColor(fe::Image* image, const fe::Vec2& seed, const fe::Color4B& fill,
                        const Colors& borders, int tolerance);
  static void fillColor(fe::Image* image, const fe::Vec2& seed, const fe::Color4B& fill,
                        const fe::Color4B& border, int tolerance);
};
