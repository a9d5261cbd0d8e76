/*
 * Builds an autoreleased body record, so whoever keeps it must hold a reference.
 */
#include "bridge/physics/BodyInfo.h"

BodyInfo* BodyInfo::create(bool dynamic, int tag, b2Body* body, fe::Node* node) {
  auto* info = new BodyInfo();
  info->dynamic_ = dynamic;
  info->tag_ = tag;
  info->body_ = body;
  info->node_ = node;
  info->autorelease();
  return info;
}
