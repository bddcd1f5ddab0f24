#pragma once

#include <cstddef>
#include <string>

// libquillora.so exports the class, for a port's native code that reads the file before Java asks.
#pragma GCC visibility push(default)

/// The values of app.json, which belong to one published app and not to its code. Once a reading has succeeded the
/// values never change: the game reads them at launch, and Java may ask for the ad ids on a thread of its own at any
/// time. A reading that failed leaves them empty and may be tried again, so that a port that asks before the file is
/// in place can still start the game later in the same process.
class AppConfig {
public:
    static constexpr const char* kFileName = "app.json";
    /// Far more than its nine values take. A larger file is not read.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    /// Reads the file unless a reading has already succeeded; then it changes nothing, whatever the path. Calls from
    /// several threads read one after another. Returns what was wrong with the file: empty when it was read and
    /// complete (or had been before), and otherwise every value stays empty. Never throws.
    [[nodiscard]] static std::string load(const std::string& path);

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
