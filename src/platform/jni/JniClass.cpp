/*
 * Calls static Java methods by name and signature, turning C++ values into Java ones and the
 * result back. Each call gets an environment for the current thread and opens a local frame before
 * it looks the method up. A failed lookup, an exception or a null String all end as an empty
 * optional.
 */
#include "platform/jni/JniClass.h"

#include "engine/system/Log.h"
#include "platform/jni/Jni.h"

namespace {

jvalue toJava(JNIEnv* env, const JavaValue& value) {
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    return {.l = jni::fromUtf8(env, std::get<std::string>(value))};
}

} // namespace

// A local reference would die with the native call that passed it in, so the class is kept through
// a global one.
JniClass::JniClass(JNIEnv* env, jclass javaClass) : class_(static_cast<jclass>(env->NewGlobalRef(javaClass))) {
    env->GetJavaVM(&vm_);
}

JniClass::~JniClass() {
    if (JNIEnv* env = jni::attach(vm_))
        env->DeleteGlobalRef(class_);
}

std::optional<JavaValue> JniClass::call(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    JNIEnv* env = jni::attach(vm_);
    if (!env)
        return std::nullopt;
    // The rendering thread may never return to Java, which is what would free its references.
    const jni::LocalFrame frame(env);

    const jmethodID id = env->GetStaticMethodID(class_, method.name, method.signature);
    if (!id) {
        // JNI allows hardly any call while the lookup's exception is pending, so it is cleared
        // first.
        env->ExceptionClear();
        engine::logDebug("Java has no %s%s", method.name, method.signature);
        return std::nullopt;
    }

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments)
        values.push_back(toJava(env, argument));

    const std::string_view signature = method.signature;
    // Stays at its default for a void method, which so differs from the empty optional of a
    // failure.
    JavaValue result;
    if (signature.ends_with(")V")) {
        env->CallStaticVoidMethodA(class_, id, values.data());
    } else if (signature.ends_with(")I")) {
        result = env->CallStaticIntMethodA(class_, id, values.data());
    } else {
        const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(class_, id, values.data()));
        if (jni::caught(env, method.name) || !text)
            return std::nullopt;
        return jni::toUtf8(env, text);
    }
    if (jni::caught(env, method.name))
        return std::nullopt;
    return result;
}
