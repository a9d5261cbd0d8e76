/*
 * Checks how a dog's outfit, eyes, lashes and face paint are saved, loaded and shown. Most tests
 * write settings or use the dress manager, then read back which picture file each skeleton slot
 * shows and how opaque it is. Outfit keys are shared by all dogs, while face paint is stored as
 * one picture per head. Tests of persistence call restart() and then create a new dog or data
 * object, because objects made earlier would still hold their values in memory.
 */
#include <fstream>

#include "engine/image/Image.h"
#include "home/dog/DogFixture.h"
#include "home/dog/RoleDressManager.h"
#include "home/dog/RoleFacePainter.h"
#include "support/Pictures.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsFiles.h"

namespace {

// Compares only the end of the path, so the asset folder in front does not matter. The size check
// must come first: with a shorter picture, such as the empty string for an empty slot, the
// unsigned subtraction would wrap round.
bool shows(const std::string& picture, const std::string& tail) {
  return picture.size() >= tail.size() &&
         picture.compare(picture.size() - tail.size(), tail.size(), tail) == 0;
}

// The keys carry 000 and not a dog's number, so whichever dog is created next with dress on wears
// this look. It has to run before that dog is created.
void saveLook(int head, int glasses, int body, int foot) {
  fe::Settings::instance().setInt("RoleDress000:head", head);
  fe::Settings::instance().setInt("RoleDress000:glasses", glasses);
  fe::Settings::instance().setInt("RoleDress000:body", body);
  fe::Settings::instance().setInt("RoleDress000:foot", foot);
  fe::Settings::instance().flush();
}

// Expects four bytes per pixel with alpha last. The threshold of 200 leaves out faint edge pixels,
// so soft borders do not count as painted.
int opaquePixels(fe::Image* image) {
  int count = 0;
  const uint8_t* data = image->getData();
  for (int i = 0; i < image->getWidth() * image->getHeight(); ++i)
    if (data[i * 4 + 3] > 200) ++count;
  return count;
}

}  // namespace

TEST_F(DogStage, TheSavedLookShowsOnADressedDogOnly) {
  saveLook(5, 3, 2, 4);
  Role* dressed = addDog(2, true);
  ASSERT_TRUE(dressed);
  // One saved number can dress several slots: body 2 gives both the dress and the leg03 picture,
  // and foot 4 gives both shoes01 and shoes04.
  const struct {
    const char* slot;
    const char* picture;
  } worn[] = {{"hat", "colthes/hat/clothes05_hat.png"},
              {"glasses", "colthes/glasses/clothes03_glasses.png"},
              {"dress", "colthes/dress/clothes02_dress.png"},
              {"leg03", "colthes/leg03/clothes02_leg03.png"},
              {"shoes01", "colthes/shoes01/clothes04_shoes01.png"},
              {"shoes04", "colthes/shoes04/clothes04_shoes04.png"},
              {"eyeballl", "colthes/eyeballl/clothes02_eyeballl.png"}};
  for (const auto& row : worn) {
    EXPECT_TRUE(shows(slotPicture(dressed, row.slot), row.picture))
        << row.slot << " shows " << slotPicture(dressed, row.slot);
    EXPECT_EQ(dressed->getSlotOpacity(row.slot), 255) << row.slot;
  }
  EXPECT_EQ(dressed->getSlotOpacity("hair"), 0) << "every hat hides the hair";

  Role* bare = addDog(2, false);
  ASSERT_TRUE(bare);
  ASSERT_TRUE(bare->getDressManager());
  for (const auto& row : worn)
    EXPECT_EQ(slotPicture(bare, row.slot).find("colthes"), std::string::npos) << row.slot;
  EXPECT_EQ(bare->getSlotOpacity("hair"), 255);
  EXPECT_EQ(bare->getSlotOpacity("cover"), 0);
  EXPECT_EQ(bare->getSlotOpacity("tishi01"), 0);
}

