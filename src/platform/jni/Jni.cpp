/*
 * Attaches threads to the Java VM, converts strings through Java's own UTF-8 coder, and turns
 * pending exceptions into log lines or empty results. JNI allows few calls while an exception is
 * pending, so the helpers clear it before they go on.
 */
#include "platform/jni/Jni.h"

#include "engine/system/Log.h"
#include "engine/system/Owned.h"

namespace jni {
namespace {

// The number of references that a frame is sure to have room for, not a limit.
constexpr jint kFrameCapacity = 16;

void detach(JavaVM* vm) {
    vm->DetachCurrentThread();
}

/// Clears the pending exception without a word, for the steps that logging one is made of.
bool failed(JNIEnv* env) {
    const bool threw = env->ExceptionCheck();
    env->ExceptionClear();
    return threw;
}

// The caller must have cleared `exception` first. `toString` is Java code and may throw too, hence
// the fallback text.
std::string describe(JNIEnv* env, jthrowable exception) {
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env->CallObjectMethod(exception, toString));
    return failed(env) ? "an exception" : toUtf8(env, text);
}

} // namespace

JNIEnv* attach(JavaVM* vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, kVersion) == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Made only on a thread that was attached here, and detaches it when the thread ends. A
        // thread that Java already knew is left alone.
        thread_local const engine::Owned<JavaVM, detach> attachment(vm);
    }
    return static_cast<JNIEnv*>(env);
}

LocalFrame::LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
    if (!pushed_)
        env->ExceptionClear();
}

LocalFrame::~LocalFrame() {
    if (pushed_)
        env_->PopLocalFrame(nullptr);
}

bool caught(JNIEnv* env, const char* during) {
    if (!env->ExceptionCheck())
        return false;
    const LocalFrame frame(env);
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    engine::logError("Java's %s threw %s", during, describe(env, exception).c_str());
    return true;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const jstring charset = env->NewStringUTF("UTF-8");
    if (failed(env))
        return {};
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (failed(env))
        return {};

    const jsize size = env->GetArrayLength(bytes);
    // Sized in bytes, not characters: an emoji outside the basic plane takes 4, where JNI's
    // modified UTF-8 takes 6.
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring fromUtf8(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jstring charset = env->NewStringUTF("UTF-8");
    // Skipped if `charset` failed, since its exception is still pending; the check below then
    // covers both steps.
    const jbyteArray bytes = charset ? env->NewByteArray(size) : nullptr;
    if (failed(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    // `charset` is itself a String, so its class serves without a lookup by name.
    const jclass stringClass = env->GetObjectClass(charset);
    const jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    const auto result = static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, charset));
    return failed(env) ? nullptr : result;
}

} // namespace jni
