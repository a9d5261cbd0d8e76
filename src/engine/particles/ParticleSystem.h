#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/files/Value.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace fe {

class Texture2D;

// One live particle. `pos` is its place relative to where it was emitted, in the system's
// units; `startPos` is that emission point, in world space (free) or in the parent's space
// (relative), unused when grouped.
struct Particle {
  Vec2 pos, startPos;
  Color4F color, deltaColor;
  float size = 0, deltaSize = 0;
  float rotation = 0, deltaRotation = 0;  // clockwise degrees
  float timeToLive = 0;
  // Gravity mode.
  Vec2 dir;
  float radialAccel = 0, tangentialAccel = 0;
  // Radius mode.
  float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

// A particle emitter as described by a particle plist: maxParticles, duration (-1 for ever),
// angle, speed, gravity, radial and tangential acceleration (emitterType 0), or radius mode
// (emitterType 1: maxRadius, minRadius, rotatePerSecond), lifespans, sizes, colours and spins
// with their variances, sourcePositionVariance, the blend pair and the texture (textureFileName,
// else base64 gzip textureImageData).
//
// The system emits maxParticles / particleLifespan particles a second while active, and is
// updated by the scheduler once it is in the running scene. Particles live in world space by
// default (FREE: moving the emitter or its parents leaves them where they are); RELATIVE ones
// live in the parent's space (they follow the parent, not the emitter's own moves); GROUPED ones
// move with the emitter. Random numbers come from the process-wide 48-bit generator, which the
// game seeds from its clock, so a test that seeds it sees the same particles every time.
class ParticleSystem : public Node {
 public:
  enum class Mode { GRAVITY, RADIUS };
  enum class PositionType { FREE, RELATIVE, GROUPED };
  static constexpr float DURATION_INFINITY = -1;
  static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
  static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

  // Null, with the file named in the log, when the plist is missing, malformed, truncated or
  // has no usable texture.
  static ParticleSystem* create(const std::string& plist);
  static ParticleSystem* createWithTotalParticles(int count);

  ParticleSystem();
  ~ParticleSystem() override;
  bool init() override { return initWithTotalParticles(150); }
  virtual bool initWithFile(const std::string& plist);
  // `folder` is where a texture file named by the map is looked for first; `name` is what the
  // log calls the map.
  virtual bool initWithDictionary(const ValueMap& map, const std::string& folder,
                                  const std::string& name);
  virtual bool initWithTotalParticles(int count);

  // --- Running ---
  // Stops emitting; live particles run out their lives.
  void stopSystem();
  // Starts again from nothing: live particles go, the duration counts anew.
  void resetSystem();
  bool isActive() const { return active_; }
  bool isFull() const { return particleCount() >= totalParticles_; }
  int getParticleCount() const { return particleCount(); }
  // Removes the system from its parent once it has stopped and its last particle has died.
  void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  void update(float dt) override;
  // The live particles, oldest first until some die.
  const std::vector<Particle>& getParticles() const { return particles_; }
  // Where a particle is drawn, in the system's own space.
  Vec2 particlePositionInNode(const Particle& p) const;

