/*
 * Parses XML text into rows of strings and converts a column to a type only when asked. parse
 * loads the file and hands its text to parseText, which adds to the rows already held, so a second
 * call merges and earlier keys win. Names and values are copied, so nothing points into the XML
 * document once it is gone.
 */
#include "app/config/XmlTable.h"

#include <tinyxml2.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

std::string XmlTableAttributes::convertToString(const std::string& name) const {
  auto it = columns_.find(name);
  return it == columns_.end() ? std::string() : it->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
  std::string text = convertToString(name);
  // "12abc" gives 12 and "abc" gives 0.
  return text.empty() ? 0 : std::atoi(text.c_str());
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
  std::string text = convertToString(name);
  return text.empty() ? 0.0f : static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool XmlTableAttributes::convertToBool(const std::string& name) const {
  // "2" and "true" are true; "True" and "0.5" are false, since atoi reads both as 0.
  return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& path) {
  parseText(fe::FileUtils::instance().getStringFromFile(path), path);
}

void XmlTable::parseText(const std::string& text, const std::string& name) {
  // An empty or missing file ends here, without the warning for malformed text.
  if (text.empty()) return;
  tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    FE_LOGW("XmlTable", "%s: %s", name.c_str(), doc.ErrorStr());
    return;
  }
  const tinyxml2::XMLElement* table = doc.FirstChildElement("XML_TABLE");
  if (!table) return;
  for (const tinyxml2::XMLElement* row = table->FirstChildElement(); row;
       row = row->NextSiblingElement()) {
    // Taken in document order, because the columns go into a map sorted by name that no longer
    // tells which came first.
    const tinyxml2::XMLAttribute* first = row->FirstAttribute();
    if (!first) continue;  // no key
    auto attributes = std::make_unique<XmlTableAttributes>();
    for (const tinyxml2::XMLAttribute* a = first; a; a = a->Next()) {
      attributes->add(a->Name(), a->Value());
    }
    rows_.try_emplace(first->Value(), std::move(attributes));
  }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : it->second.get();
}
