/*
 * Converts between XML property lists and Value trees. For reading, tinyxml2 parses the text, a
 * Reader walks the elements recursively, and takeMap or takeVector moves the container out of the
 * root once its type is checked. A failure travels upwards as a null Value, which those two turn
 * into an empty container without logging, because the failing step has logged already. Writing
 * runs the other way: writeValue recurses through the tree into an XMLPrinter, and FileUtils puts
 * the text on disk.
 */
#include "engine/files/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {

constexpr const char* kTag = "Plist";
// Deeper nesting than any of our files is taken for damage rather than recursed into.
constexpr int kMaxDepth = 128;

// Serves one parse. Once `failed` is set it stays set: the element loops stop, and parse drops the
// partly built tree.
struct Reader {
  const std::string& name;
  bool failed = false;

  // Only the first failure is logged, so one damaged spot does not fill the log while the
  // recursion unwinds.
  void fail(const char* what, const tinyxml2::XMLElement* at) {
    if (!failed) {
      FE_LOGW(kTag, "%s: %s at line %d", name.c_str(), what, at ? at->GetLineNum() : 0);
    }
    failed = true;
  }

  // The root has depth 0, so 128 levels below it are accepted and the next one fails.
  Value read(const tinyxml2::XMLElement* e, int depth) {
    if (depth > kMaxDepth) {
      fail("nested too deeply", e);
      return {};
    }
    const char* tag = e->Name();
    // Null for an element without text, such as <string/>; the branches below put "" or "0" in its
    // place before using it.
    const char* text = e->GetText();
    if (!std::strcmp(tag, "dict")) return readDict(e, depth);
    if (!std::strcmp(tag, "array")) {
      ValueVector items;
      for (auto* c = e->FirstChildElement(); c && !failed; c = c->NextSiblingElement()) {
        items.push_back(read(c, depth + 1));
      }
      return Value(std::move(items));
    }
    if (!std::strcmp(tag, "string") || !std::strcmp(tag, "date") || !std::strcmp(tag, "data")) {
      return Value(std::string(text ? text : ""));
    }
    if (!std::strcmp(tag, "integer")) {
      // Conversion stops at the first character that does not fit: "12px" gives 12, and a text
      // without digits gives 0.
      return Value(static_cast<int>(std::strtoll(text ? text : "0", nullptr, 10)));
    }
    if (!std::strcmp(tag, "real")) return Value(std::strtod(text ? text : "0", nullptr));
    if (!std::strcmp(tag, "true")) return Value(true);
    if (!std::strcmp(tag, "false")) return Value(false);
    fail("unknown element", e);
    return {};
  }

  // Consumes two siblings per turn, a key and the value after it. A repeated key keeps its last
  // value, and an empty <key/> is stored under "".
  Value readDict(const tinyxml2::XMLElement* e, int depth) {
    ValueMap map;
    for (auto* c = e->FirstChildElement(); c && !failed; c = c->NextSiblingElement()) {
      if (std::strcmp(c->Name(), "key") != 0) {
        fail("expected <key>", c);
        break;
      }
      const char* key = c->GetText();
      const tinyxml2::XMLElement* item = c->NextSiblingElement();
      if (!item) {
        fail("key without a value", c);
        break;
      }
      map[key ? key : ""] = read(item, depth + 1);
      // Steps onto the value, so that the loop's own step lands on the next key. Without it the
      // value would be checked as a key and fail.
      c = item;
    }
    return Value(std::move(map));
  }
};

// Parses the text and returns its root value (null on failure, logged).
Value parse(const std::string& xml, const std::string& name) {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    FE_LOGW(kTag, "%s: %s", name.c_str(), doc.ErrorStr());
    return {};
  }
  const tinyxml2::XMLElement* root = doc.RootElement();
  // The <plist> wrapper is optional: a bare <dict> or <array> works as the root too. Only the
  // first element inside the wrapper is read, and an empty wrapper leaves root null.
  if (root && !std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
  if (!root) {
    FE_LOGW(kTag, "%s: no property list in it", name.c_str());
    return {};
  }
  Reader reader{name};
  Value value = reader.read(root, 0);
  return reader.failed ? Value() : value;
}

Value parseFile(const std::string& path) {
  std::vector<uint8_t> data;
  if (!FileUtils::instance().readFile(path, data)) return {};
  return parse(std::string(data.begin(), data.end()), path);
}

