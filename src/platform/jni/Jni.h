#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// What both directions of the bridge need of JNI.
namespace jni {

inline constexpr jint kVersion = JNI_VERSION_1_6;

/// The calling thread's environment. A thread that Java doesn't know is attached until it ends. Null when that fails.
JNIEnv* attach(JavaVM* vm);

/// Frees the local references that are made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

/// Logs and clears the pending exception. False when there is none.
bool caught(JNIEnv* env, const char* during);

/// Standard UTF-8, which JNI's own string functions don't speak: they split an emoji in two. Null gives "".
std::string toUtf8(JNIEnv* env, jstring text);
/// Bytes that aren't UTF-8 become replacement characters. Null when Java is out of memory. It leaves a few local
/// references to the caller's frame.
jstring fromUtf8(JNIEnv* env, std::string_view text);

} // namespace jni
