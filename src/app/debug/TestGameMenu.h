#pragma once

#include "app/core/GameNumber.h"
#include "widgets/layer/QMLayer.h"

namespace fe {
class Node;
}

// The testers' menu: a text button for every scene, four to a row, and Back, in a modal dialog
// above the running scene. Only debug builds open it.
class TestGameMenu : public QMLayer {
 public:
  static constexpr int kGameCount = 11;
  // The item of game n has the tag kItemTagBase + n; Back has kBackTag.
  static constexpr int kItemTagBase = 100;
  static constexpr int kBackTag = 99;

  // Builds the menu, puts it in a dialog that removes itself once closed, adds that to the
  // running scene and shows it.
  static TestGameMenu* show();

  ~TestGameMenu() override;
  bool init() override;

  // Goes to scene `n` through the loading screen when the registry knows it.
  void onMenuItemClick(fe::Node* sender, GameNumber n);
  // Closes the dialog the menu is in, the way it was opened.
  void onMenuItemBackClick(fe::Node* sender);

  // The node that holds the items.
  fe::Node* getMenu() const { return menu_; }

 private:
  fe::Node* menu_ = nullptr;
};
