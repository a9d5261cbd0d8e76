/*
 * Puts the saved look on a dog's skeleton and writes changes back. RoleDressData reads the whole
 * record when it is built; loadAllDress then applies clothes, hair picture, eyeballs and stickers
 * in turn and queues the eyelash pictures. Later the skeleton's events reach roleEventListener,
 * which swaps the eyelashes for as long as winkOpen_ is set. Changes of clothes, eyelash or
 * eyeballs go into the record in memory and into storage together. The record is freed when the
 * manager leaves the scene, so the methods that use it check for null.
 */
#include "home/dog/RoleDressManager.h"

#include <cstdio>
#include <cstdlib>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/RoleDressSlot.h"
#include "app/core/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "home/dog/Role.h"
#include "home/dog/RoleFacePainter.h"
#include "home/dog/RoleUtil.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsFiles.h"

namespace {

// The order must follow RoleSticker_t::Att_e, whose values index this list in getKey. The words
// are part of the save keys, so changing one loses the values saved under it.
const char* const kStickerAttNames[] = {"type", "pos_x", "pos_y", "scale", "rot", "zoder"};
const char* const kPixelFormat = "RGBA8888";

// Empty pieces are dropped: "3::7:" gives "3" and "7", and an empty text gives an empty list.
std::vector<std::string> splitColon(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string dressFolder() {
  return RoleUtil::getInstance()->getFilePath() + "colthes/";
}

}  // namespace

// --- RoleSticker_t ---

std::string RoleSticker_t::getKey(Att_e att, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d_", n);
  return std::string("sticker") + number + kStickerAttNames[att];
}

// --- RoleDressData ---

RoleDressData::RoleDressData(int index) : index_(index) {
  // Each category gets an entry even when nothing is saved, with item 0. setDress depends on this,
  // as it saves only categories that are in the map.
  for (int category = 1; category <= 4; ++category) {
    int item = 0;
    r_int(getAttKey(RoleUtil::indexToName(category)), item);
    dressMap[category] = item;
  }
  // Eyelashes count from 1, so 1 is the value when nothing is saved, while 0 for an eyeball means
  // the dog's own.
  eyeLash_ = 1;
  r_int(getAttKey("eyelash"), eyeLash_);
  eyeBallLeft_ = 0;
  eyeBallRight_ = 0;
  r_int(getAttKey("eyeballLeft"), eyeBallLeft_);
  r_int(getAttKey("eyeballRight"), eyeBallRight_);
  int count = RoleUtil::getInstance()->getMaxFaceDress();
  for (int n = 1; n <= count; ++n) {
    RoleSticker_t sticker;
    r_int(getAttKey(RoleSticker_t::getKey(RoleSticker_t::type_e, n)), sticker.type);
    // The other attributes are read only for a sticker that is present; an empty place still
    // enters the map with its defaults.
    if (sticker.type > 0) {
      r_float(getAttKey(RoleSticker_t::getKey(RoleSticker_t::pos_x_e, n)), sticker.pos_x);
      r_float(getAttKey(RoleSticker_t::getKey(RoleSticker_t::pos_y_e, n)), sticker.pos_y);
      r_float(getAttKey(RoleSticker_t::getKey(RoleSticker_t::scale_e, n)), sticker.scale);
      r_float(getAttKey(RoleSticker_t::getKey(RoleSticker_t::rot_e, n)), sticker.rot);
      r_int(getAttKey(RoleSticker_t::getKey(RoleSticker_t::zoder_e, n)), sticker.zoder);
    }
    stickerMap[n] = sticker;
  }
}

std::string RoleDressData::getAttKey(const std::string& name) const {
  // One look for every dog: the number is always 000.
  return roleDressKey_ + to3Number(0) + ":" + name;
}

std::string RoleDressData::getSavePath(SaveType type, int n) const {
  char folder[32];
  std::snprintf(folder, sizeof folder, "Role%03d", n);
  std::string path = QMUtils::getWritableFolderPath((imageFolder_ + folder).c_str());
  const char* name = type == Hair ? "Hair" : type == Painter ? "Painter" : "Sticker";
  return path + name + imageExtension_;
}

std::string RoleDressData::getImageCreateFilePath(SaveType type) const {
  std::string path = getSavePath(type, type == Hair ? 0 : index_);
  return QMUtils::fileExists(path.c_str()) ? path : std::string();
}

// --- RoleDressManager ---

namespace {
// The eyelash pictures a blink goes through, 1 being open.
constexpr int kWinkStates = 3;
}  // namespace

RoleDressManager* RoleDressManager::create(Role* role) {
  if (!role) return nullptr;
  RoleDressManager* manager = new RoleDressManager();
  if (!manager->initManager(role)) {
    delete manager;
    return nullptr;
  }
  manager->autorelease();
  return manager;
}

bool RoleDressManager::initManager(Role* role) {
  if (!init()) return false;
  // The dog is not retained: it owns this manager as a child, and a reference back would keep both
  // alive for good.
  role_ = role;
  data_ = new RoleDressData(role->getIndex());
  painter_ = RoleFacePainter::create(this);
  // The manager works without a painter too; oncePainter and savePainter then do nothing.
  if (painter_) {
    addChild(painter_, -1);
    painter_->setVisible(false);
  }
  return true;
}

RoleDressManager::~RoleDressManager() {
  delete data_;
}

RoleUtil* RoleDressManager::getRoleUtil() const {
  return RoleUtil::getInstance();
}

void RoleDressManager::loadAllDress() {
  if (!data_) return;
  std::map<int, int> worn = data_->dressMap;
  // Passing true for noSave does more than spare a write. With false, each item would equal the
  // one on record, and setDress would take it off again.
  for (const auto& [category, item] : worn) setDress(category, item, true);
  loadHairRender();
  loadEyeBall();
  loadRoleSticker();
  // The blinks swap the eyelash pictures from the rig's events; their pictures decode on a
  // worker now, so that the first blink of each state does not stall its frame decoding one.
  for (int state = 1; state <= kWinkStates; ++state) {
    for (bool first : {true, false}) {
      std::string file = getEyeLashFile(state, first);
      if (QMUtils::fileExists(file.c_str()))
        fe::TextureCache::instance().addImageAsync(file, nullptr);
    }
  }
}

// A category without a name, a config row or slots returns -1 before anything has changed.
int RoleDressManager::setDress(int category, int item, bool noSave) {
  std::string name = RoleUtil::indexToName(category);
  if (name.empty()) return -1;
  RoleDressSlot* row = ConfigDataTemplate<RoleDressSlot>::Tem(name);
  if (!row || row->slots.empty()) return -1;
  int current = -1;
  if (data_) {
    auto it = data_->dressMap.find(category);
    if (it != data_->dressMap.end()) current = it->second;
  }
  bool takeOff = false;
  // Choosing the worn item again takes it off: with item 5 on record, a request for 5 turns into
  // the default item 0. A call with noSave puts on exactly what it is given.
  if (!noSave && (item == current || item == defaultItem_)) {
    item = defaultItem_;
    takeOff = true;
  }
  // Some items cover other slots. With hidingItems "3:7", item 7 makes the hidden slots
  // transparent, while item 4 or taking the piece off brings them back to 255.
  if (role_ && !row->hiddenSlots.empty() && !row->hidingItems.empty()) {
    bool hide = false;
    if (!takeOff) {
      for (const std::string& number : splitColon(row->hidingItems))
        if (std::atoi(number.c_str()) == item) hide = true;
    }
    for (const std::string& slot : splitColon(row->hiddenSlots))
      role_->setSlotOpacity(slot, hide ? 0 : 255);
  }
  // This runs after the hiding, and setSlot sets the opacity itself, so it has the last word on a
  // slot named in both lists.
  for (const std::string& slot : splitColon(row->slots)) setSlot(item, slot);
  if (!noSave && data_ && data_->dressMap.count(category)) {
    data_->dressMap[category] = item;
    DataTool::w_int(data_->getAttKey(name), item);
    DataTool::flush_Data();
  }
  return current;
}

bool RoleDressManager::isCurrentDress(int category, int item) const {
  if (!data_) return false;
  auto it = data_->dressMap.find(category);
  return it != data_->dressMap.end() && it->second == item;
}

std::string RoleDressManager::getSlotFile(const std::string& slot, int item) const {
  if (item == defaultItem_) return dressFolder() + slot + "/cloth000.png";
  char name[96];
  std::snprintf(name, sizeof name, "/clothes%02d_%s.png", item, slot.c_str());
  return dressFolder() + slot + name;
}

std::string RoleDressManager::getEyeLashFile(int state, bool first) const {
  const char* slot = first ? "eye01" : "eye02";
  int base = useDefaultEyeLash_ ? defaultEyeLash_ : (data_ ? data_->getEyeLash() : defaultEyeLash_);
  int dog = role_ ? role_->getIndex() : (data_ ? data_->getIndex() : 1);
  // The saved number counts within the dog's own pair of eyelashes. For dog 3 with eyelash 2 this
  // is 2 + 2 * 2 = 6, and state 1 in the first slot gives eye01/clothes06_1_eye01.png.
  int lash = base + 2 * (dog - 1);
  char name[96];
  std::snprintf(name, sizeof name, "%s/clothes%02d_%d_%s.png", slot, lash, state, slot);
  return dressFolder() + name;
}

void RoleDressManager::setSlot(int item, const std::string& slot) {
  if (slot.empty() || !role_) return;
  std::string file = getSlotFile(slot, item);
  std::string fallback = getSlotFile(slot, defaultItem_);
  // The item's own picture comes first, then the default one; with neither on disk the slot turns
  // transparent instead of keeping the previous item.
  const std::string* shown = nullptr;
  if (QMUtils::fileExists(file.c_str()))
    shown = &file;
  else if (QMUtils::fileExists(fallback.c_str()))
    shown = &fallback;
  if (!shown) {
    role_->setSlotOpacity(slot, 0);
    return;
  }
  // An earlier item without a picture may have left the slot at 0.
  role_->setSlotOpacity(slot, 255);
  role_->setSlotTexture(slot, *shown, kPixelFormat, false);
}

void RoleDressManager::setEyeLash(int state, bool first) {
  if (!role_ || !data_ || !winkOpen_) return;
  std::string file = getEyeLashFile(state, first);
  // A state that has no picture leaves the present eyelash in place.
  if (QMUtils::fileExists(file.c_str()))
    role_->setSlotTexture(first ? "eye01" : "eye02", file, kPixelFormat, false);
}

void RoleDressManager::roleEventListener(int, const fe::SkeletonEvent* event) {
  if (!event || !event->data || !role_ || !winkOpen_) return;
  const std::string& name = event->data->name;
  // The event's text carries the eyelash state. Text that is no number gives 0, which setEyeLash
  // ignores unless a picture for state 0 exists.
  int state = std::atoi(event->stringValue.c_str());
  // Only the start of the name is compared, so an event name may go on after eye01 or eye02.
  if (name.rfind("eye01", 0) == 0)
    setEyeLash(state, true);
  else if (name.rfind("eye02", 0) == 0)
    setEyeLash(state, false);
}

void RoleDressManager::openWink(bool open) {
  // The eyes are set to the open state while winkOpen_ still holds its old value, because
  // setEyeLash does nothing once it is false.
  if (!open) {
    setEyeLash(1, true);
    setEyeLash(1, false);
  }
  winkOpen_ = open;
}

void RoleDressManager::loadEyeBall() {
  if (!data_ || !role_) return;
  int maxDog = GameUtil::getInstance()->getMaxRoleNumber();
  int own = role_->getIndex();
  // The numbers up to the highest dog are the dogs' own eyeballs, and the chosen ones follow. With
  // 6 dogs, a saved 3 becomes item 9, and a saved 0 leaves dog 2 with item 2.
  int left = data_->getEyeBallLeft() > 0 ? data_->getEyeBallLeft() + maxDog : own;
  int right = data_->getEyeBallRight() > 0 ? data_->getEyeBallRight() + maxDog : own;
  setSlot(left, "eyeballl");
  setSlot(right, "eyeballr");
}

void RoleDressManager::loadHairRender() {
  if (!data_ || !role_) return;
  std::string file = data_->getImageCreateFilePath(RoleDressData::Hair);
  // A picture that does not decode leaves the dog's own hair.
  if (!file.empty() && fe::TextureCache::instance().addImage(file))
    role_->setSlotTexture("hair", file, kPixelFormat, false);
}

void RoleDressManager::loadRoleSticker() {
  if (!role_ || !data_) return;
  for (const auto& [n, sticker] : data_->stickerMap) {
    // The map has an entry for each sticker place, and type 0 or less marks an empty one.
    if (sticker.type <= 0) continue;
    char file[96];
    std::snprintf(file, sizeof file, "game/P003_makeup/decoration/decoration%02d.png",
                  sticker.type);
    QMSprite* sprite = QMSprite::create(file, true);
    if (!sprite) {
      FE_LOGW("RoleDressManager", "RoleDressManager::loadRoleSticker pSticker is null");
      continue;
    }
    role_->addChild(sprite, sticker.zoder);
    sprite->setPosition(fe::Vec2(sticker.pos_x, sticker.pos_y));
    sprite->setScale(sticker.scale);
    sprite->setRotation(sticker.rot);
    // Measured against the head's world position: right while the dog is still unparented and
    // unscaled, which is when the look is loaded.
    fe::Vec2 offset = sprite->getPosition() - role_->getBoneWorldPosition("head");
    role_->bindNodeToBone(sprite, "head", offset, false, 0, false, 1.0f);
  }
}

// The slots are not touched here; the new number shows when the next blink event asks
// getEyeLashFile for a picture.
void RoleDressManager::saveEyeLash(int lash) {
  if (!data_) return;
  data_->setEyeLash(lash);
  DataTool::w_int(data_->getAttKey("eyelash"), lash);
  DataTool::flush_Data();
}

// The number is stored as chosen, without the shift that loadEyeBall adds; that method has to run
// for the dog to show it.
void RoleDressManager::saveEyeBall(int item, bool left) {
  if (!data_) return;
  if (left)
    data_->setEyeBallLeft(item);
  else
    data_->setEyeBallRight(item);
  DataTool::w_int(data_->getAttKey(left ? "eyeballLeft" : "eyeballRight"), item);
  DataTool::flush_Data();
}

void RoleDressManager::saveHairRender(fe::RenderTexture* texture) {
  if (!data_ || !texture) return;
  // Drawing into the texture may still wait in the renderer's queue, so it is carried out before
  // the pixels are read back.
  fe::Director::instance()->getRenderer()->flush();
  fe::Image* image = texture->newImage(true);
  if (!image) return;
  // Number 0 is the place shared by all dogs, where getImageCreateFilePath looks for the hair.
  std::string path = data_->getSavePath(RoleDressData::Hair, 0);
  image->saveToFile(path, false);
  // A later dog reads the new picture, not the one cached from before.
  fe::TextureCache::instance().removeTextureForKey(path);
}

void RoleDressManager::oncePainter(std::vector<QMSprite*>& sprites, bool first, bool allHeads) {
  if (painter_) painter_->oncePainter(sprites, first, allHeads);
}

void RoleDressManager::savePainter(bool painter) {
  if (painter_) painter_->savePainter(painter);
}

// From here on loadAllDress and the save methods for eyelash, eyeballs and hair return at once,
// and setDress still changes the slots but saves nothing. The null also keeps the destructor from
// deleting the record twice.
void RoleDressManager::onExit() {
  delete data_;
  data_ = nullptr;
  fe::Node::onExit();
}
