/*
 * Holds the layer of a yes/no prompt together with its label, its two buttons, a callback and the
 * number of a suggested game. The accessors defined here only read or overwrite the fields: a
 * setter neither retains the new object nor detaches the old one from the scene. The touch
 * handlers take the touched node as an argument, so one handler can serve both buttons.
 */
#pragma once

#include <functional>

#include "app/core/GameNumber.h"
#include "engine/scene/Node.h"

class QMLayer;
class QMSprite;
class QMTouchEvent;
namespace fe {
class Label;
}

// The window that suggests another game first: yes goes straight to it, no closes.
class P032RecommendWnd : public fe::Node {
 public:
  using Callback = std::function<void()>;

  static P032RecommendWnd* create(QMLayer* prompt);

  virtual QMLayer* getLayer() { return layer; }
  virtual void setLayer(QMLayer* l) { layer = l; }
  virtual fe::Label* getLabel() { return label; }
  virtual void setLabel(fe::Label* l) { label = l; }
  virtual QMSprite* getBtnYes() { return btnYes; }
  virtual void setBtnYes(QMSprite* b) { btnYes = b; }
  virtual QMSprite* getBtnNo() { return btnNo; }
  virtual void setBtnNo(QMSprite* b) { btnNo = b; }
  virtual bool getRunVisibleAnimation() { return runVisibleAnimation; }
  virtual void setRunVisibleAnimation(bool on) { runVisibleAnimation = on; }
  virtual bool getWndVisible() { return wndVisible; }
  virtual void setWndVisible(bool on) { wndVisible = on; }
  virtual Callback getBeforeEnterRecommenGameCallFun() { return beforeEnterRecommenGameCallFun; }
  // Taken by value and moved in, so the caller keeps its own callback.
  virtual void setBeforeEnterRecommenGameCallFun(Callback c) {
    beforeEnterRecommenGameCallFun = std::move(c);
  }
  virtual GameNumber getGameNumberRecommend() { return gameNumberRecommend; }
  virtual void setGameNumberRecommend(GameNumber g) { gameNumberRecommend = g; }
  virtual bool init(QMLayer* prompt);

  // The suggested number is passed by non-const reference, so the call can change the caller's
  // variable; the tapped one is read only.
  void setLabelString(GameNumber& suggested, const GameNumber& tapped);
  void visibleWnd(bool show, Callback done);
  bool onBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBtnWillMoveTo(fe::Node* node, QMTouchEvent* event) { return false; }
  void onBtnTouchEnd(fe::Node* node, QMTouchEvent* event);

 private:
  QMLayer* layer = nullptr;
  fe::Label* label = nullptr;
  QMSprite* btnYes = nullptr;
  QMSprite* btnNo = nullptr;
  bool runVisibleAnimation = false;
  bool wndVisible = false;
  Callback beforeEnterRecommenGameCallFun;
  // Stands for the home map until setGameNumberRecommend stores a game.
  GameNumber gameNumberRecommend = kGameHomeMap;
  float savedScale = 1;
};
