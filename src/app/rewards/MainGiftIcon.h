#pragma once

#include <string>

#include "widgets/sprite/QMSprite.h"

class MainGiftStruct;
namespace fe {
class Label;
}

// What a gift's icon knows of its gift, and the "x5"-style count drawn on it.
class MainGiftIconUtil {
 public:
  virtual ~MainGiftIconUtil() = default;

  virtual int getTypeIndex() const { return typeIndex_; }
  virtual void setTypeIndex(int v) { typeIndex_ = v; }
  virtual int getfristIndex() const { return firstIndex_; }
  virtual void setfristIndex(int v) { firstIndex_ = v; }
  virtual int getSecondIndex() const { return secondIndex_; }
  virtual void setSecondIndex(int v) { secondIndex_ = v; }
  virtual int getAddToNumber() const { return addToNumber_; }
  virtual void setAddToNumber(int v) { addToNumber_ = v; }
  virtual fe::Label* getLabel() const { return label_; }
  virtual void setLabel(fe::Label* label) { label_ = label; }
  // Makes the count label on first use (on `icon`, at two thirds of its width) and shows "x"
  // with the count, or with the add-to number when the count is negative.
  virtual void addLabel(fe::Node* icon, int count);
  void setLabelString(int count);

 protected:
  int typeIndex_ = 0;
  int firstIndex_ = 0;
  int secondIndex_ = 0;
  int addToNumber_ = 0;
  fe::Label* label_ = nullptr;  // a child of the icon
};

// A gift's picture: food and shower gels.
class MainGiftIconSprite : public QMSprite, public MainGiftIconUtil {
 public:
  static MainGiftIconSprite* create(const std::string& file, int type, int first, int second);
  virtual bool init(const std::string& file, int type, int first, int second);
  void addLabel(int count) { MainGiftIconUtil::addLabel(this, count); }
};

namespace MainGiftIconCreator {

// The icon of a gift by its type: a food (1) or shower-gel (2) picture, falling back to the
// first of its kind when the picture is missing; the room prop's icon for furniture (9); null for
// any other type.
fe::Node* createGiftIcon(const MainGiftStruct* gift);

}  // namespace MainGiftIconCreator
