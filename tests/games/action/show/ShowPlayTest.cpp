#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/GameFinishWidgets.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/action/digging/LayerMasking.h"
#include "games/action/digging/P006.h"
#include "games/action/show/P008.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "home/map/MainGift.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032RecommendWnd.h"
#include "home/map/P032ScrollManager.h"
#include "support/ActionSteps.h"
#include "support/GameDriver.h"
#include "support/NodePoints.h"
#include "support/PlaySteps.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

// What the tests set inside the show: the judges' total before the podium reads it, and the
// clock, so a test need not walk through all 45 seconds of photos.
struct P008TestAccess {
  static void setTotal(P008& s, int total) { s.total = total; }
  static void setClockTicks(P008& s, int ticks) { s.clockTicks = ticks; }
  static void setPhotoCount(P008& s, int n) { s.photoCount = n; }
  // Brings frame n, active and asking for no pose, to world x.
  static void placeFrame(P008& s, int n, float x) {
    QMLayer* frame = n == 1 ? s.frameLayer1 : s.frameLayer2;
    frame->stopAllActions();
    frame->setPositionX(x);
    frame->setUserTag(x);
    frame->setTag(0);
    frame->setVisible(true);
    if (fe::Node* picture = frame->getChildByName("frame")) picture->setOpacity(255);
    s.setFrameActive(frame, true);
  }
  // Which of the studio, stage, jury and podium backgrounds hold their picture, as "1000".
  static std::string heldBackgrounds(const P008& s) {
    std::string held;
    for (fe::Node* node : {s.bg1, s.stageBackground, s.juryBackground, s.podiumBackground}) {
      auto* sprite = dynamic_cast<QMSprite*>(node);
      held += sprite && sprite->isSpriteLoaded() ? '1' : '0';
    }
    return held;
  }
  // The stage's background, once its picture has come: the picture's size.
  static fe::Size stageBackgroundSize(const P008& s) {
    return s.stageBackground ? s.stageBackground->getContentSize() : fe::Size();
  }
};

