#pragma once

#include <string>

#include "widgets/sprite/QMSprite.h"

namespace fe {
class Program;
}  // namespace fe

// A sprite that shows itself and its children greyed out, through the widget layer's grey
// program.
class QMSpriteShaderGray : public QMSprite {
 public:
  // The file's picture (premultiplied), greyed; null when it cannot be loaded.
  static QMSpriteShaderGray* create(const std::string& file);
  static QMSpriteShaderGray* createWithTexture(fe::Texture2D* texture);
  // The grey program, the same one that setGrayEnabled puts on widgets.
  static fe::Program* getShader();

  using QMSprite::initWithTexture;
  bool initWithTexture(fe::Texture2D* texture, const fe::Rect& rect, bool rotated) override;

 protected:
  // Switches grey on for the sprite and its children.
  virtual void onInit();
};
