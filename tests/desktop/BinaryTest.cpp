/*
 * Starts the built game as a separate process and judges it from outside by its exit code, output,
 * log and save folder. Game builds the arguments and environment, sends the output to files in a
 * scratch folder and removes both process and folder when it goes out of scope. Tests wait for a
 * log line or for the exit, send signals in between and then read the files. Waits on a Game end
 * after a fixed limit, so a hanging process fails its test instead of blocking the run. Save
 * folders carry the process id and are deleted by the tests themselves.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A real-time limit for the game's process to do what a test waits for.
constexpr auto kPatience = 20s;

// A save folder of this test process: runs of the tests side by side must not share one.
std::string savesFolder(const std::string& name) {
  return (fs::temp_directory_path() / ("fennory-binary-" + name + "-" + std::to_string(getpid())))
      .string();
}

// The game's binary running in its own process, its output going to files.
class Game {
 public:
  // `env` entries replace or (with an empty value) remove the variables of this process.
  Game(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
    // The process id keeps parallel runs apart, the counter the games within one run.
    folder_ = fs::temp_directory_path() /
              ("fennory-binary-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(folder_);
    // By convention the first argument is the program itself.
    args.insert(args.begin(), FENNORY_EXE);
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      std::string name = entry.substr(0, entry.find('='));
      // Names listed in env are skipped here and added below with their new value, so no variable
      // appears twice. An empty value adds nothing, which removes the variable.
      if (!env.count(name)) vars.push_back(entry);
    }
    for (const auto& [name, value] : env) {
      if (!value.empty()) vars.push_back(name + "=" + value);
    }
    // These arrays only point into the strings of args and vars, so neither may change or go away
    // before posix_spawn has returned. Both need a null pointer at the end.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& v : vars) envp.push_back(v.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard input reads as empty, so the game cannot wait for the terminal of the test run.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (folder_ / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (folder_ / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns an error number rather than setting errno. A pid_ of 0 marks a failed
    // start, and the destructor then has no process to end.
    if (posix_spawn(&pid_, FENNORY_EXE, &files, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
  }
  ~Game() {
    // Once the exit has been collected the system may give the id to another process, so only a
    // game still running is killed. The waitpid after it keeps a zombie from staying behind.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    // With an error code remove_all reports trouble without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // The exit code, or -1 after a signal or time-out.
  int wait() {
    // The steady clock is not affected by changes to the system time.
    auto until = std::chrono::steady_clock::now() + kPatience;
    while (!exited_ && std::chrono::steady_clock::now() < until) {
      // WNOHANG makes this a poll, so the time limit can be kept. An exit can be collected only
      // once; the status is stored and exited_ stops later calls from asking again.
      if (waitpid(pid_, &status_, WNOHANG) == pid_)
        exited_ = true;
      else
        std::this_thread::sleep_for(10ms);
    }
    if (!exited_) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  // Waits until stderr has a line containing `text` (the game logs with --verbose).
  bool waitForLog(const std::string& text) {
    auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      // The whole file is read anew on each pass, because the game keeps adding to it. Since this
      // looks for the text before asking for an exit, a line already written still counts when the
      // game has ended.
      if (err().find(text) != std::string::npos) return true;
      if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        // The status is kept, so a later wait() still returns the exit code.
        exited_ = true;
        return false;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  void signal(int sig) { kill(pid_, sig); }
  std::string out() const { return read("out"); }
  std::string err() const { return read("err"); }
  fs::path scratch() const { return folder_; }

 private:
  std::string read(const char* name) const {
    // A file that does not exist reads as an empty string.
    std::ifstream in(folder_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static inline int counter_ = 0;
  fs::path folder_;
  pid_t pid_ = 0;
  int status_ = 0;
  bool exited_ = false;
};

int lines(const std::string& text) {
  int n = 0;
  // Counts line ends, so a last line without one is not included.
  for (char c : text) n += c == '\n';
  return n;
}

// The built assets, as ctest names them; a sanitizer build keeps none of its own.
std::vector<std::string> withAssets(std::vector<std::string> args) {
  // Without the variable the arguments stay as they are, and the game looks for its assets by
  // itself.
  if (const char* assets = std::getenv("FENNORY_ASSETS")) {
    args.insert(args.end(), {"--assets", assets});
  }
  return args;
}

// SDL drivers that need neither a display nor a sound device, so the game can run on a machine
// without them.
const std::map<std::string, std::string> kOffscreen = {{"SDL_VIDEODRIVER", "offscreen"},
                                                       {"SDL_AUDIODRIVER", "dummy"}};

TEST(Binary, HelpAndVersion) {
  Game help({"--help"});
  // The exit is awaited first, because the output is complete only then.
  EXPECT_EQ(help.wait(), 0);
  EXPECT_NE(help.out().find("--save-dir"), std::string::npos);
  EXPECT_EQ(help.err(), "");
  Game version({"--version"});
  EXPECT_EQ(version.wait(), 0);
  // rfind with position 0 matches only at the very start, which makes it a prefix test.
  EXPECT_EQ(version.out().rfind("fennory ", 0), 0u) << version.out();
}

TEST(Binary, BadStartsSayOneLineAndFail) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    const char* says;
  };
  std::string saves = savesFolder("bad-saves");
  const std::vector<Case> cases = {
      {"wrong option", {"--frobnicate"}, {}, "--frobnicate"},
      {"bad size", {"--size", "wide"}, {}, "--size"},
      {"no assets",
       {"--assets", "/nonexistent/assets", "--save-dir", saves},
       kOffscreen,
       "no assets"},
      {"no display",
       withAssets({"--save-dir", saves}),
       {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
       "no display"},
  };
  for (const Case& c : cases) {
    Game game(c.args, c.env);
    int code = game.wait();
    EXPECT_NE(code, 0) << c.what;
    // -1 is also not zero, so a time-out or a signal would pass the check above; this one tells
    // them apart from a real failure code.
    EXPECT_NE(code, -1) << c.what << ": it did not exit by itself";
    std::string err = game.err();
    // Exactly one line: the message must end with a newline and nothing else may be printed beside
    // it.
    EXPECT_EQ(lines(err), 1) << c.what << ": " << err;
    EXPECT_EQ(err.rfind("fennory: ", 0), 0u) << c.what << ": " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
  }
  fs::remove_all(saves);
}

TEST(Binary, FindsNoAssetsAwayFromTheBuild) {
  // It has to live until the end of the test, because its destructor deletes the scratch folder
  // that holds the copy.
  Game probe({"--version"});  // just for a scratch folder
  probe.wait();
  fs::path bin = probe.scratch() / "bin";
  fs::create_directories(bin);
  fs::copy_file(FENNORY_EXE, bin / "fennory");
  std::string saves = (probe.scratch() / "saves").string();
  pid_t pid = 0;
  std::string exe = (bin / "fennory").string();
  std::string err = (probe.scratch() / "copy-err").string();
  // The array points into exe and saves, which therefore have to outlive the spawn. The cast only
  // satisfies the parameter type; posix_spawn does not write to its arguments.
  std::vector<char*> argv = {exe.data(), const_cast<char*>("--save-dir"), saves.data(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  std::ifstream in(err);
  std::string line;
  std::getline(in, line);
  // The copy lies in bin, and the folder named in the message is assets beside bin, so the search
  // starts from the binary's place and not from the working directory.
  EXPECT_NE(line.find("no assets found in " + (probe.scratch() / "assets").string()),
            std::string::npos)
      << line;
}

TEST(Binary, StartsWithTheDesktopAnsweringTheGamesActions) {
  std::string saves = savesFolder("starts");
  Game game(withAssets({"--save-dir", saves, "--verbose"}), kOffscreen);
  ASSERT_TRUE(game.waitForLog("running")) << game.err();
  // One snapshot serves both searches, so the positions compared come from the same text.
  std::string err = game.err();
  size_t answers = err.find("the desktop answers the game's actions");
  ASSERT_NE(answers, std::string::npos) << err;
  EXPECT_LT(answers, err.find("running")) << "registered only after the game started\n" << err;
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0) << game.err();
  fs::remove_all(saves);
}

TEST(Binary, StopSignalsSaveAndExitZeroQuietly) {
  for (int sig : {SIGTERM, SIGINT}) {
    std::string saves =
        (fs::temp_directory_path() / ("fennory-binary-stop-" + std::to_string(getpid()))).string();
    // The test never creates this folder or its parent, so finding settings.db in it later shows
    // that the game made both.
    Game game(withAssets({"--save-dir", saves + "/deeper", "--verbose"}), kOffscreen);
    ASSERT_TRUE(game.waitForLog("running")) << game.err();
    game.signal(sig);
    EXPECT_EQ(game.wait(), 0) << strsignal(sig) << "\n" << game.err();
    EXPECT_NE(game.err().find("ended"), std::string::npos) << game.err();
    EXPECT_TRUE(fs::exists(saves + "/deeper/settings.db"));
    // Both signals use the same folder name, so it is emptied before the next pass.
    fs::remove_all(saves);
  }
  // Without --verbose nothing is printed.
  std::string saves = savesFolder("quiet");
  // Without a log there is no line to wait for, so the lock file serves as the sign that the game
  // has got going.
  Game quiet(withAssets({"--save-dir", saves}), kOffscreen);
  // The lock is taken before the window opens; a signal from then on ends the game cleanly.
  std::string lock = saves + "/fennory.lock";
  bool held = false;
  for (auto until = std::chrono::steady_clock::now() + kPatience;
       !held && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(10ms)) {
    int fd = open(lock.c_str(), O_RDONLY);
    if (fd >= 0) {
      // LOCK_NB returns at once, and a failure means that the game holds the lock. If the probe
      // gets the lock itself, closing the descriptor gives it back before the next try.
      held = flock(fd, LOCK_EX | LOCK_NB) != 0;
      close(fd);
    }
  }
  ASSERT_TRUE(held);
  std::this_thread::sleep_for(300ms);
  quiet.signal(SIGTERM);
  EXPECT_EQ(quiet.wait(), 0);
  EXPECT_EQ(quiet.err(), "");
  EXPECT_EQ(quiet.out(), "");
  fs::remove_all(saves);
}

TEST(Binary, ASecondCopyOnTheSameSavesSaysSoAndExits) {
  std::string saves = savesFolder("twice");
  Game first(withAssets({"--save-dir", saves, "--verbose"}), kOffscreen);
  // The second copy may start only when the first is known to run; otherwise either of them could
  // get the folder.
  ASSERT_TRUE(first.waitForLog("running")) << first.err();
  Game second(withAssets({"--save-dir", saves}), kOffscreen);
  EXPECT_NE(second.wait(), 0);
  EXPECT_EQ(lines(second.err()), 1) << second.err();
  EXPECT_NE(second.err().find("another copy"), std::string::npos) << second.err();
  first.signal(SIGTERM);
  // A flock lock ends with the process that holds it, so after this wait the third copy can take
  // the folder.
  EXPECT_EQ(first.wait(), 0);
  // Once the first has gone, the folder is free again.
  Game third(withAssets({"--save-dir", saves, "--verbose"}), kOffscreen);
  // An expectation rather than an assertion, so that the signal and the clean-up below still run
  // after a failure.
  EXPECT_TRUE(third.waitForLog("running")) << third.err();
  third.signal(SIGTERM);
  EXPECT_EQ(third.wait(), 0);
  fs::remove_all(saves);
}

}  // namespace
