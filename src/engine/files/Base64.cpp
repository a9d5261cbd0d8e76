#include "engine/files/Base64.h"

namespace fe {

namespace {
// The value of a base64 digit, -1 for whitespace, -2 for anything that is not a digit.
int digitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == ' ' || c == '\n' || c == '\r' || c == '\t') return -1;
  return -2;
}
}  // namespace

bool base64Decode(std::string_view text, std::vector<uint8_t>& out) {
  out.clear();
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int digits = 0;   // digits in the current group of four
  int padding = 0;  // '=' seen so far
  for (char c : text) {
    if (c == '=') {
      ++padding;
      continue;
    }
    int v = digitValue(c);
    if (v == -1) continue;
    if (v < 0 || padding > 0) return false;
    bits = (bits << 6) | static_cast<uint32_t>(v);
    if (++digits == 4) {
      out.push_back(static_cast<uint8_t>(bits >> 16));
      out.push_back(static_cast<uint8_t>(bits >> 8));
      out.push_back(static_cast<uint8_t>(bits));
      bits = 0;
      digits = 0;
    }
  }
  // A last group of two or three digits carries one or two bytes; one digit carries none.
  if (digits == 1 || padding > 2) return false;
  if (digits == 2) {
    out.push_back(static_cast<uint8_t>(bits >> 4));
  } else if (digits == 3) {
    out.push_back(static_cast<uint8_t>(bits >> 10));
    out.push_back(static_cast<uint8_t>(bits >> 2));
  }
  if (padding > 0 && (digits + padding) % 4 != 0) return false;
  return true;
}

}  // namespace fe
