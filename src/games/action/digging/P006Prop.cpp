/*
 * Turns named scene markers into buried props and keeps the counters of the gems found. A marker's
 * name gives a type, create builds a prop of that type, and init puts it where the marker stood,
 * with its picture and dunes as children. The counters match the same name parts against their
 * layer's name, so markers and counters must share that spelling.
 */
#include "games/action/digging/P006Prop.h"

#include <cstdio>

#include "engine/text/Label.h"
#include "widgets/base/QMBase.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr const char* kDuneFormat = "game/p006_gamedig/sanddune/sanddune%02d.png";
constexpr const char* kBombFile = "game/skeleton/P006_gamedig/boomer/boomer";

bool has(const std::string& name, const char* part) {
  return name.find(part) != std::string::npos;
}
}  // namespace

// The first match wins and case counts: a name holding both "dia" and "bag" gives kDia.
P006Prop::Type P006Prop::typeOfMarker(const std::string& name) {
  if (has(name, "dia")) return kDia;
  if (has(name, "red")) return kRed;
  if (has(name, "boom")) return kBomb;
  if (has(name, "bag")) return kBag;
  return kNone;
}

P006Prop* P006Prop::create(fe::Node* propLayer, fe::Node* marker, Type type) {
  if (type == kNone || !propLayer || !marker) return nullptr;
  auto* prop = new P006Prop();
  if (!prop->init(propLayer, marker, type)) {
    delete prop;
    return nullptr;
  }
  // The prop layer already holds the prop as a child here, so it outlives the autorelease.
  prop->autorelease();
  return prop;
}

bool P006Prop::init(fe::Node* propLayer, fe::Node* marker, Type type) {
  if (!fe::Node::init()) return false;
  // Made before the prop joins the layer, so a failure leaves no parent pointing at the prop that
  // create deletes.
  fe::Node* widget = createProp(type);
  if (!widget) return false;
  type_ = type;
  propLayer->addChild(this, marker->getLocalZOrder());
  fe::Node* parent = marker->getParent();
  // The marker may sit under another parent than the prop layer, so its position goes through
  // world space. A marker without a parent counts as world (0, 0).
  const fe::Vec2 world = parent ? parent->convertToWorldSpace(marker->getPosition()) : fe::Vec2();
  home_ = propLayer->convertToNodeSpace(world);
  setPosition(home_);
  marker->setVisible(false);

  prop_ = widget;
  addChild(prop_, getPropZoder());
  if (isGem()) prop_->setRotation(15);
  prop_->setPositionY(prop_->getPositionY() + 15);
  prop_->setScale(0.8f);
  // Saved last, once tilt, offset and scale are set.
  if (auto* base = dynamic_cast<QMBase*>(prop_)) base->saveCurrentProperties();

  QMSprite** dunes[] = {&corver1_, &corver2_, &corver3_};
  const int zOrders[] = {getCorver1Zoder(), getCorver2Zoder(), getCorver3Zoder()};
  for (int i = 0; i < 3; ++i) {
    char file[96];
    std::snprintf(file, sizeof file, kDuneFormat, i + 1);
    QMSprite* dune = QMSprite::create(file);
    // A picture that fails to load leaves its corver null, and the prop is still created.
    if (!dune) continue;
    dune->setScale(0.5f);
    dune->saveCurrentProperties();
    // The first two dunes show from the start; the third, at i = 2, starts hidden.
    dune->setVisible(i < 2);
    addChild(dune, zOrders[i]);
    *dunes[i] = dune;
  }
  return true;
}

fe::Node* P006Prop::createProp(Type type) {
  switch (type) {
    case kDia:
      return QMSprite::create("game/p006_gamedig/gemstone/dia.png");
    case kRed:
      return QMSprite::create("game/p006_gamedig/gemstone/red.png");
    case kBag:
      return QMSprite::create("game/p006_gamedig/gemstone/bag.png");
    case kBomb:
      return QMSkeletonAnimation::createWithFile(std::string(kBombFile), 1.0f);
    default:
      return nullptr;
  }
}

// Without a parent this is the plain local position.
fe::Vec2 P006Prop::getWPos() const {
  fe::Node* parent = getParent();
  return parent ? parent->convertToWorldSpace(getPosition()) : getPosition();
}

P006PropUIItem::P006PropUIItem(QMLayer* layer) : layer_(layer) {
  if (!layer_) return;
  label_ = dynamic_cast<fe::Label*>(layer_->getChildByName("fnt"));
  const std::string& name = layer_->getName();
  const char* icon = nullptr;
  if (has(name, "dia")) {
    type_ = P006Prop::kDia;
    multiple_ = 250;
    icon = "dia_bg";
  } else if (has(name, "red")) {
    type_ = P006Prop::kRed;
    multiple_ = 150;
    icon = "red_bg";
  } else if (has(name, "bag")) {
    type_ = P006Prop::kBag;
    multiple_ = 75;
    icon = "bag_bg";
  } else {
    // Here the icon stays null and multiple_ stays 1.
    type_ = P006Prop::kNone;
  }
  if (icon) icon_ = dynamic_cast<QMSprite*>(layer_->getChildByName(icon));
  setLabelString(0);
}

// The count only grows: from 2, passing 1 shows 3, while 0 or a negative n just shows 2 again.
void P006PropUIItem::setLabelString(int n) {
  if (n > 0) number_ += n;
  if (label_) label_->setString(to1Number(number_));
}
