#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fe {

class Action;
class Node;

// Steps the running actions of every node, once an update, before per-frame updates and timers.
//
// Actions started during an update take their first step in the next. Any action callback may
// stop or start actions of any node, or remove nodes: the node and the action stay alive until
// the step returns.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();

  // Starts `action` on `target` now; a paused target's action waits.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(float dt);

 private:
  struct Entry {
    Action* action;  // retained
    Node* target;    // retained while it has actions
    uint64_t firstUpdate;
    bool removed;
  };
  bool isPaused(const Node* target) const;
  void markRemoved(Entry& e);
  void compact();

  std::vector<Entry> entries_;
  std::vector<const Node*> paused_;
  uint64_t updateIndex_ = 0;
  int updating_ = 0;
};

}  // namespace fe
