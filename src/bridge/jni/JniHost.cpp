/*
 * Carries the game's actions to static Java methods and Java's answers back to the game.
 * JNI_OnLoad creates the host and installs it; each action then gets an environment for the
 * current thread, looks up its method through Method, converts the text and makes the call. A
 * query's answer is the Java return value, while later answers enter through the exported
 * callback. Local references are deleted by hand, because a natively attached thread may not
 * return to Java, which would free them.
 */
#include "bridge/jni/JniHost.h"

#include "bridge/jni/JniText.h"
#include "bridge/utils/QMUtilsBridge.h"

namespace fe::bridge::jni {

namespace {

constexpr const char* kClass = "qm/utils/QMUtils";
constexpr const char* kVoid = "cpp_actionvoid";
constexpr const char* kVoidSignature = "(ILjava/lang/String;)V";
constexpr const char* kCallback = "cpp_actionvoid_callback";
constexpr const char* kCallbackSignature = "(IILjava/lang/String;)V";
constexpr const char* kReturn = "cpp_action_retstring";
constexpr const char* kReturnSignature = "(ILjava/lang/String;)Ljava/lang/String;";

// Drops an exception that a lookup or the Java method raised; true when there was one.
bool clearException(JNIEnv* env) {
  // Most JNI calls are forbidden while an exception is pending, so the lookups and the Java calls
  // are each followed by this check.
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// The class and a static method of it, found anew; `cls` stays null when either is missing.
struct Method {
  Method(JNIEnv* e, const char* name, const char* signature) : env(e) {
    // A null environment leaves cls null, so callers need to test only the Method object.
    if (!env) return;
    cls = env->FindClass(kClass);
    if (clearException(env) || !cls) {
      cls = nullptr;
      return;
    }
    id = env->GetStaticMethodID(cls, name, signature);
    // Dropping the class here makes cls the single sign of success: when it is set, id is valid
    // too.
    if (clearException(env) || !id) {
      env->DeleteLocalRef(cls);
      cls = nullptr;
    }
  }
  ~Method() {
    if (cls) env->DeleteLocalRef(cls);
  }
  Method(const Method&) = delete;
  Method& operator=(const Method&) = delete;
  explicit operator bool() const { return cls != nullptr; }

  JNIEnv* env;
  jclass cls = nullptr;
  jmethodID id = nullptr;
};

JavaVM* gVm = nullptr;
JniHost* gHost = nullptr;

}  // namespace

JNIEnv* JniHost::env() {
  JNIEnv* env = nullptr;
  jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_EDETACHED &&
      vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
    return nullptr;
  // state still reads JNI_EDETACHED after a successful attach, so that value counts as success
  // here.
  return state == JNI_OK || state == JNI_EDETACHED ? env : nullptr;
}

void JniHost::actionVoid(int actionId, const std::string& text) {
  Method m(env(), kVoid, kVoidSignature);
  if (!m) return;
  jstring jtext = newJavaString(m.env, text);
  m.env->CallStaticVoidMethod(m.cls, m.id, static_cast<jint>(actionId), jtext);
  clearException(m.env);
  m.env->DeleteLocalRef(jtext);
}

void JniHost::actionVoidCallback(int actionId, int tag, const std::string& text) {
  Method m(env(), kCallback, kCallbackSignature);
  if (!m) return;
  jstring jtext = newJavaString(m.env, text);
  m.env->CallStaticVoidMethod(m.cls, m.id, static_cast<jint>(actionId), static_cast<jint>(tag),
                              jtext);
  clearException(m.env);
  m.env->DeleteLocalRef(jtext);
}

std::string JniHost::actionReturnString(int actionId, const std::string& text) {
  Method m(env(), kReturn, kReturnSignature);
  if (!m) return "";
  jstring jtext = newJavaString(m.env, text);
  auto answer = static_cast<jstring>(
      m.env->CallStaticObjectMethod(m.cls, m.id, static_cast<jint>(actionId), jtext));
  std::string out;
  // The result of a call that threw must not be used, so the text is read only once the check has
  // passed; otherwise the answer is empty.
  if (!clearException(m.env)) out = toUtf8(m.env, answer);
  if (answer) m.env->DeleteLocalRef(answer);
  m.env->DeleteLocalRef(jtext);
  return out;
}

}  // namespace fe::bridge::jni

// Loaded by the Java side: the Java class becomes the game's action host.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  using namespace fe::bridge::jni;
  gVm = vm;
  delete gHost;
  gHost = new JniHost(vm);
  fe::bridge::setActionHost(gHost);
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {
  using namespace fe::bridge::jni;
  // A different host installed since the load is left in place.
  if (fe::bridge::actionHost() == gHost) fe::bridge::setActionHost(nullptr);
  delete gHost;
  gHost = nullptr;
  gVm = nullptr;
}

// The Java side's answers. It must call this on the engine's thread.
extern "C" JNIEXPORT void JNICALL Java_qm_utils_QMUtils_cppcallback(JNIEnv* env, jclass,
                                                                    jint result, jstring text,
                                                                    jint actionId) {
  // The text pointer passed on is valid only until onActionAnswer returns.
  std::string utf8 = fe::bridge::jni::toUtf8(env, text);
  QMUtils::onActionAnswer(result, utf8.c_str(), actionId);
}
