/*
 * Keeps a map from scene number to the loader that can build and preload that scene; each loader
 * enters its own address on construction, so it must outlive every lookup.
 */
#include "app/scene/PLoader.h"

#include "app/title/P031.h"

PLoader::PLoader(GameNumber number, CreateFunc create, PreloadFunc preload)
    : number_(number), create_(create), preload_(preload) {
  loaderMap().emplace(number, this);
}

std::map<GameNumber, PLoader*>& PLoader::loaderMap() {
  // Made by the first registration, whatever the order of static initialisation; never freed.
  static auto* s_loaderMap = new std::map<GameNumber, PLoader*>();
  return *s_loaderMap;
}

PLoader* PLoader::getLoader(GameNumber number) {
  auto& map = loaderMap();
  auto it = map.find(number);
  return it == map.end() ? nullptr : it->second;
}

void registerAppScenes() {
  // A local static is built once and lasts until exit, so the stored address stays valid.
  static PLoader title(kGameTitle, &P031::createSceneNode, &P031::asyncLoadSceneResource);
}
