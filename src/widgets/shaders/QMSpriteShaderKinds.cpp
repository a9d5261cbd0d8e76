/*
 * Holds the GLSL sources of the sprite effects and feeds them their settings. The mask kinds
 * combine the picture with a second texture, while the tint, blur and mosaic kinds work from
 * uniforms alone. Each kind hands its source to the base class through getShaderFrag() during
 * initialisation; onInitShaderEnded() then sets the defaults and onDrawBindParameters() copies the
 * current settings into the sprite's state before each draw. A uniform's name must therefore match
 * between the source text and the setter call.
 */
#include "widgets/shaders/QMSpriteShaderKinds.h"

#include <string>

#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"

namespace {

// Conversions between RGB and hue, saturation and lightness, all 0 to 1.
#define QM_HSL_FUNCTIONS                                                               \
  "vec3 rgbToHsl(vec3 c) {\n"                                                          \
  "  float hi = max(max(c.r, c.g), c.b);\n"                                            \
  "  float lo = min(min(c.r, c.g), c.b);\n"                                            \
  "  float l = (hi + lo) * 0.5;\n"                                                     \
  "  float d = hi - lo;\n"                                                             \
  "  if (d <= 0.0) return vec3(0.0, 0.0, l);\n"                                        \
  "  float s = l < 0.5 ? d / (hi + lo) : d / (2.0 - hi - lo);\n"                       \
  "  float h;\n"                                                                       \
  "  if (hi == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0 : 0.0);\n"                  \
  "  else if (hi == c.g) h = (c.b - c.r) / d + 2.0;\n"                                 \
  "  else h = (c.r - c.g) / d + 4.0;\n"                                                \
  "  return vec3(h / 6.0, s, l);\n"                                                    \
  "}\n"                                                                                \
  "float hueToRgb(float p, float q, float t) {\n"                                      \
  "  if (t < 0.0) t += 1.0;\n"                                                         \
  "  if (t > 1.0) t -= 1.0;\n"                                                         \
  "  if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;\n"                               \
  "  if (t < 0.5) return q;\n"                                                         \
  "  if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;\n"                 \
  "  return p;\n"                                                                      \
  "}\n"                                                                                \
  "vec3 hslToRgb(vec3 hsl) {\n"                                                        \
  "  if (hsl.y <= 0.0) return vec3(hsl.z);\n"                                          \
  "  float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;\n" \
  "  float p = 2.0 * hsl.z - q;\n"                                                     \
  "  return vec3(hueToRgb(p, q, hsl.x + 1.0 / 3.0), hueToRgb(p, q, hsl.x),\n"          \
  "              hueToRgb(p, q, hsl.x - 1.0 / 3.0));\n"                                \
  "}\n"

// Adjacent string literals join into one source, so a body placed after this header can use these
// names and must not declare them again.
#define QM_MASK_HEADER             \
  "varying vec4 v_color;\n"        \
  "varying vec2 v_texCoord;\n"     \
  "uniform sampler2D u_texture;\n" \
  "uniform sampler2D u_mask;\n"

// The four lightness-space blends: `mix` builds (hue, saturation, lightness) from t and m.
#define QM_HSL_BLEND(mix)                              \
  QM_MASK_HEADER QM_HSL_FUNCTIONS                      \
      "void main() {\n"                                \
      "  vec4 T = texture2D(u_texture, v_texCoord);\n" \
      "  vec4 M = texture2D(u_mask, v_texCoord);\n"    \
      "  if (M.a == 0.0 || T.a == 0.0) {\n"            \
      "    gl_FragColor = v_color * T;\n"              \
      "    return;\n"                                  \
      "  }\n"                                          \
      "  vec3 t = rgbToHsl(T.rgb);\n"                  \
      "  vec3 m = rgbToHsl(M.rgb);\n"                  \
      "  gl_FragColor = v_color * vec4(hslToRgb(" mix  \
      "), T.a);\n"                                     \
      "}\n"

// Desktop GLSL does not define GL_ES, so the precision line takes effect on ES only.
#define QM_LOW_PRECISION "#ifdef GL_ES\nprecision lowp float;\n#endif\n"

// Takes the hue from the mask and the rest from the picture. A texel (0.5, 0.25, 0.25) has hue 0,
// saturation 1/3 and lightness 0.375; under a pure blue mask (hue 2/3) it becomes (0.25, 0.25,
// 0.5). A grey mask counts as hue 0, which is red. In all four of these blends mask alpha is a
// switch, not a weight: zero leaves the picture as it is, anything above applies the full effect.
constexpr const char* kHue = QM_HSL_BLEND("vec3(m.x, t.y, t.z)");
// A grey mask drains the picture to grey. A grey texel has hue 0, so a saturated mask turns it
// red.
constexpr const char* kSaturation = QM_HSL_BLEND("vec3(t.x, m.y, t.z)");
// A white mask gives white and a black one black, whatever the picture's hue.
constexpr const char* kLuminosity = QM_HSL_BLEND("vec3(t.x, t.y, m.z)");
// Only the picture's lightness survives, so a grey mask yields a grey picture.
constexpr const char* kColor = QM_HSL_BLEND("vec3(m.x, m.y, t.z)");

// Multiplies picture and mask, alpha included: 0.5 and 0.5 give 0.25, and a transparent mask texel
// hides the picture there.
constexpr const char* kScreen = QM_LOW_PRECISION QM_MASK_HEADER
    "void main() {\n"
    "  gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord);\n"
    "}\n";

// Multiplies the inverted colours and inverts the result, which brightens: 0.5 and 0.5 give 1 -
// 0.5 * 0.5 = 0.75. Alpha comes from the picture alone.
constexpr const char* kMultiply = QM_LOW_PRECISION QM_MASK_HEADER
    "void main() {\n"
    "  vec4 T = texture2D(u_texture, v_texCoord);\n"
    "  vec4 M = texture2D(u_mask, v_texCoord);\n"
    "  gl_FragColor = v_color * vec4(1.0 - (1.0 - T.rgb) * (1.0 - M.rgb), T.a);\n"
    "}\n";

// The picture's own channel picks the branch. With a mask of 0.5 both branches return the picture
// unchanged: 0.25 gives 2 * 0.25 * 0.5 = 0.25, and 0.75 gives 1 - 2 * 0.25 * 0.5 = 0.75.
constexpr const char* kOverlay = QM_LOW_PRECISION QM_MASK_HEADER
    "float overlay(float t, float m) {\n"
    "  return t < 0.5 ? 2.0 * t * m : 1.0 - 2.0 * (1.0 - t) * (1.0 - m);\n"
    "}\n"
    "void main() {\n"
    "  vec4 T = texture2D(u_texture, v_texCoord);\n"
    "  vec4 M = texture2D(u_mask, v_texCoord);\n"
    "  gl_FragColor = v_color * vec4(overlay(T.r, M.r), overlay(T.g, M.g), overlay(T.b, M.b), "
    "T.a);\n"
    "}\n";

// Hue comes from c_mask; saturation and lightness are products of both colours and their scale.
// Pure red has lightness 0.5, so with l_scale 1 it halves the picture's lightness. Nothing clamps
// the products when a scale is above 1.
constexpr const char* kColorHsl =
    "varying vec4 v_color;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform float s_scale;\n"
    "uniform float l_scale;\n"
    "uniform vec3 c_mask;\n" QM_HSL_FUNCTIONS
    "void main() {\n"
    "  vec4 T = texture2D(u_texture, v_texCoord);\n"
    "  vec3 t = rgbToHsl(T.rgb);\n"
    "  vec3 c = rgbToHsl(c_mask);\n"
    "  gl_FragColor = v_color * vec4(hslToRgb(vec3(c.x, c.y * t.y * s_scale, t.z * c.z * "
    "l_scale)), T.a);\n"
    "}\n";

// Loops have fixed bounds in GLSL ES 1.00; they stop early at the radius.
constexpr const char* kBlur =
    "varying vec4 v_color;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform vec2 resolution;\n"
    "uniform float blurRadius;\n"
    "uniform float sampleNum;\n"
    "uniform float sampleStep;\n"
    "void main() {\n"
    "  vec4 sum = vec4(0.0);\n"
    "  float weights = 0.0;\n"
    "  float R = blurRadius;\n"
    "  float s = sampleStep;\n"
    "  for (int i = 0; i < 64; ++i) {\n"
    "    float x = -R + s + float(i) * s;\n"
    "    if (x >= R) break;\n"
    "    for (int j = 0; j < 64; ++j) {\n"
    "      float y = -R + s + float(j) * s;\n"
    "      if (y >= R) break;\n"
    "      float w = (R - abs(x)) * (R - abs(y));\n"
    "      sum += texture2D(u_texture, v_texCoord + vec2(x * resolution.x, y * resolution.y)) * "
    "w;\n"
    "      weights += w;\n"
    "    }\n"
    "  }\n"
    "  gl_FragColor = weights > 0.0 ? sum / weights * v_color : v_color * texture2D(u_texture, "
    "v_texCoord);\n"
    "}\n";

// The general blur with its defaults, radius 5 and step 5/3, written out as 25 reads. The weights
// along one axis are 5/3, 10/3, 5, 10/3 and 5/3, which add up to 15, hence the divisor 15 * 15 =
// 225. Changing the radius or step means working out that divisor again.
constexpr const char* kBlurQuick =
    "varying vec4 v_color;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform vec2 resolution;\n"
    "void main() {\n"
    "  vec4 sum = vec4(0.0);\n"
    "  for (int i = -2; i <= 2; ++i) {\n"
    "    for (int j = -2; j <= 2; ++j) {\n"
    "      float x = float(i) * 5.0 / 3.0;\n"
    "      float y = float(j) * 5.0 / 3.0;\n"
    "      float w = (5.0 - abs(x)) * (5.0 - abs(y));\n"
    "      sum += texture2D(u_texture, v_texCoord + vec2(x * resolution.x, y * resolution.y)) * "
    "w;\n"
    "    }\n"
    "  }\n"
    "  gl_FragColor = sum / 225.0 * v_color;\n"
    "}\n";

// Each pixel steps back to the start of its screen block and averages the texels from there, so a
// whole block gets one colour. Where one texel covers one pixel and mosaic is 12, pixel column 30
// has o.x = 6 and reads texel offsets 6 to 17, the same texels that column 24 reads with offsets 0
// to 11. That costs 144 reads per pixel, and the loops stop at 64 a side.
constexpr const char* kMosaic =
    "varying vec4 v_color;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform vec2 resolution;\n"
    "uniform float mosaic;\n"
    "void main() {\n"
    "  vec2 o = mod(floor(gl_FragCoord.xy), mosaic);\n"
    "  vec4 sum = vec4(0.0);\n"
    "  float n = 0.0;\n"
    "  for (int i = 0; i < 64; ++i) {\n"
    "    if (float(i) >= mosaic) break;\n"
    "    for (int j = 0; j < 64; ++j) {\n"
    "      if (float(j) >= mosaic) break;\n"
    "      sum += texture2D(u_texture, v_texCoord - vec2((o.x + float(i)) / resolution.x,\n"
    "                                                    (o.y + float(j)) / resolution.y));\n"
    "      n += 1.0;\n"
    "    }\n"
    "  }\n"
    "  gl_FragColor = sum / n;\n"
    "}\n";

// Returns the whole texture's size in pixels. The (1, 1) fallback keeps the callers' divisions
// finite when there is no texture.
fe::Vec2 texelSize(const fe::Texture2D* t) {
  if (!t || t->getPixelsWide() <= 0 || t->getPixelsHigh() <= 0) return fe::Vec2(1, 1);
  return fe::Vec2(static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh()));
}

}  // namespace

