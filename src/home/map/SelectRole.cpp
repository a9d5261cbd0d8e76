/*
 * Runs a panel on which the player picks one of several dogs, each with a slot of button, room
 * picture and skeleton. Dogs that the scene file does not contain exist only while the panel is
 * open: setLayerVisible builds and removes them. A prepare message starts decoding their pictures
 * on worker threads, and update then makes the textures and starts the parsing; opening the panel
 * waits for whatever is still under way. A choice is stored in GameUtil, sent as a message and
 * celebrated by the chosen dog, whose end-of-animation handler starts its next animation.
 */
#include "home/map/SelectRole.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/core/GameUtil.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHAction.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/image/PixelBuffer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "home/map/P032.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonScan.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {
constexpr const char* kTag = "P032";
constexpr const char* kSelect = "game/P032_main/select/";
constexpr const char* kCheers[] = {"aniHappy", "aniPose01", "aniPose02", "aniPose03",
                                   "aniShout", "aniShow01", "aniShow02", "aniShow03"};
}  // namespace

// --- A slot ---

void SelectRole_t::doInit(QMLayer* slot) {
  layer = slot;
  const std::string& name = slot->getName();
  // The number after the first underscore is the dog's index: a slot named "dog_03" gets 3.
  // Without an underscore it is 0.
  const size_t under = name.find('_');
  index = under == std::string::npos ? 0 : std::atoi(name.c_str() + under + 1);
  place = slot->getChildByName("dog");
  // Set only if the scene file put a skeleton here itself. Otherwise the place is a plain node to
  // which buildRoles adds a dog later.
  role = dynamic_cast<QMSkeletonAnimation*>(place);
  if (role) {
    // The tag carries the index, so handlers that are given just the skeleton can tell which dog
    // it is.
    role->setUserTag(static_cast<float>(index));
    dressRole();
  }
  button = slot->getChildByName<QMSprite>("button");
  spRoom = slot->getChildByName<QMSprite>("room");
  loadButtonTexture();
}

std::string SelectRole_t::getRigFile() const {
  char file[64];
  // Index 3 gives "game/skeleton/dog/dog03.json". The same path is the key of the skeleton cache.
  std::snprintf(file, sizeof file, "game/skeleton/dog/dog%02d.json", index);
  return file;
}

void SelectRole_t::dressRole() {
  // Used both for dogs from the scene file and for those built on opening, so the two kinds look
  // alike.
  if (!role) return;
  char skin[16];
  std::snprintf(skin, sizeof skin, "dog%02d", index);
  role->setSkin(skin);
  for (const char* hidden : {"cover", "cover2", "tishi01", "tishi02"}) {
    role->setSlotOpacity(hidden, 0);
  }
}

void SelectRole_t::loadButtonTexture() {
  // Reads the stored choice afresh, so after a change each slot has to be reloaded: the old one to
  // lose its highlight and the new one to gain it.
  const bool chosen = GameUtil::getInstance()->getGameRoleTag() == index;
  const std::string folder = kSelect;
  if (button) {
    button->loadSpriteTexture(folder + (chosen ? "button.png" : "button_off.png"), false, true);
  }
  if (spRoom) {
    spRoom->loadSpriteTexture(folder + (chosen ? "small_room_1.png" : "small_room_0.png"), false,
                              true);
  }
}

void SelectRole_t::enableButton(bool on) {
  if (button) button->setEnabled(on, true);
  if (role) role->setEnabled(on, true);
}

// --- The panel ---

SelectRole_c* SelectRole_c::create(P032* owner) {
  auto* c = new SelectRole_c();
  c->autorelease();
  c->init(owner);
  return c;
}

