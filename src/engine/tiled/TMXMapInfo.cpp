/*
 * Reads TMX map text into plain structs and refuses whatever fails its checks. The text is parsed
 * as XML, then a Parser fills the map: sizes first, since tile sets and layers are checked against
 * them or default to them, then tile sets and layers in file order. Tile ids are checked last,
 * when every tile set is known. A failure anywhere logs its reason and passes false up the call
 * chain, and the half-filled map is cleared.
 */
#include "engine/tiled/TMXMapInfo.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/Base64.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {
constexpr const char* kTag = "tmx";
// Bounds that no map of ours comes near; beyond them a file is taken as damaged.
constexpr int kMaxMapSide = 4096;
// 4194304 tiles, so both sides cannot be at their limit together: 4096 x 1024 just passes. It also
// bounds the id buffers, at 16 MiB for four bytes a tile.
constexpr int64_t kMaxMapTiles = 1 << 22;
constexpr int kMaxTileSide = 4096;
constexpr int kMaxTilesets = 256;
constexpr int kMaxLayers = 256;

using tinyxml2::XMLElement;

// Keeps the trailing slash so that joinPath can simply append: "maps/a.tmx" gives "maps/", and a
// bare file name gives "".
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name with a leading slash is taken as absolute and returned as it is. Parts such as "../" are
// not resolved here.
std::string joinPath(const std::string& folder, const std::string& file) {
  if (file.empty() || file[0] == '/') return file;
  return folder + file;
}

// The query leaves v alone when the attribute is missing or is not a number, so both cases give
// the fallback.
int intAttribute(const XMLElement* e, const char* name, int fallback) {
  int v = fallback;
  e->QueryIntAttribute(name, &v);
  return v;
}

void readProperties(const XMLElement* owner, TMXProperties& out) {
  const XMLElement* list = owner->FirstChildElement("properties");
  if (!list) return;
  for (const XMLElement* p = list->FirstChildElement("property"); p;
       p = p->NextSiblingElement("property")) {
    const char* name = p->Attribute("name");
    const char* value = p->Attribute("value");
    if (!value && p->GetText()) value = p->GetText();  // multi-line values sit in the text
    // A property without a value is kept as "", one without a name is dropped, and a repeated name
    // keeps its last value.
    if (name) out[name] = value ? value : "";
  }
}

// Inflates zlib or gzip data into exactly `expected` bytes.
bool inflateExactly(const std::vector<uint8_t>& in, size_t expected, std::vector<uint8_t>& out) {
  out.assign(expected + 1, 0);  // one spare byte shows data longer than the layer
  z_stream z{};
  // 15 + 32: a zlib or a gzip header, told apart by the stream.
  if (inflateInit2(&z, 15 + 32) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  // One call has to finish the stream, as all input and the full output space are given at once.
  // Cut-off data, or data that overruns the buffer, does not end in Z_STREAM_END. For 400 expected
  // bytes the buffer holds 401, so a stream of 401 does end but fails the size test.
  int rc = inflate(&z, Z_FINISH);
  size_t produced = out.size() - z.avail_out;
  // Comes before the result is judged, so the zlib state is freed on failure too.
  inflateEnd(&z);
  if (rc != Z_STREAM_END || produced != expected) return false;
  out.resize(expected);
  return true;
}

// Reads decimal ids into `gids` and succeeds only with exactly `expected` of them. Commas count as
// blanks, so line ends and a trailing comma do no harm. `text` must not be null; the caller passes
// "" for an empty element.
bool parseCSV(const char* text, size_t expected, std::vector<uint32_t>& gids) {
  gids.clear();
  gids.reserve(expected);
  const char* p = text;
  const char* end = text + std::strlen(text);
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t' || *p == ',')) ++p;
    if (p >= end) break;
    uint32_t v = 0;
    // Reads unsigned 32-bit values because flip bits make ids large: 2147483649 is 0x80000001,
    // tile 1 mirrored horizontally. A minus sign, a letter or a number beyond 32 bits is an error.
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc() || next == p) return false;
    if (gids.size() == expected) return false;  // more ids than the layer has tiles
    gids.push_back(v);
    p = next;
  }
  return gids.size() == expected;
}

