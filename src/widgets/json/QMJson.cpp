/*
 * Puts null-tolerant lookups over RapidJSON. parse makes the document, child and itemAt step into
 * it, and the typed getters and value readers build on those two. Since a null item is accepted
 * and leads to the fallback, callers can chain lookups without checking each step. The returned
 * Item pointers belong to the document and die with it.
 */
#include "widgets/json/QMJson.h"

#include <rapidjson/error/en.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace QMJson {

// Strings are copied into the document, so the text may be freed afterwards. Parsing stops after
// the first complete value, and what follows it is ignored.
std::unique_ptr<Document> parse(const char* text, size_t length) {
  if (!text || length == 0) return nullptr;
  auto doc = std::make_unique<Document>();
  doc->Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(text, length);
  if (doc->HasParseError()) {
    FE_LOGW("QMUtils", "%s: %s at %zu", "parse", rapidjson::GetParseError_En(doc->GetParseError()),
            doc->GetErrorOffset());
    return nullptr;
  }
  return doc;
}

std::unique_ptr<Document> parseFile(const std::string& file) {
  std::string text = fe::FileUtils::instance().getStringFromFile(file);
  if (text.empty()) {
    FE_LOGW("QMUtils", "%s: %s", "scene file missing or empty", file.c_str());
    return nullptr;
  }
  auto doc = parse(text.data(), text.size());
  // parse has already logged the reason and offset; this line adds which file it was.
  if (!doc) FE_LOGW("QMUtils", "%s: %s", "scene file is not valid JSON", file.c_str());
  return doc;
}

const Item* child(const Item* item, const char* name) {
  if (!item || !item->IsObject()) return nullptr;
  // FindMember reports a missing name through MemberEnd, where operator[] would assert.
  auto it = item->FindMember(name);
  return it == item->MemberEnd() ? nullptr : &it->value;
}

const Item* itemAt(const Item* item, int index) {
  if (!item || !item->IsArray() || index < 0 || index >= static_cast<int>(item->Size())) {
    return nullptr;
  }
  return &(*item)[static_cast<rapidjson::SizeType>(index)];
}

int arraySize(const Item* item, const char* name) {
  const Item* a = child(item, name);
  return a && a->IsArray() ? static_cast<int>(a->Size()) : 0;
}

std::string getString(const Item* item, const char* name, const char* fallback) {
  const Item* v = child(item, name);
  if (!v || !v->IsString()) return fallback ? fallback : "";
  // Built with the length, so a zero character inside the text does not cut it short.
  return std::string(v->GetString(), v->GetStringLength());
}

int getInt(const Item* item, const char* name, int fallback) {
  const Item* v = child(item, name);
  if (!v || !v->IsNumber()) return fallback;
  if (v->IsInt()) return v->GetInt();
  double d = v->GetDouble();
  // Checked before the cast, which is undefined for values outside int: 3000000000 gives the
  // fallback, while 3.7 reads 3 and -3.7 reads -3.
  if (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0) return fallback;
  return static_cast<int>(d);
}

float getFloat(const Item* item, const char* name, float fallback) {
  const Item* v = child(item, name);
  if (!v || !v->IsNumber()) return fallback;
  return static_cast<float>(v->GetDouble());
}

bool getBool(const Item* item, const char* name, bool fallback) {
  const Item* v = child(item, name);
  // A present null is not absent: it reads false even when the fallback is true.
  if (!v) return fallback;
  return v->IsTrue();
}

float getFloatRound2(const Item* item, const char* name, float fallback) {
  const Item* v = child(item, name);
  if (!v || !v->IsNumber()) return fallback;
  // In single precision, as the layout editor's numbers were meant: 0.29f x 100 is 29, not 28.
  float hundredths = static_cast<float>(v->GetDouble()) * 100.0f;
  // The limit keeps the int cast below in range; numbers beyond about 20 million give the
  // fallback.
  if (!std::isfinite(hundredths) || std::abs(hundredths) > 2e9f) return fallback;
  return static_cast<float>(static_cast<int>(hundredths)) / 100.0f;
}

namespace {

// Clamped before narrowing: 300 gives 255, where a bare cast would wrap to 44.
uint8_t channel(const Item* object, const char* name) {
  int v = getInt(object, name, 255);
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

fe::Color3B readColor(const Item* object) {
  if (!object) return fe::Color3B::WHITE;
  // Each missing channel counts as 255 by itself: only "R" at 0 gives (0, 255, 255).
  return fe::Color3B(channel(object, "R"), channel(object, "G"), channel(object, "B"));
}

fe::Vec2 readPoint(const Item* object) {
  return fe::Vec2(getFloatRound2(object, "X", 0), getFloatRound2(object, "Y", 0));
}

bool readSize(const Item* object, fe::Size& size) {
  if (!object || !object->IsObject()) return false;
  // An object lacking one member still succeeds, with 0 for that side.
  size = fe::Size(getFloatRound2(object, "X", 0), getFloatRound2(object, "Y", 0));
  return true;
}

fe::Vec2 readScale(const Item* object) {
  return fe::Vec2(getFloatRound2(object, "ScaleX", 1), getFloatRound2(object, "ScaleY", 1));
}

// Same member names as readScale but other defaults: with only "ScaleX" 0.5, the scale is (0.5, 1)
// and the anchor (0.5, 0).
fe::Vec2 readAnchor(const Item* object) {
  return fe::Vec2(getFloatRound2(object, "ScaleX", 0), getFloatRound2(object, "ScaleY", 0));
}

fe::BlendFunc readBlendFunc(const Item* object) {
  fe::BlendFunc blend;
  // The factors default separately, so a lone "Src" is paired with 771.
  blend.src = static_cast<uint32_t>(getInt(object, "Src", 1));
  blend.dst = static_cast<uint32_t>(getInt(object, "Dst", 771));
  return blend;
}

std::string readFilePath(const Item* object) {
  return getString(object, "Path", "");
}

}  // namespace QMJson
