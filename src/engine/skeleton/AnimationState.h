#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

namespace fe {

class AnimationState;
class Skeleton;

enum class TrackEvent { Start, Interrupt, End, Complete, Dispose, Event };

// An animation playing, or queued, on one track. Entries belong to the state and stay valid
// until their Dispose notification has been delivered.
class TrackEntry {
 public:
  // `event` is set for TrackEvent::Event only. `loopCount` is the number of whole plays so far.
  using Listener = std::function<void(TrackEntry& entry, TrackEvent type,
                                      const SkeletonEvent* event, int loopCount)>;

  const SkeletonAnimation& animation() const { return *animation_; }
  int trackIndex() const { return trackIndex_; }
  TrackEntry* next() const { return next_; }
  TrackEntry* mixingFrom() const { return mixingFrom_; }
  TrackEntry* mixingTo() const { return mixingTo_; }
  // The time within the animation: wrapped for a loop, held at the ends otherwise.
  float animationTime() const;
  bool isComplete() const { return trackTime >= animationEnd - animationStart; }

  bool loop = false;
  // Seconds before the entry starts playing once it is current.
  float delay = 0;
  // Seconds played, scaled by the time scales; may be set to seek.
  float trackTime = 0;
  // Track time at which the entry ends and leaves the track.
  float trackEnd = 0;
  float timeScale = 1;
  float alpha = 1;
  float mixTime = 0;
  float mixDuration = 0;
  float animationStart = 0, animationEnd = 0;
  // While this entry mixes out, its attachment and draw-order keys still apply below these mix
  // fractions.
  float attachmentThreshold = 0, drawOrderThreshold = 0;
  Listener listener;

 private:
  friend class AnimationState;
  enum class Mode : uint8_t { First, Subsequent, Hold };

  const SkeletonAnimation* animation_ = nullptr;
  int trackIndex_ = 0;
  TrackEntry* next_ = nullptr;
  TrackEntry* mixingFrom_ = nullptr;
  TrackEntry* mixingTo_ = nullptr;
  float trackLast = -1, nextTrackLast = -1;
  float interruptAlpha = 1;
  std::vector<Mode> modes_;
};

// Plays animations on numbered tracks over one skeleton; higher tracks pose over lower ones.
// Listeners may set, add and clear animations from inside their callbacks: notifications
// queue up and are delivered after the state has finished changing.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Advances every track by `delta` seconds times the time scales; starts queued entries, ends
  // finished mixes and delivers the notifications.
  void update(float delta);
  // Poses the skeleton from the tracks and fires the keyed events and completions. Does not
  // update world transforms.
  void apply(Skeleton& skeleton);

  // Replaces what plays on the track; null, changing nothing, for an unknown animation. The
  // replaced entry is interrupted and mixes out over the mix duration.
  TrackEntry* setAnimation(int track, std::string_view name, bool loop);
  TrackEntry* setAnimation(int track, const SkeletonAnimation* animation, bool loop);
  // Queues after the track's last entry. A delay of 0 or less starts it at the end of the
  // current loop (less the mix duration); plus the delay when negative. On an empty track it
  // starts at once (after a positive delay).
  TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntry* addAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay);
  // Removes the track's entries, leaving the pose as it is.
  void clearTrack(int track);
  void clearTracks();

  TrackEntry* getCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Mix durations, in seconds, for switching from one animation to another.
  void setMix(std::string_view from, std::string_view to, float duration);
  void setMix(const SkeletonAnimation* from, const SkeletonAnimation* to, float duration);
  float getMix(const SkeletonAnimation* from, const SkeletonAnimation* to) const;
  float defaultMix = 0;

  float timeScale = 1;
  // Hears every entry's notifications, after the entry's own listener.
  TrackEntry::Listener listener;

  const SkeletonData& data() const { return *data_; }

 private:
  struct Notification {
    TrackEntry* entry;
    TrackEvent type;
    const SkeletonEvent* event;
    int loopCount;
  };
  struct Mix {
    const SkeletonAnimation* from;
    const SkeletonAnimation* to;
    float duration;
  };

  TrackEntry* newEntry(int track, const SkeletonAnimation* animation, bool loop,
                       const TrackEntry* last);
  TrackEntry*& trackSlot(int track);
  void setCurrent(int track, TrackEntry* entry, bool interrupt);
  void disposeNext(TrackEntry* entry);
  bool updateMixingFrom(TrackEntry* to, float delta);
  float applyMixingFrom(TrackEntry* to, Skeleton& skeleton, MixBlend blend);
  void fireKeys(TrackEntry& entry);
  void computeModes();
  void computeModes(TrackEntry& entry);
  void notify(TrackEntry* entry, TrackEvent type, const SkeletonEvent* event = nullptr,
              int loopCount = 0);
  void drain();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntry*> tracks_;
  std::vector<Mix> mixes_;
  std::vector<Notification> queue_;
  std::deque<TrackEntry> pool_;
  std::vector<TrackEntry*> free_;
  std::vector<uint8_t> propertyMarks_;
  bool draining_ = false;
  bool modesStale_ = false;
};

}  // namespace fe
