#pragma once

#include <string>

namespace fe {

// The code points of UTF-8 text. Bytes that do not form a valid sequence read as U+FFFD each,
// so damaged table texts still show something.
std::u32string utf8ToUtf32(const std::string& text);
std::string utf32ToUtf8(const std::u32string& text);

// Chinese, Japanese and Korean characters and their punctuation: a line may break before and
// after each of them.
bool isCjkCharacter(char32_t c);
// Spaces where a Latin line may break (the character itself is dropped at the break).
bool isBreakingSpace(char32_t c);

}  // namespace fe
