#pragma once

#include <string>

#include "bridge/data/NumberText.h"
#include "engine/scene/Node.h"

namespace fe {
class Label;
class ParticleSystem;
}  // namespace fe
class QMLayer;
class QMSprite;
class QMSkeletonAnimation;
class Role;

// A buried prop of the digging game: a gem or a bomb under three sand dunes. The gem sits between
// the back dune and the front dune; the opened dune, shown once it is dug, covers both.
class P006Prop : public fe::Node {
 public:
  // The three gems are named after their pictures.
  enum Type { kDia = 0, kRed = 1, kBag = 2, kBomb = 3, kNone = 4 };

  // The prop's type by a marker's name; kNone for a name of no known kind.
  static Type typeOfMarker(const std::string& name);
  // Allocates, initialises and autoreleases; null for kNone, which has no picture.
  static P006Prop* create(fe::Node* propLayer, fe::Node* marker, Type type);

  virtual int getCorver1Zoder() const { return 16; }
  virtual int getPropZoder() const { return 15; }
  virtual int getCorver2Zoder() const { return 14; }
  virtual int getCorver3Zoder() const { return 17; }
  virtual Type getType() const { return type_; }
  virtual void setType(Type type) { type_ = type; }
  virtual QMSprite* getCorver1() const { return corver1_; }
  virtual void setCorver1(QMSprite* dune) { corver1_ = dune; }
  virtual QMSprite* getCorver2() const { return corver2_; }
  virtual void setCorver2(QMSprite* dune) { corver2_ = dune; }
  virtual QMSprite* getCorver3() const { return corver3_; }
  virtual void setCorver3(QMSprite* dune) { corver3_ = dune; }
  virtual bool getDig() const { return dig_; }
  virtual void setDig(bool dug) { dig_ = dug; }
  virtual fe::Node* getProp() const { return prop_; }
  virtual void setProp(fe::Node* prop) { prop_ = prop; }
  virtual fe::ParticleSystem* getParticle() const { return particle_; }
  virtual void setParticle(fe::ParticleSystem* particle) { particle_ = particle; }
  virtual bool getIsTeachProp() const { return teachProp_; }
  virtual void setIsTeachProp(bool teach) { teachProp_ = teach; }
  virtual bool init(fe::Node* propLayer, fe::Node* marker, Type type);

  // The gem's picture or the bomb's skeleton; null for kNone.
  static fe::Node* createProp(Type type);
  fe::Vec2 getWPos() const;
  // Where the prop rests: its marker's place in the prop layer.
  const fe::Vec2& getHomePosition() const { return home_; }
  bool isGem() const { return type_ == kDia || type_ == kRed || type_ == kBag; }

 private:
  Type type_ = kNone;
  QMSprite* corver1_ = nullptr;
  QMSprite* corver2_ = nullptr;
  QMSprite* corver3_ = nullptr;
  bool dig_ = false;
  fe::Node* prop_ = nullptr;
  fe::ParticleSystem* particle_ = nullptr;
  bool teachProp_ = false;
  fe::Vec2 home_;
};

// One found-gem counter of the score bar: the layer's name says which gem it counts and what
// each is worth.
class P006PropUIItem : public c_ToNumber {
 public:
  explicit P006PropUIItem(QMLayer* layer);
  virtual ~P006PropUIItem() = default;

  virtual QMLayer* getLayer() const { return layer_; }
  virtual void setLayer(QMLayer* layer) { layer_ = layer; }
  virtual QMSprite* getIcon() const { return icon_; }
  virtual void setIcon(QMSprite* icon) { icon_ = icon; }
  virtual fe::Label* getLabel() const { return label_; }
  virtual void setLabel(fe::Label* label) { label_ = label; }
  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }
  virtual int getNumber() const { return number_; }
  virtual void setNumber(int number) { number_ = number; }
  virtual int getMultiple() const { return multiple_; }
  virtual void setMultiple(int multiple) { multiple_ = multiple; }

  // Adds n when above 0, then shows the count.
  void setLabelString(int n);

 private:
  QMLayer* layer_ = nullptr;
  QMSprite* icon_ = nullptr;
  fe::Label* label_ = nullptr;
  int type_ = P006Prop::kNone;
  int number_ = 0;
  int multiple_ = 1;
};

// The dog's layer of the digging game: the layer, the dog in it and the blackened dog.
class P006RoleLayer {
 public:
  virtual ~P006RoleLayer() = default;
  virtual QMLayer* getLayer() const { return layer_; }
  virtual void setLayer(QMLayer* layer) { layer_ = layer; }
  virtual Role* getRole() const { return role_; }
  virtual void setRole(Role* role) { role_ = role; }
  virtual QMSkeletonAnimation* getBlack() const { return black_; }
  virtual void setBlack(QMSkeletonAnimation* black) { black_ = black; }

 private:
  QMLayer* layer_ = nullptr;
  Role* role_ = nullptr;
  QMSkeletonAnimation* black_ = nullptr;
};
