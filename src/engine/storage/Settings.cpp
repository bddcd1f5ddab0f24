#include "engine/storage/Settings.h"

#include "engine/storage/Disk.h"
#include "engine/storage/DiskSteps.h"
#include "engine/system/FatalError.h"
#include "engine/system/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>
#include <variant>

namespace engine {
namespace {

using Value = Settings::Value;
using Values = std::map<std::string, Value>;

std::string textOf(const rapidjson::Value& json) {
    return {json.GetString(), json.GetStringLength()};
}

std::optional<Values> parse(const std::string& text) {
    rapidjson::Document json;
    if (json.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError() || !json.IsObject())
        return std::nullopt;
    Values values;
    for (const auto& [name, value] : json.GetObject()) {
        if (value.IsInt())
            values[textOf(name)] = value.GetInt();
        else if (value.IsBool())
            values[textOf(name)] = value.GetBool();
        else if (value.IsString())
            values[textOf(name)] = textOf(value);
        else
            return std::nullopt;
    }
    return values;
}

std::string serialise(const Values& values) {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), key.size());
        if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else if (const bool* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else if (const std::string* string = std::get_if<std::string>(&value))
            writer.String(string->data(), string->size());
    }
    writer.EndObject();
    return std::string(text.GetString()) + '\n';
}

bool isPresent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// Renames the file, never over one that was set aside earlier.
bool setAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int number = 2; isPresent(aside); ++number)
        aside = path + ".unreadable-" + std::to_string(number);
    if (diskSteps().rename(path, aside) != 0) {
        logError("%s can't be read or set aside, so no settings will be saved", path.c_str());
        return false;
    }
    logError("%s can't be read and is kept as %s", path.c_str(), aside.c_str());
    return true;
}

} // namespace

struct Settings::State {
    std::string path;
    bool mayWrite = true;

    std::mutex mutex;
    Values values;
    bool saved = true; ///< false after a write has failed
    int failure = 0;   ///< its `errno`, while `saved` is false

    template <class T>
    T get(const std::string& key, const T& fallback) {
        const std::lock_guard lock(mutex);
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void set(const Changes& changes) {
        const std::lock_guard lock(mutex);
        const auto isStored = [this](const auto& change) {
            const auto entry = values.find(change.first);
            return entry != values.end() && entry->second == change.second;
        };
        if (saved && std::ranges::all_of(changes, isStored))
            return;
        for (const auto& [key, value] : changes)
            values[key] = value;
        save();
    }

    void save() {
        if (!mayWrite)
            return;
        errno = 0;
        const bool savedBefore = std::exchange(saved, replaceFile(path, serialise(values)));
        // A write that fails without a reason of the system's still failed.
        failure = saved ? 0 : errno != 0 ? errno : EIO;
        if (savedBefore && !saved)
            logError("can't save %s: %s", path.c_str(), std::strerror(failure));
    }
};

Settings::Settings(const std::string& folder) : state_(std::make_unique<State>()) {
    state_->path = std::filesystem::path(folder) / kFileName;
    // A save would take the link's place and leave what it points to behind, or write where it points.
    if (std::error_code ignored; std::filesystem::is_symlink(state_->path, ignored))
        throw FatalError("can't save the settings in " + state_->path + ": it is a link");
    if (!isPresent(state_->path))
        return;
    std::string failure;
    const std::optional<std::string> text = readFile(state_->path, kMaxFileSize, &failure);
    if (!text)
        logError("%s %s", state_->path.c_str(), failure.c_str());
    if (auto values = parse(text.value_or("")))
        state_->values = std::move(*values);
    else
        state_->mayWrite = setAside(state_->path);
}

Settings::~Settings() = default;

int Settings::getInt(const std::string& key, int fallback) const {
    return state_->get(key, fallback);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return state_->get(key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return state_->get(key, fallback);
}

bool Settings::contains(const std::string& key) const {
    const std::lock_guard lock(state_->mutex);
    return state_->values.contains(key);
}

void Settings::setInt(const std::string& key, int value) {
    state_->set({{key, value}});
}

void Settings::setBool(const std::string& key, bool value) {
    state_->set({{key, value}});
}

void Settings::setString(const std::string& key, const std::string& value) {
    state_->set({{key, value}});
}

void Settings::set(const Changes& changes) {
    state_->set(changes);
}

bool Settings::flush() {
    const std::lock_guard lock(state_->mutex);
    if (!state_->saved)
        state_->save();
    return state_->saved;
}

int Settings::failure() const {
    const std::lock_guard lock(state_->mutex);
    return state_->saved ? 0 : state_->failure;
}

} // namespace engine
