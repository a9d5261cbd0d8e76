/*
 * Serves settings out of a map while the object lives and puts the earlier store back afterwards.
 * Numbers and booleans are kept alike as doubles and strings apart, so a value set as one numeric
 * type can be read as another. Nothing is buffered: a set is visible at once, and flush only
 * counts.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "bridge/data/SettingsStore.h"

// A settings store in memory, installed for the life of the object. A manager built afresh over
// the same object sees what an earlier one saved, as after a restart; `flushes` counts commits.
class MemorySettings : public SettingsStore {
 public:
  // The store that use() returns here goes back in the destructor, so nested objects must end in
  // reverse order of creation; otherwise a destroyed store would be installed again.
  MemorySettings() : previous_(SettingsStore::use(this)) {}
  ~MemorySettings() override { SettingsStore::use(previous_); }
  MemorySettings(const MemorySettings&) = delete;
  MemorySettings& operator=(const MemorySettings&) = delete;

  bool has(const std::string& key) override { return values_.count(key) != 0; }
  int getInt(const std::string& key) override { return static_cast<int>(number(key)); }
  float getFloat(const std::string& key) override { return static_cast<float>(number(key)); }
  bool getBool(const std::string& key) override { return number(key) != 0; }
  std::string getString(const std::string& key) override {
    const Value& v = values_.at(key);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
  }

  void setInt(const std::string& key, int value) override { values_[key] = double(value); }
  void setFloat(const std::string& key, float value) override { values_[key] = double(value); }
  void setBool(const std::string& key, bool value) override { values_[key] = value ? 1.0 : 0.0; }
  void setString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void flush() override { ++flushes; }

  void erase(const std::string& key) { values_.erase(key); }
  int flushes = 0;

 private:
  using Value = std::variant<double, std::string>;
  // at() throws std::out_of_range for a key that was never set or was erased, so ask has() first.
  // A string read as a number gives 0.
  double number(const std::string& key) {
    const Value& v = values_.at(key);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
  }

  std::map<std::string, Value> values_;
  SettingsStore* previous_;
};
