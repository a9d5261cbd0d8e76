/*
 * Loads glTF files into arrays of our own and caches the finished models by full path.
 * ModelData::load has tinygltf parse the bytes while decodeImage collects the pictures, then hands
 * the result to ModelLoader. That fills materials, meshes, nodes and animations in this order,
 * because later steps check their indices against what earlier ones stored. Accessor data is
 * reached through locate, which checks it first. A failure logs its reason, returns null and
 * leaves nothing in the cache; purgeUnused drops models that only the cache still holds.
 */
#include "engine/model3d/ModelData.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"

namespace fe {

namespace {
constexpr const char* kTag = "model3d";
// Bounds well above any model of ours; beyond them a file is taken as damaged.
constexpr size_t kMaxVertices = 65535;  // 16-bit indices
// Applied in locate, so it caps vertex and key counts too, before readFloats allocates for them.
constexpr size_t kMaxIndices = 1 << 20;
constexpr size_t kMaxNodes = 4096;
constexpr size_t kMaxKeys = 1 << 16;

// The function-local static is built on first use, so no initialisation order between source files
// matters. Each entry holds one reference to its model.
std::map<std::string, RefPtr<ModelData>>& cache() {
  static std::map<std::string, RefPtr<ModelData>> models;
  return models;
}

// Keeps the trailing slash: "models/a.gltf" gives "models/". tinygltf resolves side files against
// this folder.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Pictures are decoded by our own decoder (premultiplied like every other picture) and kept by
// image index.
bool decodeImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
  // `user` is the vector that load registered together with this callback.
  auto* images = static_cast<std::vector<PixelBuffer>*>(user);
  if (index < 0 || size <= 0) return false;
  PixelBuffer pixels;
  if (!Image::decode(bytes, static_cast<size_t>(size), "model picture", pixels)) {
    if (err) *err += "picture " + std::to_string(index) + " cannot be decoded\n";
    return false;
  }
  // Only the description goes into tinygltf's image; the pixels stay in our own list, which is
  // what the model takes over.
  image->width = pixels.width;
  image->height = pixels.height;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  // Grows the list so that a slot's number equals the image index: index 2 arriving at an empty
  // list makes three slots, the first two holding empty buffers.
  if (images->size() <= static_cast<size_t>(index)) images->resize(static_cast<size_t>(index) + 1);
  (*images)[static_cast<size_t>(index)] = std::move(pixels);
  return true;
}
}  // namespace

// Scale applies to a point first, then rotation, then translation. With scale 2 and translation
// (10, 0, 0), the point (1, 0, 0) goes to (12, 0, 0), not (22, 0, 0).
Mat4 ModelPose::toMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), translation);
  m *= glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

// Turns tinygltf's model into ours, checking every index and range on the way.
class ModelLoader {
 public:
  ModelLoader(const tinygltf::Model& gltf, ModelData& out, std::string name)
      : in_(gltf), out_(out), name_(std::move(name)) {}

  // Stops at the first failure and leaves the output partly filled, so the caller must discard the
  // model on false. The pictures are moved out of the caller's list.
  bool run(std::vector<PixelBuffer>& pictures) {
    if (!in_.skins.empty()) return fail("skinned models are not supported");
    for (const tinygltf::Material& m : in_.materials) {
      if (!readMaterial(m)) return false;
    }
    out_.images_ = std::move(pictures);
    // Fits the list to the file's image count, so an image index that readMaterial accepted is
    // valid here too, with an empty buffer where no picture was decoded.
    out_.images_.resize(in_.images.size());
    for (const tinygltf::Mesh& m : in_.meshes) {
      if (!readMesh(m)) return false;
    }
    if (!readNodes()) return false;
    for (const tinygltf::Animation& a : in_.animations) {
      if (!readAnimation(a)) return false;
    }
    return true;
  }

 private:
  // Puts the model's name in front of the message. The arguments must match the format's
  // specifiers in order, so strings go in as c_str(). The result is false so that callers can fail
  // and return in one statement.
  template <class... Args>
  bool fail(const char* format, Args... args) {
    std::string message = "%s: ";
    message += format;
    logMessage(LogLevel::Error, kTag, message.c_str(), name_.c_str(), args...);
    return false;
  }

