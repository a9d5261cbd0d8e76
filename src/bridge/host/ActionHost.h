#pragma once

#include <string>

namespace fe::bridge {

// The other side of the game's numbered actions: the phone app's Java side, the desktop, or a
// scripted stand-in in tests. The game calls it on the engine thread; it answers later through
// QMUtils::onActionAnswer, also on the engine thread.
//
// Texts are UTF-8. A host that does not serve an id ignores it (and answers "" to a query).
class ActionHost {
 public:
  virtual ~ActionHost() = default;
  // An action without an answer.
  virtual void actionVoid(int actionId, const std::string& text) = 0;
  // An action whose answer comes back later, carrying the caller's tag to the other side.
  virtual void actionVoidCallback(int actionId, int tag, const std::string& text) = 0;
  // A query answered at once.
  virtual std::string actionReturnString(int actionId, const std::string& text) = 0;
};

// Installs the host the game talks to (not owned; null: nobody answers, as when the Java class
// lacks the methods). Engine thread only.
void setActionHost(ActionHost* host);
ActionHost* actionHost();

}  // namespace fe::bridge
