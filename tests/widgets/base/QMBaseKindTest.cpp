/*
 * Runs a table of nodes through the kind lookup and the conversion to a widget, which must agree:
 * a node of no widget kind converts to null.
 */
#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "widgets/base/QMBase.h"
#include "widgets/button/QMButton.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/layer/QMTrackBar.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/sprite/QMSpriteImageView.h"

namespace {

class WidgetKinds : public fe::Stage {};

// Buttons and image views report the sprite kind and a track bar the layer kind, so the kind alone
// does not tell the class. A null node is valid input.
TEST_F(WidgetKinds, EachNodeReportsItsWidgetKind) {
  struct Case {
    fe::Node* node;
    int kind;
  } cases[] = {
      {QMSprite::create(), QMBase::kSprite},  {QMSpriteImageView::create(), QMBase::kSprite},
      {QMButton::create(), QMBase::kSprite},  {QMLayer::create(), QMBase::kLayer},
      {QMTrackBar::create(), QMBase::kLayer}, {fe::Sprite::create(), QMBase::kNotWidget},
      {nullptr, QMBase::kNotWidget},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QMBase::nodeQMInstanceType(c.node), c.kind);
    QMBase* widget = QMBase::convertToQMBase(c.node);
    EXPECT_EQ(widget != nullptr, c.kind != QMBase::kNotWidget);
    if (widget) {
      EXPECT_EQ(widget->nodeInstance(), c.node);
    }
  }
}

}  // namespace
