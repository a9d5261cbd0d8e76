#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

namespace fe {

namespace {

// Builds lines one character at a time and remembers where the current line may break.
class LineBuilder {
 public:
  LineBuilder(float maxWidth, const TextMetrics& metrics) : maxWidth_(maxWidth), m_(metrics) {
    lines_.emplace_back();
  }

  // The pen position after the line's last character if `c` were appended.
  float widthWith(char32_t c) const {
    const LaidOutLine& line = lines_.back();
    float x = pen_;
    if (!line.chars.empty() && m_.kerning) x += m_.kerning(line.chars.back().c, c);
    return x + m_.advance(c);
  }

  void append(char32_t c) {
    LaidOutLine& line = lines_.back();
    if (!line.chars.empty() && m_.kerning) pen_ += m_.kerning(line.chars.back().c, c);
    line.chars.push_back({c, pen_});
    float end = pen_ + m_.advance(c);
    pen_ = end + m_.letterSpacing;
    if (!isBreakingSpace(c)) line.width = end;
  }

  bool empty() const { return lines_.back().chars.empty(); }
  bool fits(float width) const { return maxWidth_ <= 0 || width <= maxWidth_; }

  void newLine() {
    lines_.emplace_back();
    pen_ = 0;
  }

  // Starts a new line with the characters after the last break point, when there is one that
  // leaves something on this line; false otherwise.
  bool breakAtLastOpportunity(size_t breakAt) {
    LaidOutLine& line = lines_.back();
    if (breakAt == 0 || breakAt > line.chars.size()) return false;
    std::vector<char32_t> carried;
    for (size_t i = breakAt; i < line.chars.size(); ++i) carried.push_back(line.chars[i].c);
    line.chars.resize(breakAt);
    trimTrailingSpaces();
    newLine();
    for (char32_t c : carried) {
      if (empty() && isBreakingSpace(c)) continue;
      append(c);
    }
    return true;
  }

  void trimTrailingSpaces() {
    LaidOutLine& line = lines_.back();
    while (!line.chars.empty() && isBreakingSpace(line.chars.back().c)) line.chars.pop_back();
    line.width = 0;
    if (!line.chars.empty()) line.width = line.chars.back().x + m_.advance(line.chars.back().c);
  }

  size_t size() const { return lines_.back().chars.size(); }
  std::vector<LaidOutLine> take() { return std::move(lines_); }

 private:
  float maxWidth_;
  const TextMetrics& m_;
  std::vector<LaidOutLine> lines_;
  float pen_ = 0;
};

}  // namespace

std::vector<LaidOutLine> layoutLines(const std::u32string& text, float maxWidth,
                                     const TextMetrics& metrics, bool breakAnywhere) {
  LineBuilder b(maxWidth, metrics);
  // Index in the current line before which it may break (0: nowhere yet).
  size_t breakAt = 0;
  for (char32_t c : text) {
    if (c == U'\n') {
      b.trimTrailingSpaces();
      b.newLine();
      breakAt = 0;
      continue;
    }
    if (c == U'\r') continue;
    bool space = isBreakingSpace(c);
    if (space) {
      // Spaces never push a line over: they are dropped at the break instead.
      if (!b.empty()) b.append(c);
      breakAt = b.size();
      continue;
    }
    bool cjk = breakAnywhere || isCjkCharacter(c);
    if (cjk && !b.empty()) breakAt = b.size();
    if (!b.fits(b.widthWith(c)) && !b.empty()) {
      if (!b.breakAtLastOpportunity(breakAt)) {
        // One word fills the line: break it here.
        b.trimTrailingSpaces();
        b.newLine();
      }
      breakAt = 0;
      // After a break the carried word may itself be too long; it breaks again below.
      if (!b.fits(b.widthWith(c)) && !b.empty()) {
        b.trimTrailingSpaces();
        b.newLine();
      }
    }
    b.append(c);
    if (cjk) breakAt = b.size();
  }
  b.trimTrailingSpaces();
  return b.take();
}

}  // namespace fe
