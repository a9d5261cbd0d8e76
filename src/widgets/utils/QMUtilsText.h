#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"

// Text helpers. A null C string reads as "" everywhere.
namespace QMUtils {

// Appends `value` zero-padded to `width` digits (0: no padding; a negative width pads with
// spaces on the right, as printf's "%-3d" does) and returns the text.
std::string& stringAddInt(std::string& text, int value, int width);
std::string stringAddInt(const char* text, int value, int width);

// Replaces the first occurrence of `from`; true when there was one.
bool replace(std::string& text, const char* from, const char* to);
std::string replace(const char* text, const char* from, const char* to);
// Replaces every occurrence, going on after each inserted `to` (so a `to` that contains `from`
// is inserted once per occurrence). An empty `from` changes nothing. Always true.
bool replaceAll(std::string& text, const char* from, const char* to);
std::string replaceAll(const char* text, const char* from, const char* to);

// Appends the pieces of `text` between separators to `out`. Every character of `separators` is
// one; a run of them counts as one. A leading separator gives an empty first piece, trailing
// ones give nothing, and an empty text gives one empty piece.
void split(const std::string& text, const char* separators, std::vector<std::string>& out);
void split(const char* text, const char* separators, std::vector<std::string>& out);

bool startWith(const std::string& text, const char* prefix);
bool startWith(const char* text, const char* prefix);
bool endWith(const std::string& text, const char* suffix);
bool endWith(const char* text, const char* suffix);
bool equals(const std::string& a, const char* b);
bool equals(const char* a, const char* b);

// Appends the comma-separated integers of `text`, each read with atoi (junk reads 0). A piece
// is at least one character long, so ",5" is the single piece ",5" (0); a trailing comma adds
// nothing.
void parseIntString(const char* text, std::vector<int>& out);

// Reads "{x,y}": the first character and the last are skipped, the rest split at the first
// comma and read with strtod. Without a comma x and y are left as they were.
void parsePositionCString(const char* text, float& x, float& y);
void parsePositionString(const std::string& text, float& x, float& y);

// "r|g|b" with each number cut to its low 8 bits (300 gives 44); black unless there are two "|".
fe::Color3B parseColorString(const std::string& text);

}  // namespace QMUtils
