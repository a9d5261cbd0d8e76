#pragma once

#include <string>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/tiled/TMXMapInfo.h"

namespace fe {

class Texture2D;

// One tile layer of a map, drawn as a quad a tile. Its content is the whole map; tile (0, 0) is
// the top-left one, as in the file, so row y of the file sits (height - 1 - y) tiles above the
// node's origin.
class TMXLayer : public Node {
 public:
  // `textures` holds the picture of each of the map's tile sets, in the map's order.
  static TMXLayer* create(const TMXMapInfo& map, const TMXLayerInfo& layer,
                          const std::vector<Texture2D*>& textures);

  const std::string& getLayerName() const { return info_.name; }
  // In tiles.
  Size getLayerSize() const {
    return Size(static_cast<float>(info_.width), static_cast<float>(info_.height));
  }
  // In points.
  Size getMapTileSize() const { return tileSize_; }

  // The global id at a tile (x right, y down from the top-left), 0 for none or outside. Flip
  // bits are cut off; `flags` receives them.
  uint32_t getTileGIDAt(const Vec2& tile, uint32_t* flags = nullptr) const;
  // Puts a tile (with its flip bits) at a tile coordinate; an id that no tile set holds, or a
  // place outside the layer, changes nothing.
  void setTileGID(uint32_t gid, const Vec2& tile);
  void removeTileAt(const Vec2& tile) { setTileGID(0, tile); }
  // The bottom-left corner of a tile in node space.
  Vec2 getPositionAt(const Vec2& tile) const;
  // "" when the layer has no such property.
  std::string getProperty(const std::string& name) const;
  const TMXProperties& getProperties() const { return info_.properties; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void updateColor() override { quadsDirty_ = true; }

 private:
  bool initWithInfo(const TMXMapInfo& map, const TMXLayerInfo& layer,
                    const std::vector<Texture2D*>& textures);
  void buildQuads();

  struct Set {
    TMXTilesetInfo info;
    RefPtr<Texture2D> texture;
    std::vector<Vertex> quads;  // four vertices a tile, node space
  };
  TMXLayerInfo info_;
  Size tileSize_;
  std::vector<Set> sets_;
  bool quadsDirty_ = true;
  std::vector<Vertex> transformed_;
  std::vector<uint16_t> indices_;
};

}  // namespace fe
