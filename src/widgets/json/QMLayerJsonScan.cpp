/*
 * Walks parsed scene files and the text of atlas files, gathering what they refer to into the
 * PreloadJsonResourceInfo the caller passes in. scanDocument picks the dialect, and scan1x or
 * scan2x then recurses through the node tree and also reads picture lists kept outside it: the 1.x
 * sheets or the 2.x timelines. Pictures go through an existence check before they are recorded,
 * and nested scene files are only named, not opened. The scans keep no state of their own between
 * calls.
 */
#include "widgets/json/QMLayerJsonScan.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "widgets/json/QMJsonNodeType.h"
#include "widgets/utils/QMUtilsFiles.h"
#include "widgets/utils/QMUtilsText.h"

using QMJson::Item;

namespace QMLayerJsonScan {

namespace {

std::string pathOf(const Item* node, const char* name) {
  return QMJson::getString(QMJson::child(node, name), "Path", "");
}

// The atlas is scanned first so that its pages are listed before the skeleton pass looks them up.
// The map is keyed by JSON file, so a JSON met twice keeps the atlas of the last node.
void addSkeleton(PreloadJsonResourceInfo* result, const std::string& json,
                 const std::string& atlas) {
  if (json.empty() || atlas.empty()) return;
  if (scanAtlas(atlas, result)) result->skeletons[json] = atlas;
}

void scanNode2x(const Item* node, PreloadJsonResourceInfo* result, int depth) {
  if (!node || !node->IsObject()) return;
  if (depth > QMJson::kMaxTreeDepth) {
    FE_LOGW("QMUtils", "%s: %s %d", "scan2x", "scene tree too deep, cut at", depth);
    return;
  }
  int kind = jsonNodeType2x(node);
  // Returning here drops the node's children as well, not just its own picture or skeleton.
  if ((kind == kJsonSprite || kind == kJsonSkeleton) &&
      (QMJson::getBool(node, "EditorOnly", false) || QMJson::getBool(node, "LayoutOnly", false))) {
    return;
  }
  switch (kind) {
    case kJsonLayer:
    case kJsonSprite:
    case kJsonImageView:
      addImage(result, pathOf(node, "FileData"));
      break;
    case kJsonButton:
      addImage(result, pathOf(node, "NormalFileData"));
      addImage(result, pathOf(node, "PressedFileData"));
      addImage(result, pathOf(node, "DisabledFileData"));
      break;
    case kJsonSkeleton: {
      std::string json = pathOf(node, "JsonFile");
      // 2.x nodes name no atlas, so it is derived: "hero.json" gives "hero.atlas".
      addSkeleton(result, json, QMUtils::replace(json.c_str(), ".json", ".atlas"));
      break;
    }
    case kJsonBMFont: {
      std::string font = pathOf(node, "LabelBMFontFile_CNB");
      if (!font.empty()) addImage(result, QMUtils::replace(font.c_str(), ".fnt", ".png"));
      break;
    }
    case kJsonLayerJson: {
      std::string nested = pathOf(node, "FileData");
      if (!nested.empty()) result->nestedFiles.insert(nested);
      break;
    }
    default:
      break;
  }
  const Item* children = QMJson::child(node, "Children");
  for (int i = 0; const Item* c = QMJson::itemAt(children, i); ++i) {
    scanNode2x(c, result, depth + 1);
  }
}

// `skipImages` holds back pictures only; skeletons are still collected, and the flag passes
// unchanged to the children.
void scanNode1x(const Item* widget, PreloadJsonResourceInfo* result, bool skipImages, int depth) {
  if (!widget || !widget->IsObject()) return;
  if (depth > QMJson::kMaxTreeDepth) {
    FE_LOGW("QMUtils", "%s: %s %d", "scan1x", "widget tree too deep, cut at", depth);
    return;
  }
  const Item* options = QMJson::child(widget, "options");
  auto image = [&](const char* key) {
    return QMJson::getString(QMJson::child(options, key), "path", "");
  };
  int kind = jsonNodeType1x(widget);
  if (!skipImages) {
    if (kind == kJsonSprite) addImage(result, image("fileNameData"));
    if (kind == kJsonBMFont) {
      std::string font = image("fileNameData");
      if (!font.empty()) addImage(result, QMUtils::replace(font.c_str(), ".fnt", ".png"));
    }
    if (kind == kJsonButton) {
      addImage(result, image("normalData"));
      addImage(result, image("pressedData"));
      addImage(result, image("disabledData"));
    }
  }
  if (kind == kJsonSkeleton) {
    std::string custom = QMJson::getString(options, "customProperty", "");
    // The property is a string that holds JSON of its own; text that does not parse adds no
    // skeleton.
    if (auto doc = QMJson::parse(custom.data(), custom.size())) {
      const Item* c = doc.get();
      if (QMJson::child(c, "JsonFile") && QMJson::child(c, "AtlasFile")) {
        addSkeleton(result, QMJson::getString(c, "JsonFile"), QMJson::getString(c, "AtlasFile"));
      }
    }
  }
  const Item* children = QMJson::child(widget, "children");
  for (int i = 0; const Item* c = QMJson::itemAt(children, i); ++i) {
    scanNode1x(c, result, skipImages, depth + 1);
  }
}

}  // namespace

// The set keeps one entry per path, so a picture used by many nodes is requested once and counted
// once.
void addImage(PreloadJsonResourceInfo* result, const std::string& path) {
  if (path.empty() || !fe::FileUtils::instance().isFileExist(path)) return;
  result->images.insert(path);
}

// A page name is a non-empty line right after an empty one. With "\na.png\nsize: 2,2\n" the empty
// first line makes "a.png" a page, while "size: 2,2" follows a filled line and is passed over.
bool scanAtlas(const std::string& atlas, PreloadJsonResourceInfo* result) {
  std::string text = fe::FileUtils::instance().getStringFromFile(atlas);
  std::string folder = QMUtils::getFilePath(atlas.c_str());
  std::vector<std::string>& pages = result->atlasPages[atlas];
  // Skeletons may share an atlas within one result; clearing keeps a repeated scan from listing
  // its pages twice.
  pages.clear();
  bool previousEmpty = false;
  bool first = true;
  size_t start = 0;
  // Only lines ended by a line feed count; the first line never names a page.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    // Without this, an empty line ending in CR LF would not count as empty and the page after it
    // would be missed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && previousEmpty && !first) {
      std::string page = folder + line;
      if (fe::FileUtils::instance().isFileExist(page)) {
        result->images.insert(page);
        pages.push_back(fe::FileUtils::instance().fullPathForFilename(page));
      } else {
        FE_LOGW("QMUtils", "%s: %s", "atlas page missing", page.c_str());
        // A missing page stays listed so that the skeleton pass looks it up too, and a failed
        // lookup keeps the skeleton from being parsed.
        pages.push_back(page);
      }
    }
    previousEmpty = line.empty();
    first = false;
  }
  return true;
}

