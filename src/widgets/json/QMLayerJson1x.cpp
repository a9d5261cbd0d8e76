/*
 * Turns the parsed tree of a 1.x scene file into live nodes and replayable engine actions.
 * `initFromJson` loads the sprite sheets first, since they decide how pictures are looked up, then
 * walks the widget tree and finally reads the animations, which find their nodes by name in the
 * registry that the walk filled. In the walk, `readJsonNode` applies a widget's options, then
 * creates, fills and attaches its children through `createAndReadJsonNode`, which calls it back
 * one level deeper. The finished actions are kept as templates per animation name, and the play
 * and stop methods work on these records alone.
 */
#include "widgets/json/QMLayerJson1x.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "widgets/button/QMButton.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsFiles.h"

using QMJson::Item;

namespace {

constexpr const char* kTag = "QMUtils";

// Reads a colour or opacity channel and clamps it before narrowing: 300 gives 255 and -5 gives 0,
// where a bare cast would wrap 300 round to 44.
uint8_t byte(const Item* options, const char* name, int fallback) {
  int v = QMJson::getInt(options, name, fallback);
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// The older format numbers alignments 0 left (top), 1 centre, 2 right (bottom).
fe::TextHAlignment hAlignment(int value) {
  // 1 and numbers outside the format both end up centred.
  return value == 0   ? fe::TextHAlignment::LEFT
         : value == 2 ? fe::TextHAlignment::RIGHT
                      : fe::TextHAlignment::CENTER;
}

fe::TextVAlignment vAlignment(int value) {
  return value == 0   ? fe::TextVAlignment::TOP
         : value == 2 ? fe::TextVAlignment::BOTTOM
                      : fe::TextVAlignment::CENTER;
}

// The easings of the older format, by its own numbering.
fe::TweenType tweenOf1x(int tweenType) {
  using T = fe::TweenType;
  // The position in the table is the file's number, so the order of the entries must not change: 5
  // gives QuadOut, 27 gives BounceInOut.
  static constexpr T kTable[] = {
      T::Linear,     T::SineIn,   T::SineOut,   T::SineInOut,   T::QuadIn,    T::QuadOut,
      T::QuadInOut,  T::CubicIn,  T::CubicOut,  T::CubicInOut,  T::QuartIn,   T::QuartOut,
      T::QuartInOut, T::QuintIn,  T::QuintOut,  T::QuintInOut,  T::ExpoIn,    T::ExpoOut,
      T::ExpoInOut,  T::CircIn,   T::CircOut,   T::CircInOut,   T::ElasticIn, T::BackOut,
      T::BackInOut,  T::BounceIn, T::BounceOut, T::BounceInOut,
  };
  // 0 is Linear anyway; negative numbers and those past the end, such as 28, fall back to it too
  // instead of reading outside the table.
  if (tweenType < 1 || tweenType >= static_cast<int>(std::size(kTable))) return T::Linear;
  return kTable[tweenType];
}

}  // namespace

// --- Animations ---

void QMJsonAnimation::playAnimation(bool stopOthers) {
  // `nodes` and `actions` run in parallel, so one index serves both. The nodes are held weakly,
  // and one freed since loading is passed over while the others still play.
  for (size_t i = 0; i < nodes.size(); ++i) {
    fe::Node* node = nodes[i].get();
    if (!node) continue;
    if (stopOthers) {
      node->stopAllActions();
    } else {
      // Without this stop, playing again would leave the earlier run active beside the new one,
      // both driving the same properties. Actions are told apart by tag alone, so another action
      // on the node with the same tag is hit as well.
      node->stopActionByTag(actions[i]->getTag());
    }
    // A clone runs and the stored action stays untouched as the template for the next play. The
    // tag is set on the running clone because stopping and the playing check search the node by
    // it.
    node->runAction(actions[i]->clone())->setTag(actions[i]->getTag());
  }
}

void QMJsonAnimation::stopAnimation() {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (fe::Node* node = nodes[i].get()) node->stopActionByTag(actions[i]->getTag());
  }
}

// True as long as one surviving node still runs an action with its tag; a record without live
// nodes is never playing.
bool QMJsonAnimation::isAnimationPlaying() const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    fe::Node* node = nodes[i].get();
    if (node && node->getActionByTag(actions[i]->getTag())) return true;
  }
  return false;
}

// --- Layer ---

