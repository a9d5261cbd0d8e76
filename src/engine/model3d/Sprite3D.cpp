/*
 * Turns a loaded glTF model into a scene node: each primitive of a node's mesh becomes one Mesh3D,
 * and the visible ones draw together in a single custom command with a small shader of their own.
 * Loading copies the nodes' rest poses into the sprite, so posing it leaves the model data
 * untouched. Marking a pose dirty only raises a flag; the placements are rebuilt when a transform,
 * a box or a draw next needs them. Drawing has two halves: a snapshot taken at the visit, and the
 * GL calls made when the renderer runs the command.
 */
#include "engine/model3d/Sprite3D.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace fe {

namespace {
constexpr const char* kProgramName = "fe.model3d";

const char* const kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
void main() {
  gl_Position = u_mvp * a_position;
  v_texCoord = a_texCoord;
}
)";

// u_color is premultiplied; u_textured is 1 with a picture and 0 without.
const char* const kFragmentShader = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_textured;
void main() {
  vec4 picture = texture2D(u_texture, v_texCoord);
  gl_FragColor = u_color * mix(vec4(1.0), picture, u_textured);
}
)";

// Built on first use and then found in the cache by name. A program that fails to build is not
// cached, so the caller gets null and the next draw tries again.
Program* modelProgram() {
  ProgramCache& cache = ProgramCache::instance();
  if (Program* p = cache.getProgram(kProgramName)) return p;
  Program* p = Program::create(kVertexShader, kFragmentShader);
  if (p) cache.addProgram(kProgramName, p);
  return p;
}

// What one mesh draws with, captured at the visit.
struct MeshDraw {
  Mat4 modelView;
  const ModelPrimitive* primitive;
  RefPtr<Texture2D> texture;
  Color4F color;  // premultiplied
};
}  // namespace

// --- Mesh3D ---

void Mesh3D::calculateAABB() {
  // The reset comes first, so a mesh whose sprite is gone, or that has no primitive, ends with a
  // cleared box and not a stale one.
  box_.reset();
  Sprite3D* owner = owner_.get();
  if (!owner || !primitive_) return;
  // The primitive's box is in its model node's space; the node's placement carries it into the
  // sprite's space, and asking for that placement also refreshes a dirty pose.
  box_ = primitive_->box;
  box_.transform(owner->getModelNodeTransform(node_));
}

// --- Sprite3D ---

Sprite3D* Sprite3D::create(const std::string& modelPath) {
  return createWith<Sprite3D>([&](Sprite3D& s) { return s.initWithFile(modelPath); });
}

