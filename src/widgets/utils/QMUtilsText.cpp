/*
 * Edits, compares, splits and parses strings. Where a function has two forms, the C-string one
 * usually makes a std::string and hands on to the other, so the work is written once. The
 * replacing functions either edit a string in place and return a bool, or edit a copy and return
 * that. The parsers report no errors: a number that cannot be read counts as 0.
 */
#include "widgets/utils/QMUtilsText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace QMUtils {

namespace {

const char* orEmpty(const char* text) {
  return text ? text : "";
}

}  // namespace

std::string& stringAddInt(std::string& text, int value, int width) {
  // "%0*d" pads with zeros for a positive width, not at all for 0, and with spaces on the right
  // for a negative one.
  int length = std::snprintf(nullptr, 0, "%0*d", width, value);
  // The call above only measures. A failed format gives a negative length, and the text then stays
  // as it was.
  if (length <= 0) return text;
  size_t at = text.size();
  // The extra character is room for the terminating null that snprintf writes; the last resize
  // cuts it off. "Lv" with value 7 and width 3 measures 3, grows to 6 and ends as the 5 characters
  // "Lv007".
  text.resize(at + static_cast<size_t>(length) + 1);
  std::snprintf(text.data() + at, static_cast<size_t>(length) + 1, "%0*d", width, value);
  text.resize(at + static_cast<size_t>(length));
  return text;
}

std::string stringAddInt(const char* text, int value, int width) {
  std::string out = orEmpty(text);
  return stringAddInt(out, value, width);
}

bool replace(std::string& text, const char* from, const char* to) {
  std::string pattern = orEmpty(from);
  // An empty pattern is found at 0, so `to` is then put in front of the text and the answer is
  // true.
  size_t at = text.find(pattern);
  if (at == std::string::npos) return false;
  text.replace(at, pattern.size(), orEmpty(to));
  return true;
}

std::string replace(const char* text, const char* from, const char* to) {
  std::string out = orEmpty(text);
  replace(out, from, to);
  return out;
}

bool replaceAll(std::string& text, const char* from, const char* to) {
  std::string pattern = orEmpty(from);
  std::string replacement = orEmpty(to);
  // An empty pattern would match at each position and the loop would not end.
  if (pattern.empty()) return true;
  for (size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, at + replacement.size())) {
    // With "a" replaced by "aa", "aba" becomes "aaba"; the search goes on from 2, finds the "a" at
    // 3 and ends with "aabaa".
    text.replace(at, pattern.size(), replacement);
  }
  return true;
}

std::string replaceAll(const char* text, const char* from, const char* to) {
  std::string out = orEmpty(text);
  replaceAll(out, from, to);
  return out;
}

void split(const std::string& text, const char* separators, std::vector<std::string>& out) {
  const char* seps = orEmpty(separators);
  size_t start = 0;
  // For ",a,,b," and "," the pieces are "", "a" and "b": the run after "a" is jumped in one step,
  // and after "b" nothing but a separator is left, so the function returns.
  while (true) {
    size_t at = text.find_first_of(seps, start);
    if (at == std::string::npos) {
      out.push_back(text.substr(start));
      return;
    }
    out.push_back(text.substr(start, at - start));
    start = text.find_first_not_of(seps, at);
    if (start == std::string::npos) return;
  }
}

void split(const char* text, const char* separators, std::vector<std::string>& out) {
  split(std::string(orEmpty(text)), separators, out);
}

bool startWith(const std::string& text, const char* prefix) {
  return text.starts_with(orEmpty(prefix));
}

bool startWith(const char* text, const char* prefix) {
  return startWith(std::string(orEmpty(text)), prefix);
}

bool endWith(const std::string& text, const char* suffix) {
  return text.ends_with(orEmpty(suffix));
}

bool endWith(const char* text, const char* suffix) {
  return endWith(std::string(orEmpty(text)), suffix);
}

bool equals(const std::string& a, const char* b) {
  return a == orEmpty(b);
}

bool equals(const char* a, const char* b) {
  return std::strcmp(orEmpty(a), orEmpty(b)) == 0;
}

void parseIntString(const char* text, std::vector<int>& out) {
  std::string s = orEmpty(text);
  size_t start = 0;
  while (start < s.size()) {
    // The search starts one past the piece's first character: a piece is never empty.
    size_t comma = s.find(',', start + 1);
    size_t end = comma == std::string::npos ? s.size() : comma;
    // "1,,2" gives 1 and then the piece ",2", which reads 0.
    out.push_back(std::atoi(s.substr(start, end - start).c_str()));
    if (comma == std::string::npos) return;
    start = comma + 1;
  }
}

void parsePositionCString(const char* text, float& x, float& y) {
  std::string s = orEmpty(text);
  size_t comma = s.find(',');
  if (comma == std::string::npos) return;
  // In "{12,-3}" the comma is at 3, so x is the 2 characters from 1 and y the 2 from 4. The size
  // checks keep the unsigned lengths from wrapping: "{,}" reads 0 and 0.
  std::string xText = comma > 1 ? s.substr(1, comma - 1) : std::string();
  std::string yText = s.size() > comma + 2 ? s.substr(comma + 1, s.size() - comma - 2) : "";
  x = static_cast<float>(std::strtod(xText.c_str(), nullptr));
  y = static_cast<float>(std::strtod(yText.c_str(), nullptr));
}

void parsePositionString(const std::string& text, float& x, float& y) {
  parsePositionCString(text.c_str(), x, y);
}

fe::Color3B parseColorString(const std::string& text) {
  size_t first = text.find('|');
  if (first == std::string::npos) return fe::Color3B::BLACK;
  size_t second = text.find('|', first + 1);
  if (second == std::string::npos) return fe::Color3B::BLACK;
  // A negative number wraps too: -1 gives 255. The third number runs to the end of the text, but
  // atoi stops at the first character that is no digit.
  auto channel = [&](size_t from, size_t to) {
    return static_cast<uint8_t>(std::atoi(text.substr(from, to - from).c_str()) & 0xff);
  };
  return {channel(0, first), channel(first + 1, second), channel(second + 1, text.size())};
}

}  // namespace QMUtils
