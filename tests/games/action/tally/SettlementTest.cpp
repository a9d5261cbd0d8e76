#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/rewards/MainGoldManager.h"
#include "app/scene/GameFinishWidgets.h"
#include "app/scene/ZRMBaseExtension.h"
#include "app/sound/CommonSound.h"
#include "bridge/host/ActionIds.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/app/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/view/GLView.h"
#include "games/action/tally/Settlement.h"
#include "support/GameDriver.h"
#include "support/NodePoints.h"
#include "support/OneScene.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

using fe::Vec2;
using fe::bridge::ScriptedHost;
using fe::test::GameDriver;

// A race scene with nothing of its own but the popup.
using RaceScene = fe::test::BareScene<ZRMBaseExtension, kGameRace>;

struct Stage {
  static inline RaceScene* scene = nullptr;
};

fe::test::GameOptions options() {
  return fe::test::oneScene([] {
    Stage::scene = RaceScene::create();
    return Stage::scene;
  });
}

std::string sprite(const std::string& name, float x, float y, const std::string& children = "") {
  return R"({"Name":")" + name +
         R"(","ctype":"SpriteObjectData","FileData":{"Type":"Normal","Path":"tally_pic.png"},)" +
         R"("Position":{"X":)" + std::to_string(x) + R"(,"Y":)" + std::to_string(y) +
         R"(},"Children":[)" + children + "]}";
}
std::string text(const std::string& name, float x, float y) {
  return R"({"Name":")" + name + R"(","ctype":"TextObjectData","LabelText":"","Position":{"X":)" +
         std::to_string(x) + R"(,"Y":)" + std::to_string(y) + "}}";
}
std::string layer(const std::string& name, float x, float y, const std::string& children,
                  const std::string& more = "") {
  return R"({"Name":")" + name + R"(","ctype":"LayerObjectData",)" + more +
         (more.empty() ? "" : ",") + R"("Position":{"X":)" + std::to_string(x) + R"(,"Y":)" +
         std::to_string(y) + R"(},"Children":[)" + children + "]}";
}

// A small race-like scene file: the popup with three rows in the middle of the screen.
std::string sceneFile() {
  std::string rows;
  for (int i = 0; i < 3; ++i) {
    if (i) rows += ",";
    rows += layer("stage_0" + std::to_string(i + 1), 300, 560 - 110 * i,
                  sprite("icon", 0, 0) + "," + text("rank_num", 100, 20) + "," +
                      sprite("line", 180, 0) + "," + sprite("coin", 300, 0) + "," +
                      text("coin_num", 400, 20));
  }
  const std::string totals =
      layer("01", 0, 0, sprite("icon", 0, 0, text("total", 20, 20))) + "," +
      layer("02", 0, 0,
            sprite("icon", 0, 0, text("total", 20, 20)) + "," + sprite("double", 0, -120));
  const std::string popup = layer("act_layer", 0, 0, "", R"("Size":{"X":1363,"Y":768})") + "," +
                            rows + "," + layer("bar_all", 800, 220, totals) + "," +
                            sprite("back", 1150, 600);
  return R"({"Content":{"Content":{"ObjectData":{"Name":"root","ctype":"LayerObjectData",)"
         R"("Size":{"X":1363,"Y":768},"Children":[)" +
         layer("settlement", 681.5f, 384, popup,
               R"("Size":{"X":1363,"Y":768},"AnchorPoint":{"ScaleX":0.5,"ScaleY":0.5})") +
         "]}}}}";
}

using fe::test::worldCentre;

// The scene file in the save folder, loaded into the race scene with the popup bound to it.
struct Popup {
  Settlement* settlement = nullptr;
  int finishes = 0;
  double finishedAt = -1;
};

