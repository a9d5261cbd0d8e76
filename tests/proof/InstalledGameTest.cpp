// `cmake --install` to a prefix of its own: the game, its assets, its menu entry and icon land
// there, and the game runs from there without being told where anything is.

#include <gtest/gtest.h>

#include "proof/Process.h"

namespace {

using namespace proof;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A PNG's width and height from its header; 0, 0 when it is not one.
std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto big = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  };
  return {big(16), big(20)};
}

TEST(InstalledGame, InstallsUnderAPrefixAndRunsFromThere) {
  const fs::path folder = scratchFolder("installed");
  const fs::path prefix = folder / "prefix";
  fs::create_directories(folder / "install");
  Process install(folder / "install",
                  {FENNORY_CMAKE, "--install", FENNORY_BUILD_DIR, "--prefix", prefix.string()});
  ASSERT_EQ(install.wait(120s), 0) << install.out() << install.err();

  const fs::path exe = prefix / "bin" / "fennory";
  ASSERT_TRUE(fs::exists(exe));
  EXPECT_TRUE((fs::status(exe).permissions() & fs::perms::owner_exec) != fs::perms::none);
  EXPECT_TRUE(fs::exists(prefix / "share/fennory/assets/appIcon.png"));
  EXPECT_FALSE(fs::exists(prefix / "share/fennory/assets/.stamp"));

  const auto [width, height] =
      pngSize(readFile(prefix / "share/icons/hicolor/512x512/apps/fennory.png"));
  EXPECT_EQ(width, 512u);
  EXPECT_EQ(height, 512u);

  const std::string entry = readFile(prefix / "share/applications/fennory.desktop");
  for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Fennory\n",
                           "\nExec=fennory\n", "\nIcon=fennory\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line << " in\n" << entry;
  }

  // It finds its assets beside itself: no --assets, and nothing of the build in its way.
  fs::create_directories(folder / "run");
  Process game(
      folder / "run", {exe.string(), "--save-dir", (folder / "saves").string(), "--verbose"},
      {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"FENNORY_ASSETS", ""}});
  ASSERT_TRUE(game.waitForOutput([](const std::string&, const std::string& err) {
    return err.find("showing P031") != std::string::npos;
  })) << game.err();
  EXPECT_NE(game.err().find("assets in " + (prefix / "share/fennory/assets").string()),
            std::string::npos)
      << game.err();
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0) << game.err();
  EXPECT_TRUE(fs::exists(folder / "saves" / "settings.db"));
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
