/*
 * Hands out shared programs by name, compiling a built-in one when it is first requested. A lookup
 * tries the stored programs first and the table of fragment sources second, so a program
 * registered under a built-in name takes its place. The single instance is created on demand and
 * registers its own destruction with the director.
 */
#include "engine/render/ProgramCache.h"

#include "engine/render/Program.h"
#include "engine/scene/Director.h"

namespace fe {

namespace {
struct BuiltIn {
  const char* name;
  const char* fragment;
};

// In the last shader step gives 1 up to length 1 and 0 beyond: length 0.8 gives step(0.0, 0.2) =
// 1, length 1.25 gives step(0.0, -0.25) = 0.
const BuiltIn kBuiltIns[] = {
    {"PositionTextureColor", R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)"},
    {"PositionColor", R"(
varying lowp vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)"},
    {"PositionTextureColorAlphaTest", R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
  vec4 c = texture2D(u_texture, v_texCoord);
  if (c.a <= u_alphaThreshold) discard;
  gl_FragColor = v_color * c;
}
)"},
    {"PositionColorLengthTexture", R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_FragColor = v_color * step(0.0, 1.0 - length(v_texCoord));
}
)"},
};
}  // namespace

// These strings must match the names in kBuiltIns, or getProgram finds nothing to build.
const char* const ProgramCache::kPositionTextureColor = "PositionTextureColor";
const char* const ProgramCache::kPositionColor = "PositionColor";
const char* const ProgramCache::kPositionTextureColorAlphaTest = "PositionTextureColorAlphaTest";
const char* const ProgramCache::kPositionColorLengthTexture = "PositionColorLengthTexture";

namespace {
ProgramCache* gPrograms = nullptr;
}  // namespace

ProgramCache& ProgramCache::instance() {
  if (!gPrograms) {
    gPrograms = new ProgramCache();
    Director::instance()->addShutdownHook([] { destroyInstance(); });
  }
  return *gPrograms;
}

void ProgramCache::destroyInstance() {
  delete gPrograms;
  gPrograms = nullptr;
}

Program* ProgramCache::getProgram(const std::string& name) {
  auto it = programs_.find(name);
  if (it != programs_.end()) return it->second.get();
  for (const BuiltIn& b : kBuiltIns) {
    if (name == b.name) {
      Program* p = Program::createWithFragment(b.fragment);
      // A failed build is not stored, so the next request compiles again.
      if (p) programs_[name] = p;
      return p;
    }
  }
  return nullptr;
}

void ProgramCache::addProgram(const std::string& name, Program* program) {
  if (program) programs_[name] = program;
}

void ProgramCache::clear() {
  // Built-in programs are rebuilt on their next request; registered ones have to be added again.
  programs_.clear();
}

}  // namespace fe
