#pragma once

#include <functional>

#include "engine/scene/Node.h"

class MainGiftStruct;
class QMSkeletonAnimation;

// The gift box of the end of a game: a tap opens it ("aniOpen" with the opening sound), 100 gold
// go to the wallet, and the gift it holds rises out of it as its icon: a food or shower gel with
// five more uses ("x5"), or a piece of furniture, now won. Without a gift only the gold comes
// out. The box is a node with the box skeleton and, once open, the prizes as children.
class GameGiftBox : public fe::Node {
 public:
  static constexpr int kGold = 100;
  static constexpr int kPlayTimes = 5;
  static constexpr const char* kSkeleton = "game/skeleton/P008_show/gift";
  static constexpr const char* kSkin = "gift_1";

  // A closed box holding `gift` (may be null: gold only). `opened` runs once the prizes show.
  static GameGiftBox* create(MainGiftStruct* gift, std::function<void()> opened);

  bool init(MainGiftStruct* gift, std::function<void()> opened);
  // Opens the box; later calls do nothing. Pays at once; the prizes show when "aniOpen" ends
  // (at once without a skeleton).
  void open();

  bool isOpen() const { return open_; }
  bool isPrizeShown() const { return prizeShown_; }
  MainGiftStruct* getGift() const { return gift_; }
  QMSkeletonAnimation* getBox() const { return box_; }
  // The gift's icon and the gold's, null until shown (the gift's also without a gift).
  fe::Node* getGiftIcon() const { return giftIcon_; }
  fe::Node* getGoldIcon() const { return goldIcon_; }

 private:
  void showPrizes();

  MainGiftStruct* gift_ = nullptr;  // owned by the gift catalogue
  QMSkeletonAnimation* box_ = nullptr;
  fe::Node* giftIcon_ = nullptr;
  fe::Node* goldIcon_ = nullptr;
  std::function<void()> opened_;
  bool open_ = false;
  bool prizeShown_ = false;
};
