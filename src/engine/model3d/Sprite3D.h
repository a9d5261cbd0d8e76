#pragma once

#include <string>
#include <vector>

#include "engine/model3d/Geometry3D.h"
#include "engine/model3d/ModelData.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace fe {

class Sprite3D;

// One drawn piece of a model sprite: a primitive of a mesh, placed by its model node.
class Mesh3D : public Ref {
 public:
  Mesh3D() = default;  // made by Sprite3D

  // The glTF mesh's name, or its node's when the mesh has none.
  const std::string& getName() const { return name_; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  Texture2D* getTexture() const { return texture_.get(); }
  void setTexture(Texture2D* texture) { texture_ = texture; }
  // The material's colour, straight alpha; the picture is multiplied by it.
  const Color4F& getBaseColor() const { return baseColor_; }
  void setBaseColor(const Color4F& color) { baseColor_ = color; }
  size_t getVertexCount() const { return primitive_ ? primitive_->vertices.size() : 0; }

  // Recomputes the box for the sprite's current pose, in the sprite's node space.
  void calculateAABB();
  // The box of the last calculateAABB.
  const AABB& getAABB() const { return box_; }

 private:
  friend class Sprite3D;
  WeakRef<Sprite3D> owner_;
  int node_ = -1;
  const ModelPrimitive* primitive_ = nullptr;
  std::string name_;
  bool visible_ = true;
  RefPtr<Texture2D> texture_;
  Color4F baseColor_;
  AABB box_;
};

// A model from a glTF file drawn inside the 2D scene. The model's x and y are points of the
// node's space, placed so that the box of its rest pose starts at the content's bottom-left;
// the content size is that box's width and height and the anchor is its centre. z keeps the
// model's own values, towards the viewer; the sprite draws with the depth test on, so its faces
// hide each other, while 2D nodes draw over or under it by the usual order.
class Sprite3D : public Node {
 public:
  // Null, with the reason in the log, when the model cannot be loaded.
  static Sprite3D* create(const std::string& modelPath);
  bool initWithFile(const std::string& modelPath);

  // Replaces the picture of every mesh; a file that cannot be loaded changes nothing.
  void setTexture(const std::string& textureFile);
  void setTexture(Texture2D* texture);

  const std::vector<RefPtr<Mesh3D>>& getMeshes() const { return meshes_; }
  size_t getMeshCount() const { return meshes_.size(); }
  Mesh3D* getMeshByIndex(size_t index) const;
  // The first mesh of that name, or null.
  Mesh3D* getMeshByName(const std::string& name) const;
  ModelData* getModel() const { return model_.get(); }
  const std::string& getModelPath() const { return path_; }

  // The box of the visible meshes in the current pose, node space (each mesh recomputed).
  AABB getAABB();

  // --- The model's node poses, which animations drive ---
  // The index of the model node of that name, -1 when none.
  int findModelNode(const std::string& name) const;
  ModelPose* getModelNodePose(int index);
  void markPoseDirty() { poseDirty_ = true; }
  // The node's placement in the sprite's node space for the current pose.
  Mat4 getModelNodeTransform(int index);

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  void updatePose();

  std::string path_;
  RefPtr<ModelData> model_;
  std::vector<RefPtr<Mesh3D>> meshes_;
  std::vector<ModelPose> poses_;
  std::vector<Mat4> placements_;  // node space, offset included
  bool poseDirty_ = true;
  Mat4 offset_{1.0f};  // model space to node space
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace fe
