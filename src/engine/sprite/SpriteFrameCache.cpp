/*
 * Reads atlas lists into frames by name and remembers which names came from which list. Loading by
 * file finds the texture first and then goes through the overload that takes one, which passes the
 * dictionary to the parser and records the names only after it succeeds. frames_ holds a reference
 * to each frame, while framesOfFile_ decides whether a list counts as loaded. Its keys are
 * resolved paths, so lookups in it must go through fullPath.
 */
#include "engine/sprite/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrame.h"

namespace fe {

namespace {
constexpr const char* kTag = "frames";
SpriteFrameCache* gFrames = nullptr;

// The numbers of a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> out;
  const char* p = text.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
      char* end = nullptr;
      out.push_back(std::strtof(p, &end));
      // A lone '-' or '.' converts to nothing and strtof leaves end at p, so one character is
      // skipped by hand; without this the loop would not finish. It still yields a number: "{-,5}"
      // gives 0 and 5.
      if (end == p) ++end;
      p = end;
    } else {
      ++p;
    }
  }
  return out;
}

Rect rectFrom(const Value& v) {
  auto n = numbersIn(v.asString());
  return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Vec2 pointFrom(const Value& v) {
  auto n = numbersIn(v.asString());
  return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

// A missing key gives the shared null value, so callers need not test for it. Otherwise the
// reference points into the map and lasts no longer than the map does.
const Value& field(const ValueMap& m, const char* key) {
  auto it = m.find(key);
  return it == m.end() ? Value::Null : it->second;
}

std::string fullPath(const std::string& name) {
  std::string full = FileUtils::instance().fullPathForFilename(name);
  return full.empty() ? name : full;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  if (!gFrames) {
    gFrames = new SpriteFrameCache();
    Director* d = Director::instance();
    // The test keeps a purge from touching a cache that destroyInstance has deleted; calling
    // instance() here would build a new one instead.
    d->addPurgeHook([] {
      if (gFrames) gFrames->removeUnusedSpriteFrames();
    });
    d->addShutdownHook([] { destroyInstance(); });
  }
  return *gFrames;
}

void SpriteFrameCache::destroyInstance() {
  delete gFrames;
  gFrames = nullptr;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  if (isSpriteFramesWithFileLoaded(plist)) return true;
  ValueMap dict = Plist::readMap(plist);
  if (dict.empty()) {
    FE_LOGW(kTag, "%s: no frames", plist.c_str());
    return false;
  }
  std::string textureFile;
  const Value& meta = field(dict, "metadata");
  if (meta.getType() == Value::Type::Map) {
    textureFile = field(meta.asValueMap(), "textureFileName").asString();
  }
  std::string full = fullPath(plist);
  if (!textureFile.empty()) {
    // Relative to the list's folder.
    size_t slash = full.rfind('/');
    // With the list at /res/ui/menu.plist, a texture named menu.png becomes /res/ui/menu.png; an
    // absolute name is kept.
    if (slash != std::string::npos && !FileUtils::isAbsolutePath(textureFile))
      textureFile = full.substr(0, slash + 1) + textureFile;
  } else {
    size_t dot = full.rfind('.');
    textureFile = (dot == std::string::npos ? full : full.substr(0, dot)) + ".png";
  }
  Texture2D* texture = TextureCache::instance().addImage(textureFile);
  if (!texture) {
    FE_LOGW(kTag, "%s: texture %s is missing", plist.c_str(), textureFile.c_str());
    return false;
  }
  return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  std::string key = fullPath(plist);
  // A second load succeeds without looking at the given texture; the frames keep the one they were
  // made with.
  if (framesOfFile_.count(key)) return true;
  ValueMap dict = Plist::readMap(plist);
  if (!addSpriteFramesWithDictionary(dict, texture)) return false;
  std::set<std::string> names;
  for (auto& [name, v] : field(dict, "frames").asValueMap()) names.insert(name);
  framesOfFile_[key] = std::move(names);
  return true;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture) {
  const Value& frames = field(dict, "frames");
  if (frames.getType() != Value::Type::Map || !texture) return false;
  for (auto& [name, value] : frames.asValueMap()) {
    if (value.getType() != Value::Type::Map) continue;
    const ValueMap& f = value.asValueMap();
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    // The keys present choose the layout, tested in this order for each frame, so one list may mix
    // them.
    if (!field(f, "frame").isNull()) {
      rect = rectFrom(field(f, "frame"));
      rotated = field(f, "rotated").asBool();
      offset = pointFrom(field(f, "offset"));
      original = Size(pointFrom(field(f, "sourceSize")));
    } else if (!field(f, "textureRect").isNull()) {
      rect = rectFrom(field(f, "textureRect"));
      rotated = field(f, "textureRotated").asBool();
      offset = pointFrom(field(f, "spriteOffset"));
      original = Size(pointFrom(field(f, "spriteSourceSize")));
    } else {
      rect = Rect(field(f, "x").asFloat(), field(f, "y").asFloat(), field(f, "width").asFloat(),
                  field(f, "height").asFloat());
      offset = Vec2(field(f, "offsetX").asFloat(), field(f, "offsetY").asFloat());
      original = Size(field(f, "originalWidth").asFloat(), field(f, "originalHeight").asFloat());
    }
    // A frame without a usable untrimmed size counts as untrimmed.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    // A name already in the cache now stands for the new frame, whichever list the earlier one
    // came from.
    frames_[name] = SpriteFrame::create(texture, rect, rotated, offset, original);
  }
  return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return framesOfFile_.count(fullPath(plist)) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

// The list the frame came from still counts as loaded, so adding that list again does not bring
// the frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto it = framesOfFile_.find(fullPath(plist));
  if (it == framesOfFile_.end()) return;
  for (auto& name : it->second) frames_.erase(name);
  framesOfFile_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    // The one reference is the cache's own. erase returns the next iterator, which is why the loop
    // header does not advance.
    if (it->second->getReferenceCount() == 1)
      it = frames_.erase(it);
    else
      ++it;
  }
  // A list whose frames are gone may be read again.
  for (auto it = framesOfFile_.begin(); it != framesOfFile_.end();) {
    // One surviving name is enough to keep the list's record.
    bool any = false;
    for (auto& name : it->second) any = any || frames_.count(name);
    it = any ? std::next(it) : framesOfFile_.erase(it);
  }
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  framesOfFile_.clear();
}

}  // namespace fe
