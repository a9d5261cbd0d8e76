#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/image/Image.h"
#include "support/TestFiles.h"

namespace fe::test {

// Small glTF models written at test time, with their buffer and picture embedded as base64.
//
// The square is 1 x 1 in x and y at z = 0, facing the viewer, on a node "square"; its picture is
// 2 x 1 texels, red on the left and blue on the right, unless a flat colour is asked for.
// Animation "slide" moves the node from x 0 to x 1 over one second; "hop" lifts it to y 1 at
// once (a step key at 0.5 s).
inline std::string base64Of(const std::vector<uint8_t>& bytes) {
  return fe::test::base64Encode(bytes);
}

inline std::string squareModel(bool textured = true, const char* flatColor = "[0, 1, 0, 1]") {
  std::vector<uint8_t> b;
  auto floats = [&b](std::initializer_list<float> values) {
    for (float f : values) {
      uint8_t raw[4];
      std::memcpy(raw, &f, 4);
      b.insert(b.end(), raw, raw + 4);
    }
  };
  floats({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});  // 0: positions, 48 bytes
  floats({0, 1, 1, 1, 0, 0, 1, 0});              // 48: texture points, 32 bytes
  for (uint16_t i : {0, 1, 2, 1, 3, 2}) {        // 80: indices, 12 bytes
    b.push_back(static_cast<uint8_t>(i));
    b.push_back(static_cast<uint8_t>(i >> 8));
  }
  floats({0, 1});              // 92: slide times
  floats({0, 0, 0, 1, 0, 0});  // 100: slide positions, 24 bytes
  floats({0, 0.5f});           // 124: hop times
  floats({0, 0, 0, 0, 1, 0});  // 132: hop positions -> 156 bytes
  std::string buffer = "data:application/octet-stream;base64," + base64Of(b);

  std::string picture;
  {
    const uint8_t rgba[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    Image image;
    image.initWithRawData(rgba, 2, 1, false);
    std::string path = "/tmp/fennory-square-" + std::to_string(::getpid()) + ".png";
    image.saveToFile(path, false);
    std::vector<uint8_t> png;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      uint8_t chunk[4096];
      size_t n;
      while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        png.insert(png.end(), chunk, chunk + n);
      std::fclose(f);
    }
    std::remove(path.c_str());
    picture = "data:image/png;base64," + base64Of(png);
  }
  std::string material =
      textured ? R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}})"
               : std::string(R"({"pbrMetallicRoughness": {"baseColorFactor": )") + flatColor + "}}";
  return std::string(R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "square", "mesh": 0}],
  "meshes": [{"name": "squareMesh", "primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0, "mode": 4}]}],
  "materials": [)") +
         material + R"(],
  "textures": [{"source": 0}],
  "images": [{"uri": ")" +
         picture + R"("}],
  "buffers": [{"byteLength": 156, "uri": ")" +
         buffer + R"("}],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 48},
    {"buffer": 0, "byteOffset": 48, "byteLength": 32},
    {"buffer": 0, "byteOffset": 80, "byteLength": 12},
    {"buffer": 0, "byteOffset": 92, "byteLength": 64}
  ],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC2"},
    {"bufferView": 2, "componentType": 5123, "count": 6, "type": "SCALAR"},
    {"bufferView": 3, "byteOffset": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
    {"bufferView": 3, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"},
    {"bufferView": 3, "byteOffset": 32, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [0.5]},
    {"bufferView": 3, "byteOffset": 40, "componentType": 5126, "count": 2, "type": "VEC3"}
  ],
  "animations": [
    {"name": "slide", "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
     "samplers": [{"input": 3, "output": 4, "interpolation": "LINEAR"}]},
    {"name": "hop", "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
     "samplers": [{"input": 5, "output": 6, "interpolation": "STEP"}]}
  ]
})";
}

}  // namespace fe::test
