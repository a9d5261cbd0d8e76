#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Event.h"
#include "widgets/layer/QMLayer.h"

class QMButton;
namespace fe {
class EventListenerKeyboard;
}

// The fixed tags that toolbars and dialogs recognise on their buttons.
inline constexpr int kZQTagMenuMain = 3101;  // a popup menu's main button
inline constexpr int kZQTagMusic = 3102;
inline constexpr int kZQTagBack = 3103;
inline constexpr int kZQTagClose = 3104;
inline constexpr int kZQTagHome = 3105;

// A layer of a screen's buttons: reports their clicks to one callback, keeps the music button in
// step with the stored mute flag, and turns the back and menu keys into clicks and actions.
//
// Every toolbar hears each key, topmost first. The time of the last accepted back press is shared
// by all of them, so one press is handled once: by the first visible toolbar that has a back
// button or a back-key callback; the others find the press too recent.
class ZQToolbar : public QMLayer {
 public:
  using ClickCallback = std::function<void(fe::Node*, QMTouchEvent*)>;
  using BackKeyCallback = std::function<void()>;

  // Presses closer together than this are one press.
  static constexpr int64_t kKeyRepeatMs = 800;
  static constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
  static constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

  static ZQToolbar* create(ClickCallback callback);
  // A button-less toolbar that only hears the back key; add it to any node to give it one.
  static ZQToolbar* createBackKey(BackKeyCallback callback);

  ZQToolbar();
  ~ZQToolbar() override;

  // A click on one of the toolbar's buttons (event null when simulated): the music button
  // switches music and effects together; then the click callback hears every click.
  virtual void onMenuButtonClick(fe::Node* node, QMTouchEvent* event);
  virtual bool init(ClickCallback callback);

  // A button of the image at (x, y), swallowing touches, whose click reaches onMenuButtonClick.
  // The caller keeps the suffix texts alive. Null when the image cannot be loaded.
  QMButton* addButton(const std::string& file, float x, float y, int tag, float scale = 1,
                      const char* selectedSuffix1 = nullptr, const char* selectedSuffix2 = nullptr,
                      int zOrder = 0, int touchPriority = 0);
  // The direct child with the tag, when it is a button.
  QMButton* getButtonByTag(int tag) const;

  // Empty names mean the default pictures.
  void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
  // Shows the music-off picture on the music button while music is muted, else music-on.
  void musicButtonStatus();
  void resetMusicButtonStatus() { musicButtonStatus(); }

  // With this set, the back key may click a back button that is not visible.
  void setInvisibleBackKey(bool on) { invisibleBackKey_ = on; }
  void setOnBackKey(BackKeyCallback callback) { onBackKey_ = std::move(callback); }
  void setOnClick(ClickCallback callback) { onClick_ = std::move(callback); }
  // Switches the back key of every toolbar (off while a scene loads).
  static void setBackKeyEnabled(bool on) { s_backKeyEnabled = on; }
  static bool isBackKeyEnabled() { return s_backKeyEnabled; }
  // Forgets the last presses (tests start from a quiet keyboard).
  static void resetKeyTimes() { s_keyBackClickedTime = s_keyMenuClickedTime = 0; }

  void onEnter() override;
  virtual void onKeyReleased(fe::KeyCode key, fe::Event* event);

 protected:
  static bool s_backKeyEnabled;
  static int64_t s_keyBackClickedTime;
  static int64_t s_keyMenuClickedTime;

  bool invisibleBackKey_ = false;

 private:
  void onBackKeyReleased();
  void onMenuKeyReleased();

  std::string musicOnFile_;
  std::string musicOffFile_;
  ClickCallback onClick_;
  BackKeyCallback onBackKey_;
  fe::RefPtr<fe::EventListenerKeyboard> keyListener_;
};

// The static hook for local notifications; this platform has none.
class ZQLocalNotification {
 public:
  static void registerNotification() {}
  static void setLocalNotification() {}
  static void clearLocalNotification() {}
  static int getNotificationDelay(long, int) { return 100; }
  static std::string getNotificationMessage(int) { return {}; }
};
