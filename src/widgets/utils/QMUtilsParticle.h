#pragma once

#include "engine/core/Types.h"

namespace fe {
class Node;
class ParticleSystem;
}  // namespace fe

namespace QMUtils {

// Starts the particle file (e.g. "particles/star.plist") on `parent` at z-order `z`, named after
// the file. It is placed at `position` in the parent's space or, with `atCentre`, at the parent's
// centre (of its content rectangle for a widget), then scaled and turned; with `autoRemove` it
// leaves its parent when it has finished. Null when the file cannot be read (logged).
fe::ParticleSystem* playParticle(const char* file, fe::Node* parent, int z, bool autoRemove,
                                 bool atCentre, const fe::Vec2& position, float scale = 1,
                                 float rotation = 0);

}  // namespace QMUtils