  // The bytes of an accessor's elements after checking that they lie in their buffer. `type` and
  // `component` are what the caller can read (component 0: any integer type).
  bool locate(int index, int type, int component, const uint8_t** data, size_t* stride,
              size_t* count, int* componentType) {
    if (index < 0 || static_cast<size_t>(index) >= in_.accessors.size())
      return fail("accessor %d is out of range", index);
    const tinygltf::Accessor& a = in_.accessors[static_cast<size_t>(index)];
    if (a.sparse.isSparse) return fail("sparse accessor %d is not supported", index);
    if (a.type != type) return fail("accessor %d has type %d, not %d", index, a.type, type);
    bool integer = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                   a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                   a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    // A non-zero `component` demands exactly that type. With 0 the three unsigned types pass, and
    // the caller learns through `componentType` which width to read.
    if (component ? a.componentType != component : !integer)
      return fail("accessor %d has component type %d", index, a.componentType);
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= in_.bufferViews.size())
      return fail("accessor %d names buffer view %d", index, a.bufferView);
    const tinygltf::BufferView& view = in_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= in_.buffers.size())
      return fail("buffer view %d names buffer %d", a.bufferView, view.buffer);
    const std::vector<unsigned char>& buffer = in_.buffers[static_cast<size_t>(view.buffer)].data;
    size_t element =
        static_cast<size_t>(
            tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType))) *
        static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)));
    // Stride 0 means packed elements: a float vec3 then steps 12 bytes, while positions
    // interleaved with float texture points would state 20.
    size_t step = view.byteStride ? view.byteStride : element;
    // A zero count would wrap in `count - 1` below, and readAnimation relies on at least one key
    // when it takes the first and last times.
    if (a.count == 0 || a.count > kMaxIndices)
      return fail("accessor %d counts %zu", index, a.count);
    if (step < element) return fail("accessor %d has stride %zu", index, step);
    // The last element needs no padding after it: three vec3 at stride 20 span 2 * 20 + 12 = 52
    // bytes, not 60.
    size_t span = a.byteOffset + step * (a.count - 1) + element;
    // The view's offset is compared first, so the unsigned subtraction after it cannot wrap.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset ||
        span > view.byteLength)
      return fail("accessor %d reaches past its buffer", index);
    *data = buffer.data() + view.byteOffset + a.byteOffset;
    *stride = step;
    *count = a.count;
    if (componentType) *componentType = a.componentType;
    return true;
  }

  // Copies strided elements into a packed array and reports the number of elements, not floats.
  // `components` must be 1 to 4, as it indexes the type table, whose slot 0 is a filler. Only
  // float accessors pass, so integer texture coordinates end the load.
  bool readFloats(int index, int components, std::vector<float>& out, size_t* count) {
    static const int types[5] = {0, TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3,
                                 TINYGLTF_TYPE_VEC4};
    const uint8_t* data = nullptr;
    size_t stride = 0;
    if (!locate(index, types[components], TINYGLTF_COMPONENT_TYPE_FLOAT, &data, &stride, count,
                nullptr))
      return false;
    out.resize(*count * static_cast<size_t>(components));
    for (size_t i = 0; i < *count; ++i) {
      // Copied bytewise because nothing here checks the data's alignment, which reading through a
      // float pointer would need.
      std::memcpy(&out[i * static_cast<size_t>(components)], data + i * stride,
                  sizeof(float) * static_cast<size_t>(components));
    }
    return true;
  }

  bool readMaterial(const tinygltf::Material& m) {
    ModelMaterial material;
    const std::vector<double>& f = m.pbrMetallicRoughness.baseColorFactor;
    // Any other length leaves the default colour of ModelMaterial.
    if (f.size() == 4) {
      material.baseColor = Color4F(static_cast<float>(f[0]), static_cast<float>(f[1]),
                                   static_cast<float>(f[2]), static_cast<float>(f[3]));
    }
    // The link takes two hops, material to texture to picture; the picture's index is what is
    // stored, so drawing code needs no texture table.
    int texture = m.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0) {
      if (static_cast<size_t>(texture) >= in_.textures.size())
        return fail("material '%s' names texture %d", m.name.c_str(), texture);
      int source = in_.textures[static_cast<size_t>(texture)].source;
      if (source < 0 || static_cast<size_t>(source) >= in_.images.size())
        return fail("texture %d names picture %d", texture, source);
      material.image = source;
    }
    // Each material is stored, with or without a picture, so positions match the file's indices
    // that primitives refer to.
    out_.materials_.push_back(material);
    return true;
  }

  bool readMesh(const tinygltf::Mesh& m) {
    ModelMesh mesh;
    mesh.name = m.name;
    for (const tinygltf::Primitive& p : m.primitives) {
      // tinygltf leaves the mode at -1 when the file gives none, and glTF's default is triangles.
      if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES)
        return fail("mesh '%s' draws mode %d; only triangles are supported", m.name.c_str(),
                    p.mode);
      if (!p.targets.empty()) return fail("morph targets are not supported");
      ModelPrimitive prim;
      auto position = p.attributes.find("POSITION");
      if (position == p.attributes.end()) return fail("mesh '%s' has no positions", m.name.c_str());
      std::vector<float> xyz, uv;
      size_t count = 0, uvCount = 0;
      if (!readFloats(position->second, 3, xyz, &count)) return false;
      // Keeps each vertex number within 16 bits, for the given indices and for those generated
      // below.
      if (count > kMaxVertices) return fail("mesh '%s' has %zu vertices", m.name.c_str(), count);
      auto texcoord = p.attributes.find("TEXCOORD_0");
      if (texcoord != p.attributes.end()) {
        if (!readFloats(texcoord->second, 2, uv, &uvCount)) return false;
        // Texture points pair with positions by number, so the loop below reads both arrays up to
        // the same count.
        if (uvCount != count)
          return fail("mesh '%s' has %zu texture points for %zu vertices", m.name.c_str(), uvCount,
                      count);
      }
      prim.vertices.resize(count);
      for (size_t i = 0; i < count; ++i) {
        ModelVertex& v = prim.vertices[i];
        v.x = xyz[i * 3];
        v.y = xyz[i * 3 + 1];
        v.z = xyz[i * 3 + 2];
        // Without texture coordinates u and v stay 0.
        if (!uv.empty()) {
          v.u = uv[i * 2];
          v.v = uv[i * 2 + 1];
        }
        prim.box.merge(Vec3(v.x, v.y, v.z));
      }
      // Indices of 8, 16 or 32 bits are all narrowed to 16. A primitive without indices uses its
      // vertices in file order.
      if (p.indices >= 0) {
        const uint8_t* data = nullptr;
        size_t stride = 0, n = 0;
        int type = 0;
        if (!locate(p.indices, TINYGLTF_TYPE_SCALAR, 0, &data, &stride, &n, &type)) return false;
        prim.indices.resize(n);
        for (size_t i = 0; i < n; ++i) {
          const uint8_t* e = data + i * stride;
          uint32_t index = 0;
          if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
            index = *e;
          } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            uint16_t s;
            std::memcpy(&s, e, 2);
            index = s;
          } else {
            std::memcpy(&index, e, 4);
          }
          // Also what makes the cast below lossless: the count is at most 65535, so an accepted
          // index is at most 65534.
          if (index >= count)
            return fail("mesh '%s' index %u is past its %zu vertices", m.name.c_str(), index,
                        count);
          prim.indices[i] = static_cast<uint16_t>(index);
        }
      } else {
        for (size_t i = 0; i < count; ++i) prim.indices.push_back(static_cast<uint16_t>(i));
      }
      // Checked after both branches, so it covers generated indices too: 7 vertices without
      // indices are refused.
      if (prim.indices.size() % 3 != 0)
        return fail("mesh '%s' has %zu indices, not whole triangles", m.name.c_str(),
                    prim.indices.size());
      // -1, no material, is allowed. The size is cast to int because comparing -1 with an unsigned
      // size would turn it into a huge number and refuse it.
      if (p.material >= static_cast<int>(out_.materials_.size()) || p.material < -1)
        return fail("mesh '%s' names material %d", m.name.c_str(), p.material);
      prim.material = p.material;
      mesh.primitives.push_back(std::move(prim));
    }
    out_.meshes_.push_back(std::move(mesh));
    return true;
  }

  // Copies the nodes and links parents, then picks the roots, then walks the tree for the drawing
  // order. Roots can be judged only after the first loop, when each parent is known.
  bool readNodes() {
    if (in_.nodes.size() > kMaxNodes) return fail("%zu nodes", in_.nodes.size());
    // Sized up front because a child may come later in the list than its parent, and its `parent`
    // is written before its own turn.
    out_.nodes_.resize(in_.nodes.size());
    for (size_t i = 0; i < in_.nodes.size(); ++i) {
      const tinygltf::Node& n = in_.nodes[i];
      ModelNode& node = out_.nodes_[i];
      node.name = n.name;
      if (n.mesh >= static_cast<int>(out_.meshes_.size()) || n.mesh < -1)
        return fail("node %zu names mesh %d", i, n.mesh);
      node.mesh = n.mesh;
      // glTF and glm both store matrices column by column, so the 16 numbers are copied without
      // transposing. The pose is still read beside it; hasMatrix tells users which one counts.
      if (n.matrix.size() == 16) {
        node.hasMatrix = true;
        float m[16];
        for (int k = 0; k < 16; ++k) m[k] = static_cast<float>(n.matrix[static_cast<size_t>(k)]);
        node.matrix = glm::make_mat4(m);
      }
      if (n.translation.size() == 3)
        node.pose.translation =
            Vec3(static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                 static_cast<float>(n.translation[2]));
      if (n.scale.size() == 3)
        node.pose.scale = Vec3(static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                               static_cast<float>(n.scale[2]));
      // glTF stores x, y, z, w while this constructor takes w first, hence element 3 in front.
      if (n.rotation.size() == 4)
        node.pose.rotation =
            glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                      static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
      for (int child : n.children) {
        if (child < 0 || static_cast<size_t>(child) >= in_.nodes.size() ||
            static_cast<size_t>(child) == i)
          return fail("node %zu names child %d", i, child);
        ModelNode& c = out_.nodes_[static_cast<size_t>(child)];
        // Also catches a child listed twice under the same node, since the first mention has
        // already set its parent.
        if (c.parent != -1) return fail("node %d has two parents", child);
        c.parent = static_cast<int>(i);
        node.children.push_back(child);
      }
    }
    // The scene's roots, or every node without a parent when the file names no scene.
    int sceneIndex = in_.defaultScene >= 0 ? in_.defaultScene : 0;
    // With scenes but no default one, scene 0 is used.
    if (!in_.scenes.empty()) {
      if (static_cast<size_t>(sceneIndex) >= in_.scenes.size())
        return fail("default scene %d is out of range", sceneIndex);
      for (int root : in_.scenes[static_cast<size_t>(sceneIndex)].nodes) {
        // A root with a parent would be reached twice, once by itself and once through that
        // parent.
        if (root < 0 || static_cast<size_t>(root) >= out_.nodes_.size() ||
            out_.nodes_[static_cast<size_t>(root)].parent != -1)
          return fail("scene root %d is out of range or has a parent", root);
        out_.roots_.push_back(root);
      }
    } else {
      for (size_t i = 0; i < out_.nodes_.size(); ++i) {
        if (out_.nodes_[i].parent == -1) out_.roots_.push_back(static_cast<int>(i));
      }
    }
    // Parents before children. With one parent a node, a cycle has no root and is never reached.
    std::vector<int> pending(out_.roots_.rbegin(), out_.roots_.rend());
    // As roots have no parent and other nodes have just one, a repeat here means that the scene
    // lists the same root twice.
    std::vector<bool> seen(out_.nodes_.size(), false);
    // Depth first with a stack; lists go in reversed so that the first child comes out first. Node
    // 0 with children 1 and 2, and 3 under 1, gives 0, 1, 3, 2. Nodes outside the chosen scene
    // stay in nodes_ but never enter order_.
    while (!pending.empty()) {
      int n = pending.back();
      pending.pop_back();
      if (seen[static_cast<size_t>(n)]) return fail("node %d is reached twice", n);
      seen[static_cast<size_t>(n)] = true;
      out_.order_.push_back(n);
      const std::vector<int>& children = out_.nodes_[static_cast<size_t>(n)].children;
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return true;
  }

  bool readAnimation(const tinygltf::Animation& a) {
    ModelAnimation animation;
    animation.name = a.name;
    for (const tinygltf::AnimationChannel& c : a.channels) {
      // Skipped rather than refused, so the animation's other channels still load.
      if (c.target_path == "weights") {
        FE_LOGW(kTag, "%s: animation '%s' morphs weights, which we skip", name_.c_str(),
                a.name.c_str());
        continue;
      }
      ModelChannel channel;
      int components = 3;
      if (c.target_path == "translation") {
        channel.path = ModelChannel::Path::Translation;
      } else if (c.target_path == "rotation") {
        channel.path = ModelChannel::Path::Rotation;
        components = 4;
      } else if (c.target_path == "scale") {
        channel.path = ModelChannel::Path::Scale;
      } else {
        return fail("animation '%s' drives '%s'", a.name.c_str(), c.target_path.c_str());
      }
      // Nodes outside the chosen scene are valid targets, as the check runs against the whole node
      // list.
      if (c.target_node < 0 || static_cast<size_t>(c.target_node) >= out_.nodes_.size())
        return fail("animation '%s' targets node %d", a.name.c_str(), c.target_node);
      if (c.sampler < 0 || static_cast<size_t>(c.sampler) >= a.samplers.size())
        return fail("animation '%s' names sampler %d", a.name.c_str(), c.sampler);
      const tinygltf::AnimationSampler& s = a.samplers[static_cast<size_t>(c.sampler)];
      if (s.interpolation == "STEP") {
        channel.step = true;
      } else if (s.interpolation != "LINEAR") {
        return fail("animation '%s' interpolation '%s' is not supported", a.name.c_str(),
                    s.interpolation.c_str());
      }
      size_t keys = 0, values = 0;
      if (!readFloats(s.input, 1, channel.times, &keys)) return false;
      // Both counts are in elements, so they compare directly: 10 rotation keys give 10 times and
      // 10 values, though `values` then holds 40 floats.
      if (!readFloats(s.output, components, channel.values, &values)) return false;
      if (keys > kMaxKeys || keys != values)
        return fail("animation '%s' has %zu times for %zu values", a.name.c_str(), keys, values);
      for (size_t i = 1; i < keys; ++i) {
        // Written as a negated >= so that a NaN time fails as well. Equal neighbouring times pass,
        // so code that divides by the gap between keys must allow for 0.
        if (!(channel.times[i] >= channel.times[i - 1]))
          return fail("animation '%s' key times do not rise", a.name.c_str());
      }
      if (!(channel.times.front() >= 0))
        return fail("animation '%s' starts before 0", a.name.c_str());
      channel.node = c.target_node;
      // The longest channel decides: channels ending at 1.5 and 2 seconds give 2. The times rise,
      // so the last key is the latest.
      animation.duration = std::max(animation.duration, channel.times.back());
      animation.channels.push_back(std::move(channel));
    }
    out_.animations_.push_back(std::move(animation));
    return true;
  }

  // Both references belong to the caller and must outlive the loader.
  const tinygltf::Model& in_;
  ModelData& out_;
  std::string name_;
};

