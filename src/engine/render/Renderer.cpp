#include "engine/render/Renderer.h"

namespace fe {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;
void Renderer::beginFrame(const Size&) {}
void Renderer::flush() {}
void Renderer::endFrame() {}
void Renderer::queueScreenCover(const Color4B&) {}

}  // namespace fe
