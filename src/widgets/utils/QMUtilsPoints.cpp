/*
 * Copies and frees lists of heap points, where the list owns each point it holds.
 */
#include "widgets/utils/QMUtilsPoints.h"

namespace QMUtils {

std::vector<fe::Vec2*>* cloneCcpArray(const std::vector<fe::Vec2*>* list) {
  auto* copy = new std::vector<fe::Vec2*>();
  if (!list) return copy;
  copy->reserve(list->size());
  // A null entry becomes a default point, so positions match and the copy holds no nulls.
  for (const fe::Vec2* p : *list) copy->push_back(new fe::Vec2(p ? *p : fe::Vec2()));
  return copy;
}

void clearCcpArray(std::vector<fe::Vec2*>* list) {
  if (!list) return;
  for (fe::Vec2* p : *list) delete p;
  list->clear();
}

void releaseCcpArray(std::vector<fe::Vec2*>* list) {
  clearCcpArray(list);
  delete list;
}

}  // namespace QMUtils
