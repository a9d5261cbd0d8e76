/*
 * Supplies the shared parts of a dessert: counting bites, keeping the newest fruit blocks and
 * mixing juice colours. The subclass sets layout_ and biteTotal_; until then there is nothing to
 * eat and the layout lookups do nothing.
 */
#include "bridge/dessert/DessertBase.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "widgets/json/QMLayerJson.h"

namespace {

constexpr float kFruitFadeSeconds = 0.3f;

// The juices' colours by number, from 1.
constexpr fe::Color3B kJuiceColours[] = {
    {242, 61, 67},  {255, 163, 39},  {133, 225, 70},  {255, 239, 86}, {253, 246, 171},
    {255, 97, 112}, {213, 255, 136}, {135, 131, 255}, {73, 23, 15},   {242, 250, 255},
};

struct Mix {
  float r, g, b;
};

Mix juiceColour(int id) {
  // Ids count from 1; one outside the table mixes in as black.
  if (id < 1 || id > static_cast<int>(std::size(kJuiceColours))) return {0, 0, 0};
  const fe::Color3B& c = kJuiceColours[id - 1];
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f};
}

uint8_t toByte(float channel) {
  return static_cast<uint8_t>(std::min(channel, 1.f) * 255);
}

}  // namespace

void DessertBase::eat() {
  if (biteCount_ >= biteTotal_) return;
  // Counted up before the lookup, because the masks are numbered from 1: the first bite shows
  // "eatmask1".
  ++biteCount_;
  if (!layout_) return;
  if (fe::Node* mask = layout_->getSubNode("eatmask" + std::to_string(biteCount_)))
    mask->setVisible(true);
}

fe::Node* DessertBase::getDecoBoxLayer() {
  return layout_ ? layout_->getSubNode("decoBoxLayer") : nullptr;
}

void DessertBase::addFruitBlockToDssert(fe::Node* block) {
  if (static_cast<int>(fruitBlocks_.size()) >= kMaxFruitBlocks) {
    // Holds the block while it leaves the list; its parent then keeps it through the fade.
    fe::RefPtr<fe::Node> oldest = fruitBlocks_.front();
    fruitBlocks_.erase(fruitBlocks_.begin());
    oldest->runAction(
        fe::Sequence::create(fe::FadeOut::create(kFruitFadeSeconds), fe::RemoveSelf::create()));
  }
  if (block) fruitBlocks_.push_back(fe::RefPtr(block));
}

void DessertBase::showShadow() {
  if (fe::Node* shadow = layout_ ? layout_->getSubNode("shadow") : nullptr)
    shadow->setVisible(true);
}

void DessertBase::hideShadow() {
  if (fe::Node* shadow = layout_ ? layout_->getSubNode("shadow") : nullptr)
    shadow->setVisible(false);
}

fe::Color3B DessertBase::getJuiceMixColor(const std::vector<int>& juiceIds) {
  if (juiceIds.empty()) return fe::Color3B(255, 255, 255);
  Mix mix = juiceColour(juiceIds[0]);
  for (size_t i = 1; i < juiceIds.size() && i < 3; ++i) {
    Mix next = juiceColour(juiceIds[i]);
    // Order matters: of three juices the last weighs a half and the first two a quarter each.
    // Juices 1 and 2 have reds 242 and 255, which average 248.5 and are cut to 248.
    mix = {(mix.r + next.r) / 2, (mix.g + next.g) / 2, (mix.b + next.b) / 2};
  }
  return fe::Color3B(toByte(mix.r), toByte(mix.g), toByte(mix.b));
}
