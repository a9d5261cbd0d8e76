/*
 * Shows a captured picture in a dialog built from a layout file, with the layout's timelines in
 * place of the base class's animations. init puts the picture into "pic", corrects the proportions
 * and fits the board to the screen before handing the layout to the base as its content. Showing
 * plays "aniFlash", then "aniShow" together with the mask fade, and then reports the dialog as
 * shown; closing plays "aniClose". playThen links these steps by running the next one at a
 * timeline's last frame.
 */
#include "bridge/screens/ZQSnapshotLayerJson.h"

#include "bridge/screens/ZQToolbar.h"
#include "engine/actions/Actions.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsScreenShot.h"

namespace {

constexpr const char* kButtonPrefix = "button";
constexpr uint8_t kButtonPressedOpacity = 128;

}  // namespace

template <class F>
void ZQSnapshotLayerJson::forEachButton(F&& f) {
  for (int i = 0; i < layout_->getSubNodeCount(); ++i) {
    // Matches at the start of the key only: "button1" counts, "mybutton" does not.
    if (layout_->getSubKeyByIndex(i).rfind(kButtonPrefix, 0) != 0) continue;
    if (fe::Node* node = layout_->getSubNodeByIndex(i)) f(node);
  }
}

ZQSnapshotLayerJson* ZQSnapshotLayerJson::create(const std::string& layoutFile,
                                                 fe::Texture2D* texture) {
  return fe::createWith<ZQSnapshotLayerJson>(
      [&](ZQSnapshotLayerJson& s) { return s.init(layoutFile, texture); });
}

ZQSnapshotLayerJson* ZQSnapshotLayerJson::snapShow(const std::string& layoutFile,
                                                   fe::Texture2D* texture, fe::Node* parent,
                                                   int zOrder) {
  ZQSnapshotLayerJson* dialog = create(layoutFile, texture);
  if (!dialog) return nullptr;
  if (!parent) parent = fe::Director::instance()->getRunningScene();
  if (parent) parent->addChild(dialog, zOrder);
  // The type is only recorded; this class's show and close animations ignore it.
  dialog->show(kZQDialogEase);
  return dialog;
}

ZQSnapshotLayerJson* ZQSnapshotLayerJson::snapShow(const std::string& layoutFile,
                                                   const std::string& imageFile, fe::Node* parent,
                                                   int zOrder) {
  fe::Texture2D* texture = QMUtils::captureScreenFromFile(imageFile.c_str());
  if (!texture) return nullptr;
  return snapShow(layoutFile, texture, parent, zOrder);
}

ZQSnapshotLayerJson::~ZQSnapshotLayerJson() {
  onButton_ = nullptr;
}

bool ZQSnapshotLayerJson::init(const std::string& layoutFile, fe::Texture2D* texture) {
  if (!texture) return false;
  layout_ = QMLayerJson::create(layoutFile);
  if (!layout_) return false;
  fe::Size win = fe::Director::instance()->getWinSize();
  layout_->setIgnoreAnchorPointForPosition(false);
  layout_->setAnchorPoint(fe::Vec2(0.5f, 0.5f));
  layout_->setPosition(fe::Vec2(win.width / 2, win.height / 2));

  picture_ = QMSprite::createWithTexture(texture);
  fe::Node* main = layout_->getSubNode("mainLayer");
  if (auto* pic = dynamic_cast<QMLayer*>(layout_->getSubNode("pic")); pic && picture_) {
    fe::Node* holder = pic->getProtectedNode();
    // Clears whatever the layout put in the frame, so that only the picture is drawn there.
    holder->removeAllChildren();
    holder->addChild(picture_);
    picture_->setAnchorPoint(fe::Vec2());
    // Without blending the pixels are written as they are, so alpha in the captured picture does
    // not let the background through.
    picture_->setBlendFunc(fe::BlendFunc::DISABLE);
    picture_->setOpacityModifyRGB(true);
    fe::Size frame = pic->getContentSize();
    fe::Size size = picture_->getContentSize();
    // Each axis is stretched on its own to fill the frame; an empty picture keeps scale 1 rather
    // than dividing by zero.
    float sx = size.width > 0 ? frame.width / size.width : 1;
    float sy = size.height > 0 ? frame.height / size.height : 1;
    picture_->setScaleX(sx);
    picture_->setScaleY(sy);

    if (main) {
      // Squeeze the main layer so that the stretched picture keeps the photo's proportions.
      float oldX = main->getScaleX(), oldY = main->getScaleY();
      // For a frame of 400 x 200 and a picture of 800 x 600, sx is 0.5 and sy 0.333, so the main
      // layer's width is scaled by 0.667. The frame then shows as 267 x 200, which is 4:3 like the
      // picture.
      if (frame.width > frame.height)
        main->setScaleX(sy / sx);
      else
        main->setScaleY(sx / sy);
      // The inverse of the squeeze, 1.5 and 1 in that example if the layer started at scale 1;
      // applied to the buttons it cancels the distortion.
      float a = oldX / main->getScaleX(), b = oldY / main->getScaleY();
      if (fe::Node* closeButton = layout_->getSubNode("close")) {
        closeButton->setScaleX(closeButton->getScaleX() * a);
        closeButton->setScaleY(closeButton->getScaleY() * b);
        // With this tag the inherited invokeOrClose finds the button, so the back key acts as a
        // click on it.
        closeButton->setTag(kZQTagClose);
        if (QMBase* widget = QMBase::convertToQMBase(closeButton))
          widget->setOnClick([this](fe::Node*, QMTouchEvent*) { close(-1); });
      }
      forEachButton([&](fe::Node* button) {
        button->setScaleX(button->getScaleX() * a);
        button->setScaleY(button->getScaleY() * b);
      });
    }
  }

  // Fit the board into the visible area.
  if (fe::Node* bg = layout_->getSubNode("bg"); bg && main) {
    // Measured after the squeeze, so the box has its final proportions. k stays 1 for a board that
    // fits, so it is never enlarged; one 1000 wide on a screen 800 wide gets 0.8 on both axes.
    fe::Rect box = QMUtils::calculateAABBInWorld(bg);
    fe::Size visible = fe::Director::instance()->getVisibleSize();
    float k = 1;
    if (box.size.width > visible.width)
      k = visible.width / box.size.width;
    else if (box.size.height > visible.height)
      k = visible.height / box.size.height;
    main->setScaleX(main->getScaleX() * k);
    main->setScaleY(main->getScaleY() * k);
  }
  // Comes last because the base saves the content's position and scale, which must already be the
  // centred ones.
  return ZQModalDialog::init(layout_, true);
}

