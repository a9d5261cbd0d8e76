/*
 * Turns a dress category number into the name of its body part.
 */
#include "home/dog/RoleUtil.h"

std::string RoleUtil::indexToName(int category) {
  switch (category) {
    case 1:
      return "head";
    case 2:
      return "glasses";
    case 3:
      return "body";
    case 4:
      return "foot";
    default:
      return "";
  }
}