// Fills the map it is given by reference and keeps `name` only to label log messages. It does not
// clean up after a failure; parseXML does that.
class Parser {
 public:
  Parser(TMXMapInfo& map, std::string name) : map_(map), name_(std::move(name)) {}

  // Checks the kind of map and its sizes before it looks at any child element, because
  // parseTileset takes the map's tile size as its default and parseLayer compares its size with
  // the map's.
  bool parseMap(const XMLElement* root, const std::string& folder) {
    if (!root || std::strcmp(root->Name(), "map") != 0) return fail("no <map> element");
    const char* orientation = root->Attribute("orientation");
    if (!orientation || std::strcmp(orientation, "orthogonal") != 0)
      return fail("orientation '%s' is not supported", orientation ? orientation : "");
    if (intAttribute(root, "infinite", 0) != 0) return fail("infinite maps are not supported");
    map_.width = intAttribute(root, "width", 0);
    map_.height = intAttribute(root, "height", 0);
    map_.tileWidth = intAttribute(root, "tilewidth", 0);
    map_.tileHeight = intAttribute(root, "tileheight", 0);
    if (!sideOk(map_.width, kMaxMapSide) || !sideOk(map_.height, kMaxMapSide) ||
        int64_t(map_.width) * map_.height > kMaxMapTiles)
      return fail("map size %d x %d is out of range", map_.width, map_.height);
    if (!sideOk(map_.tileWidth, kMaxTileSide) || !sideOk(map_.tileHeight, kMaxTileSide))
      return fail("tile size %d x %d is out of range", map_.tileWidth, map_.tileHeight);
    readProperties(root, map_.properties);

    for (const XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
      if (std::strcmp(e->Name(), "tileset") == 0) {
        if (map_.tilesets.size() >= kMaxTilesets) return fail("too many tile sets");
        if (!parseTilesetRef(e, folder)) return false;
      } else if (std::strcmp(e->Name(), "layer") == 0) {
        if (map_.layers.size() >= kMaxLayers) return fail("too many layers");
        if (!parseLayer(e)) return false;
      }
      // Object groups, image layers and groups are not drawn by us and are skipped.
    }
    // Runs after the loop so that the result does not depend on whether a layer stands before or
    // after its tile set in the file.
    return checkIds();
  }

 private:
  static bool sideOk(int v, int max) { return v > 0 && v <= max; }

  // Logs the message behind the map's name and returns false, so a caller can write `return
  // fail(...)`. The arguments must match the printf conversions: c_str() for %s, size_t for %zu.
  template <class... Args>
  bool fail(const char* format, Args... args) {
    std::string message = "%s: ";
    message += format;
    logMessage(LogLevel::Error, kTag, message.c_str(), name_.c_str(), args...);
    return false;
  }

  bool parseTilesetRef(const XMLElement* e, const std::string& folder) {
    TMXTilesetInfo set;
    // The first id comes from the map's own element even for an external tile set, since it is the
    // map that assigns the id ranges.
    int firstGid = intAttribute(e, "firstgid", 0);
    if (firstGid <= 0) return fail("tile set without a first id");
    set.firstGid = static_cast<uint32_t>(firstGid);
    if (const char* source = e->Attribute("source")) {
      // An external tile set: its picture is named relative to its own file.
      std::string path = joinPath(folder, source);
      std::string xml = FileUtils::instance().getStringFromFile(path);
      if (xml.empty()) return fail("tile set file '%s' cannot be read", path.c_str());
      tinyxml2::XMLDocument doc;
      if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return fail("tile set file '%s' is not XML", path.c_str());
      const XMLElement* root = doc.RootElement();
      if (!root || std::strcmp(root->Name(), "tileset") != 0)
        return fail("tile set file '%s' has no <tileset>", path.c_str());
      // With the map in "maps/" and the source "sets/b.tsx", a picture "c.png" becomes
      // "maps/sets/c.png". The strings are copied into `set`, so `doc` may go out of scope
      // afterwards.
      if (!parseTileset(root, folderOf(path), set)) return false;
    } else if (!parseTileset(e, folder, set)) {
      return false;
    }
    map_.tilesets.push_back(std::move(set));
    return true;
  }

