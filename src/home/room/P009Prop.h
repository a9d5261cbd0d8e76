#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

class QMSkeletonData;
struct QMTouchEvent;

// What the two kinds of room props share: the slot and gift they stand for, the bounce on
// touch-down, and the copy in the layer above everything that is drawn while the prop is held.
class P009PropBase {
 public:
  static constexpr int m_scaleActionTag = 963;

  virtual ~P009PropBase() = default;

  virtual int getSaveIndex() const { return saveIndex; }
  virtual void setSaveIndex(int v) { saveIndex = v; }
  virtual int getScrollIndex() const { return scrollIndex; }
  virtual void setScrollIndex(int v) { scrollIndex = v; }
  virtual int getItemIndex() const { return itemIndex; }
  virtual void setItemIndex(int v) { itemIndex = v; }
  virtual bool getIsZoom() const { return isZoom; }
  virtual void setIsZoom(bool v) { isZoom = v; }
  virtual float getBeginScale() const { return beginScale; }
  virtual void setBeginScale(float v) { beginScale = v; }
  virtual P009PropBase* getFollowClone() const { return followClone; }
  virtual void setFollowClone(P009PropBase* v) { followClone = v; }
  virtual fe::Vec2 getTouchDistance() const { return touchDistance; }
  virtual void setTouchDistance(const fe::Vec2& v) { touchDistance = v; }
  virtual void touchClone(fe::Node*) {}
  // Touch-down: remembers the size and the grip, puts a copy in `cloneLayer` and bounces.
  virtual void doTouchBegin(QMTouchEvent* event, fe::Node* cloneLayer);
  // Touch-up: keeps a pinched size, otherwise the size from before; shows the prop again.
  virtual void doTouchEnd(QMTouchEvent* event);
  virtual void removeFollow();
  virtual void setGray(bool gray);
  virtual bool isGray();

  fe::Node* nodeIns();
  QMBase* baseIns();

 protected:
  void initIndices(int save, int scroll, int item);

  int saveIndex = 0;
  int scrollIndex = 0;
  int itemIndex = 0;
  bool isZoom = false;
  float beginScale = 1.0f;
  P009PropBase* followClone = nullptr;
  fe::Vec2 touchDistance;
};

// A picture prop: can be pinched between half and one and a half times its size and turned.
class P009PropSprite : public P009PropBase, public QMSprite {
 public:
  static constexpr float m_minZoomScale = 0.5f;
  static constexpr float m_maxZoomScale = 1.5f;

  // Null when the picture cannot be loaded.
  static P009PropSprite* create(const std::string& file, int saveIndex, int scrollIndex,
                                int itemIndex);

  virtual bool init(const std::string& file, int saveIndex, int scrollIndex, int itemIndex);
  void touchesMoved(const std::vector<fe::Touch*>& touches, fe::Event* event) override;

 protected:
  P009PropSprite() = default;
};

// A skeleton prop: dragged only, never pinched or turned.
class P009PropSkeleton : public P009PropBase, public QMSkeletonAnimation {
 public:
  // name + ".json" and name + ".atlas" through the skeleton cache; `scale` is not used.
  static P009PropSkeleton* create(const std::string& name, int saveIndex, int scrollIndex,
                                  int itemIndex, float scale);
  static P009PropSkeleton* create(const std::string& json, const std::string& atlas, int saveIndex,
                                  int scrollIndex, int itemIndex, float scale);
  // Null without data.
  static P009PropSkeleton* createWithData(QMSkeletonData* data, int saveIndex, int scrollIndex,
                                          int itemIndex);

 protected:
  P009PropSkeleton() = default;
};

namespace P009PropCreator {
// "001_005" for page 1, item 5.
std::string getFileKey(int page, int item);
// The prop of slot `saveIndex` for page and item; null (with a log line) without a table row, or
// when its picture or skeleton cannot be read.
P009PropBase* create(int saveIndex, int page, int item);
}  // namespace P009PropCreator
