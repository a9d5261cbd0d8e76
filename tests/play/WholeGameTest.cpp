#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGoldManager.h"
#include "engine/text/Label.h"
#include "home/dog/RoleDressManager.h"
#include "home/map/MainUI.h"
#include "support/ActionSteps.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/HomeSteps.h"
#include "support/PlaySteps.h"
#include "widgets/json/QMLayerJson.h"

namespace fe::test {
namespace {

// What a launch must find as the last one left it, each as one line of text: the gifts won and
// whether each piece of furniture has been seen in the room.
std::string giftsWon() {
  std::ostringstream out;
  MainGiftManger* gifts = MainGiftManger::getInstance();
  for (int type = 0; type <= 12; ++type) {
    for (const auto& gift : gifts->giftsOfType(type)) {
      if (!gift->getObtain()) continue;
      out << gift->getLockKey() << ':' << gift->getObtain() << ':' << gift->getIsNew() << ' ';
    }
  }
  return out.str();
}

std::string fileDigest(const std::string& path) {
  if (path.empty()) return "none";
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::to_string(bytes.size()) + "/" + std::to_string(std::hash<std::string>{}(bytes));
}

std::string dogLook() {
  const int dog = GameUtil::getInstance()->getGameRoleTag();
  RoleDressData look(dog);
  std::ostringstream out;
  out << "dog " << dog << " dress";
  for (const auto& [category, item] : look.dressMap) out << ' ' << category << '=' << item;
  out << " lash " << look.getEyeLash() << " eyes " << look.getEyeBallLeft() << ','
      << look.getEyeBallRight() << " stickers";
  for (const auto& [n, s] : look.stickerMap)
    if (s.type > 0) out << ' ' << n << '=' << s.type;
  out << " hair " << fileDigest(look.getImageCreateFilePath(RoleDressData::Hair));
  out << " face " << fileDigest(look.getImageCreateFilePath(RoleDressData::Painter));
  out << " sticker " << fileDigest(look.getImageCreateFilePath(RoleDressData::Sticker));
  return out.str();
}

std::string roomAsShown(P009* room) {
  char line[160];
  std::string out;
  for (Node* child : room->getPropLayer()->getChildren()) {
    auto* prop = dynamic_cast<P009PropBase*>(child);
    if (!prop) continue;
    Node* node = prop->nodeIns();
    std::snprintf(line, sizeof line, "prop %d/%d at %.0f,%.0f x%.2f %.0fdeg; ",
                  prop->getScrollIndex(), prop->getItemIndex(), node->getPositionX(),
                  node->getPositionY(), node->getScale(), node->getRotation());
    out += line;
  }
  auto* wall =
      dynamic_cast<QMSprite*>(room->getSceneJson()->getSubLayer("bg")->getChildByName("bg01"));
  out += "wall " + (wall ? wall->getSpriteFileName() : std::string("?"));
  Role* dog = room->getRole();
  std::snprintf(line, sizeof line, "; dog at %.0f,%.0f", dog->getPositionX(), dog->getPositionY());
  return out + line;
}

// The record of one launch, kept beside the saves for the next one.
std::map<std::string, std::string> readRecord(const std::string& file) {
  std::map<std::string, std::string> record;
  std::ifstream in(file);
  std::string key, value;
  while (std::getline(in, key) && std::getline(in, value)) record[key] = value;
  return record;
}

void writeRecord(const std::string& file, const std::map<std::string, std::string>& record) {
  std::ofstream out(file);
  for (const auto& [key, value] : record) out << key << '\n' << value << '\n';
}

// Enters the building from the map and answers its scene once shown.
template <class T>
T* enter(GameDriver& game, P032* map, GameNumber building) {
  if (!enterBuilding(game, map, building)) return nullptr;
  if (!waitShown(
          game, [] { return shown<T>() != nullptr; }, 40, "the building's game"))
    return nullptr;
  return shown<T>();
}

// A fresh install played as a child would, all by touches: the title, the map with its first
// sign-in, then all nine activities, each to its end, the gold games and the show back to the
// map by themselves and the others by Back (the salon by its Finish button, which keeps the
// painted face). Then the game is closed and launched again on the same saves: the wallet, the
// gifts won, the dog's look and the room are as they were.
TEST(WholeGame, EveryActivityFromAFreshInstallAndARestart) {
  freshRun();
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  const std::string recordFile = game.saveFolder() + "/journey-record.txt";

  if (game.life() == 0) {
    // The first visit: the map glides, the sign-in board gives the first day's gold.
    P032* map = mapFromTitle(game);
    ASSERT_TRUE(waitReady(game, map, 40));
    EXPECT_GT(MainGoldManager::getInstance()->readGoldNumber(), 0) << "the first sign-in pays";

    P001* kitchen = enter<P001>(game, map, kGameFeeding);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_NE(feeding::waitForKitchen(game), nullptr);
    ASSERT_TRUE(feeding::finish(game, kitchen));
    map = backToMap(game);
    ASSERT_NE(map, nullptr) << "from the kitchen";

    P002* bath = enter<P002>(game, map, kGameWashing);
    ASSERT_NE(bath, nullptr);
    ASSERT_TRUE(washing::finish(game, bath));
    map = backToMap(game);
    ASSERT_NE(map, nullptr) << "from the bathroom";

    P003* salon = enter<P003>(game, map, kGameGrooming);
    ASSERT_NE(salon, nullptr);
    ASSERT_TRUE(grooming::finish(game, salon));
    ASSERT_TRUE(
        game.waitUntil([&] { return salon->getFinishBtn() && salon->getFinishBtn()->isVisible(); },
                       8, "the salon's Finish button"));
    game.tap(boxCentre(salon->getFinishBtn()));
    map = backToMap(game);
    ASSERT_NE(map, nullptr) << "from the salon";

    ASSERT_NE(enter<P004>(game, map, kGameDressing), nullptr);
    DressLayer* panel = dressing::waitForPanel(game);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(dressing::finish(game, panel));
    map = backToMap(game);
    ASSERT_NE(map, nullptr) << "from the dressing room";

    P005* race = enter<P005>(game, map, kGameRace);
    ASSERT_NE(race, nullptr);
    const int64_t beforeRace = MainGoldManager::getInstance()->readGoldNumber();
    map = race::finish(game, race);
    ASSERT_NE(map, nullptr) << "from the race";
    EXPECT_GT(MainGoldManager::getInstance()->readGoldNumber(), beforeRace) << "the race pays";

    P006* beach = enter<P006>(game, map, kGameDigging);
    ASSERT_NE(beach, nullptr);
    map = digging::finish(game, beach);
    ASSERT_NE(map, nullptr) << "from the beach";

    P007* river = enter<P007>(game, map, kGameJumping);
    ASSERT_NE(river, nullptr);
    map = jumping::finish(game, river);
    ASSERT_NE(map, nullptr) << "from the river";

    EXPECT_FALSE(GameManager::getInstance()->isGameLock(kGameShow)) << "games in a row open it";
    P008* stage = enter<P008>(game, map, kGameShow);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return stage->getStage() == 1; }, 10, "the photo stage"));
    map = show::finish(game, stage);
    ASSERT_NE(map, nullptr) << "from the show";
    // The map delivers what the show gave before it takes touches again.
    game.stepSeconds(3);

