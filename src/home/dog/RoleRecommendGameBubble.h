#pragma once

#include "engine/scene/Node.h"

class GameManager;
class JumpGameBubble;
class Role;

// The dog's idea bubble in the room: floats beside its head and offers a game.
class RoleRecommendGameBubble : public fe::Node {
 public:
  static RoleRecommendGameBubble* create(Role* role);
  ~RoleRecommendGameBubble() override = default;

  virtual Role* getRole() const { return role_; }
  virtual void setRole(Role* role) { role_ = role; }
  virtual JumpGameBubble* getBubble() const { return bubble_; }
  virtual void setBubble(JumpGameBubble* bubble) { bubble_ = bubble; }

  // Shows the bubble with a fresh suggestion, or sends it away.
  void visibleBubble(bool show);
  // A bubble that stands still with its game icon showing.
  bool isBubbleVisible() const;
  GameManager* getGameManager() const;
  // The dog show when it may be entered, else the least-played normal game.
  int suggestedGame() const;

 protected:
  RoleRecommendGameBubble() = default;
  bool initBubble(Role* role);

 private:
  Role* role_ = nullptr;
  JumpGameBubble* bubble_ = nullptr;
};
