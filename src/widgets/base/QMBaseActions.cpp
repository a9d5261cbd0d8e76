// The ready-made actions of every widget, and restoring saved properties over time.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "widgets/actions/QMInstantActions.h"
#include "widgets/base/QMBase.h"

using fe::Node;
using fe::Vec2;

namespace {

// A wait that is skipped when it is zero, so that sequences stay short.
fe::FiniteTimeAction* wait(float seconds) {
  // A negative delay becomes 0 and a DelayTime comes back either way, so callers can place the
  // result in a Sequence without testing it.
  return fe::DelayTime::create(seconds > 0 ? seconds : 0);
}

// The zero-length wait takes the place of Show, so the sequence has the same number of steps
// either way. The cast gives the two branches one pointer type.
fe::FiniteTimeAction* showOrWait(bool show) {
  return show ? static_cast<fe::FiniteTimeAction*>(fe::Show::create()) : fe::DelayTime::create(0);
}

// Clamping comes before the cast, which would otherwise wrap: 300 gives 255 here instead of 44,
// and -5 gives 0.
uint8_t clampOpacity(int o) {
  return static_cast<uint8_t>(o < 0 ? 0 : (o > 255 ? 255 : o));
}

}  // namespace

void QMBase::runActionMoveTo(float seconds, const Vec2& target, float delay) {
  Node* n = nodeInstance();
  if (!n) return;
  if (delay > 0)
    n->runAction(fe::Sequence::create(wait(delay), fe::MoveTo::create(seconds, target)));
  else
    n->runAction(fe::MoveTo::create(seconds, target));
}

// The node jumps to the shifted place and is hidden at once, before the delay. A node at (100, 50)
// with offset (0, -200) waits unseen at (100, -150), then appears and slides back to (100, 50).
void QMBase::runActionMoveIn(float seconds, const Vec2& offset, float delay) {
  Node* n = nodeInstance();
  if (!n) return;
  Vec2 start = n->getPosition();
  n->setPosition(start + offset);
  n->setVisible(false);
  n->runAction(
      fe::Sequence::create(wait(delay), fe::Show::create(), fe::MoveTo::create(seconds, start)));
}

// Hide comes before Place, so the jump back to the start is not seen. The node ends hidden at its
// old position, ready to be shown again.
void QMBase::runActionMoveOut(float seconds, const Vec2& offset, float delay) {
  Node* n = nodeInstance();
  if (!n) return;
  Vec2 start = n->getPosition();
  n->runAction(fe::Sequence::create(wait(delay), fe::MoveTo::create(seconds, start + offset),
                                    fe::Hide::create(), fe::Place::create(start)));
}

void QMBase::runActionDelayRemoveSelf(float delay) {
  if (Node* n = nodeInstance())
    n->runAction(fe::Sequence::create(wait(delay), fe::RemoveSelf::create(true)));
}

// Without a node the callback is dropped and never runs.
void QMBase::runActionDelay(float delay, std::function<void()> callback) {
  if (Node* n = nodeInstance()) {
    n->runAction(fe::Sequence::create(wait(delay), fe::CallFunc::create(std::move(callback))));
  }
}

// The wait comes first in every round: a delay of 2 with 3 times calls back after about 2, 4 and 6
// seconds. A count of zero or less starts nothing.
void QMBase::runActionRepeat(float delay, int times, std::function<void()> callback) {
  Node* n = nodeInstance();
  if (!n || times <= 0) return;
  n->runAction(fe::Repeat::create(
      fe::Sequence::create(wait(delay), fe::CallFunc::create(std::move(callback))), times));
}

// The loop lasts until the node's actions are stopped, which a fade with stopOthers set also does.
void QMBase::runActionRepeatForever(float delay, std::function<void()> callback) {
  if (Node* n = nodeInstance()) {
    n->runAction(fe::RepeatForever::create(
        fe::Sequence::create(wait(delay), fe::CallFunc::create(std::move(callback)))));
  }
}

// Opacity drops to 0 at once, before the delay, so nothing shows at full strength while waiting.
void QMBase::runActionFadeIn(float seconds, float delay, bool show, int depth, bool stopOthers) {
  setOpacityAndChildren(0);
  runActionFadeTo(seconds, 255, delay, show, depth, stopOthers);
}

// The -1 tells runActionFadeTo to fade up to the opacity the node has at the call.
void QMBase::runActionFadeInCurrentOpacity(float seconds, float delay, bool show, int depth,
                                           bool stopOthers) {
  runActionFadeTo(seconds, -1, delay, show, depth, stopOthers);
}

// The -2 selects the opacity kept by saveCurrentOpacity as the target.
void QMBase::runActionFadeInSavedOpacity(float seconds, float delay, bool show, int depth,
                                         bool stopOthers) {
  runActionFadeTo(seconds, -2, delay, show, depth, stopOthers);
}

