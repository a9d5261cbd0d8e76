/*
 * Passes word lists to the command-line parser and checks the outcome it picks (run, exit well or
 * exit with an error), the options it fills and the text it returns. parse() stands between the
 * tests and the parser and builds the argument array; the size rules are also tested directly
 * through parseSize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/Options.h"

namespace fe::desktop {
namespace {

CommandLine parse(std::vector<std::string> words) {
  // The program name takes the first place, as in a real argv.
  words.insert(words.begin(), "fennory");
  std::vector<const char*> argv;
  // Pointers are taken only after the insert, which may move the strings. No null pointer follows
  // the last one, so the parser has to go by the count.
  for (const auto& w : words) argv.push_back(w.c_str());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, ReadsEveryOption) {
  // Covers both spellings of a value: as the next word and after an equals sign.
  CommandLine c = parse({"--fullscreen", "--size", "1024x768", "--save-dir", "/tmp/s",
                         "--assets=/tmp/a", "--verbose"});
  ASSERT_EQ(c.outcome, CommandLine::Outcome::Run) << c.text;
  EXPECT_TRUE(c.options.fullscreen);
  EXPECT_EQ(c.options.width, 1024);
  EXPECT_EQ(c.options.height, 768);
  EXPECT_EQ(c.options.saveDir, "/tmp/s");
  EXPECT_EQ(c.options.assetsDir, "/tmp/a");
  EXPECT_TRUE(c.options.verbose);

  CommandLine plain = parse({});
  ASSERT_EQ(plain.outcome, CommandLine::Outcome::Run);
  // Width 0 stands for no size given.
  EXPECT_EQ(plain.options.width, 0);
  EXPECT_FALSE(plain.options.fullscreen);
}

TEST(Options, HelpAndVersionExitCleanly) {
  CommandLine help = parse({"--help"});
  EXPECT_EQ(help.outcome, CommandLine::Outcome::ExitOk);
  for (const char* option : {"--fullscreen", "--size", "--save-dir", "--assets", "--verbose"}) {
    EXPECT_NE(help.text.find(option), std::string::npos) << option;
  }
  CommandLine version = parse({"--version"});
  EXPECT_EQ(version.outcome, CommandLine::Outcome::ExitOk);
  // rfind with position 0 matches only at the very start, so this is a starts-with check.
  EXPECT_EQ(version.text.rfind("fennory ", 0), 0u) << version.text;
}

TEST(Options, WrongInputGivesOneLine) {
  const std::vector<std::vector<std::string>> wrong = {
      {"--bogus"},
      {"--size", "12"},
      {"--size", "100x"},
      {"--size", "x100"},
      {"--size", "0x0"},
      {"--size", "9x9"},
      {"--size", "99999x100"},
      {"--size", "axb"},
      {"--size"},
      {"--save-dir", ""},
      {"stray"},
      {"--verbose=maybe"},
  };
  for (const auto& words : wrong) {
    CommandLine c = parse(words);
    std::string shown = words[0] + (words.size() > 1 ? " " + words[1] : "");
    EXPECT_EQ(c.outcome, CommandLine::Outcome::ExitError) << shown;
    EXPECT_EQ(c.text.rfind("fennory: ", 0), 0u) << c.text;
    // Not even a closing newline is allowed in the text.
    EXPECT_EQ(c.text.find('\n'), std::string::npos) << c.text;
  }
}

TEST(Options, SizesWithinLimits) {
  int w = 0, h = 0;
  EXPECT_TRUE(parseSize("64x16384", w, h));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 16384);
  // A capital X separates the sides too.
  EXPECT_TRUE(parseSize("800X600", w, h));
  // 64 is the smallest width, so 63 is already refused.
  EXPECT_FALSE(parseSize("63x100", w, h));
  EXPECT_FALSE(parseSize("100x100x100", w, h));
  EXPECT_FALSE(parseSize("-100x100", w, h));
  // Common number parsers skip leading blanks and accept a sign; parseSize must refuse both.
  EXPECT_FALSE(parseSize(" 100x100", w, h));
}

}  // namespace
}  // namespace fe::desktop