// Takes the value by value so that its map can be moved out instead of copied. A null value means
// that the failure is already in the log.
ValueMap takeMap(Value value, const std::string& name) {
  if (value.isNull()) return {};
  if (value.getType() != Value::Type::Map) {
    FE_LOGW(kTag, "%s: the root is not a dict", name.c_str());
    return {};
  }
  return std::move(value.asValueMap());
}

ValueVector takeVector(Value value, const std::string& name) {
  if (value.isNull()) return {};
  if (value.getType() != Value::Type::Vector) {
    FE_LOGW(kTag, "%s: the root is not an array", name.c_str());
    return {};
  }
  return std::move(value.asValueVector());
}

void writeValue(tinyxml2::XMLPrinter& out, const Value& v);

// Key and value are left out together for a null, since readDict rejects a key that has no value
// after it.
void writeEntry(tinyxml2::XMLPrinter& out, const std::string& key, const Value& v) {
  if (v.isNull()) return;
  out.OpenElement("key");
  out.PushText(key.c_str());
  out.CloseElement();
  writeValue(out, v);
}

// A null writes nothing, so in an array the later items move up: 1, null, 3 reads back as the two
// items 1 and 3.
void writeValue(tinyxml2::XMLPrinter& out, const Value& v) {
  auto leaf = [&out](const char* tag, const std::string& text) {
    out.OpenElement(tag);
    out.PushText(text.c_str());
    out.CloseElement();
  };
  switch (v.getType()) {
    case Value::Type::Null:
      break;
    case Value::Type::Boolean:
      out.OpenElement(v.asBool() ? "true" : "false");
      out.CloseElement();
      break;
    case Value::Type::Integer:
      leaf("integer", v.asString());
      break;
    case Value::Type::Float:
    case Value::Type::Double:
      leaf("real", v.asString());
      break;
    case Value::Type::String:
      leaf("string", v.asString());
      break;
    case Value::Type::Vector:
      out.OpenElement("array");
      for (const Value& item : v.asValueVector()) writeValue(out, item);
      out.CloseElement();
      break;
    case Value::Type::Map: {
      // Sorts pointers, which spares copying whole subtrees. The hash map's own order is
      // unspecified; sorting makes equal maps give equal text.
      std::vector<const ValueMap::value_type*> entries;
      for (const auto& entry : v.asValueMap()) entries.push_back(&entry);
      std::sort(entries.begin(), entries.end(),
                [](auto* a, auto* b) { return a->first < b->first; });
      out.OpenElement("dict");
      for (auto* entry : entries) writeEntry(out, entry->first, entry->second);
      out.CloseElement();
      break;
    }
    // Sorted as numbers, so 2 comes before 10, while the texts "10" and "2" would sort the other
    // way. The keys read back as texts, in a Map rather than an IntKeyMap.
    case Value::Type::IntKeyMap: {
      std::vector<const ValueMapIntKey::value_type*> entries;
      for (const auto& entry : v.asIntKeyMap()) entries.push_back(&entry);
      std::sort(entries.begin(), entries.end(),
                [](auto* a, auto* b) { return a->first < b->first; });
      out.OpenElement("dict");
      for (auto* entry : entries) writeEntry(out, std::to_string(entry->first), entry->second);
      out.CloseElement();
      break;
    }
  }
}

}  // namespace

ValueMap Plist::readMap(const std::string& path) {
  return takeMap(parseFile(path), path);
}

ValueVector Plist::readVector(const std::string& path) {
  return takeVector(parseFile(path), path);
}

ValueMap Plist::readMapFromString(const std::string& xml, const std::string& name) {
  return takeMap(parse(xml, name), name);
}

ValueVector Plist::readVectorFromString(const std::string& xml, const std::string& name) {
  return takeVector(parse(xml, name), name);
}

std::string Plist::toString(const Value& root) {
  tinyxml2::XMLPrinter out;
  out.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
  out.OpenElement("plist");
  out.PushAttribute("version", "1.0");
  writeValue(out, root);
  out.CloseElement();
  // CStrSize counts the terminating zero, which must not end up in the string.
  return std::string(out.CStr(), static_cast<size_t>(out.CStrSize() > 0 ? out.CStrSize() - 1 : 0));
}

bool Plist::write(const std::string& path, const Value& root) {
  return FileUtils::instance().writeStringToFile(toString(root), path);
}

}  // namespace fe
