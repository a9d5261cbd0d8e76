#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigLanguageSetting.h"

// A table of rows of type T by text key, kept in key order. T is a plain record with a `Key` and
// a static InitData() that asks beginBuild() and, when told to, inserts its rows. Every look-up
// calls T::InitData() first, so the table is built at its first use and rebuilt at the first use
// after the display language changed; rows handed out earlier are gone then, so callers hold a
// row only within one operation. A key that is not in the table has no row anywhere: look-ups
// answer null and nothing is inserted for it.
template <class T>
class ConfigDataTemplate {
 public:
  using Rows = std::map<std::string, std::unique_ptr<T>>;

  // The row of a key, or null.
  static T* Tem(const std::string& key) {
    T::InitData();
    auto it = mapdata.find(key);
    return it == mapdata.end() ? nullptr : it->second.get();
  }

  static bool exists(const std::string& key) { return Tem(key) != nullptr; }

  // The rows of a group in key order: "Common" and "Common:" both select "Common:click" and
  // the like, not "CommonX:a"; a full key selects its own row. The list is reused by the next
  // call and by a rebuild.
  static const std::vector<T*>& Lis(std::string prefix) {
    T::InitData();
    arr.clear();
    if (prefix.empty() || prefix.back() != ':') prefix += ':';
    for (auto& [key, row] : mapdata) {
      if ((key + ":").compare(0, prefix.size(), prefix) == 0) arr.push_back(row.get());
    }
    return arr;
  }

  // Every row in key order.
  static const Rows& rows() {
    T::InitData();
    return mapdata;
  }

  // For T::InitData: true when the table must be built now, for the current language; the old
  // rows are then already gone.
  static bool beginBuild() {
    const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
    if (language != lastLoadLanguage) isInstance = false;
    if (isInstance) return false;
    arr.clear();
    mapdata.clear();
    lastLoadLanguage = language;
    isInstance = true;
    return true;
  }

  // For T::InitData: adds a row; a key already present keeps its earlier row.
  static void insert(std::unique_ptr<T> row) {
    std::string key = row->Key;
    mapdata.try_emplace(std::move(key), std::move(row));
  }

  // Forgets the build, so that the next look-up builds the table again (after the assets changed).
  static void invalidate() { isInstance = false; }

  // The language of the last build, "None" before the first.
  static const std::string& builtLanguage() { return lastLoadLanguage; }

 private:
  static inline Rows mapdata;
  static inline std::vector<T*> arr;
  static inline bool isInstance = false;
  static inline std::string lastLoadLanguage = "None";
};

// The same table for rows read from an XML asset; the name only tells the kind of source.
template <class T>
using ConfigDataTemplateXml = ConfigDataTemplate<T>;
