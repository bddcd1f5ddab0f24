#pragma once

#include "engine/system/Host.h"
#include "platform/JavaClass.h"
#include "platform/ObjCalls.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace desktop {

inline bool openInHost(const std::string& url) {
    return engine::host().openUrl(url);
}

/// The desktop's answers to the calls meant for the Java class. No store or ad network is behind it: purchases cost
/// nothing, a video is a short wait and no ad is shown. Its waits run on the engine's clock. Safe on any thread.
class Sandbox : public JavaClass, public std::enable_shared_from_this<Sandbox> {
public:
    enum class Payment { Succeeds, Fails, Hangs, Unavailable };
    enum class Video { Finishes, ClosesEarly, NoneReady };
    /// False when nothing could open the address.
    using Opener = std::function<bool(const std::string& url)>;

    static constexpr int kPaymentMillis = 1000;
    static constexpr int kVideoMillis = 1500;
    static constexpr const char* kPaymentError = "The test payment was declined";

    /// The six coin packs, in the store's order.
    static std::vector<ProductInfo> coinPacks();

    /// `open` hands an address to the browser or the mail program. An address that it can't open fails the call, as
    /// the Java class's call throws when no app takes it.
    explicit Sandbox(Opener open);

    /// Becomes the bridge's Java side and starts it, as the Java class does at launch.
    void connect();
    /// Reports the outcome of each payment whose time has come, in the order in which they were asked for.
    void poll();

    /// Counts for a payment under way too, so one that hangs can be let through.
    void setPayment(Payment payment);
    void setVideo(Video video);
    /// Reported, in this order, at the next `connect`.
    void setProducts(std::vector<ProductInfo> products);
    void setInterstitialLoaded(bool loaded);
    /// Leaves only the opening of addresses.
    void switchOffStoreAndVideos();

    int timesCalled(const std::string& methodName) const;
    std::vector<std::string> openedAddresses() const;

    std::optional<JavaValue> call(const JavaMethod& method, const std::vector<JavaValue>& arguments) override;

private:
    bool openAddress(const std::string& url);
    /// The calls that stay within the sandbox. Needs the lock.
    std::optional<JavaValue> answer(const JavaMethod& method);
    int videoStatus() const;

    const Opener open_;
    mutable std::mutex mutex_;
    Payment payment_ = Payment::Succeeds;
    Video video_ = Video::Finishes;
    std::vector<ProductInfo> products_ = coinPacks();
    bool interstitialLoaded_ = false;
    /// When each request that has yet to be answered is due, the oldest first. A store answers every request.
    std::deque<std::int64_t> paymentsDue_;
    std::optional<std::int64_t> videoEnd_;
    std::map<std::string, int> callCounts_;
    std::vector<std::string> openedAddresses_;
};

} // namespace desktop