void SelectRole_c::init(P032* o) {
  fe::Node::init();
  P032Interface::init(o);
  layer = json ? json->getSubLayer("dog_select") : nullptr;
  if (layer) {
    layer->setVisible(false);
    for (fe::Node* child : layer->getChildren()) {
      auto* slotLayer = dynamic_cast<QMLayer*>(child);
      // Other children of the panel are passed over: only layers with "dog" in their name become
      // slots.
      if (!slotLayer || child->getName().find("dog") == std::string::npos) continue;
      SelectRole_t slot;
      slot.doInit(slotLayer);
      if (QMSprite* b = slot.getButton()) {
        b->noClickMoveEffect();
        b->setTouchSwallowsTouches(true);
        b->saveCurrentProperties();
        // The handlers capture the panel and not the slot, which is a local copied into the vector
        // below. They find their slot again from the touched node through getSelectRoleStruct.
        b->setOnTouchAble(
            [this](fe::Node* n, QMTouchEvent* e) { return onSelectBtnTouchAble(n, e); });
        b->setOnWillMoveTo(
            [this](fe::Node* n, QMTouchEvent* e) { return onSelectBtnWillMoveTo(n, e); });
        b->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onSelectBtnTouchEnd(n, e); });
      }
      if (QMSkeletonAnimation* r = slot.getRole()) listenToRole(r);
      slots.push_back(slot);
    }
  }
  scheduleUpdate();
}

void SelectRole_c::listenToRole(QMSkeletonAnimation* r) {
  // The listener is told the track and the event but not the skeleton, so that is captured.
  r->setEventListener(
      [this, r](int track, const fe::SkeletonEvent* e) { roleEventListener(track, e, r); });
  setNormalHandler(r);
  r->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onSkeletonTouchAble(n, e); });
  r->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onSkeletonWillMove(n, e); });
  r->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onSkeletonTouchEnd(n, e); });
  r->noClickMoveEffect();
  r->setTouchSwallowsTouches(true);
}

// Each dog stands on its place as the scene file would have built it there: the place keeps
// the position and scale, and the dog idles from the start.
void SelectRole_c::buildRoles() {
  // Has to come first: it fills the caches, so that createWithFile below need not decode and parse
  // one rig after another.
  readRigsTogether();
  for (SelectRole_t& slot : slots) {
    fe::Node* place = slot.getPlace();
    // Slots that already have a dog are skipped, so a repeated call adds no second one.
    if (slot.getRole() || !place) continue;
    const std::string rig = slot.getRigFile();
    // Cuts off the five characters of ".json": "dog03.json" becomes "dog03.atlas".
    const std::string atlas = rig.substr(0, rig.size() - 5) + ".atlas";
    QMSkeletonAnimation* r = QMSkeletonAnimation::createWithFile(rig, atlas, 1.0f);
    // A rig that cannot be loaded leaves its slot without a dog; the others are still built, and
    // users of getRole check for null.
    if (!r) {
      FE_LOGW(kTag, "the panel's dog %d has no rig %s", slot.getIndex(), rig.c_str());
      continue;
    }
    r->setName("dog");
    r->setAnchorPoint(fe::Vec2(0, 0));
    r->setUserTag(static_cast<float>(slot.getIndex()));
    slot.setRole(r);
    slot.dressRole();
    r->playAnimation("aniIdle", true, 0);
    listenToRole(r);
    place->addChild(r);
  }
}

void SelectRole_c::missingRigs(std::vector<std::pair<std::string, std::string>>& rigs,
                               std::vector<std::string>& pages) {
  QMSkeletonDataCache* cache = QMSkeletonDataCache::getInstance();
  fe::TextureCache& textures = fe::TextureCache::instance();
  for (const SelectRole_t& slot : slots) {
    if (slot.getRole() || !slot.getPlace()) continue;
    const std::string rig = slot.getRigFile();
    // A rig already in the cache contributes neither itself nor its pictures. Both lists are
    // appended to, so callers pass them in empty.
    if (cache->getSkeletonData(rig)) continue;
    const std::string atlas = rig.substr(0, rig.size() - 5) + ".atlas";
    rigs.emplace_back(rig, atlas);
    PreloadJsonResourceInfo scan;
    QMLayerJsonScan::scanAtlas(atlas, &scan);
    for (const std::string& page : scan.atlasPages[atlas]) {
      if (!textures.getTextureForKey(page)) pages.push_back(page);
    }
  }
}

