#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace fe {

// The base of every engine object whose lifetime is shared: nodes, actions, textures, touches.
// An object starts with one reference held by its creator; `autorelease` hands that reference to
// the pool, which drops it at the end of the current frame. Counting is not thread-safe: only the
// engine thread retains and releases.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++references_; }
  // Drops one reference; the object is deleted when none is left.
  void release();
  // Gives the caller's reference to the autorelease pool and returns this.
  Ref* autorelease();
  unsigned getReferenceCount() const { return references_; }

  // Number of Ref objects alive, for leak checks in tests and the bench.
  static int64_t liveCount();

 protected:
  Ref();
  virtual ~Ref();

 private:
  friend class WeakRefBase;
  struct WeakControl {
    Ref* object;
    unsigned watchers;
  };
  WeakControl* weakControl();

  unsigned references_ = 1;
  WeakControl* weak_ = nullptr;
};

// The pool of objects whose release waits for the end of the frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* object) { objects_.push_back(object); }
  // Releases everything added so far, including what the releases themselves add.
  void drain();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
  std::vector<Ref*> draining_;
};

// A strong, retaining pointer to a Ref.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_; }
  void reset(T* p = nullptr) { *this = RefPtr(p); }

 private:
  T* p_ = nullptr;
};

template <class T>
RefPtr(T*) -> RefPtr<T>;

class WeakRefBase {
 protected:
  WeakRefBase() = default;
  explicit WeakRefBase(Ref* r);
  WeakRefBase(const WeakRefBase& o);
  WeakRefBase& operator=(const WeakRefBase& o);
  ~WeakRefBase();
  Ref* object() const { return control_ ? control_->object : nullptr; }

 private:
  void drop();
  Ref::WeakControl* control_ = nullptr;
};

// An observing pointer that reads null once its object is gone.
template <class T>
class WeakRef : public WeakRefBase {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* p) : WeakRefBase(p) {}
  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  RefPtr<T> lock() const { return RefPtr<T>(get()); }
};

template <class T>
WeakRef(T*) -> WeakRef<T>;

// Two-phase construction: allocates a T, runs `init` on it and returns it autoreleased, or deletes
// it and returns null when `init` fails.
template <class T, class Init>
T* createWith(Init&& init) {
  T* object = new T();
  if (!init(*object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// createWith for the common case of a T whose `init()` takes no arguments.
template <class T>
T* createDefault() {
  return createWith<T>([](T& t) { return t.init(); });
}

}  // namespace fe
