/*
 * Creates scene layers from JSON files and keeps a registry of their nodes by key. create reads
 * the file, picks the 1.x or 2.x class by the shape of the tree, lets it build, and frees the
 * tree. The registry is two parallel vectors, keys_ and nodes_, where an index means the same
 * entry in both, so they must be changed together. Nodes are held weakly: the scene tree keeps
 * them alive, and an entry can outlast its node and then yields null.
 */
#include "widgets/json/QMLayerJson.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tiled/TMXTiledMap.h"
#include "widgets/button/QMButton.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson1x.h"
#include "widgets/json/QMLayerJson2x.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/sprite/QMSpriteImageView.h"

namespace {

constexpr const char* kTag = "QMUtils";

// Whether `node` is `ancestor` or lies below it.
bool isInside(const fe::Node* node, const fe::Node* ancestor) {
  // Climbs the parent chain starting with the node itself, so a node counts as inside itself.
  for (; node; node = node->getParent()) {
    if (node == ancestor) return true;
  }
  return false;
}

}  // namespace

QMLayerJson* QMLayerJson::create(const std::string& file) {
  return create(file, {});
}

QMLayerJson* QMLayerJson::create(const std::string& file, const std::set<std::string>& unloaded) {
  bool flag = true;
  auto tree = readJsonFromFile(file, &flag);
  if (!tree) {
    FE_LOGW(kTag, "%s: %s", "cannot read scene file", file.c_str());
    return nullptr;
  }
  QMLayerJson* layer = nullptr;
  // Only the 1.x format is recognised; a tree without its marker is taken as 2.x.
  if (isJson1x(tree.get())) {
    layer = new QMLayerJson1x();
  } else {
    layer = new QMLayerJson2x();
  }
  // Set before initFromJson, so that the names are in place while the layer is being built.
  layer->unloaded_ = unloaded;
  bool ok = layer->initFromJson(tree.get(), file);
  // The tree dies here, so a layer must not keep Item pointers beyond initFromJson.
  disposeJson(std::move(tree), flag);
  if (!ok) {
    FE_LOGW(kTag, "%s: %s", "cannot build scene file", file.c_str());
    // Deleted directly, because the layer joins the autorelease pool only after a successful
    // build.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

std::string QMLayerJson::readJsonFileData(const std::string& file) {
  fe::FileUtils& files = fe::FileUtils::instance();
  std::string full = files.fullPathForFilename(file);
  // A file that is not found and an empty one give the same empty text, which readJsonFromFile
  // turns into null.
  return full.empty() ? std::string() : files.getStringFromFile(full);
}

std::unique_ptr<QMJson::Document> QMLayerJson::readJsonFromFile(const std::string& file,
                                                                bool* flag) {
  // Cleared whatever the outcome; success shows in the returned pointer alone.
  if (flag) *flag = false;
  std::string text = readJsonFileData(file);
  if (text.empty()) return nullptr;
  return QMJson::parse(text.data(), text.size());
}

// Takes over the document and frees it, which invalidates the items read from it.
void QMLayerJson::disposeJson(std::unique_ptr<QMJson::Document> tree, bool) {
  tree.reset();
}

bool QMLayerJson::isJson1x(const QMJson::Item* tree) {
  return QMJson::child(tree, "widgetTree") != nullptr;
}

const QMJson::Item* QMLayerJson::Json_getItemAt(const QMJson::Item* item, int index) {
  return QMJson::itemAt(item, index);
}

bool QMLayerJson::Json_getBool(const QMJson::Item* item, const char* name, bool fallback) {
  return QMJson::getBool(item, name, fallback);
}

std::vector<std::string>& QMLayerJson::filesBeingRead() {
  // One list for all layers, made on the first call and handed out by reference.
  static std::vector<std::string> files;
  return files;
}

// --- Registry ---

int QMLayerJson::getSubNodeIndexByKey(const std::string& key) const {
  // The first match wins. As addSubNode accepts repeated keys, a later node under the same key is
  // reached only by index.
  auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? -1 : static_cast<int>(it - keys_.begin());
}

fe::Node* QMLayerJson::getSubNode(const std::string& key) const {
  return getSubNodeByIndex(getSubNodeIndexByKey(key));
}

fe::Node* QMLayerJson::getSubNodeByIndex(int index) const {
  // Also catches the -1 of an unknown key, which getSubNode passes straight on.
  if (index < 0 || index >= getSubNodeCount()) return nullptr;
  return nodes_[index].get();
}

const char* QMLayerJson::getSubKeyByNode(const fe::Node* node) const {
  if (!node) return nullptr;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    // The pointer refers to the string in keys_, so copy it before the registry changes.
    if (nodes_[i].get() == node) return keys_[i].c_str();
  }
  return nullptr;
}

QMBase* QMLayerJson::getSubBase(const std::string& key) const {
  return QMBase::convertToQMBase(getSubNode(key));
}

QMSprite* QMLayerJson::getSubSprite(const std::string& key) const {
  // Here and in the getters below, null can mean an unknown key, a node that is gone, or a node of
  // another class.
  return dynamic_cast<QMSprite*>(getSubNode(key));
}

QMSpriteImageView* QMLayerJson::getSubImageView(const std::string& key) const {
  return dynamic_cast<QMSpriteImageView*>(getSubNode(key));
}

QMLayer* QMLayerJson::getSubLayer(const std::string& key) const {
  return dynamic_cast<QMLayer*>(getSubNode(key));
}

QMButton* QMLayerJson::getSubButton(const std::string& key) const {
  return dynamic_cast<QMButton*>(getSubNode(key));
}

fe::Label* QMLayerJson::getSubLabel(const std::string& key) const {
  return dynamic_cast<fe::Label*>(getSubNode(key));
}

QMSkeletonAnimation* QMLayerJson::getSubSkeleton(const std::string& key) const {
  return dynamic_cast<QMSkeletonAnimation*>(getSubNode(key));
}

QMScrollLayer* QMLayerJson::getSubScrollLayer(const std::string& key) const {
  return dynamic_cast<QMScrollLayer*>(getSubNode(key));
}

fe::ParticleSystem* QMLayerJson::getSubParticle(const std::string& key) const {
  return dynamic_cast<fe::ParticleSystem*>(getSubNode(key));
}

QMLayerJson* QMLayerJson::getSubLayerJson(const std::string& key) const {
  return dynamic_cast<QMLayerJson*>(getSubNode(key));
}

fe::TMXTiledMap* QMLayerJson::getSubTMXTiledMap(const std::string& key) const {
  return dynamic_cast<fe::TMXTiledMap*>(getSubNode(key));
}

// Registers only: the node is not made a child of the layer, and an existing key is not replaced.
void QMLayerJson::addSubNode(const std::string& key, fe::Node* node) {
  keys_.push_back(key);
  nodes_.emplace_back(node);
}

void QMLayerJson::setSubNode(const std::string& key, fe::Node* node) {
  int index = getSubNodeIndexByKey(key);
  if (index < 0) {
    addSubNode(key, node);
  } else {
    // Only the entry changes; the former node stays where it is in the scene.
    nodes_[index] = fe::WeakRef<fe::Node>(node);
  }
}

void QMLayerJson::removeSubNode(const std::string& key, bool cleanup) {
  int index = getSubNodeIndexByKey(key);
  if (index < 0) return;
  // A strong reference, so the node survives until its removal at the end, once its registry entry
  // is gone.
  fe::RefPtr<fe::Node> node = nodes_[index].get();
  if (!node) return;
  keys_.erase(keys_.begin() + index);
  nodes_.erase(nodes_.begin() + index);
  // The entries of the nodes below it go too: they leave the scene with it.
  for (size_t i = 0; i < nodes_.size();) {
    fe::Node* other = nodes_[i].get();
    if (other && isInside(other, node.get())) {
      // i stays put after erasing, since the next entry slides into its place; advancing would
      // skip it. Other keys of the removed node go as well, because isInside counts the node
      // itself.
      keys_.erase(keys_.begin() + static_cast<long>(i));
      nodes_.erase(nodes_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  node->removeFromParentAndCleanup(cleanup);
}

void QMLayerJson::replaceSubNode(const std::string& key, fe::Node* node, bool copyProperties) {
  int index = getSubNodeIndexByKey(key);
  if (index < 0 || !node) return;
  fe::RefPtr<fe::Node> old = nodes_[index].get();
  // Replacing a node by itself must stop here, or the steps below would remove it from its parent.
  if (old.get() == node) return;
  fe::RefPtr<fe::Node> hold(node);
  if (old) {
    // The name is carried over even without copyProperties, so lookups by node name, such as the
    // timeline's setPositionFrameOffset, find the new node.
    node->setName(old->getName());
    if (copyProperties) {
      node->setPosition(old->getPosition());
      node->setScale(old->getScale());
      node->setRotation(old->getRotation());
      node->setOpacity(old->getOpacity());
      node->setColor(old->getColor());
    }
    if (fe::Node* parent = old->getParent()) {
      // The new node takes the old one's parent, z-order and tag. If the old node is already gone,
      // there is no parent to take over and only the entry changes.
      parent->addChild(node, old->getLocalZOrder(), old->getTag());
    }
    old->removeFromParentAndCleanup(true);
  }
  nodes_[index] = fe::WeakRef<fe::Node>(node);
}

bool QMLayerJson::initFromJsonFile(const std::string& file) {
  bool flag = true;
  auto tree = readJsonFromFile(file, &flag);
  if (!tree) {
    FE_LOGW(kTag, "%s: %s", "cannot read scene file", file.c_str());
    return false;
  }
  // Unlike create, this does not look at the format: the tree goes to the layer as it is.
  bool ok = initFromJson(tree.get(), file);
  disposeJson(std::move(tree), flag);
  return ok;
}

void QMLayerJson::hangItemsFromTop(fe::Node* list) {
  if (list->getChildrenCount() == 0) return;
  fe::Node* first = list->getChildren().front();
  // The top edge of the first child, which stands for the whole list. At y 300 with height 100,
  // scale 1 and anchor 0.5 it is 350; in a list 320 high the excess is 30, so all items move down
  // by 30 and the first one's top meets the list's.
  float top = first->getPositionY() +
              first->getContentSize().height * first->getScaleY() * (1 - first->getAnchorPoint().y);
  float excess = top - list->getContentSize().height;
  // Items already below the top edge are not pulled up.
  if (excess <= 0) return;
  for (fe::Node* item : list->getChildren()) {
    item->setPositionY(item->getPositionY() - excess);
    // Saved after the move, so the widget does not hold on to its former position.
    if (QMBase* widget = QMBase::convertToQMBase(item)) widget->saveCurrentPosition();
  }
}

// Values other than 0 and 1 leave the widget's current effect as it is.
void QMLayerJson::applyClickEffect(QMBase* widget, int effect) {
  if (effect == 0) widget->noClickMoveEffect();
  if (effect == 1) widget->defaultClickMoveEffect();
}

QMBase* QMLayerJson::setSubNodeOnClick(const std::string& key, QMBase::NodeCallback callback,
                                       int effect, int touchPriority, bool swallow) {
  QMBase* widget = getSubBase(key);
  // An unknown key and a node that is no widget both end here, with nothing changed.
  if (!widget) return nullptr;
  widget->setOnClick(std::move(callback));
  applyClickEffect(widget, effect);
  widget->setTouchSwallowsTouches(swallow);
  widget->setTouchPriority(touchPriority);
  return widget;
}

// --- Building ---

bool QMLayerJson::initFromJson(const QMJson::Item*, const std::string& file) {
  // This base step leaves the tree unread and only resets the layer, so that one already filled
  // can be read into again without old children or stale keys.
  jsonFileName_ = file;
  removeAllChildrenWithCleanup(true);
  keys_.clear();
  nodes_.clear();
  return true;
}

// The two files matter only for skeletons and `horizontal` only for the scrolling kinds. Kinds
// that the switch does not list, such as kJsonParticle or kJsonLayerJson, give null, so callers
// must check the result.
fe::Node* QMLayerJson::createJsonNodeByType(const std::string& name, int type,
                                            const std::string& file1, const std::string& file2,
                                            bool horizontal) {
  switch (type) {
    case kJsonLayer:
      return QMLayer::create();
    case kJsonSprite:
      return QMSprite::create();
    case kJsonButton:
      return QMButton::create();
    case kJsonLabel:
    case kJsonBMFont:
      return fe::Label::create();
    case kJsonSkeleton: {
      // Skeleton data already in the cache is reused, and the file names are then recorded on the
      // node by hand; otherwise the skeleton is made from the two files.
      if (QMSkeletonData* data = QMSkeletonDataCache::getInstance()->getSkeletonData(file1)) {
        QMSkeletonAnimation* skeleton = QMSkeletonAnimation::createWithData(data);
        if (skeleton) {
          skeleton->setSkeletonDataFile(file1);
          skeleton->setAtlasFile(file2);
        }
        return skeleton;
      }
      return QMSkeletonAnimation::createWithFile(file1, file2, 1.0f);
    }
    case kJsonScrollView:
    case kJsonListView:
    case kJsonPageView:
      // Scroll, list and page views share the same two classes and differ here only in direction.
      if (horizontal) return QMHScrollLayer::create();
      return QMVScrollLayer::create();
    default:
      return nullptr;
  }
}
