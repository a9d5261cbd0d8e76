/*
 * Keeps a list of named uniform values beside a program and sends them all whenever the state is
 * applied. The setters only record values and make no GL calls; apply makes the program current,
 * resolves each name through the program's location cache and uploads by kind.
 */
#include "engine/render/ProgramState.h"

#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/Texture2D.h"

namespace fe {

ProgramState* ProgramState::create(Program* program) {
  // Refusing null here lets apply use program_ without a check.
  if (!program) return nullptr;
  return createWith<ProgramState>([&](ProgramState& s) {
    s.program_ = program;
    return true;
  });
}

// Finds the entry by name or appends one, so setting a name again keeps its place in the list. The
// reference holds only until the next call, since push_back may move the entries.
ProgramState::Value& ProgramState::slot(const std::string& name, Kind kind) {
  for (Value& v : values_) {
    if (v.name == name) {
      // A name may change kind; apply reads only the field that belongs to the latest one.
      v.kind = kind;
      return v;
    }
  }
  Value v;
  v.name = name;
  v.kind = kind;
  values_.push_back(std::move(v));
  return values_.back();
}

void ProgramState::setUniformFloat(const std::string& name, float v) {
  slot(name, Kind::Float).f[0] = v;
}

void ProgramState::setUniformVec2(const std::string& name, Vec2 v) {
  Value& s = slot(name, Kind::Vec2);
  s.f[0] = v.x;
  s.f[1] = v.y;
}

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
  Value& s = slot(name, Kind::Vec3);
  s.f[0] = x;
  s.f[1] = y;
  s.f[2] = z;
}

void ProgramState::setUniformVec4(const std::string& name, const Color4F& v) {
  Value& s = slot(name, Kind::Vec4);
  s.f[0] = v.r;
  s.f[1] = v.g;
  s.f[2] = v.b;
  s.f[3] = v.a;
}

void ProgramState::setUniformInt(const std::string& name, int v) {
  slot(name, Kind::Int).i = v;
}

void ProgramState::setUniformMat4(const std::string& name, const Mat4& m) {
  slot(name, Kind::Mat4).m = m;
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
  slot(name, Kind::Texture).texture = texture;
}

void ProgramState::apply(const Mat4& mvp) const {
  program_->use(mvp);
  // Unit 0 belongs to u_texture, which use has just set.
  int unit = 1;
  for (const Value& v : values_) {
    int location = program_->getUniformLocation(v.name);
    // A texture the program does not use takes no unit: if the first of two is skipped, the second
    // gets unit 1.
    if (location < 0) continue;
    switch (v.kind) {
      case Kind::Float:
        Program::setUniform(location, v.f[0]);
        break;
      case Kind::Vec2:
        Program::setUniform(location, v.f[0], v.f[1]);
        break;
      case Kind::Vec3:
        Program::setUniform(location, v.f[0], v.f[1], v.f[2]);
        break;
      case Kind::Vec4:
        Program::setUniform(location, v.f[0], v.f[1], v.f[2], v.f[3]);
        break;
      case Kind::Int:
        Program::setUniform(location, v.i);
        break;
      case Kind::Mat4:
        Program::setUniform(location, v.m);
        break;
      case Kind::Texture:
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, v.texture ? v.texture->getName() : 0);
        Program::setUniform(location, unit);
        ++unit;
        break;
    }
  }
  // Later texture binds expect unit 0 to be active; without extra textures it was never changed.
  if (unit > 1) glActiveTexture(GL_TEXTURE0);
}

}  // namespace fe
