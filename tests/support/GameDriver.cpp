/*
 * Plays a game inside a gtest test and carries it across restarts by running the same test again
 * in a child process. The parent stops its game, spawns its own executable filtered to the current
 * test, and passes the start number and save folder through environment variables. The child reads
 * both while constructing and leaves a marker file in that folder. The parent waits, then checks
 * the exit status and the marker.
 */
#include "support/GameDriver.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fe::test {

namespace {

namespace fs = std::filesystem;

// A restarted run learns its start number and save folder from these.
constexpr const char* kLifeVariable = "FENNORY_DRIVER_LIFE";
constexpr const char* kSavesVariable = "FENNORY_DRIVER_SAVES";

std::string lifeMarker(const std::string& folder, int life) {
  return folder + "/.driver-life-" + std::to_string(life);
}

int lifeOfThisProcess() {
  const char* life = std::getenv(kLifeVariable);
  return life ? std::atoi(life) : 0;
}

// The test's options with failures that fail the test, on the saves of the earlier start when
// this process is a restart.
GameOptions forTest(GameOptions options) {
  options.onFailure = [](const std::string& why) { ADD_FAILURE() << why; };
  if (std::getenv(kLifeVariable)) {
    const char* saves = std::getenv(kSavesVariable);
    options.saveFolder = saves ? saves : "";
    if (options.saveFolder.empty()) {
      ADD_FAILURE() << "a restarted run without its save folder";
    } else {
      // gtest can exit with 0 when its filter matches no test, so this file is the parent's proof
      // that the test ran.
      std::ofstream(lifeMarker(options.saveFolder, lifeOfThisProcess())).put('\n');
    }
  }
  return options;
}

}  // namespace

GameDriver::GameDriver(GameOptions options)
    : GamePlayer(forTest(std::move(options))), life_(lifeOfThisProcess()) {}

void GameDriver::restart() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test || !isRunning()) {
    ADD_FAILURE() << "restart() needs a running game inside a test";
    return;
  }
  stop();
  int next = life_ + 1;
  // Start 0 computes 1 for the child and becomes -1 here, so the parent skips the life() == 1
  // block the child plays.
  life_ = -1;

  std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::string exe = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {exe, filter, "--gtest_brief=1"};
  // The same environment, less anything that would make the new run skip the test or write
  // over this run's report.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // On a second restart the inherited life and saves entries would otherwise stand beside the
    // new ones, and getenv could return the old values.
    for (const char* drop : {"GTEST_SHARD_INDEX=", "GTEST_TOTAL_SHARDS=", "GTEST_OUTPUT=",
                             "GTEST_FILTER=", kLifeVariable, kSavesVariable}) {
      if (entry.rfind(drop, 0) == 0) entry.clear();
    }
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back(std::string(kLifeVariable) + "=" + std::to_string(next));
  env.push_back(std::string(kSavesVariable) + "=" + saveFolder());
  // These pointers lead into the strings of args and env, so neither vector may change before the
  // spawn.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  std::fflush(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    ADD_FAILURE() << "cannot start the game again in a new process";
    return;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the game's start number " << next << " failed in its own process"
                  << " (its output is above)";
  } else if (!fs::exists(lifeMarker(saveFolder(), next))) {
    // Cuts the 15 characters of `--gtest_filter=`, leaving Suite.Name.
    ADD_FAILURE() << "the new process did not run " << filter.substr(15);
  }
}

}  // namespace fe::test
