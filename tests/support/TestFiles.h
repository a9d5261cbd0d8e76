#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Small files that tests write at run time instead of committing binaries.
namespace fe::test {

// Standard base64 with padding.
inline std::string base64Encode(const std::vector<uint8_t>& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = uint32_t(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out += digits[n >> 18 & 63];
    out += digits[n >> 12 & 63];
    out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? digits[n & 63] : '=';
  }
  return out;
}

// A mono 16-bit WAV of a soft tone lasting `seconds`.
inline std::string toneWav(int seconds) {
  const int rate = 8000, frames = seconds * rate;
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  std::string wav = "RIFF";
  le(wav, 36 + frames * 2, 4);
  wav += "WAVEfmt ";
  for (auto [v, n] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {rate * 2, 4}, {2, 2}, {16, 2}})
    le(wav, static_cast<uint32_t>(v), n);
  wav += "data";
  le(wav, frames * 2, 4);
  for (int i = 0; i < frames; ++i)
    le(wav, static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.1))), 2);
  return wav;
}

}  // namespace fe::test
