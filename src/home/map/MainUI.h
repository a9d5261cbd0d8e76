#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "home/map/P032Interface.h"

class QMLayer;
class QMSprite;
namespace fe {
class Label;
}

// The map's controls: the gold counter, the dog button with the chosen dog's head, and the back
// button of the dog panel, pinned every frame to the corners of the visible scene. During a
// sign-in the counter leaves and comes back to count the day's gold in.
class MainUI_c : public P032Interface, public fe::Node {
 public:
  static constexpr float kMargin = 20;
  static constexpr float kCountSeconds = 2.0f;
  // Stands for the wallet's balance in refreshGoldNumber.
  static constexpr int64_t kWalletBalance = -9999;

  static MainUI_c* create(P032* owner);

  virtual QMLayer* getLayer() { return layer; }
  virtual void setLayer(QMLayer* l) { layer = l; }
  virtual QMLayer* getGoldLayer() { return goldLayer; }
  virtual void setGoldLayer(QMLayer* l) { goldLayer = l; }
  virtual fe::Label* getNumber() { return number; }
  virtual void setNumber(fe::Label* l) { number = l; }
  virtual QMSprite* getBack() { return back; }
  virtual void setBack(QMSprite* s) { back = s; }
  virtual QMSprite* getSelectRoleBtm() { return selectRoleBtm; }
  virtual void setSelectRoleBtm(QMSprite* s) { selectRoleBtm = s; }
  virtual QMSprite* getRoleHead() { return roleHead; }
  virtual void setRoleHead(QMSprite* s) { roleHead = s; }
  void onEnter() override;
  void update(float dt) override;

  void init(P032* owner) override;
  int reciveMessage(P032Interface* sender, P032Message message) override;
  void reciveBackMessage(P032Message message, const P032Answers& answers) override;

  void refreshGoldNumber(int64_t value);
  void loadHeadTexture();
  void msgNeedSignIn(P032Message message, const P032Answers& answers);
  void msgSignInGoldMoveToUI(P032Interface* sender, P032Message message);
  void msgSignInFinish();

  bool onBackBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBackBtnWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  void onBackBtnTouchEnd(fe::Node* node, QMTouchEvent* event);
  bool onSelectBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onSelectBtnWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  void onSelectBtnTouchEnd(fe::Node* node, QMTouchEvent* event);

  // --- For tests ---
  bool isCounting() const { return counting; }
  // Where the counter stands when pinned, in the UI layer's space.
  fe::Vec2 counterCorner();

 private:
  struct Frame {
    float ox, oy, W, H, dx, dy, gw, gh;
  };
  Frame frame();

  QMLayer* layer = nullptr;
  QMLayer* goldLayer = nullptr;
  fe::Label* number = nullptr;
  QMSprite* back = nullptr;
  QMSprite* selectRoleBtm = nullptr;
  QMSprite* roleHead = nullptr;
  int countAmount = 0;
  int64_t countStart = 0;
  float countTime = 0;
  float countDuration = kCountSeconds;
  bool counting = false;
};
