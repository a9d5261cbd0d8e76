/*
 * Holds the installed host in one global pointer, without owning it.
 */
#include "bridge/host/ActionHost.h"

namespace fe::bridge {

namespace {
ActionHost* gHost = nullptr;
}  // namespace

void setActionHost(ActionHost* host) {
  gHost = host;
}

ActionHost* actionHost() {
  return gHost;
}

}  // namespace fe::bridge
