#pragma once

#include <functional>

#include "engine/scene/Node.h"

class QMLayer;
class QMSprite;
struct QMTouchEvent;

// The wish bubble: the button "rater" opens and closes the speech bubble "saying", which shows
// the icon of the item the dog wishes for in one category (1 to 8).
class PropRecommendTip : public fe::Node {
 public:
  using Callback = std::function<void()>;

  PropRecommendTip() = default;
  ~PropRecommendTip() override = default;

  // Binds the widget to its scene-file layer; the bubble starts closed.
  virtual bool init(QMLayer* layer);

  // Sets the category unless it is -1, then opens or closes the bubble.
  void visibleTip(bool open, int category);
  // Opens or closes the bubble; the callback runs when the animation has finished. A request
  // that matches the standing state does nothing, except that opening while a close is running
  // turns the bubble round and opens it.
  void visibleSaying(bool open, const Callback& callback);
  void enableTip(bool enable);
  void loadIcon();

  bool onRaterTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onRaterWillMove(fe::Node* node, QMTouchEvent* event);
  void onRaterTouchEnd(fe::Node* node, QMTouchEvent* event);

  QMLayer* getLayer() const { return layer_; }
  QMSprite* getRater() const { return rater_; }
  fe::Node* getSaying() const { return saying_; }
  QMSprite* getIcon() const { return icon_; }
  int getCategory() const { return category_; }
  bool isOpen() const { return open_; }

 private:
  QMLayer* layer_ = nullptr;
  QMSprite* rater_ = nullptr;
  fe::Node* saying_ = nullptr;
  QMSprite* icon_ = nullptr;
  int category_ = 0;
  bool open_ = false;
  bool closing_ = false;
};
