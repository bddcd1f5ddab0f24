#include "engine/storage/Settings.h"

#include "engine/storage/Disk.h"
#include "engine/storage/DiskSteps.h"
#include "engine/system/FatalError.h"
#include "engine/system/Log.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {
namespace {

using Value = Settings::Value;
using Values = std::map<std::string, Value>;

/// The values of a file, as far as they can be read, and whether all of it could.
struct Reading {
    Values values;
    bool whole = true;
};

/// Takes the values of the top object, and notes as lost what is not a value that the store has or what follows a
/// fault. What came before a fault is still read.
class ValueReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ValueReader> {
public:
    explicit ValueReader(Reading& reading) : reading_(reading) {}

    bool Bool(bool value) { return keep(value); }
    bool Int(int value) { return keep(value); }
    bool Uint(unsigned value) {
        return value <= static_cast<unsigned>(std::numeric_limits<int>::max()) ? keep(static_cast<int>(value)) : lose();
    }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) { return keep(std::string(text, length)); }
    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return open(); }
    bool EndObject(rapidjson::SizeType /*members*/) { return close(); }
    bool StartArray() { return depth_ == 0 ? refuse() : open(); }
    bool EndArray(rapidjson::SizeType /*elements*/) { return close(); }
    /// Null, a fraction, a number too large for an int.
    bool Default() { return lose(); }

private:
    bool keep(Value value) {
        if (depth_ == 0)
            return refuse();
        if (depth_ == 1)
            reading_.values[key_] = std::move(value);
        return true;
    }
    bool lose() {
        if (depth_ <= 1)
            reading_.whole = false;
        return true;
    }
    /// The file holds no object of values.
    bool refuse() {
        reading_.whole = false;
        return false;
    }
    bool open() {
        if (depth_ == 1)
            lose();
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    Reading& reading_;
    int depth_ = 0;
    std::string key_;
};

/// Some editors begin a UTF-8 file with one. It says nothing of the values.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Reading parse(const std::string& text) {
    Reading reading;
    ValueReader reader(reading);
    rapidjson::StringStream stream(text.c_str() + (text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    if (rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, reader).IsError())
        reading.whole = false;
    return reading;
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
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

} // namespace

struct Settings::State {
    std::string path;
    std::string keptAs;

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

    /// For a file in which something could not be read: a copy as it was, and then one of what was read. A file that
    /// can be neither read whole nor kept aside could only be written over, which would lose what it holds; and a game
    /// that saved nothing for the whole run would lose every change without a word. So the launch is refused, with
    /// the file's name, for the player to mend.
    void keepAside() {
        if (!keptAs.empty())
            return;
        const std::optional<std::string> aside = engine::keepAside(path);
        if (!aside)
            throw FatalError("can't save the settings in " + path + ": it can't be read whole, nor kept aside (" +
                             std::strerror(errno) + ")");
        keptAs = *aside;
        logError("%s can't be read whole and is kept as %s", path.c_str(), aside->c_str());
        save();
    }

    void save() {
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
    Reading reading = parse(text.value_or(""));
    state_->values = std::move(reading.values);
    if (!text || !reading.whole)
        state_->keepAside();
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

std::vector<std::string> Settings::keepOnly(const Rule& isReadable) {
    const std::lock_guard lock(state_->mutex);
    std::vector<std::string> forgotten;
    std::erase_if(state_->values, [&](const auto& entry) {
        const bool forget = !isReadable(entry.first, entry.second);
        if (forget)
            forgotten.push_back(entry.first);
        return forget;
    });
    if (!forgotten.empty())
        state_->keepAside();
    return forgotten;
}

std::string Settings::keptAs() const {
    const std::lock_guard lock(state_->mutex);
    return state_->keptAs;
}

bool Settings::flush() {
    const std::lock_guard lock(state_->mutex);
    if (!state_->saved)
        state_->save();
    return state_->saved;
}

bool Settings::saveNow() {
    const std::lock_guard lock(state_->mutex);
    state_->save();
    return state_->saved;
}

int Settings::failure() const {
    const std::lock_guard lock(state_->mutex);
    return state_->saved ? 0 : state_->failure;
}

} // namespace engine
