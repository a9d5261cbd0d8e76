/*
 * Reads bitmap fonts line by line and shares them through a cache keyed by full path. get resolves
 * the path, answers from the cache or hands the text to parse, and stores only fonts that parsed,
 * so a failed file is read again at the next call. parse fills the glyph, kerning and page tables
 * and then checks them as a whole, since a line may refer to a page that comes later. The public
 * methods do not change a finished font, so the pointers that glyph returns last as long as the
 * font.
 */
#include "engine/text/BitmapFont.h"

#include <cstdlib>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace fe {

namespace {
constexpr const char* kTag = "font";
// More pages than this is a damaged file, not a font.
constexpr int kMaxPages = 64;

// Fonts are held by shared_ptr, so clearing the cache leaves a font alive for those still using
// it.
struct FontCache {
  std::unordered_map<std::string, std::shared_ptr<BitmapFont>> fonts;
  bool hooked = false;
};

FontCache& fontCache() {
  static FontCache cache;
  return cache;
}

// The key=value pairs of one line; quoted values lose their quotes.
std::unordered_map<std::string, std::string> fields(const std::string& line) {
  // The line id=0 file="my page.png" gives id as 0 and file as my page.png; only quotes let a
  // value hold spaces.
  std::unordered_map<std::string, std::string> out;
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t keyStart = i;
    while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    std::string key = line.substr(keyStart, i - keyStart);
    if (i >= n || line[i] != '=') continue;
    ++i;
    std::string value;
    if (i < n && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line; i then passes n and ends the loop.
      if (close == std::string::npos) close = n;
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t valueStart = i;
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(valueStart, i - valueStart);
    }
    out[key] = value;
  }
  return out;
}

// The whole value must be a decimal integer, so "12px" and "1.5" are refused, as are empty values.
// A missing key leaves out as it was, which lets a caller preset a default.
bool number(const std::unordered_map<std::string, std::string>& f, const char* key, long& out) {
  auto it = f.find(key);
  if (it == f.end() || it->second.empty()) return false;
  char* end = nullptr;
  out = std::strtol(it->second.c_str(), &end, 10);
  return end && *end == '\0';
}

// The cast must come before the shift, as char32_t has 32 bits. Order counts: 65 then 86 gives 65
// * 2^32 + 86, a different key from 86 then 65.
uint64_t pairKey(char32_t a, char32_t b) {
  return (static_cast<uint64_t>(a) << 32) | b;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& file) {
  FontCache& cache = fontCache();
  if (!cache.hooked) {
    cache.hooked = true;
    // The flag is reset at shutdown so that the next get hooks the director that exists then.
    Director::instance()->addShutdownHook([] {
      clearCache();
      fontCache().hooked = false;
    });
  }
  std::string full = FileUtils::instance().fullPathForFilename(file);
  if (full.empty()) {
    FE_LOGE(kTag, "cannot find bitmap font %s", file.c_str());
    return nullptr;
  }
  auto found = cache.fonts.find(full);
  if (found != cache.fonts.end()) return found->second;
  std::string text = FileUtils::instance().getStringFromFile(full);
  auto font = parse(text, full);
  if (font) cache.fonts.emplace(full, font);
  return font;
}

std::shared_ptr<BitmapFont> BitmapFont::parse(const std::string& text, const std::string& file) {
  auto font = std::make_shared<BitmapFont>();
  std::istringstream in(text);
  std::string line;
  bool sawCommon = false;
  std::string folder = folderOf(file);
  while (std::getline(in, line)) {
    size_t space = line.find(' ');
    std::string kind = line.substr(0, space);
    auto f = fields(space == std::string::npos ? std::string() : line.substr(space));
    long v[8];
    if (kind == "common") {
      // Without a positive line height the reading stops here, and the checks after the loop
      // decide on what was read so far.
      if (!number(f, "lineHeight", v[0]) || v[0] <= 0) break;
      font->lineHeight_ = static_cast<float>(v[0]);
      font->base_ = number(f, "base", v[1]) ? static_cast<float>(v[1]) : font->lineHeight_;
      sawCommon = true;
    } else if (kind == "page") {
      auto name = f.find("file");
      if (!number(f, "id", v[0]) || v[0] < 0 || v[0] >= kMaxPages || name == f.end()) {
        FE_LOGE(kTag, "bitmap font %s: bad page line", file.c_str());
        return nullptr;
      }
      // Pages may come in any order: ids 0 and 2 make three slots, and if no line fills slot 1 the
      // check after the loop refuses the font. The id limit also bounds this resize.
      if (font->pages_.size() <= static_cast<size_t>(v[0])) font->pages_.resize(v[0] + 1);
      Texture2D* page = TextureCache::instance().addImage(folder + name->second);
      if (!page) {
        FE_LOGE(kTag, "bitmap font %s: cannot load page %s", file.c_str(), name->second.c_str());
        return nullptr;
      }
      font->pages_[v[0]] = page;
    } else if (kind == "char") {
      static const char* const keys[] = {"id",     "x",       "y",       "width",
                                         "height", "xoffset", "yoffset", "xadvance"};
      bool ok = true;
      for (int k = 0; k < 8 && ok; ++k) ok = number(f, keys[k], v[k]);
      // Zero sizes pass, since a blank has an advance but no picture; offsets may be negative.
      if (!ok || v[0] < 0 || v[3] < 0 || v[4] < 0) {
        FE_LOGE(kTag, "bitmap font %s: bad char line", file.c_str());
        return nullptr;
      }
      long page = 0;
      number(f, "page", page);
      BitmapGlyph g;
      g.rect = Rect(static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]),
                    static_cast<float>(v[4]));
      g.xOffset = static_cast<float>(v[5]);
      g.yOffset = static_cast<float>(v[6]);
      g.xAdvance = static_cast<float>(v[7]);
      g.page = static_cast<int>(page);
      font->glyphs_[static_cast<char32_t>(v[0])] = g;
    } else if (kind == "kerning") {
      if (number(f, "first", v[0]) && number(f, "second", v[1]) && number(f, "amount", v[2])) {
        font->kerning_[pairKey(static_cast<char32_t>(v[0]), static_cast<char32_t>(v[1]))] =
            static_cast<float>(v[2]);
      }
    }
  }
  if (!sawCommon || font->pages_.empty() || font->glyphs_.empty()) {
    FE_LOGE(kTag, "bitmap font %s is damaged or empty", file.c_str());
    return nullptr;
  }
  for (const auto& page : font->pages_) {
    if (!page) {
      FE_LOGE(kTag, "bitmap font %s: a page is missing", file.c_str());
      return nullptr;
    }
  }
  // This waits until all lines are read, when the page count is final. As missing pages were
  // refused above, pageTexture then finds a texture for each glyph's page.
  for (auto& [c, g] : font->glyphs_) {
    if (g.page < 0 || g.page >= font->pageCount()) g.page = 0;
  }
  return font;
}

void BitmapFont::clearCache() {
  fontCache().fonts.clear();
}

const BitmapGlyph* BitmapFont::glyph(char32_t c) const {
  auto it = glyphs_.find(c);
  return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
  if (kerning_.empty()) return 0;
  auto it = kerning_.find(pairKey(first, second));
  return it == kerning_.end() ? 0 : it->second;
}

Texture2D* BitmapFont::pageTexture(int page) const {
  return page >= 0 && page < pageCount() ? pages_[page].get() : nullptr;
}

}  // namespace fe
