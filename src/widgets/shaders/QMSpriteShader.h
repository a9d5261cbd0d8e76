#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "widgets/shaders/QMSpriteBlendEquation.h"

namespace fe {
class Program;
class ProgramState;
class Texture2D;
}  // namespace fe

// A sprite drawn with a fragment shader of its kind, optionally reading a second "mask" picture
// at the same texture coordinates. Programs are built once per shader name for the whole game
// and shared with the rest of the widget layer (QMShaderPrograms); each sprite keeps its own
// uniform values.
class QMSpriteShader : public QMSpriteBlendEquation {
 public:
  // The program cached under `name`, built from `fragmentSource` on first use (null when it does
  // not compile).
  static fe::Program* addShader(const std::string& name, const char* fragmentSource);
  // The cached program, or null.
  static fe::Program* getShader(const std::string& name);

  // A sprite of the kind from a picture file (premultiplied) or a texture; null without one.
  template <class Kind>
  static Kind* create(const std::string& file) {
    return fe::createWith<Kind>([&](Kind& k) { return k.initWithFile(file, true); });
  }
  template <class Kind>
  static Kind* createWithTexture(fe::Texture2D* texture) {
    return fe::createWith<Kind>([&](Kind& k) { return k.initWithTexture(texture); });
  }

  ~QMSpriteShader() override;

  // The engine sprite's set-up, then the kind's program with a uniform state of this sprite.
  using QMSprite::initWithTexture;
  bool initWithTexture(fe::Texture2D* texture, const fe::Rect& rect, bool rotated) override;

  // The picture the mask kinds read as "u_mask" (held).
  void setMaskTexture(fe::Texture2D* texture);
  fe::Texture2D* getMaskTexture() const { return mask_.get(); }
  // -1 when the kind's program reads no mask.
  int getMaskLocation() const { return maskLocation_; }

  using QMSprite::draw;
  void draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) override;

 protected:
  virtual const char* getShaderFrag() const = 0;
  virtual const char* getShaderName() const = 0;
  // Runs after the engine sprite's set-up, before the program is chosen.
  virtual void onInit() {}
  // Sets the kind's uniforms before each draw.
  virtual void onDrawBindParameters(fe::ProgramState* state) {}
  // Runs once the program is in place: kinds set their defaults here.
  virtual void onInitShaderEnded() {}
  // Puts the mask and the kind's uniforms into the sprite's state for the quad queued next.
  virtual void onDraw(const fe::Mat4& transform, uint32_t flags);

 private:
  fe::RefPtr<fe::Texture2D> mask_;
  int maskLocation_ = -1;
};
