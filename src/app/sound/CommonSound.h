#pragma once

#include "app/config/SoundTemplate.h"
#include "app/sound/ZQAudioControllerT.h"

namespace Common {

// The game's one keyed sound controller, over the sound table; it serves every scene for the
// whole run.
extern ZQAudioControllerT<SoundTemplate> sound;

// Whether the sound table has a row with exactly this key (it never adds one).
inline bool soundKeyExists(const std::string& key) {
  return ZQAudioControllerT<SoundTemplate>::soundKeyExists(key);
}

}  // namespace Common
