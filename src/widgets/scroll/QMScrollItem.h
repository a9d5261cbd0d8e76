#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {
class Node;
}  // namespace fe
class QMBase;

// One item of a scroller: its widget and its extent, in the scroller's unscaled units.
class QMScrollItem : public fe::Ref {
 public:
  static QMScrollItem* create(QMBase* content, float width, float height);
  // One premultiplied sprite a file, tagged with its index, at (x, y) and scaled; its extent is
  // its scaled size. Files that cannot be loaded are left out.
  static std::vector<fe::RefPtr<QMScrollItem>> create(const std::vector<const char*>& files,
                                                      float x, float y, float scale);

  QMBase* getContentBase() const { return content_; }
  fe::Node* getContentNode() const;
  float getWidth() const { return width_; }
  float getHeight() const { return height_; }
  void setWidth(float w) { width_ = w; }
  void setHeight(float h) { height_ = h; }

 private:
  QMBase* content_ = nullptr;  // a child of the scroller, which holds it
  float width_ = 0, height_ = 0;
};
