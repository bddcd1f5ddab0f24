/*
 * Plays the Java side of the bridge on a desktop. `connect` registers the object and starts the
 * bridge; from then on `call` answers each request, either by opening an address or from the
 * settings kept here. Nothing sleeps: a payment or a video only notes the time at which it is due,
 * `poll` reports due payments, and a video's state is worked out when asked for. `mutex_` guards
 * all that changes, since calls, settings and polls may come from different threads.
 */
#include "desktop/Sandbox.h"

#include "core/AppConfig.h"
#include "desktop/Addresses.h"
#include "engine/system/Clock.h"
#include "platform/CoinPacks.h"
#include "platform/JavaMethods.h"

using namespace engine;

namespace desktop {
namespace {

constexpr const char* kDeviceId = "desktop-sandbox";

int yesIf(bool condition) {
    return condition ? java::kYes : java::kNo;
}

} // namespace

std::vector<ProductInfo> Sandbox::coinPacks() {
    std::vector<ProductInfo> products;
    // No price, since nothing is charged: the store says so in the player's language. The bare amount reads the same
    // in all of them.
    for (const CoinPack& pack : kCoinPacks)
        products.push_back({.id = pack.productId, .price = {}, .title = std::to_string(pack.coins)});
    return products;
}

Sandbox::Sandbox(Opener open) : open_(std::move(open)) {}

// May be called again: payments and a video left from an earlier connection are forgotten first.
void Sandbox::connect() {
    {
        // The lock ends with this block, before the bridge is called, so a request made while it
        // starts can take the lock itself.
        const std::lock_guard lock(mutex_);
        paymentsDue_.clear();
        videoEnd_.reset();
    }
    ObjCalls::connect(shared_from_this());
    ObjCalls::onCreate(AppConfig::packageName, /*tablet=*/false);
}

void Sandbox::poll() {
    const std::lock_guard lock(mutex_);
    // Every payment waits equally long, so the queue is in order of time and looking at the front
    // is enough. One asked for at 5000 is due at 6000. While payments hang they stay queued, and
    // the first poll after the setting changes reports them.
    while (!paymentsDue_.empty() && nowMillis() >= paymentsDue_.front() && payment_ != Payment::Hangs) {
        paymentsDue_.pop_front();
        // The setting at this moment decides, not the one when the payment was asked for.
        if (payment_ == Payment::Succeeds)
            ObjCalls::onPaymentSuccess();
        else
            ObjCalls::onPaymentFail(kPaymentError);
    }
}

void Sandbox::setPayment(Payment payment) {
    const std::lock_guard lock(mutex_);
    payment_ = payment;
}

void Sandbox::setVideo(Video video) {
    const std::lock_guard lock(mutex_);
    video_ = video;
}

void Sandbox::setProducts(std::vector<ProductInfo> products) {
    const std::lock_guard lock(mutex_);
    products_ = std::move(products);
}

void Sandbox::setInterstitialLoaded(bool loaded) {
    const std::lock_guard lock(mutex_);
    interstitialLoaded_ = loaded;
}

// Each setter takes the lock for itself, so this must not be called with the lock held.
void Sandbox::switchOffStoreAndVideos() {
    setProducts({});
    setPayment(Payment::Unavailable);
    setVideo(Video::NoneReady);
}

// Counts failed calls too; a name that was never called gives 0.
int Sandbox::timesCalled(const std::string& methodName) const {
    const std::lock_guard lock(mutex_);
    const auto found = callCounts_.find(methodName);
    return found == callCounts_.end() ? 0 : found->second;
}

// Returns a copy, which the caller can read without the lock.
std::vector<std::string> Sandbox::openedAddresses() const {
    const std::lock_guard lock(mutex_);
    return openedAddresses_;
}

std::optional<JavaValue> Sandbox::call(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    // Throws when the argument is missing or isn't a string.
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
    bool opened = true;
    // Runs before the lock is taken, because `openAddress` locks the same mutex to record the
    // address, and a `std::mutex` can't be locked twice by one thread.
    if (method == java::kOpenUrl)
        opened = openAddress(browserAddress(text(0)));
    else if (method == java::kSendMail)
        opened = openAddress(mailAddress(text(0), text(1)));

    const std::lock_guard lock(mutex_);
    ++callCounts_[method.name];
    // An empty result means that the call failed; a success without a value is `std::monostate`.
    if (!opened)
        return std::nullopt;
    return answer(method);
}

// Records only what was opened, in its encoded form.
bool Sandbox::openAddress(const std::string& url) {
    if (!open_(url))
        return false;
    const std::lock_guard lock(mutex_);
    openedAddresses_.push_back(url);
    return true;
}

// Questions return their value at once. The remaining methods act and fall through to the empty
// success at the end, as do the address calls and any method not named here.
std::optional<JavaValue> Sandbox::answer(const JavaMethod& method) {
    if (method == java::kHasInterstitial)
        return yesIf(interstitialLoaded_);
    if (method == java::kHasVideo)
        return yesIf(video_ != Video::NoneReady);
    if (method == java::kVideoStatus)
        return videoStatus();
    if (method == java::kRequestReview)
        return java::kNo;
    if (method == java::kDeviceId)
        return std::string(kDeviceId);

    if (method == java::kGetProducts) {
        for (const ProductInfo& product : products_)
            ObjCalls::SetProduct(product);
    } else if (method == java::kShowVideo) {
        // A new video replaces the end time of the one before.
        videoEnd_ = nowMillis() + kVideoMillis;
    } else if (method == java::kExecPayment) {
        // Fails the call itself, so nothing is queued and no outcome is reported later.
        if (payment_ == Payment::Unavailable)
            return std::nullopt;
        paymentsDue_.push_back(nowMillis() + kPaymentMillis);
    }
    return std::monostate{};
}

// Needs the lock. Before any video was shown it answers "running". One shown at 5000 runs until
// 6500, and from then on the answer follows the current setting until another video starts or
// `connect` clears the time.
int Sandbox::videoStatus() const {
    if (!videoEnd_ || nowMillis() < *videoEnd_)
        return java::kVideoRunning;
    return video_ == Video::Finishes ? java::kVideoRewarded : java::kVideoClosedEarly;
}

} // namespace desktop