namespace fe::test {
namespace {

Vec2 worldOf(Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

bool heard(GameDriver& game, const std::string& part) {
  for (const std::string& s : game.soundsPlayed())
    if (s.find(part) != std::string::npos) return true;
  return false;
}

int64_t wallet() {
  return MainGoldManager::getInstance()->readGoldNumber();
}

class Show : public ::testing::Test {
 protected:
  void SetUp() override {
    freshRun();
    P008::teachFirstVisit = true;
    voices = P008::voicePlayer;
    // Three games in a row open the show.
    GameManager::getInstance()->setPlayedGameArray(
        {GameData(kGameFeeding, 0), GameData(kGameRace, 300), GameData(kGameJumping, 400)});
  }
  void TearDown() override {
    P008::voicePlayer = voices;
    GameManager::getInstance()->setPlayedGameArray({});
  }

  // From the title over the map into the show building, until the show's first stage runs.
  P008* enterFromMap(GameDriver& game) {
    if (!enterFromTitle<P008>(game, kGameShow)) return nullptr;
    return arrive(game);
  }

  P008* arrive(GameDriver& game) {
    if (!waitShown(
            game, [] { return shown<P008>() != nullptr; }, 40, "the show"))
      return nullptr;
    P008* show = shown<P008>();
    if (!game.waitUntil([&] { return show->getStage() == 1; }, 10, "the photo stage"))
      return nullptr;
    return show;
  }

  // Waits for the podium's gift box and opens it with two taps; returns the popup's sure button.
  QMSprite* openGift(GameDriver& game, P008* show) {
    if (!game.waitUntil(
            [&] {
              QMSkeletonAnimation* box =
                  show->getRank() ? show->getGiftBox(show->getRank()) : nullptr;
              return box && box->isVisible() && box->isEnabled();
            },
            20, "the gift box"))
      return nullptr;
    QMSkeletonAnimation* box = show->getGiftBox(show->getRank());
    EXPECT_NEAR(worldOf(box).x, Director::instance()->getWinSize().width / 2, 2)
        << "the box comes to the middle";
    game.tap(worldOf(box) + Vec2(0, 40));
    game.stepSeconds(0.6);
    EXPECT_FALSE(show->getPrizeLayer() && show->getPrizeLayer()->isVisible())
        << "the first tap only shakes the box";
    game.tap(worldOf(box) + Vec2(0, 40));
    if (!game.waitUntil([&] { return show->getSureButton() && show->getSureButton()->isEnabled(); },
                        6, "the prize"))
      return nullptr;
    return show->getSureButton();
  }

  // From the taught photo through photos until the clock runs out and five heats of the vote, to
  // the judges' first two verdicts, all by touches.
  void playToTheJudges(GameDriver& game, P008* show) {
    // The teaching: a finger on the frame, the dog runs under it, the middle pose gives a photo.
    ASSERT_TRUE(game.waitUntil([&] { return show->isFrameActive(1); }, 8, "the taught frame"));
    EXPECT_TRUE(show->isTeaching());
    // One full-screen background is held at a time, the next one fetched as its stage comes.
    EXPECT_EQ(P008TestAccess::heldBackgrounds(*show), "1000");
    ASSERT_TRUE(game.waitUntil([&] { return show->tipFinger != nullptr; }, 2, "the finger"));
    game.stepSeconds(0.6);
    game.screenshot("show/teaching");
    ASSERT_TRUE(show::photoAt(game, show, 1, 2));
    game.stepSeconds(0.6);
    game.screenshot("show/pose");
    ASSERT_TRUE(game.waitUntil([&] { return show->getPhotoCount() == 1; }, 6, "the taught photo"));
    EXPECT_FALSE(show->isTeaching());
    ASSERT_TRUE(game.waitUntil([&] { return show->getClockTicks() < 440; }, 8, "the clock"));

    // Photos until the clock runs out.
    ASSERT_TRUE(show::photosUntilTheVote(game, show, [&] {
      if (show->getPhotoCount() == 3) game.screenshot("show/photos");
    }));
    EXPECT_GE(show->getPhotoCount(), 3);
    EXPECT_EQ(P008TestAccess::heldBackgrounds(*show), "0100");
    EXPECT_TRUE(
        game.waitUntil([&] { return P008TestAccess::stageBackgroundSize(*show).width > 1000; }, 5,
                       "the stage's picture"));
    EXPECT_TRUE(heard(game, "P008_takepho"));

    // Five heats: the left dog each time.
    for (int h = 1; h <= 5; ++h) {
      ASSERT_TRUE(game.waitUntil(
          [&] { return show->getLikeButton(1) && show->getLikeButton(1)->isEnabled(); }, 10,
          "a heat"));
      Role* left = show->getRival(1);
      Role* right = show->getRival(2);
      ASSERT_TRUE(left && right);
      EXPECT_NE(left->getIndex(), right->getIndex());
      EXPECT_NE(left->getIndex(), show->getDog()->getIndex());
      EXPECT_NE(right->getIndex(), show->getDog()->getIndex());
      // A blink would put the dog's plain eyelids back over the eye make-up.
      EXPECT_FALSE(left->getDressManager()->isWinkOpen());
      if (h == 1) game.screenshot("show/vote");
      game.clearRecords();
      const bool leftWins = show->getLeftWins();
      game.tap(worldOf(show->getLikeButton(1)));
      game.step(2);
      EXPECT_FALSE(show->getLikeButton(2)->isEnabled()) << "one guess a heat";
      EXPECT_EQ(show->getHeat(), h);
      game.stepSeconds(0.3);
      EXPECT_TRUE(heard(game, leftWins ? "P008_correct" : "P008_wrong"));
    }
    ASSERT_TRUE(game.waitUntil([&] { return show->getStage() == 3; }, 10, "the judges"));
    EXPECT_EQ(P008TestAccess::heldBackgrounds(*show), "0011");
    ASSERT_TRUE(game.waitUntil([&] { return show->getScores().size() == 2; }, 30, "two verdicts"));
    game.screenshot("show/judges");
  }

  std::function<int(P008&, const std::string&)> voices;
};

// A whole show by touches: the taught photo, photos under the frames until the clock runs out,
// five heats of the vote, the judges, the podium and the prize, and back to the map.
TEST_F(Show, PlayedFromTheMapToThePrizeAndBack) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P008* show = enterFromMap(game);
  ASSERT_NE(show, nullptr);
  ASSERT_NE(show->getDog(), nullptr);
  const int64_t before = wallet();

  playToTheJudges(game, show);
  ASSERT_FALSE(HasFatalFailure());

  QMSprite* sure = openGift(game, show);
  ASSERT_NE(sure, nullptr);
  EXPECT_EQ(show->getTotal(), show->getScores()[0] + show->getScores()[1] + show->getScores()[2]);
  EXPECT_EQ(show->getRank(), P008::rankOfTotal(show->getTotal()));
  game.screenshot("show/prize");
  ASSERT_TRUE(game.waitUntil([&] { return wallet() == before + show->getPrizeGold(); }, 8,
                             "the gold counted"));
  game.tap(worldOf(sure));
  game.step(2);
  EXPECT_FALSE(sure->isEnabled());
  game.tap(worldOf(sure));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
}

// Plays the beach to its end by touches: the tap on the teaching mask digs the first gem, then a
// tap on each other gem's dune; waits for the tally to bring the map back.
P032* playBeach(GameDriver& game) {
  if (!waitShown(
          game, [] { return shown<P006>() != nullptr; }, 40, "the beach"))
    return nullptr;
  return digging::finish(game, shown<P006>());
}

// A new run: the show's building stays shut until three games are finished in a row (here three
// digs on the beach, the third after saying no to the map's suggestion), then the show is
// played and its gift, waiting at the show building, flies to the building that uses it.
TEST_F(Show, ThreeRealGamesOpenItAndItsGiftFliesToItsBuilding) {
  GameManager* manager = GameManager::getInstance();
  manager->setPlayedGameArray({});
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P032* map = startFromTitle(game);
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(manager->isGameLock(kGameShow));
  for (int played = 0; played < 3; ++played) {
    SCOPED_TRACE(played);
    // A suggestion of another game is turned down, and the next hold enters.
    ASSERT_TRUE(enterBuilding(game, map, kGameDigging));
    map = playBeach(game);
    ASSERT_NE(map, nullptr);
  }
  EXPECT_FALSE(manager->isGameLock(kGameShow)) << "three games in a row open the show";

  ASSERT_TRUE(holdBuilding(game, map, kGameShow));
  P008* show = arrive(game);
  ASSERT_NE(show, nullptr);
  playToTheJudges(game, show);
  ASSERT_FALSE(HasFatalFailure());
  QMSprite* sure = openGift(game, show);
  ASSERT_NE(sure, nullptr);
  const int rank = show->getRank();
  game.tap(worldOf(sure));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
  map = shown<P032>();
  MainGiftManger* gifts = MainGiftManger::getInstance();
  if (rank == 3) {
    EXPECT_TRUE(gifts->getObtainArray().empty()) << "the third place comes without a gift";
    return;
  }
  ASSERT_FALSE(gifts->getObtainArray().empty()) << "rank " << rank << " brings a gift";
  const int building = gifts->getObtainArray().front()->getTypeIndex();
  // The gift waits at the show building, then flies to its own one and leaves the list.
  MainGift_c* delivery = map->getMainGift();
  ASSERT_TRUE(game.waitUntil([&] { return !delivery->getGiftIcons().empty(); }, 10, "the gift"));
  float closest = 1e9f;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        const auto& icons = delivery->getGiftIcons();
        if (icons.empty()) return true;
        if (auto* flying = dynamic_cast<Node*>(icons.front()))
          closest =
              std::min(closest, worldOf(flying).distance(map->getEnter(building)->getSkeltonWP()));
        return false;
      },
      30, "the gift delivered"));
  EXPECT_LT(closest, 12) << "to building " << building;
  EXPECT_TRUE(gifts->getObtainArray().empty());
}

