/*
 * Plays the InteractiveAnimation effects on a box widget and checks the state they leave it in.
 * The fixture saves the box's properties first, since effects return to the saved scale. Time
 * passes through the stage's ticks: a test starts an effect, steps some seconds or until the node
 * is idle, and then reads scale, opacity, position, parent or running actions. Start and end
 * callbacks are counted, to show that they ran once, or not at all.
 */
#include "app/animation/InteractiveAnimation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Label.h"
#include "support/BoxWidget.h"
#include "widgets/base/QMBase.h"

namespace {

using fe::Vec2;
using IA = InteractiveAnimation;

// A box widget that counts as a sprite.
class Box : public fe::test::BoxWidget {
 public:
  static Box* create() { return fe::createDefault<Box>(); }
  // Tips of kind 2 swap pictures on sprites only, so the box has to report this type.
  int getQMInstanceType() const override { return kSprite; }
};

class Animations : public fe::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    box = Box::create();
    box->setPosition(Vec2(400, 300));
    // With a scale other than 1 and a rotation other than 0, a return to the saved state can be
    // told from a reset to the defaults.
    box->setScale(0.8f);
    box->setRotation(10);
    // Has to follow the setters, as it records the values they set.
    box->saveCurrentProperties();
    scene->addChild(box);
  }
  // A second is 60 ticks, and adding 0.5 rounds to the nearest one: 0.26 s is 15.6 and so 16
  // ticks.
  void seconds(float s) { ticks(static_cast<int>(s * 60 + 0.5f)); }

  Box* box = nullptr;
};

// The action holds a reference to `n`, so the counter must live until the action has run or is
// gone.
fe::CallFunc* counter(int& n) {
  return fe::CallFunc::create([&n] { ++n; });
}

}  // namespace

TEST_F(Animations, PressThenReleaseEndsAtTheScaleFromBeforeThePress) {
  int ends = 0;
  EXPECT_FLOAT_EQ(IA::changeDefault(box, 0), 0.37f);
  ticksUntilIdle(box);
  // A press shrinks the box to 0.9 of its saved scale, 0.72 here; the release brings back 0.8.
  EXPECT_FLOAT_EQ(box->getScale(), 0.9f * 0.8f);
  IA::changeWithFunc(box, 1, counter(ends));
  ticksUntilIdle(box);
  EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
  EXPECT_EQ(ends, 1);
}

TEST_F(Animations, EveryShowEndsVisibleOpaqueAtTheSavedScale) {
  for (int kind : {0, 1, 2}) {
    box->setVisible(false);
    box->setOpacity(30);
    int starts = 0, ends = 0;
    float duration = IA::show(box, kind, 0.2f, 1, 0.3f, counter(starts), counter(ends));
    // The returned time covers the delay too, and neither callback runs inside the call itself.
    EXPECT_GT(duration, 0.2f) << kind;
    EXPECT_EQ(starts + ends, 0) << kind;
    ticksUntilIdle(box);
    EXPECT_TRUE(box->isVisible()) << kind;
    EXPECT_EQ(box->getOpacity(), 255) << kind;
    EXPECT_FLOAT_EQ(box->getScale(), 0.8f) << kind;
    EXPECT_EQ(starts, 1) << kind;
    EXPECT_EQ(ends, 1) << kind;
  }
  // A second show replaces the first.
  IA::showDelay(box, 1, 0.5f);
  IA::showDelay(box, 1, 0.5f);
  EXPECT_EQ(box->getNumberOfRunningActions(), 1u);
}

