#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/screens/ZQToolbar.h"

// A toolbar with one main button that folds a row and a column of further buttons out of it and
// back. The row opens towards the screen's centre horizontally, the column vertically. Fixed
// buttons stay out beside the main button while the menu is closed.
//
// The menu layer itself covers the window and never takes a touch, so that with auto-close any
// touch that no button swallowed closes the menu and still reaches what lies below.
class ZQPopupMenu : public ZQToolbar {
 public:
  using MenuCallback = std::function<void()>;

  // The action tag of the buttons' fold moves.
  static constexpr int kMoveActionTag = 9681;
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kRemoveDelay = 0.5f;

  static ZQPopupMenu* create(ClickCallback callback);

  ZQPopupMenu();

  bool init(ClickCallback callback) override;
  // A click on the main button toggles the menu; every click then reaches the toolbar.
  void onMenuButtonClick(fe::Node* node, QMTouchEvent* event) override;
  void onEnter() override;

  QMButton* setMainButton(const std::string& file, float x, float y, int tag = kZQTagMenuMain,
                          float scale = 1, const char* suffix1 = nullptr,
                          const char* suffix2 = nullptr, int zOrder = 0, int touchPriority = 0);
  QMButton* addHorizontalButton(const std::string& file, int tag, float scale = 1,
                                const char* suffix1 = nullptr, const char* suffix2 = nullptr,
                                int touchPriority = 0);
  QMButton* addVerticalButton(const std::string& file, int tag, float scale = 1,
                              const char* suffix1 = nullptr, const char* suffix2 = nullptr,
                              int touchPriority = 0);
  QMButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1,
                                     const char* suffix1 = nullptr, const char* suffix2 = nullptr,
                                     int touchPriority = 0);
  QMButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1,
                                   const char* suffix1 = nullptr, const char* suffix2 = nullptr,
                                   int touchPriority = 0);
  // addFixedVerticalButton; the sixth argument is not used.
  QMButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale,
                                      const char* suffix1, const char* suffix2, int ignored,
                                      int touchPriority);

  // Replace a list and lay its buttons out closed at once.
  void setHorizontalButtonTags(const std::vector<int>& tags);
  void setVerticalButtonTags(const std::vector<int>& tags);
  void setMainButtonTag(int tag);
  int getMainButtonTag() const { return mainTag_; }

  int getHorizontalButtonCount() const { return static_cast<int>(horizontalTags_.size()); }
  int getVerticalButtonCount() const { return static_cast<int>(verticalTags_.size()); }
  bool isOpened() const { return opened_; }
  int getButtonSpace() const { return buttonSpace_; }
  void setButtonSpace(int space) { buttonSpace_ = space; }
  void setAutoCloseMenu(bool on) { autoClose_ = on; }
  bool isAutoCloseMenu() const { return autoClose_; }
  void setOpenMenuCallBack(MenuCallback callback) { onOpen_ = std::move(callback); }
  void setCloseMenuCallBack(MenuCallback callback) { onClose_ = std::move(callback); }

  // With notify, the toolbar also hears a click of the main button.
  void openMenu(bool notify);
  void closeMenu(bool notify, bool force);
  void toggleMenu(bool notify);
  // Removes the button with the tag (half a second later, after closing, when the menu is open)
  // and forgets its tag.
  void removeItem(int tag);
  // The main button shows its "_opened" picture while the menu is open.
  void refreshMainItem();

  // --- Layout steps ---
  void _openMenu();
  void _closeMenu(bool animated);
  void openMenu(const std::vector<int>& tags, const fe::Vec2& step, bool immediate);
  void closeMenu(const std::vector<int>& tags, bool immediate);
  static int getTagIndex(const std::vector<int>& tags, int tag);

 private:
  fe::Vec2 rowStep() const;
  fe::Vec2 columnStep() const;
  void closeList(const std::vector<int>& tags, const std::vector<int>& fixed, const fe::Vec2& step,
                 bool immediate);
  QMButton* addListButton(std::vector<int>& list, std::vector<int>* fixed, const std::string& file,
                          int tag, float scale, const char* suffix1, const char* suffix2,
                          int touchPriority);

  int mainTag_ = kZQTagMenuMain;
  fe::Size mainSize_;
  std::vector<int> horizontalTags_, verticalTags_;
  std::vector<int> fixedHorizontalTags_, fixedVerticalTags_;
  int buttonSpace_ = 10;
  bool autoClose_ = false;
  bool opened_ = false;
  MenuCallback onOpen_, onClose_;
};
