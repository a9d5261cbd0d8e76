/*
 * Converts between the game's UTF-8 and Java's UTF-16 one code point at a time. newJavaString
 * splits code points above U+FFFF into surrogate pairs, and toUtf8 joins such pairs again.
 * Malformed input becomes U+FFFD and the conversion goes on.
 */
#include "bridge/jni/JniText.h"

#include <vector>

namespace fe::bridge::jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i], moving i past it; malformed bytes give U+FFFD.
char32_t decodeUtf8(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // The number of continuation bytes to follow: a lead of 0xE2 gives 2. A stray continuation byte,
  // 0x80 to 0xBF, gives -1.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return kReplacement;
  // Keeps the lead's payload bits: 0xE2 & 0x0F is 2, and the bytes 0x82 and 0xAC then make it
  // 0x20AC.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so the next call decodes it afresh.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as C0 80 for NUL, as well as surrogates and values past U+10FFFF.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

void encodeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
  std::vector<jchar> units;
  units.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = decodeUtf8(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 here: the upper bits, 0x3D, give 0xD83D and the lower ten, 0x200,
      // give 0xDE00.
      cp -= 0x10000;
      units.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<jchar>(cp));
    }
  }
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string toUtf8(JNIEnv* env, jstring text) {
  if (!text) return "";
  jsize length = env->GetStringLength(text);
  std::vector<jchar> units(static_cast<size_t>(length));
  env->GetStringRegion(text, 0, length, units.data());
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // The ++i consumes the low half of the pair as well.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;  // a lone surrogate
    }
    encodeUtf8(cp, out);
  }
  return out;
}

}  // namespace fe::bridge::jni
