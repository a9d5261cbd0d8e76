/*
 * Forwards each call to the engine's single settings instance. All classes that save through it
 * share one set of keys, so two of them using the same key overwrite each other's value.
 */
#include "bridge/data/DataTool.h"

#include "engine/settings/Settings.h"

namespace {

fe::Settings& store() {
  return fe::Settings::instance();
}

}  // namespace

void DataTool::w_int(std::string key, int value) {
  store().setInt(key, value);
}

void DataTool::w_float(std::string key, float value) {
  store().setFloat(key, value);
}

void DataTool::w_bool(std::string key, bool value) {
  store().setBool(key, value);
}

void DataTool::w_str(std::string key, std::string value) {
  store().setString(key, value);
}

bool DataTool::r_int(std::string key, int& out) {
  // The test comes before the assignment, so a caller's default survives a missing key.
  if (!store().has(key)) return false;
  out = store().getInt(key);
  return true;
}

bool DataTool::r_float(std::string key, float& out) {
  if (!store().has(key)) return false;
  out = store().getFloat(key);
  return true;
}

bool DataTool::r_str(std::string key, std::string& out) {
  if (!store().has(key)) return false;
  out = store().getString(key);
  return true;
}

bool DataTool::r_bool(std::string key) {
  // One read with false as the default takes the place of the separate key test.
  return store().getBool(key, false);
}

void DataTool::flush_Data() {
  store().flush();
}
