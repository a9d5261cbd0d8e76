/*
 * Turns the arguments into a CommandLine without printing anything or exiting. CLI11 writes
 * straight into result.options through bound references; the window size and empty folder names
 * are checked after parsing. The outcome stays Run unless a help or version request or an error
 * changes it, and `text` then holds what the caller should show.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace fe::desktop {

namespace {
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// Keeps an error message to one line: "a\nb\n" becomes "a b".
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}
}  // namespace

bool parseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  // The whole range must be digits that from_chars can read, so "1024x768x2" fails: the split is
  // at the first x, and reading "768x2" stops before its end. "32x768" fails on the lower bound.
  auto number = [](const char* begin, const char* end, int& out) {
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && out >= kMinSide && out <= kMaxSide;
  };
  const char* s = text.data();
  // The width may already be written when the height fails, so use the outputs only after true.
  return number(s, s + x, width) && number(s + x + 1, s + text.size(), height);
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  HostOptions& o = result.options;
  std::string size;

  CLI::App app("Fennory: look after a puppy, feed it, wash it and play with it.", "fennory");
  app.set_version_flag("--version", "fennory " FENNORY_VERSION);
  app.add_flag("--fullscreen", o.fullscreen, "Fill the whole screen");
  app.add_option("--size", size, "Window size in points, e.g. 1024x768 (default 1363x768)")
      ->type_name("WxH");
  app.add_option("--save-dir", o.saveDir,
                 "Folder for saves (default $XDG_DATA_HOME/fennory, else ~/.local/share/fennory)")
      ->type_name("DIR");
  app.add_option("--assets", o.assetsDir, "Folder of the game's built assets")->type_name("DIR");
  app.add_flag("--verbose", o.verbose, "Log what the game does on the terminal");
  // Not in the help: the save tests' storm of saves (see SaveStorm.h).
  app.add_flag("--save-storm", o.saveStorm)->group("");

  // CLI11 reports through exceptions; they stop here.
  try {
    // The help and version exceptions derive from ParseError, so their handlers must stay ahead of
    // the general one or both requests would end as errors.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.outcome = CommandLine::Outcome::ExitOk;
    result.text = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.outcome = CommandLine::Outcome::ExitOk;
    result.text = "fennory " FENNORY_VERSION "\n";
    return result;
  } catch (const CLI::ParseError& e) {
    result.outcome = CommandLine::Outcome::ExitError;
    result.text = "fennory: " + oneLine(e.what()) + " (see fennory --help)";
    return result;
  }
  if (!size.empty() && !parseSize(size, o.width, o.height)) {
    result.outcome = CommandLine::Outcome::ExitError;
    result.text = "fennory: --size wants WIDTHxHEIGHT, each 64 to 16384, not \"" + size + "\"";
    return result;
  }
  // An omitted option and an empty value both leave "" in the string; count() tells them apart.
  if (app.count("--save-dir") && o.saveDir.empty()) {
    result.outcome = CommandLine::Outcome::ExitError;
    result.text = "fennory: --save-dir wants a folder";
    return result;
  }
  if (app.count("--assets") && o.assetsDir.empty()) {
    result.outcome = CommandLine::Outcome::ExitError;
    result.text = "fennory: --assets wants a folder";
  }
  return result;
}

}  // namespace fe::desktop
