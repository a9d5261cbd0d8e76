/*
 * Hangs a game suggestion on the dog's "glasses" bone and switches it between showing and leaving.
 * The suggestion is worked out at creation and again at each showing, so the bubble's game and its
 * icon follow what GameManager offers at that moment.
 */
#include "home/dog/RoleRecommendGameBubble.h"

#include <cstdio>

#include "app/manager/GameManager.h"
#include "app/scene/GameFinishWidgets.h"
#include "home/dog/Role.h"
#include "widgets/sprite/QMSprite.h"

namespace {

// The room asks, with the home map as the other game.
constexpr int kRoomGame = 9;
constexpr int kMapGame = 11;

}  // namespace

RoleRecommendGameBubble* RoleRecommendGameBubble::create(Role* role) {
  auto* node = new RoleRecommendGameBubble();
  if (!node->initBubble(role)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool RoleRecommendGameBubble::initBubble(Role* role) {
  if (!fe::Node::init()) return false;
  role_ = role;
  // A bubble that cannot be created does not fail the node; the other methods check bubble_
  // instead.
  bubble_ = JumpGameBubble::create(suggestedGame());
  if (bubble_) {
    bubble_->setScale(0.8f);
    addChild(bubble_);
    if (role_) role_->bindNodeToBone(bubble_, "glasses", fe::Vec2(175, 85), false, 0, false, 1.0f);
  }
  return true;
}

GameManager* RoleRecommendGameBubble::getGameManager() const {
  return GameManager::getInstance();
}

int RoleRecommendGameBubble::suggestedGame() const {
  GameManager* games = getGameManager();
  if (games->canEnterSpecialGame()) return games->getSpecialGameNumber();
  return games->getRecommendNormalGameForOther(kRoomGame, kMapGame);
}

void RoleRecommendGameBubble::visibleBubble(bool show) {
  if (!bubble_) return;
  QMSprite* icon = bubble_->getGameSprite();
  if (show) {
    int game = suggestedGame();
    bubble_->setJumpGameIndex(game);
    if (icon) {
      char file[64];
      // Game 7 loads "gameico07.png".
      std::snprintf(file, sizeof file, "game/P032_main/game_ico/gameico%02d.png", game);
      icon->loadSpriteTexture(file, false, true);
    }
    bubble_->startShow({});
    return;
  }
  // Leaving starts only from a bubble at rest with its icon showing, so a repeated call does not
  // restart the animation.
  if (bubble_->getIsRunVisibleAnimation() || !icon || !icon->isVisible()) return;
  bubble_->setIsNormalOut(true);
  icon->setEnabled(false, true);
  // The icon goes at once while the bubble plays its exit, so isBubbleVisible is false from here
  // on.
  icon->setVisible(false);
  bubble_->playAnimation("aniOut", false, 0);
  bubble_->setIsRunVisibleAnimation(true);
}

bool RoleRecommendGameBubble::isBubbleVisible() const {
  return bubble_ && !bubble_->getIsRunVisibleAnimation() && bubble_->getGameSprite() &&
         bubble_->getGameSprite()->isVisible();
}
