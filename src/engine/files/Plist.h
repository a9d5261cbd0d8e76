#pragma once

#include <string>

#include "engine/files/Value.h"

namespace fe {

// The XML property lists of particles, paths and levels: dict, array, key, string, integer,
// real, true and false. <date> and <data> read as their text. Integers read as Integer values,
// reals as Double values.
//
// Malformed or truncated input gives an empty result and a log line naming the file.
class Plist {
 public:
  // The root dictionary of the file (found through the search paths).
  static ValueMap readMap(const std::string& path);
  // The root array of the file.
  static ValueVector readVector(const std::string& path);
  // The same from text in memory; `name` is what the log calls it.
  static ValueMap readMapFromString(const std::string& xml, const std::string& name = "<memory>");
  static ValueVector readVectorFromString(const std::string& xml,
                                          const std::string& name = "<memory>");

  // The value as a property list: keys of a map sorted, integer keys written as their text,
  // floats with the fewest digits that read back exactly. Null values are left out.
  static std::string toString(const Value& root);
  // Writes toString(root) to the path, atomically.
  static bool write(const std::string& path, const Value& root);
};

}  // namespace fe
