#pragma once

#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace fe {
class Node;
}  // namespace fe
class QMBase;
class QMLayer;
class QMLayerJson;
class QMScrollLayer;
struct QMTouchEvent;

// Where the three care scenes differ in how they offer their tools.
struct CareKitStyle {
  // The open box stands at the closed box's x plus this.
  float boxXOffset = 0;
  // Where the scroller rests in the open box (it is authored there).
  fe::Vec2 scrollerHome{-65, -173};
  // Where the lid goes when the box opens; washing instead sends it back to the place it was
  // authored at.
  fe::Vec2 lidOpen{10, 265};
  bool lidBackToAuthored = false;
  // How far above the box's bottom the closed lid sits.
  float lidClosedRise = 79;
  // The scene file's animation played once the box has closed.
  std::string closingAnimation;
  // Seconds an item takes to fly back into its slot.
  float flyBackSeconds = 0.2f;
  // The idle tick at which the hint shows, and the log line of each tick.
  int hintTick = 5;
  std::string hintLog = "qqee%d";
  // The hint finger starts this far from the first visible item's corner.
  fe::Vec2 itemHintOffset{56, 56};
  // The items' badge key prefix ("food" gives food01, food02, ...); empty for no badges.
  std::string badgePrefix;

  static CareKitStyle feeding();
  static CareKitStyle washing(const std::string& badgePrefix);
  static CareKitStyle grooming();
};

// The prop box, pulling items out of its scroller and back, the gift-use badges, tools taken
// under the finger, the step-complete sparkle and the idle hint: written once for the kitchen,
// the bathroom and the grooming table, which each hold one kit a box style.
//
// `host` schedules the idle tick and holds the hint finger; `sceneLayer` is the scene file's
// layer, whose animations and effects are placed in its own space: world points are converted
// into it, so nothing is off on a window wider than the design.
class CareKit {
 public:
  CareKit(fe::Node* host, QMLayerJson* sceneLayer, fe::Node* closedBox, CareKitStyle style);

  const CareKitStyle& style() const { return style_; }
  // The scene's keyed sounds ("Common:pick"); silent when unset.
  std::function<void(const std::string&)> playSound;
  // Shifts the position keys of the scene file's animations on a wide window.
  fe::Vec2 widthOffset;
  // The scene base's hint finger, or null.
  fe::Node* hintFinger = nullptr;

  // --- Points ---
  fe::Vec2 worldToScene(const fe::Vec2& world) const;
  fe::Vec2 sceneToWorld(const fe::Vec2& scene) const;

  // --- The box ---
  // Opens with a 0.5 s animation and returns at once; `onOpen` runs right after the scroller
  // has been asked to resume (which takes 0.1 s).
  void openPropBox(QMLayer* propLayer, std::function<void()> onOpen = {});
  // Closes with an animation and returns at once; `done` runs at the closing animation's end.
  void closePropBox(QMLayer* propLayer, std::function<void()> done = {});

  // --- Items ---
  // Prepares every item of the scroller: tags 1, 2, ... on the content layers and their icon
  // child `iconName`, no press effects, touches passed through to the scroller, the badges,
  // and `setUp` for the scene's own callbacks. The scroller stays paused until the box opens.
  void prepareItems(QMScrollLayer* scroller, const std::string& iconName,
                    const std::function<void(QMBase* icon, QMLayer* content)>& setUp);
  // Answers whether an item icon may be touched: the box is open and the finger is inside the
  // scroller's visible area.
  bool mayTouchItem(fe::Node* icon, QMTouchEvent* event) const;
  // The icon's will-move-to test: a leftward pull (or, with `anyDirection`, a pull either way)
  // takes the item out under the finger, pauses the scroller and calls `onOut`. Answers
  // whether the item is out; before that the finger scrolls the list.
  bool pullOut(fe::Node* icon, QMTouchEvent* event, QMScrollLayer* scroller,
               const std::function<void()>& onOut, bool anyDirection = false);
  // The move, in the icon's parent space, that brings its content's "node" under the finger.
  fe::Vec2 getTouchItemAdsorbPos(fe::Node* icon, QMTouchEvent* event) const;
  // Flies the icon back to its slot; then `putAway` runs, the icon is shown, opaque and
  // enabled, its badge is set again and the scroller resumes.
  void backToScroll(fe::Node* icon, QMScrollLayer* scroller, std::function<void()> putAway = {});
  // Shows the item's "number_bar" with the uses left when its key is a gift in play.
  void buyInitOneItem(QMLayer* item, int index) const;
  static std::string itemKey(const std::string& prefix, int index);
  // The world point where the hint finger starts for the scroller's first visible item.
  fe::Vec2 firstItemHintPoint(QMScrollLayer* scroller) const;

  // --- Tools ---
  // Moves the tool's child "adsorbent" under the finger in 0.1 s and grows it to `growth` times
  // its saved scale.
  void pickUpTool(fe::Node* tool, QMTouchEvent* event, float growth);
  // Sends the tool back to its saved place and scale in 0.2 s; then `then` runs.
  void returnTool(fe::Node* tool, std::function<void()> then = {});

  // --- Effects ---
  // The step-complete sparkle at a world point, with its sound.
  void playCompletePar(const fe::Vec2& world);

  // --- Idle hint ---
  // Counts idle seconds from 0; at the style's tick `hint` runs once (unless `skip` holds at
  // that tick, which also holds the count) and the count stops.
  void startIdleHint(std::function<void()> hint, std::function<bool()> skip = {});
  // Stops the count and fades the hint finger out in 0.2 s (a touch on a tool).
  void stopIdleHint();
  int idleTicks() const { return idleTicks_; }
  bool isIdleHintRunning() const { return hintRunning_; }

 private:
  void onIdleTick();

  fe::Node* host_;
  QMLayerJson* sceneLayer_;
  fe::Node* closedBox_;
  CareKitStyle style_;
  int idleTicks_ = 0;
  bool hintRunning_ = false;
  std::function<void()> hint_;
  std::function<bool()> skip_;
};
