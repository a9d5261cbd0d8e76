#pragma once

#include <string>

namespace fe {
class Node;
class Program;
}  // namespace fe

// The widget layer's fragment programs, cached by name for the life of the game. Each uses the
// engine's standard textured vertex shader; sprites reach the renderer already transformed.
namespace QMShaderPrograms {

// The program cached under `name`, built from `fragmentSource` on first use; null when it does
// not compile (logged).
fe::Program* add(const std::string& name, const char* fragmentSource);
// The cached program, or null.
fe::Program* get(const std::string& name);

// Greyscale: the luminance of the coloured texel, alpha kept.
fe::Program* gray();
// The engine's ordinary textured program.
fe::Program* standard();

// Gives `node` the grey or the standard program.
void applyGray(fe::Node* node, bool gray);

}  // namespace QMShaderPrograms
