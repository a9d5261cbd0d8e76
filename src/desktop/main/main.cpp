/*
 * Parses the command line, then either prints the parser's text and returns 0 or 2, or passes the
 * options and an application factory to the host.
 */
#include <cstdio>

#include "desktop/GameEntry.h"
#include "desktop/Host.h"

int main(int argc, char** argv) {
  using fe::desktop::CommandLine;
  CommandLine line = fe::desktop::parseCommandLine(argc, argv);
  switch (line.outcome) {
    case CommandLine::Outcome::ExitOk:
      // fputs adds no newline.
      std::fputs(line.text.c_str(), stdout);
      return 0;
    case CommandLine::Outcome::ExitError:
      std::fprintf(stderr, "%s\n", line.text.c_str());
      return 2;
    case CommandLine::Outcome::Run:
      break;
  }
  return fe::desktop::runHost(line.options, [] { return createFennoryApplication(); });
}