// Into plain buffers, one thread a picture: the engine thread alone makes counted objects and
// textures.
void SelectRole_c::decodeTogether(const std::vector<std::string>& pages,
                                  std::vector<fe::PixelBuffer>& pixels,
                                  std::vector<char>& decoded) {
  // Sized before any thread starts, as growing would move the elements. Each thread then writes to
  // its own index and needs no lock. The flags are char because the packed bits of vector<bool>
  // could not be written from several threads at once.
  pixels.assign(pages.size(), fe::PixelBuffer());
  decoded.assign(pages.size(), 0);
  std::vector<std::thread> decoders;
  for (size_t i = 0; i < pages.size(); ++i) {
    decoders.emplace_back([&pixels, &decoded, &pages, i] {
      decoded[i] = fe::Image::decodeFile(pages[i], pixels[i]) ? 1 : 0;
    });
  }
  // The threads hold references to the caller's vectors, so none may outlive this call.
  for (std::thread& t : decoders) t.join();
}

void SelectRole_c::startReading() {
  // A reading counts as under way until its thread is joined, so a second press does not start
  // another or clear the list in use.
  if (reader.joinable() || isPanelVisible()) return;
  std::vector<std::pair<std::string, std::string>> rigs;
  readPages.clear();
  missingRigs(rigs, readPages);
  if (readPages.empty()) return;
  readingAhead = true;
  // Reset before the thread starts, or its finishing mark could be overwritten.
  readerDone = false;
  readerAge = 0;
  reader = std::thread([this] {
    // The thread works on the panel's own vectors. Until it is joined, the engine thread must
    // leave them alone.
    decodeTogether(readPages, readPixels, readDecoded);
    readerDone = true;
  });
}

// Waits for the reading under way, if any, and makes textures of what it decoded.
void SelectRole_c::takeReading() {
  if (!reader.joinable()) return;
  // Waits if the decoding still runs. update calls this only after readerDone, so there it costs
  // no frame time, while opening the panel may have to wait.
  reader.join();
  fe::TextureCache& textures = fe::TextureCache::instance();
  for (size_t i = 0; i < readPages.size(); ++i) {
    // Skips pictures that did not decode and those that something else has loaded in the meantime.
    if (!readDecoded[i] || textures.getTextureForKey(readPages[i])) continue;
    if (fe::Texture2D* texture = fe::Texture2D::create(readPixels[i])) {
      textures.addTexture(readPages[i], texture);
      // Notes which textures this reading added, so dropReading removes these and no others from
      // the list.
      aheadPages.push_back(readPages[i]);
    }
  }
  readPages.clear();
  readPixels.clear();
  readDecoded.clear();
}

// The rigs whose pictures are all textures now parse side by side, off the engine thread.
void SelectRole_c::startParsing() {
  std::vector<std::pair<std::string, std::string>> rigs;
  std::vector<std::string> pages;
  missingRigs(rigs, pages);
  if (rigs.empty() || !pages.empty()) return;  // a picture that did not decode: the open reads it
  parserDone = false;
  // The thread owns its list of rigs. The inner threads refer to entries of it, which is why they
  // are joined before the lambda ends.
  parser = std::thread([this, rigs = std::move(rigs)] {
    std::vector<std::thread> parsers;
    for (const auto& [rig, atlas] : rigs) {
      parsers.emplace_back(
          [&rig = rig, &atlas = atlas] { QMSkeletonDataCache::parseOnWorker(rig, atlas); });
    }
    for (std::thread& t : parsers) t.join();
    parserDone = true;
  });
}

