#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace fe {

// Decodes standard base64 (A-Z a-z 0-9 + /, '=' padding). Whitespace anywhere is skipped, as in
// the text of XML elements. False for any other character, for padding before the end, or for a
// length that does not end on a whole byte.
bool base64Decode(std::string_view text, std::vector<uint8_t>& out);

}  // namespace fe