// The podium pays each rank: the player's bar stands where the rank says, the box holds the
// rank's gold, and the judges go on although every voice fails to play.
TEST_F(Show, EachRankIsPaidAndSilentVoicesDoNotStopTheShow) {
  struct Case {
    int total;
    int rank;
    int gold;
  };
  P008::teachFirstVisit = false;
  P008::voicePlayer = [](P008&, const std::string&) { return -1; };
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  for (const Case& c : {Case{23, 1, 1600}, Case{17, 2, 1200}, Case{16, 3, 800}}) {
    SCOPED_TRACE(c.total);
    MainGiftManger::getInstance()->getObtainArray().clear();
    Loading::gotoScene(kGameShow, nullptr);
    P008* show = arrive(game);
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return show->getClockTicks() < 450; }, 10, "the clock"));
    P008TestAccess::setClockTicks(*show, 1);
    ASSERT_TRUE(game.waitUntil([&] { return show->getStage() == 2; }, 5, "the vote"));
    // Next works from the second heat only.
    show->onNextBtnClickedCallback();
    ASSERT_TRUE(game.waitUntil([&] { return show->getStage() == 3; }, 5, "the judges"));
    ASSERT_TRUE(game.waitUntil([&] { return show->getScores().size() == 3; }, 10, "verdicts"));
    P008TestAccess::setTotal(*show, c.total);
    const int64_t before = wallet();
    QMSprite* sure = openGift(game, show);
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(show->getRank(), c.rank);
    EXPECT_EQ(show->getPrizeGold(), c.gold);
    const std::vector<int>& totals = show->getColumnTotals();
    const int mine = totals[show->getPlayerColumn() - 1];
    EXPECT_EQ(mine, c.total);
    const int above = static_cast<int>(
        std::count_if(totals.begin(), totals.end(), [&](int t) { return t > mine; }));
    EXPECT_EQ(above, c.rank - 1) << "the player stands as the rank says";
    const int best =
        static_cast<int>(std::max_element(totals.begin(), totals.end()) - totals.begin());
    EXPECT_NEAR(worldOf(show->getColumn(best + 1)).x, Director::instance()->getWinSize().width / 2,
                2)
        << "the best dog stands in the middle";
    const std::vector<int>& dogs = show->getColumnDogs();
    EXPECT_EQ(std::count(dogs.begin(), dogs.end(), show->getDog()->getIndex()), 1);
    EXPECT_NE(dogs[0], dogs[1]);
    EXPECT_NE(dogs[1], dogs[2]);
    EXPECT_NE(dogs[0], dogs[2]);
    if (c.rank == 3) {
      EXPECT_TRUE(MainGiftManger::getInstance()->getObtainArray().empty());
    }
    // Left alone the prize leaves by itself after the count, once.
    ASSERT_TRUE(waitShown(
        game, [] { return shown<P032>() != nullptr; }, 40, "the map"));
    EXPECT_EQ(wallet(), before + c.gold);
  }
}

