/*
 * Keeps one store pointer for the whole program; use returns the replaced one for restoring.
 */
#include "bridge/data/SettingsStore.h"

namespace {
SettingsStore* g_store = nullptr;
}  // namespace

SettingsStore* SettingsStore::current() {
  return g_store;
}

SettingsStore* SettingsStore::use(SettingsStore* store) {
  SettingsStore* previous = g_store;
  g_store = store;
  return previous;
}
