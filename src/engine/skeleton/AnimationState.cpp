/*
 * Plays skeleton animations on tracks, crossfading from one entry to the next, and reports
 * progress through queued notifications. Setting or queuing an animation takes a recycled entry
 * and links it behind the track's current one. Once a frame, update moves the clocks, starts
 * queued entries and ends finished mixes; apply then poses the skeleton, oldest mix first, and
 * collects keyed events and completions. Run one update before each apply: only update moves
 * trackLast, so a second apply would report the same stretch of keys again. State changes only
 * queue their notifications, and drain delivers them once the tracks are consistent, so callbacks
 * may change tracks.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace fe {

namespace {
// More loops than this in one step fire one completion and no keyed events.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

// With animationStart 0.5 and animationEnd 2.5, a looping trackTime of 5 gives fmod(5, 2) = 1,
// hence 1.5. fmod keeps the sign, so -0.5 is first lifted to 1.5 and gives 2. A loop of zero
// length returns early because fmod by 0 is NaN.
float TrackEntry::animationTime() const {
  if (loop) {
    float duration = animationEnd - animationStart;
    if (duration == 0) return animationStart;
    float t = std::fmod(trackTime, duration);
    if (t < 0) t += duration;
    return t + animationStart;
  }
  return std::clamp(trackTime + animationStart, animationStart, animationEnd);
}

// propertyMarks_ holds eight rows, one per timeline kind, each wide enough for any bone or slot
// index. 30 bones and 40 slots give a stride of 40 and 320 marks. The minimum of 1 leaves a cell
// for target 0 in an empty skeleton.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  size_t stride = std::max<size_t>({data_->bones.size(), data_->slots.size(), 1});
  propertyMarks_.resize(stride * 8);
  queue_.reserve(32);
}

// Entries go with pool_; no End or Dispose is delivered for those still playing or queued.
AnimationState::~AnimationState() = default;

// Grows the table on demand. The track must not be negative, which the public callers check first,
// and the reference is good only until the table is next resized.
TrackEntry*& AnimationState::trackSlot(int track) {
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1, nullptr);
  return tracks_[track];
}

// Checks the range because drain can ask about a track after clearTracks has emptied the table.
TrackEntry* AnimationState::getCurrent(int track) const {
  return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void AnimationState::setMix(std::string_view from, std::string_view to, float duration) {
  const SkeletonAnimation* a = data_->findAnimation(from);
  const SkeletonAnimation* b = data_->findAnimation(to);
  if (a && b) setMix(a, b, duration);
}

// A pair is directed: from A to B and from B to A are separate mixes. Setting a pair again
// overwrites it, so getMix finds at most one match.
void AnimationState::setMix(const SkeletonAnimation* from, const SkeletonAnimation* to,
                            float duration) {
  for (Mix& m : mixes_) {
    if (m.from == from && m.to == to) {
      m.duration = duration;
      return;
    }
  }
  mixes_.push_back({from, to, duration});
}

float AnimationState::getMix(const SkeletonAnimation* from, const SkeletonAnimation* to) const {
  for (const Mix& m : mixes_) {
    if (m.from == from && m.to == to) return m.duration;
  }
  return defaultMix;
}

// A recycled entry still carries its last use, so every field is set again here. The pool is a
// deque because growing it at the end leaves existing entry pointers valid. The mix duration is
// read now, so a later setMix does not alter entries already made.
TrackEntry* AnimationState::newEntry(int track, const SkeletonAnimation* animation, bool loop,
                                     const TrackEntry* last) {
  TrackEntry* entry;
  if (free_.empty()) {
    entry = &pool_.emplace_back();
  } else {
    entry = free_.back();
    free_.pop_back();
  }
  entry->animation_ = animation;
  entry->trackIndex_ = track;
  entry->next_ = entry->mixingFrom_ = entry->mixingTo_ = nullptr;
  entry->loop = loop;
  entry->delay = 0;
  entry->trackTime = 0;
  entry->trackLast = entry->nextTrackLast = -1;
  entry->trackEnd = FLT_MAX;
  entry->timeScale = 1;
  entry->alpha = 1;
  entry->interruptAlpha = 1;
  entry->mixTime = 0;
  entry->mixDuration = last ? getMix(last->animation_, animation) : 0;
  entry->animationStart = 0;
  entry->animationEnd = animation->duration();
  entry->attachmentThreshold = entry->drawOrderThreshold = 0;
  entry->listener = nullptr;
  entry->modes_.clear();
  return entry;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
  return setAnimation(track, data_->findAnimation(name), loop);
}

TrackEntry* AnimationState::setAnimation(int track, const SkeletonAnimation* animation, bool loop) {
  if (!animation || track < 0) return nullptr;
  bool interrupt = true;
  TrackEntry* current = trackSlot(track);
  if (current) {
    // nextTrackLast stays at -1 until the first apply.
    if (current->nextTrackLast < 0) {
      // Never applied: there is nothing to mix from, so drop it.
      tracks_[track] = current->mixingFrom_;
      notify(current, TrackEvent::Interrupt);
      notify(current, TrackEvent::End);
      disposeNext(current);
      current = current->mixingFrom_;
      // The entry now underneath was already told of its interruption when the dropped one
      // replaced it.
      interrupt = false;
    } else {
      disposeNext(current);
    }
  }
  TrackEntry* entry = newEntry(track, animation, loop, current);
  setCurrent(track, entry, interrupt);
  drain();
  return entry;
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
  return addAnimation(track, data_->findAnimation(name), loop, delay);
}

// The delay is measured on the previous entry's track time, not from the moment of the call, since
// update compares it with that entry's trackLast.
TrackEntry* AnimationState::addAnimation(int track, const SkeletonAnimation* animation, bool loop,
                                         float delay) {
  if (!animation || track < 0) return nullptr;
  TrackEntry* last = trackSlot(track);
  while (last && last->next_) last = last->next_;
  TrackEntry* entry = newEntry(track, animation, loop, last);
  if (!last) {
    setCurrent(track, entry, true);
    drain();
  } else {
    last->next_ = entry;
    if (delay <= 0) {
      float duration = last->animationEnd - last->animationStart;
      if (duration != 0) {
        // A 2 s loop at track time 5 next ends at 2 * (1 + 2) = 6. With a 0.2 s mix the new entry
        // starts at 5.8, so the mix finishes as the loop ends. A one-shot uses its length, or the
        // present time if that has passed.
        if (last->loop)
          delay += duration * (1 + std::floor(std::max(0.f, last->trackTime) / duration));
        else
          delay += std::max(duration, last->trackTime);
        delay -= getMix(last->animation_, animation);
      } else {
        delay = last->trackTime;
      }
    }
  }
  entry->delay = delay;
  return entry;
}

// The old entry stays linked through mixingFrom_ and keeps posing while it fades. If it was itself
// 0.1 s into a 0.4 s mix, the new entry's interruptAlpha becomes 0.25, which applyMixingFrom uses
// to scale the old entry's alpha.
void AnimationState::setCurrent(int track, TrackEntry* entry, bool interrupt) {
  TrackEntry* from = trackSlot(track);
  tracks_[track] = entry;
  if (from) {
    if (interrupt) notify(from, TrackEvent::Interrupt);
    entry->mixingFrom_ = from;
    from->mixingTo_ = entry;
    entry->mixTime = 0;
    // A mix cut short leaves the old pose only partly shown.
    if (from->mixingFrom_ && from->mixDuration > 0)
      entry->interruptAlpha *= std::min(1.f, from->mixTime / from->mixDuration);
  }
  notify(entry, TrackEvent::Start);
}

// Drops everything queued behind the entry. The walk can still follow next_ because notify only
// queues; entries are recycled later, in drain.
void AnimationState::disposeNext(TrackEntry* entry) {
  for (TrackEntry* next = entry->next_; next; next = next->next_) notify(next, TrackEvent::Dispose);
  entry->next_ = nullptr;
}

// Ends the current entry and the whole chain mixing out beneath it. The slot is emptied before
// delivery, so an animation set by a callback is kept.
void AnimationState::clearTrack(int track) {
  TrackEntry* current = getCurrent(track);
  if (!current) return;
  notify(current, TrackEvent::End);
  disposeNext(current);
  for (TrackEntry* entry = current; TrackEntry* from = entry->mixingFrom_; entry = from) {
    notify(from, TrackEvent::End);
    entry->mixingFrom_ = nullptr;
    from->mixingTo_ = nullptr;
  }
  tracks_[track] = nullptr;
  drain();
}

void AnimationState::clearTracks() {
  bool wasDraining = draining_;
  // Holds back delivery while the loop runs: a callback starting an animation halfway through
  // would have it wiped by the clear below. Restoring the old flag leaves delivery to the outer
  // pass when called from a callback.
  draining_ = true;
  for (int i = 0; i < trackCount(); ++i) clearTrack(i);
  tracks_.clear();
  draining_ = wasDraining;
  drain();
}

void AnimationState::update(float delta) {
  delta *= timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntry* current = tracks_[i];
    if (!current) continue;
    // Takes over the time of the last apply, which becomes the start of the stretch fireKeys
    // examines next.
    current->trackLast = current->nextTrackLast;
    float currentDelta = delta * current->timeScale;
    if (current->delay > 0) {
      current->delay -= std::fabs(currentDelta);
      if (current->delay > 0) continue;
      // Only the time left after the delay is played: a delay of 0.1 and a step of 0.25 leave
      // 0.15.
      currentDelta = -current->delay;
      current->delay = 0;
    }
    if (TrackEntry* next = current->next_) {
      // The overshoot goes to the next entry so no time is lost. At time scales of 1, a trackLast
      // of 1.05, a delay of 1 and a step of 0.016 start it at 0.05 + 0.016 = 0.066.
      float nextTime = current->trackLast - next->delay;
      if (nextTime >= 0) {
        next->delay = 0;
        next->trackTime +=
            current->timeScale == 0 ? 0 : (nextTime / current->timeScale + delta) * next->timeScale;
        current->trackTime += currentDelta;
        setCurrent(static_cast<int>(i), next, true);
        // The continue below skips updateMixingFrom, so the mixes in the chain are advanced here.
        for (TrackEntry* e = next; e->mixingFrom_; e = e->mixingFrom_)
          e->mixTime += std::fabs(delta);
        continue;
      }
    } else if (current->trackLast >= current->trackEnd && !current->mixingFrom_) {
      // Going by trackLast means the end time has been through apply, which uses a mix of 0 there,
      // before the entry leaves.
      tracks_[i] = nullptr;
      notify(current, TrackEvent::End);
      continue;
    }
    if (current->mixingFrom_ && updateMixingFrom(current, delta)) {
      TrackEntry* from = current->mixingFrom_;
      current->mixingFrom_ = nullptr;
      if (from) from->mixingTo_ = nullptr;
      for (; from; from = from->mixingFrom_) notify(from, TrackEvent::End);
    }
    current->trackTime += currentDelta;
  }
  drain();
}

// Works from the oldest mix upwards and returns true once nothing is left mixing beneath `to`. A
// finished `from` is cut out of the chain and ended; otherwise its clock and the mix both advance.
bool AnimationState::updateMixingFrom(TrackEntry* to, float delta) {
  TrackEntry* from = to->mixingFrom_;
  if (!from) return true;
  bool finished = updateMixingFrom(from, delta);
  from->trackLast = from->nextTrackLast;
  // mixTime > 0 makes sure the outgoing entry was applied at least once.
  if (to->mixTime > 0 && to->mixTime >= to->mixDuration) {
    // An older mix still running is joined directly to `to`, whose own mix time has already run
    // out, so that entry is ended by a following update.
    to->mixingFrom_ = from->mixingFrom_;
    if (from->mixingFrom_) from->mixingFrom_->mixingTo_ = to;
    // The factor belongs to the link with the entry underneath, and that link has just passed from
    // `from` to `to`.
    to->interruptAlpha = from->interruptAlpha;
    modesStale_ = true;
    notify(from, TrackEvent::End);
    return finished;
  }
  from->trackTime += delta * from->timeScale;
  to->mixTime += std::fabs(delta);
  return false;
}

// Recomputes stale modes first, because a callback may have changed tracks after drain last did
// so. Only current entries go through fireKeys; those mixing out pose without events or
// completions.
void AnimationState::apply(Skeleton& skeleton) {
  if (modesStale_) computeModes();
  for (size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntry* current = tracks_[i];
    if (!current || current->delay > 0) continue;
    MixBlend blend = i == 0 ? MixBlend::First : MixBlend::Replace;
    float mix = current->alpha;
    if (current->mixingFrom_)
      mix *= applyMixingFrom(current, skeleton, blend);
    else if (current->trackTime >= current->trackEnd && !current->next_)
      mix = 0;
    float time = current->animationTime();
    const auto& timelines = current->animation_->timelines();
    // On the lowest track at full mix nothing lies beneath to blend with, so the per-timeline
    // modes are not consulted.
    bool everyTimelineAlike = i == 0 && mix == 1;
    for (size_t k = 0; k < timelines.size(); ++k) {
      MixBlend timelineBlend = blend;
      if (!everyTimelineAlike && current->modes_[k] != TrackEntry::Mode::Subsequent)
        timelineBlend = MixBlend::Setup;
      timelines[k]->apply(skeleton, time, mix, timelineBlend, false);
    }
    fireKeys(*current);
    current->nextTrackLast = current->trackTime;
  }
  drain();
}

// Poses the outgoing chain, oldest first, and returns how far `to` has mixed in, for the caller to
// scale its own alpha. The nested result is dropped because interruptAlpha already holds that
// fraction from the moment of interruption.
float AnimationState::applyMixingFrom(TrackEntry* to, Skeleton& skeleton, MixBlend blend) {
  TrackEntry* from = to->mixingFrom_;
  if (from->mixingFrom_) applyMixingFrom(from, skeleton, blend);
  float mix;
  // Avoids dividing by zero. With a mix of 1 alphaMix is 0, so on the lowest track the values not
  // held are applied at zero strength from the setup pose.
  if (to->mixDuration == 0) {
    mix = 1;
    if (blend == MixBlend::First) blend = MixBlend::Setup;
  } else {
    mix = std::min(1.f, to->mixTime / to->mixDuration);
  }
  // At the default threshold of 0 this is false for any mix from 0 up, so outgoing attachment keys
  // stop at once.
  bool attachments = mix < from->attachmentThreshold;
  bool drawOrder = mix < from->drawOrderThreshold;
  float alphaHold = from->alpha * to->interruptAlpha;
  // At 0.1 s of a 0.4 s mix, with both alphas 1, fading values get 0.75 and held ones stay at 1.
  // If held values faded too, two equal poses would sag towards the setup pose midway: with linear
  // blending, 10 over a setup of 0 would show 7.5 at half mix.
  float alphaMix = alphaHold * (1 - mix);
  float time = from->animationTime();
  const auto& timelines = from->animation_->timelines();
  for (size_t k = 0; k < timelines.size(); ++k) {
    const SkeletonTimeline& t = *timelines[k];
    if (t.kind() == SkeletonTimeline::Kind::Attachment && !attachments) continue;
    if (t.kind() == SkeletonTimeline::Kind::DrawOrder && !drawOrder) continue;
    switch (from->modes_[k]) {
      case TrackEntry::Mode::Subsequent:
        t.apply(skeleton, time, alphaMix, blend, true);
        break;
      case TrackEntry::Mode::First:
        t.apply(skeleton, time, alphaMix, MixBlend::Setup, true);
        break;
      case TrackEntry::Mode::Hold:
        t.apply(skeleton, time, alphaHold, MixBlend::Setup, true);
        break;
    }
  }
  from->nextTrackLast = from->trackTime;
  return mix;
}

// Fires the event keys passed since the last apply, and a completion at each end of a play.
// Played backwards, only completions fire: at the start of a one-shot, at each loop boundary.
void AnimationState::fireKeys(TrackEntry& entry) {
  float last = entry.trackLast, now = entry.trackTime;
  float duration = entry.animationEnd - entry.animationStart;
  const SkeletonEventTimeline* events = entry.animation_->eventTimeline();
  // Turns track time into animation time. With animationStart 0.5 and a loop starting at track
  // time 2, the stretch 2.1 to 2.3 becomes 0.6 to 0.8.
  auto fire = [&](float offset, float after, float upTo, int loops) {
    if (!events) return;
    events->forEachBetween(
        after - offset + entry.animationStart, upTo - offset + entry.animationStart,
        [&](const SkeletonEvent& e) { notify(&entry, TrackEvent::Event, &e, loops); });
  };
  if (now < last) {
    if (!entry.loop || duration <= 0) {
      if (last > 0 && now <= 0) notify(&entry, TrackEvent::Complete, nullptr, 1);
      return;
    }
    // Counts loop boundaries from `now` up to but not including `last`, so landing on one counts
    // and leaving it does not. For a 2 s loop going from 4.5 to 3.5, the values are 2 and 3: one
    // crossing, at 4.
    float first = std::ceil(now / duration), end = std::ceil(last / duration);
    int crossings = static_cast<int>(std::min<float>(end - first, kMaxLoopsPerStep));
    for (int k = 0; k < crossings; ++k)
      notify(&entry, TrackEvent::Complete, nullptr, static_cast<int>(std::fabs(first + k)) + 1);
    return;
  }
  // Completes only in the step that reaches the end. Zero-length loops come here too, which keeps
  // the divisions below from dividing by zero.
  if (!entry.loop || duration <= 0) {
    fire(0, last, std::min(now, duration), 0);
    if (last < duration && duration <= now) notify(&entry, TrackEvent::Complete, nullptr, 1);
    return;
  }
  // `last` is -1 before the first apply, so it is raised to 0 to find the loop, while fire gets it
  // unraised so that a key at 0 lies inside the stretch. For a 2 s loop going from 1.5 to 4.5,
  // loops 0 to 2 are visited and two completions fire, with counts 1 and 2.
  float firstLoop = std::floor(std::max(last, 0.f) / duration);
  float lastLoop = std::floor(now / duration);
  // Keeps a long seek from flooding the queue. The single completion carries the total: 1200 for a
  // 0.5 s loop at 600 s.
  if (lastLoop - firstLoop > kMaxLoopsPerStep) {
    notify(&entry, TrackEvent::Complete, nullptr, static_cast<int>(lastLoop));
    return;
  }
  for (float k = firstLoop; k <= lastLoop; ++k) {
    float start = k * duration, end = start + duration;
    // Keys at the very end of a loop fire with it; the next loop's keys at 0 fire after it.
    fire(start, last, std::min(now, end), static_cast<int>(k));
    if (last < end && end <= now)
      notify(&entry, TrackEvent::Complete, nullptr, static_cast<int>(k) + 1);
  }
}

// The marks are shared by all tracks, so a value keyed on a lower track counts as taken for those
// above. Each track is walked down to its oldest mix and back up through mixingTo_, which must be
// null on the current entry for the walk to end.
void AnimationState::computeModes() {
  modesStale_ = false;
  std::fill(propertyMarks_.begin(), propertyMarks_.end(), 0);
  for (TrackEntry* entry : tracks_) {
    if (!entry) continue;
    while (entry->mixingFrom_) entry = entry->mixingFrom_;
    for (; entry; entry = entry->mixingTo_) computeModes(*entry);
  }
}

// The first entry, counting from the lowest track and the oldest mix, to key a value poses it
// from the setup pose; later ones blend over what is there. An outgoing entry holds values that
// the incoming one keys too, so that the mix runs between the two poses.
void AnimationState::computeModes(TrackEntry& entry) {
  const TrackEntry* to = entry.mixingTo_;
  const auto& timelines = entry.animation_->timelines();
  size_t stride = propertyMarks_.size() / 8;
  entry.modes_.resize(timelines.size());
  for (size_t k = 0; k < timelines.size(); ++k) {
    const SkeletonTimeline& t = *timelines[k];
    // Uses the constructor's layout: with a stride of 40, kind 2 on target 5 is mark 85. A target
    // must stay below the stride or it would land in another kind's row.
    uint8_t& mark = propertyMarks_[static_cast<size_t>(t.kind()) * stride + t.target()];
    if (t.kind() == SkeletonTimeline::Kind::Event) {
      entry.modes_[k] = TrackEntry::Mode::First;
    } else if (mark) {
      entry.modes_[k] = TrackEntry::Mode::Subsequent;
    } else {
      mark = 1;
      // Attachment and draw-order keys are never held; the thresholds in applyMixingFrom decide
      // how long they last. The current entry has no `to`, so it holds nothing.
      bool held = to && t.kind() != SkeletonTimeline::Kind::Attachment &&
                  t.kind() != SkeletonTimeline::Kind::DrawOrder &&
                  to->animation_->hasTimeline(t.propertyId());
      entry.modes_[k] = held ? TrackEntry::Mode::Hold : TrackEntry::Mode::First;
    }
  }
}

// Only records; nothing is called until drain. The event is kept by address and must live until
// then. Start and End change which entries pose, so they make the modes stale.
void AnimationState::notify(TrackEntry* entry, TrackEvent type, const SkeletonEvent* event,
                            int loopCount) {
  if (type == TrackEvent::Start || type == TrackEvent::End) modesStale_ = true;
  queue_.push_back({entry, type, event, loopCount});
}

// A nested call returns at once, leaving its notifications to the pass already running, so
// callbacks never nest through here.
void AnimationState::drain() {
  if (draining_) return;
  draining_ = true;
  if (modesStale_) computeModes();
  // Callbacks may queue more; they are delivered in this same pass.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // Copied, because a callback that queues more can reallocate the queue.
    Notification n = queue_[i];
    TrackEntry* entry = n.entry;
    // A completion counts only while the entry is still what its track plays.
    if (n.type == TrackEvent::Complete && getCurrent(entry->trackIndex_) != entry) continue;
    auto deliver = [&](TrackEvent type) {
      // Moved out while running, so that a callback may replace the listener.
      if (entry->listener) {
        TrackEntry::Listener own = std::move(entry->listener);
        entry->listener = nullptr;
        own(*entry, type, n.event, n.loopCount);
        if (!entry->listener) entry->listener = std::move(own);
      }
      if (listener) {
        TrackEntry::Listener shared = std::move(listener);
        listener = nullptr;
        shared(*entry, type, n.event, n.loopCount);
        if (!listener) listener = std::move(shared);
      }
    };
    deliver(n.type);
    // End brings its own Dispose, so code that queues End must not queue Dispose for the same
    // entry, or it would enter free_ twice.
    if (n.type == TrackEvent::End) deliver(TrackEvent::Dispose);
    if (n.type == TrackEvent::End || n.type == TrackEvent::Dispose) {
      // From here newEntry may hand out the same pointer for another animation. Clearing the
      // listener also releases whatever it captured.
      entry->listener = nullptr;
      entry->animation_ = nullptr;
      free_.push_back(entry);
    }
  }
  queue_.clear();
  draining_ = false;
}

}  // namespace fe
