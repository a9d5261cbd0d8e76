#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files/FileUtils.h"
#include "support/DrawingTest.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace fe::test {
namespace {

// What the game's code looks up on the dog, by name.
const char* const kBones[] = {"root",    "head",    "glasses", "zui",      "bizi",
                              "st",      "p2",      "hair",    "eyeballl", "eyeballr",
                              "roma_01", "roma_02", "roma_03", "roma_04",  "roma_05"};
const char* const kSlots[] = {"hat",      "glasses", "dress",   "leg01",   "leg02",   "leg03",
                              "shoes01",  "shoes02", "shoes03", "shoes04", "hair",    "eyeballl",
                              "eyeballr", "eye01",   "eye02",   "tishi01", "tishi02", "cover",
                              "cover2",   "wet_a1",  "wet_b1",  "wet_a2",  "wet_b2",  "f_l_wet",
                              "wet_b3",   "f_r_wet", "wet_b4",  "yy"};
const char* const kAnimations[] = {
    "aniIdle",    "aniIdle0",   "aniRun",    "aniHunger",    "aniMouth",  "aniChew",
    "aniThink01", "aniThink02", "aniBehold", "aniHappy",     "aniDig01",  "aniDig02",
    "aniDig03",   "aniScare",   "aniPose01", "aniPose02",    "aniPose03", "aniShout",
    "aniShow01",  "aniShow02",  "aniShow03", "aniCryBefore", "aniCrying"};
// "takepho" comes at least this long before a pose ends, so that the photo is taken in time.
constexpr float kPhotoLead = 0.35f;

class DogRig : public DrawingTest {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("FENNORY_ASSETS");
    std::error_code error;
    if (!assets ||
        !std::filesystem::is_directory(std::string(assets) + "/game/skeleton/dog", error))
      FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
    DrawingTest::SetUp();
    FileUtils::instance().addSearchPath(assets, true);
  }
  void TearDown() override {
    if (Director::instance()->getOpenGLView()) {
      QMSkeletonDataCache::getInstance()->removeAllSkeletonData();
      DrawingTest::TearDown();
    }
  }
};

TEST_F(DogRig, EveryDogCarriesWhatTheGameLooksUp) {
  for (int dog = 1; dog <= 6; ++dog) {
    char name[64];
    std::snprintf(name, sizeof name, "game/skeleton/dog/dog%02d", dog);
    SCOPED_TRACE(name);
    QMSkeletonAnimation* rig = QMSkeletonAnimation::createWithFile(name, 1);
    ASSERT_TRUE(rig);
    char skin[16];
    std::snprintf(skin, sizeof skin, "dog%02d", dog);
    EXPECT_TRUE(rig->setSkin(skin));
    rig->update(0);

    for (const char* bone : kBones) EXPECT_TRUE(rig->findBone(bone)) << bone;
    Bone* root = rig->findBone("root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->worldPosition(), Vec2());
    for (const char* slotName : kSlots) {
      Slot* slot = rig->findSlot(slotName);
      ASSERT_TRUE(slot) << slotName;
      // A setup picture that a replacement can be stretched into.
      const Attachment* setup =
          rig->skeleton().getAttachment(slot->data().index, slot->data().attachmentName);
      EXPECT_TRUE(setup && setup->type() == AttachmentType::Region) << slotName;
    }
    const auto* hair = static_cast<const RegionAttachment*>(rig->findSlot("hair")->attachment());
    ASSERT_TRUE(hair);
    EXPECT_EQ(Size(hair->width, hair->height), Size(601, 529));
    for (const char* eye : {"eyeballl", "eyeballr"})
      EXPECT_EQ(rig->findSlot(eye)->bone().data().name, eye);

    for (const char* animation : kAnimations)
      EXPECT_TRUE(rig->getAnimation(animation)) << animation;
    EXPECT_TRUE(rig->getEvent("takepho"));
    for (const char* pose : {"aniPose01", "aniPose02", "aniPose03"}) {
      float at = rig->getAnimationEventTime(pose, "takepho");
      EXPECT_GE(at, 0) << pose;
      EXPECT_LE(at, rig->getAnimation(pose)->duration() - kPhotoLead) << pose;
    }
    // The blinks: open and closed states of both eyes in the idle animation.
    for (const char* eye : {"eye01", "eye02"}) {
      bool found = false;
      for (const auto& event : rig->data().events) found |= event->name.rfind(eye, 0) == 0;
      EXPECT_TRUE(found) << eye;
    }
    bool open = false, closed = false;
    for (const auto& event : rig->data().events) {
      if (event->name.rfind("eye01", 0) != 0) continue;
      open |= rig->getAnimationEventTime("aniIdle", event->name, "1") >= 0;
      closed |= rig->getAnimationEventTime("aniIdle", event->name, "3") >= 0;
    }
    EXPECT_TRUE(open && closed);
  }
}

}  // namespace
}  // namespace fe::test
