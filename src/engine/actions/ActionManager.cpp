/*
 * Keeps a list of running actions and steps them in the order they were added, each entry owning a
 * reference to its action and its node. Removal has two stages: the action is stopped and its
 * entry flagged at once, but entries are erased and their references released only when no update
 * is running. This keeps the indices of the update loop valid while callbacks add or remove
 * actions. Paused nodes sit in a separate list that owns no references.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace fe {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
  removeAllActions();
  compact();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  action->retain();
  target->retain();
  // With `updateIndex_` at 5 the entry gets 6, which the next update reaches by incrementing
  // first. Added during update 6, it gets 7 and waits.
  entries_.push_back({action, target, updateIndex_ + 1, false});
  if (paused) pauseTarget(target);
  action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& e) {
  if (e.removed) return;
  // Flagged before stop(), so a callback that comes back to this entry finds it already removed.
  e.removed = true;
  if (e.action->getTarget()) e.action->stop();
}

void ActionManager::removeAction(Action* action) {
  for (auto& e : entries_) {
    if (!e.removed && e.action == action) {
      markRemoved(e);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (auto& e : entries_) {
    if (!e.removed && e.target == target && e.action->getTag() == tag) {
      markRemoved(e);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  for (auto& e : entries_) {
    if (!e.removed && e.target == target && e.action->getTag() == tag) markRemoved(e);
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  for (auto& e : entries_) {
    if (!e.removed && e.target == target) markRemoved(e);
  }
  // The pause list holds plain pointers. A mark left behind could later match a new node allocated
  // at the same address.
  paused_.erase(std::remove(paused_.begin(), paused_.end(), target), paused_.end());
  if (!updating_) compact();
}

void ActionManager::removeAllActions() {
  for (auto& e : entries_) markRemoved(e);
  paused_.clear();
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const auto& e : entries_) {
    if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action;
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.removed && e.target == target; });
}

void ActionManager::pauseTarget(Node* target) {
  // A node is listed at most once, so pauses do not nest: one resume undoes several.
  if (!isPaused(target)) paused_.push_back(target);
}

void ActionManager::resumeTarget(Node* target) {
  paused_.erase(std::remove(paused_.begin(), paused_.end(), target), paused_.end());
}

bool ActionManager::isPaused(const Node* target) const {
  return std::find(paused_.begin(), paused_.end(), target) != paused_.end();
}

void ActionManager::compact() {
  // Releasing may delete nodes whose destructors remove more actions: take the list out first.
  std::vector<Entry> dead;
  // The partition is stable because the order of the entries is the order in which actions step.
  auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return !e.removed; });
  dead.assign(it, entries_.end());
  entries_.erase(it, entries_.end());
  for (auto& e : dead) {
    // Gives back the two references taken in addAction.
    e.action->release();
    e.target->release();
  }
}

void ActionManager::update(float dt) {
  ++updateIndex_;
  // A counter instead of a flag: an update called from inside a step must not compact the list
  // that the outer loop is still indexing.
  ++updating_;
  // Index-based: entries added during the loop are appended and wait for the next update.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].firstUpdate > updateIndex_) continue;
    // Looked up for each entry, so a pause made by an earlier action's step already holds for
    // later entries of this update.
    if (isPaused(entries_[i].target)) continue;
    // Copied out of the entry, because a step that adds actions may reallocate the vector and
    // invalidate references into it.
    Action* action = entries_[i].action;
    RefPtr hold(action);
    RefPtr holdTarget(entries_[i].target);
    action->step(dt);
    // The entry may have been removed during the step (and the vector may have grown).
    if (!entries_[i].removed && action->isDone()) markRemoved(entries_[i]);
  }
  --updating_;
  if (!updating_) compact();
}

}  // namespace fe