const char* QMSpriteShaderHue::getShaderFrag() const {
  return kHue;
}
const char* QMSpriteShaderSaturation::getShaderFrag() const {
  return kSaturation;
}
const char* QMSpriteShaderLuminosity::getShaderFrag() const {
  return kLuminosity;
}
const char* QMSpriteShaderColor::getShaderFrag() const {
  return kColor;
}
const char* QMSpriteShaderScreen::getShaderFrag() const {
  return kScreen;
}
const char* QMSpriteShaderMultiply::getShaderFrag() const {
  return kMultiply;
}
const char* QMSpriteShaderOverlay::getShaderFrag() const {
  return kOverlay;
}

// --- Colour tint ---

const char* QMSpriteShaderColorHSL::getShaderFrag() const {
  return kColorHsl;
}

void QMSpriteShaderColorHSL::setMaskColor(const fe::Color3B& color) {
  maskColor_[0] = color.r / 255.0f;
  maskColor_[1] = color.g / 255.0f;
  maskColor_[2] = color.b / 255.0f;
}

void QMSpriteShaderColorHSL::onDrawBindParameters(fe::ProgramState* state) {
  state->setUniformFloat("s_scale", saturationScale_);
  state->setUniformFloat("l_scale", luminosityScale_);
  state->setUniformVec3("c_mask", maskColor_[0], maskColor_[1], maskColor_[2]);
}

