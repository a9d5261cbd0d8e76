#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace proof {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A scratch folder of this test process, made empty; runs side by side must not share one.
inline fs::path scratchFolder(const std::string& name) {
  fs::path folder =
      fs::temp_directory_path() / ("fennory-" + name + "-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

// A program in its own process, its output going to files in `folder`.
class Process {
 public:
  // `env` entries replace or (with an empty value) remove the variables of this process.
  Process(const fs::path& folder, std::vector<std::string> argv,
          const std::map<std::string, std::string>& env = {})
      : out_(folder / "out"), err_(folder / "err") {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      if (!env.count(entry.substr(0, entry.find('=')))) vars.push_back(entry);
    }
    for (const auto& [name, value] : env) {
      if (!value.empty()) vars.push_back(name + "=" + value);
    }
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(a.data());
    for (auto& v : vars) envp.push_back(v.data());
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawnp(&pid_, args[0], &files, nullptr, args.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
  }
  ~Process() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() {
    if (pid_ <= 0 || exited_) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
    return !exited_;
  }
  // The exit code once it ends within `patience`; -1 after a signal or time-out.
  int wait(std::chrono::milliseconds patience = 20s) {
    auto until = std::chrono::steady_clock::now() + patience;
    while (running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    if (!exited_) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  // Ends it now, as a power cut or the task killer would.
  void killHard() {
    if (!running()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    exited_ = true;
  }
  void signal(int sig) { kill(pid_, sig); }
  pid_t pid() const { return pid_; }

  std::string out() const { return read(out_); }
  std::string err() const { return read(err_); }
  // Waits until `done` holds for the output so far, or the process ends, or `patience` passes.
  bool waitForOutput(const std::function<bool(const std::string&, const std::string&)>& done,
                     std::chrono::milliseconds patience = 20s) {
    auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
      if (done(out(), err())) return true;
      if (!running()) return done(out(), err());
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

 private:
  static std::string read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path out_, err_;
  pid_t pid_ = 0;
  int status_ = 0;
  bool exited_ = false;
};

// The built assets, as ctest names them.
inline std::vector<std::string> withAssets(std::vector<std::string> args) {
  if (const char* assets = std::getenv("FENNORY_ASSETS")) {
    args.insert(args.end(), {"--assets", assets});
  }
  return args;
}

}  // namespace proof
