/*
 * Returns a copy of the text, which stays valid after a language change rebuilds the table and
 * destroys the row.
 */
#include "app/config/TableLookup.h"

#include "app/config/MessageTemplate.h"

namespace TableLookup {

std::string read_message(const std::string& key) {
  if (const MessageTemplate* row = ConfigDataTemplateXml<MessageTemplate>::Tem(key)) {
    return row->Text;
  }
  FE_LOGD("Fennory", "read_message %s key is not found", key.c_str());
  return {};
}

}  // namespace TableLookup