void scanDocument(const QMJson::Document& doc, const std::string& file,
                  PreloadJsonResourceInfo* result) {
  if (QMJson::child(&doc, "widgetTree")) {
    scan1x(doc, file, result);
  } else {
    scan2x(doc, result);
  }
}

void scan2x(const Item& root, PreloadJsonResourceInfo* result) {
  const Item* content = QMJson::child(QMJson::child(&root, "Content"), "Content");
  scanNode2x(QMJson::child(content, "ObjectData"), result, 0);
  const Item* timelines = QMJson::child(QMJson::child(content, "Animation"), "Timelines");
  for (int i = 0; const Item* t = QMJson::itemAt(timelines, i); ++i) {
    // Frames of this property swap pictures during an animation, so the tree alone would not show
    // them.
    if (QMJson::getString(t, "Property") != "FileData") continue;
    const Item* frames = QMJson::child(t, "Frames");
    for (int j = 0; const Item* f = QMJson::itemAt(frames, j); ++j) {
      addImage(result, pathOf(f, "TextureFile"));
    }
  }
}

void scan1x(const Item& root, const std::string& file, PreloadJsonResourceInfo* result) {
  const Item* pngs = QMJson::child(&root, "texturesPng");
  int count = QMJson::arraySize(&root, "textures");
  // Sheets count only when both lists have the same non-zero length: 2 and 2 load the sheets and
  // skip the widgets' own pictures, 2 and 1 do the reverse.
  bool sheets = count > 0 && count == QMJson::arraySize(&root, "texturesPng");
  if (sheets) {
    std::string folder = QMUtils::getFilePath(file.c_str());
    for (int i = 0; const Item* png = QMJson::itemAt(pngs, i); ++i) {
      if (png->IsString()) addImage(result, folder + png->GetString());
    }
  }
  scanNode1x(QMJson::child(&root, "widgetTree"), result, sheets, 0);
}

}  // namespace QMLayerJsonScan
