#pragma once

#include <map>
#include <memory>
#include <string>

// One row of an XML table: its attributes by name.
class XmlTableAttributes {
 public:
  void add(const std::string& name, const std::string& text) { columns_.try_emplace(name, text); }
  const std::map<std::string, std::string>& columns() const { return columns_; }

  // "" for a missing attribute.
  std::string convertToString(const std::string& name) const;
  // 0 for an empty text, else atoi of it.
  int convertToInt(const std::string& name) const;
  // 0 for an empty text, else strtod of it.
  float convertToFloat(const std::string& name) const;
  // A non-zero number, or exactly "true".
  bool convertToBool(const std::string& name) const;

 private:
  std::map<std::string, std::string> columns_;
};

// A table read from an XML asset: under the root element "XML_TABLE", one element per row (its
// name is free), the attributes are the columns and the first attribute's value is the row's key.
// Of two rows with the same key, and of two attributes with the same name, the first wins.
class XmlTable {
 public:
  using Rows = std::map<std::string, std::unique_ptr<XmlTableAttributes>>;

  virtual ~XmlTable() = default;

  // Reads the file through the search paths, so that a language folder's copy wins. A missing
  // file or one without "XML_TABLE" leaves the table empty; a malformed one is logged and leaves
  // it empty.
  void parse(const std::string& path);
  void parseText(const std::string& text, const std::string& name = "");

  const Rows& queryAttributes() const { return rows_; }
  // The row of a key, null when there is none.
  const XmlTableAttributes* queryAttribute(const std::string& key) const;

 private:
  Rows rows_;
};
