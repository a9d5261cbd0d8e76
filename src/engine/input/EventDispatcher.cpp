/*
 * Keeps one retained list of listeners and runs their callbacks for touches, keys and named
 * events. A dispatch takes a sorted, retained copy of the active listeners of one kind from
 * ordered(), tests each again just before calling it, and releases the copy at the end. Removing
 * sets flags; compact() drops the marked entries once the dispatching_ depth counter shows that no
 * dispatch is running. Touches go finger by finger through the one-by-one listeners, and what is
 * left goes to the all-at-once listeners together.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace fe {

namespace {

// Numbers nodes in drawing order: negative-z children, the node, then the rest.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
  // The loop below stops at the first child with z 0 or above, so the negative ones must already
  // stand in front.
  node->sortAllChildren();
  const auto& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    numberInDrawOrder(children[i], order, next);
  }
  order[node] = next++;
  for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  for (EventListener* l : listeners_) l->release();
}

void EventDispatcher::add(EventListener* listener) {
  if (!listener || listener->registered_) return;
  // One reference per list entry, given back by compact() or the destructor.
  listener->retain();
  listener->registered_ = true;
  listener->removed_ = false;
  listener->arrival_ = arrival_++;
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener) return;
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority == 0 ? 1 : priority;
  add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom*)> fn) {
  auto* l = EventListenerCustom::create(name, std::move(fn));
  addEventListenerWithFixedPriority(l, 1);
  return l;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // From here isActive() refuses the listener, so a dispatch already under way passes over it even
  // though its entry may still be in the list.
  listener->registered_ = false;
  listener->removed_ = true;
  listener->node_ = nullptr;
  compact();
}

void EventDispatcher::removeEventListenersForNode(Node* node) {
  for (EventListener* l : listeners_) {
    if (l->node_ == node && !l->removed_) {
      l->registered_ = false;
      l->removed_ = true;
      l->node_ = nullptr;
    }
  }
  compact();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
  for (EventListener* l : listeners_) {
    if (l->kind_ == EventListener::Kind::Custom &&
        static_cast<EventListenerCustom*>(l)->getEventName() == name) {
      l->registered_ = false;
      l->removed_ = true;
    }
  }
  compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (EventListener* l : listeners_) {
    l->registered_ = false;
    l->removed_ = true;
  }
  compact();
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
  // Listeners tied to a node are ranked by drawing order instead. A new priority counts from the
  // next ordered() call.
  if (!listener || listener->node_) return;
  listener->fixedPriority_ = fixedPriority == 0 ? 1 : fixedPriority;
}

size_t EventDispatcher::listenerCount() const {
  return std::count_if(listeners_.begin(), listeners_.end(),
                       [](const EventListener* l) { return !l->removed_; });
}

// Inside a dispatch it does nothing; the outermost dispatch calls it again after its counter is
// back at 0.
void EventDispatcher::compact() {
  if (dispatching_) return;
  std::vector<EventListener*> dead;
  for (EventListener* l : listeners_) {
    if (l->removed_) dead.push_back(l);
  }
  if (dead.empty()) return;
  std::erase_if(listeners_, [](const EventListener* l) { return l->removed_; });
  // Released only after the erase: a last release can destroy a callback with everything it
  // captured, and if that code calls the dispatcher, the list no longer holds these entries.
  for (EventListener* l : dead) l->release();
}

// Asked when a list is built and again before each call, since an earlier callback may have
// removed, disabled or paused the listener. Visibility of the node plays no part.
bool EventDispatcher::isActive(const EventListener* l) const {
  if (l->removed_ || !l->registered_ || !l->enabled_) return false;
  if (l->node_) return l->node_->isRunning() && !l->node_->isEventPaused();
  return true;
}

std::vector<EventListener*> EventDispatcher::ordered(EventListener::Kind kind) {
  std::vector<EventListener*> fixedLow, graph, fixedHigh;
  for (EventListener* l : listeners_) {
    if (l->kind_ != kind || !isActive(l)) continue;
    if (l->node_)
      graph.push_back(l);
    else if (l->fixedPriority_ < 0)
      fixedLow.push_back(l);
    else
      fixedHigh.push_back(l);
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    return a->arrival_ < b->arrival_;
  };
  std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
  std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);
  // Numbering walks the whole scene, so it is done only when a listener tied to a node takes part.
  if (!graph.empty()) {
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (sceneRoot_) numberInDrawOrder(sceneRoot_, order, next);
    auto rank = [&](const EventListener* l) {
      auto it = order.find(l->node_);
      // A node outside the scene root's tree gets -1 and so comes after those inside it with the
      // same global z.
      return it == order.end() ? -1 : it->second;
    };
    // Topmost first: higher global z, then drawn later; a node's own listeners by arrival.
    std::stable_sort(graph.begin(), graph.end(),
                     [&](const EventListener* a, const EventListener* b) {
                       float za = a->node_->getGlobalZOrder(), zb = b->node_->getGlobalZOrder();
                       if (za != zb) return za > zb;
                       int ra = rank(a), rb = rank(b);
                       if (ra != rb) return ra > rb;
                       return a->arrival_ < b->arrival_;
                     });
  }
  std::vector<EventListener*> out;
  out.reserve(fixedLow.size() + graph.size() + fixedHigh.size());
  out.insert(out.end(), fixedLow.begin(), fixedLow.end());
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), fixedHigh.begin(), fixedHigh.end());
  // Keeps listeners alive while callbacks remove them; the caller must release each entry once.
  for (EventListener* l : out) l->retain();
  return out;
}

void EventDispatcher::dispatchTouchEvent(EventTouch::Code code,
                                         const std::vector<Touch*>& touches) {
  if (!touchAndKeyEnabled_ || touches.empty()) return;
  ++dispatching_;
  // Keeps the fingers alive even if a callback drops the last other reference.
  std::vector<RefPtr<Touch>> holdTouches(touches.begin(), touches.end());
  EventTouch event;
  event.setEventCode(code);
  std::vector<EventListener*> single = ordered(EventListener::Kind::TouchOneByOne);
  std::vector<Touch*> remaining;
  for (Touch* touch : touches) {
    bool swallowed = false;
    for (EventListener* base : single) {
      auto* l = static_cast<EventListenerTouchOneByOne*>(base);
      if (!isActive(l)) continue;
      event.setCurrentTarget(l->node_);
      bool claimedBefore = contains(l->claimed_, touch->getId());
      bool claimedNow = false;
      switch (code) {
        case EventTouch::Code::Began:
          // Called through a copy, so a callback that replaces or clears onTouchBegan does not
          // destroy the function that is running.
          if (auto fn = l->onTouchBegan; fn && fn(touch, &event)) {
            // The listener may have been removed during its own callback.
            if (l->registered_) l->claimed_.push_back(touch->getId());
            // Set even when the listener was removed in its callback, so that a swallowing one
            // still keeps this finger from the rest.
            claimedNow = true;
          }
          break;
        case EventTouch::Code::Moved:
          if (claimedBefore) {
            claimedNow = true;
            if (auto fn = l->onTouchMoved) fn(touch, &event);
          }
          break;
        case EventTouch::Code::Ended:
        case EventTouch::Code::Cancelled:
          if (claimedBefore) {
            claimedNow = true;
            // The claim ends before the callback, so a dispatch nested inside it no longer finds
            // the finger held.
            std::erase(l->claimed_, touch->getId());
            auto fn = code == EventTouch::Code::Ended ? l->onTouchEnded : l->onTouchCancelled;
            if (fn) fn(touch, &event);
          }
          break;
      }
      // If fingers 1 and 2 are down and a swallowing listener claims only finger 1, remaining ends
      // up holding just finger 2.
      if (claimedNow && l->swallow_) {
        swallowed = true;
        break;
      }
      if (event.isStopped()) break;
    }
    if (!swallowed && !event.isStopped()) remaining.push_back(touch);
    // Stopping ends the whole event: the fingers not yet handled and the all-at-once pass are
    // skipped too.
    if (event.isStopped()) break;
  }
  for (EventListener* l : single) l->release();

  if (!remaining.empty() && !event.isStopped()) {
    // Built after the first pass, so it leaves out listeners that those callbacks disabled or
    // removed.
    std::vector<EventListener*> multi = ordered(EventListener::Kind::TouchAllAtOnce);
    for (EventListener* base : multi) {
      auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
      if (!isActive(l)) continue;
      event.setCurrentTarget(l->node_);
      switch (code) {
        case EventTouch::Code::Began:
          if (auto fn = l->onTouchesBegan) fn(remaining, &event);
          break;
        case EventTouch::Code::Moved:
          if (auto fn = l->onTouchesMoved) fn(remaining, &event);
          break;
        case EventTouch::Code::Ended:
          if (auto fn = l->onTouchesEnded) fn(remaining, &event);
          break;
        case EventTouch::Code::Cancelled:
          if (auto fn = l->onTouchesCancelled) fn(remaining, &event);
          break;
      }
      if (event.isStopped()) break;
    }
    for (EventListener* l : multi) l->release();
  }
  // The counter must drop first, because compact() returns at once while it is above 0.
  --dispatching_;
  compact();
}

void EventDispatcher::dispatchKeyEvent(KeyCode key, bool pressed) {
  if (!touchAndKeyEnabled_) return;
  ++dispatching_;
  EventKeyboard event(key, pressed);
  std::vector<EventListener*> list = ordered(EventListener::Kind::Keyboard);
  for (EventListener* base : list) {
    auto* l = static_cast<EventListenerKeyboard*>(base);
    if (!isActive(l)) continue;
    event.setCurrentTarget(l->node_);
    auto fn = pressed ? l->onKeyPressed : l->onKeyReleased;
    if (fn) fn(key, &event);
    if (event.isStopped()) break;
  }
  for (EventListener* l : list) l->release();
  --dispatching_;
  compact();
}

// Callbacks have finished when it returns, so userData may point at a caller's local if no
// callback keeps it. Sent from inside a touch callback, it raises the counter from 1 to 2 and
// leaves compacting to the touch dispatch.
void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
  ++dispatching_;
  EventCustom event(name);
  event.setUserData(userData);
  std::vector<EventListener*> list;
  for (EventListener* l : ordered(EventListener::Kind::Custom)) {
    // ordered() retained custom listeners of every name; those that do not match are released
    // here, the others after the callbacks.
    if (static_cast<EventListenerCustom*>(l)->getEventName() == name)
      list.push_back(l);
    else
      l->release();
  }
  for (EventListener* base : list) {
    auto* l = static_cast<EventListenerCustom*>(base);
    if (!isActive(l)) continue;
    event.setCurrentTarget(l->node_);
    if (l->onEvent) {
      auto fn = l->onEvent;
      fn(&event);
    }
    if (event.isStopped()) break;
  }
  for (EventListener* l : list) l->release();
  --dispatching_;
  compact();
}

}  // namespace fe
