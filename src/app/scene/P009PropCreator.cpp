/*
 * Looks up a prop's row by page and item and builds the sprite or skeleton that the row names.
 */
#include "app/scene/P009PropCreator.h"

#include <cstdio>
#include <string>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/P009PropFile.h"
#include "engine/core/Log.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace P009PropCreator {

QMBase* create(int page, int item, bool icon) {
  P009PropFile::InitData();
  char key[16];
  std::snprintf(key, sizeof key, "%03d_%03d", page, item);
  const P009PropFile* row = ConfigDataTemplate<P009PropFile>::Tem(key);
  if (!row) {
    FE_LOGD("Fennory", "-------------------------------->PropBase* create failed!!!");
    return nullptr;
  }
  const std::string& file = icon ? row->iconFile : row->propFile;
  // The type picks the class and the icon flag just the file, so the icon of a skeleton row is a
  // skeleton as well.
  if (row->type == "sprite") return QMSprite::create(file);
  return QMSkeletonAnimation::createWithFile(file, 1.0f);
}

}  // namespace P009PropCreator
