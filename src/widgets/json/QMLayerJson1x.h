#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "widgets/json/QMLayerJson.h"

// One named animation of a 1.x scene file: an engine action sequence for each node it moves,
// run under the node's own action tag.
struct QMJsonAnimation {
  std::vector<fe::WeakRef<fe::Node>> nodes;
  std::vector<fe::RefPtr<fe::Action>> actions;  // one per node, same index
  float duration = 0;                           // seconds: the latest last key of its nodes
  bool loop = false;

  // Runs every node's action again from its start; stopOthers first stops all of its actions,
  // otherwise only the one of this animation.
  void playAnimation(bool stopOthers);
  void stopAnimation();
  bool isAnimationPlaying() const;
};

// The scene-file layer of the older dialect: root "widgetTree" (the widget tree, positions
// relative to the parent's anchor point) with optional sprite sheets ("textures" and
// "texturesPng") and "animation" made of engine actions. It has no timeline.
class QMLayerJson1x : public QMLayerJson {
 public:
  static QMLayerJson1x* create(const std::string& file);

  fe::Node* createJsonNodeByType(const std::string& name, int type, const std::string& file1,
                                 const std::string& file2, bool horizontal) override;
  QMActionTimeline* playAllAnimation(bool stopOthers, bool loop = false, fe::Node* target = nullptr,
                                     TimelineCallback callback = {}) override;
  QMActionTimeline* playAnimation(const std::string& name, bool stopOthers, bool loop = false,
                                  fe::Node* target = nullptr,
                                  TimelineCallback callback = {}) override;
  void stopAllAnimation() override;
  float getAnimationDuration(const std::string& name) override;
  bool initFromJson(const QMJson::Item* tree, const std::string& file) override;

  void stopAnimation(const std::string& name);
  bool isAnimationLoop(const std::string& name) const;
  bool isAnimationPlaying(const std::string& name) const;

  static int getJsonNodeType(const QMJson::Item* widget) { return jsonNodeType1x(widget); }
  // The "path" of an image reference in the options.
  static std::string getJsonOptionsPath(const QMJson::Item* options, const char* key);

 private:
  fe::Node* readJsonNode(const QMJson::Item* widget, fe::Node* node, int depth);
  fe::Node* createAndReadJsonNode(const QMJson::Item* widget, int depth);
  fe::Node* readJsonNodeOptions(const QMJson::Item* widget, fe::Node* node, int kind);
  void readAllJsonAnimation(const QMJson::Item* animation);
  void readJsonAnimation(const QMJson::Item* animation);
  fe::Action* readJsonNodeAnimation(const QMJson::Item* actionNode, fe::Node* node, float unitTime,
                                    bool loop, float* lastKeyTime);
  fe::FiniteTimeAction* readJsonNodeAnimationFrame(fe::Node* node, const QMJson::Item* keyframe,
                                                   float duration);

  bool sheetsLoaded_ = false;
  std::map<std::string, QMJsonAnimation> animations_;
};
