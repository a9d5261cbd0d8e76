/*
 * Builds the picture for a gift and draws its count label. createGiftIcon chooses by the gift's
 * type: food and shower gel become a MainGiftIconSprite that remembers the gift's type and
 * indices, while furniture comes from the room's prop creator. The label is separate and appears
 * only once addLabel is called on an icon.
 */
#include "app/rewards/MainGiftIcon.h"

#include <cstdio>

#include "app/rewards/MainGiftStruct.h"
#include "app/scene/P009PropCreator.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Label.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace {

constexpr const char* kCountFont = "fonts/priceFont.fnt";

std::string numbered(const char* format, int n) {
  char path[128];
  std::snprintf(path, sizeof path, format, n);
  return path;
}

std::string existingOr(const std::string& file, const char* fallback) {
  // The fallback isn't checked itself, so it has to name a picture that ships with the game.
  return fe::FileUtils::instance().isFileExist(file) ? file : fallback;
}

}  // namespace

void MainGiftIconUtil::addLabel(fe::Node* icon, int count) {
  // The label is made once and then kept, so later calls only change its text, even if they pass
  // another icon. If the font fails to load, label_ stays null and the next call tries again.
  if (!label_ && icon) {
    label_ = fe::Label::createWithBMFont(kCountFont, "");
    if (label_) {
      fe::Size size = icon->getContentSize();
      if (auto* skeleton = dynamic_cast<QMSkeletonAnimation*>(icon)) {
        // A skeleton is measured by its bounding box, taken after an update of zero time, instead
        // of its content size.
        skeleton->update(0);
        size = skeleton->getBoundingBox().size;
      }
      label_->setPosition(fe::Vec2(size.width * 2 / 3, 0));
      icon->addChild(label_);
    }
  }
  setLabelString(count);
}

void MainGiftIconUtil::setLabelString(int count) {
  if (!label_) return;
  // A count of 0 shows "x0"; -1 with an add-to number of 5 shows "x5".
  label_->setString("x" + std::to_string(count < 0 ? addToNumber_ : count));
}

MainGiftIconSprite* MainGiftIconSprite::create(const std::string& file, int type, int first,
                                               int second) {
  auto* icon = new MainGiftIconSprite();
  if (icon->init(file, type, first, second)) {
    // The caller gets an autoreleased icon and must add it to a parent or retain it to keep it.
    icon->autorelease();
    return icon;
  }
  delete icon;
  return nullptr;
}

bool MainGiftIconSprite::init(const std::string& file, int type, int first, int second) {
  if (!initWithFile(file, true)) return false;
  typeIndex_ = type;
  firstIndex_ = first;
  secondIndex_ = second;
  return true;
}

namespace MainGiftIconCreator {

fe::Node* createGiftIcon(const MainGiftStruct* gift) {
  if (!gift) return nullptr;
  const int type = gift->getTypeIndex();
  const int first = gift->getFristIndex();
  const int second = gift->getSecondIndex();
  switch (type) {
    case 2:
      return MainGiftIconSprite::create(
          existingOr(numbered("game/P002_wash/prop/bathfoam/icon/%d.png", first),
                     "game/P002_wash/prop/bathfoam/icon/1.png"),
          type, first, second);
    case 1:
      return MainGiftIconSprite::create(
          existingOr(numbered("game/P001_food/food/ico/type_ico%02d.png", first),
                     "game/P001_food/food/ico/type_ico01.png"),
          type, first, second);
    case 9: {
      QMBase* prop = P009PropCreator::create(first, second, true);
      return prop ? prop->nodeInstance() : nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace MainGiftIconCreator
