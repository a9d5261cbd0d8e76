/*
 * Gives scenes and layers the same set-up in init: the director's window size at that moment, a
 * centred pivot, and a position that means the bottom-left corner.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace fe {

namespace {
void makeWindowSized(Node& node) {
  node.setIgnoreAnchorPointForPosition(true);
  node.setAnchorPoint(Vec2(0.5f, 0.5f));
  node.setContentSize(Director::instance()->getWinSize());
}
}  // namespace

Scene* Scene::create() {
  return createDefault<Scene>();
}

bool Scene::init() {
  makeWindowSized(*this);
  return true;
}

Layer* Layer::create() {
  return createDefault<Layer>();
}

bool Layer::init() {
  makeWindowSized(*this);
  return true;
}

}  // namespace fe
