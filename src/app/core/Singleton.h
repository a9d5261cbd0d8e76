#pragma once

// The managers' shared instance: made on first use and never freed, so that pointers to it stay
// valid until the process ends. The managers keep public constructors, so that a test can build
// a fresh one over the same saved state, as the next launch would.
template <class T>
class Singleton {
 public:
  static T* getInstance() {
    static T* instance = new T();
    return instance;
  }

 protected:
  Singleton() = default;
};