// A press that did not open the panel: nothing it read ahead is kept.
void SelectRole_c::dropReading() {
  // Both threads must be finished before the buffers are cleared and the caches emptied.
  if (reader.joinable()) reader.join();
  if (parser.joinable()) parser.join();
  readPages.clear();
  readPixels.clear();
  readDecoded.clear();
  // Comes before the pages, since skeleton data can hold references to their textures. The loop
  // below then catches pages left over from rigs that were not parsed.
  releaseRoleData();
  fe::TextureCache& textures = fe::TextureCache::instance();
  for (const std::string& page : aheadPages) {
    fe::Texture2D* texture = textures.getTextureForKey(page);
    // A count of 1 means that the cache alone holds the texture; one in use elsewhere is kept.
    if (texture && texture->getReferenceCount() == 1) textures.removeTexture(texture);
  }
  aheadPages.clear();
  readingAhead = false;
}

// One after the other, six rigs would stall the frame that opens the panel for their whole
// decoding: what the press did not read yet is decoded side by side, then made textures here,
// and the rigs are parsed side by side against them. What is already cached is skipped.
void SelectRole_c::readRigsTogether() {
  takeReading();
  if (parser.joinable()) parser.join();
  // From here on the textures belong to the open panel. Forgetting them keeps a later dropReading
  // from taking them away, and readingAhead ends the staged work in update.
  aheadPages.clear();
  readingAhead = false;
  std::vector<std::pair<std::string, std::string>> rigs;
  std::vector<std::string> pages;
  // Asked only now, after both threads have delivered, so it lists just what is still lacking.
  missingRigs(rigs, pages);
  if (rigs.empty()) return;

  std::vector<fe::PixelBuffer> pixels;
  std::vector<char> decoded;
  decodeTogether(pages, pixels, decoded);
  // A picture that did not decode is left to the rig's own load, which logs it.
  fe::TextureCache& textures = fe::TextureCache::instance();
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!decoded[i]) continue;
    if (fe::Texture2D* texture = fe::Texture2D::create(pixels[i])) {
      textures.addTexture(pages[i], texture);
    }
  }
  // The decoded pictures are no longer needed once they are textures, so they are given up before
  // the parsing starts.
  pixels.clear();

  std::vector<std::thread> parsers;
  for (const auto& [rig, atlas] : rigs) {
    parsers.emplace_back(
        [&rig = rig, &atlas = atlas] { QMSkeletonDataCache::parseOnWorker(rig, atlas); });
  }
  for (std::thread& t : parsers) t.join();
}

void SelectRole_c::removeRoles() {
  for (SelectRole_t& slot : slots) {
    QMSkeletonAnimation* r = slot.getRole();
    // A dog that the scene file built stays with it.
    if (!r || r == slot.getPlace()) continue;
    // This may free the dog, so it is not used afterwards and the slot's pointer is cleared at
    // once.
    r->removeFromParent();
    slot.setRole(nullptr);
    // The data is released in update and not here. If the panel is opened again before that, the
    // data stays cached and the request waits for the next closing.
    releasePending = true;
  }
}

void SelectRole_c::releaseRoleData() {
  QMSkeletonDataCache* cache = QMSkeletonDataCache::getInstance();
  fe::TextureCache& textures = fe::TextureCache::instance();
  for (const SelectRole_t& slot : slots) {
    const std::string rig = slot.getRigFile();
    QMSkeletonData* data = cache->getSkeletonData(rig);
    // Still used elsewhere (the player's dog in another scene part, say): it stays.
    if (!data || data->getReferenceCount() != 1) continue;
    std::vector<std::string> pages;
    if (fe::SkeletonAtlas* atlas = data->getAtlas()) {
      // The page names are copied before the data is removed, because the atlas may vanish with
      // it.
      for (const fe::AtlasPage& page : atlas->pages()) pages.push_back(page.source);
    }
    cache->removeSkeletonData(rig);
    for (const std::string& page : pages) {
      fe::Texture2D* texture = textures.getTextureForKey(page);
      if (texture && texture->getReferenceCount() == 1) textures.removeTexture(texture);
    }
  }
}

SelectRole_c::~SelectRole_c() {
  // Destroying a std::thread that is still joinable ends the program, and the workers use members
  // of this object.
  if (reader.joinable()) reader.join();
  if (parser.joinable()) parser.join();
}

