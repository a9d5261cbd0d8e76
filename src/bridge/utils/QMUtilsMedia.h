#pragma once

#include "bridge/utils/QMUtilsBridge.h"
#include "engine/core/Types.h"

// Vibration, voice recording, local notifications and full-screen movies, over the bridge.
// Engine thread only.
namespace QMUtils {

void playVibrateEffect();
void playUIImpactFeedback(int n);

void talkingStartRecord(float a, float b, float c, bool flag, float d, int tag,
                        const ActionCallback& callback);
void talkingStopRecord();
void talkingStartPlayLast(float x, int tag, const ActionCallback& callback);
void talkingStopPlaying(bool flag);

void clearAllLocalNotifications();
void addLocalNotification(const char* text, float delay, bool flag, const char* extra);

// Plays a movie full screen; `callback` hears when it is over. The rectangles are design
// points and are sent as device pixels.
void playVideo(const char* file, const ActionCallback& callback, const char* skipImage,
               const fe::Rect& skipRect, const fe::Rect& videoRect);

}  // namespace QMUtils
