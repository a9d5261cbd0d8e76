#pragma once

#include <map>

#include "app/core/GameNumber.h"

namespace fe {
class Node;
}

// One scene in the registry: its number, the function that builds its root node from the
// caller's user data, and the function that queues its files on the preloader (may be null).
//
// Constructing one registers it; the first registration of a number wins. The registry is made
// by the first registration, so static loaders work in any order of initialisation. Scenes of the
// app layer register through registerAppScenes(), which the delegate calls before the first
// scene: a static loader in an unreferenced object of a static library would never be linked.
class PLoader {
 public:
  using CreateFunc = fe::Node* (*)(void* userData);
  using PreloadFunc = void (*)();

  PLoader(GameNumber number, CreateFunc create, PreloadFunc preload);

  static PLoader* getLoader(GameNumber number);
  GameNumber getGameNumber() const { return number_; }
  CreateFunc getCreateSceneSelector() const { return create_; }
  PreloadFunc getAsyncLoadSceneSelector() const { return preload_; }

  static std::map<GameNumber, PLoader*>& loaderMap();

 private:
  GameNumber number_;
  CreateFunc create_;
  PreloadFunc preload_;
};

// Registers every scene that the app layer itself holds (the title); called once by the
// delegate, again is harmless.
void registerAppScenes();