  // Reads the grid of one tile set and checks it against the picture size that the file states;
  // the picture itself is not opened. `folder` is that of the file holding this element.
  bool parseTileset(const XMLElement* e, const std::string& folder, TMXTilesetInfo& set) {
    if (const char* name = e->Attribute("name")) set.name = name;
    set.tileWidth = intAttribute(e, "tilewidth", map_.tileWidth);
    set.tileHeight = intAttribute(e, "tileheight", map_.tileHeight);
    set.spacing = intAttribute(e, "spacing", 0);
    set.margin = intAttribute(e, "margin", 0);
    // With tile sides of at least 1 and no negative spacing, the divisors used for the grid below
    // cannot be zero.
    if (!sideOk(set.tileWidth, kMaxTileSide) || !sideOk(set.tileHeight, kMaxTileSide))
      return fail("tile set '%s' has tile size %d x %d", set.name.c_str(), set.tileWidth,
                  set.tileHeight);
    if (set.spacing < 0 || set.margin < 0 || set.spacing > kMaxTileSide ||
        set.margin > kMaxTileSide)
      return fail("tile set '%s' has negative or absurd spacing", set.name.c_str());
    const XMLElement* image = e->FirstChildElement("image");
    if (!image || !image->Attribute("source"))
      return fail("tile set '%s' is not one picture (separate pictures are not supported)",
                  set.name.c_str());
    set.imagePath = joinPath(folder, image->Attribute("source"));
    set.imageWidth = intAttribute(image, "width", 0);
    set.imageHeight = intAttribute(image, "height", 0);
    // At most 16384 a side, so even one-pixel tiles give a count of 2^28, which fits an int.
    if (!sideOk(set.imageWidth, 1 << 14) || !sideOk(set.imageHeight, 1 << 14))
      return fail("tile set '%s' does not give a sane picture size", set.name.c_str());
    // The last tile has no spacing after it, so one spacing is added before dividing. Four
    // 32-pixel tiles with spacing 2 and margin 1 need 136 pixels: (136 - 2 + 2) / 34 = 4. A
    // remainder too small for a whole tile is dropped.
    int across = (set.imageWidth - 2 * set.margin + set.spacing) / (set.tileWidth + set.spacing);
    int down = (set.imageHeight - 2 * set.margin + set.spacing) / (set.tileHeight + set.spacing);
    if (across <= 0 || down <= 0)
      return fail("tile set '%s' picture holds no whole tile", set.name.c_str());
    set.columns = intAttribute(e, "columns", across);
    // Fewer columns than fit are accepted, more are not, as their rectangles would leave the
    // picture. A positive count is also what rectForLocalId divides by.
    if (set.columns <= 0 || set.columns > across)
      return fail("tile set '%s' has %d columns, its picture %d", set.name.c_str(), set.columns,
                  across);
    // The count may be lower than the grid, for a last row that is partly empty. contains() relies
    // on it to tell where the id range ends.
    set.tileCount = intAttribute(e, "tilecount", set.columns * down);
    if (set.tileCount < 0 || set.tileCount > set.columns * down)
      return fail("tile set '%s' counts %d tiles, its picture holds %d", set.name.c_str(),
                  set.tileCount, set.columns * down);
    return true;
  }

