#include "desktop/SaveStorm.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/settings/Settings.h"

namespace fe::desktop {

namespace {

void say(const std::string& line) {
  std::string text = line + "\n";
  const char* at = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(STDOUT_FILENO, at, left);
    if (n <= 0) return;
    at += n;
    left -= static_cast<size_t>(n);
  }
}

std::string slotKey(int64_t round) {
  return "storm.slot." + std::to_string(round % SaveStorm::kSlots);
}

// What round `round` keeps in its slot: long enough that a commit spans several pages.
std::string slotText(int64_t round) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += std::to_string(round) + ";";
  return text;
}

uint8_t shade(int x, int y, int64_t round) {
  return static_cast<uint8_t>((x * 7 + y * 13 + round * 31) & 0xff);
}

// The picture of `round`: its number in the first pixel, a pattern of it everywhere else.
std::vector<uint8_t> picture(int64_t round) {
  const int side = SaveStorm::kSide;
  std::vector<uint8_t> rgba(static_cast<size_t>(side * side * 4));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>((y * side + x) * 4)];
      p[0] = shade(x, y, round);
      p[1] = shade(y, x, round);
      p[2] = static_cast<uint8_t>(x ^ y);
      p[3] = 255;
    }
  }
  rgba[0] = static_cast<uint8_t>(round & 0xff);
  rgba[1] = static_cast<uint8_t>((round >> 8) & 0xff);
  rgba[2] = static_cast<uint8_t>((round >> 16) & 0xff);
  return rgba;
}

// The round a saved picture belongs to, -1 when it is not wholly one round's picture.
int64_t pictureRound(const std::string& path) {
  RefPtr<Image> image(new Image());
  image->release();
  if (!image->initWithImageFile(path)) return -1;
  if (image->getWidth() != SaveStorm::kSide || image->getHeight() != SaveStorm::kSide) return -1;
  const uint8_t* p = image->getData();
  int64_t round = p[0] | (p[1] << 8) | (p[2] << 16);
  std::vector<uint8_t> expected = picture(round);
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] != p[i]) return -1;
  }
  return round;
}

}  // namespace

SaveStorm::SaveStorm() {
  Settings& settings = Settings::instance();
  const int64_t saved = settings.getInt64("storm.round", 0);
  // Every slot holds the text of the last round that wrote it: one commit is all or nothing.
  bool whole = true;
  for (int64_t r = saved; r > 0 && r > saved - kSlots; --r) {
    if (settings.getString(slotKey(r)) != slotText(r)) whole = false;
  }
  const std::string path = FileUtils::instance().getWritablePath() + kPicture;
  std::string pictureState = "none";
  if (FileUtils::instance().isFileExist(path)) {
    int64_t round = pictureRound(path);
    pictureState = round < 0 ? "broken" : std::to_string(round) + " whole";
  }
  say("loaded " + std::to_string(saved) + " slots " + (whole ? "ok" : "torn") + " picture " +
      pictureState);
  round_ = saved;
}

void SaveStorm::turn() {
  ++round_;
  Settings& settings = Settings::instance();
  settings.setInt64("storm.round", round_);
  settings.setString(slotKey(round_), slotText(round_));
  if (settings.flush()) say("flushed " + std::to_string(round_));

  std::vector<uint8_t> rgba = picture(round_);
  RefPtr<Image> image(new Image());
  image->release();
  if (image->initWithRawData(rgba.data(), kSide, kSide, false) &&
      image->saveToFile(FileUtils::instance().getWritablePath() + kPicture)) {
    say("pictured " + std::to_string(round_));
  }
}

}  // namespace fe::desktop