void SelectRole_c::update(float dt) {
  idleTime += dt;
  readerAge += dt;
  // While the panel is closed, the reading moves on by stages: decoded pictures become textures,
  // then the rigs are parsed, and after kReadingKept everything is dropped. Each thread is joined
  // only once its flag says it is done, so no frame waits for it.
  if (readingAhead && !isPanelVisible()) {
    // The press's pictures are in: their textures now, and the rigs parse while it lasts.
    if (reader.joinable() && readerDone) {
      takeReading();
      startParsing();
    }
    // What was read is kept a while from when the reading ended.
    if (parser.joinable() && parserDone) {
      parser.join();
      readerAge = 0;
    }
    if (!reader.joinable() && !parser.joinable() && readerAge > kReadingKept) dropReading();
  }
  if (releasePending && !isPanelVisible()) {
    releasePending = false;
    releaseRoleData();
  }
}

bool SelectRole_c::isPanelVisible() const {
  // Without a panel layer this is false, so touches and back messages have no effect.
  return layer && layer->isVisible();
}

void SelectRole_c::setNormalHandler(QMSkeletonAnimation* r) {
  r->setCompleteListener(
      [this, r](int track, int loops) { onRoleNormalComplete(track, loops, r); });
}

int SelectRole_c::reciveMessage(P032Interface*, P032Message message) {
  switch (message) {
    case kMsgPrepareSelectRole:
      startReading();
      break;
    case kMsgOpenSelectRole:
      if (!isPanelVisible()) setLayerVisible(true, true);
      break;
    case kMsgBack:
      if (isPanelVisible()) {
        setLayerVisible(false, true);
        // Tells the sender that the message was used up by closing the panel. The back key closes
        // it too but is answered with kBackNone.
        return kBackPanelClosed;
      }
      break;
    case kMsgBackKey:
      if (isPanelVisible()) setLayerVisible(false, true);
      break;
    default:
      break;
  }
  return kBackNone;
}

void SelectRole_c::setLayerVisible(bool show, bool withSound) {
  if (withSound) UtilSound::play(show ? "Common:popup" : "Common:close", false);
  if (layer) layer->setVisible(show);
  if (show) {
    buildRoles();
  } else {
    removeRoles();
  }
  for (SelectRole_t& slot : slots) {
    // Undoes the lock that callSelectAndClosed puts on the slots after a choice.
    slot.enableButton(true);
    if (QMSkeletonAnimation* r = slot.getRole()) {
      r->stopAllAnimation();
      // Puts the idle handler back in place of the cheering one. The animation is played once and
      // not looped, because the handler chooses what follows each time it ends.
      setNormalHandler(r);
      r->playAnimation("aniIdle", false, 0);
    }
  }
  // Allows one report of the finished cheer for each opening.
  cheerReported = false;
}

SelectRole_t* SelectRole_c::getSelectRoleStruct(fe::Node* node) {
  if (!node) return nullptr;
  // Returns a pointer into the slots vector, which init fills. A missing button or dog cannot
  // match, as node is not null here.
  for (SelectRole_t& slot : slots) {
    if (node == slot.getLayer() || node == static_cast<fe::Node*>(slot.getRole()) ||
        node == static_cast<fe::Node*>(slot.getButton())) {
      return &slot;
    }
  }
  return nullptr;
}

void SelectRole_c::onRoleNormalComplete(int, int, QMSkeletonAnimation* skeleton) {
  const bool chosen =
      static_cast<int>(skeleton->getUserTag()) == GameUtil::getInstance()->getGameRoleTag();
  // Only the chosen dog cheers now and then, at the end of an idle round and at least kHappyEvery
  // apart; the other dogs just idle.
  if (chosen && idleTime >= kHappyEvery) {
    skeleton->playAnimation("aniHappy", false, 0);
    idleTime = 0;
  } else {
    skeleton->playAnimation("aniIdle", false, 0);
  }
}