  // Reads one layer with its tile ids as XML elements, CSV or base64. Whatever the encoding, the
  // layer is added only once it holds exactly width * height ids, flip bits included.
  bool parseLayer(const XMLElement* e) {
    TMXLayerInfo layer;
    if (const char* name = e->Attribute("name")) layer.name = name;
    layer.width = intAttribute(e, "width", map_.width);
    layer.height = intAttribute(e, "height", map_.height);
    // Layers must cover the whole map. This also puts `count` below under the map's tile limit.
    if (layer.width != map_.width || layer.height != map_.height)
      return fail("layer '%s' is %d x %d in a map of %d x %d", layer.name.c_str(), layer.width,
                  layer.height, map_.width, map_.height);
    layer.visible = intAttribute(e, "visible", 1) != 0;
    float opacity = 1;
    e->QueryFloatAttribute("opacity", &opacity);
    // TMXLayer scales this by 255 into a uint8_t, so 1.5 is cut to 1 here.
    layer.opacity = std::clamp(opacity, 0.f, 1.f);
    float ox = 0, oy = 0;
    e->QueryFloatAttribute("offsetx", &ox);
    e->QueryFloatAttribute("offsety", &oy);
    layer.offset = Vec2(ox, oy);
    readProperties(e, layer.properties);

    const XMLElement* data = e->FirstChildElement("data");
    if (!data) return fail("layer '%s' has no data", layer.name.c_str());
    if (data->FirstChildElement("chunk")) return fail("chunked layers are not supported");
    size_t count = size_t(layer.width) * size_t(layer.height);
    const char* encoding = data->Attribute("encoding");
    const char* compression = data->Attribute("compression");
    const char* text = data->GetText() ? data->GetText() : "";
    if (!encoding) {
      if (compression) return fail("layer '%s' compresses XML tiles", layer.name.c_str());
      for (const XMLElement* t = data->FirstChildElement("tile"); t;
           t = t->NextSiblingElement("tile")) {
        // Elements beyond the last tile are ignored; too few fail the test after the loop. A tile
        // without a gid reads as 0, an empty cell.
        if (layer.gids.size() == count) break;
        unsigned gid = 0;
        t->QueryUnsignedAttribute("gid", &gid);
        layer.gids.push_back(gid);
      }
      if (layer.gids.size() != count)
        return fail("layer '%s' lists %zu tiles, not %zu", layer.name.c_str(), layer.gids.size(),
                    count);
    } else if (std::strcmp(encoding, "csv") == 0) {
      if (compression) return fail("layer '%s' compresses CSV", layer.name.c_str());
      if (!parseCSV(text, count, layer.gids))
        return fail("layer '%s' CSV is damaged or does not hold %zu ids", layer.name.c_str(),
                    count);
    } else if (std::strcmp(encoding, "base64") == 0) {
      std::vector<uint8_t> bytes;
      if (!base64Decode(text, bytes))
        return fail("layer '%s' base64 is damaged", layer.name.c_str());
      if (compression) {
        if (std::strcmp(compression, "zlib") != 0 && std::strcmp(compression, "gzip") != 0)
          return fail("layer '%s' compression '%s' is not supported", layer.name.c_str(),
                      compression);
        std::vector<uint8_t> inflated;
        if (!inflateExactly(bytes, count * 4, inflated))
          return fail("layer '%s' does not inflate to %zu tiles", layer.name.c_str(), count);
        bytes.swap(inflated);
      }
      // Decides for uncompressed data, whose length nothing has checked so far. The loop below
      // reads four bytes for each tile and depends on it.
      if (bytes.size() != count * 4)
        return fail("layer '%s' holds %zu bytes, not %zu", layer.name.c_str(), bytes.size(),
                    count * 4);
      layer.gids.resize(count);
      // Ids are stored as little-endian 32-bit numbers.
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = &bytes[i * 4];
        // Assembled byte by byte, so the host's byte order does not matter: 01 00 00 80 gives
        // 0x80000001. The casts come first because a plain int shifted by 24 could run into its
        // sign bit.
        layer.gids[i] =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
      }
    } else {
      return fail("layer '%s' encoding '%s' is not supported", layer.name.c_str(), encoding);
    }
    map_.layers.push_back(std::move(layer));
    return true;
  }

  // Refuses a map with an id that belongs to no tile set; 0 means an empty cell and passes. The
  // logged index counts row by row, so in a map 20 wide tile 45 is column 5 of row 2.
  bool checkIds() {
    for (const TMXLayerInfo& layer : map_.layers) {
      for (size_t i = 0; i < layer.gids.size(); ++i) {
        uint32_t gid = layer.gids[i] & ~kTileFlipMask;
        if (gid != 0 && !map_.tilesetForGid(gid))
          return fail("layer '%s' tile %zu has id %u, which no tile set holds", layer.name.c_str(),
                      i, gid);
      }
    }
    return true;
  }

  TMXMapInfo& map_;
  std::string name_;
};
}  // namespace

