#pragma once

#include <string>

namespace fe::desktop {

// The device frame when no size is given: the design size of the game.
constexpr int kDefaultWidth = 1363;
constexpr int kDefaultHeight = 768;

// What the command line asked for.
struct HostOptions {
  bool fullscreen = false;
  // The device frame in window points; 0 when not given (the default size, or the whole screen
  // in full-screen mode).
  int width = 0, height = 0;
  std::string saveDir;    // "" for the default save folder
  std::string assetsDir;  // "" to look next to the binary and in the install prefix
  bool verbose = false;
  // Hidden, for the save tests: saves settings and a picture on every turn of the loop.
  bool saveStorm = false;
};

struct CommandLine {
  enum class Outcome {
    Run,       // start the game with `options`
    ExitOk,    // --help or --version: print `text` on stdout, exit 0
    ExitError  // a wrong option: print `text` (one line) on stderr, exit non-zero
  };
  Outcome outcome = Outcome::Run;
  HostOptions options;
  std::string text;
};

// Reads fennory [--fullscreen] [--size WxH] [--save-dir DIR] [--assets DIR] [--verbose]
// [--help] [--version].
CommandLine parseCommandLine(int argc, const char* const* argv);

// "1024x768" -> 1024, 768; false for anything else, or a side outside 64..16384.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace fe::desktop
