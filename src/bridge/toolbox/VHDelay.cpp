/*
 * Puts an action or a call behind a wait on the node's own action list, so stopping that node's
 * actions before the delay ends also cancels what was waiting.
 */
#include "bridge/toolbox/VHDelay.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace VHDelay {

void play_action(fe::Node* node, float delay, fe::FiniteTimeAction* action) {
  if (!node || !action) return;
  node->runAction(fe::Sequence::create(fe::DelayTime::create(delay), action));
}

void callback(fe::Node* node, float delay, std::function<void()> call) {
  play_action(node, delay, fe::CallFunc::create(std::move(call)));
}

void callback_n(fe::Node* node, float delay, std::function<void(fe::Node*)> call) {
  play_action(node, delay, fe::CallFuncN::create(std::move(call)));
}

}  // namespace VHDelay
