#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/settings/Settings.h"
#include "engine/text/Label.h"
#include "widgets/button/QMButton.h"
#include "widgets/sprite/PictureStage.h"
#include "widgets/utils/QMUtilsAudio.h"

namespace {

using fe::Size;
using fe::Vec2;

// A short silent WAV for the click sound.
std::string silentWav() {
  const int rate = 8000, frames = 800;
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  std::string wav = "RIFF";
  le(wav, 36 + frames * 2, 4);
  wav += "WAVEfmt ";
  for (auto [v, n] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {rate * 2, 4}, {2, 2}, {16, 2}})
    le(wav, static_cast<uint32_t>(v), n);
  wav += "data";
  le(wav, frames * 2, 4);
  wav.append(frames * 2, '\0');
  return wav;
}

class Buttons : public PictureStage {
 protected:
  void SetUp() override {
    PictureStage::SetUp();
    fe::AudioEngine::init(fe::AudioEngine::Output::Silent);
    fe::Settings::instance().open(folder.path());
    QMUtils::resetSoundState();
    folder.write("click.wav", silentWav());
    QMUtils::addEffect("click", "click.wav");
    fe::AudioEngine::setPlayObserver([this](const std::string& file) { sounds.push_back(file); });
  }
  void TearDown() override {
    fe::AudioEngine::setPlayObserver({});
    QMUtils::clearAllEffect();
    PictureStage::TearDown();
    fe::AudioEngine::end();
    fe::Settings::instance().close();
    QMUtils::resetSoundState();
  }
  // A 20 x 10 button in the middle of the window that counts its clicks.
  QMButton* addButton() {
    QMButton* b = QMButton::create("btn.png");
    EXPECT_NE(b, nullptr);
    b->setPosition(kAt);
    b->setOnClick([this](fe::Node*, QMTouchEvent*) { ++clicks; });
    scene->addChild(b);
    return b;
  }

  static constexpr Vec2 kAt{300, 300};
  int clicks = 0;
  std::vector<std::string> sounds;
};

TEST_F(Buttons, AClickPlaysTheClickSoundUnlessItsNameIsEmpty) {
  for (const char* sound : {"click", ""}) {
    SCOPED_TRACE(sound);
    clicks = 0;
    sounds.clear();
    QMButton* b = addButton();
    b->setClickSoundName(sound);
    tap(kAt);
    tap(kAt + Vec2(30, 0));  // beside it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds.size(), *sound ? 1u : 0u);
    b->removeFromParent();
  }
}

// The bounce of click type 1 lasts 0.6 s; a tap during it is dropped, sound and all.
TEST_F(Buttons, ATapDuringTheClickBounceIsDropped) {
  QMButton* b = addButton();
  b->setClickSoundName("click");
  b->setClickAniType(QMButton::kClickAniScale);
  tap(kAt);
  EXPECT_NE(b->getActionByTag(QMButton::kTagClickBounce), nullptr);
  tap(kAt);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds.size(), 1u);
  step(36);  // the 0.6 s are over
  EXPECT_EQ(b->getActionByTag(QMButton::kTagClickBounce), nullptr);
  EXPECT_EQ(b->getScale(), 1);
  tap(kAt);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sounds.size(), 2u);
}

// Click type 2 squashes while the finger is on the button and bounces back when it leaves.
TEST_F(Buttons, APressedButtonSquashesAndBouncesBackWhenTheFingerSlidesOff) {
  QMButton* b = addButton();
  b->setScale(2);
  b->saveCurrentScale();
  b->setClickAniType(QMButton::kClickAniPress);
  EXPECT_TRUE(b->isMoveAble());

  press(0, kAt);
  step(8);
  EXPECT_TRUE(b->isPressed());
  EXPECT_FLOAT_EQ(b->getScaleX(), 2.2f);
  EXPECT_FLOAT_EQ(b->getScaleY(), 1.6f);

  move(0, kAt + Vec2(100, 0));  // off the button
  step(40);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(b->getPosition(), kAt);  // it never moves with the finger
  EXPECT_FLOAT_EQ(b->getScaleX(), 2);

  move(0, kAt + Vec2(2, 0));  // back on
  step(8);
  EXPECT_TRUE(b->isPressed());
  EXPECT_FLOAT_EQ(b->getScaleY(), 1.6f);

  release(0, kAt + Vec2(2, 0));
  step(40);
  EXPECT_EQ(clicks, 0);  // the finger went too far for a click
  EXPECT_FLOAT_EQ(b->getScaleX(), 2);
  EXPECT_FLOAT_EQ(b->getScaleY(), 2);

  // A plain press and release clicks and bounces back.
  tap(kAt);
  step(40);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(b->getScaleY(), 2);
}

TEST_F(Buttons, TheIdleBounceWaitsFiveSeconds) {
  QMButton* b = addButton();
  b->setNormalAniType(QMButton::kNormalAniBounce);
  float biggest = 1;
  for (int round = 0; round < 2; ++round) {
    for (int frame = 0; frame < 295; ++frame) {
      step();
      biggest = std::max(biggest, b->getScale());
    }
    EXPECT_EQ(biggest, 1) << round;
    step(12);
    EXPECT_GT(b->getScale(), 1) << round;
    step(30);  // the rest of the 0.6 s bounce
    EXPECT_EQ(b->getScale(), 1);
    biggest = 1;
  }
}

TEST_F(Buttons, TheTitleShowsOnlyWithText) {
  QMButton* b = addButton();
  EXPECT_EQ(b->getTitleControl(), nullptr);
  b->setTitle("");
  ASSERT_NE(b->getTitleControl(), nullptr);
  EXPECT_FALSE(b->getTitleControl()->isVisible());
  b->setTitle("Go");
  EXPECT_TRUE(b->getTitleControl()->isVisible());
  EXPECT_EQ(b->getTitleControl()->getString(), "Go");
  EXPECT_EQ(b->getTitleControl()->getPosition(), Vec2(10, 5));
  b->setTitle(nullptr);
  EXPECT_FALSE(b->getTitleControl()->isVisible());
  // With a title made, a font title is not made again.
  fe::Label* title = b->getTitleControl();
  b->setTitle("Go", "fonts/none.ttf", 20, fe::Color3B::WHITE);
  EXPECT_EQ(b->getTitleControl(), title);
  // Without a loadable font, no title at all.
  QMButton* other = addButton();
  other->setTitle("Go", "fonts/none.ttf", 20, fe::Color3B::WHITE);
  EXPECT_EQ(other->getTitleControl(), nullptr);
}

// A button keeps its first size whatever picture it shows, the pressed one included.
TEST_F(Buttons, AButtonKeepsItsSizeThroughItsPressedPicture) {
  QMButton* b = addButton();
  b->noClickMoveEffect();
  b->setSelectedSpriteSuffix("_s");
  press(0, kAt);
  step();
  EXPECT_EQ(b->getSpriteFileName(), "btn_s.png");
  EXPECT_EQ(b->getContentSize(), Size(20, 10));
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(309, 304), kGreen, 2);
  EXPECT_COLOR_NEAR(pixel(312, 300), fe::Color4B::BLACK, 2);
  release(0, kAt);
  step(4);
  EXPECT_EQ(b->getSpriteFileName(), "btn.png");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