// --- Blurs ---

fe::Program* QMSpriteShaderBlur::getShader() {
  return addShader("blur", kBlur);
}

const char* QMSpriteShaderBlur::getShaderFrag() const {
  return kBlur;
}

// Zero and negative radii are ignored and the old value stays.
void QMSpriteShaderBlur::setBlurRadius(float radius) {
  if (radius > 0) radius_ = radius;
}

// At 1 the step would equal the radius and leave a single centre read, which is no blur.
void QMSpriteShaderBlur::setBlurSampleNum(float number) {
  if (number > 1) sampleNum_ = number;
}

// Runs during initialisation, so a radius or sample number set earlier is overwritten.
void QMSpriteShaderBlur::onInitShaderEnded() {
  radius_ = 5.0f;
  sampleNum_ = 3.0f;
}

void QMSpriteShaderBlur::onDrawBindParameters(fe::ProgramState* state) {
  fe::Vec2 size = texelSize(getTexture());
  // The shader's offsets count texels; the reciprocal turns them into texture coordinates, so 5
  // texels on a 200-pixel-wide texture are 0.025.
  state->setUniformVec2("resolution", fe::Vec2(1 / size.x, 1 / size.y));
  state->setUniformFloat("blurRadius", radius_);
  state->setUniformFloat("sampleNum", sampleNum_);
  // Sample number n gives 2n - 1 reads along each axis: radius 5 and n = 3 step by 5/3, from -10/3
  // to 10/3. The shader's 64-step loops cover the whole radius for n up to 32, and the cost grows
  // with the square of n.
  state->setUniformFloat("sampleStep", radius_ / sampleNum_);
}

