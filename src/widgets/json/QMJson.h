#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "engine/core/Types.h"

// Reading the items of a parsed scene file: an object's member by name, with a default when the
// member is absent or of another type. Parsing is iterative, so a deeply nested text cannot
// exhaust the stack; code that walks the parsed tree bounds its own depth.
namespace QMJson {

using Item = rapidjson::Value;
using Document = rapidjson::Document;

// Scene-file trees deeper than this are cut off: the deeper nodes are left out.
constexpr int kMaxTreeDepth = 64;

// The parsed document, or null when the text is empty or not valid JSON.
std::unique_ptr<Document> parse(const char* text, size_t length);
// The bytes of a file found through the search paths, parsed; null (with a log line naming the
// file) when it is missing, empty or not valid JSON.
std::unique_ptr<Document> parseFile(const std::string& file);

// The member of an object; null when `item` is no object or has no such member.
const Item* child(const Item* item, const char* name);
// The element of an array at a zero-based index; null past the end or for a non-array.
const Item* itemAt(const Item* item, int index);
// The number of elements of an array member; 0 when absent or no array.
int arraySize(const Item* item, const char* name);

std::string getString(const Item* item, const char* name, const char* fallback = "");
int getInt(const Item* item, const char* name, int fallback);
float getFloat(const Item* item, const char* name, float fallback);
// True only for the JSON literal true; false for any other present value (a number, a text);
// the fallback when absent.
bool getBool(const Item* item, const char* name, bool fallback);
// The number cut toward zero to two decimals: 100.129 reads 100.12, -0.555 reads -0.55.
float getFloatRound2(const Item* item, const char* name, float fallback);

// --- 2.x value objects (each takes the object itself, null when absent) ---
// "R", "G", "B" (255 each); white when absent. No alpha is read.
fe::Color3B readColor(const Item* object);
// "X", "Y" cut to two decimals; (0, 0) when absent.
fe::Vec2 readPoint(const Item* object);
// "X" width, "Y" height cut to two decimals; false (and `size` untouched) when absent.
bool readSize(const Item* object, fe::Size& size);
// "ScaleX", "ScaleY" cut to two decimals; (1, 1) when absent.
fe::Vec2 readScale(const Item* object);
// "ScaleX", "ScaleY" cut to two decimals; (0, 0) when absent, for every kind of node.
fe::Vec2 readAnchor(const Item* object);
// "Src" (1) and "Dst" (771); premultiplied alpha when absent.
fe::BlendFunc readBlendFunc(const Item* object);
// The "Path" of a file reference; "" when absent.
std::string readFilePath(const Item* object);

}  // namespace QMJson
