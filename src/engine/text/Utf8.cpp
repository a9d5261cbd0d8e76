/*
 * Converts text between UTF-8 bytes and UTF-32 code points, and classifies code points for line
 * breaking. The decoder puts a replacement character where it cannot read a sequence, and the
 * encoder picks one to four bytes by the size of the value. No state is kept between calls.
 */
#include "engine/text/Utf8.h"

namespace fe {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

std::u32string utf8ToUtf32(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    // The top bits of the lead byte tell how many bytes follow: 0xE2 >> 4 is 14, so two. A stray
    // continuation byte such as 0x80 gives -1.
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    if (extra == 0) {
      out.push_back(b);
      ++i;
      continue;
    }
    // False for a bad lead byte or a sequence cut off by the end of the text. The loop then reads
    // nothing, and the test after it stops before kMinimum is indexed with -1.
    bool ok = extra > 0 && i + extra < n;
    char32_t c = ok ? static_cast<char32_t>(b & (0x3F >> extra)) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (s[i + k] & 0x3F);
    }
    if (!ok || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Skips one byte only, so a good character behind a broken lead byte survives: 0xE2 0x41
      // gives U+FFFD, then 'A'.
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

std::string utf32ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool isCjkCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
         (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||  // Hangul jamo extended
         (c >= 0xAC00 && c <= 0xD7FF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool isBreakingSpace(char32_t c) {
  // U+3000 also passes isCjkCharacter, so the two tests overlap there.
  return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace fe