// Every stage on the narrow and the wide screen: the stage's pictures reach the edges and the
// controls stay on screen.
TEST_F(Show, StagesOnNarrowAndWideScreens) {
  P008::teachFirstVisit = false;
  for (auto [frame, name] :
       {std::pair{Size(1024, 768), "4x3"}, std::pair{Size(1536, 768), "2x1"}}) {
    GameOptions options;
    options.frame = frame;
    GameDriver game(options);
    ASSERT_TRUE(game.isRunning());
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    Loading::gotoScene(kGameShow, nullptr);
    P008* show = arrive(game);
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return show->getClockTicks() < 400; }, 15, "the photos"));
    const Rect visible = show->getSceneRect();
    for (int n : {1, 2}) {
      if (!show->isFrameActive(n)) continue;
      const Rect r = show->getFrameLayer(n)->getChildByName("frame")->getBoundingBox();
      const float x = worldOf(show->getFrameLayer(n)).x;
      EXPECT_GE(x - r.size.width / 2, visible.getMinX() - 1);
      EXPECT_LE(x + r.size.width / 2, visible.getMaxX() + 1);
    }
    game.screenshot(std::string("show/photos_") + name);
    P008TestAccess::setClockTicks(*show, 1);
    ASSERT_TRUE(game.waitUntil(
        [&] { return show->getLikeButton(1) && show->getLikeButton(1)->isEnabled(); }, 8, "vote"));
    for (int side : {1, 2}) {
      const Vec2 at = worldOf(show->getLikeButton(side));
      EXPECT_TRUE(visible.containsPoint(at)) << side;
    }
    game.screenshot(std::string("show/vote_") + name);
    game.tap(worldOf(show->getLikeButton(2)));
    game.stepSeconds(1.2);
    game.screenshot(std::string("show/votes_") + name);
    // The second heat offers Next at the top right, which skips the rest of the vote.
    ASSERT_TRUE(game.waitUntil(
        [&] { return show->isNextEnabled() && show->getNextBtn()->getOpacity() == 255; }, 8,
        "Next"));
    EXPECT_TRUE(visible.containsPoint(worldCentre(show->getNextBtn())));
    game.tap(worldCentre(show->getNextBtn()));
    ASSERT_TRUE(game.waitUntil([&] { return show->getStage() == 3; }, 8, "the judges"));
    ASSERT_TRUE(game.waitUntil([&] { return show->getScores().size() == 3; }, 40, "verdicts"));
    game.screenshot(std::string("show/judges_") + name);
    ASSERT_TRUE(game.waitUntil(
        [&] {
          QMSkeletonAnimation* box = show->getGiftBox(show->getRank());
          return box && box->isVisible() && box->getNumberOfRunningActions() == 0 &&
                 box->isEnabled();
        },
        20, "the podium"));
    game.screenshot(std::string("show/podium_") + name);
  }
}