// With 4 columns, 32-pixel tiles, spacing 2 and margin 1, id 6 is column 2, row 1, at x = 1 + 2 *
// 34 = 69, y = 1 + 34 = 35. A set without columns gives the first cell instead of dividing by
// zero. The id is not compared with tileCount, so callers check contains() first.
Rect TMXTilesetInfo::rectForLocalId(uint32_t localId) const {
  int column = columns > 0 ? static_cast<int>(localId % static_cast<uint32_t>(columns)) : 0;
  int row = columns > 0 ? static_cast<int>(localId / static_cast<uint32_t>(columns)) : 0;
  return Rect(static_cast<float>(margin + column * (tileWidth + spacing)),
              static_cast<float>(margin + row * (tileHeight + spacing)),
              static_cast<float>(tileWidth), static_cast<float>(tileHeight));
}

// The pointer leads into `tilesets` and is valid only while that vector is unchanged. Id 0 gives
// null, as first ids start at 1.
const TMXTilesetInfo* TMXMapInfo::tilesetForGid(uint32_t gid) const {
  gid &= ~kTileFlipMask;
  // Tile sets are listed by rising first id; the last one that starts at or below gid owns it.
  const TMXTilesetInfo* owner = nullptr;
  for (const TMXTilesetInfo& set : tilesets) {
    // Comparing first ids, not positions, finds the right set in a list of any order.
    if (set.firstGid <= gid && (!owner || set.firstGid > owner->firstGid)) owner = &set;
  }
  // Ids may have gaps: with one set holding 1 to 4 and the next starting at 101, id 50 finds the
  // first set but is not in it.
  return owner && owner->contains(gid) ? owner : nullptr;
}

// An empty file counts as unreadable. In that case the struct keeps its earlier contents, since
// only parseXML clears it.
bool TMXMapInfo::parseFile(const std::string& path) {
  std::string xml = FileUtils::instance().getStringFromFile(path);
  if (xml.empty()) {
    FE_LOGE(kTag, "%s: cannot be read", path.c_str());
    return false;
  }
  return parseXML(xml, folderOf(path), path);
}

// Clears the struct before parsing, so nothing of an earlier map remains, and again when the
// Parser fails. `name` serves only the log messages.
bool TMXMapInfo::parseXML(const std::string& xml, const std::string& folder,
                          const std::string& name) {
  *this = TMXMapInfo{};
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    FE_LOGE(kTag, "%s: not XML (%s)", name.c_str(), doc.ErrorStr());
    return false;
  }
  // The elements belong to `doc`, which therefore has to live until parseMap returns.
  Parser parser(*this, name);
  if (!parser.parseMap(doc.RootElement(), folder)) {
    *this = TMXMapInfo{};
    return false;
  }
  return true;
}

}  // namespace fe
