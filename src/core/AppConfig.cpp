#include "core/AppConfig.h"

#include "engine/storage/Disk.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <atomic>
#include <mutex>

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

const char* findText(const rapidjson::Value& json, const Field& field) {
    const rapidjson::Value* value = rapidjson::Pointer(field.pointer).Get(json);
    return value && value->IsString() ? value->GetString() : nullptr;
}

/// Returns the complaint, or nothing. A file that lacks a value gives none, so that it can't pass for a whole one.
std::string read(const std::string& path) {
    const std::optional<std::string> text = engine::readFile(path);
    if (!text)
        return path + " is missing or can't be read";

    rapidjson::Document json;
    if (json.Parse(text->c_str()).HasParseError())
        return path + " is not valid JSON";
    for (const Field& field : kFields) {
        if (!findText(json, field))
            return path + " has no text at " + field.pointer;
    }
    for (const Field& field : kFields)
        *field.value = findText(json, field);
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
