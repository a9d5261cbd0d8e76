#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/view/GLView.h"

namespace fe::test {

// A hidden offscreen window with a GLES 2 context (RGBA8, 24-bit depth, 8-bit stencil), made once
// per test binary and current on the calling thread, and a view of its size for the director.
class GLContext {
 public:
  static constexpr int kWidth = 1363;
  static constexpr int kHeight = 768;

  // Makes the context on first use; false (with the reason on stderr) when there is no GL.
  static bool ensure();
  // A new view of the window's size with that design size, current and ready for the director.
  static GLView* createView();

  // Reads window pixels, origin bottom-left, rows bottom first, RGBA8.
  static std::vector<uint8_t> readPixels(int x, int y, int width, int height);
  static Color4B readPixel(int x, int y);
};

// How far apart two colours are: the largest channel difference.
int colorDistance(const Color4B& a, const Color4B& b);

}  // namespace fe::test

// Compares colours with a tolerance per channel, printing both on failure.
#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                            \
  do {                                                                                            \
    ::fe::Color4B a_ = (actual), e_ = (expected);                                                 \
    EXPECT_LE(::fe::test::colorDistance(a_, e_), (tolerance))                                     \
        << "got (" << int(a_.r) << ", " << int(a_.g) << ", " << int(a_.b) << ", " << int(a_.a)    \
        << ") want (" << int(e_.r) << ", " << int(e_.g) << ", " << int(e_.b) << ", " << int(e_.a) \
        << ")";                                                                                   \
  } while (0)
