#include "widgets/utils/QMUtilsTime.h"

#include "engine/core/Clock.h"

namespace QMUtils {

int64_t millisecond() {
  return fe::Clock::milliseconds();
}

}  // namespace QMUtils
