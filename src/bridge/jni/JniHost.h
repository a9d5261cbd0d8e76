#pragma once

#include <jni.h>

#include <string>

#include "bridge/host/ActionHost.h"

namespace fe::bridge::jni {

// The Java side of the app as the action host: the static methods of qm.utils.QMUtils, looked
// up on every call. A missing class or method makes the call do nothing (a query answers "");
// no Java exception is left pending.
class JniHost : public ActionHost {
 public:
  explicit JniHost(JavaVM* vm) : vm_(vm) {}
  void actionVoid(int actionId, const std::string& text) override;
  void actionVoidCallback(int actionId, int tag, const std::string& text) override;
  std::string actionReturnString(int actionId, const std::string& text) override;

 private:
  JNIEnv* env();
  JavaVM* vm_;
};

}  // namespace fe::bridge::jni
