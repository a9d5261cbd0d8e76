#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fe {

// One character placed on a line: its pen position from the line's start.
struct PlacedChar {
  char32_t c;
  float x;
};

struct LaidOutLine {
  std::vector<PlacedChar> chars;
  float width = 0;  // up to the end of the last character that is not a space
};

// How wide characters are, for breaking lines.
struct TextMetrics {
  std::function<float(char32_t)> advance;
  // Extra advance between two neighbours (negative draws them closer); may be empty.
  std::function<float(char32_t, char32_t)> kerning;
  // Added after every character.
  float letterSpacing = 0;
};

// Breaks text into lines: at every "\n", and, with a positive `maxWidth`, where the next word
// would pass it. Latin text breaks between words (the spaces at a break are dropped); a word
// wider than a whole line breaks between characters. Chinese and Korean characters break
// anywhere, and so does everything when `breakAnywhere` is set.
std::vector<LaidOutLine> layoutLines(const std::u32string& text, float maxWidth,
                                     const TextMetrics& metrics, bool breakAnywhere = false);

}  // namespace fe
