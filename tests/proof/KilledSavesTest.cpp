// The game killed at random moments while it saves settings and a picture: every restart loads,
// the picture is whole (the old one or the new), and nothing committed is lost.

#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "proof/Process.h"

namespace {

using namespace proof;

const std::map<std::string, std::string> kOffscreen = {{"SDL_VIDEODRIVER", "offscreen"},
                                                       {"SDL_AUDIODRIVER", "dummy"}};

// What one run of the storm said.
struct Said {
  bool loaded = false;
  int64_t round = -1;       // the settings round it found
  bool slotsWhole = false;  // every slot of that round's commits as written
  std::string picture;      // "none", "broken" or "whole"
  int64_t pictureRound = -1;
  int64_t lastFlushed = -1, lastPictured = -1;
};

Said readOutput(const std::string& out) {
  Said said;
  static const std::regex loaded(
      R"(loaded (\d+) slots (ok|torn) picture (none|broken|(\d+) whole))");
  std::smatch m;
  if (std::regex_search(out, m, loaded)) {
    said.loaded = true;
    said.round = std::stoll(m[1]);
    said.slotsWhole = m[2] == "ok";
    said.picture = m[3] == "none" || m[3] == "broken" ? std::string(m[3]) : "whole";
    if (m[4].matched) said.pictureRound = std::stoll(m[4]);
  }
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("flushed ", 0) == 0) said.lastFlushed = std::stoll(line.substr(8));
    if (line.rfind("pictured ", 0) == 0) said.lastPictured = std::stoll(line.substr(9));
  }
  return said;
}

TEST(KilledSaves, EveryRestartFindsWholeSavesAndLosesNothingCommitted) {
  constexpr int kKills = 200;
  const fs::path folder = scratchFolder("killed-saves");
  const std::string saves = (folder / "saves").string();
  const std::vector<std::string> args =
      withAssets({FENNORY_EXE, "--save-dir", saves, "--save-storm"});
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> moment(0, 100);

  // What the saves must hold at least: the last round committed and the last picture in place.
  int64_t committed = 0, pictured = -1;
  int killsWhileSaving = 0;
  for (int kill = 0; kill <= kKills; ++kill) {
    SCOPED_TRACE("restart after kill " + std::to_string(kill));
    Process game(folder, args, kOffscreen);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.waitForOutput([](const std::string& out, const std::string&) {
      return out.find("loaded ") != std::string::npos;
    })) << game.err();
    if (kill < kKills) {
      // A random moment a little way into the saving.
      std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
      game.killHard();
    } else {
      game.signal(SIGTERM);
      EXPECT_EQ(game.wait(), 0) << game.err();
    }
    const Said said = readOutput(game.out());
    ASSERT_TRUE(said.loaded) << game.out();
    // It loads what was committed, or the round after it, whose commit may have ended just as
    // the kill came; each commit is whole.
    EXPECT_GE(said.round, committed);
    EXPECT_LE(said.round, committed + 1);
    EXPECT_TRUE(said.slotsWhole);
    // The picture is one round's, whole: the last one in place or a later one, never newer than
    // the settings (it is written after them).
    ASSERT_NE(said.picture, "broken");
    if (pictured >= 0) {
      ASSERT_EQ(said.picture, "whole");
      EXPECT_GE(said.pictureRound, pictured);
    }
    if (said.picture == "whole") {
      EXPECT_LE(said.pictureRound, said.round);
    }
    if (HasFailure()) {
      ADD_FAILURE() << "the run before said:\n" << game.out();
      break;
    }
    committed = std::max(said.round, said.lastFlushed);
    pictured = std::max(said.pictureRound, said.lastPictured);
    if (kill < kKills) killsWhileSaving += said.lastFlushed > said.round;
  }
  // Most moments fell while it saved, not before its first commit.
  EXPECT_GT(killsWhileSaving, kKills / 2);
  // A picture cut short leaves its unfinished copy behind; the next start clears them away.
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(saves)) {
    leftovers += entry.path().filename().string().rfind(std::string("storm.png."), 0) == 0;
  }
  EXPECT_EQ(leftovers, 0);
  std::printf("%d of %d kills came while saving\n", killsWhileSaving, kKills);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
