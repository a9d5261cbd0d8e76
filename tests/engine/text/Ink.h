#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Types.h"
#include "support/GLContext.h"

namespace fe::test {

// What was drawn over a black window inside a rectangle of pixels.
struct Ink {
  int count = 0;                                       // pixels that are not black
  int minX = 0, minY = 0, maxX = -1, maxY = -1;        // their bounding box, window pixels
  int brightestR = 0, brightestG = 0, brightestB = 0;  // the fullest-covered pixel's colour
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
  double centreX() const { return (minX + maxX) / 2.0; }
};

inline Ink inkIn(int x, int y, int w, int h) {
  Ink ink;
  ink.minX = x + w;
  ink.minY = y + h;
  std::vector<uint8_t> px = GLContext::readPixels(x, y, w, h);
  int best = -1;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const uint8_t* p = &px[(row * w + col) * 4];
      int sum = p[0] + p[1] + p[2];
      if (sum == 0) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x + col), ink.maxX = std::max(ink.maxX, x + col);
      ink.minY = std::min(ink.minY, y + row), ink.maxY = std::max(ink.maxY, y + row);
      if (sum > best) {
        best = sum;
        ink.brightestR = p[0], ink.brightestG = p[1], ink.brightestB = p[2];
      }
    }
  }
  return ink;
}

// Collects log lines while alive.
struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    setLogSink([this](LogLevel, const std::string&, const std::string& m) { lines.push_back(m); });
  }
  ~LogLines() { setLogSink({}); }
  bool mention(const std::string& word) const {
    for (const auto& l : lines) {
      if (l.find(word) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace fe::test