Settlement* buildPopup(GameDriver& game) {
  const std::string folder = game.saveFolder() + "/tally_fixture/";
  fe::FileUtils* files = &fe::FileUtils::instance();
  files->createDirectory(folder);
  std::vector<uint8_t> white(80 * 60 * 4, 255);
  fe::Image picture;
  picture.initWithRawData(white.data(), 80, 60, true);
  picture.saveToFile(folder + "tally_pic.png", false);
  files->writeStringToFile(sceneFile(), folder + "tally.json");
  files->addSearchPath(folder, true);
  QMLayerJson* json = QMLayerJson::create("tally.json");
  if (!json) return nullptr;
  Stage::scene->addChild(json, 50);
  auto* settlementLayer = static_cast<QMLayer*>(json->getSubNode("settlement"));
  Settlement* s = Settlement::create(settlementLayer);
  Stage::scene->addChild(s, 100);
  return s;
}

// As the race ends: rows set, the show star, then the popup with the race's finish.
void endRace(GameDriver& game, Popup& p, const std::vector<int>& gold) {
  Settlement* s = p.settlement;
  ASSERT_EQ(s->getStages().size(), gold.size());
  for (size_t i = 0; i < gold.size(); ++i) {
    Stage_t& row = s->getStages()[i];
    row.rankNum->setString(std::to_string(i + 1));
    row.goldLeft = row.goldStart = gold[i];
    row.refreshGold();
  }
  s->setStringForTotal(0);
  Stage::scene->callGoldGameFinish();
  s->beginSettlement([&game, &p] {
    ++p.finishes;
    p.finishedAt = game.gameSeconds();
    Stage::scene->baseGameFinish(kGameRace, p.settlement->getTotal(), p.settlement->getWPtOfGold(),
                                 nullptr);
  });
}

bool allShown(Settlement* s) {
  for (Stage_t& row : s->getStages())
    if (row.coinNum->getOpacity() < 255) return false;
  return true;
}

class SettlementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSucceedSprite::m_iLastNumber = 0;
    GameSucceedSprite::m_iUnUsedFinishNumber = 0;
  }
  void TearDown() override { Common::sound.clearAllExcept(nullptr); }
};

// Rows grow in, show node by node and one after another, then count for 1.5 s each; the
// penalty meets a total that is already 0 and is lost; off the video channels the popup ends
// with the count and the wallet gains exactly the total, capped.
TEST_F(SettlementTest, CountsRowsInTurnAndPaysTheTotal) {
  struct Case {
    std::vector<int> gold;
    int total;
    int countingRows;
    int64_t wallet, saved;
  };
  for (const Case& c :
       {Case{{600, 400, -150}, 850, 3, 100, 950}, Case{{-150, 0, 600}, 600, 2, 99990, 99999}}) {
    SetUp();
    GameDriver game(options());
    ASSERT_TRUE(game.isRunning());
    QMUtils::resetBridge();  // the channel is kept for the run
    ScriptedHost host;
    host.setChannel("GOOGLE");
    host.setAnswer(fe::bridge::action::kRewardVideoReady, "1");
    MainGoldManager::getInstance()->writeGoldNumber(c.wallet);
    Popup p;
    p.settlement = buildPopup(game);
    ASSERT_NE(p.settlement, nullptr);
    Settlement* s = p.settlement;
    EXPECT_EQ(s->getLayer()->getScale(), 0);
    game.step(2);
    const double start = game.gameSeconds();
    endRace(game, p, c.gold);
    EXPECT_EQ(GameSucceedSprite::m_iUnUsedFinishNumber, 1);  // the show star
    EXPECT_TRUE(s->getVeil()->isVisible());
    EXPECT_TRUE(s->getTotals()[0].layer->isVisible());   // the plain total
    EXPECT_FALSE(s->getTotals()[1].layer->isVisible());  // no video here

    // Nothing shows while the popup grows; rows then come in order, node by node.
    double countStart = -1;
    std::vector<double> firstNodeAt(c.gold.size(), -1);
    while (p.finishes == 0 && game.gameSeconds() - start < 12) {
      game.step(1, false);
      const double t = game.gameSeconds() - start;
      auto& rows = s->getStages();
      for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t k = 1; k < rows[i].nodes.size(); ++k) {
          if (rows[i].nodes[k]->getOpacity() > 0) {
            ASSERT_EQ(rows[i].nodes[k - 1]->getOpacity(), 255) << "row " << i << " node " << k;
          }
        }
        if (rows[i].icon->getOpacity() > 0 && firstNodeAt[i] < 0) {
          firstNodeAt[i] = t;
          if (i > 0) {
            ASSERT_EQ(rows[i - 1].coinNum->getOpacity(), 255);
          }
        }
      }
      if (countStart < 0) {
        for (auto& row : rows) {
          if (row.goldLeft != row.goldStart) countStart = t;
        }
      }
    }
    ASSERT_EQ(p.finishes, 1);
    EXPECT_GE(firstNodeAt[0], 1.2 - 0.02);
    EXPECT_LE(firstNodeAt[0], 1.2 + 0.1);
    EXPECT_NEAR(firstNodeAt[1] - firstNodeAt[0], 1.0, 0.06);  // five nodes 0.2 s apart
    EXPECT_NEAR(p.finishedAt - start - countStart, 1.5 * c.countingRows, 0.07);
    EXPECT_EQ(s->getTotal(), c.total);
    EXPECT_EQ(s->getTotals()[0].totalLabel->getString(), std::to_string(c.total));
    for (auto& row : s->getStages()) EXPECT_EQ(row.coinNum->getString(), "0");
    EXPECT_FALSE(s->getBackButton()->isVisible());
    EXPECT_EQ(host.count(fe::bridge::action::kPlayRewardVideo), 0u);
    EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), c.saved);
  }
}

