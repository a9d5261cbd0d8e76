#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"

namespace fe::test {

// The smallest widget: a 100 x 100 box with no picture, which remembers the picture suffix it
// was asked to show.
class BoxWidget : public Node, public QMBase {
 public:
  static BoxWidget* create() { return createDefault<BoxWidget>(); }
  bool init() override {
    setContentSize(Size(100, 100));
    return true;
  }
  void onEnter() override {
    doOnEnter();
    Node::onEnter();
  }
  void onExit() override {
    doOnExit();
    Node::onExit();
  }
  void loadSpriteTexture(bool) override {}
  void unloadSpriteTexture() override {}
  Size getContentScaleSize() override { return getContentSize() * getScaleX(); }
  Rect getContentRectInWorld() override {
    return transformRect(getNodeToWorldTransform(), getContentRectInNode());
  }
  Rect getContentRectInNode() override { return Rect(Vec2(), getContentSize()); }
  QMBase* clone(bool, bool) override { return nullptr; }
  void loadSpriteTextureAddSuffix(const char* suffix, const std::string& text, bool) override {
    picture = std::string(suffix) + text;
  }
  void loadSpriteTextureRemoveSuffix(const char*, bool) override { picture.clear(); }

  std::string picture;  // the suffix shown, "" for the normal picture
};

}  // namespace fe::test
