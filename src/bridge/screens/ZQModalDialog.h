#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "widgets/layer/QMLayer.h"

class ZQToolbar;
namespace fe {
class LayerColor;
}

// How a dialog comes and goes: 1 pops with a bounce and shrinks away, 2 eases in from half size
// and falls back to half size. close(-1) goes the way the dialog came.
enum ZQModalDialogAnimationType { kZQDialogPop = 1, kZQDialogEase = 2 };

// One widget shown above the running screen: everything behind it darkens under a mask and gets
// no touches. It closes by the back key, by a button of the content, or (when asked) by a tap
// outside the content.
//
// A back key or an outside tap clicks the content's back button (tag 3103), else its close
// button (3104); a content without either, or whose button has no click, just closes.
class ZQModalDialog : public QMLayer {
 public:
  using DialogCallback = std::function<void(ZQModalDialog*)>;

  static constexpr int kContentZOrder = 100;
  static constexpr int kMaskZOrder = 1;
  static constexpr int kBackKeyZOrder = -1;

  // A hidden dialog around `content`; with removeOnClose it leaves its parent after closing.
  static ZQModalDialog* create(QMBase* content, bool removeOnClose);

  ZQModalDialog();
  ~ZQModalDialog() override;

  virtual void doEventClosed();
  virtual void invokeOrClose();
  virtual void doCloseHide();
  virtual void doShowAnimation(int type);
  virtual void doCloseAnimation(int type);
  virtual void onDialogShown();
  virtual void doShowMaskLayer();
  virtual void doHideMaskLayer();
  virtual bool init(QMBase* content, bool removeOnClose);
  // Takes only touches outside the content, so that the content gets its own.
  bool touchBegan(fe::Touch* touch, fe::Event* event) override;
  virtual void show(ZQModalDialogAnimationType type) { show(static_cast<int>(type)); }
  virtual void show(int type);
  virtual void close(int type);

  bool isShowing() const { return isVisible(); }
  // Visible, with the show animation finished.
  bool isShown() const { return isVisible() && shown_; }
  QMBase* getContentNode() const { return content_; }
  fe::LayerColor* getMaskLayer() const { return mask_; }

  void setOnDialogShown(DialogCallback callback) { onShown_ = std::move(callback); }
  void setOnDialogClose(DialogCallback callback) { onClose_ = std::move(callback); }
  // What a tap outside the content does.
  void setOnClickOutside(std::function<void(fe::Node*, QMTouchEvent*)> callback);
  void setClickOutsideClose(bool on);
  // On by default: the back key runs invokeOrClose while the dialog is visible.
  void setKeyEscapeClose(bool on);
  void setMaskOpacity(uint8_t opacity) { maskOpacity_ = opacity; }
  void setMaskDuration(float seconds) { maskDuration_ = seconds; }
  uint8_t getMaskOpacity() const { return maskOpacity_; }
  float getMaskDuration() const { return maskDuration_; }

 protected:
  QMBase* content_ = nullptr;       // a child
  fe::LayerColor* mask_ = nullptr;  // a child
  ZQToolbar* backKey_ = nullptr;    // a child while the back key closes
  uint8_t maskOpacity_ = 150;
  float maskDuration_ = 0.5f;
  bool removeOnClose_ = false;
  bool shown_ = false;
  int showType_ = 0;
  DialogCallback onShown_, onClose_;
};