void SelectRole_c::callSelectAndClosed(int dog) {
  // Stored first, since loadButtonTexture reads it back to decide which slot is highlighted.
  GameUtil::getInstance()->setGameRoleTag(dog);
  SelectRole_t* chosen = nullptr;
  for (SelectRole_t& slot : slots) {
    slot.loadButtonTexture();
    slot.enableButton(false);
    if (slot.getIndex() == dog) chosen = &slot;
  }
  if (chosen && chosen->getRole()) {
    QMSkeletonAnimation* r = chosen->getRole();
    r->stopAllAnimation();
    // Replaces the idle handler, so when this animation ends onRoleComplete reports it and goes on
    // cheering.
    r->setCompleteListener([this, r](int track, int loops) { onRoleComplete(track, loops, r); });
    r->playAnimation("aniHappy", false, 0);
    UtilSound::play("common:pet01_happy", true);
  }
  sendMessage(this, kMsgRoleSelected);
}

void SelectRole_c::onRoleComplete(int, int, QMSkeletonAnimation* skeleton) {
  // Only the first round is reported. After it one random cheer follows another until
  // setLayerVisible installs the idle handler again.
  if (!cheerReported) {
    cheerReported = true;
    sendMessage(this, kMsgRoleCheerFinish);
  }
  const int pick = QMUtils::randomInt(static_cast<int>(std::size(kCheers)));
  skeleton->playAnimation(kCheers[pick], false, 0);
}

void SelectRole_c::roleEventListener(int, const fe::SkeletonEvent* event,
                                     QMSkeletonAnimation* skeleton) {
  if (!event || !event->data || !skeleton) return;
  const std::string& name = event->data->name;
  // rfind with position 0 compares just the start of the name, so "eye01" followed by anything
  // also counts.
  const bool first = name.rfind("eye01", 0) == 0;
  if (!first && name.rfind("eye02", 0) != 0) return;
  setEyeLash(std::atoi(event->stringValue.c_str()), first, skeleton);
}

void SelectRole_c::setEyeLash(int value, bool first, QMSkeletonAnimation* skeleton) {
  const char* slot = first ? "eye01" : "eye02";
  const int dog = static_cast<int>(skeleton->getUserTag());
  char file[128];
  // Dog 3 with value 2 in slot eye01 gives "clothes05_2_eye01.png", as 2 * 3 - 1 = 5. If there is
  // no such file, the slot keeps its present picture.
  std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/%s/clothes%02d_%d_%s.png", slot,
                2 * dog - 1, value, slot);
  if (fe::FileUtils::instance().isFileExist(file)) {
    skeleton->setSlotTexture(slot, file, "RGBA8888", false);
  }
}

bool SelectRole_c::onSelectBtnTouchAble(fe::Node* node, QMTouchEvent*) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b || !isPanelVisible()) return false;
  // Ends a scaling still running from an earlier touch, so that two of them do not pull on the
  // button.
  b->stopAllActions();
  VHAction::touchAble_scale(b, VHAction::m_touchAbleScale, VHAction::m_touchAbleActionTime);
  return true;
}

void SelectRole_c::onSelectBtnTouchEnd(fe::Node* node, QMTouchEvent*) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b) return;
  // The size is restored even when the release is no click; only a click goes on to choose the
  // dog.
  VHAction::touchEnd_scale(b, 1, VHAction::m_touchEndActionTime);
  SelectRole_t* slot = getSelectRoleStruct(node);
  if (!b->isClick() || !slot) return;
  UtilSound::play("Common:button02", false);
  callSelectAndClosed(slot->getIndex());
}

bool SelectRole_c::onSkeletonTouchAble(fe::Node*, QMTouchEvent*) {
  return isPanelVisible();
}

void SelectRole_c::onSkeletonTouchEnd(fe::Node* node, QMTouchEvent*) {
  auto* r = dynamic_cast<QMSkeletonAnimation*>(node);
  // The dog leads to the same choice as its button, since the lookup accepts either node.
  SelectRole_t* slot = getSelectRoleStruct(node);
  if (!r || !r->isClick() || !slot) return;
  UtilSound::play("common:pet01_happy", true);
  callSelectAndClosed(slot->getIndex());
}
