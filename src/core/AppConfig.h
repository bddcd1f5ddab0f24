#pragma once

#include <string>

/// The values of app.json, which belong to one published app and not to its code.
class AppConfig {
public:
    static constexpr const char* kFileName = "app.json";

    /// Throws `engine::FatalError` when the file is missing or lacks a value, and then changes nothing.
    static void load(const std::string& path);

    static inline std::string archivePassword; ///< never to be logged
    static inline std::string packageName;
    static inline std::string supportAddress;
    static inline std::string publisherLink;

    static inline std::string videoGameId;
    static inline std::string adAppId;
    static inline std::string interstitialId;
    static inline std::string rewardedVideoId;
    static inline std::string bannerId;
};
