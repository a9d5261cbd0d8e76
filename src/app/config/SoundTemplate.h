#pragma once

#include <string>

// How a sound key is played: one of its files, chosen by `mode`, with an optional timed stop,
// start delay, loop and volume. Keys are "Group:name" and case-sensitive ("Common" and "common"
// are two groups). The rows are the same in every language.
struct SoundTemplate {
  std::string Key;
  std::string files;                        // asset paths joined by ":"; may be empty
  std::string mode = "NoRepetitionRandom";  // or "Order"; anything else picks at random
  float duration = 0;                       // seconds; above 0 the sound is stopped after it
  float delay = 0;                          // seconds; above 0 the sound starts after it
  bool loop = false;
  std::string exclusive;  // keys joined by ","; while one plays or is paused, this key is refused
  float volume = 1.0f;

  static void InitData();
};
