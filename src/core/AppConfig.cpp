#include "core/AppConfig.h"

#include "engine/storage/Disk.h"
#include "engine/system/FatalError.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

namespace {

struct Field {
    const char* pointer;
    std::string* value;
};

constexpr Field kFields[] = {
    {"/archivePassword", &AppConfig::archivePassword},
    {"/packageName", &AppConfig::packageName},
    {"/supportAddress", &AppConfig::supportAddress},
    {"/publisherLink", &AppConfig::publisherLink},
    {"/ads/videoGameId", &AppConfig::videoGameId},
    {"/ads/appId", &AppConfig::adAppId},
    {"/ads/interstitialId", &AppConfig::interstitialId},
    {"/ads/rewardedVideoId", &AppConfig::rewardedVideoId},
    {"/ads/bannerId", &AppConfig::bannerId},
};

const char* findText(const rapidjson::Value& json, const Field& field) {
    const rapidjson::Value* value = rapidjson::Pointer(field.pointer).Get(json);
    return value && value->IsString() ? value->GetString() : nullptr;
}

} // namespace

void AppConfig::load(const std::string& path) {
    const std::optional<std::string> text = engine::readFile(path);
    if (!text)
        throw engine::FatalError(path + " is missing or can't be read");

    rapidjson::Document json;
    if (json.Parse(text->c_str()).HasParseError())
        throw engine::FatalError(path + " is not valid JSON");
    for (const Field& field : kFields) {
        if (!findText(json, field))
            throw engine::FatalError(path + " has no text at " + field.pointer);
    }
    for (const Field& field : kFields)
        *field.value = findText(json, field);
}