fe::Program* QMSpriteShaderBlurQuick::getShader() {
  return addShader("blurQuick", kBlurQuick);
}

const char* QMSpriteShaderBlurQuick::getShaderFrag() const {
  return kBlurQuick;
}

void QMSpriteShaderBlurQuick::onDrawBindParameters(fe::ProgramState* state) {
  fe::Vec2 size = texelSize(getTexture());
  state->setUniformVec2("resolution", fe::Vec2(1 / size.x, 1 / size.y));
}

// --- Mosaic ---

fe::Program* QMSpriteShaderMosaic::getShader() {
  return addShader("mosaic", kMosaic);
}

const char* QMSpriteShaderMosaic::getShaderFrag() const {
  return kMosaic;
}

// A size above zero guarantees at least one read, so the shader's final division by the number of
// reads is defined.
void QMSpriteShaderMosaic::setMosaic(float size) {
  if (size > 0) mosaic_ = size;
}

void QMSpriteShaderMosaic::onInitShaderEnded() {
  mosaic_ = 12.0f;
}

void QMSpriteShaderMosaic::onDrawBindParameters(fe::ProgramState* state) {
  // Not inverted, unlike the blurs.
  state->setUniformVec2("resolution", texelSize(getTexture()));
  state->setUniformFloat("mosaic", mosaic_);
}
