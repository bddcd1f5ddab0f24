#include "core/Language.h"

#include "core/ConfigManager.h"
#include "core/SqliteManager.h"
#include "engine/system/Clock.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <random>

using namespace engine;

namespace {

constexpr int kFallbackLocaleId = 1;

void shuffle(std::vector<std::string>& texts) {
    std::minstd_rand generator(static_cast<std::uint32_t>(nowMicros()));
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        texts[i].swap(texts[std::uniform_int_distribution(i, texts.size() - 1)(generator)]);
}

} // namespace

void Language::checkLanguage() {
    Locale locale = SqliteManager::getSelectedLocale();
    logDebug("selected locale id:%d", locale.id);
    // None is chosen yet, or the one chosen is not in the save: the device's is taken, as at the first launch.
    if (locale.id == 0 || locale.code.empty()) {
        const Locale ofDevice = SqliteManager::getLocaleByCode(host().languageCode().c_str());
        // What is stored is read back, so that the game shows the language that the next launch will find.
        if (!SqliteManager::setSelectedLocale(std::max(ofDevice.id, kFallbackLocaleId)))
            logError("the language could not be stored");
        locale = SqliteManager::getSelectedLocale();
    }
    ConfigManager::locale = locale;
    init();
    feedbackIndex = 0;
    shuffle(feedbackList);
}

void Language::init() {
    SqliteManager::fetchLanguage(ConfigManager::locale, map, feedbackList);
}

std::string Language::getFeedbackText() {
    if (feedbackList.empty())
        return {};
    feedbackIndex = (feedbackIndex + 1) % static_cast<int>(feedbackList.size());
    return feedbackList[feedbackIndex];
}
