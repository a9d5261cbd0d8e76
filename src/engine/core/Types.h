#pragma once

#include <cmath>
#include <cstdint>

#include <glm/mat4x4.hpp>

namespace fe {

// A 4x4 column-major matrix; 2D transforms use the x/y rows and the translation column.
using Mat4 = glm::mat4;

// A point or a direction in points. y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  float distance(Vec2 o) const { return (*this - o).length(); }
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
  // Counter-clockwise angle of the vector in radians, 0 along +x.
  float angle() const { return std::atan2(y, x); }
  Vec2 normalized() const {
    float l = length();
    return l > 0 ? Vec2{x / l, y / l} : Vec2{};
  }
  constexpr bool isZero() const { return x == 0 && y == 0; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

// A width and height in points.
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr explicit Size(Vec2 v) : width(v.x), height(v.y) {}

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr bool operator==(const Size&) const = default;
  constexpr explicit operator Vec2() const { return {width, height}; }
};

// An axis-aligned rectangle by its lower-left corner and size. It contains its edges.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
  constexpr Vec2 center() const { return {getMidX(), getMidY()}; }

  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  constexpr bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  // The smallest rectangle holding both.
  Rect unionWithRect(const Rect& r) const;
  constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color4F;

// An 8-bit RGB colour.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color3B&) const = default;

  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

// An 8-bit RGBA colour, straight (not premultiplied) alpha.
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(const Color4B&) const = default;

  static const Color4B WHITE, BLACK, TRANSPARENT;
};

// A floating-point RGBA colour, each channel 0..1.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color4F(Color4B c)
      : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
  constexpr explicit Color4F(Color3B c, float a_ = 1)
      : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
  constexpr bool operator==(const Color4F&) const = default;
};

// A GL blend function pair. Textures are premultiplied, so the default is (ONE,
// ONE_MINUS_SRC_ALPHA).
struct BlendFunc {
  uint32_t src = 1;       // GL_ONE
  uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
  constexpr bool operator==(const BlendFunc&) const = default;

  static const BlendFunc ALPHA_PREMULTIPLIED;      // ONE, ONE_MINUS_SRC_ALPHA
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
  static const BlendFunc ADDITIVE;                 // SRC_ALPHA, ONE
  static const BlendFunc DISABLE;                  // ONE, ZERO
};

// Applies a 2D affine transform to a point.
inline Vec2 transformPoint(const Mat4& m, Vec2 p) {
  return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

// The bounding rectangle of a rectangle under a 2D affine transform.
Rect transformRect(const Mat4& m, const Rect& r);

constexpr float degreesToRadians(float d) {
  return d * 0.01745329252f;
}
constexpr float radiansToDegrees(float r) {
  return r * 57.29577951f;
}

}  // namespace fe
