#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "widgets/layer/QMLayer.h"

class QMLayerJson;
class QMSprite;

// A layer that shows one dessert from a scene file and lets it be eaten bite by bite. The base
// answers for a dessert that can do nothing more: each kind of dessert overrides what it has
// (juice, fruit, jam, a cup, a stick).
class DessertBase : public QMLayer {
 public:
  static constexpr int kMaxFruitBlocks = 3;

  // One more bite, while there are bites left: the eat mask of that number shows.
  virtual void eat();
  virtual void stopEat() {}
  // The layout's "decoBoxLayer"; null without a layout.
  virtual fe::Node* getDecoBoxLayer();
  virtual void showCupOnly() {}
  virtual bool canDropJuice() { return true; }
  virtual bool canDropFruit() { return true; }
  virtual bool dropJuice(std::vector<int> juiceIds, bool animated) { return false; }
  virtual bool dropFruit(QMSprite* fruit, bool animated) { return false; }
  virtual void playWaveAni() {}
  virtual void hideWaveAni() {}
  virtual void playFruitchipAni() {}
  virtual void stopFruitchipAni() {}
  virtual bool isFull() { return false; }
  virtual bool getMakeBall() { return false; }
  virtual bool getMakeJam() { return false; }
  virtual void showJam(int jamType) {}
  virtual std::vector<fe::Node*> getPutFruitBoxList() { return {}; }
  // Keeps at most three fruit blocks: a fourth fades the oldest out and removes it.
  virtual void addFruitBlockToDssert(fe::Node* block);
  // The layout's "shadow", when there is one.
  virtual void showShadow();
  virtual void hideShadow();
  virtual bool showStick() { return false; }
  virtual void frozenIcepop() {}
  virtual void takeoffCup() {}
  virtual void showIcePopBase() {}
  // True while bites are left.
  virtual bool canEat() { return biteCount_ < biteTotal_; }
  virtual void initJamType() {}
  virtual void initEat() {}

  int getJamType() const { return jamType_; }
  void saveJamID(int) {}
  // The colour of up to three juices poured together: each further juice halves the colour
  // towards its own. No juice is white; a fourth and later ones change nothing.
  static fe::Color3B getJuiceMixColor(const std::vector<int>& juiceIds);

  QMLayerJson* getLayerJson() const { return layout_; }
  int getBiteCount() const { return biteCount_; }
  int getBiteTotal() const { return biteTotal_; }
  const std::vector<fe::RefPtr<fe::Node>>& getFruitBlocks() const { return fruitBlocks_; }

 protected:
  // A child of the dessert, set by the subclass.
  QMLayerJson* layout_ = nullptr;
  std::vector<fe::RefPtr<fe::Node>> fruitBlocks_;
  int biteCount_ = 0;
  int biteTotal_ = 0;
  int jamType_ = 0;
};
