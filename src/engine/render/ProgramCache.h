#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace fe {

class Program;

// The built-in programs by name, and any program registered by code. Programs are made on the
// engine thread when first asked for and live until the director shuts down
// (programs that code still holds live on).
class ProgramCache {
 public:
  // Textured, coloured: v_color * texture. What sprites draw with.
  static const char* const kPositionTextureColor;
  // Coloured only: colour layers, shapes.
  static const char* const kPositionColor;
  // Textured with an alpha test against u_alphaThreshold: stencils of clipping nodes.
  static const char* const kPositionTextureColorAlphaTest;
  // Coloured lines whose texture coordinates hold the distance from the centre line
  // (|uv| > 1 is outside): thick and soft lines.
  static const char* const kPositionColorLengthTexture;

  static ProgramCache& instance();
  static void destroyInstance();

  // The program of that name, built on first use for the built-in ones; null for an unknown name.
  Program* getProgram(const std::string& name);
  void addProgram(const std::string& name, Program* program);
  void clear();

 private:
  std::unordered_map<std::string, RefPtr<Program>> programs_;
};

}  // namespace fe