QMLayerJson1x* QMLayerJson1x::create(const std::string& file) {
  auto* layer = new QMLayerJson1x();
  if (!layer->initFromJsonFile(file)) {
    // Deleted directly because the layer has not yet been handed to the autorelease pool; that
    // happens once loading has succeeded.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// An image reference is an object of its own inside the options. When it is absent the result is
// an empty string, which the readers below take as "no picture".
std::string QMLayerJson1x::getJsonOptionsPath(const Item* options, const char* key) {
  return QMJson::getString(QMJson::child(options, key), "path", "");
}

// Can run again on the same layer: the base call drops the old children and registry entries, and
// the old animations go with them. When the widget tree is missing it returns false with the layer
// already emptied.
bool QMLayerJson1x::initFromJson(const Item* tree, const std::string& file) {
  if (!QMLayer::init()) return false;
  QMLayerJson::initFromJson(tree, file);
  animations_.clear();
  const Item* widgetTree = QMJson::child(tree, "widgetTree");
  if (!widgetTree || !widgetTree->IsObject()) {
    FE_LOGW(kTag, "%s: %s", "scene file has no widget tree", file.c_str());
    return false;
  }
  const Item* textures = QMJson::child(tree, "textures");
  const Item* pngs = QMJson::child(tree, "texturesPng");
  int count = QMJson::arraySize(tree, "textures");
  // Sheets count as loaded when both lists have the same non-zero length. Two plists with one png
  // give false, and pictures are then read as files. The equal lengths also let the loop below use
  // one index for both lists.
  sheetsLoaded_ = count > 0 && count == QMJson::arraySize(tree, "texturesPng");
  if (sheetsLoaded_) {
    std::string folder = QMUtils::getFilePath(file.c_str());
    for (int i = 0; i < count; ++i) {
      const Item* plist = QMJson::itemAt(textures, i);
      const Item* png = QMJson::itemAt(pngs, i);
      if (!plist->IsString() || !png->IsString()) continue;
      // Sheet paths are relative to the scene file's folder, whereas the picture paths in the
      // widget options are passed on as they stand.
      fe::Texture2D* texture = fe::TextureCache::instance().addImage(folder + png->GetString());
      fe::SpriteFrameCache::instance().addSpriteFramesWithFile(folder + plist->GetString(),
                                                               texture);
    }
  }
  // The layer itself plays the root widget, so no node is created for it. Animations must wait
  // until this returns: they need the registered names, and also the parents' final sizes and
  // anchors for their key positions.
  readJsonNode(widgetTree, this, 0);
  readAllJsonAnimation(QMJson::child(tree, "animation"));
  return true;
}

// Fills `node` from the widget, then adds its children. The result can be a different node from
// the one passed in, because some kinds are created while their options are read; null means the
// widget is left out along with its whole subtree.
fe::Node* QMLayerJson1x::readJsonNode(const Item* widget, fe::Node* node, int depth) {
  int kind = getJsonNodeType(widget);
  node = readJsonNodeOptions(widget, node, kind);
  if (!node) return nullptr;
  const Item* children = QMJson::child(widget, "children");
  // Limits the recursion: a widget at the maximum depth is still built, but its children are
  // dropped with a log line.
  if (QMJson::itemAt(children, 0) && depth >= QMJson::kMaxTreeDepth) {
    FE_LOGW(kTag, "%s: %s %d", getJsonFileName().c_str(), "widget tree cut at depth", depth);
    children = nullptr;
  }
  // Positions in the file are relative to the parent's anchor point.
  fe::Size size = node->getContentSize();
  // Taken after the options are read, when size and anchor are final. For a 200 x 100 parent
  // anchored at 0.5, 0.5 the shift is (100, 50), so a child at (-30, 10) in the file lands at (70,
  // 60).
  fe::Vec2 shift(size.width * node->getAnchorPoint().x, size.height * node->getAnchorPoint().y);
  for (int i = 0; const Item* c = QMJson::itemAt(children, i); ++i) {
    fe::Node* child = createAndReadJsonNode(c, depth + 1);
    if (!child) continue;
    node->addChild(child, child->getLocalZOrder());
    child->setPosition(child->getPosition() + shift);
    // The options reader saved the position before the shift, so it has to be saved again here.
    if (QMBase* w = QMBase::convertToQMBase(child)) w->saveCurrentPosition();
    // A scroller takes over its items only now, when its own subtree has been read and its items
    // stand at their final positions.
    if (auto* scroller = dynamic_cast<QMScrollLayer*>(child)) {
      scroller->initWithSubNodes(scroller->isClipAreaEnabled());
    }
  }
  // Direction 1 is vertical. This runs after the loop, once the items have been shifted, and
  // before the parent's loop initialises the list as a scroller.
  if (kind == kJsonListView &&
      QMJson::getInt(QMJson::child(widget, "options"), "direction", 2) == 1) {
    hangItemsFromTop(node);
  }
  return node;
}

// Builds one child with its subtree, or returns null so that the parent skips it and carries on
// with the next.
fe::Node* QMLayerJson1x::createAndReadJsonNode(const Item* widget, int depth) {
  int kind = getJsonNodeType(widget);
  if (kind == kJsonUnknown) return nullptr;
  std::string name = QMJson::getString(QMJson::child(widget, "options"), "name");
  fe::Node* node = nullptr;
  // These four kinds need values from their options to be created: the skeleton its file pair, the
  // others their direction. They go on as null, and `readJsonNodeOptions` creates them.
  if (kind != kJsonSkeleton && kind != kJsonScrollView && kind != kJsonListView &&
      kind != kJsonPageView) {
    node = createJsonNodeByType(name, kind, "", "", false);
    if (!node) return nullptr;
  }
  node = readJsonNode(widget, node, depth);
  if (node) readJsonNodeCompleted(name, node);
  return node;
}

// Applies the options in two stages: the switch handles what belongs to the kind and may create
// the node, then the shared tail sets z-order, transform, tag and visibility and registers the
// node. Registration happens before the children are read, so with repeated names a parent comes
// ahead of its descendants in look-ups.
fe::Node* QMLayerJson1x::readJsonNodeOptions(const Item* widget, fe::Node* node, int kind) {
  const Item* o = QMJson::child(widget, "options");
  std::string name = QMJson::getString(o, "name");
  bool ignoreSize = QMJson::getBool(o, "ignoreSize", true);
  fe::Size size(QMJson::getFloat(o, "width", 0), QMJson::getFloat(o, "height", 0));
  // Whatever kind the root widget claims, the layer takes just a size and an optional clip area
  // from it.
  if (node == this) kind = kJsonLayer;
  switch (kind) {
    case kJsonSprite:
    case kJsonButton: {
      auto* sprite = dynamic_cast<fe::Sprite*>(node);
      std::string picture =
          getJsonOptionsPath(o, kind == kJsonSprite ? "fileNameData" : "normalData");
      if (sprite && !picture.empty()) {
        // With sheets loaded the path is a frame name in the sprite frame cache; otherwise it is a
        // picture file.
        if (sheetsLoaded_) {
          sprite->initWithSpriteFrameName(picture);
        } else if (auto* widget = dynamic_cast<QMSprite*>(sprite)) {
          widget->initWithFile(picture, true);
        } else {
          sprite->initWithFile(picture);
        }
      }
      node->setColor(
          fe::Color3B(byte(o, "colorR", 255), byte(o, "colorG", 255), byte(o, "colorB", 255)));
      node->setOpacity(byte(o, "opacity", 255));
      if (sprite) {
        sprite->setFlippedX(QMJson::getBool(o, "flipX", false));
        sprite->setFlippedY(QMJson::getBool(o, "flipY", false));
      }
      if (auto* button = dynamic_cast<QMButton*>(node)) {
        button->setNormalFileName(picture);
        std::string pressed = getJsonOptionsPath(o, "pressedData");
        std::string disabled = getJsonOptionsPath(o, "disabledData");
        // A button with a pressed picture shows its press that way, so the move effect is switched
        // off.
        if (!pressed.empty()) {
          button->setSelectedFileName(pressed);
          button->noClickMoveEffect();
        }
        if (!disabled.empty()) button->setDisabledFileName(disabled);
        if (QMJson::child(o, "text") && QMJson::child(o, "fontName")) {
          button->setTitle(QMJson::getString(o, "text").c_str(), QMJson::getString(o, "fontName"),
                           QMJson::getFloat(o, "fontSize", 20.0f),
                           fe::Color3B(byte(o, "textColorR", 255), byte(o, "textColorG", 255),
                                       byte(o, "textColorB", 255)));
        }
      }
      // The size from the file goes in after picture and title, so that it has the last word
      // unless the widget asks to ignore it.
      if (!ignoreSize) node->setContentSize(size);
      break;
    }
    case kJsonLayer:
      node->setContentSize(size);
      if (QMJson::getBool(o, "clipAble", false)) {
        if (auto* layer = dynamic_cast<QMLayer*>(node)) {
          layer->setClipArea(fe::Rect(0, 0, size.width, size.height), false);
        }
      }
      break;
    case kJsonScrollView:
    case kJsonListView:
    case kJsonPageView:
      // Anything but direction 1 counts as horizontal, including a missing value, which reads as
      // 2.
      node = createJsonNodeByType(name, kind, "", "", QMJson::getInt(o, "direction", 2) != 1);
      if (!node) return nullptr;
      node->setContentSize(size);
      if (QMJson::getBool(o, "editorClipAble", false)) {
        if (auto* layer = dynamic_cast<QMLayer*>(node)) layer->setClipArea(fe::Rect(), false);
      }
      if (auto* scroller = dynamic_cast<QMScrollLayer*>(node)) {
        scroller->setPageMode(kind == kJsonPageView);
      }
      break;
    case kJsonSkeleton: {
      std::string custom = QMJson::getString(o, "customProperty");
      // The custom property is a string that itself holds JSON, so it needs a parse of its own.
      // Invalid text, or a missing JsonFile or AtlasFile, leaves the skeleton out.
      auto props = QMJson::parse(custom.data(), custom.size());
      if (!props || !QMJson::child(props.get(), "JsonFile") ||
          !QMJson::child(props.get(), "AtlasFile")) {
        FE_LOGW(kTag, "%s: %s", name.c_str(), "skeleton without its file pair, left out");
        return nullptr;
      }
      node = createJsonNodeByType(name, kind, QMJson::getString(props.get(), "JsonFile"),
                                  QMJson::getString(props.get(), "AtlasFile"), false);
      if (!node) return nullptr;
      if (auto* skeleton = dynamic_cast<QMSkeletonAnimation*>(node)) {
        std::string skin = QMJson::getString(props.get(), "Skin");
        if (!skin.empty()) skeleton->setSkin(skin);
        std::string animation = QMJson::getString(props.get(), "Animation");
        if (!animation.empty()) {
          skeleton->playAnimation(animation, QMJson::getBool(props.get(), "AniLoop", false), 0);
        }
        // For a skeleton the size in the file sets the touch area, not the content size.
        if (!ignoreSize) skeleton->setTouchAbleSize(size);
      }
      break;
    }
    case kJsonLabel: {
      auto* label = dynamic_cast<fe::Label*>(node);
      if (!label) break;
      float areaWidth = QMJson::getFloat(o, "areaWidth", 0);
      float areaHeight = QMJson::getFloat(o, "areaHeight", 0);
      // Both sides must be non-zero, otherwise the label's dimensions stay as they are. Fractions
      // are cut off: 120.7 becomes 120.
      if (areaWidth != 0 && areaHeight != 0) {
        label->setDimensions(static_cast<float>(static_cast<int>(areaWidth)),
                             static_cast<float>(static_cast<int>(areaHeight)));
      }
      label->setTextColor(
          fe::Color4B(byte(o, "colorR", 255), byte(o, "colorG", 255), byte(o, "colorB", 255), 255));
      label->setOpacity(byte(o, "opacity", 255));
      // Starts from the label's current configuration, so a file without a font name keeps the
      // font it has. The font size is cut to a whole number, 20.9 to 20.
      fe::TTFConfig config = label->getTTFConfig();
      config.fontSize =
          static_cast<float>(static_cast<int>(QMJson::getFloat(o, "fontSize", 20.0f)));
      if (QMJson::child(o, "fontName")) config.fontFilePath = QMJson::getString(o, "fontName");
      label->setHorizontalAlignment(hAlignment(QMJson::getInt(o, "hAlignment", 1)));
      label->setVerticalAlignment(vAlignment(QMJson::getInt(o, "vAlignment", 1)));
      if (QMJson::child(o, "text")) label->setString(QMJson::getString(o, "text"));
      label->setTTFConfig(config);
      break;
    }
    case kJsonBMFont: {
      node->setColor(
          fe::Color3B(byte(o, "colorR", 255), byte(o, "colorG", 255), byte(o, "colorB", 255)));
      node->setOpacity(byte(o, "opacity", 255));
      auto* label = dynamic_cast<fe::Label*>(node);
      if (!label) break;
      std::string font = getJsonOptionsPath(o, "fileNameData");
      if (!font.empty()) label->setBMFontFilePath(font, fe::Vec2());
      if (QMJson::child(o, "text")) label->setString(QMJson::getString(o, "text"));
      if (!ignoreSize) label->setContentSize(size);
      break;
    }
    default:
      return nullptr;
  }
  node->setLocalZOrder(QMJson::getInt(o, "ZOrder", 0));
  // Still relative to the parent's anchor point; `readJsonNode` adds the shift when it attaches
  // the node.
  node->setPosition(fe::Vec2(QMJson::getFloat(o, "x", 0), QMJson::getFloat(o, "y", 0)));
  node->setScaleX(QMJson::getFloat(o, "scaleX", 1.0f));
  node->setScaleY(QMJson::getFloat(o, "scaleY", 1.0f));
  node->setAnchorPoint(fe::Vec2(QMJson::getFloat(o, "anchorPointX", 0.5f),
                                QMJson::getFloat(o, "anchorPointY", 0.5f)));
  node->setRotation(QMJson::getFloat(o, "rotation", 0));
  node->setTag(QMJson::getInt(o, "tag", 0));
  node->setVisible(QMJson::getBool(o, "visible", true));
  // Must follow the setters above, so that the saved state is the one from the file.
  if (QMBase* w = QMBase::convertToQMBase(node)) w->saveCurrentProperties();
  if (node != this) {
    addSubNode(name, node);
    node->setName(name);
  }
  return node;
}

fe::Node* QMLayerJson1x::createJsonNodeByType(const std::string& name, int type,
                                              const std::string& file1, const std::string& file2,
                                              bool horizontal) {
  // Colour and opacity cascade on each node made here, so fading or tinting a container in an
  // animation reaches its children too.
  fe::Node* node = QMLayerJson::createJsonNodeByType(name, type, file1, file2, horizontal);
  if (node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
  }
  return node;
}

void QMLayerJson1x::readAllJsonAnimation(const Item* animation) {
  const Item* list = QMJson::child(animation, "actionlist");
  for (int i = 0; const Item* a = QMJson::itemAt(list, i); ++i) readJsonAnimation(a);
}

// Builds the record for one animation and stores it by name; a later animation with the same name
// replaces the earlier one. Entries whose node is not in the registry, or that have no key frames,
// are skipped.
void QMLayerJson1x::readJsonAnimation(const Item* animation) {
  const Item* nodeList = QMJson::child(animation, "actionnodelist");
  if (!QMJson::child(animation, "name") || !nodeList) return;
  std::string name = QMJson::getString(animation, "name");
  float unitTime = QMJson::getFloat(animation, "unittime", 0.1f);
  QMJsonAnimation record;
  record.loop = QMJson::getBool(animation, "loop", false);
  for (int i = 0; const Item* n = QMJson::itemAt(nodeList, i); ++i) {
    fe::Node* node = getSubNode(QMJson::getString(n, "name"));
    if (!node) continue;
    float last = 0;
    fe::Action* action = readJsonNodeAnimation(n, node, unitTime, record.loop, &last);
    if (!action) continue;
    // Node and action are added together, which keeps the two lists index for index.
    record.nodes.emplace_back(node);
    record.actions.emplace_back(action);
    record.duration = std::max(record.duration, last);
  }
  // An empty node list stores nothing. A list whose entries were all skipped is still stored, as
  // an animation with duration 0 that moves nothing.
  if (record.nodes.empty() && QMJson::itemAt(nodeList, 0) == nullptr) return;
  animations_[name] = std::move(record);
}

// Chains the key frames into one sequence, each step lasting from the previous key to its own.
// With a unit time of 0.1 and keys at 0, 10 and 25 the steps take 0, 1 and 1.5 seconds, and the
// last key time is 2.5. The ids must ascend. Without key frames it returns null and leaves
// `lastKeyTime` alone.
fe::Action* QMLayerJson1x::readJsonNodeAnimation(const Item* actionNode, fe::Node* node,
                                                 float unitTime, bool loop, float* lastKeyTime) {
  const Item* frames = QMJson::child(actionNode, "actionframelist");
  if (!QMJson::itemAt(frames, 0)) return nullptr;
  std::vector<fe::FiniteTimeAction*> steps;
  // Counting starts at frame 0: a first key there is a step of no length that puts the node in its
  // starting pose, while a first key at 5 is approached from the node's current state.
  int previous = 0;
  for (int i = 0; const Item* key = QMJson::itemAt(frames, i); ++i) {
    int frameId = QMJson::getInt(key, "frameid", 0);
    steps.push_back(readJsonNodeAnimationFrame(node, key, (frameId - previous) * unitTime));
    previous = frameId;
  }
  *lastKeyTime = previous * unitTime;
  fe::Action* action = fe::Sequence::createWithActions(steps);
  if (loop) action = fe::RepeatForever::create(static_cast<fe::FiniteTimeAction*>(action));
  // The tag goes on the outermost action, after any repeat wrapper, as that is the one the node
  // runs.
  action->setTag(QMJson::getInt(actionNode, "ActionTag", 0));
  return action;
}

// One key frame: move, rotate, scale and fade side by side towards absolute values. A field
// missing from the key means its default (position 0, scale 1, opacity 255), not the value of the
// key before.
fe::FiniteTimeAction* QMLayerJson1x::readJsonNodeAnimationFrame(fe::Node* node, const Item* key,
                                                                float duration) {
  fe::Vec2 shift;
  // The same shift `readJsonNode` gave the node, computed from the parent's size and anchor at
  // load time. Without it the first key would make the node jump by the parent's anchor offset.
  if (fe::Node* parent = node->getParent()) {
    shift = fe::Vec2(parent->getAnchorPoint().x * parent->getContentSize().width,
                     parent->getAnchorPoint().y * parent->getContentSize().height);
  }
  fe::Vec2 to(QMJson::getFloat(key, "positionx", 0), QMJson::getFloat(key, "positiony", 0));
  auto* step =
      fe::Spawn::create({fe::MoveTo::create(duration, to + shift),
                         fe::RotateTo::create(duration, QMJson::getFloat(key, "rotation", 0)),
                         fe::ScaleTo::create(duration, QMJson::getFloat(key, "scalex", 1.0f),
                                             QMJson::getFloat(key, "scaley", 1.0f)),
                         fe::FadeTo::create(duration, byte(key, "opacity", 255))});
  fe::TweenType tween = tweenOf1x(QMJson::getInt(key, "tweenType", 0));
  if (tween == fe::TweenType::Linear) return step;
  // The easing wraps the whole group, so all four properties follow the same curve.
  return fe::ActionEase::create(step, fe::Easing(tween));
}

// Loop, target and callback are ignored here: looping was built into the actions on loading, and
// with no timeline the result is null. Records start in name order, so with `stopOthers` set, two
// animations that share a node leave the later name running on it.
QMActionTimeline* QMLayerJson1x::playAllAnimation(bool stopOthers, bool, fe::Node*,
                                                  TimelineCallback) {
  for (auto& [name, a] : animations_) a.playAnimation(stopOthers);
  return nullptr;
}

// An unknown name does nothing, and the null result is the same either way, so it does not tell
// whether anything was started.
QMActionTimeline* QMLayerJson1x::playAnimation(const std::string& name, bool stopOthers, bool,
                                               fe::Node*, TimelineCallback) {
  auto it = animations_.find(name);
  if (it != animations_.end()) it->second.playAnimation(stopOthers);
  return nullptr;
}

void QMLayerJson1x::stopAnimation(const std::string& name) {
  auto it = animations_.find(name);
  if (it != animations_.end()) it->second.stopAnimation();
}

void QMLayerJson1x::stopAllAnimation() {
  for (auto& [name, a] : animations_) a.stopAnimation();
}

bool QMLayerJson1x::isAnimationLoop(const std::string& name) const {
  auto it = animations_.find(name);
  return it != animations_.end() && it->second.loop;
}

bool QMLayerJson1x::isAnimationPlaying(const std::string& name) const {
  auto it = animations_.find(name);
  return it != animations_.end() && it->second.isAnimationPlaying();
}

// Seconds for a single pass, even when the animation loops; 0 for an unknown name.
float QMLayerJson1x::getAnimationDuration(const std::string& name) {
  auto it = animations_.find(name);
  return it == animations_.end() ? 0 : it->second.duration;
}
