/*
 * Turns the screens' requests into calls of `ObjCalls` and adds what those need, such as the store
 * address and the mail's text.
 */
#include "platform/SDK.h"

#include "core/AppConfig.h"
#include "core/ConfigManager.h"
#include "platform/ObjCalls.h"

bool SDK::isConnected() {
    return ObjCalls::IsConnectionAvailable();
}

std::string SDK::getDeviceId() {
    return ObjCalls::GetDeviceID();
}

bool SDK::openRateUs() {
    // The name is the one that Java reported; until then the id is empty.
    return ObjCalls::OpenURL("market://details?id=" + ObjCalls::GetPackageName());
}

bool SDK::sendSupportEmail() {
    return ObjCalls::SendMailTo(AppConfig::supportAddress, buildEmailBodyText());
}

std::string SDK::buildEmailBodyText() {
    // The blank lines leave the player room above the facts.
    std::string body = "Please type your request below this line:\n\n\n\n";
    body += "Game: Quillora\n";
    body += "Version: " + getAppVersion() + "\n";
    body += "Game Language: " + ConfigManager::locale.code + "\n";
    return body;
}

bool SDK::showMoreGames() {
    return ObjCalls::ShowMoreApps();
}