// The returned pointer is borrowed from the cache. A caller that keeps it must take its own
// reference, or purgeUnused may delete the model.
ModelData* ModelData::load(const std::string& path) {
  std::string full = FileUtils::instance().fullPathForFilename(path);
  if (full.empty()) {
    FE_LOGE(kTag, "%s: not found", path.c_str());
    return nullptr;
  }
  auto& models = cache();
  // Keyed by the resolved path, so different spellings that resolve to the same full path share
  // one model.
  if (auto it = models.find(full); it != models.end()) return it->second.get();

  std::vector<uint8_t> bytes;
  if (!FileUtils::instance().readFile(full, bytes) || bytes.empty()) {
    FE_LOGE(kTag, "%s: cannot be read", path.c_str());
    return nullptr;
  }
  tinygltf::TinyGLTF reader;
  std::vector<PixelBuffer> pictures;
  // Has to be set before parsing, since tinygltf calls it while it loads; `pictures` must live
  // until then.
  reader.SetImageLoader(decodeImage, &pictures);
  tinygltf::Model gltf;
  std::string err, warn;
  // The kind is told by the first four bytes, not by the file's extension.
  bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
  bool ok = binary
                ? reader.LoadBinaryFromMemory(&gltf, &err, &warn, bytes.data(),
                                              static_cast<unsigned>(bytes.size()), folderOf(full))
                : reader.LoadASCIIFromString(&gltf, &err, &warn,
                                             reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<unsigned>(bytes.size()), folderOf(full));
  if (!ok) {
    while (!err.empty() && err.back() == '\n') err.pop_back();
    FE_LOGE(kTag, "%s: %s", path.c_str(), err.empty() ? "not a glTF model" : err.c_str());
    return nullptr;
  }
  auto* fresh = new ModelData();
  RefPtr<ModelData> model(fresh);
  fresh->release();  // the RefPtr holds the only reference
  model->path_ = full;
  ModelLoader loader(gltf, *model, path);
  // Returning here destroys the half-filled model with its RefPtr. As it was never cached, a later
  // call reads the file again.
  if (!loader.run(pictures)) return nullptr;
  // The cache takes its own reference, which keeps the model alive once the local RefPtr ends.
  models[full] = model;
  return model.get();
}

void ModelData::purgeUnused() {
  auto& models = cache();
  for (auto it = models.begin(); it != models.end();) {
    // A count of 1 is the cache's own reference, so nobody else holds the model.
    if (it->second->getReferenceCount() == 1) {
      // Erasing deletes the model and invalidates the iterator, so the loop goes on from the one
      // returned.
      it = models.erase(it);
    } else {
      ++it;
    }
  }
}

// Names may repeat, and the first match wins. The pointer leads into the model's own list, so it
// is valid only as long as the model.
const ModelAnimation* ModelData::findAnimation(const std::string& name) const {
  if (animations_.empty()) return nullptr;
  if (name.empty()) return &animations_.front();
  for (const ModelAnimation& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

}  // namespace fe