void ZQSnapshotLayerJson::doShowMaskLayer() {
  // The mask waits for the flash; see doShowAnimation.
  if (maskFading_) ZQModalDialog::doShowMaskLayer();
}

void ZQSnapshotLayerJson::doShowAnimation(int) {
  // The base show has just hidden the content, and the base animation that would reveal it is not
  // used here.
  layout_->setVisible(true);
  playThen("aniFlash", [this] {
    setMaskDuration(layout_->getAnimationDuration("aniShow"));
    // Lets just this call through. The base show also calls doShowMaskLayer, before the flash, and
    // finds the flag off.
    maskFading_ = true;
    doShowMaskLayer();
    maskFading_ = false;
    playThen("aniShow", [this] { onDialogShown(); });
  });
}

void ZQSnapshotLayerJson::doHideMaskLayer() {
  setMaskDuration(layout_->getAnimationDuration("aniClose"));
  ZQModalDialog::doHideMaskLayer();
}

// However the dialog closes, the button callback hears it as a click on "close", after the close
// callback. The event is null, so the callback must not rely on one.
void ZQSnapshotLayerJson::doEventClosed() {
  ZQModalDialog::doEventClosed();
  if (fe::Node* closeButton = layout_->getSubNode("close"); closeButton && onButton_) {
    auto callback = onButton_;
    callback(closeButton, nullptr);
  }
}

void ZQSnapshotLayerJson::doCloseAnimation(int) {
  playThen("aniClose", [this] {
    if (removeOnClose_)
      runAction(
          fe::Sequence::create(fe::DelayTime::create(kRemoveAfterClose), fe::RemoveSelf::create()));
    else
      layout_->setVisible(false);
  });
}

void ZQSnapshotLayerJson::playThen(const std::string& name, std::function<void()> then) {
  fe::RefPtr<ZQSnapshotLayerJson> keep(this);
  layout_->playAnimation(name, true, false, nullptr, [this, then](QMActionTimeline* copy) {
    // The step is copied into the lambda because it runs long after playThen has returned.
    copy->setLastFrameCallFunc([this, then] {
      // The step may remove the dialog, so it is held until the step is done.
      fe::RefPtr<ZQSnapshotLayerJson> alive(this);
      then();
    });
  });
}

// The buttons share one callback and are told apart by the node passed to it. Call it after init,
// as it walks the layout.
void ZQSnapshotLayerJson::setOnButtonClick(ButtonCallback callback) {
  onButton_ = std::move(callback);
  forEachButton([&](fe::Node* node) {
    QMBase* button = QMBase::convertToQMBase(node);
    if (!button) return;
    if (!node->getChildren().empty()) {
      fe::Rect area(fe::Vec2(), node->getContentSize());
      // Widens the touch area to the first child, so art reaching past the button still takes
      // taps: content of 100 x 40 with a child box of 120 x 50 at (-10, -5) gives the child's box.
      area = area.unionWithRect(node->getChildren().front()->getBoundingBox());
      button->setCustomizeTouchRect(area, true);
    }
    button->setEffectOpacity(kButtonPressedOpacity);
    button->setOnClick(onButton_);
  });
}

void ZQSnapshotLayerJson::setButtonLabelString(const std::string& labelKey,
                                               const std::string& text) {
  // A key that is unknown or names something other than a label changes nothing.
  if (auto* label = dynamic_cast<fe::Label*>(layout_->getSubNode(labelKey))) label->setString(text);
}
