#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace fe {

// The top bits of a tile id say how the tile is mirrored; the rest is the global tile id.
inline constexpr uint32_t kTileFlippedHorizontally = 0x80000000u;
inline constexpr uint32_t kTileFlippedVertically = 0x40000000u;
inline constexpr uint32_t kTileFlippedDiagonally = 0x20000000u;
inline constexpr uint32_t kTileFlipMask = 0xe0000000u;

using TMXProperties = std::map<std::string, std::string>;

// One tile set of a map: a single picture cut into a grid of tiles, whose ids start at firstGid.
struct TMXTilesetInfo {
  std::string name;
  uint32_t firstGid = 1;
  int tileWidth = 0, tileHeight = 0;
  int spacing = 0, margin = 0;
  int columns = 0, tileCount = 0;
  // The picture, as a path that the texture cache can load (folder of the file that named it).
  std::string imagePath;
  int imageWidth = 0, imageHeight = 0;

  // The tile's rectangle in the picture, in pixels from the top-left.
  Rect rectForLocalId(uint32_t localId) const;
  bool contains(uint32_t gid) const {
    return gid >= firstGid && gid - firstGid < static_cast<uint32_t>(tileCount);
  }
};

// One tile layer. Ids run row by row from the top-left tile, with the flip bits kept.
struct TMXLayerInfo {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint32_t> gids;
  bool visible = true;
  float opacity = 1;
  Vec2 offset;  // pixels, x right and y down as the file has it
  TMXProperties properties;
};

// What an orthogonal TMX map file holds, checked: every tile id belongs to a tile set, every size
// is sane. Parsing reads files only, so it may run on any thread.
struct TMXMapInfo {
  int width = 0, height = 0;          // tiles
  int tileWidth = 0, tileHeight = 0;  // pixels
  std::vector<TMXTilesetInfo> tilesets;
  std::vector<TMXLayerInfo> layers;
  TMXProperties properties;

  // Reads a map file found through the search paths. False, with the reason in the log, for a
  // missing or malformed file or a kind of map we do not draw (not orthogonal, infinite, tile
  // sets of separate pictures, an unknown encoding or compression).
  bool parseFile(const std::string& path);
  // The same from the text of a map; relative files are looked up from `folder`.
  bool parseXML(const std::string& xml, const std::string& folder, const std::string& name);

  // The tile set that holds a global id (flip bits ignored), or null.
  const TMXTilesetInfo* tilesetForGid(uint32_t gid) const;
};

}  // namespace fe
