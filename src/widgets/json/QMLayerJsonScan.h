#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "widgets/json/QMJson.h"

struct PreloadInfo;

// What one scene file or one skeleton needs loaded before its scene is built: found by scanning
// the file on a preloader worker, without building any node.
struct PreloadJsonResourceInfo {
  PreloadInfo* request = nullptr;
  // Image files to load as textures; only files that exist.
  std::set<std::string> images;
  // Skeleton JSON file -> its atlas; each atlas's page images are in `images` too.
  std::map<std::string, std::string> skeletons;
  // Atlas file -> the full paths of its page images, so that the skeleton pass can check that
  // every page is in the texture cache before it parses.
  std::map<std::string, std::vector<std::string>> atlasPages;
  // 2.x scene files that nested-scene nodes name, preloaded as requests of their own.
  std::set<std::string> nestedFiles;
  // The skeleton data has been parsed into the cache (the second pass ran).
  bool done = false;
};

// The preload scans of both scene-file dialects and of atlas files. Safe on any thread: they only
// read files through the search paths.
namespace QMLayerJsonScan {

// Adds `path` to the images when it is not empty and the file exists.
void addImage(PreloadJsonResourceInfo* result, const std::string& path);
// The page images of an atlas join the images; true whenever the scan ran, also for a missing
// atlas file, which adds nothing.
bool scanAtlas(const std::string& atlas, PreloadJsonResourceInfo* result);
// The whole document, whichever dialect its root shows.
void scanDocument(const QMJson::Document& doc, const std::string& file,
                  PreloadJsonResourceInfo* result);
void scan1x(const QMJson::Item& root, const std::string& file, PreloadJsonResourceInfo* result);
void scan2x(const QMJson::Item& root, PreloadJsonResourceInfo* result);

}  // namespace QMLayerJsonScan
