/*
 * Implements copying, moving, converting and comparing of Value. The type tag says which storage
 * counts: scalars share the number_ union, a text sits in text_, and each kind of container has
 * its own heap pointer. A container tag always comes with a non-null pointer, and the mutable
 * accessors and operator== dereference it on that ground. Copies are deep; a move hands the
 * storage over and leaves the source Null.
 */
#include "engine/files/Value.h"

#include <charconv>
#include <cstdlib>

namespace fe {

namespace {

// Returned by reference from the const accessors, so they have to outlive the calls; being const,
// they can be shared by all values.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntMap;

// Without a precision, to_chars gives the shortest text that reads back to the same value of type
// T. That is why floats keep their own type here: 0.1f gives "0.1", but widened to double first it
// would give "0.10000000149011612".
template <class T>
std::string shortestText(T v) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

}  // namespace

const Value Value::Null;

Value::Value(ValueVector v)
    : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v)
    : type_(Type::IntKeyMap), intMap_(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) {
  copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      number_(other.number_),
      text_(std::move(other.text_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)),
      intMap_(std::move(other.intMap_)) {
  // The moved-from pointers are null now, so the old container tag would make the mutable
  // accessors and operator== dereference null.
  other.type_ = Type::Null;
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // Copying before anything is replaced lets a value be assigned from one of its own children,
    // whose container is freed by the assignment. It also leaves this value unchanged if the copy
    // throws.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    type_ = other.type_;
    number_ = other.number_;
    text_ = std::move(other.text_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    intMap_ = std::move(other.intMap_);
    other.type_ = Type::Null;
  }
  return *this;
}

Value::~Value() = default;

// For a freshly constructed value only: pointers that are null in `other` are not reset here.
void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  number_ = other.number_;
  text_ = other.text_;
  if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
  if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
  if (other.intMap_) intMap_ = std::make_unique<ValueMapIntKey>(*other.intMap_);
}

// Texts are compared exactly, so "0.0" and "False" count as true. Null and containers are false.
bool Value::asBool() const {
  switch (type_) {
    case Type::Boolean:
      return number_.b;
    case Type::Integer:
      return number_.i != 0;
    case Type::Float:
      return number_.f != 0;
    case Type::Double:
      return number_.d != 0;
    case Type::String:
      return !(text_.empty() || text_ == "0" || text_ == "false");
    default:
      return false;
  }
}

// Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2. A text is read up to its first
// unsuitable character, so "12.7" gives 12.
int Value::asInt() const {
  switch (type_) {
    case Type::Boolean:
      return number_.b ? 1 : 0;
    case Type::Integer:
      return number_.i;
    case Type::Float:
    case Type::Double: {
      double d = asDouble();
      // Out-of-range conversions are undefined; clamp to what an int holds.
      if (!(d == d)) return 0;
      if (d >= 2147483647.0) return 2147483647;
      if (d <= -2147483648.0) return -2147483647 - 1;
      return static_cast<int>(d);
    }
    case Type::String:
      return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10));
    default:
      return 0;
  }
}

float Value::asFloat() const {
  return type_ == Type::Float ? number_.f : static_cast<float>(asDouble());
}

double Value::asDouble() const {
  switch (type_) {
    case Type::Boolean:
      return number_.b ? 1 : 0;
    case Type::Integer:
      return number_.i;
    case Type::Float:
      return number_.f;
    case Type::Double:
      return number_.d;
    case Type::String:
      return std::strtod(text_.c_str(), nullptr);
    default:
      return 0;
  }
}

std::string Value::asString() const {
  switch (type_) {
    case Type::Boolean:
      return number_.b ? "true" : "false";
    case Type::Integer:
      return std::to_string(number_.i);
    case Type::Float:
      return shortestText(number_.f);
    case Type::Double:
      return shortestText(number_.d);
    case Type::String:
      return text_;
    default:
      return {};
  }
}

const ValueVector& Value::asValueVector() const {
  return vector_ ? *vector_ : kEmptyVector;
}
const ValueMap& Value::asValueMap() const {
  return map_ ? *map_ : kEmptyMap;
}
const ValueMapIntKey& Value::asIntKeyMap() const {
  return intMap_ ? *intMap_ : kEmptyIntMap;
}

// Also chosen when a non-const value is merely read, and then a value of another type loses its
// contents. Read through a const reference to avoid that.
ValueVector& Value::asValueVector() {
  if (type_ != Type::Vector) *this = Value(ValueVector{});
  return *vector_;
}

ValueMap& Value::asValueMap() {
  if (type_ != Type::Map) *this = Value(ValueMap{});
  return *map_;
}

ValueMapIntKey& Value::asIntKeyMap() {
  if (type_ != Type::IntKeyMap) *this = Value(ValueMapIntKey{});
  return *intMap_;
}

// The tags are compared first, so Integer 1 and Double 1.0 differ. Containers compare deeply, maps
// regardless of their order, and a NaN is unequal even to itself.
bool Value::operator==(const Value& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Null:
      return true;
    case Type::Boolean:
      return number_.b == other.number_.b;
    case Type::Integer:
      return number_.i == other.number_.i;
    case Type::Float:
      return number_.f == other.number_.f;
    case Type::Double:
      return number_.d == other.number_.d;
    case Type::String:
      return text_ == other.text_;
    case Type::Vector:
      return *vector_ == *other.vector_;
    case Type::Map:
      return *map_ == *other.map_;
    case Type::IntKeyMap:
      return *intMap_ == *other.intMap_;
  }
  return false;
}

}  // namespace fe
