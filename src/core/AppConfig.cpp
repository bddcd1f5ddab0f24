#include "core/AppConfig.h"

#include "engine/storage/Disk.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>

namespace {

AppConfig::AdIds readIds;
/// Set once `readIds` is complete. The ids are never written after it, so a reader that sees it set needs no lock.
std::atomic<bool> idsAreRead = false;

struct Field {
    const char* pointer;
    std::string* value;
};

constexpr Field kFields[] = {
    {"/archivePassword", &AppConfig::archivePassword},
    {"/packageName", &AppConfig::packageName},
    {"/supportAddress", &AppConfig::supportAddress},
    {"/publisherLink", &AppConfig::publisherLink},
    {"/ads/videoGameId", &readIds.videoGameId},
    {"/ads/appId", &readIds.appId},
    {"/ads/interstitialId", &readIds.interstitialId},
    {"/ads/rewardedVideoId", &readIds.rewardedVideoId},
    {"/ads/bannerId", &readIds.bannerId},
};

/// The file's own nesting is two deep.
constexpr std::size_t kMaxNesting = 32;

/// How deep the brackets go, outside the texts.
std::size_t nestingOf(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText && c == '\\')
            ++at;
        else if (c == '"')
            inText = !inText;
        else if (!inText && (c == '{' || c == '['))
            deepest = std::max(deepest, ++depth);
        else if (!inText && (c == '}' || c == ']') && depth > 0)
            --depth;
    }
    return deepest;
}

const rapidjson::Value* findText(const rapidjson::Value& json, const Field& field) {
    const rapidjson::Value* value = rapidjson::Pointer(field.pointer).Get(json);
    return value && value->IsString() ? value : nullptr;
}

/// A value that holds a NUL character is not taken, since it would be cut there.
bool holdsNul(const rapidjson::Value& text) {
    return std::string_view(text.GetString(), text.GetStringLength()).find('\0') != std::string_view::npos;
}

/// Returns the complaint, or nothing. A file that lacks a value gives none, so that it can't pass for a whole one.
std::string read(const std::string& path) {
    std::string failure;
    const std::optional<std::string> text = engine::readFile(path, AppConfig::kMaxFileSize, &failure);
    if (!text)
        return path + " " + failure;

    rapidjson::Document json;
    // The parser would take a NUL character for the end. It doesn't recurse, which a deep nesting would take past the
    // end of the stack.
    if (text->find('\0') != std::string::npos || nestingOf(*text) > kMaxNesting ||
        json.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size()).HasParseError())
        return path + " is not valid JSON";
    for (const Field& field : kFields) {
        const rapidjson::Value* value = findText(json, field);
        if (!value)
            return path + " has no text at " + field.pointer;
        if (holdsNul(*value))
            return path + " is not valid JSON";
    }
    for (const Field& field : kFields)
        *field.value = findText(json, field)->GetString();
    idsAreRead.store(true, std::memory_order_release);
    return {};
}

} // namespace

std::string AppConfig::load(const std::string& path) {
    static std::mutex reading;
    const std::lock_guard lock(reading);
    // Only a success is kept: a file that was missing may be in place by the next call.
    if (idsAreRead.load(std::memory_order_relaxed))
        return {};
    return read(path);
}

const AppConfig::AdIds& AppConfig::adIds() {
    static const AdIds none;
    return idsAreRead.load(std::memory_order_acquire) ? readIds : none;
}
