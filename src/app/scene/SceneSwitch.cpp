/*
 * Passes each scene change to one shared handler; with none installed, the request is logged and
 * goes no further.
 */
#include "app/scene/SceneSwitch.h"

#include "engine/core/Log.h"

namespace SceneSwitch {
namespace {
Handler& handler() {
  static Handler h;
  return h;
}
}  // namespace

void setHandler(Handler h) {
  handler() = std::move(h);
}

void gotoScene(GameNumber game, void* userData) {
  FE_LOGD("Fennory", "gotoScene %d", static_cast<int>(game));
  if (handler()) handler()(game, userData);
}

}  // namespace SceneSwitch
