#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MapPlay.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGiftStruct.h"
#include "home/map/MainGift.h"
#include "home/map/P032Enter.h"
#include "widgets/base/QMBase.h"

namespace fe::test {
namespace {

using namespace map;

Vec2 worldOf(Node* n) {
  return n->getParent()->convertToWorldSpace(n->getPosition());
}

class Gifts : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }
  void TearDown() override { MainGiftManger::getInstance()->getObtainArray().clear(); }
};

// Gifts won at the show wait at the show building, the first up-left of its centre and the others
// down-right; with no touch the map scrolls to each in turn, and each flies to the building that
// uses it (a prop to the room, food to the kitchen, bath foam to the bath), leaves the pending
// list on arrival, and the chain goes on to a ready map. A gift whose icon cannot be made is
// taken off the list without a flight.
TEST_F(Gifts, PendingGiftsFlyOneByOneToTheirBuildings) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  MainGiftManger* gifts = MainGiftManger::getInstance();
  const auto& props = gifts->giftsOfType(9);
  ASSERT_GE(props.size(), 2u);
  ASSERT_FALSE(gifts->giftsOfType(1).empty());
  ASSERT_FALSE(gifts->giftsOfType(2).empty());
  gifts->getObtainArray() = {props[0].get(), gifts->giftsOfType(1).front().get(), props[1].get(),
                             gifts->giftsOfType(2).front().get()};
  // The first map of the run: the gifts are delivered before the glide.
  GameUtil::getInstance();
  GameUtil::setFristLoad(true);

  P032* map = mapFromTitle(game);
  ASSERT_NE(map, nullptr);
  MainGift_c* delivery = map->getMainGift();
  const std::vector<QMBase*> icons = delivery->getGiftIcons();
  ASSERT_EQ(icons.size(), 4u);
  ASSERT_NE(icons[0], nullptr) << "room props have icons";
  ASSERT_NE(icons[2], nullptr);
  std::vector<int> goesTo;
  for (MainGiftStruct* g : gifts->getObtainArray()) goesTo.push_back(g->getTypeIndex());
  game.step(2);
  const Vec2 show = map->getShow()->getCenterPos(false);
  for (size_t i = 0; i < icons.size(); ++i) {
    auto* node = dynamic_cast<Node*>(icons[i]);
    if (!node) continue;
    const Vec2 offset = i == 0 ? Vec2(-20, 20) : Vec2(20, -20);
    EXPECT_NEAR(worldOf(node).x, show.x + offset.x, 1) << i;
    EXPECT_NEAR(worldOf(node).y, show.y + offset.y, 1) << i;
  }
  game.screenshot("map/gifts_waiting");

  // Follow the flying icon, the front of the list, to its arrival.
  std::vector<float> closest(icons.size(), 1e9f);
  size_t left = icons.size();
  bool shot = false;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        const auto& now = delivery->getGiftIcons();
        if (now.size() < left) {
          left = now.size();
          EXPECT_EQ(gifts->getObtainArray().size(), left) << "a gift leaves the list on arrival";
        }
        if (now.empty()) return true;
        const size_t i = icons.size() - now.size();
        auto* flying = dynamic_cast<Node*>(now.front());
        if (!flying) return false;
        const float d = worldOf(flying).distance(map->getEnter(goesTo[i])->getSkeltonWP());
        closest[i] = std::min(closest[i], d);
        if (!shot && map->getScrollManager()->isGuideFollow()) {
          shot = true;
          game.screenshot("map/gift_flying");
        }
        return false;
      },
      30, "the gifts delivered"));
  for (size_t i = 0; i < icons.size(); ++i) {
    if (icons[i]) {
      EXPECT_LT(closest[i], 12) << "gift " << i << " to building " << goesTo[i];
    }
  }
  EXPECT_TRUE(gifts->getObtainArray().empty());
  ASSERT_TRUE(waitReady(game, map));
}

}  // namespace
}  // namespace fe::test