TEST_F(DogStage, DressingOneDogDressesEveryDogAfterARestart) {
  Role* dog4 = addDog(4, true);
  ASSERT_TRUE(dog4);
  RoleDressManager* look = dog4->getDressManager();
  // The first argument is the category (1 head, 2 glasses, 3 body) and the second the item. The
  // result is 0 when the item goes on, and the item's own number, here 4, when the call takes it
  // off.
  EXPECT_EQ(look->setDress(1, 7, false), 0);
  EXPECT_EQ(look->setDress(3, 9, false), 0);
  EXPECT_EQ(look->setDress(2, 4, false), 0);
  // Putting the worn glasses on again takes them off.
  EXPECT_EQ(look->setDress(2, 4, false), 4);
  EXPECT_TRUE(shows(slotPicture(dog4, "glasses"), "glasses/cloth000.png"));
  look->saveEyeBall(3, true);
  look->saveEyeLash(2);
  restart();

  Role* dog1 = addDog(1, true);
  ASSERT_TRUE(dog1);
  EXPECT_TRUE(shows(slotPicture(dog1, "hat"), "hat/clothes07_hat.png"));
  EXPECT_TRUE(shows(slotPicture(dog1, "leg01"), "leg01/clothes09_leg01.png"));
  EXPECT_TRUE(shows(slotPicture(dog1, "glasses"), "glasses/cloth000.png"));
  EXPECT_TRUE(shows(slotPicture(dog1, "eyeballl"), "eyeballl/clothes09_eyeballl.png"));
  EXPECT_TRUE(shows(slotPicture(dog1, "eyeballr"), "eyeballr/clothes01_eyeballr.png"));
  // Taking an item off is saved as 0, so the glasses do not come back with the next dog.
  EXPECT_EQ(fe::Settings::instance().getInt("RoleDress000:glasses"), 0);
  // Saved lashes come with the first blink, dog 1's second style.
  EXPECT_EQ(dog1->getDressManager()->getEyeLashFile(3, true),
            "game/skeleton/dog/colthes/eye01/clothes02_3_eye01.png");
}

TEST_F(DogStage, BlinksPickTheLashesOfTheDogAndStyle) {
  setInt("RoleDress000:eyelash", 2);
  Role* dog = addDog(3, true);
  ASSERT_TRUE(dog);
  RoleDressManager* look = dog->getDressManager();
  // The picture numbers fit two styles per dog, (dog - 1) * 2 + style: dog 3 with saved style 2
  // gives 4 + 2 = 06, and its default style gives 05. The number after it is the blink frame asked
  // for.
  EXPECT_EQ(look->getEyeLashFile(2, true), "game/skeleton/dog/colthes/eye01/clothes06_2_eye01.png");
  look->setUseDefaultEyeLash(true);
  EXPECT_EQ(look->getEyeLashFile(2, true), "game/skeleton/dog/colthes/eye01/clothes05_2_eye01.png");
  look->setUseDefaultEyeLash(false);
  std::string before = slotPicture(dog, "eye02");
  // A hand-made event stands in for the blink animation: its name is the slot to change and its
  // string the frame to show.
  fe::SkeletonEventData data{"eye02", 0, 0, "3"};
  fe::SkeletonEvent event{&data, 0, 0, 0, "3"};
  // With winking off, the same event for frame 3 shows frame 1; once winking is on again it shows
  // frame 3.
  look->openWink(false);
  dog->roleEventListener(0, &event);
  EXPECT_TRUE(shows(slotPicture(dog, "eye02"), "clothes06_1_eye02.png")) << "held open";
  look->openWink(true);
  dog->roleEventListener(0, &event);
  EXPECT_TRUE(shows(slotPicture(dog, "eye02"), "eye02/clothes06_3_eye02.png"));
}

TEST_F(DogStage, APaintedFaceIsCutToEachHeadAndSurvivesARestart) {
  Role* dog = addDog(3, true);
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->getSlotOpacity("cover"), 0) << "nothing painted yet";
  RoleFacePainter* painter = dog->getDressManager()->getPainter();
  ASSERT_TRUE(painter);
  // One target per head, which the loop over heads 1 to 6 below relies on.
  ASSERT_EQ(painter->getCoverTargets().size(), 6u);

  // A red square much larger than any head, centred on the painted slot.
  fe::RefPtr<fe::Texture2D> red = fe::test::pictureTexture(900, 900, {{255, 0, 0, 255}});
  QMSprite* paint = QMSprite::createWithTexture(red.get());
  scene->addChild(paint);
  paint->setPosition(dog->getSlotWorldPosition("cover"));
  // The paint takes the dog's scale as well as its position, so it lies over the face as the dog
  // is drawn.
  paint->setScale(dog->getScale());
  std::vector<QMSprite*> sprites = {paint};
  dog->getDressManager()->oncePainter(sprites, true, true);
  EXPECT_EQ(dog->getSlotOpacity("cover"), 255);
  EXPECT_FALSE(painter->isCoverUnapplied());
  dog->getDressManager()->savePainter(false);  // decorations were not painted
  dog->getDressManager()->savePainter(true);

  RoleDressData paths(3);
  // Saving the decorations with nothing painted must leave no file behind; only the painter
  // pictures are written.
  EXPECT_FALSE(QMUtils::fileExists(paths.getSavePath(RoleDressData::Sticker, 3).c_str()));
  for (int head = 1; head <= 6; ++head) {
    SCOPED_TRACE(head);
    fe::RefPtr<fe::Image> saved = new fe::Image();
    // The RefPtr has taken its own reference, so the one from new is dropped and the image is
    // freed at the end of each pass.
    saved->release();
    ASSERT_TRUE(saved->initWithImageFile(paths.getSavePath(RoleDressData::Painter, head)));
    char mask[96];
    std::snprintf(mask, sizeof mask, "game/skeleton/dog/colthes/headCorver/head%02d.png", head);
    fe::RefPtr<fe::Image> shape = new fe::Image();
    shape->release();
    ASSERT_TRUE(shape->initWithImageFile(fe::FileUtils::instance().fullPathForFilename(mask)));
    int painted = opaquePixels(saved.get());
    // A lower bound is needed too, since an empty picture would pass both size checks below. The
    // upper bound allows two rows of pixels beyond the mask's count for differences along the
    // edge.
    EXPECT_GT(painted, 0);
    // Cut to the head: nothing painted beyond the mask's shape.
    EXPECT_LE(painted, opaquePixels(shape.get()) + shape->getWidth() * 2);
    EXPECT_LT(painted, saved->getWidth() * saved->getHeight());
  }

  restart();
  Role* again = addDog(3, true);
  ASSERT_TRUE(again);
  EXPECT_EQ(slotPicture(again, "cover"), paths.getSavePath(RoleDressData::Painter, 3));
  EXPECT_EQ(again->getSlotOpacity("cover"), 255);
  // The second cover stays hidden because no decorations were saved.
  EXPECT_EQ(again->getSlotOpacity("cover2"), 0);
}

