#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace fe {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// One value of a property list or a table: nothing, a number, a text, or a list or map of
// values. Reading a value as another type converts it the way the data files expect (a text "12"
// reads as the integer 12, a number as its shortest text); containers convert to nothing.
class Value {
 public:
  enum class Type { Null, Boolean, Integer, Float, Double, String, Vector, Map, IntKeyMap };

  static const Value Null;

  Value() = default;
  Value(bool v) : type_(Type::Boolean) { number_.b = v; }
  Value(int v) : type_(Type::Integer) { number_.i = v; }
  Value(float v) : type_(Type::Float) { number_.f = v; }
  Value(double v) : type_(Type::Double) { number_.d = v; }
  Value(const char* v) : type_(Type::String), text_(v ? v : "") {}
  Value(std::string v) : type_(Type::String), text_(std::move(v)) {}
  Value(ValueVector v);
  Value(ValueMap v);
  Value(ValueMapIntKey v);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isNumber() const {
    return type_ == Type::Integer || type_ == Type::Float || type_ == Type::Double;
  }

  // A text is false when it is "", "0" or "false"; a number when it is 0.
  bool asBool() const;
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;

  // The container, or an empty one shared by every value of another type.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  const ValueMapIntKey& asIntKeyMap() const;
  // The container for changing; a value of another type becomes an empty container first.
  ValueVector& asValueVector();
  ValueMap& asValueMap();
  ValueMapIntKey& asIntKeyMap();

  // Same type and same contents; numbers of different types are different values.
  bool operator==(const Value& other) const;

 private:
  void copyFrom(const Value& other);

  Type type_ = Type::Null;
  union {
    bool b;
    int i;
    float f;
    double d;
  } number_{};
  std::string text_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
  std::unique_ptr<ValueMapIntKey> intMap_;
};

}  // namespace fe