// The photo is taken of the frame the pose was struck at, and that frame leaves, even when the
// dog comes to stand by another frame while it poses.
TEST_F(Show, ThePhotoIsOfTheFramePosedAt) {
  P008::teachFirstVisit = false;
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  Loading::gotoScene(kGameShow, nullptr);
  P008* show = arrive(game);
  ASSERT_NE(show, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return show->isFrameActive(1) && show->isFrameActive(2); }, 8,
                             "both frames"));
  const float dogX = show->getPetLayer()->getPositionX();
  P008TestAccess::placeFrame(*show, 1, dogX);
  P008TestAccess::placeFrame(*show, 2, dogX + 600);
  ASSERT_TRUE(game.waitUntil([&] { return show->isPoseShown(); }, 2, "the pose buttons"));
  game.stepSeconds(0.3);
  game.tap(worldOf(show->getPoseLayer()->getChildByTag(1)));
  ASSERT_TRUE(game.waitUntil([&] { return show->isDogBusy(); }, 1, "the pose"));
  // While the dog poses, frame 1 goes and frame 2 stands where the dog is.
  P008TestAccess::placeFrame(*show, 2, dogX);
  show->getFrameLayer(1)->setPositionX(dogX - 600);
  ASSERT_TRUE(game.waitUntil([&] { return show->getPhotoCount() == 1; }, 6, "the photo"));
  game.stepSeconds(0.6);
  EXPECT_EQ(show->getFrameLayer(1)->getTag(), -1) << "the frame posed at has left";
  EXPECT_TRUE(show->isFrameActive(2)) << "the other frame stays";
}

// Next in the same moment as a guess ends the vote once: the judges judge once and the total
// stays within 30.
TEST_F(Show, NextBesideAGuessEndsTheVoteOnce) {
  P008::teachFirstVisit = false;
  P008::voicePlayer = [](P008&, const std::string&) { return -1; };
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  Loading::gotoScene(kGameShow, nullptr);
  P008* show = arrive(game);
  ASSERT_NE(show, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return show->getClockTicks() < 450; }, 10, "the clock"));
  P008TestAccess::setClockTicks(*show, 1);
  for (int h = 1; h <= 2; ++h) {
    ASSERT_TRUE(game.waitUntil(
        [&] { return show->getLikeButton(1) && show->getLikeButton(1)->isEnabled(); }, 10,
        "a heat"));
    game.tap(worldOf(show->getLikeButton(1)));
  }
  // The second guess's heat is still under way when Next comes.
  ASSERT_TRUE(game.waitUntil(
      [&] { return show->isNextEnabled() && show->getNextBtn()->getOpacity() == 255; }, 2, "Next"));
  game.tap(worldCentre(show->getNextBtn()));
  game.step(1);
  EXPECT_TRUE(show->isVoteEnded());
  EXPECT_FALSE(show->getLikeButton(1)->isEnabled()) << "the guesses close with the vote";
  game.tap(worldOf(show->getLikeButton(1)));
  ASSERT_TRUE(game.waitUntil([&] { return show->getScores().size() == 3; }, 20, "verdicts"));
  game.stepSeconds(8);
  EXPECT_EQ(show->getScores().size(), 3u);
  EXPECT_LE(show->getTotal(), 30);
  EXPECT_EQ(show->getHeat(), 2);
}

// Back in the middle of the photos leads to the map.
TEST_F(Show, BackInMidPlayLeadsToTheMap) {
  P008::teachFirstVisit = false;
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P008* show = enterFromMap(game);
  ASSERT_NE(show, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return show->getClockTicks() < 400; }, 15, "the photos"));
  const int64_t before = wallet();
  game.tap(worldCentre(show->getBackBtn()));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map"));
  EXPECT_EQ(wallet(), before);
}

}  // namespace
}  // namespace fe::test
