/*
 * Turns GLSL source into a linked GL program and sends uniform values to it. Creation compiles
 * both stages, binds the attribute names to their fixed locations, links, and looks up the two
 * uniforms that use sets. Drawing starts with use, which makes the program current; the static
 * setters write to whichever program is current, so they have to come after it. The GL calls, the
 * destructor's included, need a current context on the calling thread.
 */
#include "engine/render/Program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace fe {

namespace {
constexpr const char* kTag = "program";

// GLSL ES fragment shaders need a default float precision; put one after any leading
// preprocessor lines (#extension must come first).
std::string withDefaultPrecision(const std::string& source) {
  // A source that already states a precision is passed through unchanged.
  if (source.find("precision ") != std::string::npos) return source;
  size_t at = 0;
  while (at < source.size()) {
    size_t start = source.find_first_not_of(" \t\r\n", at);
    // Stops at the first line that is not a directive: with one #extension line followed by main,
    // the statement lands between the two, and with no directives it goes to the very front.
    if (start == std::string::npos || source[start] != '#') break;
    size_t end = source.find('\n', start);
    at = end == std::string::npos ? source.size() : end + 1;
  }
  std::string out = source.substr(0, at);
  out += "precision mediump float;\n";
  out += source.substr(at);
  return out;
}

// Returns 0 on failure, which is never a valid shader name, so init can test the result like a
// flag.
GLuint compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    FE_LOGE(kTag, "%s shader does not compile: %s",
            stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

const char* const Program::kAttributePositionName = "a_position";
const char* const Program::kAttributeColorName = "a_color";
const char* const Program::kAttributeTexCoordName = "a_texCoord";
const char* const Program::kUniformMvpName = "u_mvp";
const char* const Program::kUniformTextureName = "u_texture";
const char* const Program::kUniformAlphaThresholdName = "u_alphaThreshold";

const char* const Program::kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_mvp * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

Program* Program::create(const std::string& vertexSource, const std::string& fragmentSource) {
  return createWith<Program>([&](Program& p) { return p.init(vertexSource, fragmentSource); });
}

Program* Program::createWithFragment(const std::string& fragmentSource) {
  return create(kStandardVertexShader, fragmentSource);
}

bool Program::init(const std::string& vertexSource, const std::string& fragmentSource) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = compile(GL_FRAGMENT_SHADER, withDefaultPrecision(fragmentSource));
  // Both stages have been compiled by now, so one attempt logs the errors of both. If just one
  // succeeded, its shader is deleted here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Bound locations take effect at link time, so this has to come before glLinkProgram.
  glBindAttribLocation(program_, kAttribPosition, kAttributePositionName);
  glBindAttribLocation(program_, kAttribColor, kAttributeColorName);
  glBindAttribLocation(program_, kAttribTexCoord, kAttributeTexCoordName);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    FE_LOGE(kTag, "program does not link: %s", log);
    glDeleteProgram(program_);
    // Zero keeps the destructor from deleting the same name again.
    program_ = 0;
    return false;
  }
  mvpLocation_ = glGetUniformLocation(program_, kUniformMvpName);
  textureLocation_ = glGetUniformLocation(program_, kUniformTextureName);
  return true;
}

Program::~Program() {
  if (program_) glDeleteProgram(program_);
}

int Program::getUniformLocation(const std::string& name) const {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int location = glGetUniformLocation(program_, name.c_str());
  // A miss is cached too: -1 is stored, so an unknown name asks GL only once.
  uniforms_.emplace(name, location);
  return location;
}

int Program::getAttribLocation(const std::string& name) const {
  return glGetAttribLocation(program_, name.c_str());
}

void Program::use(const Mat4& mvp) const {
  glUseProgram(program_);
  setUniform(mvpLocation_, mvp);
  // The literal 0 is an int and picks the glUniform1i overload, which a sampler requires.
  setUniform(textureLocation_, 0);
}

void Program::setUniform(int location, float v) {
  if (location >= 0) glUniform1f(location, v);
}
void Program::setUniform(int location, float x, float y) {
  if (location >= 0) glUniform2f(location, x, y);
}
void Program::setUniform(int location, float x, float y, float z) {
  if (location >= 0) glUniform3f(location, x, y, z);
}
void Program::setUniform(int location, float x, float y, float z, float w) {
  if (location >= 0) glUniform4f(location, x, y, z, w);
}
void Program::setUniform(int location, int v) {
  if (location >= 0) glUniform1i(location, v);
}
void Program::setUniform(int location, const Mat4& m) {
  // glm stores matrices column by column, as GL expects, and GLES 2 accepts only GL_FALSE for the
  // transpose argument.
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace fe
