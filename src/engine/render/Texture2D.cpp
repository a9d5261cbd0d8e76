/*
 * Turns RGBA pixels into GL textures and works out which part of each picture shows, as an opaque
 * flag, a visible box and a convex outline. Pixels arrive whole through initWithData, in strips
 * through measure, createForRows and then uploadRows, or not at all with createDeferred, whose
 * storage ensureStorage makes later. A texture marked as drawn into is treated as neither opaque
 * nor trimmed, because GL can change its pixels without this code seeing them. Each path that
 * allocates storage reports its size to holdStorage, which keeps a total over all live textures.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/GL.h"

namespace fe {

Texture2D* Texture2D::create(const uint8_t* rgba, int width, int height, bool premultiplied) {
  return createWith<Texture2D>(
      [&](Texture2D& t) { return t.initWithData(rgba, width, height, premultiplied); });
}

namespace {

// True when every pixel of the rows has alpha 255; `stride` pixels to a row.
bool allOpaque(const uint8_t* rgba, int width, int height, int stride) {
  // Without pixels nothing is known about the alpha, so the answer must be no: an opaque texture
  // may be drawn without blending.
  if (!rgba) return false;
  for (int y = 0; y < height; ++y) {
    // Widened before multiplying, because the offset can pass the int range: 30000 rows of 20000
    // pixels take 2.4 billion bytes.
    const uint8_t* row = rgba + static_cast<size_t>(y) * stride * 4;
    for (int x = 0; x < width; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

// The box of the pixels with some alpha, in pixels from the top-left; the whole picture when
// nothing is known. Reads only the margins: it stops at the first pixel seen from each side.
// Twice the signed area of a polygon.
double twiceArea(const std::vector<Vec2>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return a;
}

// Twice the signed area of the triangle o, a, b: its sign tells to which side the path turns at a,
// and 0 means the three lie on one line. For (0, 0), (1, 0), (0, 1) it is 1.
double cross(Vec2 o, Vec2 a, Vec2 b) {
  return static_cast<double>(a.x - o.x) * (b.y - o.y) -
         static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// A convex polygon of at most `corners` corners, in pixels from the top-left, that holds every
// pixel with some alpha grown by one pixel on each side (what a smooth sample can reach), cut
// to the picture; empty when it would leave out little of `box`, the visible box.
std::vector<Vec2> outline(const uint8_t* rgba, int width, int height, const Rect& box,
                          size_t corners) {
  // An empty result stands for no outline. Boxes under 16 pixels either way do not get one.
  if (!rgba || box.size.width < 16 || box.size.height < 16) return {};
  auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; };
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  std::vector<Vec2> points;
  const int top = static_cast<int>(box.getMinY()), bottom = static_cast<int>(box.getMaxY());
  const int left = static_cast<int>(box.getMinX()), right = static_cast<int>(box.getMaxX());
  for (int y = top; y < bottom; ++y) {
    // Only the first and last visible pixel of a row matter, since a convex shape covers whatever
    // lies between them.
    int a = left;
    while (a < right && !alpha(a, y)) ++a;
    if (a == right) continue;
    int b = right;
    while (b > a && !alpha(b - 1, y)) --b;
    const float fy = static_cast<float>(y);
    // Pixel row y spans y to y + 1, so growing it by one gives y - 1 to y + 2. Row 5 with visible
    // pixels 10 to 19 has a = 10 and b = 20 and adds (9, 4), (21, 4), (9, 7) and (21, 7).
    for (float dy : {-1.f, 2.f}) {
      points.emplace_back(static_cast<float>(a) - 1, fy + dy);
      points.emplace_back(static_cast<float>(b) + 1, fy + dy);
    }
  }
  if (points.size() < 3) return {};
  std::sort(points.begin(), points.end(),
            [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  // The convex hull, by the monotone chain.
  std::vector<Vec2> hull(points.size() * 2);
  size_t k = 0;
  // One pass along the sorted points builds one side of the hull. Corners where the path does not
  // turn the right way, including repeated and collinear points, are taken off again.
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The way back builds the other side; t keeps it from removing corners of the first one.
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The way back ends on the starting point, which would otherwise be in the hull twice.
  hull.resize(k - 1);
  // Cut to the picture: beyond it a sample would repeat its edge.
  auto cut = [&hull](auto keep, auto at) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < hull.size(); ++i) {
      const Vec2 p = hull[i], q = hull[(i + 1) % hull.size()];
      if (keep(p)) out.push_back(p);
      // Runs only when the edge truly crosses the line, so the division in at() has a nonzero
      // divisor.
      if (keep(p) != keep(q)) out.push_back(at(p, q));
    }
    hull = std::move(out);
  };
  auto alongX = [](float x) {
    return [x](Vec2 p, Vec2 q) { return Vec2(x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)); };
  };
  auto alongY = [](float y) {
    return [y](Vec2 p, Vec2 q) { return Vec2(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y); };
  };
  cut([](Vec2 p) { return p.x >= 0; }, alongX(0));
  cut([w](Vec2 p) { return p.x <= w; }, alongX(w));
  cut([](Vec2 p) { return p.y >= 0; }, alongY(0));
  cut([h](Vec2 p) { return p.y <= h; }, alongY(h));
  // Fewer corners: an edge goes where its neighbours, extended, meet, at the least area added,
  // as long as they meet on its outer side and inside the picture.
  while (hull.size() > corners) {
    const size_t n = hull.size();
    double best = -1;
    size_t at = 0;
    Vec2 meet;
    for (size_t i = 0; i < n; ++i) {
      // The edge from p1 to p2 is the candidate for removal; p0 to p1 and p3 to p2 are the
      // neighbours to be extended.
      const Vec2 p0 = hull[(i + n - 1) % n], p1 = hull[i], p2 = hull[(i + 1) % n],
                 p3 = hull[(i + 2) % n];
      const Vec2 d1 = p1 - p0, d2 = p2 - p3;
      const double den = static_cast<double>(d1.x) * d2.y - static_cast<double>(d1.y) * d2.x;
      // The neighbours are parallel, or nearly so, and have no usable meeting point.
      if (std::fabs(den) < 1e-9) continue;
      const Vec2 e = p3 - p0;
      // Solves p0 + s * d1 = p3 + t * d2 for s. With (0, 4), (0, 2), (2, 0), (4, 0) it gives s =
      // 2, so the neighbours meet at (0, 0), beyond p1.
      const double s = (static_cast<double>(e.x) * d2.y - static_cast<double>(e.y) * d2.x) / den;
      if (s < 1) continue;  // they meet behind the edge
      const Vec2 x(p0.x + static_cast<float>(s) * d1.x, p0.y + static_cast<float>(s) * d1.y);
      if (x.x < -0.01f || x.y < -0.01f || x.x > w + 0.01f || x.y > h + 0.01f) continue;
      // This is twice the area of the added triangle, which serves equally well for finding the
      // smallest.
      const double added = std::fabs(cross(p1, x, p2));
      if (best < 0 || added < best) best = added, at = i, meet = x;
    }
    // No edge can go without leaving the picture, so the corner limit cannot be met.
    if (best < 0) return {};
    // p1 moves to the meeting point and p2 goes, one corner fewer each round. The modulo covers
    // the last edge, whose p2 is the first corner. The clamp removes the 0.01 of tolerance allowed
    // above.
    hull[at] = Vec2(std::clamp(meet.x, 0.f, w), std::clamp(meet.y, 0.f, h));
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((at + 1) % n));
  }
  // For a box of 100 x 100, an outline of 8000 square pixels is kept and one of 8600 is given up.
  if (std::fabs(twiceArea(hull)) / 2 > 0.85 * box.size.width * box.size.height) return {};
  return hull;
}

Rect visibleBox(const uint8_t* rgba, int width, int height) {
  if (!rgba) return Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; };
  auto rowClear = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (alpha(x, y)) return false;
    }
    return true;
  };
  int top = 0, bottom = height;
  while (top < height && rowClear(top)) ++top;
  // A picture without any visible pixel has an empty box.
  if (top == height) return Rect(0, 0, 0, 0);
  while (bottom > top && rowClear(bottom - 1)) --bottom;
  int left = width, right = 0;
  for (int y = top; y < bottom; ++y) {
    // Each row is searched only outside the margins found so far: once left is 10, later rows look
    // at pixels 0 to 9 from that side. The right side works the same way.
    int x = 0;
    while (x < left && !alpha(x, y)) ++x;
    left = std::min(left, x);
    x = width;
    while (x > right && !alpha(x - 1, y)) --x;
    right = std::max(right, x);
  }
  return Rect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
              static_cast<float>(bottom - top));
}

}  // namespace

Texture2D* Texture2D::create(const PixelBuffer& p) {
  if (p.rgba.size() < p.pixelCount() * 4) return nullptr;
  return create(p.rgba.data(), p.width, p.height, p.premultiplied);
}

Texture2D::Coverage Texture2D::measure(const PixelBuffer& p) {
  // Needs no GL calls. A buffer too short for its size counts as unknown: not opaque, visible as a
  // whole and without an outline.
  Coverage c;
  const uint8_t* rgba = p.rgba.size() < p.pixelCount() * 4 ? nullptr : p.rgba.data();
  c.opaque = allOpaque(rgba, p.width, p.height, p.width);
  c.visible = c.opaque ? Rect(0, 0, static_cast<float>(p.width), static_cast<float>(p.height))
                       : visibleBox(rgba, p.width, p.height);
  if (!c.opaque) c.outline = outline(rgba, p.width, p.height, c.visible, 8);
  return c;
}

Texture2D* Texture2D::createForRows(const PixelBuffer& p, const Coverage& coverage) {
  if (p.width <= 0 || p.height <= 0 || p.rgba.size() < p.pixelCount() * 4) return nullptr;
  return createWith<Texture2D>([&](Texture2D& t) {
    // Allocates storage without pixels; its contents are undefined until uploadRows has filled
    // every row. The coverage is taken as given, so it must have been measured from the same
    // picture.
    glGenTextures(1, &t.name_);
    t.width_ = p.width;
    t.height_ = p.height;
    t.premultiplied_ = p.premultiplied;
    t.opaque_ = coverage.opaque;
    t.visible_ = coverage.visible;
    t.outline_ = coverage.outline;
    glBindTexture(GL_TEXTURE_2D, t.name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    t.holdStorage(p.width, p.height);
    t.applyParameters();
    return true;
  });
}

void Texture2D::uploadRows(const PixelBuffer& p, int first, int count) {
  // Strips that do not fit are ignored whole: in a texture 100 rows high, first 90 with count 20
  // uploads nothing.
  if (!name_ || first < 0 || count <= 0 || first + count > height_ || p.width != width_) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, count, GL_RGBA, GL_UNSIGNED_BYTE,
                  p.rgba.data() + static_cast<size_t>(first) * width_ * 4);
}

Texture2D* Texture2D::createWithImage(Image* image) {
  return createWith<Texture2D>([&](Texture2D& t) { return t.initWithImage(image); });
}

bool Texture2D::initWithImage(Image* image) {
  if (!image) return false;
  return initWithData(image->getData(), image->getWidth(), image->getHeight(),
                      image->hasPremultipliedAlpha());
}

bool Texture2D::updateWithImage(Image* image) {
  return initWithImage(image);
}

void Texture2D::replaceWithImage(Image* image) {
  // Goes through replacePixels, so unlike updateWithImage it keeps the recorded size and the
  // premultiplied flag.
  if (image) replacePixels(image->getData(), image->getWidth(), image->getHeight());
}

Texture2D* Texture2D::createDeferred(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return createWith<Texture2D>([&](Texture2D& t) {
    t.width_ = width;
    t.height_ = height;
    // Only the size is recorded and no GL call is made; name_ stays 0 until ensureStorage.
    t.drawnInto_ = true;
    t.visible_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    return true;
  });
}

// The sum of heldBytes_ over living textures. Being atomic, it can be read from any thread.
std::atomic<int64_t> gLiveBytes{0};

Texture2D::~Texture2D() {
  if (name_) glDeleteTextures(1, &name_);
  gLiveBytes -= heldBytes_;
}

int64_t Texture2D::liveBytes() {
  return gLiveBytes.load();
}

void Texture2D::holdStorage(int width, int height) {
  const int64_t bytes = static_cast<int64_t>(width) * height * 4;
  // Adds only the difference, so allocating again does not count twice: going from 256 x 256 to
  // 128 x 128 changes the total by 65536 - 262144 = -196608.
  gLiveBytes += bytes - heldBytes_;
  heldBytes_ = bytes;
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height, bool premultiplied) {
  if (width <= 0 || height <= 0) return false;
  // An existing name is kept, so whatever refers to it sees the new pixels.
  if (!name_) glGenTextures(1, &name_);
  width_ = width;
  height_ = height;
  premultiplied_ = premultiplied;
  // Lets holders notice that the pixels changed although the object is the same.
  ++revision_;
  opaque_ = !drawnInto_ && allOpaque(rgba, width, height, width);
  visible_ = opaque_ || drawnInto_
                 ? Rect(0, 0, static_cast<float>(width), static_cast<float>(height))
                 : visibleBox(rgba, width, height);
  outline_ =
      opaque_ || drawnInto_ ? std::vector<Vec2>() : outline(rgba, width, height, visible_, 8);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  holdStorage(width, height);
  applyParameters();
  return true;
}

unsigned Texture2D::ensureStorage() {
  if (!name_) {
    // Zeroed pixels make the texture start out transparent; passing null would leave its contents
    // undefined.
    std::vector<uint8_t> clear(static_cast<size_t>(width_) * height_ * 4, 0);
    initWithData(clear.data(), width_, height_, true);
  }
  return name_;
}

void Texture2D::applyParameters() const {
  // Filters and wrapping belong to the GL texture object, so they must be set again for each new
  // name. The texture stays bound afterwards.
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrapS_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrapT_));
}

void Texture2D::setAntiAliasTexParameters() {
  setTexParameters(GL_LINEAR, GL_LINEAR, wrapS_, wrapT_);
}

void Texture2D::setAliasTexParameters() {
  setTexParameters(GL_NEAREST, GL_NEAREST, wrapS_, wrapT_);
}

void Texture2D::setTexParameters(unsigned minFilter, unsigned magFilter, unsigned wrapS,
                                 unsigned wrapT) {
  minFilter_ = minFilter;
  magFilter_ = magFilter;
  wrapS_ = wrapS;
  wrapT_ = wrapT;
  // Before there is storage the values are only remembered; the method that creates it applies
  // them.
  if (name_) applyParameters();
}

void Texture2D::updateSubImage(const uint8_t* rgba, int x, int y, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return;
  // A deferred texture needs storage before part of it can be written.
  ensureStorage();
  ++revision_;
  // The new pixels may show outside the old outline and box. The old pixels are not kept here to
  // measure again, so the whole texture counts as visible.
  outline_.clear();
  // An opaque patch cannot make the rest opaque, but a translucent one ends the opacity of the
  // whole.
  opaque_ = opaque_ && allOpaque(rgba, width, height, width);
  visible_ = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture2D::replacePixels(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return;
  // The GL name is replaced, so a framebuffer built around the old one has to be attached anew.
  if (name_) glDeleteTextures(1, &name_);
  glGenTextures(1, &name_);
  ++revision_;
  outline_.clear();
  // Unlike initWithData, this sets filters and wrapping back to smooth and clamped, whatever was
  // chosen before.
  minFilter_ = magFilter_ = GL_LINEAR;
  wrapS_ = wrapT_ = GL_CLAMP_TO_EDGE;
  opaque_ = !drawnInto_ && allOpaque(rgba, width, height, width);
  // Pixels of another size may stretch over the recorded one: the whole texture shows.
  visible_ = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Counts the size actually uploaded, which may differ from width_ and height_, as those stay
  // unchanged.
  holdStorage(width, height);
  applyParameters();
}

}  // namespace fe
