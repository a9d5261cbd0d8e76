/*
 * Draws a small square glTF model and checks its pixels, its animations, rays against its box, the
 * camera's projection, and the refusal of malformed files. The models are texts written to a
 * temporary folder and loaded from there, since sprites and animations are created from a path.
 * The fixture gathers the errors logged under the model3d tag, so a test can tell that a null
 * result was also reported. Time advances with drawFrame, so animation tests count frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/model3d/Animate3D.h"
#include "engine/model3d/Camera.h"
#include "engine/model3d/Sprite3D.h"
#include "engine/model3d/TinyModelFiles.h"
#include "engine/render/GL.h"
#include "support/DrawingTest.h"

namespace fe {
namespace {

constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255),
    kBlack(0, 0, 0, 255);

class Model3D : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    setLogSink([this](LogLevel level, const std::string& tag, const std::string& message) {
      // Other levels and tags are left out, so an unrelated message cannot pass for the loader's
      // report.
      if (level == LogLevel::Error && tag == "model3d") errors.push_back(message);
    });
  }
  void TearDown() override {
    // The sink holds this fixture's address and must be gone before the fixture is.
    setLogSink({});
    ModelData::purgeUnused();
    DrawingTest::TearDown();
  }
  // A sprite of the square, 100 x 100 points, centred on (200, 200).
  Sprite3D* placedSquare(const std::string& model) {
    // Null when the model does not load; callers assert on it before use.
    Sprite3D* s = Sprite3D::create(folder.write(name(), model));
    if (!s) return nullptr;
    s->setPosition(200, 200);
    // The model is one unit wide, so its local range 0..1 lands on 150..250 of the scene.
    s->setScale(100);
    scene->addChild(s);
    return s;
  }
  // Each model gets its own file, as models are cached by path.
  std::string name() { return "model" + std::to_string(files++) + ".gltf"; }

  test::TempFolder folder;
  std::vector<std::string> errors;
  // Numbers the file names, model0.gltf, model1.gltf and so on. With a repeated name the cache
  // could answer a malformed model with an earlier good one.
  int files = 0;
};

TEST_F(Model3D, DrawsTheTextureOrTheMaterialColour) {
  Sprite3D* textured = placedSquare(test::squareModel());
  ASSERT_NE(textured, nullptr);
  EXPECT_EQ(textured->getContentSize(), Size(1, 1));
  ASSERT_EQ(textured->getMeshCount(), 1u);
  EXPECT_EQ(textured->getMeshByName("squareMesh"), textured->getMeshByIndex(0));
  drawFrame();
  // The square spans 150..250 and its texture changes from red to blue at the middle, 200; 260 is
  // just outside. Texture colours get a tolerance of 2, while the flat colour and the background
  // must match exactly.
  EXPECT_COLOR_NEAR(pixel(160, 200), kRed, 2);
  EXPECT_COLOR_NEAR(pixel(240, 200), kBlue, 2);
  EXPECT_COLOR_NEAR(pixel(260, 200), kBlack, 0);
  EXPECT_EQ(renderer()->getDrawCalls(), 1u);

  textured->removeFromParent();
  Sprite3D* flat = placedSquare(test::squareModel(false));
  ASSERT_NE(flat, nullptr);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(200, 200), kGreen, 0);
  flat->setOpacity(0);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(200, 200), kBlack, 0);
}

TEST_F(Model3D, DepthTestIsOnlyOnWhileTheModelDraws) {
  Sprite3D* s = placedSquare(test::squareModel(false));
  ASSERT_NE(s, nullptr);
  drawFrame();
  // The depth test is global GL state: left on, it would also apply to whatever is drawn after the
  // model.
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(Model3D, NamedAnimationsMoveTheModelNodes) {
  // The path is kept because the animations are loaded from the same file as the sprite.
  std::string path = folder.write("anim.gltf", test::squareModel());
  Sprite3D* s = Sprite3D::create(path);
  ASSERT_NE(s, nullptr);
  s->setPosition(200, 200);
  s->setScale(100);
  scene->addChild(s);
  Animation3D* slide = Animation3D::create(path, "slide");
  ASSERT_NE(slide, nullptr);
  EXPECT_FLOAT_EQ(slide->getDuration(), 1);
  s->runAction(Animate3D::create(slide));
  // Thirty frames at 60 a second are half of the one-second slide.
  for (int i = 0; i < 30; ++i) drawFrame();
  EXPECT_NEAR(s->getAABB().min.x, 0.5f, 0.02f);  // half way
  // Seventy frames in all, past the sixty the slide lasts: the end position must hold exactly. One
  // local unit is 100 points, hence the move from 150..250 to 250..350.
  for (int i = 0; i < 40; ++i) drawFrame();
  EXPECT_FLOAT_EQ(s->getAABB().min.x, 1);
  // The square now covers 250..350: red on the left of it, blue on the right.
  EXPECT_COLOR_NEAR(pixel(260, 200), kRed, 2);
  EXPECT_COLOR_NEAR(pixel(340, 200), kBlue, 2);
  EXPECT_COLOR_NEAR(pixel(200, 200), kBlack, 0);

  // A step key holds until the next one: still at rest before 0.5 s.
  Animation3D* hop = Animation3D::create(path, "hop");
  ASSERT_NE(hop, nullptr);
  s->runAction(Animate3D::create(hop, 0, 1));
  // Twenty frames are a third of a second, before the key at 0.5 s; the next twenty reach two
  // thirds, after it.
  for (int i = 0; i < 20; ++i) drawFrame();
  EXPECT_FLOAT_EQ(s->getAABB().min.y, 0);
  for (int i = 0; i < 20; ++i) drawFrame();
  EXPECT_FLOAT_EQ(s->getAABB().min.y, 1);

  // A name the file does not have gives null and an error.
  EXPECT_EQ(Animation3D::create(path, "fly"), nullptr);
  EXPECT_FALSE(errors.empty());
}

TEST_F(Model3D, TheBoxAnswersRaysThroughTheDefaultCamera) {
  Sprite3D* s = placedSquare(test::squareModel());
  ASSERT_NE(s, nullptr);
  s->setRotation(45);
  Camera* camera = Camera::getDefaultCamera();
  ASSERT_NE(camera, nullptr);
  Size win = Director::instance()->getWinSize();
  // The box starts from the local bounds and is then transformed, so it turns with the sprite.
  // Turned by 45 degrees it holds points whose x and y distances from the centre add up to at most
  // 70.7: (200, 265) gives 65 and hits, (245, 245) gives 90 and misses.
  OBB box(s->getAABB());
  box.transform(s->getNodeToWorldTransform());
  struct Case {
    Vec2 world;
    bool hits;
  } cases[] = {
      {{200, 200}, true},
      {{200, 265}, true},   // the turned square's top corner is at 200 + 70.7
      {{245, 245}, false},  // inside the unturned square, outside the turned one
      {{400, 200}, false},
  };
  for (const Case& c : cases) {
    // Rays start from view points, whose y runs down from the top, while the cases give y upwards.
    Ray ray = camera->rayThrough(win, Vec2(c.world.x, win.height - c.world.y));
    EXPECT_EQ(ray.intersects(box), c.hits) << c.world.x << "," << c.world.y;
  }
}

TEST_F(Model3D, UnprojectionUndoesProjection) {
  Camera* perspective = Camera::createPerspective(60, 4.f / 3, 1, 100);
  ASSERT_NE(perspective, nullptr);
  perspective->setPosition3D(Vec3(0, 2, 10));
  perspective->lookAt(Vec3(0, 0, 0));
  Camera* flat = Camera::getDefaultCamera();
  ASSERT_NE(flat, nullptr);
  Size viewport(800, 600);
  for (Camera* camera : {perspective, flat}) {
    // The last point lies far to the side of what the perspective camera sees; the round trip must
    // hold off screen too.
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(1.5f, -2, 3), Vec3(300, 100, -50)}) {
      Vec3 screen = camera->project(viewport, p);
      Vec3 back = camera->unproject(viewport, screen);
      // The tolerance grows with the coordinate, as float error does: 0.001 at 0 and about 0.3 at
      // 300.
      EXPECT_NEAR(back.x, p.x, 1e-3f * (1 + std::abs(p.x)));
      EXPECT_NEAR(back.y, p.y, 1e-3f * (1 + std::abs(p.y)));
      EXPECT_NEAR(back.z, p.z, 1e-3f * (1 + std::abs(p.z)));
    }
  }
  // The 2D scene's camera: view points are points with y flipped, depth 0 is the near plane.
  Size win = Director::instance()->getWinSize();
  Vec3 near = flat->unproject(win, Vec3(100, win.height - 50, 0));
  EXPECT_NEAR(near.x, 100, 1e-3);
  EXPECT_NEAR(near.y, 50, 1e-3);
  EXPECT_NEAR(near.z, 1024, 1e-2);
}

TEST_F(Model3D, MalformedModelsLogAndGiveNull) {
  std::string good = test::squareModel();
  // Swaps the first match of a piece of the good model. A piece that is not found fails the test,
  // as the case would otherwise load an undamaged model. It is an EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  struct Case {
    const char* name;
    std::string json;
  };
  // Apart from the first, each case differs from the good model by one replacement, so the refusal
  // can be traced to it. The one with too few vertices shrinks two accessors from 4 to 3 together,
  // so they still agree and only the indices reach too far. A node that is its own child would
  // send an unguarded walk of the tree round for ever.
  const Case cases[] = {
      {"not json", "{\"asset\": "},
      {"index past the vertices",
       replaced(R"("count": 4, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 4,)",
                R"("count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 3,)")},
      {"accessor past its buffer",
       replaced(R"("count": 6, "type": "SCALAR")", R"("count": 600, "type": "SCALAR")")},
      {"unknown accessor", replaced(R"("indices": 2)", R"("indices": 42)")},
      {"unknown buffer view", replaced(R"({"bufferView": 1,)", R"({"bufferView": 9,)")},
      {"lines", replaced(R"("mode": 4)", R"("mode": 1)")},
      {"unknown material", replaced(R"("material": 0)", R"("material": 3)")},
      {"unknown mesh", replaced(R"("mesh": 0)", R"("mesh": 5)")},
      {"child of itself", replaced(R"("mesh": 0})", R"("mesh": 0, "children": [0]})")},
      {"curves between keys",
       replaced(R"("interpolation": "LINEAR")", R"("interpolation": "CUBICSPLINE")")},
      {"wrong component type", replaced(R"("componentType": 5126, "count": 4, "type": "VEC2")",
                                        R"("componentType": 5121, "count": 4, "type": "VEC2")")},
      {"unknown texture picture", replaced(R"({"source": 0})", R"({"source": 7})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that an error from the one before cannot stand in for a missing
    // one.
    errors.clear();
    EXPECT_EQ(Sprite3D::create(folder.write(name(), c.json)), nullptr);
    EXPECT_FALSE(errors.empty());
  }
  errors.clear();
  EXPECT_EQ(Sprite3D::create(folder / "absent.gltf"), nullptr);
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace fe
