/*
 * Gives a sprite its kind's fragment program and refreshes that program's uniform values on each
 * draw. Initialising sets up the engine sprite, fetches the shared program, attaches a uniform
 * state and lets the kind set its defaults; drawing then fills the state before the quad is
 * queued. The grey sprite takes a shorter path: it only switches grey on after the ordinary
 * set-up.
 */
#include "widgets/shaders/QMSpriteShader.h"

#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "widgets/shaders/QMShaderPrograms.h"
#include "widgets/shaders/QMSpriteShaderGray.h"

namespace {
constexpr const char* kMaskUniform = "u_mask";
}  // namespace

fe::Program* QMSpriteShader::addShader(const std::string& name, const char* fragmentSource) {
  return QMShaderPrograms::add(name, fragmentSource);
}

fe::Program* QMSpriteShader::getShader(const std::string& name) {
  return QMShaderPrograms::get(name);
}

QMSpriteShader::~QMSpriteShader() = default;

// The kind's hooks depend on this order: onInit() runs before the shader name and source are asked
// for, onInitShaderEnded() once the state exists. Initialising again runs both again, so values a
// kind resets there lose their earlier settings.
bool QMSpriteShader::initWithTexture(fe::Texture2D* texture, const fe::Rect& rect, bool rotated) {
  if (!QMSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
  onInit();
  fe::Program* program = addShader(getShaderName(), getShaderFrag());
  if (!program) return false;
  maskLocation_ = program->getUniformLocation(kMaskUniform);
  // A state of its own: the kind's values and the mask belong to this sprite.
  if (!getProgramState() || getProgramState()->getProgram() != program) {
    setProgramState(fe::ProgramState::create(program));
  }
  onInitShaderEnded();
  return true;
}

void QMSpriteShader::setMaskTexture(fe::Texture2D* texture) {
  mask_ = texture;
}

void QMSpriteShader::draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) {
  // The state's values are sent when the renderer reaches this sprite's quad, so setting them
  // now stands in for a command of its own right before the quad.
  onDraw(transform, flags);
  QMSpriteBlendEquation::draw(renderer, transform, flags);
}

void QMSpriteShader::onDraw(const fe::Mat4&, uint32_t) {
  fe::ProgramState* state = getProgramState();
  if (!state) return;
  // A location of -1 means the program has no active u_mask, so a mask set on such a sprite is
  // ignored.
  if (mask_ && maskLocation_ != -1) state->setUniformTexture(kMaskUniform, mask_.get());
  onDrawBindParameters(state);
}

// --- The grey sprite ---

QMSpriteShaderGray* QMSpriteShaderGray::create(const std::string& file) {
  return fe::createWith<QMSpriteShaderGray>(
      [&](QMSpriteShaderGray& s) { return s.initWithFile(file, true); });
}

QMSpriteShaderGray* QMSpriteShaderGray::createWithTexture(fe::Texture2D* texture) {
  return fe::createWith<QMSpriteShaderGray>(
      [&](QMSpriteShaderGray& s) { return s.initWithTexture(texture); });
}

fe::Program* QMSpriteShaderGray::getShader() {
  return QMShaderPrograms::gray();
}

bool QMSpriteShaderGray::initWithTexture(fe::Texture2D* texture, const fe::Rect& rect,
                                         bool rotated) {
  // A failed set-up returns before grey is switched on.
  if (!QMSprite::initWithTexture(texture, rect, rotated)) return false;
  onInit();
  return true;
}

void QMSpriteShaderGray::onInit() {
  setGrayEnabled(true, true);
}
