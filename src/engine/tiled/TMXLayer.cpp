/*
 * Draws one tile layer as textured quads, with a vertex list for each tile set, and lets tiles be
 * read and replaced by grid position. Setup copies the layer and its tile sets, so the parsed map
 * need not outlive it. Changing a tile or the colour only marks the quads as stale; the next draw
 * rebuilds the whole layer in node space. Drawing then transforms the vertices on the CPU, so
 * moving the node needs no rebuild.
 */
#include "engine/tiled/TMXLayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace fe {

namespace {
// Indices are 16 bits: one command holds at most this many tiles.
constexpr size_t kMaxQuadsPerCommand = 65532 / 4;
}  // namespace

TMXLayer* TMXLayer::create(const TMXMapInfo& map, const TMXLayerInfo& layer,
                           const std::vector<Texture2D*>& textures) {
  return createWith<TMXLayer>([&](TMXLayer& l) { return l.initWithInfo(map, layer, textures); });
}

bool TMXLayer::initWithInfo(const TMXMapInfo& map, const TMXLayerInfo& layer,
                            const std::vector<Texture2D*>& textures) {
  // Textures are matched to tile sets by index, so the two lists must have the same length.
  if (!Node::init() || textures.size() != map.tilesets.size()) return false;
  info_ = layer;
  tileSize_ = Size(static_cast<float>(map.tileWidth), static_cast<float>(map.tileHeight));
  for (size_t i = 0; i < map.tilesets.size(); ++i) {
    if (!textures[i]) return false;
    sets_.push_back(Set{map.tilesets[i], RefPtr<Texture2D>(textures[i]), {}});
  }
  setName(layer.name);
  setContentSize(Size(tileSize_.width * static_cast<float>(layer.width),
                      tileSize_.height * static_cast<float>(layer.height)));
  setVisible(layer.visible);
  // Rounds instead of truncating: 0.5 * 255 = 127.5 becomes 128.
  setOpacity(static_cast<uint8_t>(std::lround(layer.opacity * 255)));
  // The file's y runs down and the node's runs up, hence the changed sign.
  setPosition(Vec2(layer.offset.x, -layer.offset.y));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tile, uint32_t* flags) const {
  if (flags) *flags = 0;
  int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
  // The sign is tested on the floats because the cast truncates towards zero: -0.5 would become
  // column 0 and pass.
  if (tile.x < 0 || tile.y < 0 || x >= info_.width || y >= info_.height) return 0;
  uint32_t raw =
      info_
          .gids[static_cast<size_t>(y) * static_cast<size_t>(info_.width) + static_cast<size_t>(x)];
  if (flags) *flags = raw & kTileFlipMask;
  return raw & ~kTileFlipMask;
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tile) {
  int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
  if (tile.x < 0 || tile.y < 0 || x >= info_.width || y >= info_.height) return;
  // Id 0 clears the tile and needs no tile set. The value stored below keeps its flip bits, which
  // getTileGIDAt splits off again.
  uint32_t id = gid & ~kTileFlipMask;
  if (id != 0 &&
      std::none_of(sets_.begin(), sets_.end(), [id](const Set& s) { return s.info.contains(id); }))
    return;
  info_.gids[static_cast<size_t>(y) * static_cast<size_t>(info_.width) + static_cast<size_t>(x)] =
      gid;
  quadsDirty_ = true;
}

// Turns the file's top-down row into a height above the origin: in a layer 10 tiles high with
// 32-point tiles, row 0 lies at 9 * 32 = 288. Fractions are floored, so a point inside a tile
// gives that tile's corner.
Vec2 TMXLayer::getPositionAt(const Vec2& tile) const {
  return Vec2(std::floor(tile.x) * tileSize_.width,
              (static_cast<float>(info_.height) - 1 - std::floor(tile.y)) * tileSize_.height);
}

std::string TMXLayer::getProperty(const std::string& name) const {
  auto it = info_.properties.find(name);
  return it == info_.properties.end() ? std::string() : it->second;
}

