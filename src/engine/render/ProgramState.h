#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class Program;
class Texture2D;

// A program together with values for its own uniforms: what a node draws with when it does not
// use the built-in program of its kind. Values are set by name and sent on every apply, so one
// state may be shared by many nodes; nodes that share a state (and texture and blend) batch.
class ProgramState : public Ref {
 public:
  static ProgramState* create(Program* program);

  Program* getProgram() const { return program_.get(); }

  void setUniformFloat(const std::string& name, float v);
  void setUniformVec2(const std::string& name, Vec2 v);
  void setUniformVec3(const std::string& name, float x, float y, float z);
  void setUniformVec4(const std::string& name, const Color4F& v);
  void setUniformInt(const std::string& name, int v);
  void setUniformMat4(const std::string& name, const Mat4& m);
  // A second picture for the shader, bound to units 1 and up in the order first set.
  void setUniformTexture(const std::string& name, Texture2D* texture);
  // Whether any value is set (states without values batch by program alone).
  bool hasUniforms() const { return !values_.empty(); }

  // Makes the program current with u_mvp = `mvp` and sends every value.
  void apply(const Mat4& mvp) const;

 private:
  enum class Kind { Float, Vec2, Vec3, Vec4, Int, Mat4, Texture };
  struct Value {
    std::string name;
    Kind kind;
    float f[4] = {};
    int i = 0;
    Mat4 m{1.0f};
    RefPtr<Texture2D> texture;
  };
  Value& slot(const std::string& name, Kind kind);

  RefPtr<Program> program_;
  std::vector<Value> values_;
};

}  // namespace fe
