/*
 * Defines the single sound controller that the header declares extern.
 */
#include "app/sound/CommonSound.h"

namespace Common {

ZQAudioControllerT<SoundTemplate> sound;

}  // namespace Common
