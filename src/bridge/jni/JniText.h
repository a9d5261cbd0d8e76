#pragma once

#include <jni.h>

#include <string>

namespace fe::bridge::jni {

// Java strings from and to the game's UTF-8, through UTF-16: the JNI's own "UTF" is a modified
// form that differs for characters outside the basic plane and for NUL.
jstring newJavaString(JNIEnv* env, const std::string& utf8);
// A null string reads as "".
std::string toUtf8(JNIEnv* env, jstring text);

}  // namespace fe::bridge::jni
