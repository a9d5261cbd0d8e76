#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace fe {

// The game's key-value settings: mute switches, gold, the dog's look, first-run flags. Values
// live in memory; the keys changed since the last commit are written to `settings.db` in the
// save folder, in one transaction, at the end of every frame that changed any (the Director calls
// endFrame) and at exit (close). Some game code never flushes, so nothing else is needed.
//
// A damaged database is moved aside under a time-stamped name and the game starts afresh. A save
// folder that cannot be written gives one warning; the game then plays on from memory and the
// last good commit stays whole on disk. Engine thread only.
class Settings {
 public:
  static Settings& instance();

  // Opens `folder`/settings.db, creating the folder and the file. Until then the first use opens
  // the writable folder's. False when the settings can only be kept in memory.
  bool open(const std::string& folder);
  // Commits what changed and closes the file; later use opens it again.
  void close();
  // The database in use, "" when the settings are kept in memory only.
  const std::string& path() const { return path_; }

  bool has(const std::string& key);
  // The stored value converted to the type asked for, or `fallback` when the key is missing.
  bool getBool(const std::string& key, bool fallback = false);
  int getInt(const std::string& key, int fallback = 0);
  int64_t getInt64(const std::string& key, int64_t fallback = 0);
  float getFloat(const std::string& key, float fallback = 0);
  double getDouble(const std::string& key, double fallback = 0);
  std::string getString(const std::string& key, const std::string& fallback = "");

  void setBool(const std::string& key, bool value) { put(key, int64_t{value}); }
  void setInt(const std::string& key, int value) { put(key, int64_t{value}); }
  void setInt64(const std::string& key, int64_t value) { put(key, value); }
  // Floats are kept as the double they convert to exactly, so every bit comes back.
  void setFloat(const std::string& key, float value) { put(key, double{value}); }
  void setDouble(const std::string& key, double value) { put(key, value); }
  void setString(const std::string& key, const std::string& value) { put(key, value); }
  void remove(const std::string& key);

  // Commits the changed keys now; false when they could not be written (they stay changed).
  bool flush();
  // End of a frame: commits when anything changed. After a failed write it tries again only
  // every few seconds, so that a full disk does not cost every frame.
  void endFrame();

  // Drops every value in memory and on disk (a fresh save, for tests and the debug menu).
  void clearAll();

 private:
  using Entry = std::variant<int64_t, double, std::string>;

  Settings() = default;
  void ensureOpen();
  void put(const std::string& key, Entry value);
  const Entry* find(const std::string& key);
  bool openDatabase(const std::string& file);
  void closeDatabase();
  void loadReadOnly(const std::string& file);
  bool loadAll();
  void moveAside(const std::string& file);
  bool commit();
  void warnWriteFailure(const char* what);

  sqlite3* db_ = nullptr;
  bool opened_ = false;   // open() ran, successfully or not
  bool damaged_ = false;  // the last open found the file damaged
  std::string path_;
  std::unordered_map<std::string, Entry> values_;
  std::unordered_set<std::string> changed_;
  bool warned_ = false;
  int64_t lastFailureMs_ = 0;
};

}  // namespace fe
