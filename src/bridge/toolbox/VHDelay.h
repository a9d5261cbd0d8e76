#pragma once

#include <functional>

namespace fe {
class FiniteTimeAction;
class Node;
}  // namespace fe

// Runs something on a node after a delay (a sequence of a wait and the action).
namespace VHDelay {

void play_action(fe::Node* node, float delay, fe::FiniteTimeAction* action);
void callback(fe::Node* node, float delay, std::function<void()> call);
void callback_n(fe::Node* node, float delay, std::function<void(fe::Node*)> call);

}  // namespace VHDelay
