#pragma once

#include <string>

#include "engine/core/Types.h"
#include "widgets/sprite/QMSpriteImageView.h"

namespace fe {
class Label;
}

// The push button: an image view that plays a click sound and a click animation, can breathe or
// bounce while it sits on screen, can squash like a soft key while pressed, and can carry a
// centred title. Clicks come from the widget base; the button keeps its first content size.
//
// Animations scale around the scale the button had when its entrance finished (its saved scale).
class QMButton : public QMSpriteImageView {
 public:
  // How a click shows.
  enum ClickAniType : int {
    kClickAniNone = 0,
    kClickAniScale = 1,  // a bounce after the click
    kClickAniPress = 2,  // squashed while pressed, bouncing back on release
  };
  // What the button does while it sits on screen.
  enum NormalAniType : int {
    kNormalAniNone = 0,
    kNormalAniBounce = 1,  // a bounce every 5 seconds
    kNormalAniBreathe = 2,
    kNormalAniSquash = 3,
  };

  // Action tags on the button's node; a new animation of a kind replaces the running one.
  static constexpr int kTagClickBounce = 6387;
  static constexpr int kTagIdle = 6388;
  static constexpr int kTagJump = 6389;
  static constexpr int kTagPressSquash = 6390;
  static constexpr int kTagReleaseBounce = 6391;

  // A button of the image (premultiplied); null when it cannot be loaded.
  static QMButton* create(const std::string& file);
  // A button without an image.
  static QMButton* create();

  // The values that each new button starts with; no screen changes them.
  static void setDefaultClickAniType(int type) { s_defaultClickAniType = type; }
  static void setDefaultNormalAniType(int type) { s_defaultNormalAniType = type; }
  static void setDefaultClickSoundName(const std::string& name) { s_defaultClickSoundName = name; }

  QMButton();

  virtual int getClickAniType() const { return clickAniType_; }
  virtual int getNormalAniType() const { return normalAniType_; }
  virtual const std::string& getClickSoundName() const { return clickSoundName_; }
  // The effect key played on every click; empty clicks silently.
  virtual void setClickSoundName(const std::string& name) { clickSoundName_ = name; }

  // Type 2 on a running button also makes it movable, so that it hears the finger slide.
  void setClickAniType(int type);
  // Starts the idle animation at once when the button is running.
  void setNormalAniType(int type);

  // --- Title ---
  // The text of the title, made as a plain label when there is none; shown only when not empty.
  void setTitle(const char* text);
  // These two make the title only when there is none yet: a TrueType or a system-font label of
  // the text in the colour. Without a loadable font the button stays without a title.
  void setTitle(const char* text, const std::string& fontFile, float fontSize,
                const fe::Color3B& color);
  void setTitleSystemFont(const char* text, const std::string& fontName, float fontSize,
                          const fe::Color3B& color);
  void setTitleFont(const std::string& fontFile);
  // The TrueType size when the title has a font file, else the system font's.
  void setTitleFontSize(float size);
  void setTitleColor(const fe::Color3B& color);
  fe::Label* getTitleControl() const { return title_; }

  // --- Animations ---
  // The click bounce; false (and nothing started) while the last one still runs.
  bool playClickAniScale();
  void playNormalAni();
  void playJumpAni();
  bool isPressed() const { return pressed_; }

  void onEnterTransitionDidFinish() override;
  void setContentSize(const fe::Size& size) override;

  void doEventClick(fe::Node* node, QMTouchEvent* event) override;
  bool doEventTouchAble(fe::Node* node, QMTouchEvent* event) override;
  bool doEventWillMoveTo(fe::Node* node, QMTouchEvent* event) override;
  void doEventTouchEnded(fe::Node* node, QMTouchEvent* event) override;

 private:
  static int s_defaultClickAniType;
  static int s_defaultNormalAniType;
  static std::string s_defaultClickSoundName;

  // The plain label of setTitle(text), hidden until it has text.
  void ensureTitle();
  void addTitle(fe::Label* label);
  void centreTitle();
  void runPressSquash();
  void runReleaseBounce();

  int clickAniType_;
  int normalAniType_;
  std::string clickSoundName_;
  fe::Label* title_ = nullptr;  // a child of the protected node
  bool pressed_ = false;
};
