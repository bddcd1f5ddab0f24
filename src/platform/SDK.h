#pragma once

#include <string>

class CommonScene;

/// The platform's services as the screens use them: rating, support mail, more games and facts about the app.
class SDK {
public:
    /// The screen on display.
    static inline CommonScene* common_scene = nullptr;

    static bool isConnected();
    static std::string getDeviceId();
    static std::string getAppVersion() { return "1.1.0"; }
    static std::string getPrivacyUrl() { return {}; }

    /// These three are false when nothing could be opened, so that the screen can say so.
    static bool openRateUs();
    static bool sendSupportEmail();
    static std::string buildEmailBodyText();
    static bool showMoreGames();
};
