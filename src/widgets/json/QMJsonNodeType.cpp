/*
 * Translates the type name of a scene node into the number shared by readers and node factory.
 * Each format has its own table, and one template searches both by exact, case-sensitive
 * comparison.
 */
#include "widgets/json/QMJsonNodeType.h"

#include <string_view>
#include <utility>

namespace {

// An "ImageView" here becomes a plain sprite, whereas the 2.x table gives its image view a
// separate kind.
constexpr std::pair<std::string_view, int> k1x[] = {
    {"Panel", kJsonLayer},           {"ImageView", kJsonSprite},     {"Button", kJsonButton},
    {"Label", kJsonLabel},           {"ZQSpineView", kJsonSkeleton}, {"LabelBMFont", kJsonBMFont},
    {"ScrollView", kJsonScrollView}, {"ListView", kJsonListView},    {"PageView", kJsonPageView},
};

// Several names may share a kind: panel, layer and single node all become kJsonLayer, so the name
// cannot be recovered from the number.
constexpr std::pair<std::string_view, int> k2x[] = {
    {"SpriteObjectData", kJsonSprite},
    {"ZQSpriteObjectData", kJsonSprite},
    {"ImageViewObjectData", kJsonImageView},
    {"PanelObjectData", kJsonLayer},
    {"LayerObjectData", kJsonLayer},
    {"SingleNodeObjectData", kJsonLayer},
    {"ZQSpineObjectData", kJsonSkeleton},
    {"ButtonObjectData", kJsonButton},
    {"TextObjectData", kJsonLabel},
    {"TextBMFontObjectData", kJsonBMFont},
    {"ListViewObjectData", kJsonListView},
    {"ScrollViewObjectData", kJsonScrollView},
    {"PageViewObjectData", kJsonPageView},
    {"ParticleObjectData", kJsonParticle},
    {"ProjectNodeObjectData", kJsonLayerJson},
    {"GameMapObjectData", kJsonTiledMap},
};

template <size_t N>
int lookUp(const std::pair<std::string_view, int> (&table)[N], const QMJson::Item* node,
           const char* key) {
  const QMJson::Item* v = QMJson::child(node, key);
  if (!v || !v->IsString()) return kJsonUnknown;
  // A view into the document's own text, without a copy; it is used only during this search.
  std::string_view name(v->GetString(), v->GetStringLength());
  for (const auto& [text, kind] : table) {
    if (text == name) return kind;
  }
  return kJsonUnknown;
}

}  // namespace

int jsonNodeType1x(const QMJson::Item* widget) {
  return lookUp(k1x, widget, "classname");
}

int jsonNodeType2x(const QMJson::Item* node) {
  return lookUp(k2x, node, "ctype");
}
