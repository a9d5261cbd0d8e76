#pragma once

#include <string>

#include "app/config/ConfigDataTemplate.h"
#include "engine/core/Log.h"

// Look-ups that log a missing key; neither inserts anything.
namespace TableLookup {

// The text of a message key in the display language; "" and a log line when it is missing.
std::string read_message(const std::string& key);

// The row of a key; null and a log line when it is missing ("templtet" is the log's spelling).
template <class T>
T* read_templete(const char* key) {
  T* row = ConfigDataTemplate<T>::Tem(key ? key : "");
  if (!row) FE_LOGD("Fennory", "read_templtet %s key is not found", key ? key : "");
  return row;
}

}  // namespace TableLookup
