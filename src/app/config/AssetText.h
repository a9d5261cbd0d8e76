#pragma once

#include <functional>
#include <string>

// Reads a whole text file of the assets, found through the search paths so that a language
// folder's copy wins; "" when it is missing. The XML tables read their files through this.
namespace AssetText {

using Reader = std::function<std::string(const std::string& path)>;

std::string read(const std::string& path);
// Replaces the reader (tests serve files from memory); an empty one restores the default.
void setReader(Reader reader);

}  // namespace AssetText
