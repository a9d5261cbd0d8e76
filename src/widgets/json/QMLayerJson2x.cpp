/*
 * Builds a layer's node tree from a parsed scene file. initFromJson reads the root object into the
 * layer itself, then readJsonNode works down the tree: createAndReadJsonNode makes a node for a
 * child, an option reader picked by kind fills it in, and the general reader adds the settings
 * that kinds share. A null from one of these steps leaves out that object with its children, and
 * reading goes on with the next one. Nested scene files pass through the same steps, with
 * filesBeingRead keeping them from looping. The timeline comes last, since its first frame is
 * applied to the finished nodes.
 */
#include "widgets/json/QMLayerJson2x.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Scale9Sprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/Label.h"
#include "engine/tiled/TMXTiledMap.h"
#include "widgets/button/QMButton.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/sprite/QMSpriteImageView.h"
#include "widgets/utils/QMUtilsText.h"

using QMJson::Item;

namespace {

constexpr const char* kTag = "QMUtils";
// Siblings sit at z 10, 20, 30 and so on, which leaves nine free values between neighbours.
constexpr int kChildZStep = 10;
// Rotation skews closer than this are one rotation.
constexpr float kSkewTolerance = 0.25f;

std::string pathOf(const Item* object, const char* name) {
  return QMJson::readFilePath(QMJson::child(object, name));
}

// Where a layer's background pictures go.
fe::Node* backgroundParent(fe::Node* layer) {
  // A QMLayer keeps its background in the protected node, apart from the children read from the
  // file. The scroll reader later looks for the background there by tag, so both must agree on
  // this place.
  auto* widget = dynamic_cast<QMLayer*>(layer);
  return widget ? widget->getProtectedNode() : layer;
}

// Reading a tree pushes its file here for the time it takes (engine thread only).
struct FileInChain {
  explicit FileInChain(std::vector<std::string>& chain, const std::string& file) : chain(chain) {
    chain.push_back(file);
  }
  // Nested reads end in the reverse order of their start, so the last entry is this object's own
  // file. Popping in the destructor keeps the chain right on each way out of the reading scope.
  ~FileInChain() { chain.pop_back(); }
  std::vector<std::string>& chain;
};

}  // namespace