bool Sprite3D::initWithFile(const std::string& modelPath) {
  if (!Node::init()) return false;
  ModelData* model = ModelData::load(modelPath);
  if (!model) return false;
  path_ = modelPath;
  model_ = model;
  meshes_.clear();
  poses_.clear();
  for (const ModelNode& n : model->nodes()) poses_.push_back(n.pose);
  poseDirty_ = true;
  // Identity for now: the rest box measured below has to be in model space, and a repeated init
  // must not inherit the previous offset.
  offset_ = Mat4(1.0f);

  for (int index : model->drawOrder()) {
    const ModelNode& node = model->nodes()[static_cast<size_t>(index)];
    // Nodes without a mesh still count as parents when poses are combined, but give nothing to
    // draw.
    if (node.mesh < 0) continue;
    const ModelMesh& mesh = model->meshes()[static_cast<size_t>(node.mesh)];
    for (const ModelPrimitive& p : mesh.primitives) {
      RefPtr<Mesh3D> m(new Mesh3D());
      m->release();  // the RefPtr holds the only reference
      m->owner_ = this;
      m->node_ = index;
      // A raw pointer into the model's arrays, valid because the sprite holds the model through
      // model_.
      m->primitive_ = &p;
      m->name_ = mesh.name.empty() ? node.name : mesh.name;
      if (p.material >= 0) {
        const ModelMaterial& material = model->materials()[static_cast<size_t>(p.material)];
        m->baseColor_ = material.baseColor;
        if (material.image >= 0) {
          // One texture a picture of the file, shared by every sprite of the model.
          std::string key = model->getPath() + "#" + std::to_string(material.image);
          TextureCache& textures = TextureCache::instance();
          Texture2D* texture = textures.getTextureForKey(key);
          const PixelBuffer& pixels = model->images()[static_cast<size_t>(material.image)];
          // A picture without pixels leaves the texture null, and the mesh then draws in its base
          // colour alone.
          if (!texture && pixels.width > 0) {
            texture = Texture2D::create(pixels);
            if (texture) textures.addTexture(key, texture);
          }
          m->texture_ = texture;
        }
      }
      meshes_.push_back(m);
    }
  }
  // Place the rest pose's box at the content's bottom-left.
  AABB rest = getAABB();
  if (!rest.isEmpty()) {
    // A rest box from (-2, 1) to (2, 7) gives an offset of (2, -1) and a content size of 4 by 6.
    offset_ = glm::translate(Mat4(1.0f), Vec3(-rest.min.x, -rest.min.y, 0));
    // Measuring the rest box built the placements with the identity offset; without a new dirty
    // mark they would never pick up this one.
    poseDirty_ = true;
    Vec3 size = rest.getSize();
    setContentSize(Size(size.x, size.y));
  } else {
    setContentSize(Size());
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

void Sprite3D::setTexture(const std::string& textureFile) {
  Texture2D* texture = TextureCache::instance().addImage(textureFile);
  if (!texture) {
    FE_LOGE("model3d", "%s: texture '%s' cannot be loaded", path_.c_str(), textureFile.c_str());
    return;
  }
  setTexture(texture);
}

void Sprite3D::setTexture(Texture2D* texture) {
  // Null is ignored here, so this call cannot strip the pictures; the setter of a single mesh can.
  if (!texture) return;
  for (auto& m : meshes_) m->setTexture(texture);
}

Mesh3D* Sprite3D::getMeshByIndex(size_t index) const {
  return index < meshes_.size() ? meshes_[index].get() : nullptr;
}

Mesh3D* Sprite3D::getMeshByName(const std::string& name) const {
  for (const auto& m : meshes_) {
    if (m->getName() == name) return m.get();
  }
  return nullptr;
}

// Hidden meshes are passed over: they do not widen the result, and their own stored box keeps its
// last value.
AABB Sprite3D::getAABB() {
  AABB box;
  for (auto& m : meshes_) {
    if (!m->isVisible()) continue;
    m->calculateAABB();
    box.merge(m->getAABB());
  }
  return box;
}

int Sprite3D::findModelNode(const std::string& name) const {
  if (!model_) return -1;
  const auto& nodes = model_->nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Writing through the returned pointer does not mark the pose dirty; unless markPoseDirty follows,
// the placements stay as they were. The pointer reaches into poses_, which initWithFile refills.
ModelPose* Sprite3D::getModelNodePose(int index) {
  if (index < 0 || static_cast<size_t>(index) >= poses_.size()) return nullptr;
  return &poses_[static_cast<size_t>(index)];
}

void Sprite3D::updatePose() {
  if (!poseDirty_ || !model_) return;
  poseDirty_ = false;
  const auto& nodes = model_->nodes();
  // Filling with the offset gives a defined placement even to a node that the draw order does not
  // reach.
  placements_.assign(nodes.size(), offset_);
  // Parents come before their children in the draw order.
  for (int index : model_->drawOrder()) {
    const ModelNode& n = nodes[static_cast<size_t>(index)];
    // A node that carries its own matrix ignores its pose, so changing that pose moves nothing.
    Mat4 local = n.hasMatrix ? n.matrix : poses_[static_cast<size_t>(index)].toMatrix();
    Mat4 parent = n.parent >= 0 ? placements_[static_cast<size_t>(n.parent)] : offset_;
    // With an offset of (2, 0), a root moved by (1, 0) and a child moved by (0, 3), the root lands
    // at (3, 0) and the child at (3, 3).
    placements_[static_cast<size_t>(index)] = parent * local;
  }
}

Mat4 Sprite3D::getModelNodeTransform(int index) {
  updatePose();
  // An index out of range, such as the -1 of findModelNode, yields the bare offset.
  if (index < 0 || static_cast<size_t>(index) >= placements_.size()) return offset_;
  return placements_[static_cast<size_t>(index)];
}

void Sprite3D::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  if (meshes_.empty()) return;
  updatePose();
  float opacity = getDisplayedOpacity() / 255.f;
  Color3B tint = getDisplayedColor();
  std::vector<MeshDraw> draws;
  for (const auto& m : meshes_) {
    if (!m->isVisible() || !m->primitive_ || m->primitive_->indices.empty()) continue;
    Color4F c = m->getBaseColor();
    // Opacity scales the alpha, and the tinted colour is then multiplied by that alpha. A base
    // colour of (1, 0.5, 0, 0.8) at half opacity with a white tint becomes (0.4, 0.2, 0, 0.4).
    float a = c.a * opacity;
    Color4F color(c.r * tint.r / 255.f * a, c.g * tint.g / 255.f * a, c.b * tint.b / 255.f * a, a);
    draws.push_back({transform * placements_[static_cast<size_t>(m->node_)], m->primitive_,
                     m->getTexture(), color});
  }
  if (draws.empty()) return;
  // The command runs after this method has returned, so it carries its own transforms, colours,
  // blend function and texture references; a later change of pose or colour does not reach it.
  RefPtr<Sprite3D> self(this);
  BlendFunc blend = blend_;
  renderer->addCustomCommand(getGlobalZOrder(), [self, renderer, blend, draws = std::move(draws)] {
    (void)self;  // keeps the model's arrays alive until drawn
    Program* program = modelProgram();
    if (!program) return;
    // The depth test, write mask and function are noted here and put back at the end, so the 2D
    // drawing that follows finds them as they were.
    GLboolean depthWasOn = glIsEnabled(GL_DEPTH_TEST);
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    GLint depthFunc = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Equal depth passes, so of two coinciding faces the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(blend.src, blend.dst);
    // With no buffer bound, GL reads the vertex and index pointers below as client memory, which
    // is where the model's arrays live.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Colour comes from a uniform; the colour array stays off while the meshes draw.
    glDisableVertexAttribArray(Program::kAttribColor);
    glEnableVertexAttribArray(Program::kAttribPosition);
    glEnableVertexAttribArray(Program::kAttribTexCoord);
    int colorLocation = program->getUniformLocation("u_color");
    int texturedLocation = program->getUniformLocation("u_textured");
    const Mat4& projection = renderer->getProjection();
    size_t vertices = 0;
    for (const MeshDraw& d : draws) {
      // The program has to be in use before the uniforms are set, since GL writes them to the
      // current program.
      program->use(projection * d.modelView);
      Program::setUniform(colorLocation, d.color.r, d.color.g, d.color.b, d.color.a);
      Program::setUniform(texturedLocation, d.texture ? 1.f : 0.f);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, d.texture ? d.texture->getName() : 0);
      const ModelVertex* v = d.primitive->vertices.data();
      glVertexAttribPointer(Program::kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                            &v->x);
      glVertexAttribPointer(Program::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                            &v->u);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.primitive->indices.size()),
                     GL_UNSIGNED_SHORT, d.primitive->indices.data());
      vertices += d.primitive->vertices.size();
    }
    renderer->addDrawStatistics(static_cast<unsigned>(draws.size()), vertices);
    glEnableVertexAttribArray(Program::kAttribColor);
    glDepthFunc(static_cast<GLenum>(depthFunc));
    glDepthMask(depthWrite);
    if (!depthWasOn) glDisable(GL_DEPTH_TEST);
  });
}

}  // namespace fe
