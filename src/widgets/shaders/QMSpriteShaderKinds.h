#pragma once

#include "engine/core/Types.h"
#include "widgets/shaders/QMSpriteShader.h"

namespace fe {
class Program;
}  // namespace fe

// The kinds of shader sprite. The first seven blend the sprite's picture T with its mask M
// (they need one); where either is transparent the hue, saturation, luminosity and colour kinds
// draw T as it is. Every kind but the mosaic is tinted by the sprite's colour and opacity.

// Hue of M; saturation and lightness of T.
class QMSpriteShaderHue : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "hue"; }
};

// Saturation of M; hue and lightness of T.
class QMSpriteShaderSaturation : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "saturation"; }
};

// Lightness of M; hue and saturation of T.
class QMSpriteShaderLuminosity : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "luminosity"; }
};

// Hue and saturation of M; lightness of T.
class QMSpriteShaderColor : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "color"; }
};

// T x M. The names of this kind and the next are crossed over in the game's art: "screen"
// darkens and "multiply" lightens, and the art was made with them so.
class QMSpriteShaderScreen : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "screen"; }
};

// 1 - (1 - T)(1 - M) in colour, alpha of T.
class QMSpriteShaderMultiply : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "multiply"; }
};

// 2TM where T is below a half, else 1 - 2(1 - T)(1 - M); alpha of T.
class QMSpriteShaderOverlay : public QMSpriteShader {
 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "overlay"; }
};

// A tint in lightness space: the hue of the mask colour, saturation and lightness of T scaled
// by the colour's and by the two scales.
class QMSpriteShaderColorHSL : public QMSpriteShader {
 public:
  void setSaturationScale(float scale) { saturationScale_ = scale; }
  float getSaturationScale() const { return saturationScale_; }
  void setLuminosityScale(float scale) { luminosityScale_ = scale; }
  float getLuminosityScale() const { return luminosityScale_; }
  void setMaskColor(const fe::Color3B& color);

 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "colorhsl"; }
  void onDrawBindParameters(fe::ProgramState* state) override;

 private:
  float saturationScale_ = 1.0f;
  float luminosityScale_ = 1.0f;
  float maskColor_[3] = {0, 0, 0};
};

// A tent-weighted blur of `radius` texels, sampled every radius / sample number texels.
class QMSpriteShaderBlur : public QMSpriteShader {
 public:
  static fe::Program* getShader();
  // Ignored unless above 0.
  void setBlurRadius(float radius);
  float getBlurRadius() const { return radius_; }
  // Ignored unless above 1.
  void setBlurSampleNum(float number);
  float getBlurSampleNum() const { return sampleNum_; }

 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "blur"; }
  void onDrawBindParameters(fe::ProgramState* state) override;
  void onInitShaderEnded() override;

 private:
  float radius_ = 0;
  float sampleNum_ = 0;
};

// The blur with radius 5 and 3 samples a side fixed in the program.
class QMSpriteShaderBlurQuick : public QMSpriteShader {
 public:
  static fe::Program* getShader();

 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "blurQuick"; }
  void onDrawBindParameters(fe::ProgramState* state) override;
};

// Squares of `mosaic` window pixels, each the average of the picture under it.
class QMSpriteShaderMosaic : public QMSpriteShader {
 public:
  static fe::Program* getShader();
  // Ignored unless above 0.
  void setMosaic(float size);
  float getMosaic() const { return mosaic_; }

 protected:
  const char* getShaderFrag() const override;
  const char* getShaderName() const override { return "mosaic"; }
  void onDrawBindParameters(fe::ProgramState* state) override;
  void onInitShaderEnded() override;

 private:
  float mosaic_ = 0;
};
