/*
 * Fills the text table from the current language's XML file; a missing or malformed file leaves it
 * empty until the language changes or invalidate() is called, because beginBuild has already
 * marked it built.
 */
#include "app/config/MessageTemplate.h"

#include <memory>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/XmlTable.h"

std::string MessageTemplate::fileFor(const std::string& languageName) {
  if (languageName == "Chinese") return "configXml/MessageTemplate_Chinese.xml";
  if (languageName == "Korean") return "configXml/MessageTemplate_Korean.xml";
  return "configXml/MessageTemplate.xml";
}

void MessageTemplate::InitData() {
  if (!ConfigDataTemplateXml<MessageTemplate>::beginBuild()) return;
  XmlTable table;
  table.parse(fileFor(ConfigLanguageSetting::instance()->getCurLanguageName()));
  for (const auto& [key, row] : table.queryAttributes()) {
    // The row is filed under its "Key" attribute, not under the first attribute that XmlTable
    // used.
    ConfigDataTemplateXml<MessageTemplate>::insert(std::make_unique<MessageTemplate>(
        MessageTemplate{row->convertToString("Key"), row->convertToString("Text")}));
  }
}