// A tap before every row is shown does nothing; after it, a row that has not started counting
// takes exactly ten ticks.
TEST_F(SettlementTest, TapMakesARowCountInExactlyTenTicks) {
  GameDriver game(options());
  ASSERT_TRUE(game.isRunning());
  ScriptedHost host;
  Popup p;
  p.settlement = buildPopup(game);
  ASSERT_NE(p.settlement, nullptr);
  Settlement* s = p.settlement;
  game.step(2);
  endRace(game, p, {600, 400, 200});
  game.stepSeconds(1.5, false);
  game.tap(worldCentre(s->getActLayer()));  // too early
  EXPECT_FALSE(s->getStages()[0].quick);
  ASSERT_TRUE(game.waitUntil([s] { return allShown(s); }, 5, "rows shown"));
  game.step(2, false);
  game.tap(worldCentre(s->getActLayer()));
  ASSERT_TRUE(s->getStages()[1].quick);
  ASSERT_EQ(s->getStages()[1].goldLeft, 400);
  int ticks = 0;
  std::vector<int> seen;
  while (s->getStages()[1].goldLeft != 0 && ticks < 30) {
    if (s->getStages()[0].goldLeft != 0) {
      game.step(1, false);
      continue;
    }
    game.step(1, false);
    ++ticks;
    seen.push_back(s->getStages()[1].goldLeft);
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(seen.front(), 360);
  ASSERT_TRUE(game.waitUntil([&p] { return p.finishes == 1; }, 2, "finish"));
  EXPECT_EQ(s->getTotal(), 1200);
}

// On the two video channels with a video ready the doubled total is offered for 10 s: a
// rewarded video doubles it, no decision ends it after the wait, a video without its reward
// leaves the offer open, and a tap on back ends it at once.
TEST_F(SettlementTest, VideoChannelsOfferDoubling) {
  enum Play { kPays, kWaits, kNoReward, kBack };
  struct Case {
    const char* channel;
    Play play;
    int total;
  };
  for (const Case& c : {Case{"HUAWEI", kPays, 1000}, Case{"TOUTIAO", kWaits, 500},
                        Case{"HUAWEI", kNoReward, 500}, Case{"TOUTIAO", kBack, 500}}) {
    SCOPED_TRACE(c.play);
    SetUp();
    GameDriver game(options());
    ASSERT_TRUE(game.isRunning());
    QMUtils::resetBridge();  // the channel is kept for the run
    ScriptedHost host;
    host.setChannel(c.channel);
    host.setAnswer(fe::bridge::action::kRewardVideoReady, "1");
    host.setRewardVideosPay(c.play != kNoReward);
    MainGoldManager::getInstance()->writeGoldNumber(0);
    Popup p;
    p.settlement = buildPopup(game);
    ASSERT_NE(p.settlement, nullptr);
    Settlement* s = p.settlement;
    game.step(2);
    endRace(game, p, {300, 200, 0});
    EXPECT_FALSE(s->getTotals()[0].layer->isVisible());
    EXPECT_TRUE(s->getTotals()[1].layer->isVisible());
    QMSprite* twice = s->getTotals()[1].doubleButton;
    EXPECT_FALSE(twice->isEnabled());
    ASSERT_TRUE(game.waitUntil([s] { return s->getBackButton()->isVisible(); }, 12, "offer"));
    const double offered = game.gameSeconds();
    EXPECT_EQ(s->getTotal(), 500);
    EXPECT_TRUE(twice->isEnabled());
    EXPECT_FALSE(twice->isGrayEnabled());
    game.stepSeconds(0.2, false);

    if (c.play == kPays || c.play == kNoReward) {
      game.stepSeconds(3, false);
      game.tap(worldCentre(twice));
      ASSERT_EQ(host.count(fe::bridge::action::kPlayRewardVideo), 1u);
      EXPECT_TRUE(s->isVideoPlaying());
      game.stepSeconds(9, false);  // the wait is off while the video plays
      EXPECT_EQ(p.finishes, 0);
      double closed = -1;
      fe::EventListenerCustom* heard =
          fe::Director::instance()->getEventDispatcher()->addCustomEventListener(
              QMUtils::events::kGetFreeClosed,
              [&](fe::EventCustom*) { closed = game.gameSeconds(); });
      host.deliver();
      ASSERT_TRUE(game.waitUntil([&closed] { return closed >= 0; }, 1, "video closed"));
      fe::Director::instance()->getEventDispatcher()->removeEventListener(heard);
      if (c.play == kPays) {
        ASSERT_TRUE(game.waitUntil([s] { return s->getTotal() == 1000; }, 1, "doubled"));
        EXPECT_NEAR(game.gameSeconds() - closed, 0.5, 0.05);
        EXPECT_EQ(s->getTotals()[1].totalLabel->getString(), "1000");
        ASSERT_TRUE(game.waitUntil([&p] { return p.finishes == 1; }, 1, "finish"));
        EXPECT_NEAR(game.gameSeconds() - closed, 1.0, 0.05);
      } else {
        EXPECT_FALSE(s->isVideoPlaying());
        ASSERT_TRUE(game.waitUntil([&p] { return p.finishes == 1; }, 11, "finish"));
        EXPECT_NEAR(game.gameSeconds() - closed, 10.0, 0.05);
      }
    } else if (c.play == kWaits) {
      ASSERT_TRUE(game.waitUntil([&p] { return p.finishes == 1; }, 11, "finish"));
      EXPECT_NEAR(game.gameSeconds() - offered, 10.0, 0.05);
    } else {
      // Pressed, dragged off and released: no finish; a clean tap finishes.
      const Vec2 at = worldCentre(s->getBackButton());
      game.touchDown(0, at);
      game.step(2, false);
      game.touchMove(0, at + Vec2(300, 200));
      game.step(2, false);
      game.touchUp(0, at + Vec2(300, 200));
      game.step(3, false);
      EXPECT_EQ(p.finishes, 0);
      game.tap(at);
      game.step(1, false);
      EXPECT_EQ(p.finishes, 1);
    }
    EXPECT_TRUE(s->isFinishing());
    EXPECT_EQ(s->getTotal(), c.total);
    EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), c.total);
    // One show star, waiting or already landed on the bar.
    EXPECT_EQ(GameSucceedSprite::m_iUnUsedFinishNumber + GameSucceedSprite::m_iLastNumber, 1);
    // A later close changes nothing.
    host.deliver();
    game.stepSeconds(1, false);
    EXPECT_EQ(p.finishes, 1);
    EXPECT_EQ(s->getTotal(), c.total);
  }
}

}  // namespace