    P009* room = enter<P009>(game, map, kGameRoom);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room::waitForRoom(game), room);
    room::placeWonGifts(game, room);
    room::moveDog(game, room, {-250, 40});
    const std::string furnished = roomAsShown(room);
    map = backToMap(game);
    ASSERT_NE(map, nullptr) << "from the room";

    EXPECT_TRUE(game.missingAssets().empty()) << game.missingAssets().front();
    writeRecord(recordFile,
                {{"gold", std::to_string(MainGoldManager::getInstance()->readGoldNumber())},
                 {"gifts", giftsWon()},
                 {"look", dogLook()},
                 {"room", furnished}});
    game.restart();
  }

  if (game.life() == 1) {
    const std::map<std::string, std::string> was = readRecord(recordFile);
    ASSERT_EQ(was.size(), 4u) << "the first launch left its record";
    // The map on the same day: no second sign-in, and the counter shows the wallet.
    P032* map = mapFromTitle(game);
    ASSERT_TRUE(waitReady(game, map, 40));
    EXPECT_EQ(std::to_string(MainGoldManager::getInstance()->readGoldNumber()), was.at("gold"));
    ASSERT_NE(map->getMainUI(), nullptr);
    EXPECT_EQ(map->getMainUI()->getNumber()->getString(), was.at("gold"));
    EXPECT_EQ(giftsWon(), was.at("gifts"));
    EXPECT_EQ(dogLook(), was.at("look"));
    P009* room = enter<P009>(game, map, kGameRoom);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room::waitForRoom(game), room);
    EXPECT_EQ(roomAsShown(room), was.at("room"));
    game.screenshot("journey/room_after_restart");
  }
}

}  // namespace
}  // namespace fe::test
