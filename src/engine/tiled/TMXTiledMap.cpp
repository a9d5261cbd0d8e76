/*
 * Builds a map node from a TMX file: parses it, loads a texture for each tile set, then adds a
 * TMXLayer child for each layer. The pictures come before the layers because every layer receives
 * the full texture list. Lookups later search the children, so no separate list of layers has to
 * be kept in step.
 */
#include "engine/tiled/TMXTiledMap.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace fe {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
  return createWith<TMXTiledMap>([&](TMXTiledMap& m) { return m.initWithTMXFile(tmxFile); });
}

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
  if (!Node::init()) return false;
  TMXMapInfo info;
  if (!info.parseFile(tmxFile)) return false;
  // Filled in the order of info.tilesets, since TMXLayer pairs the two by index.
  std::vector<Texture2D*> textures;
  for (const TMXTilesetInfo& set : info.tilesets) {
    Texture2D* texture = TextureCache::instance().addImage(set.imagePath);
    if (!texture) {
      FE_LOGE("tmx", "%s: tile set picture '%s' cannot be loaded", tmxFile.c_str(),
              set.imagePath.c_str());
      return false;
    }
    // Tiles meet edge to edge; smoothing would pull in the neighbour's texels.
    texture->setAliasTexParameters();
    textures.push_back(texture);
  }
  fileName_ = tmxFile;
  mapSize_ = Size(static_cast<float>(info.width), static_cast<float>(info.height));
  tileSize_ = Size(static_cast<float>(info.tileWidth), static_cast<float>(info.tileHeight));
  properties_ = info.properties;
  // A map of 20 x 15 tiles of 32 points gives 640 x 480; layer offsets are not counted.
  setContentSize(Size(mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // z rises with the file's order, so later layers get higher values.
  int z = 0;
  for (const TMXLayerInfo& layerInfo : info.layers) {
    TMXLayer* layer = TMXLayer::create(info, layerInfo, textures);
    if (!layer) return false;
    addChild(layer, z++);
  }
  return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
  for (Node* child : children_) {
    auto* layer = dynamic_cast<TMXLayer*>(child);
    // Compares the name from the file, so renaming the node does not affect the search. Children
    // of other types are passed over.
    if (layer && layer->getLayerName() == name) return layer;
  }
  return nullptr;
}

std::vector<TMXLayer*> TMXTiledMap::getLayers() const {
  std::vector<TMXLayer*> layers;
  for (Node* child : children_) {
    if (auto* layer = dynamic_cast<TMXLayer*>(child)) layers.push_back(layer);
  }
  return layers;
}

std::string TMXTiledMap::getProperty(const std::string& name) const {
  auto it = properties_.find(name);
  return it == properties_.end() ? std::string() : it->second;
}

}  // namespace fe
