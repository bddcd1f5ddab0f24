#pragma once

#include <string>

// libquillora.so exports the class, for a port's native code that reads the file before Java asks.
#pragma GCC visibility push(default)

/// The values of app.json, which belong to one published app and not to its code. The file is read once, by whichever
/// thread asks first, and the values never change after: the game reads them at launch, and Java may ask for the ad
/// ids on a thread of its own at any time.
class AppConfig {
public:
    static constexpr const char* kFileName = "app.json";

    /// Reads the file the first time that any thread calls it; a later call waits for that reading and changes
    /// nothing, whatever its path. Returns what was wrong with the file, the same on every call: empty when it was read
    /// and complete, and otherwise every value stays empty. Never throws.
    static std::string load(const std::string& path);

    /// For Java. Safe from any thread; all empty until the file has been read, and when it couldn't be.
    struct AdIds {
        std::string videoGameId;
        std::string appId;
        std::string interstitialId;
        std::string rewardedVideoId;
        std::string bannerId;
    };
    static const AdIds& adIds();

    // For the rendering thread, once `load` has returned there.
    static inline std::string archivePassword; ///< never to be logged
    static inline std::string packageName;
    static inline std::string supportAddress;
    static inline std::string publisherLink;
};

#pragma GCC visibility pop
