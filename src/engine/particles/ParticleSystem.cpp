/*
 * Loads an emitter from a plist, runs its particles and draws them as quads. initWithFile reads
 * the map, initWithDictionary copies it into the fields and loadTexture finds the picture; a
 * failure in any of them fails the whole init. Each update then emits through addParticle and
 * initParticle, ages and moves the living through updateParticle, and closes the gaps left by the
 * dead. draw only reads the particles, asking particlePositionInNode where each one belongs now
 * that the node may have moved.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/image/Image.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace fe {

namespace {
constexpr const char* kTag = "particles";
// More particles than this in one system is a damaged file.
constexpr int kMaxTotalParticles = 16384;
constexpr uint32_t kGlOne = 1, kGlSrcAlpha = 0x0302;

// -1 .. 1 from the process-wide generator.
float randomMinus1To1() {
  return static_cast<float>(drand48() * 2.0 - 1.0);
}

// A missing key reads as the fallback, not as the member's initial value: a plist without "angle"
// gives 0, although the field starts at 90.
float number(const ValueMap& map, const char* key, float fallback = 0) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second.asFloat();
}

// The four keys are the prefix plus a channel name, such as "startColorRed"; a missing channel is
// 0.
Color4F color(const ValueMap& map, const std::string& prefix) {
  return Color4F(number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
                 number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str()));
}

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Keeps the slash so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and a
// bare name gives "".
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

// ParticleSystem has no draw of its own, so both factories make the quad subclass.
ParticleSystem* ParticleSystem::create(const std::string& plist) {
  return ParticleSystemQuad::create(plist);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
  return ParticleSystemQuad::createWithTotalParticles(count);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// Leaves emissionRate_ alone. It starts at 0, so a system made from a count alone emits nothing
// until a rate is set.
bool ParticleSystem::initWithTotalParticles(int count) {
  if (!Node::init()) return false;
  if (count <= 0 || count > kMaxTotalParticles) return false;
  totalParticles_ = count;
  particles_.clear();
  particles_.reserve(static_cast<size_t>(count));
  active_ = true;
  elapsed_ = emitCounter_ = 0;
  // Waits for the running scene like every node's update.
  scheduleUpdate();
  return true;
}

bool ParticleSystem::initWithFile(const std::string& plist) {
  std::string full = FileUtils::instance().fullPathForFilename(plist);
  if (full.empty()) {
    FE_LOGE(kTag, "cannot find particle file %s", plist.c_str());
    return false;
  }
  ValueMap map = Plist::readMap(full);
  if (map.empty()) {
    FE_LOGE(kTag, "cannot read particle file %s", plist.c_str());
    return false;
  }
  if (!initWithDictionary(map, folderOf(full), plist)) return false;
  // Set only after success, so a failed load does not leave its name behind.
  resourceFile_ = plist;
  return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& map, const std::string& folder,
                                        const std::string& name) {
  int total = static_cast<int>(number(map, "maxParticles"));
  float life = number(map, "particleLifespan");
  if (total <= 0 || total > kMaxTotalParticles || !std::isfinite(life)) {
    FE_LOGE(kTag, "particle file %s: maxParticles %d is not usable", name.c_str(), total);
    return false;
  }
  // Has to come before the emission rate is worked out below, which needs totalParticles_.
  if (!initWithTotalParticles(total)) return false;

  angle_ = number(map, "angle");
  angleVar_ = number(map, "angleVariance");
  duration_ = number(map, "duration", DURATION_INFINITY);
  blend_.src = static_cast<uint32_t>(number(map, "blendFuncSource", kGlOne));
  blend_.dst = static_cast<uint32_t>(number(map, "blendFuncDestination", 0x0303));
  startColor_ = color(map, "startColor");
  startColorVar_ = color(map, "startColorVariance");
  endColor_ = color(map, "finishColor");
  endColorVar_ = color(map, "finishColorVariance");
  startSize_ = number(map, "startParticleSize");
  startSizeVar_ = number(map, "startParticleSizeVariance");
  endSize_ = number(map, "finishParticleSize");
  endSizeVar_ = number(map, "finishParticleSizeVariance");
  // The editors write the emitter's place as the node's position.
  setPosition(number(map, "sourcePositionx"), number(map, "sourcePositiony"));
  posVar_ = Vec2(number(map, "sourcePositionVariancex"), number(map, "sourcePositionVariancey"));
  startSpin_ = number(map, "rotationStart");
  startSpinVar_ = number(map, "rotationStartVariance");
  endSpin_ = number(map, "rotationEnd");
  endSpinVar_ = number(map, "rotationEndVariance");
  mode_ = static_cast<int>(number(map, "emitterType")) == 1 ? Mode::RADIUS : Mode::GRAVITY;
  // Without the key the current type stays. With it, 1 and 2 pick RELATIVE and GROUPED, and other
  // numbers mean FREE.
  if (map.count("positionType")) {
    int type = static_cast<int>(number(map, "positionType"));
    positionType_ = type == 1   ? PositionType::RELATIVE
                    : type == 2 ? PositionType::GROUPED
                                : PositionType::FREE;
  }

  gravity_ = Vec2(number(map, "gravityx"), number(map, "gravityy"));
  speed_ = number(map, "speed");
  speedVar_ = number(map, "speedVariance");
  radialAccel_ = number(map, "radialAcceleration");
  radialAccelVar_ = number(map, "radialAccelVariance");
  tangentialAccel_ = number(map, "tangentialAcceleration");
  tangentialAccelVar_ = number(map, "tangentialAccelVariance");
  rotationIsDir_ = map.count("rotationIsDir") && map.at("rotationIsDir").asBool();

  // The larger radius is the start and the smaller the end, so with the usual values particles
  // spiral inwards.
  startRadius_ = number(map, "maxRadius");
  startRadiusVar_ = number(map, "maxRadiusVariance");
  endRadius_ = number(map, "minRadius");
  endRadiusVar_ = number(map, "minRadiusVariance");
  rotatePerSecond_ = number(map, "rotatePerSecond");
  rotatePerSecondVar_ = number(map, "rotatePerSecondVariance");

  life_ = life;
  lifeVar_ = number(map, "particleLifespanVariance");
  // Emits just fast enough to keep the system full: 100 particles living 2 seconds need 50 a
  // second. A life of zero gives rate 0, which update takes as no emission.
  emissionRate_ = life_ > 0 ? totalParticles_ / life_ : 0;

  return loadTexture(map, folder, name);
}

bool ParticleSystem::loadTexture(const ValueMap& map, const std::string& folder,
                                 const std::string& name) {
  auto text = [&map](const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
  };
  std::string file = text("textureFileName");
  FileUtils& files = FileUtils::instance();
  Texture2D* texture = nullptr;
  if (!file.empty()) {
    // Beside the plist first, then through the search paths.
    if (!folder.empty() && files.isFileExist(folder + file)) {
      texture = TextureCache::instance().addImage(folder + file);
    } else if (files.isFileExist(file)) {
      texture = TextureCache::instance().addImage(file);
    }
  }
  if (!texture) {
    // The cache is asked before the embedded data is decoded, so a second system from "fire.plist"
    // can reuse the picture stored under "fire.plist#texture". When the plist names a file, that
    // name is the key instead.
    std::string key = file.empty() ? name + "#texture" : file;
    texture = TextureCache::instance().getTextureForKey(key);
    std::string data = text("textureImageData");
    if (!texture && !data.empty()) {
      std::vector<uint8_t> bytes;
      RefPtr<Image> image(new Image());
      image->release();  // the RefPtr holds the only reference
      if (decodeEmbeddedImage(data, bytes) &&
          image->initWithImageData(bytes.data(), bytes.size(), name)) {
        texture = TextureCache::instance().addImage(image.get(), key);
      } else {
        FE_LOGE(kTag, "particle file %s: damaged embedded texture", name.c_str());
        return false;
      }
    }
  }
  if (!texture) {
    FE_LOGE(kTag, "particle file %s: no texture %s", name.c_str(), file.c_str());
    return false;
  }
  setTexture(texture);
  return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
  texture_ = texture;
}

// Counts out of range are ignored. Lowering the count cuts particles off the end, which are the
// newest, and the emission rate stays as it was.
void ParticleSystem::setTotalParticles(int count) {
  if (count <= 0 || count > kMaxTotalParticles) return;
  totalParticles_ = count;
  if (particleCount() > count) particles_.resize(static_cast<size_t>(count));
  particles_.reserve(static_cast<size_t>(count));
}

// --- Running ---

void ParticleSystem::stopSystem() {
  // Closes only the emission branch of update; live particles go on ageing and moving there until
  // they die.
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::addParticle() {
  if (isFull()) return;
  particles_.emplace_back();
  initParticle(particles_.back());
}

// Draws a start and an end value for each property and stores the start with its change per
// second, so updateParticle only has to add. Alpha going from 1 to 0 over 2 seconds is stored as 1
// and -0.5.
void ParticleSystem::initParticle(Particle& p) {
  p.timeToLive = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
  p.pos = sourcePosition_ + Vec2(posVar_.x * randomMinus1To1(), posVar_.y * randomMinus1To1());

  Color4F start(clamp01(startColor_.r + startColorVar_.r * randomMinus1To1()),
                clamp01(startColor_.g + startColorVar_.g * randomMinus1To1()),
                clamp01(startColor_.b + startColorVar_.b * randomMinus1To1()),
                clamp01(startColor_.a + startColorVar_.a * randomMinus1To1()));
  Color4F end(clamp01(endColor_.r + endColorVar_.r * randomMinus1To1()),
              clamp01(endColor_.g + endColorVar_.g * randomMinus1To1()),
              clamp01(endColor_.b + endColorVar_.b * randomMinus1To1()),
              clamp01(endColor_.a + endColorVar_.a * randomMinus1To1()));
  float ttl = p.timeToLive > 0 ? p.timeToLive : 1;
  p.color = start;
  p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                         (end.a - start.a) / ttl);

  float startSize = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
  p.size = startSize;
  // The setting itself is compared, before any variance, so only exactly -1 means "keep the start
  // size". The radius test below works the same way.
  if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
    p.deltaSize = 0;
  } else {
    float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomMinus1To1());
    p.deltaSize = (endSize - startSize) / ttl;
  }

  float startSpin = startSpin_ + startSpinVar_ * randomMinus1To1();
  float endSpin = endSpin_ + endSpinVar_ * randomMinus1To1();
  p.rotation = startSpin;
  p.deltaRotation = (endSpin - startSpin) / ttl;

  // Records where the emitter is at birth; particlePositionInNode later undoes the emitter's
  // movement from it. GROUPED particles need no such point.
  if (positionType_ == PositionType::FREE) {
    p.startPos = convertToWorldSpace(Vec2());
  } else if (positionType_ == PositionType::RELATIVE) {
    p.startPos = position_;
  }

  // In gravity mode this is the launch direction, in radius mode the starting place on the circle.
  float a = degreesToRadians(angle_ + angleVar_ * randomMinus1To1());
  if (mode_ == Mode::GRAVITY) {
    float speed = speed_ + speedVar_ * randomMinus1To1();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = radialAccel_ + radialAccelVar_ * randomMinus1To1();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randomMinus1To1();
    // dir.angle() grows counter-clockwise and rotation clockwise, hence the minus. This sets only
    // the starting rotation; the spin change still applies on top.
    if (rotationIsDir_) p.rotation = -radiansToDegrees(p.dir.angle());
  } else {
    float startRadius = startRadius_ + startRadiusVar_ * randomMinus1To1();
    float endRadius = endRadius_ + endRadiusVar_ * randomMinus1To1();
    p.radius = startRadius;
    p.deltaRadius =
        endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS ? 0 : (endRadius - startRadius) / ttl;
    p.angle = a;
    // Stored in radians a second, because updateParticle adds it to p.angle, which is in radians.
    p.degreesPerSecond =
        degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * randomMinus1To1());
  }
}

void ParticleSystem::updateParticle(Particle& p, float dt) {
  if (mode_ == Mode::GRAVITY) {
    // A particle exactly at its origin has no outward direction, so it gets no radial or
    // tangential push and only gravity acts.
    Vec2 radial = p.pos.isZero() ? Vec2() : p.pos.normalized();
    // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
    Vec2 tangential(-radial.y, radial.x);
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
    // Velocity changes before position, so this step already moves at the new speed: from rest,
    // gravity -100 and dt 0.1 give speed -10 and a move of -1.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // Replaces the position outright, so the source position and its variance have no effect in
    // radius mode. Both signs are negative: angle 0 with radius 10 lies at (-10, 0).
    p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
  }
  // Colours are left to run past 0..1 here; draw clamps them.
  p.color.r += p.deltaColor.r * dt;
  p.color.g += p.deltaColor.g * dt;
  p.color.b += p.deltaColor.b * dt;
  p.color.a += p.deltaColor.a * dt;
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
  if (active_ && emissionRate_ > 0) {
    // This is the time between two particles. At 50 a second it is 0.02, so a step of 0.05 emits
    // two and carries 0.01 over to the next update.
    float rate = 1.0f / emissionRate_;
    // A step that begins with a full system adds no time, so waiting does not build up into a
    // burst once room appears.
    if (!isFull()) emitCounter_ += dt;
    while (!isFull() && emitCounter_ > rate) {
      addParticle();
      emitCounter_ -= rate;
    }
    elapsed_ += dt;
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
  }
  // Dead particles leave in place, keeping the order of the living.
  size_t kept = 0;
  // Particles emitted just above are aged and moved by the whole dt as well. kept never passes i,
  // so a copy overwrites only slots already dealt with.
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) continue;
    updateParticle(p, dt);
    if (kept != i) particles_[kept] = p;
    ++kept;
  }
  particles_.resize(kept);
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent_) {
    unscheduleUpdate();
    // Leaving the parent can release this object, so it comes last and no member is touched
    // afterwards.
    removeFromParent();
  }
}

// Brings the recorded birth point into the node's present space and adds the particle's own
// travel. A RELATIVE particle born with the emitter at x = 100 gets a start of -50 once the
// emitter, unscaled and unrotated, is at 150, and so stays at 100 in the parent. Only the birth
// point is converted; the travel follows the node's present axes.
Vec2 ParticleSystem::particlePositionInNode(const Particle& p) const {
  switch (positionType_) {
    case PositionType::FREE:
      return convertToNodeSpace(p.startPos) + p.pos;
    case PositionType::RELATIVE:
      return transformPoint(getParentToNodeTransform(), p.startPos) + p.pos;
    case PositionType::GROUPED:
      break;
  }
  return p.pos;
}

// --- Drawing ---

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plist) {
  return createWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad& s) { return s.initWithFile(plist); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& map) {
  // With no folder, a named texture file is looked up through the search paths alone.
  return createWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad& s) { return s.initWithDictionary(map, "", "<map>"); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
  return createWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad& s) { return s.initWithTotalParticles(count); });
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!texture_ || particles_.empty()) return;
  // Premultiplied pictures take premultiplied colours: SRC_ALPHA would darken them twice.
  BlendFunc blend = blend_;
  // A source factor of ONE counts too, since the particle colour must then carry its own alpha to
  // match the picture.
  bool premultiply =
      texture_->hasPremultipliedAlpha() && (blend.src == kGlSrcAlpha || blend.src == kGlOne);
  if (premultiply) blend.src = kGlOne;

  vertices_.clear();
  for (const Particle& p : particles_) {
    Vec2 centre = particlePositionInNode(p);
    float half = p.size / 2;
    // rotation is in clockwise degrees, while the sine and cosine below turn counter-clockwise.
    float r = -degreesToRadians(p.rotation);
    float c = std::cos(r), s = std::sin(r);
    Color4F f(clamp01(p.color.r) * displayedColor_.r / 255.0f,
              clamp01(p.color.g) * displayedColor_.g / 255.0f,
              clamp01(p.color.b) * displayedColor_.b / 255.0f,
              clamp01(p.color.a) * displayedOpacity_ / 255.0f);
    if (premultiply) f = Color4F(f.r * f.a, f.g * f.a, f.b * f.a, f.a);
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128, not 127.
    Color4B colour(static_cast<uint8_t>(f.r * 255 + 0.5f), static_cast<uint8_t>(f.g * 255 + 0.5f),
                   static_cast<uint8_t>(f.b * 255 + 0.5f), static_cast<uint8_t>(f.a * 255 + 0.5f));
    // Bottom-left, bottom-right, top-left, top-right; v = 0 is the picture's top.
    static constexpr float kCorners[4][4] = {
        {-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}};
    for (const auto& k : kCorners) {
      float x = k[0] * half, y = k[1] * half;
      // Turns the corner about the particle's centre in node space; the node's transform follows,
      // so the queued vertices are already transformed.
      Vec2 local(centre.x + x * c - y * s, centre.y + x * s + y * c);
      Vec2 world = transformPoint(transform, local);
      Vertex v;
      v.x = world.x;
      v.y = world.y;
      v.setColor(colour);
      v.u = k[2];
      v.v = k[3];
      vertices_.push_back(v);
    }
  }
  // 16383 quads use 65532 vertices, so the highest index is 65531. A system at the limit of 16384
  // particles therefore needs a second command for its last quad.
  constexpr size_t kMaxQuads = 16383;  // 16-bit indices
  // The pattern is the same for each batch, so it is built on the first draw and kept.
  if (indices_.empty()) {
    indices_.resize(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
      for (int k = 0; k < 6; ++k)
        indices_[q * 6 + k] = static_cast<uint16_t>(q * 4 + kQuadIndices[k]);
    }
  }
  size_t quads = particles_.size();
  for (size_t first = 0; first < quads; first += kMaxQuads) {
    size_t count = std::min(kMaxQuads, quads - first);
    TrianglesCommand command;
    command.globalZ = globalZOrder_;
    command.texture = texture_.get();
    command.programState = programState_.get();
    command.blend = blend;
    // Each batch points at its own first vertex, which lets its indices start again from 0.
    command.vertices = &vertices_[first * 4];
    command.vertexCount = count * 4;
    command.indices = indices_.data();
    command.indexCount = count * 6;
    renderer->addCommand(command);
  }
}

}  // namespace fe
