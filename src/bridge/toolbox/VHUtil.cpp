/*
 * Number and text helpers that keep no state, plus one stored hook through which message texts are
 * looked up.
 */
#include "bridge/toolbox/VHUtil.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace VHUtil {

namespace {

constexpr const char* kTag = "Fennory";

MessageLookup& messageLookup() {
  // Built on first use, so the hook can be set even while other static objects are being
  // constructed.
  static MessageLookup lookup;
  return lookup;
}

}  // namespace

int fabs_int(int n) {
  return n < 0 ? -n : n;
}

int fabs_int_reference(int& n) {
  n = fabs_int(n);
  return n;
}

int bit_int(int n) {
  int digits = 0;
  // The wider type holds the absolute value of even the lowest int.
  for (long long v = std::llabs(n); v > 0; v /= 10) ++digits;
  return digits;
}

float to_float(int n) {
  float f = static_cast<float>(std::llabs(n));
  // One division per digit, so trailing zeros vanish: 12 and 120 both give 0.12.
  for (int i = bit_int(n); i > 0; --i) f /= 10;
  return n < 0 ? -f : f;
}

void dec_String(std::vector<std::string>& out, std::string text) {
  size_t from = 0;
  // Pieces are added after what the list already holds. "a::b" adds "a", "" and "b", and an empty
  // text adds one empty piece.
  for (size_t colon; (colon = text.find(':', from)) != std::string::npos; from = colon + 1)
    out.push_back(text.substr(from, colon - from));
  out.push_back(text.substr(from));
}

void dec_String(std::vector<int>& out, std::string text) {
  std::vector<std::string> pieces;
  dec_String(pieces, std::move(text));
  // An empty piece reads as 0, so "3::7" adds 3, 0 and 7.
  for (const std::string& piece : pieces) out.push_back(std::atoi(piece.c_str()));
}

int cut_int(int n, int count, bool inPlace) {
  if (count <= 0 || count >= bit_int(n)) return n;
  long long rest = std::llabs(n);
  long long out = 0, place = 1;
  // Digits come off lowest first: 1234 with count 2 gives 34 in place and 43 reversed. The sign is
  // dropped, so -1234 gives the same.
  for (int i = 0; i < count; ++i, rest /= 10) {
    const long long digit = rest % 10;
    if (inPlace) {
      out += digit * place;
      place *= 10;
    } else {
      out = out * 10 + digit;
    }
  }
  // Fits an int, since count is below the number's own digit count and so at most 9.
  return static_cast<int>(out);
}

std::string to_string(int value, int width) {
  if (width == -1) return std::to_string(value);
  // The sign is left out of the width: -7 at width 3 gives "-007", and 12345 gives "345".
  std::string digits = std::to_string(std::llabs(value));
  if (width < 0) width = 0;
  if (static_cast<int>(digits.size()) > width)
    digits = digits.substr(digits.size() - static_cast<size_t>(width));
  else
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

void setMessageLookup(MessageLookup lookup) {
  messageLookup() = std::move(lookup);
}

std::string read_message(const std::string& key) {
  // Calling an empty std::function would throw, hence the test.
  if (const MessageLookup& lookup = messageLookup()) return lookup(key);
  FE_LOGD(kTag, "read_message %s key is not found", key.c_str());
  return "";
}

}  // namespace VHUtil
