/*
 * Reads scenes in the Content/ObjectData format, written by the tests as JSON text, and checks the
 * layer that QMLayerJson::create returns. The texts pass through scene2x() and writeFile(); the
 * reader then builds the node tree and enters the nodes in the layer's registry, which the tests
 * query by key, index or type. The order of the nodes in the file matters twice, for the z orders
 * and for the registry indexes. Pictures, maps and skeleton files have to be on disk before the
 * scene that names them is created.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tiled/TMXTiledMap.h"
#include "engine/timeline/ActionTimeline.h"
#include "widgets/button/QMButton.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJson2x.h"
#include "widgets/json/SceneFiles.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/sprite/QMSpriteImageView.h"

namespace {

class Reader2x : public SceneFiles {
 protected:
  void SetUp() override {
    SceneFiles::SetUp();
    // Unequal sides, so a swapped width and height would show.
    writePicture("pic.png", 24, 12, kRed);
  }
  // Rewrites the same scene.json each time. A refused file gives null, which is not added;
  // otherwise the scene keeps the layer alive across step().
  QMLayerJson* load(const std::string& children, const std::string& more = "") {
    QMLayerJson* layer = QMLayerJson::create(writeFile("scene.json", scene2x(children, more)));
    if (layer) scene->addChild(layer);
    return layer;
  }
};

TEST_F(Reader2x, BuildsWidgetsWithTheFilesValues) {
  QMLayerJson* layer = load(R"(
    {"Name":"pic","ctype":"SpriteObjectData","FileData":{"Type":"Normal","Path":"pic.png"},
     "Position":{"X":100.129,"Y":-0.555},"Scale":{"ScaleX":2,"ScaleY":0.5},
     "RotationSkewX":30.1,"RotationSkewY":30.2,"Alpha":300,"Tag":7,"ActionTag":5},
    {"Name":"box","ctype":"LayerObjectData","Size":{"X":50,"Y":40},"AnchorPoint":{"ScaleX":0.5,"ScaleY":0.5},
     "RotationSkewX":30,"RotationSkewY":31})");
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(dynamic_cast<QMLayerJson2x*>(layer), nullptr);
  EXPECT_EQ(layer->getContentSize(), fe::Size(400, 300));
  QMSprite* pic = dynamic_cast<QMSprite*>(layer->getSubNode("pic"));
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->getParent(), layer);
  EXPECT_EQ(pic->getContentSize(), fe::Size(24, 12));  // the picture's size
  EXPECT_EQ(pic->getAnchorPoint(), fe::Vec2(0, 0));    // absent anchor, also for a sprite
  // Positions are cut to two decimals towards zero: 100.129 gives 100.12 where rounding would give
  // 100.13, and -0.555 gives -0.55.
  EXPECT_FLOAT_EQ(pic->getPositionX(), 100.12f);
  EXPECT_FLOAT_EQ(pic->getPositionY(), -0.55f);
  EXPECT_FLOAT_EQ(pic->getScaleX(), 2);
  EXPECT_FLOAT_EQ(pic->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(pic->getRotationSkewX(), 30.1f);
  EXPECT_FLOAT_EQ(pic->getRotationSkewY(), 30.1f);  // within a quarter degree: one rotation
  // Kept to the low byte, not clamped: 300 becomes 44.
  EXPECT_EQ(pic->getOpacity(), 300 & 0xff);
  EXPECT_EQ(pic->getTag(), 7);
  // Held apart from Tag: animation tracks find their nodes by this number.
  EXPECT_EQ(pic->getAnimationActionTag(), 5);
  QMLayer* box = dynamic_cast<QMLayer*>(layer->getSubNode("box"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getContentSize(), fe::Size(50, 40));
  // Skews one degree apart are beyond that tolerance, so both are kept.
  EXPECT_FLOAT_EQ(box->getRotationSkewX(), 30);
  EXPECT_FLOAT_EQ(box->getRotationSkewY(), 31);
  // The box is placed by its anchor, (0.5, 0.5), not by its lower left corner.
  EXPECT_FALSE(box->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(layer->getSubNodeCount(), 2);  // the root is not registered
}

TEST_F(Reader2x, SpritesNamedUnloadedWaitForTheirPicture) {
  // Written directly because load() does not pass on the list of names to leave unloaded.
  const std::string file = writeFile("scene.json", scene2x(R"(
    {"Name":"shown","ctype":"SpriteObjectData","FileData":{"Type":"Normal","Path":"pic.png"}},
    {"Name":"later","ctype":"SpriteObjectData","FileData":{"Type":"Normal","Path":"pic.png"},
     "AnchorPoint":{"ScaleX":0.25,"ScaleY":1},"FlipX":true})"));
  QMLayerJson* layer = QMLayerJson::create(file, {"later"});
  ASSERT_NE(layer, nullptr);
  scene->addChild(layer);
  auto* shown = layer->getSubSprite("shown");
  auto* later = layer->getSubSprite("later");
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(shown->isSpriteLoaded());
  EXPECT_FALSE(later->isSpriteLoaded());
  // Until it is loaded the sprite does not hold the picture's texture, but it already knows its
  // file, which is what loadSpriteTexture() needs.
  EXPECT_NE(later->getTexture(), shown->getTexture());
  EXPECT_EQ(later->getSpriteFileName(), shown->getSpriteFileName());

  later->loadSpriteTexture(false);
  // The same texture object as the sprite that loaded it at once, not a second copy.
  EXPECT_EQ(later->getTexture(), shown->getTexture());
  EXPECT_EQ(later->getContentSize(), fe::Size(24, 12));
  EXPECT_EQ(later->getAnchorPoint(), fe::Vec2(0.25f, 1));  // the file's look is kept
  EXPECT_TRUE(later->isFlippedX());
}

TEST_F(Reader2x, ChildOrderGivesZOrdersAndUnknownKindsAreLeftOut) {
  QMLayerJson* layer = load(R"(
    {"Name":"a","ctype":"SpriteObjectData"},
    {"Name":"odd","ctype":"NoSuchObjectData","Children":[{"Name":"inside","ctype":"SpriteObjectData"}]},
    {"Name":"gone","ctype":"SpriteObjectData","EditorOnly":true},
    {"Name":"b","ctype":"LayerObjectData","Children":[{"Name":"a","ctype":"SpriteObjectData"}]},
    {"Name":"stub","ctype":"SpriteObjectData","LayoutOnly":true,"Position":{"X":5,"Y":6}})");
  ASSERT_NE(layer, nullptr);
  // Numbers go up in tens, and only nodes that are built take one: odd and gone leave no gap, so b
  // is 20 and stub 30.
  EXPECT_EQ(layer->getSubNode("a")->getLocalZOrder(), 10);
  EXPECT_EQ(layer->getSubNode("b")->getLocalZOrder(), 20);
  EXPECT_EQ(layer->getSubNode("stub")->getLocalZOrder(), 30);
  // A skipped node takes its children with it, even when their own kind is known.
  for (const char* absent : {"odd", "inside", "gone"}) {
    EXPECT_EQ(layer->getSubNode(absent), nullptr) << absent;
  }
  // Of two equal names the first wins; both are registered in reading order.
  EXPECT_EQ(layer->getSubNode("a")->getParent(), layer);
  EXPECT_EQ(layer->getSubNodeIndexByKey("a"), 0);
  // Reading order puts a parent before its children: a, b, the a inside b, then stub, so index 2
  // is the inner one.
  EXPECT_EQ(layer->getSubNodeByIndex(2)->getParent(), layer->getSubNode("b"));
  // A layout-only sprite is a plain node that keeps its name and place.
  fe::Node* stub = layer->getSubNode("stub");
  EXPECT_EQ(dynamic_cast<fe::Sprite*>(stub), nullptr);
  EXPECT_EQ(stub->getName(), "stub");
  EXPECT_EQ(stub->getPosition(), fe::Vec2(5, 6));
  EXPECT_EQ(std::string(layer->getSubKeyByNode(stub)), "stub");
}

TEST_F(Reader2x, RegistryOperations) {
  QMLayerJson* layer = load(R"(
    {"Name":"a","ctype":"SpriteObjectData"},
    {"Name":"a","ctype":"SpriteObjectData"},
    {"Name":"c","ctype":"LayerObjectData"})");
  ASSERT_NE(layer, nullptr);
  fe::Node* first = layer->getSubNode("a");
  fe::Node* second = layer->getSubNodeByIndex(1);
  // Replacing a node by itself must not run the removal, which would take it off the layer.
  layer->replaceSubNode("a", first, true);  // itself: nothing changes
  EXPECT_EQ(layer->getSubNode("a"), first);
  EXPECT_EQ(first->getParent(), layer);

  QMSprite* fresh = QMSprite::create();
  first->setPosition(fe::Vec2(3, 4));
  // The new node takes over parent, name, z order and position from the old one; the caller sets
  // none of them.
  layer->replaceSubNode("a", fresh, true);
  EXPECT_EQ(layer->getSubNode("a"), fresh);
  EXPECT_EQ(fresh->getParent(), layer);
  EXPECT_EQ(fresh->getName(), "a");
  EXPECT_EQ(fresh->getLocalZOrder(), 10);
  EXPECT_EQ(fresh->getPosition(), fe::Vec2(3, 4));

  // The entries were fresh (a), second (a) and c; after this they are second (a) and c. The pool
  // still holds fresh, as no step() has run since create(), so its parent can be read.
  layer->removeSubNode("a", true);  // a key registered twice: the first entry goes
  EXPECT_EQ(layer->getSubNode("a"), second);
  EXPECT_EQ(fresh->getParent(), nullptr);
  EXPECT_EQ(layer->getSubNodeCount(), 2);

  // Points an existing key to another node without adding an entry. second is now listed under
  // both a and c, and addSubNode() below gets index 2.
  layer->setSubNode("c", second);
  EXPECT_EQ(layer->getSubNode("c"), second);
  layer->addSubNode("new", first);
  EXPECT_EQ(layer->getSubNodeIndexByKey("new"), 2);
  EXPECT_EQ(layer->setSubNodeOnClick("nothing", {}, 0, 0, true), nullptr);
  EXPECT_EQ(layer->getSubKeyByNode(fresh), nullptr);
}

// The registry only observes: a freed node looks up as null, and removing a subtree takes the
// entries below it along.
TEST_F(Reader2x, RemovedAndFreedNodesLookUpAsNull) {
  QMLayerJson* layer = load(R"(
    {"Name":"panel","ctype":"LayerObjectData","Children":[
      {"Name":"inner","ctype":"LayerObjectData","Children":[{"Name":"leaf","ctype":"SpriteObjectData"}]}]},
    {"Name":"other","ctype":"SpriteObjectData"})");
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getSubNodeCount(), 4);
  // Drops three entries, panel, inner and leaf, and leaves one of four.
  layer->removeSubNode("panel", true);
  step(2);  // the autorelease pool lets the subtree go
  EXPECT_EQ(layer->getSubNodeCount(), 1);
  for (const char* key : {"panel", "inner", "leaf"}) {
    EXPECT_EQ(layer->getSubNode(key), nullptr) << key;
  }
  EXPECT_NE(layer->getSubNode("other"), nullptr);

  // A node removed behind the registry's back is gone too once freed.
  fe::WeakRef<fe::Node> other(layer->getSubNode("other"));
  // Goes past the registry, which keeps its entry: the key stays at index 0 and only the node
  // reads as null.
  layer->getSubNode("other")->removeFromParent();
  step(2);
  // If something still held the node, the checks below would not be looking at a dead entry.
  ASSERT_FALSE(other);
  EXPECT_EQ(layer->getSubNode("other"), nullptr);
  EXPECT_EQ(layer->getSubNodeByIndex(0), nullptr);
  EXPECT_EQ(layer->getSubKeyByIndex(0), "other");
  layer->removeSubNode("other", true);  // a dead entry: nothing to do
}

TEST_F(Reader2x, BrokenFilesGiveNullWithALogLine) {
  // why only labels a failure; the log is checked just for the file name. The texts fail in turn
  // for having no content, broken syntax, a wrong root and a number where an object belongs.
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"{\"Content\": {", "not valid JSON"},
      {"[1, 2, 3]", "no node tree"},
      {R"({"Content":{"Content":{"ObjectData":7}}})", "no node tree"},
  };
  for (const auto& c : cases) {
    {
      // Cleared for each case, as they share one file name and an older line would pass the check.
      // The block gives up the lock before create(), which logs as well.
      std::lock_guard lock(logMutex);
      log.clear();
    }
    EXPECT_EQ(QMLayerJson::create(writeFile("bad.json", c.text)), nullptr) << c.why;
    EXPECT_TRUE(logged("bad.json")) << c.why;
  }
  EXPECT_EQ(QMLayerJson::create("missing.json"), nullptr);
  EXPECT_TRUE(logged("missing.json"));
}

// A file that nests itself, directly or through another, is read once: the nested node that
// would start it again is left out.
TEST_F(Reader2x, SelfNestingFilesStop) {
  auto nest = [](const char* name, const char* file) {
    return std::string(R"({"Name":")") + name +
           R"(","ctype":"ProjectNodeObjectData","FileData":{"Type":"Normal","Path":")" + file +
           R"("}})";
  };
  // The mark after toB shows that reading goes on once the nested file is done.
  writeFile("a.json",
            scene2x(nest("toB", "b.json") + R"(,{"Name":"mark","ctype":"SpriteObjectData"})"));
  writeFile("b.json", scene2x(nest("toA", "a.json")));
  writeFile("self.json", scene2x(nest("again", "self.json")));

  // Refusing the loop does not refuse the file: the layer comes back without the child, and the
  // log names the file.
  QMLayerJson* self = QMLayerJson::create("self.json");
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->getSubNode("again"), nullptr);
  EXPECT_TRUE(logged("self.json"));

  // a.json opens b.json, whose toA asks for a.json while that is still being read, so the chain
  // ends there: a holds b, and b has no toA.
  QMLayerJson* a = QMLayerJson::create("a.json");
  ASSERT_NE(a, nullptr);
  QMLayerJson* b = a->getSubLayerJson("toB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getJsonFileName(), "b.json");
  EXPECT_EQ(b->getSubNode("toA"), nullptr);
  EXPECT_EQ(a->getSubNode("toA"), nullptr);  // nested registries stay apart
  EXPECT_NE(a->getSubNode("mark"), nullptr);
}

TEST_F(Reader2x, DeepTreesAreCutNotRecursedForEver) {
  std::string deep;
  constexpr int kLevels = 5000;
  // One entry per level, all named n, so the entry count below tells how deep the reader went.
  for (int i = 0; i < kLevels; ++i) deep += R"({"Name":"n","ctype":"LayerObjectData","Children":[)";
  for (int i = 0; i < kLevels; ++i) deep += "]}";
  QMLayerJson* layer = load(deep);
  ASSERT_NE(layer, nullptr);
  EXPECT_GT(layer->getSubNodeCount(), 10);
  // The exact limit is left open: anything from 11 to 199 levels passes. What lies above the cut
  // is kept and the layer is still returned.
  EXPECT_LT(layer->getSubNodeCount(), 200);
  EXPECT_TRUE(logged("cut"));
}

TEST_F(Reader2x, LayersGetTheirBackgroundsAndClipping) {
  QMLayerJson* layer = load(R"(
    {"Name":"bg","ctype":"PanelObjectData","Size":{"X":80,"Y":60},"ClipAble":true,"ComboBoxIndex":1,
     "SingleColor":{"R":10,"G":20,"B":30},"BackColorAlpha":128,
     "FileData":{"Type":"Normal","Path":"pic.png"}})");
  ASSERT_NE(layer, nullptr);
  auto* bg = dynamic_cast<QMLayer*>(layer->getSubNode("bg"));
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->isClipAreaEnabled());
  // The clip area starts at the layer's own origin and covers its 80 x 60.
  EXPECT_EQ(bg->getClipArea(), fe::Rect(0, 0, 80, 60));
  ASSERT_TRUE(bg->hasProtectedNode());
  int backgrounds = 0;
  // Backgrounds sit in the protected node, outside the ordinary children, so code that walks the
  // children does not meet them. Each is centred: half of 80 x 60 is (40, 30).
  for (fe::Node* n : bg->getProtectedNode()->getChildren()) {
    EXPECT_EQ(n->getTag(), QMLayerJson2x::kBackgroundTag);
    EXPECT_EQ(n->getPosition(), fe::Vec2(40, 30));
    ++backgrounds;
  }
  // The file asks for both a colour and a picture.
  EXPECT_EQ(backgrounds, 2);
  EXPECT_EQ(bg->getChildrenCount(), 0u);
}

TEST_F(Reader2x, ButtonsAndLabels) {
  // diff needs a second picture: the click effect is on when the normal and pressed pictures are
  // the same file and off when they differ, as the picture change then shows the press.
  writePicture("pic_s.png", 24, 12, kGreen);
  QMLayerJson* layer = load(R"(
    {"Name":"same","ctype":"ButtonObjectData","NormalFileData":{"Path":"pic.png"},"PressedFileData":{"Path":"pic.png"}},
    {"Name":"diff","ctype":"ButtonObjectData","NormalFileData":{"Path":"pic.png"},"PressedFileData":{"Path":"pic_s.png"},
     "DisplayState":false},
    {"Name":"centre","ctype":"TextObjectData","LabelText":"hi","CColor":{"R":10,"G":20,"B":30},
     "HorizontalAlignmentType":"HT_Center"},
    {"Name":"left","ctype":"TextObjectData","HorizontalAlignmentType":"HT_Left","VerticalAlignmentType":"VT_Top"},
    {"Name":"plain","ctype":"TextObjectData"})");
  ASSERT_NE(layer, nullptr);
  auto* same = dynamic_cast<QMButton*>(layer->getSubNode("same"));
  auto* diff = dynamic_cast<QMButton*>(layer->getSubNode("diff"));
  ASSERT_TRUE(same && diff);
  EXPECT_TRUE(same->getClickEffect());
  EXPECT_FALSE(diff->getClickEffect());
  EXPECT_FALSE(diff->isEnabled());
  EXPECT_EQ(diff->getContentSize(), fe::Size(24, 12));
  auto* centre = dynamic_cast<fe::Label*>(layer->getSubNode("centre"));
  auto* left = dynamic_cast<fe::Label*>(layer->getSubNode("left"));
  auto* plain = dynamic_cast<fe::Label*>(layer->getSubNode("plain"));
  ASSERT_TRUE(centre && left && plain);
  EXPECT_EQ(centre->getString(), "hi");
  EXPECT_EQ(centre->getColor(), fe::Color3B::WHITE);  // CColor is the text's colour only
  EXPECT_EQ(centre->getTextColor(), fe::Color4B(10, 20, 30, 255));
  EXPECT_EQ(centre->getHorizontalAlignment(), fe::TextHAlignment::CENTER);
  // Three outcomes: no entry gives LEFT, HT_Center gives CENTER, and HT_Left gives RIGHT.
  // Vertically, no entry gives TOP and VT_Top gives BOTTOM.
  EXPECT_EQ(left->getHorizontalAlignment(), fe::TextHAlignment::RIGHT);  // only HT_Center centres
  EXPECT_EQ(left->getVerticalAlignment(), fe::TextVAlignment::BOTTOM);
  EXPECT_EQ(plain->getHorizontalAlignment(), fe::TextHAlignment::LEFT);
  EXPECT_EQ(plain->getVerticalAlignment(), fe::TextVAlignment::TOP);
}

// A 3 x 2 map of 8 x 8 tiles from one 16 x 16 tile set.
constexpr const char* kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="3" height="2" tilewidth="8" tileheight="8">
<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4" columns="2">
<image source="tiles.png" width="16" height="16"/></tileset>
<layer id="1" name="ground" width="3" height="2"><data encoding="csv">1,2,0,3,4,2</data></layer>
</map>)";

TEST_F(Reader2x, TiledMapsComeFromTheirFileAndBadOnesAreLeftOut) {
  // The map file names this picture as its tile set, so it has to be there first.
  writePicture("tiles.png", 16, 16, kBlue);
  writeFile("map.tmx", kMap);
  writeFile("broken.tmx", "<map");
  QMLayerJson* layer = load(R"(
    {"Name":"map","ctype":"GameMapObjectData","FileData":{"Path":"map.tmx"},"Position":{"X":5,"Y":6},
     "Children":[{"Name":"onMap","ctype":"SpriteObjectData","FileData":{"Path":"pic.png"}}]},
    {"Name":"broken","ctype":"GameMapObjectData","FileData":{"Path":"broken.tmx"},
     "Children":[{"Name":"lost","ctype":"SpriteObjectData"}]},
    {"Name":"missing","ctype":"GameMapObjectData"},
    {"Name":"after","ctype":"SpriteObjectData","FileData":{"Path":"pic.png"}})");
  ASSERT_NE(layer, nullptr);
  fe::TMXTiledMap* map = layer->getSubTMXTiledMap("map");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getParent(), layer);
  EXPECT_EQ(map->getMapSize(), fe::Size(3, 2));
  // Map size times tile size: 3 x 8 by 2 x 8.
  EXPECT_EQ(map->getContentSize(), fe::Size(24, 16));
  EXPECT_NE(map->getLayer("ground"), nullptr);
  EXPECT_EQ(map->getPosition(), fe::Vec2(5, 6));
  // Nodes below a map hang on the map itself, yet are registered with the layer.
  EXPECT_EQ(layer->getSubSprite("onMap")->getParent(), map);
  // lost has a known kind but goes with its broken parent; missing names no file.
  for (const char* gone : {"broken", "lost", "missing"})
    EXPECT_EQ(layer->getSubNode(gone), nullptr) << gone;
  EXPECT_EQ(layer->getSubNode("after")->getLocalZOrder(), 20);  // the left-out maps take no number
  EXPECT_TRUE(logged("broken.tmx"));
}

TEST_F(Reader2x, TypedGettersAnswerOnlyForTheirType) {
  QMLayerJson* layer = load(R"(
    {"Name":"sprite","ctype":"SpriteObjectData","FileData":{"Path":"pic.png"}},
    {"Name":"image","ctype":"ImageViewObjectData","FileData":{"Path":"pic.png"}},
    {"Name":"button","ctype":"ButtonObjectData","NormalFileData":{"Path":"pic.png"}},
    {"Name":"layer","ctype":"PanelObjectData"},
    {"Name":"label","ctype":"TextObjectData"},
    {"Name":"scroll","ctype":"ScrollViewObjectData","Size":{"X":50,"Y":50}})");
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(layer->getSubSprite("sprite"), nullptr);
  EXPECT_NE(layer->getSubSprite("image"), nullptr);  // an image view is a sprite too
  EXPECT_NE(layer->getSubImageView("image"), nullptr);
  EXPECT_EQ(layer->getSubImageView("sprite"), nullptr);
  EXPECT_NE(layer->getSubButton("button"), nullptr);
  EXPECT_EQ(layer->getSubButton("sprite"), nullptr);
  EXPECT_NE(layer->getSubLayer("layer"), nullptr);
  // Inheritance counts: a scroller answers as a layer too, but a plain layer is no scroller.
  EXPECT_NE(layer->getSubLayer("scroll"), nullptr);
  EXPECT_NE(layer->getSubScrollLayer("scroll"), nullptr);
  EXPECT_EQ(layer->getSubScrollLayer("layer"), nullptr);
  EXPECT_NE(layer->getSubLabel("label"), nullptr);
  EXPECT_EQ(layer->getSubLabel("sprite"), nullptr);
  EXPECT_EQ(layer->getSubSkeleton("sprite"), nullptr);
  EXPECT_EQ(layer->getSubParticle("label"), nullptr);
  EXPECT_EQ(layer->getSubTMXTiledMap("layer"), nullptr);
  // Keys that are not registered give null, just as a wrong type does, so a null alone does not
  // tell a caller which of the two it was.
  for (const char* unknown : {"", "nobody"}) {
    EXPECT_EQ(layer->getSubSprite(unknown), nullptr);
    EXPECT_EQ(layer->getSubLabel(unknown), nullptr);
  }
}

// A rig with a second skin and two animations, its atlas beside it.
constexpr const char* kRig = R"({"bones":[{"name":"root"}],
  "slots":[{"name":"body","bone":"root","attachment":"body"}],
  "skins":{"default":{"body":{"body":{"width":10,"height":10}}},"blue":{"body":{"body":{"width":10,"height":10}}}},
  "animations":{"idle":{},"wag":{}}})";
// The blank first line opens a page; then come the picture, its 4 x 4 size and the region body
// that the rig's attachment looks up.
constexpr const char* kRigAtlas = "\nrig.png\nsize: 4, 4\nbody\n  xy: 0, 0\n  size: 2, 2\n";

TEST_F(Reader2x, ScrollersAndSkeletonsReadTheirFileOptions) {
  writePicture("rig.png", 4, 4, kRed);
  writeFile("rig.json", kRig);
  // The scene names only rig.json, so rig.atlas must share its base name and folder.
  writeFile("rig.atlas", kRigAtlas);
  QMLayerJson* layer = load(R"(
    {"Name":"across","ctype":"ScrollViewObjectData","Size":{"X":100,"Y":50}},
    {"Name":"down","ctype":"ScrollViewObjectData","ScrollDirectionType":"Vertical","Size":{"X":100,"Y":50}},
    {"Name":"list","ctype":"ListViewObjectData","ScrollDirectionType":"Vertical","DirectionType":"Horizontal"},
    {"Name":"pages","ctype":"PageViewObjectData","DirectionType":"Vertical"},
    {"Name":"dog","ctype":"ZQSpineObjectData","JsonFile":{"Path":"rig.json"},"Skin":"blue","Animation":"wag","Loop":false},
    {"Name":"still","ctype":"ZQSpineObjectData","JsonFile":{"Path":"rig.json"},"Animation":"wag","AutoPlay":false},
    {"Name":"looping","ctype":"ZQSpineObjectData","JsonFile":{"Path":"rig.json"},"Animation":"idle"},
    {"Name":"editor","ctype":"ZQSpineObjectData","JsonFile":{"Path":"rig.json"},"EditorOnly":true})");
  ASSERT_NE(layer, nullptr);
  // across gives no direction and comes out horizontal. down is turned by ScrollDirectionType,
  // while list has both entries and follows DirectionType.
  struct Scroller {
    const char* name;
    bool horizontal, pages;
  } scrollers[] = {
      {"across", true, false},
      {"down", false, false},
      {"list", true, false},  // a list reads DirectionType
      {"pages", false, true},
  };
  for (const Scroller& c : scrollers) {
    QMScrollLayer* scroller = layer->getSubScrollLayer(c.name);
    ASSERT_NE(scroller, nullptr) << c.name;
    EXPECT_EQ(dynamic_cast<QMHScrollLayer*>(scroller) != nullptr, c.horizontal) << c.name;
    EXPECT_EQ(dynamic_cast<QMVScrollLayer*>(scroller) != nullptr, !c.horizontal) << c.name;
    EXPECT_EQ(scroller->isPageMode(), c.pages) << c.name;
  }
  EXPECT_EQ(layer->getSubScrollLayer("across")->getContentSize(), fe::Size(100, 50));

  QMSkeletonAnimation* dog = layer->getSubSkeleton("dog");
  QMSkeletonAnimation* still = layer->getSubSkeleton("still");
  QMSkeletonAnimation* looping = layer->getSubSkeleton("looping");
  ASSERT_TRUE(dog && still && looping);
  ASSERT_NE(dog->skeleton().skin(), nullptr);
  EXPECT_EQ(dog->skeleton().skin()->name(), "blue");
  // dog has no AutoPlay entry and plays, so playing is the default; still turns it off and its
  // track 0 stays empty.
  ASSERT_NE(dog->getCurrent(0), nullptr);
  EXPECT_EQ(dog->getCurrent(0)->animation().name(), "wag");
  EXPECT_FALSE(dog->getCurrent(0)->loop);
  EXPECT_EQ(still->getCurrent(0), nullptr);  // no autoplay
  ASSERT_NE(looping->getCurrent(0), nullptr);
  EXPECT_TRUE(looping->getCurrent(0)->loop);  // loops unless told not to
  EXPECT_EQ(layer->getSubNode("editor"), nullptr);
}

}  // namespace
