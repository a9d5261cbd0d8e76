#pragma once

#include <functional>
#include <string>

#include "bridge/screens/ZQModalDialog.h"

class QMLayerJson;
class QMSprite;
namespace fe {
class Texture2D;
}

// The camera's photo in a dialog built from a scene file: a flash, then the framed photo with
// share buttons, driven by the file's own animations "aniFlash", "aniShow" and "aniClose".
//
// The layout's "mainLayer" is squeezed to the photo's proportions; "close" and the "button..."
// nodes in it are stretched back so that they keep their look. The layout's "pic" is the frame
// the photo fills, "bg" the board that must fit on screen.
class ZQSnapshotLayerJson : public ZQModalDialog {
 public:
  using ButtonCallback = std::function<void(fe::Node*, QMTouchEvent*)>;

  static constexpr float kRemoveAfterClose = 0.1f;

  // Creates the dialog, adds it to `parent` (the running scene when null) and shows it. Null
  // when the layout cannot be read.
  static ZQSnapshotLayerJson* snapShow(const std::string& layoutFile, fe::Texture2D* texture,
                                       fe::Node* parent, int zOrder);
  // The same with the picture read from a file, which becomes the current screenshot.
  static ZQSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& imageFile,
                                       fe::Node* parent, int zOrder);
  static ZQSnapshotLayerJson* create(const std::string& layoutFile, fe::Texture2D* texture);

  ~ZQSnapshotLayerJson() override;

  void doEventClosed() override;
  void doCloseHide() override {}
  void doShowAnimation(int type) override;
  void doCloseAnimation(int type) override;
  void doShowMaskLayer() override;
  void doHideMaskLayer() override;
  virtual bool init(const std::string& layoutFile, fe::Texture2D* texture);

  // Every "button..." node clicks `callback` (its caption joins its touch area).
  void setOnButtonClick(ButtonCallback callback);
  // Sets the text of the layout's label with that key, when there is one.
  void setButtonLabelString(const std::string& labelKey, const std::string& text);
  QMLayerJson* getLayerJson() const { return layout_; }
  QMSprite* getPictureSprite() const { return picture_; }

 private:
  using ZQModalDialog::init;
  // The layout's registered nodes whose key starts with "button".
  template <class F>
  void forEachButton(F&& f);
  // Plays the layout's animation (stopping the others) and runs `then` on its last frame.
  void playThen(const std::string& name, std::function<void()> then);

  QMLayerJson* layout_ = nullptr;  // the content
  QMSprite* picture_ = nullptr;    // in the protected node of "pic"
  ButtonCallback onButton_;
  bool maskFading_ = false;
};
