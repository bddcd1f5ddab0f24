#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A static method, by its name and JNI signature.
struct JavaMethod {
    const char* name;
    const char* signature;

    bool operator==(const JavaMethod& other) const { return std::string_view(name) == other.name; }
};

/// Java's void, int, boolean and String. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, int, bool, std::string>;

/// The Java class com.Tandrel.ObjCalls, which talks to the store, the ad networks, the browser and the mail program,
/// or whatever answers in its place.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    /// Empty when the method is missing or throws. It may call back into `ObjCalls`, from any thread.
    virtual std::optional<JavaValue> call(const JavaMethod& method, const std::vector<JavaValue>& arguments) = 0;
};
