#pragma once

#include <string>

// A displayed text by key ("P032:toeat"), read from "configXml/MessageTemplate.xml" or from its
// Chinese or Korean variant, by the display language.
struct MessageTemplate {
  std::string Key;
  std::string Text;

  static void InitData();
  // The file the texts of a language name come from.
  static std::string fileFor(const std::string& languageName);
};