void TMXLayer::buildQuads() {
  quadsDirty_ = false;
  for (Set& s : sets_) s.quads.clear();
  // The colour is baked into every vertex, which is why updateColor has to mark the quads as
  // stale.
  Color4B color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
  for (int y = 0; y < info_.height; ++y) {
    for (int x = 0; x < info_.width; ++x) {
      uint32_t flags = 0;
      uint32_t gid = getTileGIDAt(Vec2(static_cast<float>(x), static_cast<float>(y)), &flags);
      if (gid == 0) continue;
      // The owner is the set with the highest first id at or below gid.
      Set* owner = nullptr;
      for (Set& s : sets_) {
        if (s.info.firstGid <= gid && (!owner || s.info.firstGid > owner->info.firstGid))
          owner = &s;
      }
      if (!owner || !owner->info.contains(gid)) continue;
      const TMXTilesetInfo& set = owner->info;
      Rect r = set.rectForLocalId(gid - set.firstGid);
      float iw = static_cast<float>(owner->texture->getPixelsWide());
      float ih = static_cast<float>(owner->texture->getPixelsHigh());
      // Larger tiles than the grid stand on the cell's bottom-left corner, as the editor shows.
      Vec2 origin = getPositionAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
      float w = static_cast<float>(set.tileWidth), h = static_cast<float>(set.tileHeight);
      // Corners bottom-left, bottom-right, top-left, top-right; (cx, cy) from the tile's
      // top-left, as the picture's rows run.
      const float cxs[4] = {0, 1, 0, 1}, cys[4] = {1, 1, 0, 0};
      for (int i = 0; i < 4; ++i) {
        float tx = cxs[i], ty = cys[i];
        // Only the texture corner changes; the quad stays in place. The mirrors come before the
        // swap because this goes from screen to picture, the reverse of turning the tile. With the
        // horizontal and diagonal bits set, the top-left corner (0, 0) becomes (1, 0), then (0,
        // 1), the picture's bottom-left: a quarter turn clockwise.
        if (flags & kTileFlippedHorizontally) tx = 1 - tx;
        if (flags & kTileFlippedVertically) ty = 1 - ty;
        if (flags & kTileFlippedDiagonally) std::swap(tx, ty);
        Vertex v;
        v.x = origin.x + cxs[i] * w;
        v.y = origin.y + (1 - cys[i]) * h;
        // Pixels become 0..1 coordinates: a 32-pixel tile starting at x = 64 in a texture 128 wide
        // spans u 0.5 to 0.75.
        v.u = (r.origin.x + tx * r.size.width) / iw;
        v.v = (r.origin.y + ty * r.size.height) / ih;
        v.setColor(color);
        owner->quads.push_back(v);
      }
    }
  }
}

void TMXLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  if (quadsDirty_) buildQuads();
  if (indices_.empty()) {
    indices_.reserve(kMaxQuadsPerCommand * 6);
    // Built once and shared by all batches, as each batch numbers its vertices from 0. The last
    // index is 16382 * 4 + 3 = 65531, which fits 16 bits.
    for (size_t q = 0; q < kMaxQuadsPerCommand; ++q) {
      for (uint16_t i : kQuadIndices) indices_.push_back(static_cast<uint16_t>(q * 4 + i));
    }
  }
  for (const Set& s : sets_) {
    size_t quads = s.quads.size() / 4;
    for (size_t first = 0; first < quads; first += kMaxQuadsPerCommand) {
      size_t n = std::min(kMaxQuadsPerCommand, quads - first);
      // Works on a copy, so the node-space quads stay valid for the next frame. The buffer is
      // refilled for each batch, so the pointers put in a command describe that batch only until
      // the next assign.
      transformed_.assign(s.quads.begin() + static_cast<ptrdiff_t>(first * 4),
                          s.quads.begin() + static_cast<ptrdiff_t>((first + n) * 4));
      for (Vertex& v : transformed_) {
        Vec2 p = transformPoint(transform, Vec2(v.x, v.y));
        v.x = p.x;
        v.y = p.y;
      }
      TrianglesCommand c;
      c.globalZ = getGlobalZOrder();
      c.texture = s.texture.get();
      c.programState = getProgramState();
      c.vertices = transformed_.data();
      c.vertexCount = transformed_.size();
      c.indices = indices_.data();
      c.indexCount = n * 6;
      renderer->addCommand(c);
    }
  }
}

}  // namespace fe