TEST_F(DogStage, DamagedSavesFallBackToTheDefaults) {
  // Head 999 and glasses -3 name no item and must fall back to the empty picture cloth000, while
  // foot 0 simply means nothing worn.
  saveLook(999, -3, 25, 0);
  setInt("RoleDress000:eyeballLeft", -4);
  setInt("RoleDress000:eyelash", 77);
  RoleDressData paths(2);
  for (auto type : {RoleDressData::Painter, RoleDressData::Hair}) {
    // The files begin like a PNG but hold plain text, so they exist and yet fail to decode. Each
    // stream closes at the end of its pass, which puts the bytes on disk before the dog is
    // created.
    std::ofstream broken(paths.getSavePath(type, type == RoleDressData::Hair ? 0 : 2));
    broken << "\x89PNG not really";
  }
  fe::Settings::instance().flush();

  // Dogs are numbered 1 to 6, so the numbers just outside give null instead of a dog.
  EXPECT_EQ(Role::create(0, true), nullptr);
  EXPECT_EQ(Role::create(7, false), nullptr);
  Role* dog = addDog(2, true);
  ASSERT_TRUE(dog);
  EXPECT_TRUE(shows(slotPicture(dog, "hat"), "hat/cloth000.png"));
  EXPECT_TRUE(shows(slotPicture(dog, "glasses"), "glasses/cloth000.png"));
  // Item 25 may be shown or replaced by the empty picture; either result passes.
  EXPECT_TRUE(shows(slotPicture(dog, "dress"), "dress/clothes25_dress.png") ||
              shows(slotPicture(dog, "dress"), "dress/cloth000.png"));
  EXPECT_EQ(dog->getSlotOpacity("hair"), 255) << "no hat, no hidden hair";
  EXPECT_EQ(slotPicture(dog, "hair").find("game/pet"), std::string::npos);
  EXPECT_TRUE(shows(slotPicture(dog, "eyeballl"), "eyeballl/clothes02_eyeballl.png"));
  EXPECT_EQ(dog->getSlotOpacity("cover"), 0);
  std::string lashes = slotPicture(dog, "eye01");
  fe::SkeletonEventData data{"eye01", 0, 0, "1"};
  fe::SkeletonEvent event{&data, 0, 0, 0, "1"};
  dog->roleEventListener(0, &event);
  EXPECT_EQ(slotPicture(dog, "eye01"), lashes) << "a missing lash picture leaves the slot";
  step(30);
}

TEST_F(DogStage, RoomPositionKeysAndParts) {
  Role* dog = addDog(5, false);
  ASSERT_TRUE(dog);
  RoleData* data = dog->getData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->getAttKey("x"), "Role005:x");
  data->setX(120);
  data->setY(340);
  data->setUse(2);
  // The setters change only memory, and RWData with false writes just the part named. Saving kY
  // therefore leaves x without a key until kAll is written.
  data->RWData(RoleData::kY, false);
  EXPECT_FALSE(fe::Settings::instance().has("Role005:x"));
  data->RWData(RoleData::kAll, false);
  restart();
  // Constructing the data is enough to load it, as no read call follows.
  RoleData read(5);
  EXPECT_FLOAT_EQ(read.getX(), 120);
  EXPECT_FLOAT_EQ(read.getY(), 340);
  EXPECT_EQ(read.getUse(), 2);
  dog->removeFromParent();
  EXPECT_EQ(dog->getData(), nullptr) << "freed when it leaves the scene";
}
