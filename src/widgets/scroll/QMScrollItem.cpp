/*
 * Wraps widgets as autoreleased scroller items that pair each one with its extent, singly or in
 * bulk from image files.
 */
#include "widgets/scroll/QMScrollItem.h"

#include "widgets/base/QMBase.h"
#include "widgets/sprite/QMSprite.h"

QMScrollItem* QMScrollItem::create(QMBase* content, float width, float height) {
  auto* item = new QMScrollItem();
  item->content_ = content;
  item->width_ = width;
  item->height_ = height;
  item->autorelease();
  return item;
}

std::vector<fe::RefPtr<QMScrollItem>> QMScrollItem::create(const std::vector<const char*>& files,
                                                           float x, float y, float scale) {
  std::vector<fe::RefPtr<QMScrollItem>> items;
  for (size_t i = 0; i < files.size(); ++i) {
    QMSprite* sprite = QMSprite::create(files[i] ? files[i] : "", true);
    if (!sprite) continue;
    // The tag is the index in files, not in the result: if file 1 of 0 to 2 fails to load, the two
    // items carry tags 0 and 2.
    sprite->setTag(static_cast<int>(i));
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    fe::Size size = sprite->getContentScaleSize();
    items.emplace_back(create(sprite, size.width, size.height));
  }
  return items;
}

fe::Node* QMScrollItem::getContentNode() const {
  return content_ ? content_->nodeInstance() : nullptr;
}
