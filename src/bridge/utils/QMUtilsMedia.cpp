/*
 * Sends vibration, voice recording, notification and movie requests to the host as an action
 * number with a formatted text. One-way requests use send; recording, playback and movies go
 * through callaction_void_callback so that the caller's callback can be answered.
 */
#include "bridge/utils/QMUtilsMedia.h"

#include "bridge/host/ActionIds.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/ServiceText.h"

namespace {

using namespace fe::bridge;
namespace action = fe::bridge::action;

constexpr int kVideoTag = 0;
// Handed to the x and y conversions only; widths and heights are converted without an alignment.
constexpr int kScreenAlignment = 1;

void send(int id, const std::string& text = "") {
  QMUtils::callaction_void(id, text.c_str());
}

std::string deviceRect(const fe::Rect& r) {
  // Gives "x,y,w,h" in whole device pixels. The commas stay inside one rectangle, so playVideo can
  // part its rectangles with "|".
  return format("%d,%d,%d,%d", design2RuntimeX(r.origin.x, kScreenAlignment),
                design2RuntimeY(r.origin.y, kScreenAlignment), design2RuntimeW(r.size.width),
                design2RuntimeH(r.size.height));
}

}  // namespace

namespace QMUtils {

void playVibrateEffect() {
  send(action::kVibrate);
}

void playUIImpactFeedback(int n) {
  send(action::kImpactFeedback, std::to_string(n));
}

void talkingStartRecord(float a, float b, float c, bool on, float d, int tag,
                        const ActionCallback& callback) {
  // Floats are written with six decimals and the flag as a single character: 0.5, 1, 2, true, 3
  // gives "0.500000,1.000000,2.000000,1,3.000000".
  std::string text = format("%f,%f,%f,%c,%f", a, b, c, on ? '1' : '0', d);
  callaction_void_callback(action::kStartRecording, tag, text.c_str(), callback);
}

void talkingStopRecord() {
  send(action::kStopRecording);
}

void talkingStartPlayLast(float x, int tag, const ActionCallback& callback) {
  callaction_void_callback(action::kPlayRecording, tag, format("%f", x).c_str(), callback);
}

void talkingStopPlaying(bool on) {
  send(action::kStopPlaying, flag(on));
}

void clearAllLocalNotifications() {
  send(action::kClearNotifications);
}

void addLocalNotification(const char* text, float delay, bool on, const char* extra) {
  // Four fields are sent in every case: "Hi", 60, true and a null extra give "Hi|60.000000|1|".
  send(action::kAddNotification,
       join({orEmpty(text), format("%f", delay), flag(on), orEmpty(extra)}, "|"));
}

void playVideo(const char* file, const ActionCallback& callback, const char* skipImage,
               const fe::Rect& skipRect, const fe::Rect& videoRect) {
  // A null skip image leaves its field empty, and its rectangle is still sent, so the movie
  // rectangle stays fourth.
  std::string text =
      join({orEmpty(file), orEmpty(skipImage), deviceRect(skipRect), deviceRect(videoRect)}, "|");
  callaction_void_callback(action::kPlayVideo, kVideoTag, text.c_str(), callback);
}

}  // namespace QMUtils