TEST_F(Animations, HidesEndInvisibleWithTheirEffectDone) {
  struct Case {
    int kind;
    float scale;
    uint8_t opacity;
  };
  // Kind 0 shrinks to nothing and ends at the target, 1 fades, 2 fades while growing to 1.5 times
  // 0.8, and 3 only turns invisible.
  for (const Case& c : {Case{0, 0, 255}, Case{1, 0.8f, 0}, Case{2, 1.2f, 0}, Case{3, 0.8f, 255}}) {
    // Each hide leaves its effect on the box, so visibility, opacity and scale are set afresh for
    // the next kind, and the position at the end of the loop.
    box->setVisible(true);
    box->setOpacity(255);
    box->setScale(0.8f);
    IA::hide(box, c.kind, 0, 1, Vec2(100, 50), false, nullptr, nullptr);
    ticksUntilIdle(box);
    EXPECT_FALSE(box->isVisible()) << c.kind;
    EXPECT_EQ(box->getParent(), scene) << c.kind;
    EXPECT_FLOAT_EQ(box->getScale(), c.scale) << c.kind;
    EXPECT_EQ(box->getOpacity(), c.opacity) << c.kind;
    EXPECT_EQ(box->getPosition(), c.kind == 0 ? Vec2(100, 50) : Vec2(400, 300)) << c.kind;
    box->setPosition(Vec2(400, 300));
  }
  // An unknown kind only waits and calls the start.
  int starts = 0, ends = 0;
  box->setVisible(true);
  IA::hide(box, 7, 0, 1, IA::kKeepPosition, true, counter(starts), counter(ends));
  ticksUntilIdle(box);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(Animations, ADelayedHideFadesAfterItsDelayThenRemovesTheNode) {
  // The hide takes the box out of the scene; this reference keeps it alive for the checks that
  // follow.
  fe::RefPtr<Box> held(box);
  IA::hideDelay(box, 1, 0.5f);
  // The delay ends at 0.5 s, 0.75 s lies inside the fade, and by 1.01 s the fade is over and the
  // box removed.
  seconds(0.5f);
  EXPECT_EQ(box->getOpacity(), 255);
  seconds(0.25f);
  EXPECT_GT(box->getOpacity(), 0);
  EXPECT_LT(box->getOpacity(), 255);
  EXPECT_EQ(box->getParent(), scene);
  seconds(0.26f);
  EXPECT_EQ(box->getParent(), nullptr);
  EXPECT_FALSE(box->isVisible());

  // Kept in the tree when not cleaned up.
  scene->addChild(box);
  box->setVisible(true);
  IA::hideNotCleanUp(box, 0);
  seconds(0.6f);
  EXPECT_EQ(box->getParent(), scene);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->getPosition(), Vec2(400, 300));
}

TEST_F(Animations, ARepeatedPulsePausesRepeatsAndStopsAtTheSavedScale) {
  IA::tipRepeat(box, 0);
  ticks(1);  // actions count from the update after they start
  seconds(0.15f);
  // Half way through the first 0.3 s pulse the box is at its largest, 1.1 times 0.8.
  EXPECT_FLOAT_EQ(box->getScale(), 0.88f);
  seconds(0.75f);  // three pulses of 0.3 s
  EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
  // The pause after the three pulses is still going on 5 s later, and the next round begins within
  // another 0.1 s.
  seconds(5);
  EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
  seconds(0.1f);  // the next round
  EXPECT_GT(box->getScale(), 0.8f);
  IA::stopTip(box);
  // No tick has passed since stopTip(), so it must put the scale back itself, in the middle of a
  // pulse.
  EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
  EXPECT_EQ(box->getNumberOfRunningActions(), 0u);
}

TEST_F(Animations, TipsEndWhereTheyStarted) {
  struct Case {
    int kind;
    uint8_t opacity;
    float duration;  // three rounds, four for the shake and the swing
  };
  // Kind 1 ends fully transparent, while the others end opaque.
  for (const Case& c : {Case{1, 0, 7}, Case{3, 255, 7}, Case{4, 255, 1.0f}, Case{5, 255, 9}}) {
    box->setOpacity(255);
    int ends = 0;
    float duration = IA::tip(box, c.kind, 0, 0, false, 5, 1, nullptr, counter(ends));
    EXPECT_NEAR(duration, c.duration, 1e-4) << c.kind;
    seconds(duration / 2);
    ticksUntilIdle(box);
    EXPECT_EQ(box->getOpacity(), c.opacity) << c.kind;
    EXPECT_FLOAT_EQ(box->getRotation(), 10) << c.kind;
    // The end callback runs once after all rounds, not once per round.
    EXPECT_EQ(ends, 1) << c.kind;
  }
}

TEST_F(Animations, ImageBlinkSwapsThePictureAndStopTipSwapsItBack) {
  IA::tip(box, 2, 0, 2, false, 5, 1, nullptr, nullptr);
  // The picture changes about every half second: "_blink" at 0.55 s, the plain one at 1.05 s and
  // "_blink" again at 1.55 s. Stopping there must bring the plain one back.
  seconds(0.55f);
  EXPECT_EQ(box->picture, "_blink");
  seconds(0.5f);
  EXPECT_EQ(box->picture, "");
  seconds(0.5f);
  EXPECT_EQ(box->picture, "_blink");
  IA::stopTip(box);
  EXPECT_EQ(box->picture, "");

  // Only sprites blink their picture.
  fe::Node* plain = addNode();
  EXPECT_EQ(IA::tip(plain, 2, 0, 0, false, 5, 1, nullptr, nullptr), 0);
  EXPECT_EQ(IA::tipDelay(nullptr, 0, 1), 0);
}