// Returns an autoreleased layer, so a caller that wants to keep it must add it to a parent or
// retain it. A layer that fails to load has not been autoreleased yet and is deleted directly.
QMLayerJson2x* QMLayerJson2x::create(const std::string& file) {
  auto* layer = new QMLayerJson2x();
  if (!layer->initFromJsonFile(file)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Defined here, where QMActionTimeline is a complete type: the header only forward-declares it,
// and destroying timeline_ has to release it.
QMLayerJson2x::~QMLayerJson2x() = default;

// Both chain checks come before QMLayer::init, so a refused file leaves the layer as it was. If
// a.json nests b.json and b.json names a.json again, the chain holds both names and the second
// read of a.json returns false.
bool QMLayerJson2x::initFromJson(const Item* tree, const std::string& file) {
  std::vector<std::string>& chain = filesBeingRead();
  if (std::find(chain.begin(), chain.end(), file) != chain.end()) {
    FE_LOGW(kTag, "%s: %s", "scene file nests itself", file.c_str());
    return false;
  }
  if (static_cast<int>(chain.size()) >= kMaxNesting) {
    FE_LOGW(kTag, "%s: %s", "scene files nested too deep", file.c_str());
    return false;
  }
  if (!QMLayer::init()) return false;
  QMLayerJson::initFromJson(tree, file);
  // Drops the timeline of an earlier read, so a layer read again from a file without animation
  // does not go on playing the old one.
  timeline_.reset();
  const Item* content = QMJson::child(QMJson::child(tree, "Content"), "Content");
  const Item* root = QMJson::child(content, "ObjectData");
  if (!root || !root->IsObject()) {
    FE_LOGW(kTag, "%s: %s", "scene file has no node tree", file.c_str());
    return false;
  }
  // Entered only after the checks above, or the file would find its own name in the chain. It must
  // be in place before the tree is read, because nested files are loaded from inside that call.
  FileInChain reading(chain, file);
  readJsonNode(root, this, 0);
  // Takes the inner "Content", the object that also holds the node tree. A file without a timeline
  // still counts as read, and timeline_ then stays null.
  if (QMActionTimeline* timeline = QMActionTimeline::createActionTimeline(content)) {
    timeline_ = timeline;
    // Every animated node shows its first key from the start.
    timeline->setTag(kAnimationTag);
    timeline->gotoFrame(this);
  }
  return true;
}

// --- The tree ---

fe::Node* QMLayerJson2x::readJsonNode(const Item* object, fe::Node* node, int depth) {
  int kind = kJsonUnknown;
  node = readJsonNodeOptions(object, node, &kind);
  if (!node) return nullptr;
  const Item* children = QMJson::child(object, "Children");
  // At the depth limit the node itself is kept and just its children are dropped, with a warning
  // if there were some. This bounds the recursion through createAndReadJsonNode.
  if (children && children->IsArray() && children->Size() > 0 && depth >= QMJson::kMaxTreeDepth) {
    FE_LOGW(kTag, "%s: %s %d", getJsonFileName().c_str(), "node tree cut at depth", depth);
    children = nullptr;
  }
  int z = kChildZStep;
  for (int i = 0; const Item* c = QMJson::itemAt(children, i); ++i) {
    int childKind = kJsonUnknown;
    fe::Node* child = createAndReadJsonNode(c, &childKind, depth + 1);
    // A child left out uses up no z value: if the second of three is skipped, the others get 10
    // and 20. Later siblings are drawn over earlier ones.
    if (!child) continue;
    node->addChild(child, z);
    z += kChildZStep;
    // Saved here because the child has its options and its own children by now, so the stored
    // state is the one the file describes.
    if (QMBase* widget = QMBase::convertToQMBase(child)) widget->saveCurrentProperties();
    // The recursion has already hung the scroller's items on it, which initWithSubNodes needs. The
    // clip state set by the layer reader is handed back in, so the file's choice is kept.
    if (auto* scroller = dynamic_cast<QMScrollLayer*>(child)) {
      scroller->initWithSubNodes(scroller->isClipAreaEnabled());
    }
  }
  // Follows the loop because it works on the items already added to the list.
  if (kind == kJsonListView && QMJson::getString(object, "DirectionType") == "Vertical") {
    hangItemsFromTop(node);
  }
  return node;
}

fe::Node* QMLayerJson2x::createAndReadJsonNode(const Item* object, int* kind, int depth) {
  *kind = getJsonNodeType(object);
  std::string name = QMJson::getString(object, "Name");
  if (*kind == kJsonUnknown) {
    FE_LOGD(kTag, "%s: %s %s", name.c_str(),
            "unknown kind, left out:", QMJson::getString(object, "ctype").c_str());
    return nullptr;
  }
  fe::Node* node = nullptr;
  switch (*kind) {
    // These kinds need a file or a scroll direction at creation, so the node stays null here and
    // the option reader calls the factory with the right arguments. The other kinds are created
    // empty and filled in afterwards.
    case kJsonSkeleton:
    case kJsonScrollView:
    case kJsonListView:
    case kJsonPageView:
    case kJsonParticle:
    case kJsonTiledMap:
      break;  // their option readers make them
    default:
      node = createJsonNodeByType(name, *kind, "", "", false);
      if (!node) return nullptr;
  }
  node = readJsonNode(object, node, depth);
  // Called after the whole subtree is read, so a handler finds the node's children in place.
  if (node) readJsonNodeCompleted(name, node);
  return node;
}

// Picks the option reader by kind, then gives its result the name and the general settings. The
// order matters: the general reader uses the content size that the option reader has set. The root
// is not registered as a sub node of itself.
fe::Node* QMLayerJson2x::readJsonNodeOptions(const Item* object, fe::Node* node, int* kind) {
  *kind = getJsonNodeType(object);
  std::string name = QMJson::getString(object, "Name");
  fe::Node* result = nullptr;
  if (node == this) {
    result = readJsonNodeOptionsLayer(object, node);  // the root is always read as a layer
  } else {
    switch (*kind) {
      case kJsonLayer:
        result = readJsonNodeOptionsLayer(object, node);
        break;
      case kJsonSprite:
        // Plain sprites alone ask loadsPictureOf whether to load now; image views and buttons use
        // the reader's default and load at once.
        result = readJsonNodeOptionsSprite(object, node, loadsPictureOf(name));
        break;
      case kJsonButton:
        result = readJsonNodeOptionsButton(object, node);
        break;
      case kJsonLabel:
        result = readJsonNodeOptionsLabel(object, node);
        break;
      case kJsonSkeleton:
        result = readJsonNodeOptionsSpine(object, name);
        break;
      case kJsonBMFont:
        result = readJsonNodeOptionsBMFont(object, node);
        break;
      case kJsonScrollView:
      case kJsonListView:
      case kJsonPageView:
        result = readJsonNodeOptionsScrollLayer(object, name, *kind);
        break;
      case kJsonImageView:
        result = readJsonNodeOptionsImageView(object, node);
        break;
      case kJsonParticle:
        result = readJsonNodeOptionsParticle(object, name);
        break;
      case kJsonLayerJson:
        result = readJsonNodeOptionsLayerJson(object, node);
        break;
      case kJsonTiledMap:
        result = readJsonNodeOptionsTMXTiledMap(object, name);
        break;
      default:
        return nullptr;
    }
  }
  if (!result) return nullptr;
  result->setName(name);
  readJsonNodeOptionsGeneral(object, result, *kind);
  if (result != this) addSubNode(name, result);
  return result;
}

// --- Option readers ---

fe::Node* QMLayerJson2x::readJsonNodeOptionsGeneral(const Item* object, fe::Node* node, int kind) {
  node->setTag(QMJson::getInt(object, "Tag", -1));
  fe::Vec2 anchor = QMJson::readAnchor(QMJson::child(object, "AnchorPoint"));
  node->setAnchorPoint(anchor);
  // With a zero anchor both ways of placing a layer agree, so the flag is changed only for other
  // anchors. A 100 x 50 layer anchored at (0.5, 0.5) and placed at (200, 100) then has its lower
  // left corner at (150, 75).
  if (kind == kJsonLayer && anchor != fe::Vec2()) node->setIgnoreAnchorPointForPosition(false);
  node->setPosition(QMJson::readPoint(QMJson::child(object, "Position")));
  fe::Vec2 scale = QMJson::readScale(QMJson::child(object, "Scale"));
  node->setScaleX(scale.x);
  node->setScaleY(scale.y);
  node->setRotation(QMJson::getFloatRound2(object, "Rotation", 0));
  float skewX = QMJson::getFloatRound2(object, "RotationSkewX", 0);
  float skewY = QMJson::getFloatRound2(object, "RotationSkewY", 0);
  // Nearly equal skews would shear the node slightly. Skews of 30 and 30.2 differ by 0.2, under
  // the tolerance, so both become 30; 30 and 31 stay as they are.
  if (std::abs(skewX - skewY) < kSkewTolerance) skewY = skewX;
  node->setRotationSkewX(skewX);
  node->setRotationSkewY(skewY);
  // The label reader takes "CColor" as text colour. Setting it as node colour too would tint the
  // text twice.
  if (kind != kJsonLabel) node->setColor(QMJson::readColor(QMJson::child(object, "CColor")));
  node->setVisible(QMJson::getBool(object, "VisibleForFrame", true));
  // The mask keeps the low eight bits and does not clamp: 255 stays 255, 256 becomes 0 and 300
  // becomes 44.
  node->setOpacity(static_cast<uint8_t>(QMJson::getInt(object, "Alpha", 255) & 0xff));
  int actionTag = QMJson::getInt(object, "ActionTag", 0);
  if (QMBase* widget = QMBase::convertToQMBase(node)) {
    widget->setUserString(QMJson::getString(object, "UserData"));
    widget->setAnimationActionTag(actionTag);
    // The key's presence alone makes the widget clickable; its text is not read here. The touch
    // area is the content size at this moment, so a later change of size does not move it.
    if (QMJson::child(object, "CallBackName")) {
      widget->setTouchSwallowsTouches(true);
      widget->setClickAble(true);
      widget->noClickMoveEffect();
      fe::Size size = node->getContentSize();
      widget->setCustomizeTouchRect(fe::Rect(0, 0, size.width, size.height), true);
    }
  } else {
    fe::ActionTimeline::setNodeActionTag(node, actionTag);
  }
  return node;
}

// Also used for scroll, list and page views, which share the size, clip and background keys.
// Without a readable "Size" the node keeps the size it has.
fe::Node* QMLayerJson2x::readJsonNodeOptionsLayer(const Item* object, fe::Node* node) {
  if (!node) return nullptr;
  fe::Size size;
  if (QMJson::readSize(QMJson::child(object, "Size"), size)) node->setContentSize(size);
  if (QMJson::getBool(object, "ClipAble", false)) {
    if (auto* layer = dynamic_cast<QMLayer*>(node)) {
      // The clip area copies the content size, so it has to come after setContentSize.
      layer->setClipArea(
          fe::Rect(0, 0, node->getContentSize().width, node->getContentSize().height), false);
    }
  }
  // Read back from the node, because the local value is not reliable when the file gave no size.
  // Backgrounds below are centred and stretched by this value.
  size = node->getContentSize();
  fe::Vec2 centre(size.width / 2, size.height / 2);
  fe::Node* parent = backgroundParent(node);
  uint8_t alpha = static_cast<uint8_t>(QMJson::getInt(object, "BackColorAlpha", 255) & 0xff);
  fe::Node* colour = nullptr;
  // 1 is a single colour, 2 a gradient along "ColorVector", and other values give no colour. A
  // picture can still follow in each case.
  switch (QMJson::getInt(object, "ComboBoxIndex", 0)) {
    case 1:
      colour = fe::LayerColor::create(
          fe::Color4B(QMJson::readColor(QMJson::child(object, "SingleColor")), alpha), size.width,
          size.height);
      break;
    case 2: {
      fe::Vec2 along = QMJson::readScale(QMJson::child(object, "ColorVector"));
      auto* gradient = fe::LayerGradient::create(
          fe::Color4B(QMJson::readColor(QMJson::child(object, "FirstColor")), alpha),
          fe::Color4B(QMJson::readColor(QMJson::child(object, "EndColor")), alpha), along);
      if (gradient) gradient->setContentSize(size);
      colour = gradient;
      break;
    }
    default:
      break;
  }
  if (colour) {
    colour->setAnchorPoint(fe::Vec2(0.5f, 0.5f));
    colour->setIgnoreAnchorPointForPosition(false);
    colour->setPosition(centre);
    // Colour and picture share z 0 and the tag, so the order of adding is what puts the picture
    // over the colour.
    parent->addChild(colour, 0, kBackgroundTag);
  }
  std::string picture = pathOf(object, "FileData");
  if (!picture.empty()) {
    fe::Node* background = nullptr;
    // A nine-part picture is stretched to the layer's size with its caps kept, while a plain one
    // keeps its own size and is only centred.
    if (QMJson::getBool(object, "Scale9Enable", false)) {
      fe::Rect insets(QMJson::getFloat(object, "Scale9OriginX", 0),
                      QMJson::getFloat(object, "Scale9OriginY", 0),
                      QMJson::getFloat(object, "Scale9Width", 0),
                      QMJson::getFloat(object, "Scale9Height", 0));
      auto* nine = fe::Scale9Sprite::create(picture);
      if (nine) {
        nine->setCapInsets(insets);
        nine->setContentSize(size);
      }
      background = nine;
    } else {
      background = fe::Sprite::create(picture);
    }
    if (background) {
      background->setAnchorPoint(fe::Vec2(0.5f, 0.5f));
      background->setPosition(centre);
      parent->addChild(background, 0, kBackgroundTag);
    }
  }
  return node;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsSprite(const Item* object, fe::Node* node,
                                                   bool loadPicture) {
  // "EditorOnly" is tested first and wins over "LayoutOnly": it drops the object and its children.
  // "LayoutOnly" swaps the sprite for a plain node, which still gets position, scale and children
  // but shows no picture. The image view and button readers build on this one, so they must expect
  // either result.
  if (QMJson::getBool(object, "EditorOnly", false)) return nullptr;
  if (QMJson::getBool(object, "LayoutOnly", false)) return fe::Node::create();
  auto* sprite = dynamic_cast<fe::Sprite*>(node);
  if (!sprite) return node;
  std::string picture = pathOf(object, "FileData");
  if (!picture.empty()) {
    // Only a QMSprite can put off its picture, by keeping the file name for later. Other sprites
    // load at once, even when loadPicture is false.
    if (auto* widget = dynamic_cast<QMSprite*>(sprite); widget && !loadPicture) {
      widget->loadLazySpriteTexture();
      widget->setSpriteFileName(picture);
    } else if (widget) {
      widget->initWithFile(picture, true);
    } else {
      sprite->initWithFile(picture);
    }
  }
  // Set after the picture, so that initialising the sprite from a file cannot overwrite them.
  sprite->setFlippedX(QMJson::getBool(object, "FlipX", false));
  sprite->setFlippedY(QMJson::getBool(object, "FlipY", false));
  sprite->setBlendFunc(QMJson::readBlendFunc(QMJson::child(object, "BlendFunc")));
  return sprite;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsImageView(const Item* object, fe::Node* node) {
  node = readJsonNodeOptionsSprite(object, node);
  if (!node) return nullptr;
  fe::Size size;
  // Follows the picture, because loading one gives the sprite the picture's size and the file's
  // "Size" has to win.
  if (QMJson::readSize(QMJson::child(object, "Size"), size)) node->setContentSize(size);
  auto* view = dynamic_cast<QMSpriteImageView*>(node);
  if (view && QMJson::getBool(object, "Scale9Enable", false)) {
    view->setCapInsets(fe::Rect(
        QMJson::getFloat(object, "Scale9OriginX", 0), QMJson::getFloat(object, "Scale9OriginY", 0),
        QMJson::getFloat(object, "Scale9Width", 0), QMJson::getFloat(object, "Scale9Height", 0)));
    view->setScale9Enabled(true);
  }
  return node;
}

// The image view reader runs first for size, flips and caps. A "LayoutOnly" button comes back from
// it as a plain node, fails the cast and is returned without pictures or title.
fe::Node* QMLayerJson2x::readJsonNodeOptionsButton(const Item* object, fe::Node* node) {
  node = readJsonNodeOptionsImageView(object, node);
  auto* button = dynamic_cast<QMButton*>(node);
  if (!button) return node;
  std::string normal = pathOf(object, "NormalFileData");
  std::string pressed = pathOf(object, "PressedFileData");
  std::string disabled = pathOf(object, "DisabledFileData");
  if (!normal.empty()) {
    button->initWithFile(normal, true);
    button->setNormalFileName(normal);
  }
  if (!disabled.empty()) button->setDisabledFileName(disabled);
  if (!pressed.empty()) {
    button->setSelectedFileName(pressed);
    // A pressed picture that differs from the normal one already shows the touch, so the move
    // effect is turned off. With a.png for both, or with no normal picture, it is left alone here.
    if (!normal.empty() && normal != pressed) button->noClickMoveEffect();
  }
  std::string text = QMJson::getString(object, "ButtonText");
  std::string font = pathOf(object, "FontResource");
  fe::Color3B colour = QMJson::readColor(QMJson::child(object, "TextColor"));
  int fontSize = QMJson::getInt(object, "FontSize", 14);
  if (!font.empty()) {
    button->setTitle(text.c_str(), font, static_cast<float>(fontSize), colour);
  } else {
    button->setTitle(text.c_str());
    button->setTitleFontSize(static_cast<float>(fontSize));
    button->setTitleColor(colour);
  }
  button->setEnabled(QMJson::getBool(object, "DisplayState", true), true);
  return button;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsParticle(const Item* object, const std::string& name) {
  fe::Node* node = createJsonNodeByType(name, kJsonParticle, pathOf(object, "FileData"), "", false);
  if (auto* particles = dynamic_cast<fe::ParticleSystem*>(node)) {
    particles->setBlendFunc(QMJson::readBlendFunc(QMJson::child(object, "BlendFunc")));
  }
  return node;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsSpine(const Item* object, const std::string& name) {
  if (QMJson::getBool(object, "EditorOnly", false)) return nullptr;
  if (QMJson::getBool(object, "LayoutOnly", false)) return fe::Node::create();
  std::string json = pathOf(object, "JsonFile");
  // The atlas is expected beside the skeleton under the same name: ui/hero.json goes with
  // ui/hero.atlas.
  std::string atlas = QMUtils::replace(json.c_str(), ".json", ".atlas");
  fe::Node* node = createJsonNodeByType(name, kJsonSkeleton, json, atlas, false);
  auto* skeleton = dynamic_cast<QMSkeletonAnimation*>(node);
  if (!skeleton) {
    FE_LOGW(kTag, "%s: %s %s", name.c_str(), "skeleton not loaded, left out:", json.c_str());
    return nullptr;
  }
  std::string skin = QMJson::getString(object, "Skin");
  // The skin goes on before the animation starts, so the first pose already wears it.
  if (!skin.empty()) skeleton->setSkin(skin);
  std::string animation = QMJson::getString(object, "Animation");
  // Both "AutoPlay" and "Loop" count as true when missing, so naming an animation is enough to
  // have it run in a loop.
  if (QMJson::getBool(object, "AutoPlay", true) && !animation.empty()) {
    skeleton->playAnimation(animation, QMJson::getBool(object, "Loop", true), 0);
  }
  return skeleton;
}

// Any horizontal alignment text but "HT_Center" aligns right, as the layout editor's files read.
fe::TextHAlignment QMLayerJson2x::parseJsonTextHAlignment(const Item* object) {
  if (!QMJson::child(object, "HorizontalAlignmentType")) return fe::TextHAlignment::LEFT;
  return QMJson::getString(object, "HorizontalAlignmentType") == "HT_Center"
             ? fe::TextHAlignment::CENTER
             : fe::TextHAlignment::RIGHT;
}

// A missing key and an empty text are different cases: the first gives TOP, the second BOTTOM.
fe::TextVAlignment QMLayerJson2x::parseJsonTextVAlignment(const Item* object) {
  if (!QMJson::child(object, "VerticalAlignmentType")) return fe::TextVAlignment::TOP;
  return QMJson::getString(object, "VerticalAlignmentType") == "VT_Center"
             ? fe::TextVAlignment::CENTER
             : fe::TextVAlignment::BOTTOM;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsLabel(const Item* object, fe::Node* node) {
  auto* label = dynamic_cast<fe::Label*>(node);
  if (!label) return node;
  if (QMJson::getBool(object, "IsCustomSize", false)) {
    fe::Size size;
    if (QMJson::readSize(QMJson::child(object, "Size"), size)) {
      label->setDimensions(size.width, size.height);
    }
  }
  label->setHorizontalAlignment(parseJsonTextHAlignment(object));
  label->setVerticalAlignment(parseJsonTextVAlignment(object));
  int fontSize = QMJson::getInt(object, "FontSize", 14);
  std::string font = pathOf(object, "FontResource");
  // The outline keys are read only with a font file; a label in the system font ignores them. The
  // shadow below applies to both.
  if (!font.empty()) {
    label->setTTFConfig(fe::TTFConfig(font, static_cast<float>(fontSize)));
    if (QMJson::getBool(object, "OutlineEnabled", false)) {
      label->enableOutline(
          fe::Color4B(QMJson::readColor(QMJson::child(object, "OutlineColor")), 255),
          QMJson::getInt(object, "OutlineSize", 1));
    }
  } else {
    label->setSystemFontSize(static_cast<float>(fontSize));
  }
  if (QMJson::getBool(object, "ShadowEnabled", false)) {
    label->enableShadow(fe::Color4B(QMJson::readColor(QMJson::child(object, "ShadowColor")), 255),
                        fe::Size(static_cast<float>(QMJson::getInt(object, "ShadowOffsetX", 2)),
                                 static_cast<float>(QMJson::getInt(object, "ShadowOffsetY", -2))),
                        0);
  }
  // Always opaque, since the node's "Alpha" is applied by the general reader.
  label->setTextColor(fe::Color4B(QMJson::readColor(QMJson::child(object, "CColor")), 255));
  // Testing for the key lets an empty text clear the label, while a missing key leaves its string
  // alone.
  if (QMJson::child(object, "LabelText")) label->setString(QMJson::getString(object, "LabelText"));
  return label;
}

// Sets no colour: for this kind the general reader applies "CColor" to the node.
fe::Node* QMLayerJson2x::readJsonNodeOptionsBMFont(const Item* object, fe::Node* node) {
  auto* label = dynamic_cast<fe::Label*>(node);
  if (!label) return node;
  std::string font = pathOf(object, "LabelBMFontFile_CNB");
  if (!font.empty()) label->setBMFontFilePath(font, fe::Vec2());
  if (QMJson::child(object, "LabelText")) label->setString(QMJson::getString(object, "LabelText"));
  return label;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsScrollLayer(const Item* object, const std::string& name,
                                                        int kind) {
  // Scroll views name their direction under another key than lists and pages. Any text but
  // "Vertical" means horizontal.
  const char* key = kind == kJsonScrollView ? "ScrollDirectionType" : "DirectionType";
  bool horizontal = QMJson::getString(object, key) != "Vertical";
  fe::Node* node = createJsonNodeByType(name, kind, "", "", horizontal);
  auto* scroller = dynamic_cast<QMScrollLayer*>(node);
  if (!scroller) return nullptr;
  readJsonNodeOptionsLayer(object, scroller);
  // Has to follow the layer reader, which is what adds the tagged background.
  if (scroller->hasProtectedNode() && scroller->getProtectedNode()->getChildByTag(kBackgroundTag)) {
    scroller->lockLayerJsonBackground();
  }
  scroller->setPageMode(kind == kJsonPageView);
  return scroller;
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Item* object,
                                                        const std::string& name) {
  return createJsonNodeByType(name, kJsonTiledMap, pathOf(object, "FileData"), "", false);
}

fe::Node* QMLayerJson2x::readJsonNodeOptionsLayerJson(const Item* object, fe::Node* node) {
  auto* nested = dynamic_cast<QMLayerJson2x*>(node);
  if (!nested) return nullptr;
  std::string file = pathOf(object, "FileData");
  const std::vector<std::string>& chain = filesBeingRead();
  // The same tests as in initFromJson, made earlier for another outcome: here the node is left
  // out, whereas a failure inside initFromJsonFile leaves an empty layer in the tree. The chain
  // already includes the file being read, so a file naming itself is caught.
  if (std::find(chain.begin(), chain.end(), file) != chain.end() ||
      static_cast<int>(chain.size()) >= kMaxNesting) {
    FE_LOGW(kTag, "%s: %s", "nested scene file nests itself or too deep, left out", file.c_str());
    return nullptr;
  }
  // A nested file that cannot be read leaves an empty nested layer.
  if (!file.empty()) nested->initFromJsonFile(file);
  return nested;
}

// --- The factory ---

fe::Node* QMLayerJson2x::createJsonNodeByType(const std::string& name, int type,
                                              const std::string& file1, const std::string& file2,
                                              bool horizontal) {
  fe::Node* node = nullptr;
  switch (type) {
    case kJsonImageView:
      node = QMSpriteImageView::create();
      break;
    case kJsonParticle:
      // An empty path never reaches the engine's loader, but it is logged like a file that failed
      // to load.
      node = file1.empty() ? nullptr : fe::ParticleSystemQuad::create(file1);
      if (!node)
        FE_LOGW(kTag, "%s: %s %s", name.c_str(), "particle file not loaded:", file1.c_str());
      break;
    case kJsonTiledMap:
      node = file1.empty() ? nullptr : fe::TMXTiledMap::create(file1);
      if (!node) FE_LOGW(kTag, "%s: %s %s", name.c_str(), "tiled map not loaded:", file1.c_str());
      break;
    case kJsonLayerJson:
      // Calls QMLayer::init by its qualified name to make an empty layer; the file is read later
      // by the option reader, after the chain check.
      node = fe::createWith<QMLayerJson2x>([](QMLayerJson2x& l) { return l.QMLayer::init(); });
      break;
    default:
      node = QMLayerJson::createJsonNodeByType(name, type, file1, file2, horizontal);
      break;
  }
  if (node) {
    // Lets colour and opacity set on a node reach its children, so fading a parent fades what
    // hangs on it.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
  }
  return node;
}
