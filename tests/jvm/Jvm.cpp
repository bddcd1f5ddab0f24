#include "Jvm.h"

#include "platform/ObjCalls.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

/// A JVM takes segmentation faults as part of its work, and frees nothing at the end.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

std::mutex outputMutex;
std::string output;

jint keepOutput(FILE* /*stream*/, const char* format, std::va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr); // A failed check ends the process before anyone can ask.
    const std::lock_guard lock(outputMutex);
    output += text;
    return length;
}

/// The copy of the library that this program runs with. Java must load the same one.
std::string libraryPath() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&JNI_OnLoad), &library);
    return std::filesystem::absolute(library.dli_fname);
}

} // namespace

Jvm::Jvm(const std::string& classPath) {
    std::string texts[] = {"vfprintf",
                           "-Xcheck:jni",
                           "-XX:+UseSerialGC",
                           "-Xmx64m",
                           "-Djava.class.path=" + classPath,
                           "-Dquillora.library=" + libraryPath()};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({.optionString = text.data(), .extraInfo = nullptr});
    options.front().extraInfo = reinterpret_cast<void*>(&keepOutput);

    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                             .nOptions = static_cast<jint>(options.size()),
                             .options = options.data(),
                             .ignoreUnrecognized = JNI_FALSE};
    if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK)
        throw std::runtime_error("the JVM did not start");
    takeComplaints(); // Such as its note that it has picked up options from the environment.
    class_ = env_->FindClass("com/Tandrel/ObjCalls");
    throwIfFailed("loading the class");
}

Jvm::~Jvm() {
    // Left running, its threads would read its own statics while the process destroys them.
    ObjCalls::connect(nullptr);
    vm_->DestroyJavaVM();
}

void Jvm::reload() {
    if (JNI_OnLoad(vm_, nullptr) == JNI_ERR)
        throw std::runtime_error("the library refused to load");
}

void Jvm::run(const char* method) {
    const jmethodID id = env_->GetStaticMethodID(class_, method, "()V");
    throwIfFailed(method);
    env_->CallStaticVoidMethod(class_, id);
    throwIfFailed(method);
}

std::string Jvm::ask(const char* method) {
    const jmethodID id = env_->GetStaticMethodID(class_, method, "()Ljava/lang/String;");
    throwIfFailed(method);
    const auto answer = static_cast<jstring>(env_->CallStaticObjectMethod(class_, id));
    throwIfFailed(method);

    const char* characters = env_->GetStringUTFChars(answer, nullptr);
    std::string text = characters;
    env_->ReleaseStringUTFChars(answer, characters);
    env_->DeleteLocalRef(answer);
    return text;
}

std::string Jvm::takeComplaints() {
    const bool isPending = env_->ExceptionCheck();
    env_->ExceptionClear();
    const std::lock_guard lock(outputMutex);
    return std::exchange(output, {}) + (isPending ? "an exception is pending\n" : "");
}

void Jvm::throwIfFailed(const char* during) {
    if (!env_->ExceptionCheck())
        return;
    env_->ExceptionDescribe();
    throw std::runtime_error(std::string("Java threw during ") + during);
}
