/*
 * Loads particle systems from plists written to a temporary folder and compares their counts,
 * positions and drawn pixels with values worked out by hand. Most tests take the base map from
 * stillParticles, change a few keys and load the result through make. Counts and motion are
 * checked by stepping the system directly with run, outside any scene, so the elapsed time is
 * exact; looks are checked by adding the system to the scene and calling drawFrame. The fixture
 * writes the shared picture and seeds the random numbers before each test body runs.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerColor.h"
#include "support/DrawingTest.h"

namespace fe {
namespace {

// Six updates make 0.1 s, which is the emission interval of the base map.
constexpr float kDt = 1.0f / 60.0f;

// A still, square, long-lived particle kind that fills its quad in white.
ValueMap stillParticles() {
  // Start and finish colours are equal, so the colour holds for the whole life; a test that wants
  // another colour must change both. The lifespan has no variance, so the moment a particle dies
  // can be worked out exactly.
  return ValueMap{
      {"maxParticles", 20},
      {"particleLifespan", 2.0},
      {"particleLifespanVariance", 0.0},
      {"duration", -1.0},
      {"emitterType", 0},
      {"angle", 90.0},
      {"speed", 0.0},
      {"gravityx", 0.0},
      {"gravityy", 0.0},
      {"startParticleSize", 12.0},
      {"finishParticleSize", -1.0},
      {"startColorRed", 1.0},
      {"startColorGreen", 1.0},
      {"startColorBlue", 1.0},
      {"startColorAlpha", 1.0},
      {"finishColorRed", 1.0},
      {"finishColorGreen", 1.0},
      {"finishColorBlue", 1.0},
      {"finishColorAlpha", 1.0},
      {"blendFuncSource", 770},
      {"blendFuncDestination", 771},
      {"textureFileName", "square.png"},
  };
}

// Reads in binary mode so that picture bytes arrive unchanged. A file that can't be opened gives
// an empty string, not an error.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string gzipBase64(const std::string& bytes) {
  z_stream z{};
  // Adding 16 to MAX_WBITS makes zlib write a gzip header and trailer instead of its own wrapper.
  deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // The gzip wrapper is larger than the zlib one that compressBound allows for. The 32 spare bytes
  // leave room for it, since deflate is called just once and has to finish in that call.
  std::string packed(compressBound(bytes.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < packed.size(); i += 3) {
    // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and set the bits of its neighbours.
    uint32_t n = static_cast<uint8_t>(packed[i]) << 16;
    if (i + 1 < packed.size()) n |= static_cast<uint8_t>(packed[i + 1]) << 8;
    if (i + 2 < packed.size()) n |= static_cast<uint8_t>(packed[i + 2]);
    out += abc[(n >> 18) & 63];
    out += abc[(n >> 12) & 63];
    // Padding replaces the digits that have no input byte behind them. A last group of one byte
    // 0xFF gives n = 0xFF0000, digits 63 and 48, and so "/w==".
    out += i + 1 < packed.size() ? abc[(n >> 6) & 63] : '=';
    out += i + 2 < packed.size() ? abc[n & 63] : '=';
  }
  return out;
}

class Particles : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    writePicture("square.png", Color4B(255, 255, 255, 255));
    // Seeds the drand48 family, so each test starts from the same random sequence whichever tests
    // ran before it.
    srand48(1234);
  }
  // Writes an 8 x 8 picture of one colour into the folder that also receives the plists. A failed
  // ASSERT here leaves only this helper; the calling test is marked failed but goes on.
  void writePicture(const std::string& name, Color4B c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < 8 * 8; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 8, 8, false));
    ASSERT_TRUE(image.saveToFile(dir / name, false));
  }
  std::string write(const std::string& name, const ValueMap& map) {
    EXPECT_TRUE(Plist::write(dir / name, Value(map)));
    return dir / name;
  }
  // Overwrites the same p.plist on each call. ASSERT can't be used in a function that returns a
  // value, so a failed load is recorded and null still goes back to the caller.
  ParticleSystem* make(const ValueMap& map) {
    ParticleSystem* s = ParticleSystem::create(write("p.plist", map));
    EXPECT_NE(s, nullptr);
    return s;
  }
  static void run(ParticleSystem* s, int updates) {
    for (int i = 0; i < updates; ++i) s->update(kDt);
  }

  test::TempFolder dir;
};

TEST_F(Particles, EmitsMaxParticlesOverTheirLifespanEachSecond) {
  struct Case {
    int updates, expected;  // 20 particles over 2 s: one every 0.1 s
  };
  // The update counts fall between two emissions, so float rounding can't shift the result: 33
  // updates are 0.55 s, half an interval after the fifth particle. All stay below 2 s, so no
  // particle has died yet.
  const Case cases[] = {{1, 0}, {9, 1}, {33, 5}, {110, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.updates);
    ParticleSystem* s = make(stillParticles());
    run(s, c.updates);
    EXPECT_EQ(s->getParticleCount(), c.expected);
    EXPECT_TRUE(s->isActive());
  }
}

TEST_F(Particles, AFiniteDurationStopsEmittingAndTheParticlesRunOut) {
  ValueMap map = stillParticles();
  // Particles are due at 0.1 to 0.5 s, and 0.55 s ends the emission before the sixth. After 40
  // updates (0.67 s) all five are still alive; after 160 (2.67 s) even the one born at 0.5 s is
  // past its 2 s.
  map["duration"] = 0.55;
  ParticleSystem* s = make(map);
  run(s, 40);
  EXPECT_FALSE(s->isActive());
  EXPECT_EQ(s->getParticleCount(), 5);
  run(s, 120);
  EXPECT_EQ(s->getParticleCount(), 0);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  ValueMap map = stillParticles();
  map["particleLifespanVariance"] = 1.0;
  map["speed"] = 100.0;
  map["speedVariance"] = 50.0;
  map["angleVariance"] = 180.0;
  map["sourcePositionVariancex"] = 30.0;
  // Seeds before loading, so random numbers drawn at any point from creation on are covered. The
  // 150 updates are 2.5 s, long enough for particles with short lives to be replaced.
  auto snapshot = [&](long seed) {
    srand48(seed);
    ParticleSystem* s = make(map);
    run(s, 150);
    std::vector<float> out;
    for (const Particle& p : s->getParticles())
      out.insert(out.end(), {p.pos.x, p.pos.y, p.timeToLive});
    return out;
  };
  auto a = snapshot(7), b = snapshot(7), c = snapshot(8);
  EXPECT_FALSE(a.empty());
  // Compares floats exactly: the same seed must repeat every step, not merely come close.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(Particles, RadiusModeCirclesInwardsFromMaxToMinRadius) {
  ValueMap map = stillParticles();
  map["emitterType"] = 1;
  map["maxParticles"] = 1;
  map["angle"] = 0.0;
  map["maxRadius"] = 100.0;
  map["minRadius"] = 20.0;
  map["rotatePerSecond"] = 90.0;
  ParticleSystem* s = make(map);
  ASSERT_EQ(s->getEmitterMode(), ParticleSystem::Mode::RADIUS);
  // At one particle per 2 s of life the first would come only after 2 s. A rate of 100 brings it
  // in the first update, and maxParticles keeps it the only one.
  s->setEmissionRate(100);
  run(s, 61);  // the particle is one second old: half its life
  ASSERT_EQ(s->getParticleCount(), 1);
  Vec2 p = s->getParticles()[0].pos;
  // The update that emits the particle also moves it, so all 61 updates count towards its age.
  float age = 61 * kDt, angle = degreesToRadians(90 * age);
  // The radius shrinks by (100 - 20) / 2 s = 40 a second: at 61/60 s it is about 59.3. The minus
  // signs below put angle 0 to the left of the centre.
  EXPECT_NEAR(p.length(), 100 - 40 * age, 0.01);
  EXPECT_NEAR(p.x, -std::cos(angle) * p.length(), 0.01);
  EXPECT_NEAR(p.y, -std::sin(angle) * p.length(), 0.01);
}

TEST_F(Particles, SpeedAndGravityMoveParticles) {
  ValueMap map = stillParticles();
  map["maxParticles"] = 1;
  map["speed"] = 60.0;
  map["angle"] = 0.0;
  map["gravityy"] = -120.0;
  ParticleSystem* s = make(map);
  s->setEmissionRate(100);
  run(s, 60);
  ASSERT_EQ(s->getParticleCount(), 1);
  // Semi-implicit steps of x' = 60, y'' = -120 over one second.
  Vec2 p = s->getParticles()[0].pos;
  EXPECT_NEAR(p.x, 60, 0.01);
  // Velocity changes before position in each step, so step k moves y by -120 * k / 3600. The sum
  // over 60 steps is -120 * 1830 / 3600 = -61, where the exact parabola would give -60.
  EXPECT_NEAR(p.y, -120 * (60 * 61 / 2.0) / 3600, 0.05);
}

TEST_F(Particles, AStoppedSystemRestarts) {
  ParticleSystem* s = make(stillParticles());
  run(s, 30);
  ASSERT_GT(s->getParticleCount(), 0);
  s->stopSystem();
  run(s, 10);
  EXPECT_FALSE(s->isActive());
  int stopped = s->getParticleCount();
  // With the 10 updates above this makes 140 after the stop, or 2.33 s, longer than the 2 s
  // lifespan.
  run(s, 130);
  EXPECT_EQ(s->getParticleCount(), 0);
  EXPECT_LE(0, stopped);
  s->resetSystem();
  EXPECT_TRUE(s->isActive());
  // The same count as a newly made system reaches after 33 updates, so nothing of the first run
  // may carry over.
  run(s, 33);
  EXPECT_EQ(s->getParticleCount(), 5);
}

TEST_F(Particles, AutoRemoveTakesAFinishedSystemOutOfTheScene) {
  ValueMap map = stillParticles();
  // Emission ends at 0.2 s and the last particle dies by 0.5 s. The first check below has to come
  // before that end and the second after it.
  map["duration"] = 0.2;
  map["particleLifespan"] = 0.3;
  Node* holder = Node::create();
  scene->addChild(holder);
  ParticleSystem* kept = make(map);
  ParticleSystem* removed = make(map);
  removed->setAutoRemoveOnFinish(true);
  holder->addChild(kept);
  holder->addChild(removed);
  for (int i = 0; i < 20; ++i) drawFrame();
  EXPECT_EQ(holder->getChildrenCount(), 2u);
  for (int i = 0; i < 60; ++i) drawFrame();
  ASSERT_EQ(holder->getChildrenCount(), 1u);
  EXPECT_EQ(holder->getChildren()[0], kept);
}

// One particle that sits still: where it shows after the emitter or its parent moves.
TEST_F(Particles, FreeParticlesStayInTheWorldRelativeFollowTheParentGroupedFollowTheEmitter) {
  using Type = ParticleSystem::PositionType;
  struct Case {
    Type type;
    Vec2 afterParentMove, afterEmitterMove;  // where the particle is seen
  };
  const Case cases[] = {
      {Type::FREE, Vec2(100, 100), Vec2(100, 100)},
      {Type::RELATIVE, Vec2(300, 100), Vec2(300, 100)},
      {Type::GROUPED, Vec2(300, 100), Vec2(300, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Node* parent = Node::create();
    scene->addChild(parent);
    ValueMap map = stillParticles();
    map["maxParticles"] = 1;
    ParticleSystem* s = make(map);
    s->setPositionType(c.type);
    // The particle appears within the first frames, while the emitter is still at (100, 100). As
    // maxParticles is 1 and it lives 2 s, no second one can appear at a later position and confuse
    // the pixels.
    s->setEmissionRate(60);
    s->setPosition(100, 100);
    parent->addChild(s);
    drawFrame();
    drawFrame();
    ASSERT_EQ(s->getParticleCount(), 1);
    EXPECT_COLOR_NEAR(pixel(100, 100), Color4B(255, 255, 255, 255), 0);

    parent->setPosition(200, 0);
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(c.afterParentMove.x, c.afterParentMove.y), Color4B::WHITE, 0);
    EXPECT_EQ(test::colorDistance(pixel(200, 200), Color4B(0, 0, 0, 255)), 0);

    s->setPosition(100, 300);
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(c.afterEmitterMove.x, c.afterEmitterMove.y), Color4B::WHITE, 0);
    // Takes the whole group away, so its particle can't colour the pixels read for the next type.
    parent->removeFromParent();
    drawFrame();
  }
}

TEST_F(Particles, ColourAndAlphaBlendOverPremultipliedTextures) {
  struct Case {
    int src, dst;
    Color4F start;
    Color4B expected;  // over a grey background (128)
  };
  // In the first two rows half the grey stays, 128 * 0.5 = 64, and green adds about 127 to reach
  // 191; both must multiply the colour by its alpha just once. The third keeps all the grey: 128 +
  // 127 = 255 in green.
  const Case cases[] = {
      {770, 771, Color4F(0, 1, 0, 0.5f), Color4B(64, 191, 64, 255)},
      {1, 771, Color4F(0, 1, 0, 0.5f), Color4B(64, 191, 64, 255)},
      {770, 1, Color4F(0, 1, 0, 0.5f), Color4B(128, 255, 128, 255)},  // additive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.src << " " << c.dst);
    scene->removeAllChildren();
    scene->addChild(LayerColor::create(Color4B(128, 128, 128, 255)));
    ValueMap map = stillParticles();
    map["blendFuncSource"] = c.src;
    map["blendFuncDestination"] = c.dst;
    map["startColorRed"] = map["finishColorRed"] = c.start.r;
    map["startColorGreen"] = map["finishColorGreen"] = c.start.g;
    map["startColorBlue"] = map["finishColorBlue"] = c.start.b;
    map["startColorAlpha"] = map["finishColorAlpha"] = c.start.a;
    ParticleSystem* s = make(map);
    s->setPosition(50, 50);
    scene->addChild(s);
    // Enough frames for the first particle, due at 0.1 s, but not for a second at 0.2 s, which
    // would blend over the same pixel again.
    for (int i = 0; i < 8; ++i) drawFrame();
    EXPECT_COLOR_NEAR(pixel(50, 50), c.expected, 2);
  }
}

TEST_F(Particles, AnEmbeddedTextureIsUsedWhenTheFileIsMissing) {
  writePicture("red.png", Color4B(255, 0, 0, 255));
  ValueMap map = stillParticles();
  map["textureFileName"] = "not_here.png";
  map["textureImageData"] = gzipBase64(readAll(dir / "red.png"));
  ParticleSystem* s = make(map);
  ASSERT_NE(s, nullptr);
  s->setPosition(60, 60);
  scene->addChild(s);
  for (int i = 0; i < 8; ++i) drawFrame();
  EXPECT_COLOR_NEAR(pixel(60, 60), Color4B(255, 0, 0, 255), 1);
}

TEST_F(Particles, BadFilesFailAndNameTheFile) {
  std::string good = Plist::toString(Value(stillParticles()));
  ValueMap noTexture = stillParticles();
  noTexture["textureFileName"] = "absent.png";
  // Built on the map whose picture file is absent, so loading has to turn to the embedded data and
  // fail there.
  ValueMap damagedData = noTexture;
  damagedData["textureImageData"] = "H4sIAAAAAAAA/////";
  ValueMap empty = stillParticles();
  empty["maxParticles"] = 0;
  struct Case {
    const char* name;
    std::string contents;
  };
  const Case cases[] = {
      {"truncated.plist", good.substr(0, good.size() / 2)},
      {"garbage.plist", "this is not a plist"},
      {"notexture.plist", Plist::toString(Value(noTexture))},
      {"damaged.plist", Plist::toString(Value(damagedData))},
      {"none.plist", Plist::toString(Value(empty))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string&, const std::string& m) { lines.push_back(m); });
    EXPECT_EQ(ParticleSystem::create(dir.write(c.name, c.contents)), nullptr);
    // The sink holds a reference to lines, which dies at the end of this pass, so it must be
    // removed first. The check above is an EXPECT so that a failure still reaches this line.
    setLogSink({});
    bool named = false;
    for (const auto& l : lines) named = named || l.find(c.name) != std::string::npos;
    EXPECT_TRUE(named);
  }
  EXPECT_EQ(ParticleSystem::create("particles/missing.plist"), nullptr);
}

TEST_F(Particles, TheGamesParticleFilesLoad) {
  const char* assets = std::getenv("FENNORY_ASSETS");
  if (!assets || !FileUtils::instance().isDirectoryExist(std::string(assets) + "/particles")) {
    FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
  }
  FileUtils::instance().addSearchPath(assets, true);
  int loaded = 0;
  for (const std::string& name : FileUtils::instance().listFiles("particles")) {
    // The length test comes first because size() - 6 would wrap round for a shorter name and make
    // substr throw.
    if (name.size() < 6 || name.substr(name.size() - 6) != ".plist") continue;
    SCOPED_TRACE(name);
    ParticleSystem* s = ParticleSystem::create("particles/" + name);
    ASSERT_NE(s, nullptr);
    run(s, 30);
    EXPECT_GT(s->getParticleCount(), 0);
    ++loaded;
  }
  // Without this an empty folder, or one with no plists, would pass.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace fe
