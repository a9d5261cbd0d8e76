#pragma once

#include <string>

#include "bridge/dessert/DessertBase.h"

namespace fe {
class ClippingNode;
}

// A donut from "game/json/dessert/donutNN.json". Its picture "dount" sits in a clipping node
// whose inverted stencil is the layout's "eatmaskLayer": each bite shows one more mask
// "eatmask1", "eatmask2", ... and so cuts it out of the donut.
class DonutLayer : public DessertBase {
 public:
  // Null when the layout cannot be read.
  static DonutLayer* create(int number, const std::string& imageFile);

  bool init(int number, const std::string& imageFile);
  // Loads the picture into "dount" at once, then prepares the bites.
  void initWithGameInfo(const std::string& imageFile);
  void initEat() override;

  fe::ClippingNode* getClipper() const { return clipper_; }

 private:
  fe::ClippingNode* clipper_ = nullptr;
};
