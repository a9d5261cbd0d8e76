#include "bridge/data/DataTool.h"

#include "bridge/data/SettingsStore.h"
#include "engine/core/Log.h"

namespace {

// Every read and write goes through here; without a store the game plays on from its defaults.
SettingsStore* store() {
  SettingsStore* current = SettingsStore::current();
  static bool warned = false;
  if (!current && !warned) {
    warned = true;
    FE_LOGW("DataTool", "no settings store: nothing is read or saved");
  }
  return current;
}

}  // namespace

void DataTool::w_int(std::string key, int value) {
  if (SettingsStore* s = store()) s->setInt(key, value);
}

void DataTool::w_float(std::string key, float value) {
  if (SettingsStore* s = store()) s->setFloat(key, value);
}

void DataTool::w_bool(std::string key, bool value) {
  if (SettingsStore* s = store()) s->setBool(key, value);
}

void DataTool::w_str(std::string key, std::string value) {
  if (SettingsStore* s = store()) s->setString(key, value);
}

bool DataTool::r_int(std::string key, int& out) {
  SettingsStore* s = store();
  if (!s || !s->has(key)) return false;
  out = s->getInt(key);
  return true;
}

bool DataTool::r_float(std::string key, float& out) {
  SettingsStore* s = store();
  if (!s || !s->has(key)) return false;
  out = s->getFloat(key);
  return true;
}

bool DataTool::r_str(std::string key, std::string& out) {
  SettingsStore* s = store();
  if (!s || !s->has(key)) return false;
  out = s->getString(key);
  return true;
}

bool DataTool::r_bool(std::string key) {
  SettingsStore* s = store();
  return s && s->has(key) && s->getBool(key);
}

void DataTool::flush_Data() {
  if (SettingsStore* s = store()) s->flush();
}
