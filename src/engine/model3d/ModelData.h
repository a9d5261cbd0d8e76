#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/image/PixelBuffer.h"
#include "engine/model3d/Geometry3D.h"

namespace fe {

// One vertex of a model as it goes to the GPU: position, then texture coordinates.
struct ModelVertex {
  float x = 0, y = 0, z = 0;
  float u = 0, v = 0;
};

// Triangles with one material.
struct ModelPrimitive {
  std::vector<ModelVertex> vertices;
  std::vector<uint16_t> indices;
  int material = -1;
  AABB box;  // of the vertices, in the mesh's own space
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPrimitive> primitives;
};

struct ModelMaterial {
  Color4F baseColor;  // straight alpha
  int image = -1;     // index into images, -1 for none
};

// A node's pose: translation, rotation and scale, or a fixed matrix (which animations leave).
struct ModelPose {
  Vec3 translation{0};
  glm::quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  Mat4 toMatrix() const;
};

struct ModelNode {
  std::string name;
  int mesh = -1;
  int parent = -1;
  std::vector<int> children;
  ModelPose pose;
  bool hasMatrix = false;
  Mat4 matrix{1.0f};
};

// One animated property of one node: key times (seconds, rising) and values (three a key for
// translation and scale, four, x y z w, for rotation).
struct ModelChannel {
  enum class Path { Translation, Rotation, Scale };
  int node = -1;
  Path path = Path::Translation;
  bool step = false;  // hold each key until the next instead of blending
  std::vector<float> times;
  std::vector<float> values;
};

struct ModelAnimation {
  std::string name;
  float duration = 0;
  std::vector<ModelChannel> channels;
};

// What a glTF file (text .gltf with embedded or side buffers, or binary .glb) holds, checked and
// turned into our own arrays: every index in range, every accessor inside its buffer, triangles
// only. Loaded once a path and shared by every sprite and animation made from it.
class ModelData : public Ref {
 public:
  ModelData() = default;  // use load

  // The model of a file found through the search paths, from the cache or loaded now. Null,
  // with the reason in the log, for a missing or malformed file or a feature we do not draw
  // (skins, morph targets, points and lines, curves between keys).
  static ModelData* load(const std::string& path);
  // Drops cached models that nothing else holds.
  static void purgeUnused();

  const std::string& getPath() const { return path_; }
  const std::vector<ModelNode>& nodes() const { return nodes_; }
  const std::vector<int>& roots() const { return roots_; }
  const std::vector<ModelMesh>& meshes() const { return meshes_; }
  const std::vector<ModelMaterial>& materials() const { return materials_; }
  const std::vector<PixelBuffer>& images() const { return images_; }
  const std::vector<ModelAnimation>& animations() const { return animations_; }
  // The animation of that name; "" is the first one. Null when there is none.
  const ModelAnimation* findAnimation(const std::string& name) const;
  // Nodes in an order where each comes after its parent (roots first).
  const std::vector<int>& drawOrder() const { return order_; }

 private:
  friend class ModelLoader;
  std::string path_;
  std::vector<ModelNode> nodes_;
  std::vector<int> roots_;
  std::vector<int> order_;
  std::vector<ModelMesh> meshes_;
  std::vector<ModelMaterial> materials_;
  std::vector<PixelBuffer> images_;
  std::vector<ModelAnimation> animations_;
};

}  // namespace fe
