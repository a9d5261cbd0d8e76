// Native methods of fennory.jnitest.Probe: the game's calls of the bridge, made from Java.
#include <jni.h>

#include <string>

#include "bridge/jni/JniText.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/scene/Director.h"

namespace {

// Collects the callbacks' answers across calls, one line each, in the order they arrive. Nothing
// here clears it, so a later reader also sees earlier answers.
std::string gHeard;

}  // namespace

// The game makes its director before anything reaches the bridge.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
  fe::Director::instance();
  return JNI_VERSION_1_6;
}

using fe::bridge::jni::newJavaString;
using fe::bridge::jni::toUtf8;

extern "C" JNIEXPORT void JNICALL Java_fennory_jnitest_Probe_callVoid(JNIEnv* env, jclass, jint id,
                                                                      jstring text) {
  std::string utf8 = toUtf8(env, text);
  // A null Java string goes on as a null pointer, distinct from an empty one; the other two calls
  // pass the converted string's pointer whatever the text was. The pointer is good only until this
  // function returns, as utf8 owns the bytes.
  QMUtils::callaction_void(id, text ? utf8.c_str() : nullptr);
}

extern "C" JNIEXPORT void JNICALL Java_fennory_jnitest_Probe_callWithCallback(JNIEnv* env, jclass,
                                                                              jint id, jint tag,
                                                                              jstring text) {
  std::string utf8 = toUtf8(env, text);
  // The lambda captures nothing, so it holds no reference to env or utf8 and stays valid if it
  // runs after this call has returned.
  QMUtils::callaction_void_callback(id, tag, utf8.c_str(), [](int result, const char* answer) {
    // Result 3 with answer "ok" adds "3:ok" and a newline.
    gHeard += std::to_string(result) + ":" + answer + "\n";
  });
}

extern "C" JNIEXPORT jstring JNICALL Java_fennory_jnitest_Probe_callReturn(JNIEnv* env, jclass,
                                                                           jint id, jstring text) {
  std::string utf8 = toUtf8(env, text);
  return newJavaString(env, QMUtils::callaction_retstr(id, utf8.c_str()));
}

extern "C" JNIEXPORT void JNICALL Java_fennory_jnitest_Probe_tick(JNIEnv*, jclass) {
  fe::Director::instance()->tick(false);
}

extern "C" JNIEXPORT jstring JNICALL Java_fennory_jnitest_Probe_heard(JNIEnv* env, jclass) {
  return newJavaString(env, gHeard);
}
