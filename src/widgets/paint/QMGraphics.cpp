/*
 * Reads, writes and converts RGBA pixels in an image's buffer and flood-fills regions of it.
 * Single-pixel access goes through pixelAt, whose bounds check turns a coordinate outside the
 * image into null. fillColor keeps a stack of seeds: fillLine paints the row to both sides of a
 * seed, then searchNewSeed scans that span in the rows above and below and pushes further seeds.
 * The fill colour in the image is itself the record of what is done; there is no separate visited
 * map.
 */
#include "widgets/paint/QMGraphics.h"

#include <algorithm>
#include <cstdlib>

#include "engine/image/Image.h"

namespace {

uint8_t* pixelAt(fe::Image* image, int x, int y) {
  if (!image || x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight()) return nullptr;
  // Widening y first keeps the product from overflowing int on large images. In an image 10 wide,
  // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * 4;
}

const uint8_t* pixelAt(const fe::Image* image, int x, int y) {
  return pixelAt(const_cast<fe::Image*>(image), x, y);
}

// Compares exactly: a painted pixel holds the very bytes of the fill colour, which is how
// searchNewSeed knows to pass over it.
bool sameColor(const fe::Color4B& a, const fe::Color4B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void QMGraphics::getPointColor(const fe::Image* image, int x, int y, fe::Color4B* out) {
  if (!out) return;
  const uint8_t* p = pixelAt(image, x, y);
  *out = p ? fe::Color4B(p[0], p[1], p[2], p[3]) : fe::Color4B(0, 0, 0, 0);
}

void QMGraphics::setPointColor(fe::Image* image, int x, int y, const fe::Color4B& color) {
  uint8_t* p = pixelAt(image, x, y);
  if (!p) return;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

fe::Color4B QMGraphics::getImagePointColor(const fe::Image* image, int x, int y) {
  fe::Color4B c;
  getPointColor(image, x, y, &c);
  return c;
}

void QMGraphics::getImagePointColor(const fe::Image* image, int x, int y, fe::Color4B* out) {
  getPointColor(image, x, y, out);
}

void QMGraphics::setImagePointColor(fe::Image* image, int x, int y, const fe::Color4B& color) {
  setPointColor(image, x, y, color);
}

bool QMGraphics::ccc4BEqual(const fe::Color4B& color, const Colors& colors, int tolerance) {
  for (const fe::Color4B& c : colors) {
    // The channels promote to int, so a difference may be negative before abs. With tolerance 10,
    // (250, 0, 0, 255) matches (255, 3, 0, 255), as 5 + 3 = 8. An empty list matches nothing.
    int d = std::abs(color.r - c.r) + std::abs(color.g - c.g) + std::abs(color.b - c.b) +
            std::abs(color.a - c.a);
    if (d <= tolerance) return true;
  }
  return false;
}

void QMGraphics::blendAlpha(fe::Image* image) {
  if (!image) return;
  uint8_t* p = image->getData();
  for (size_t i = 0, n = image->getDataLen() / 4; i < n; ++i, p += 4) {
    float a = p[3] / 255.0f;
    // Truncation loses detail: 200 at alpha 128 becomes 100, and unblendAlpha brings that back as
    // 199.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] * a);
  }
}

void QMGraphics::unblendAlpha(fe::Image* image) {
  if (!image) return;
  uint8_t* p = image->getData();
  for (size_t i = 0, n = image->getDataLen() / 4; i < n; ++i, p += 4) {
    // Alpha 0 would mean dividing by zero. The cap below keeps the quotient within what a uint8_t
    // can hold.
    if (p[3] == 0) continue;
    float a = p[3] / 255.0f;
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255.0f, p[c] / a));
  }
}

int QMGraphics::fillLine(fe::Image* image, const fe::Vec2& seed, const fe::Color4B& fill,
                         const Colors& borders, bool leftward, int tolerance) {
  if (!image) return 0;
  const int width = image->getWidth();
  const int y = static_cast<int>(seed.y);
  int x = static_cast<int>(seed.x);
  if (x > width - 1) return x - width;
  if (y < 0 || y >= image->getHeight()) return 0;
  int count = 0;
  auto visit = [&](int column) {
    // The test comes before the write, so border pixels keep their colour. Pixels that already
    // have the fill colour do not end the run unless a border matches them.
    if (ccc4BEqual(getImagePointColor(image, column, y), borders, tolerance)) return false;
    setPointColor(image, column, y, fill);
    ++count;
    return true;
  };
  if (leftward) {
    if (x - 1 < 0) return -x;
    for (int column = x - 1; column > 0 && visit(column); --column) {
    }
  } else {
    for (int column = std::max(x, 0); column < width - 1 && visit(column); ++column) {
    }
  }
  return count;
}

void QMGraphics::searchNewSeed(fe::Image* image, std::vector<fe::Vec2>& seeds, int xFrom, int xTo,
                               int y, const fe::Color4B& fill, const Colors& borders,
                               int tolerance) {
  if (!image || y <= 0 || y >= image->getHeight() - 1) return;
  int last = -1;
  for (int x = xFrom; x <= xTo; ++x) {
    fe::Color4B c = getImagePointColor(image, x, y);
    bool fillable = !sameColor(c, fill) && !ccc4BEqual(c, borders, tolerance);
    if (fillable) {
      last = x;
    } else if (last != -1) {
      seeds.emplace_back(static_cast<float>(x), static_cast<float>(y));
      last = -1;
    }
  }
  if (last != -1) seeds.emplace_back(static_cast<float>(last), static_cast<float>(y));
}

void QMGraphics::fillColor(fe::Image* image, const fe::Vec2& seed, const fe::Color4B& fill,
                           const Colors& borders, int tolerance) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return;
  const int width = image->getWidth();
  std::vector<fe::Vec2> seeds;
  seeds.emplace_back(std::clamp(seed.x, 0.0f, static_cast<float>(width - 1)),
                     std::clamp(seed.y, 0.0f, static_cast<float>(image->getHeight() - 1)));
  while (!seeds.empty()) {
    fe::Vec2 s = seeds.back();
    seeds.pop_back();
    int left = fillLine(image, s, fill, borders, true, tolerance);
    int right = fillLine(image, s, fill, borders, false, tolerance);
    // A seed may lie on the border just after a run. For a run of columns 3 to 6 the seed is at 7:
    // leftward paints 4 pixels, rightward paints 0, so the span is 7 - 4 = 3 to 0 + 7 - 1 = 6.
    int xl = std::max(0, static_cast<int>(s.x - left));
    int xr = std::min(width - 1, static_cast<int>(right + s.x - 1));
    int y = static_cast<int>(s.y);
    searchNewSeed(image, seeds, xl, xr, y - 1, fill, borders, tolerance);
    searchNewSeed(image, seeds, xl, xr, y + 1, fill, borders, tolerance);
  }
}

void QMGraphics::fillColor(fe::Image* image, const fe::Vec2& seed, const fe::Color4B& fill,
                           const fe::Color4B& border, int tolerance) {
  fillColor(image, seed, fill, Colors{border}, tolerance);
}