  // --- Emitter ---
  int getTotalParticles() const { return totalParticles_; }
  void setTotalParticles(int count);
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  float getEmissionRate() const { return emissionRate_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  Mode getEmitterMode() const { return mode_; }
  void setEmitterMode(Mode mode) { mode_ = mode; }
  PositionType getPositionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  void setSourcePosition(const Vec2& p) { sourcePosition_ = p; }
  const Vec2& getPosVar() const { return posVar_; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  float getLife() const { return life_; }
  void setLife(float seconds) { life_ = seconds; }
  float getLifeVar() const { return lifeVar_; }
  void setLifeVar(float seconds) { lifeVar_ = seconds; }
  // Counter-clockwise degrees, 0 along +x.
  float getAngle() const { return angle_; }
  void setAngle(float degrees) { angle_ = degrees; }
  float getAngleVar() const { return angleVar_; }
  void setAngleVar(float degrees) { angleVar_ = degrees; }

  // --- Gravity mode ---
  const Vec2& getGravity() const { return gravity_; }
  void setGravity(const Vec2& g) { gravity_ = g; }
  float getSpeed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  float getSpeedVar() const { return speedVar_; }
  void setSpeedVar(float s) { speedVar_ = s; }
  float getRadialAccel() const { return radialAccel_; }
  void setRadialAccel(float a) { radialAccel_ = a; }
  float getRadialAccelVar() const { return radialAccelVar_; }
  void setRadialAccelVar(float a) { radialAccelVar_ = a; }
  float getTangentialAccel() const { return tangentialAccel_; }
  void setTangentialAccel(float a) { tangentialAccel_ = a; }
  float getTangentialAccelVar() const { return tangentialAccelVar_; }
  void setTangentialAccelVar(float a) { tangentialAccelVar_ = a; }
  // Spins each particle to face where it flies.
  bool getRotationIsDir() const { return rotationIsDir_; }
  void setRotationIsDir(bool on) { rotationIsDir_ = on; }

  // --- Radius mode ---
  float getStartRadius() const { return startRadius_; }
  void setStartRadius(float r) { startRadius_ = r; }
  float getStartRadiusVar() const { return startRadiusVar_; }
  void setStartRadiusVar(float r) { startRadiusVar_ = r; }
  float getEndRadius() const { return endRadius_; }
  void setEndRadius(float r) { endRadius_ = r; }
  float getEndRadiusVar() const { return endRadiusVar_; }
  void setEndRadiusVar(float r) { endRadiusVar_ = r; }
  float getRotatePerSecond() const { return rotatePerSecond_; }
  void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
  float getRotatePerSecondVar() const { return rotatePerSecondVar_; }
  void setRotatePerSecondVar(float degrees) { rotatePerSecondVar_ = degrees; }

  // --- Looks ---
  float getStartSize() const { return startSize_; }
  void setStartSize(float s) { startSize_ = s; }
  float getStartSizeVar() const { return startSizeVar_; }
  void setStartSizeVar(float s) { startSizeVar_ = s; }
  float getEndSize() const { return endSize_; }
  void setEndSize(float s) { endSize_ = s; }
  float getEndSizeVar() const { return endSizeVar_; }
  void setEndSizeVar(float s) { endSizeVar_ = s; }
  const Color4F& getStartColor() const { return startColor_; }
  void setStartColor(const Color4F& c) { startColor_ = c; }
  const Color4F& getStartColorVar() const { return startColorVar_; }
  void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
  const Color4F& getEndColor() const { return endColor_; }
  void setEndColor(const Color4F& c) { endColor_ = c; }
  const Color4F& getEndColorVar() const { return endColorVar_; }
  void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
  float getStartSpin() const { return startSpin_; }
  void setStartSpin(float degrees) { startSpin_ = degrees; }
  float getStartSpinVar() const { return startSpinVar_; }
  void setStartSpinVar(float degrees) { startSpinVar_ = degrees; }
  float getEndSpin() const { return endSpin_; }
  void setEndSpin(float degrees) { endSpin_ = degrees; }
  float getEndSpinVar() const { return endSpinVar_; }
  void setEndSpinVar(float degrees) { endSpinVar_ = degrees; }

  virtual void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }
  // GL blend factors as the plist gives them; over a premultiplied texture SRC_ALPHA is drawn as
  // ONE with premultiplied particle colours.
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // The plist the system was made from, or "".
  const std::string& getResourceFile() const { return resourceFile_; }

 protected:
  int particleCount() const { return static_cast<int>(particles_.size()); }
  void addParticle();
  void initParticle(Particle& p);
  void updateParticle(Particle& p, float dt);
  bool loadTexture(const ValueMap& map, const std::string& folder, const std::string& name);

  std::vector<Particle> particles_;
  int totalParticles_ = 0;
  bool active_ = true;
  bool autoRemoveOnFinish_ = false;
  float elapsed_ = 0, emitCounter_ = 0;
  float duration_ = DURATION_INFINITY, emissionRate_ = 0;
  Mode mode_ = Mode::GRAVITY;
  PositionType positionType_ = PositionType::FREE;

  Vec2 sourcePosition_, posVar_;
  float life_ = 1, lifeVar_ = 0;
  float angle_ = 90, angleVar_ = 0;
  Vec2 gravity_;
  float speed_ = 0, speedVar_ = 0;
  float radialAccel_ = 0, radialAccelVar_ = 0;
  float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
  bool rotationIsDir_ = false;
  float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
  float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
  float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
  Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
  float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;

  RefPtr<Texture2D> texture_;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  std::string resourceFile_;
};

// A particle system drawn as one textured quad a particle, batched like sprites.
class ParticleSystemQuad : public ParticleSystem {
 public:
  static ParticleSystemQuad* create(const std::string& plist);
  static ParticleSystemQuad* create(const ValueMap& map);
  static ParticleSystemQuad* createWithTotalParticles(int count);

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
};

}  // namespace fe
