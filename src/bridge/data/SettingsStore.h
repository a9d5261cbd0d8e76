#pragma once

#include <string>

// The key-value store behind DataTool: integers, floats, booleans and texts under text keys.
// The game hands DataTool the engine's settings; tests hand it one that lives in memory, so that
// a "restart" is a fresh manager over the same store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool has(const std::string& key) = 0;
  // The stored value converted to the type asked for; only called for keys that exist.
  virtual int getInt(const std::string& key) = 0;
  virtual float getFloat(const std::string& key) = 0;
  virtual bool getBool(const std::string& key) = 0;
  virtual std::string getString(const std::string& key) = 0;

  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;

  virtual void flush() = 0;

  // The store that DataTool uses; null until one is installed, and then every key reads as
  // missing and writes are dropped (logged once).
  static SettingsStore* current();
  // Installs `store` (not owned; null uninstalls) and returns the previous one.
  static SettingsStore* use(SettingsStore* store);
};
