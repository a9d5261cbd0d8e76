/*
 * Expands a fixed grid of six dogs by five tufts into thirty keyed rows, which do not depend on
 * the language but are still rebuilt after it changes.
 */
#include "app/config/HairMess.h"

#include <cstdio>
#include <memory>

#include "app/config/ConfigDataTemplate.h"

namespace {

struct Tuft {
  int kind;
  float rotation;
};

constexpr int kDogs = 6;
constexpr int kTuftsPerDog = 5;

// By dog (1..6), then by tuft (0..4).
constexpr Tuft kTufts[kDogs][kTuftsPerDog] = {
    {{1, 0}, {2, -115}, {1, -280}, {2, -100}, {1, -300}},
    {{1, -50}, {1, -130}, {1, -280}, {1, -120}, {1, -275}},
    {{1, 0}, {1, -50}, {1, -275}, {1, -130}, {1, -85}},
    {{2, -30}, {2, -100}, {2, 0}, {2, -75}, {2, -260}},
    {{1, -30}, {1, -100}, {1, 0}, {1, -90}, {1, -267}},
    {{1, 0}, {1, -115}, {2, -300}, {1, -90}, {1, -300}},
};

}  // namespace

void hairMess::InitData() {
  if (!ConfigDataTemplate<hairMess>::beginBuild()) return;
  for (int dog = 0; dog < kDogs; ++dog) {
    for (int tuft = 0; tuft < kTuftsPerDog; ++tuft) {
      char key[16];
      // The dog number is shifted to start at 1 while the tuft stays at 0: dog 2, tuft 4 becomes
      // "dog003_004" with kind 1 and rotation -85.
      std::snprintf(key, sizeof key, "dog%03d_%03d", dog + 1, tuft);
      const Tuft& t = kTufts[dog][tuft];
      ConfigDataTemplate<hairMess>::insert(
          std::make_unique<hairMess>(hairMess{key, t.kind, t.rotation}));
    }
  }
}
