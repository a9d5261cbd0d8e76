#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/base/QMBase.h"
#include "widgets/json/QMJson.h"
#include "widgets/json/QMJsonNodeType.h"
#include "widgets/layer/QMLayer.h"

class QMActionTimeline;
class QMButton;
class QMScrollLayer;
class QMSkeletonAnimation;
class QMSprite;
class QMSpriteImageView;
namespace fe {
class Label;
class ParticleSystem;
class TMXTiledMap;
}  // namespace fe

// A layer built from a scene file. It builds the file's node tree out of widget nodes, keeps
// every named node in a registry for game code to fetch by name, and plays the file's named
// animations. `create` reads the file and picks the reader for its dialect: 1.x when the root
// has "widgetTree", 2.x otherwise.
//
// The registry observes its nodes (the scene graph owns them): a node that has been freed looks
// up as null. Keys may repeat; every look-up takes the first entry with the key. The layer
// itself is never registered.
class QMLayerJson : public QMLayer {
 public:
  using TimelineCallback = std::function<void(QMActionTimeline*)>;

  // The layer of the file, or null (with a log line) when the file is missing, empty, not valid
  // JSON or cannot be read.
  static QMLayerJson* create(const std::string& file);
  // The same, but the sprites with these names are read without their pictures: each remembers
  // its file and shows nothing until QMSprite::loadSpriteTexture loads it. For a screen that
  // shows one of several large pictures, so that the others are never decoded.
  static QMLayerJson* create(const std::string& file, const std::set<std::string>& unloaded);

  // --- Reading files ---
  static std::string readJsonFileData(const std::string& file);
  // The parsed file or null; `flag` is set to false.
  static std::unique_ptr<QMJson::Document> readJsonFromFile(const std::string& file, bool* flag);
  static void disposeJson(std::unique_ptr<QMJson::Document> tree, bool flag);
  static bool isJson1x(const QMJson::Item* tree);
  static const QMJson::Item* Json_getItemAt(const QMJson::Item* item, int index);
  static bool Json_getBool(const QMJson::Item* item, const char* name, bool fallback);

  // --- Registry ---
  int getSubNodeCount() const { return static_cast<int>(keys_.size()); }
  // The index of the first entry with the key; -1 when none.
  int getSubNodeIndexByKey(const std::string& key) const;
  // The node of the first entry with the key; null when none or when that node is gone.
  fe::Node* getSubNode(const std::string& key) const;
  fe::Node* getSubNodeByIndex(int index) const;
  // The index must be in range.
  const std::string& getSubKeyByIndex(int index) const { return keys_[index]; }
  // The key of the first entry holding the node; null when it is not registered.
  const char* getSubKeyByNode(const fe::Node* node) const;

  // The registered node as that type; null for an unknown key or a node of another type.
  QMBase* getSubBase(const std::string& key) const;
  QMSprite* getSubSprite(const std::string& key) const;
  QMSpriteImageView* getSubImageView(const std::string& key) const;
  QMLayer* getSubLayer(const std::string& key) const;
  QMButton* getSubButton(const std::string& key) const;
  fe::Label* getSubLabel(const std::string& key) const;
  QMSkeletonAnimation* getSubSkeleton(const std::string& key) const;
  QMScrollLayer* getSubScrollLayer(const std::string& key) const;
  fe::ParticleSystem* getSubParticle(const std::string& key) const;
  QMLayerJson* getSubLayerJson(const std::string& key) const;
  fe::TMXTiledMap* getSubTMXTiledMap(const std::string& key) const;

  // Appends an entry; the scene graph is not touched.
  void addSubNode(const std::string& key, fe::Node* node);
  // Rebinds the first entry with the key, or appends one.
  void setSubNode(const std::string& key, fe::Node* node);
  // Removes the first entry's node from its parent and erases the entry, together with the
  // entries of every node below it, which left the scene with it.
  void removeSubNode(const std::string& key, bool cleanup);
  // Puts `node` in the registered node's place in the scene graph and in the registry, with its
  // name, z-order and tag (and, with copyProperties, its position, scale, rotation, opacity and
  // colour).
  void replaceSubNode(const std::string& key, fe::Node* node, bool copyProperties);
  // For a registered widget: its click callback; effect 0 switches every press effect off, 1
  // selects the default one, other values keep them; then swallowing and priority.
  QMBase* setSubNodeOnClick(const std::string& key, QMBase::NodeCallback callback, int effect,
                            int touchPriority, bool swallow);

  const std::string& getJsonFileName() const { return jsonFileName_; }

  // --- What the dialects implement ---
  // The node factory: a new node of that kind, or null.
  virtual fe::Node* createJsonNodeByType(const std::string& name, int type,
                                         const std::string& file1, const std::string& file2,
                                         bool horizontal);
  // Called after a child and its subtree have been read, before its parent adds it.
  virtual void readJsonNodeCompleted(const std::string& name, fe::Node* node) {}
  virtual QMActionTimeline* playAllAnimation(bool stopOthers, bool loop = false,
                                             fe::Node* target = nullptr,
                                             TimelineCallback callback = {}) = 0;
  virtual QMActionTimeline* playAnimation(const std::string& name, bool stopOthers,
                                          bool loop = false, fe::Node* target = nullptr,
                                          TimelineCallback callback = {}) = 0;
  virtual QMActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers,
                                              bool loop = false, fe::Node* target = nullptr,
                                              TimelineCallback callback = {}) {
    return nullptr;
  }
  virtual QMActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers,
                                                    bool loop = false, fe::Node* target = nullptr,
                                                    TimelineCallback callback = {}) {
    return nullptr;
  }
  virtual QMActionTimeline* playAnimationRelative(fe::Node* target, const std::string& name,
                                                  bool stopOthers, bool loop = false,
                                                  TimelineCallback callback = {}) {
    return nullptr;
  }
  virtual void stopAllAnimation() = 0;
  virtual float getAnimationDuration(const std::string& name) = 0;
  virtual QMActionTimeline* getActionTimeline() const { return nullptr; }
  // Stores the file name, removes every child and empties the registry.
  virtual bool initFromJson(const QMJson::Item* tree, const std::string& file);
  // Reads and builds the file; false when it cannot be read, nests itself or nests too deep.
  bool initFromJsonFile(const std::string& file);

 protected:
  // Turns a widget's press effects off, on, or leaves them, as setSubNodeOnClick's effect says.
  static void applyClickEffect(QMBase* widget, int effect);
  // A vertical list hangs its items from its top edge: when the first item stands above the
  // list's height, every item moves down by the excess.
  static void hangItemsFromTop(fe::Node* list);
  // The scene files being read on the engine thread, outermost first: a file that nests itself,
  // or nesting deeper than kMaxNesting, is left out.
  static std::vector<std::string>& filesBeingRead();
  static constexpr int kMaxNesting = 8;

 protected:
  // True unless the sprite of that name is to be read without its picture.
  bool loadsPictureOf(const std::string& name) const { return unloaded_.count(name) == 0; }

 private:
  std::set<std::string> unloaded_;
  std::string jsonFileName_;
  std::vector<std::string> keys_;
  std::vector<fe::WeakRef<fe::Node>> nodes_;
};
