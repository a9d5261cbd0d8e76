#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/files/Value.h"

namespace fe {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, most of them from atlas property lists: a "frames" dictionary of
// named frames and a "metadata" dictionary naming the texture file. Frames are written as
// "{{x,y},{w,h}}" rectangles with "offset", "rotated" and "sourceSize" (or "textureRect",
// "textureRotated", "spriteOffset" and "spriteSourceSize"); older lists give x, y, width,
// height, offsetX, offsetY, originalWidth and originalHeight as numbers.
//
// Engine thread only. Lives until the director shuts down; purging drops unused frames.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();
  static void destroyInstance();

  // Adds the frames of the list, with the texture its metadata names (or the list's name with
  // .png). A list already loaded is not read again. False when the list or its texture is
  // missing.
  bool addSpriteFramesWithFile(const std::string& plist);
  // The same with the texture given.
  bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  bool addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null (without a log line) when there is no such frame.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  // Drops the frames that only the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();

 private:
  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_map<std::string, std::set<std::string>> framesOfFile_;
};

}  // namespace fe
