#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Types.h"
#include "engine/render/Vertex.h"

namespace fe {

class ProgramState;
class Texture2D;

// Triangles with pre-transformed vertices (world points of the current target), drawn with a
// texture, a program and a blend function. The renderer copies the vertices when the command is
// queued, so the caller may reuse its arrays at once. Consecutive commands with the same
// texture, program state and blend are drawn in one call.
struct TrianglesCommand {
  float globalZ = 0;
  // Null draws untextured (colour only).
  Texture2D* texture = nullptr;
  // Null draws with the built-in program for a textured or an untextured command.
  ProgramState* programState = nullptr;
  BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
  // Blending off: the command covers what lies below it (opaque backgrounds).
  bool opaque = false;
  const Vertex* vertices = nullptr;
  size_t vertexCount = 0;
  const uint16_t* indices = nullptr;
  size_t indexCount = 0;
};

// Index order of a quad whose four vertices are bottom-left, bottom-right, top-left, top-right.
inline constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

// Code run in the renderer's pass, in queue order, for direct GL work (stencil, scissor, own
// vertex buffers). Batches queued before it are drawn first.
using CustomCommand = std::function<void()>;

}  // namespace fe
