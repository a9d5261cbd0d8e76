/*
 * Builds fragment programs on demand and shares them through the engine's program cache, so asking
 * for the same name again returns the program already built.
 */
#include "widgets/shaders/QMShaderPrograms.h"

#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/scene/Node.h"

namespace QMShaderPrograms {

namespace {
constexpr const char* kGrayFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 c = v_color * texture2D(u_texture, v_texCoord);
  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(g, g, g, c.a);
}
)";
}  // namespace

// The name alone decides a hit: other source text under a name already in the cache is ignored. A
// failed build is not cached, so the next call compiles again.
fe::Program* add(const std::string& name, const char* fragmentSource) {
  fe::ProgramCache& cache = fe::ProgramCache::instance();
  if (fe::Program* p = cache.getProgram(name)) return p;
  fe::Program* p = fe::Program::createWithFragment(fragmentSource);
  if (p) cache.addProgram(name, p);
  return p;
}

fe::Program* get(const std::string& name) {
  return fe::ProgramCache::instance().getProgram(name);
}

fe::Program* gray() {
  return add("gray", kGrayFragment);
}

fe::Program* standard() {
  return fe::ProgramCache::instance().getProgram(fe::ProgramCache::kPositionTextureColor);
}

void applyGray(fe::Node* node, bool on) {
  if (node) node->setProgram(on ? gray() : standard());
}

}  // namespace QMShaderPrograms