TEST_F(Animations, ADelayedTipWaitsAndStopTipCancelsIt) {
  IA::tipDelay(box, 4, 1);
  // The tip is due at 1 s, so the box is still at rest. The 2 s after stopTip() would show a swing
  // if only the running part, and not the waiting one, were cancelled.
  seconds(0.9f);
  EXPECT_FLOAT_EQ(box->getRotation(), 10);
  IA::stopTip(box);
  seconds(2);
  EXPECT_FLOAT_EQ(box->getRotation(), 10);
  EXPECT_EQ(box->getNumberOfRunningActions(), 0u);
}

TEST_F(Animations, IdleBreathesUntilStoppedAndStartsAfterItsDelay) {
  IA::idle(box, 1, 0.5f, 1, nullptr);
  // Still inside the 0.5 s delay; at 1 s the box has been breathing for half a second.
  seconds(0.4f);
  EXPECT_FLOAT_EQ(box->getScaleY(), 0.8f);
  seconds(0.6f);
  EXPECT_NE(box->getScaleY(), 0.8f);
  // The actions are still running long after the start, so idling ends only through stopIdle().
  seconds(10);
  EXPECT_GT(box->getNumberOfRunningActions(), 0u);
  IA::stopIdle(box);
  EXPECT_FLOAT_EQ(box->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(box->getScaleY(), 0.8f);
  EXPECT_EQ(box->getNumberOfRunningActions(), 0u);
}

TEST_F(Animations, EveryMoveLandsOnTheTargetPlusTheOffset) {
  for (int kind = 0; kind <= 6; ++kind) {
    box->setPosition(Vec2(400, 300));
    int starts = 0, ends = 0;
    float duration = IA::move(box, kind, Vec2(700, 200), 0.1f, 0, Vec2(5, -5), 2, counter(starts),
                              counter(ends));
    EXPECT_GT(duration, 0.1f) << kind;
    if (kind == 4) {
      // Kind 4 moves the box within the call, before its delay: x is already 700 + 5, and y is
      // 828, from where it comes down to 195.
      EXPECT_EQ(box->getPosition(), Vec2(705, 768 + 50 + 10));
    }
    ticksUntilIdle(box);
    EXPECT_EQ(box->getPosition(), Vec2(705, 195)) << kind;
    EXPECT_EQ(starts, 1) << kind;
    EXPECT_EQ(ends, 1) << kind;
  }
  // Any node moves; a default-time glide takes 0.2 s.
  fe::Node* plain = addNode();
  EXPECT_FLOAT_EQ(IA::moveWithEndFunc(plain, 0, Vec2(10, 10), nullptr), 0.2f);
  EXPECT_EQ(IA::move(nullptr, 0, Vec2(), 0, 0, Vec2(), 1, nullptr, nullptr), 0);
}

TEST_F(Animations, AScoreLabelRisesEightyFivePointsAndRemovesItself) {
  const char* assets = std::getenv("FENNORY_ASSETS");
  // The label needs a font from the built assets, so the test stops here with a clear message when
  // the font is not found.
  if (!assets || !fe::FileUtils::instance().isFileExist(std::string(assets) + "/fonts/num.fnt")) {
    FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
  }
  // Kept so that the last line can put the shared search paths back.
  auto paths = fe::FileUtils::instance().getSearchPaths();
  fe::FileUtils::instance().addSearchPath(assets, true);
  int reached = 0;
  float duration = IA::scoreWithFunc(box, counter(reached));
  ASSERT_EQ(box->getChildrenCount(), 1u);
  auto* label = dynamic_cast<fe::Label*>(box->getChildren().at(0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "+1");
  EXPECT_EQ(label->getLocalZOrder(), 999);
  EXPECT_NEAR(duration, 1.1f, 1e-4);
  // The label removes itself from the box, and this reference keeps it readable afterwards.
  fe::RefPtr<fe::Label> held(label);
  ticks(1);
  // These 65 ticks come just short of the 1.1 s duration: the callback has run but the label is
  // still on the box. The 2 ticks of the later 0.04 s pass the end.
  seconds(1.08f);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(label->getParent(), box);
  EXPECT_GT(label->getPosition().y, 80);
  seconds(0.04f);
  EXPECT_EQ(box->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(label->getPosition().y, 85);
  EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
  fe::FileUtils::instance().setSearchPaths(paths);
}
