#pragma once

#include <jni.h>

#include <string>

/// A real JVM inside the test's process, with its JNI checks on, whose com.Tandrel.ObjCalls has loaded libquillora.so.
/// A process can start only one.
class Jvm {
public:
    explicit Jvm(const std::string& classPath);
    ~Jvm();

    /// Has the library connect again, which gives the bridge a fresh state.
    void reload();

    /// Call a static method without arguments. They throw when Java does.
    void run(const char* method);
    std::string ask(const char* method);

    /// The JVM's warnings since the last call, and a line for an exception that was left pending.
    std::string takeComplaints();

private:
    void throwIfFailed(const char* during);

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
};