// Fades this node and, where opacity does not cascade, its children too. The depth limits only the
// showing, not the fading: with depth 1 this node and its children are shown, while grandchildren
// fade without being made visible.
void QMBase::runActionFadeTo(float seconds, int opacity, float delay, bool show, int depth,
                             bool stopOthers) {
  Node* n = nodeInstance();
  if (!n) return;
  bool cascades = n->isCascadeOpacityEnabled();
  // A layer that does not pass opacity on has nothing of its own to fade: its children fade.
  if (getQMInstanceType() != kLayer || cascades) {
    if (stopOthers) n->stopAllActions();
    uint8_t target = clampOpacity(opacity);
    if (opacity == -1 || opacity == -2) {
      // The current opacity must be read before it is set to 0, or the fade would end at 0.
      target = opacity == -1 ? n->getOpacity() : savedOpacity_;
      n->setOpacity(0);
    }
    n->runAction(
        fe::Sequence::create(wait(delay), showOrWait(show), fe::FadeTo::create(seconds, target)));
  } else if (show && !n->isVisible()) {
    n->runAction(fe::Sequence::create(wait(delay), fe::Show::create()));
  }
  if (cascades) return;
  // The loop walks a copy that holds references, so it does not depend on the live child list
  // while actions are stopped and started.
  std::vector<fe::RefPtr<Node>> children(n->getChildren().begin(), n->getChildren().end());
  for (auto& child : children) {
    if (QMBase* w = convertToQMBase(child)) {
      w->runActionFadeTo(seconds, opacity, delay, depth < 1 ? false : show, depth - 1, stopOthers);
      continue;
    }
    if (stopOthers) child->stopAllActions();
    uint8_t target = clampOpacity(opacity);
    if (opacity == -1 || opacity == -2) {
      // A plain child has no saved opacity, so -2 means fully opaque for it.
      target = opacity == -1 ? child->getOpacity() : 255;
      child->setOpacity(0);
    }
    child->runAction(fe::Sequence::create(wait(delay), showOrWait(show && depth > 0),
                                          fe::FadeTo::create(seconds, target)));
  }
}

void QMBase::runActionFadeOut(float seconds, float delay, bool hide, int depth, bool stopOthers) {
  Node* n = nodeInstance();
  if (!n) return;
  bool cascades = n->isCascadeOpacityEnabled();
  auto hideOrWait = [](bool h) {
    return h ? static_cast<fe::FiniteTimeAction*>(fe::Hide::create()) : fe::DelayTime::create(0);
  };
  if (getQMInstanceType() != kLayer || cascades) {
    if (stopOthers) n->stopAllActions();
    n->runAction(fe::Sequence::create(wait(delay), fe::FadeOut::create(seconds), hideOrWait(hide)));
  } else if (hide) {
    // The layer itself does not fade, so it stays visible until its children are done: a delay of
    // 0.5 and a fade of 1 hide it after 1.5 seconds.
    n->runAction(fe::Sequence::create(wait(delay + seconds), fe::Hide::create()));
  }
  if (cascades) return;
  std::vector<fe::RefPtr<Node>> children(n->getChildren().begin(), n->getChildren().end());
  for (auto& child : children) {
    if (QMBase* w = convertToQMBase(child)) {
      w->runActionFadeOut(seconds, delay, depth < 1 ? false : hide, depth - 1, stopOthers);
    } else if (child->isVisible()) {
      if (stopOthers) child->stopAllActions();
      child->runAction(
          fe::Sequence::create(wait(delay), fe::FadeOut::create(seconds), hideOrWait(hide)));
    }
  }
}

// --- Restoring saved properties ---

void QMBase::restoreSavedPosition(float seconds) {
  // With no duration the saved value is set at once and no action is started; the other timed
  // restores below follow the same rule.
  Node* n = nodeInstance();
  if (!n) return;
  if (seconds > 0)
    n->runAction(fe::MoveTo::create(seconds, savedPosition_));
  else
    n->setPosition(savedPosition_);
}

void QMBase::restoreSavedScale(float seconds) {
  Node* n = nodeInstance();
  if (!n) return;
  if (seconds > 0)
    n->runAction(fe::ScaleTo::create(seconds, savedScaleX_, savedScaleY_));
  else
    n->setScale(savedScaleX_, savedScaleY_);
}

void QMBase::restoreSavedRotation(float seconds) {
  Node* n = nodeInstance();
  if (!n) return;
  if (seconds > 0)
    n->runAction(fe::RotateTo::create(seconds, savedRotation_));
  else
    n->setRotation(savedRotation_);
}

void QMBase::restoreSavedOpacity(float seconds) {
  Node* n = nodeInstance();
  if (!n) return;
  if (seconds > 0)
    n->runAction(fe::FadeTo::create(seconds, savedOpacity_));
  else
    n->setOpacity(savedOpacity_);
}

void QMBase::restoreSavedPosition(float seconds, bool enabledDuring, bool enabledAfter,
                                  bool recursive, float delay, std::function<void()> callback) {
  Node* n = nodeInstance();
  if (!n) return;
  // The first switch stands before the wait, so enabledDuring holds through the delay as well as
  // the move. An empty callback is replaced by one that does nothing, so the last step can be
  // called in both cases.
  n->runAction(fe::Sequence::create(QMActionSetEnabled::create(enabledDuring, recursive),
                                    wait(delay), fe::MoveTo::create(seconds, savedPosition_),
                                    QMActionSetEnabled::create(enabledAfter, recursive),
                                    fe::CallFunc::create(callback ? std::move(callback) : [] {})));
}
