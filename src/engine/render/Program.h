#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

// A linked GLSL ES 1.00 program.
//
// Every engine program reads the same three attributes, bound to fixed locations:
//   a_position (vec4, location 0)   position in points
//   a_color    (vec4, location 1)   premultiplied colour, normalised bytes
//   a_texCoord (vec2, location 2)   texture coordinates
// and may use these uniforms, which the renderer sets before each draw:
//   u_mvp            mat4    projection x model-view. Batched sprites are already in world
//                            points, so for them this is the projection alone.
//   u_texture        sampler2D   the picture, on texture unit 0
//   u_alphaThreshold float   fragments with alpha at or below it are discarded (alpha test)
// A custom sprite shader is usually just a fragment source given to createWithFragment; it
// sees v_color and v_texCoord from the standard vertex shader.
class Program : public Ref {
 public:
  Program() = default;  // use create
  static constexpr unsigned kAttribPosition = 0;
  static constexpr unsigned kAttribColor = 1;
  static constexpr unsigned kAttribTexCoord = 2;

  static const char* const kAttributePositionName;      // "a_position"
  static const char* const kAttributeColorName;         // "a_color"
  static const char* const kAttributeTexCoordName;      // "a_texCoord"
  static const char* const kUniformMvpName;             // "u_mvp"
  static const char* const kUniformTextureName;         // "u_texture"
  static const char* const kUniformAlphaThresholdName;  // "u_alphaThreshold"

  // The vertex shader of the built-in textured programs: passes v_color and v_texCoord on.
  static const char* const kStandardVertexShader;

  // Compiles and links; null (with the log in the engine log) when either stage fails.
  // A fragment source without a precision statement gets mediump floats.
  static Program* create(const std::string& vertexSource, const std::string& fragmentSource);
  // The standard vertex shader with the given fragment shader.
  static Program* createWithFragment(const std::string& fragmentSource);

  ~Program() override;

  unsigned getName() const { return program_; }
  // -1 when the program has no such uniform. Looked up once, then cached.
  int getUniformLocation(const std::string& name) const;
  int getAttribLocation(const std::string& name) const;

  // Makes the program current and sets u_mvp and the sampler unit.
  void use(const Mat4& mvp) const;

  // Uniform setters for the current program; a location of -1 is ignored.
  static void setUniform(int location, float v);
  static void setUniform(int location, float x, float y);
  static void setUniform(int location, float x, float y, float z);
  static void setUniform(int location, float x, float y, float z, float w);
  static void setUniform(int location, int v);
  static void setUniform(int location, const Mat4& m);

 private:
  bool init(const std::string& vertexSource, const std::string& fragmentSource);

  unsigned program_ = 0;
  int mvpLocation_ = -1;
  int textureLocation_ = -1;
  mutable std::unordered_map<std::string, int> uniforms_;
};

}  // namespace fe
