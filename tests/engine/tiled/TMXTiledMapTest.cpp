/*
 * Checks that tile maps load the same from each supported encoding, draw their tiles in the right
 * cells, and are refused with a logged error when damaged. Helpers build the XML from small parts,
 * so a case changes one part and keeps the rest valid. The fixture draws the tile picture, writes
 * the files into a temporary folder and gathers the loader's error messages. A separate test at
 * the end covers the Base64 decoder that the encoded layers depend on.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/files/Base64.h"
#include "engine/image/Image.h"
#include "engine/tiled/TMXTiledMap.h"
#include "support/DrawingTest.h"
#include "support/TestFiles.h"

namespace fe {
namespace {

constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kYellow(255, 255, 0, 255), kBlack(0, 0, 0, 255);

// Tile ids of the 3 x 2 test map, top row first; 6 | flipped-horizontally shows tile 2 mirrored.
const std::vector<uint32_t> kIds = {1, 2, 0, 3, 4, 2 | kTileFlippedHorizontally};

using fe::test::base64Encode;

// Writes each id as four bytes, lowest first, whatever the byte order of the machine: id 2 becomes
// 2, 0, 0, 0. The six ids of the test map make 24 bytes.
std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& ids) {
  std::vector<uint8_t> bytes;
  for (uint32_t id : ids) {
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(id >> (8 * k)));
  }
  return bytes;
}

std::vector<uint8_t> deflate(const std::vector<uint8_t>& in) {
  // compressBound gives the largest size the result can need. compress2 then replaces size with
  // the length really written, and the resize drops the unused rest.
  uLongf size = compressBound(in.size());
  std::vector<uint8_t> out(size);
  compress2(out.data(), &size, in.data(), in.size(), 9);
  out.resize(size);
  return out;
}

// The list starts and ends with a line break and has no comma after the last id, so the reader has
// to accept white space around the numbers.
std::string csv(const std::vector<uint32_t>& ids) {
  std::string s = "\n";
  for (size_t i = 0; i < ids.size(); ++i)
    s += std::to_string(ids[i]) + (i + 1 < ids.size() ? "," : "\n");
  return s;
}

// A tile set of four 8 x 8 tiles: red, green (left half) / black (right half), blue, yellow.
const char* kTilesetBody = R"(<image source="tiles.png" width="16" height="16"/>)";

// With firstgid 1 and four tiles, the valid ids are 1 to 4; 0 stands for an empty cell.
std::string inlineTileset() {
  return std::string(
             R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4" columns="2">)") +
         kTilesetBody + "</tileset>";
}

// data is a complete data element, and tilesets can be inline or a reference. The width goes into
// both the map and the layer, but the ids are not adjusted to it, so a caller can make the two
// disagree.
std::string mapXML(const std::string& tilesets, const std::string& data,
                   const char* orientation = "orthogonal", int width = 3) {
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation=")") +
         orientation + R"(" width=")" + std::to_string(width) +
         R"(" height="2" tilewidth="8" tileheight="8">)" + tilesets +
         R"(<layer id="1" name="ground" width=")" + std::to_string(width) + R"(" height="2">)" +
         data + "</layer></map>";
}

class TiledMap : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Rows run from the top of the picture. In the upper half x 0 to 7 is red, 8 to 11 green
        // and 12 to 15 black; the uneven second tile makes a mirrored copy visible.
        Color4B c = y < 8 ? (x < 8 ? kRed : (x < 12 ? kGreen : kBlack)) : (x < 8 ? kBlue : kYellow);
        uint8_t* p = &rgba[(y * 16 + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    }
    Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 16, 16, false));
    ASSERT_TRUE(image.saveToFile(folder / "tiles.png", false));
    setLogSink([this](LogLevel level, const std::string& tag, const std::string& message) {
      // Only errors tagged "tmx" are kept, so a message from another part of the engine cannot
      // satisfy a test.
      if (level == LogLevel::Error && tag == "tmx") errors.push_back(message);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture and must be removed before the fixture is
    // destroyed.
    setLogSink({});
    DrawingTest::TearDown();
  }
  // Each map gets the same name beside tiles.png, so the picture's relative path works from the
  // map's folder.
  std::string writeMap(const std::string& xml) { return folder.write("map.tmx", xml); }

  test::TempFolder folder;
  std::vector<std::string> errors;
};

TEST_F(TiledMap, EveryEncodingGivesTheSameTiles) {
  struct Case {
    const char* name;
    std::string tilesets, data;
  };
  // The tile set file lies in a folder of its own and names "../tiles.png". It loads only if that
  // path is taken from the tile set's folder and not from the map's.
  std::string external = R"(<tileset firstgid="1" source="sets/tiles.tsx"/>)";
  FileUtils::instance().createDirectory(folder / "sets");
  folder.write(
      "sets/tiles.tsx",
      std::string(
          R"(<?xml version="1.0"?><tileset name="t" tilewidth="8" tileheight="8" tilecount="4" columns="2">)") +
          R"(<image source="../tiles.png" width="16" height="16"/></tileset>)");
  std::string xmlTiles = "<data>";
  // The flip flag stays part of the number here, so the last tile is written as one large decimal
  // id.
  for (uint32_t id : kIds) xmlTiles += "<tile gid=\"" + std::to_string(id) + "\"/>";
  xmlTiles += "</data>";
  const Case cases[] = {
      {"csv", inlineTileset(), R"(<data encoding="csv">)" + csv(kIds) + "</data>"},
      {"base64", inlineTileset(),
       R"(<data encoding="base64">)" + base64Encode(littleEndian(kIds)) + "</data>"},
      {"base64 zlib", inlineTileset(),
       R"(<data encoding="base64" compression="zlib">)" +
           base64Encode(deflate(littleEndian(kIds))) + "</data>"},
      {"xml tiles", inlineTileset(), xmlTiles},
      {"external tile set", external, R"(<data encoding="csv">)" + csv(kIds) + "</data>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMXTiledMap* map = TMXTiledMap::create(writeMap(mapXML(c.tilesets, c.data)));
    ASSERT_NE(map, nullptr) << (errors.empty() ? "" : errors.back());
    EXPECT_EQ(map->getMapSize(), Size(3, 2));
    // Three by two tiles of 8 x 8 make 24 x 16.
    EXPECT_EQ(map->getContentSize(), Size(24, 16));
    TMXLayer* layer = map->getLayer("ground");
    ASSERT_NE(layer, nullptr);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        uint32_t flags = 0;
        // Ids are stored row by row from the top, so cell (2, 1) is entry 1 * 3 + 2 = 5, the
        // mirrored tile. Its id must come back as plain 2, with the flip in flags.
        uint32_t expected = kIds[static_cast<size_t>(y * 3 + x)];
        EXPECT_EQ(layer->getTileGIDAt(Vec2(float(x), float(y)), &flags), expected & ~kTileFlipMask);
        EXPECT_EQ(flags, expected & kTileFlipMask);
      }
    }
    // Column 3 is the first one past the right edge; it reads as 0, just like an empty cell.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(3, 0)), 0u);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(TiledMap, DrawsEachTileInItsCellFromTheTopLeft) {
  TMXTiledMap* map = TMXTiledMap::create(
      writeMap(mapXML(inlineTileset(), R"(<data encoding="csv">)" + csv(kIds) + "</data>")));
  ASSERT_NE(map, nullptr);
  map->setPosition(100, 100);
  map->setScale(4);  // tiles of 32 x 32 points
  scene->addChild(map);
  drawFrame();
  // The top row of the file is the upper row on screen: y 132 to 164.
  auto cell = [&](int x, int y, int dx) {
    // File rows count down while the window counts up, so row 0 is read at y 100 + 32 + 16 = 148.
    // dx picks the column inside the 32-pixel tile: 4 is in its left half and 28 in its right.
    return pixel(100 + x * 32 + dx, 100 + (1 - y) * 32 + 16);
  };
  // The tolerance of 0 asks for exact colours, so blending with a neighbouring tile would fail
  // here too.
  EXPECT_COLOR_NEAR(cell(0, 0, 16), kRed, 0);
  EXPECT_COLOR_NEAR(cell(1, 0, 4), kGreen, 0);   // tile 2: green left half
  EXPECT_COLOR_NEAR(cell(1, 0, 28), kBlack, 0);  // and black right half
  EXPECT_COLOR_NEAR(cell(2, 0, 16), kBlack, 0);  // empty
  EXPECT_COLOR_NEAR(cell(0, 1, 16), kBlue, 0);
  EXPECT_COLOR_NEAR(cell(1, 1, 16), kYellow, 0);
  EXPECT_COLOR_NEAR(cell(2, 1, 4), kBlack, 0);  // tile 2 mirrored: black on the left
  EXPECT_COLOR_NEAR(cell(2, 1, 28), kGreen, 0);
}

TEST_F(TiledMap, MalformedFilesLogAndGiveNull) {
  std::string set = inlineTileset();
  auto data = [](const std::string& body) { return R"(<data encoding="csv">)" + body + "</data>"; };
  struct Case {
    const char* name;
    std::string xml;
  };
  // Each case breaks one thing. The map has six cells, so three or seven ids are refused, and id 5
  // lies past the four tiles. The short base64 holds a single id of four bytes where 24 are
  // needed. The damaged zlib case is correct base64, but its bytes were never compressed.
  const Case cases[] = {
      {"not xml", "<map"},
      {"isometric", mapXML(set, data(csv(kIds)), "isometric")},
      {"id past the tile set", mapXML(set, data("1,2,3,4,5,1"))},
      {"too few ids", mapXML(set, data("1,2,3"))},
      {"too many ids", mapXML(set, data("1,2,3,4,1,2,3"))},
      {"damaged csv", mapXML(set, data("1,x,3,4,1,2"))},
      {"damaged base64", mapXML(set, R"(<data encoding="base64">AQ*A</data>)")},
      {"short base64",
       mapXML(set, R"(<data encoding="base64">)" + base64Encode({1, 0, 0, 0}) + "</data>")},
      {"damaged zlib", mapXML(set, R"(<data encoding="base64" compression="zlib">)" +
                                       base64Encode(littleEndian(kIds)) + "</data>")},
      {"zstd", mapXML(set, R"(<data encoding="base64" compression="zstd">AAAA</data>)")},
      {"absurd width", mapXML(set, data(csv(kIds)), "orthogonal", 100000)},
      {"missing tile set file",
       mapXML(R"(<tileset firstgid="1" source="nowhere.tsx"/>)", data(csv(kIds)))},
      {"missing picture",
       mapXML(
           R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8"><image source="none.png" width="16" height="16"/></tileset>)",
           data(csv(kIds)))},
      {"zero tile size",
       mapXML(
           R"(<tileset firstgid="1" name="t" tilewidth="0" tileheight="8"><image source="tiles.png" width="16" height="16"/></tileset>)",
           data(csv(kIds)))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, an error left by the case before could hide that the present one logged
    // nothing.
    errors.clear();
    EXPECT_EQ(TMXTiledMap::create(writeMap(c.xml)), nullptr);
    EXPECT_FALSE(errors.empty());
  }
  errors.clear();
  // A map file that does not exist has to fail the same way as a damaged one: null and a logged
  // error.
  EXPECT_EQ(TMXTiledMap::create(folder / "absent.tmx"), nullptr);
  EXPECT_FALSE(errors.empty());
}

TEST(Base64, DecodesPaddingAndWhitespaceAndRefusesJunk) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<uint8_t> bytes;
  };
  // Padding may be left out, so "TQ" decodes like "TQ==". A lone "T" carries just six bits, less
  // than one byte, and fails. Characters after padding, padding after a full group of four, and
  // signs outside the alphabet are refused, while white space is skipped.
  const Case cases[] = {
      {"", true, {}},
      {"TWFu", true, {'M', 'a', 'n'}},
      {"TWE=", true, {'M', 'a'}},
      {"TQ==", true, {'M'}},
      {" TW\nFu\t", true, {'M', 'a', 'n'}},
      {"TQ", true, {'M'}},
      {"T", false, {}},
      {"TQ=a", false, {}},
      {"T$Fu", false, {}},
      {"TWFu=", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out;
    EXPECT_EQ(base64Decode(c.text, out), c.ok) << c.text;
    // The bytes are compared only after a success; what a failed call leaves in out is not part of
    // the check.
    if (c.ok) {
      EXPECT_EQ(out, c.bytes) << c.text;
    }
  }
}

}  // namespace
}  // namespace fe
