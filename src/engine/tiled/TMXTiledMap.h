#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tiled/TMXLayer.h"
#include "engine/tiled/TMXMapInfo.h"

namespace fe {

// An orthogonal map from a TMX file: one TMXLayer child a tile layer, in the file's order, each
// named after its layer. The content size is the map's size in points.
class TMXTiledMap : public Node {
 public:
  // Null, with the reason in the log, when the file is missing or malformed, uses a kind of map
  // that we do not draw, or names a picture that cannot be loaded.
  static TMXTiledMap* create(const std::string& tmxFile);
  bool initWithTMXFile(const std::string& tmxFile);

  // The first layer of that name, or null.
  TMXLayer* getLayer(const std::string& name) const;
  // The layers among the children, in drawing order.
  std::vector<TMXLayer*> getLayers() const;
  // In tiles.
  Size getMapSize() const { return mapSize_; }
  // In points.
  Size getTileSize() const { return tileSize_; }
  const std::string& getFileName() const { return fileName_; }
  // "" when the map has no such property.
  std::string getProperty(const std::string& name) const;
  const TMXProperties& getProperties() const { return properties_; }

 private:
  std::string fileName_;
  Size mapSize_, tileSize_;
  TMXProperties properties_;
};

}  // namespace fe
