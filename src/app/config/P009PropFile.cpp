/*
 * Copies each XML row into a prop record, reading the same path again after a language change,
 * when the search paths may supply another copy.
 */
#include "app/config/P009PropFile.h"

#include <memory>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/XmlTable.h"

void P009PropFile::InitData() {
  if (!ConfigDataTemplateXml<P009PropFile>::beginBuild()) return;
  XmlTable table;
  table.parse(kFile);
  for (const auto& [key, row] : table.queryAttributes()) {
    // An absent attribute becomes "", so a row without "type" counts as a skeleton.
    ConfigDataTemplateXml<P009PropFile>::insert(std::make_unique<P009PropFile>(
        P009PropFile{row->convertToString("Key"), row->convertToString("propFile"),
                     row->convertToString("iconFile"), row->convertToString("type")}));
  }
}
