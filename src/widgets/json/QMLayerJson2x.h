#pragma once

#include "engine/core/Ref.h"
#include "engine/text/Label.h"
#include "widgets/json/QMJson.h"
#include "widgets/json/QMLayerJson.h"

class QMActionTimeline;

// The scene-file layer of the 2.x dialect: root "Content" holding a second "Content" with
// "ObjectData" (the node tree), "Animation" (the timeline) and "AnimationList" (its named
// ranges). Every play runs a fresh copy of the file's timeline under action tag 32019.
class QMLayerJson2x : public QMLayerJson {
 public:
  // Action tag of the copies that plays start; node tag of a layer's background.
  static constexpr int kAnimationTag = 32019;
  static constexpr int kBackgroundTag = 32020;

  static QMLayerJson2x* create(const std::string& file);
  ~QMLayerJson2x() override;

  fe::Node* createJsonNodeByType(const std::string& name, int type, const std::string& file1,
                                 const std::string& file2, bool horizontal) override;
  QMActionTimeline* playAllAnimation(bool stopOthers, bool loop = false, fe::Node* target = nullptr,
                                     TimelineCallback callback = {}) override;
  QMActionTimeline* playAnimation(const std::string& name, bool stopOthers, bool loop = false,
                                  fe::Node* target = nullptr,
                                  TimelineCallback callback = {}) override;
  QMActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers, bool loop = false,
                                      fe::Node* target = nullptr,
                                      TimelineCallback callback = {}) override;
  QMActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers,
                                            bool loop = false, fe::Node* target = nullptr,
                                            TimelineCallback callback = {}) override;
  QMActionTimeline* playAnimationRelative(fe::Node* target, const std::string& name,
                                          bool stopOthers, bool loop = false,
                                          TimelineCallback callback = {}) override;
  void stopAllAnimation() override;
  float getAnimationDuration(const std::string& name) override;
  QMActionTimeline* getActionTimeline() const override;
  bool initFromJson(const QMJson::Item* tree, const std::string& file) override;

  // Plays the named range with only the tracks that touch it; framesOnly also cuts their keys
  // to the range.
  QMActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                            fe::Node* target, TimelineCallback callback,
                                            bool framesOnly);

  // --- Option readers: each returns the node to use, or null to leave it out ---
  fe::Node* readJsonNodeOptionsGeneral(const QMJson::Item* object, fe::Node* node, int kind);
  fe::Node* readJsonNodeOptionsLayer(const QMJson::Item* object, fe::Node* node);
  fe::Node* readJsonNodeOptionsSprite(const QMJson::Item* object, fe::Node* node,
                                      bool loadPicture = true);
  fe::Node* readJsonNodeOptionsImageView(const QMJson::Item* object, fe::Node* node);
  fe::Node* readJsonNodeOptionsButton(const QMJson::Item* object, fe::Node* node);
  fe::Node* readJsonNodeOptionsParticle(const QMJson::Item* object, const std::string& name);
  fe::Node* readJsonNodeOptionsSpine(const QMJson::Item* object, const std::string& name);
  fe::Node* readJsonNodeOptionsLabel(const QMJson::Item* object, fe::Node* label);
  fe::Node* readJsonNodeOptionsBMFont(const QMJson::Item* object, fe::Node* label);
  fe::Node* readJsonNodeOptionsScrollLayer(const QMJson::Item* object, const std::string& name,
                                           int kind);
  fe::Node* readJsonNodeOptionsTMXTiledMap(const QMJson::Item* object, const std::string& name);
  fe::Node* readJsonNodeOptionsLayerJson(const QMJson::Item* object, fe::Node* node);

  static int getJsonNodeType(const QMJson::Item* object) { return jsonNodeType2x(object); }

  // --- Value objects of the format (each takes the object itself, null when absent) ---
  static fe::Color3B parseJsonColor(const QMJson::Item* o) { return QMJson::readColor(o); }
  static std::string parseJsonFilePath(const QMJson::Item* o) { return QMJson::readFilePath(o); }
  static fe::BlendFunc parseJsonBlendFunc(const QMJson::Item* o) {
    return QMJson::readBlendFunc(o);
  }
  static fe::Vec2 parseJsonPosition(const QMJson::Item* o) { return QMJson::readPoint(o); }
  static bool parseJsonSize(const QMJson::Item* o, fe::Size& size) {
    return QMJson::readSize(o, size);
  }
  static fe::Vec2 parseJsonScale(const QMJson::Item* o) { return QMJson::readScale(o); }
  static fe::Vec2 parseJsonAnchorPoint(const QMJson::Item* o) { return QMJson::readAnchor(o); }
  // A label's "HorizontalAlignmentType": absent left, "HT_Center" centre, any other text right.
  static fe::TextHAlignment parseJsonTextHAlignment(const QMJson::Item* object);
  // A label's "VerticalAlignmentType": absent top, "VT_Center" centre, any other text bottom.
  static fe::TextVAlignment parseJsonTextVAlignment(const QMJson::Item* object);
  static float Json_getFloatRound2(const QMJson::Item* item, const char* name, float fallback) {
    return QMJson::getFloatRound2(item, name, fallback);
  }

 private:
  fe::Node* readJsonNode(const QMJson::Item* object, fe::Node* node, int depth);
  fe::Node* createAndReadJsonNode(const QMJson::Item* object, int* kind, int depth);
  fe::Node* readJsonNodeOptions(const QMJson::Item* object, fe::Node* node, int* kind);
  // A fresh copy of the file's timeline under the animation tag, after stopping the others when
  // asked; null without a timeline.
  QMActionTimeline* startCopy(bool stopOthers);
  void runCopy(QMActionTimeline* copy, fe::Node* target, const TimelineCallback& callback);

  fe::RefPtr<QMActionTimeline> timeline_;
};
