#pragma once

#include <string>

// The files of a room prop, read from "configXml/P009PropFile.xml": keyed by page and item in
// three digits joined by "_" ("001_005"), the prop's picture or skeleton, its icon in the prop
// box, and its type ("sprite" for a picture; anything else is a skeleton).
struct P009PropFile {
  std::string Key;
  std::string propFile;
  std::string iconFile;
  std::string type;

  static constexpr const char* kFile = "configXml/P009PropFile.xml";
  static void InitData();
};
