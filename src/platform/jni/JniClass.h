#pragma once

#include "platform/JavaClass.h"

#include <jni.h>

/// A class in a running JVM, callable from any thread.
class JniClass : public JavaClass {
public:
    JniClass(JNIEnv* env, jclass javaClass);
    ~JniClass() override;
    JniClass(const JniClass&) = delete;
    JniClass& operator=(const JniClass&) = delete;

    /// Also empty when the method returns a null String.
    std::optional<JavaValue> call(const JavaMethod& method, const std::vector<JavaValue>& arguments) override;

private:
    JavaVM* vm_ = nullptr;
    jclass class_; ///< a global reference
};
