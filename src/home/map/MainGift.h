#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "home/map/P032Interface.h"

class QMBase;

// Shows the gifts won but not yet delivered as icons at the show building and, at the start of
// the map's chain, sends them one by one to the building that uses them, the map following.
class MainGift_c : public P032Interface, public fe::Node {
 public:
  static MainGift_c* create(P032* owner);

  virtual float getGiftIconScale() { return giftIconScale; }

  void init(P032* owner) override;
  int reciveMessage(P032Interface* sender, P032Message message) override;

  void prepOneGift();
  void sendOneGift();
  void giftMoveToHouseFinish();
  void sendOther();

  // --- For tests ---
  const std::vector<QMBase*>& getGiftIcons() const { return giftIcons; }

 private:
  // The first icon's gift leaves the pending list without a flight (no icon or no building).
  void skipFirst();

  float giftIconScale = 0.2f;
  // One per pending gift, in the pending order; null where a gift has no icon.
  std::vector<QMBase*> giftIcons;
  std::vector<fe::Node*> carriers;
  bool waitingForScroll = false;
};
