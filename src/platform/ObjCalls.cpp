/*
 * Passes the game's calls on to the current Java side and keeps what Java reports, such as
 * products and the outcome of a payment, in one state behind a mutex. A call to Java first copies
 * the pointer to it under the lock and then runs unlocked, so Java may report back from within the
 * call or from another thread. The game learns of such reports by polling the getters. Without a
 * Java side the calls come to nothing and the questions get their fallback answers.
 */
#include "platform/ObjCalls.h"

#include "core/AppConfig.h"
#include "engine/system/Clock.h"
#include "platform/JavaMethods.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>

using namespace engine;

namespace {

// Limits in bytes, not characters: a text of three-byte characters keeps 85 of them.
constexpr std::size_t kMaxTextBytes = 255;
constexpr std::size_t kMaxErrorBytes = 1023;
constexpr int kBannerKind = 8;

struct State {
    std::shared_ptr<JavaClass> javaClass;
    std::string packageName;
    std::string deviceId;
    bool tablet = false;
    bool bannerVisible = false;
    std::int64_t lastRewardTime = 0;
    std::int64_t lastInterstitialTime = 0;
    PaymentState paymentState = PaymentState::Idle;
    std::string paymentError;
    std::vector<ProductInfo> products;

    const ProductInfo* findProduct(std::string_view id) const {
        const auto found = std::ranges::find(products, id, &ProductInfo::id);
        return found == products.end() ? nullptr : &*found;
    }
};

/// The only way to the state, which stays locked for as long as this lives. Java is never called meanwhile, because
/// it may call back.
class Locked {
public:
    // In `Locked()->x = y` the temporary holds the lock to the end of the statement. The mutex
    // isn't recursive, so a scope that keeps a `Locked` must not make another or call a function
    // that does.
    State* operator->() const { return &shared().state; }
    State& operator*() const { return shared().state; }

private:
    struct Shared {
        std::mutex mutex;
        State state;
    };

    /// Never destroyed, since a Java thread may still report while the process ends.
    static Shared& shared() {
        static auto* const instance = new Shared;
        return *instance;
    }

    std::lock_guard<std::mutex> lock_{shared().mutex};
};

// Steps back from the limit to the first byte of the character that it would split. If a
// three-byte character starts at byte 254 and the limit is 255, byte 255 continues it, so `end`
// drops to 254 and the whole character goes. A text that fits is kept as it is, since `end` then
// equals its size.
std::string cutTo(std::size_t maxBytes, std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t end = std::min(maxBytes, text.size());
    while (end > 0 && end < text.size() && continuesCharacter(text[end]))
        --end;
    return std::string(text.substr(0, end));
}

// The copied pointer keeps the Java side alive through the call, even if `connect` replaces it
// meanwhile. The lock is given up at the end of that statement, before the call. An empty result
// covers both a missing Java side and a method that is missing or throws.
std::optional<JavaValue> callJava(const JavaMethod& method, const std::vector<JavaValue>& arguments = {}) {
    const std::shared_ptr<JavaClass> javaClass = Locked()->javaClass;
    return javaClass ? javaClass->call(method, arguments) : std::nullopt;
}

// An answer of another type counts as none, so `T` has to fit the return type in the method's
// signature.
template <class T>
std::optional<T> askJava(const JavaMethod& method) {
    const std::optional<JavaValue> answer = callJava(method);
    if (answer && std::holds_alternative<T>(*answer))
        return std::get<T>(*answer);
    return std::nullopt;
}

bool javaSaysYes(const JavaMethod& method) {
    return askJava<int>(method) == java::kYes;
}

// `since` picks the clock to compare with. The gap is inclusive: with a clock at 100 and a gap of
// 30, this is true from 130 on.
bool hasPassed(int seconds, std::int64_t State::*since) {
    return nowSeconds() >= (*Locked()).*since + seconds;
}

} // namespace

void ObjCalls::connect(std::shared_ptr<JavaClass> javaClass) {
    State other; // The former Java side goes with it, after the lock is given up.
    other.javaClass = std::move(javaClass);
    // The whole state is swapped, so products, payment state and ad clocks fall back to their
    // defaults as well.
    std::swap(*Locked(), other);
}

void ObjCalls::onCreate(std::string_view packageName, bool tablet) {
    SetPackageName(packageName);
    // Stored before the calls go out, so that Java code that asks back during them finds it.
    Locked()->tablet = tablet;
    onCreate();
}

void ObjCalls::SetPackageName(std::string_view packageName) {
    Locked()->packageName = cutTo(kMaxTextBytes, packageName);
}

void ObjCalls::SetProduct(const ProductInfo& product) {
    ProductInfo kept{cutTo(kMaxTextBytes, product.id), cutTo(kMaxTextBytes, product.price),
                     cutTo(kMaxTextBytes, product.title)};
    // One lock spans the search and the insertion, so two threads that report the same id can't
    // both add it. The search uses the cut id, so ids that differ only past the limit count as one
    // product.
    const Locked state;
    if (!state->findProduct(kept.id))
        state->products.push_back(std::move(kept));
}

void ObjCalls::onPaymentSuccess() {
    Locked()->paymentState = PaymentState::Succeeded;
}

void ObjCalls::onPaymentFail(std::string_view error) {
    const Locked state;
    // The error is in place before the state says `Failed`, and under the same lock, so whoever
    // reads that state finds its error.
    state->paymentError = cutTo(kMaxErrorBytes, error);
    state->paymentState = PaymentState::Failed;
}

void ObjCalls::onCreate() {
    GetProducts();
    ADS_Init();
}

std::string ObjCalls::GetPackageName() {
    return Locked()->packageName;
}

bool ObjCalls::isTablet() {
    return Locked()->tablet;
}

std::string ObjCalls::GetDeviceID() {
    if (const auto id = askJava<std::string>(java::kDeviceId))
        Locked()->deviceId = *id;
    return Locked()->deviceId;
}

bool ObjCalls::OpenURL(const std::string& url) {
    // The method returns void, so a value here means only that it ran without throwing.
    return callJava(java::kOpenUrl, {url}).has_value();
}

bool ObjCalls::SendMailTo(const std::string& address, const std::string& body) {
    return callJava(java::kSendMail, {address, body}).has_value();
}

bool ObjCalls::ShowMoreApps() {
    return OpenURL(AppConfig::publisherLink);
}

void ObjCalls::SleepEnabled(bool enabled) {
    callJava(java::kAllowSleep, {enabled});
}

bool ObjCalls::RequestReview() {
    return javaSaysYes(java::kRequestReview);
}

void ObjCalls::GetProducts() {
    callJava(java::kGetProducts);
}

int ObjCalls::GetProductsCount() {
    return static_cast<int>(Locked()->products.size());
}

int ObjCalls::GetProductIndex(std::string_view id) {
    // Held to the end, because `product` points into the vector, which a report from another
    // thread could reallocate. The distance from its start is the index: the third product to
    // arrive gives 2.
    const Locked state;
    const ProductInfo* product = state->findProduct(id);
    return product ? static_cast<int>(product - state->products.data()) : -1;
}

bool ObjCalls::GetProductName(std::string_view id, std::string& title, std::string& price) {
    const Locked state;
    const ProductInfo* product = state->findProduct(id);
    if (!product)
        return false;
    title = product->title;
    price = product->price;
    return true;
}

bool ObjCalls::GetProductPrice(std::string_view id, std::string& price) {
    std::string title;
    return GetProductName(id, title, price);
}

bool ObjCalls::GetProduct(int index, std::string& id, int& value) {
    const Locked state;
    if (index < 0 || index >= std::ssize(state->products))
        return false;
    id = state->products[index].id;
    // `ProductInfo` has no number to give, so this is 0 for every product.
    value = 0;
    return true;
}

bool ObjCalls::BuyProductIdentifier(const std::string& id) {
    return ExecPayment(0, id);
}

// There is one payment state for all requests: a new one puts it back to `Pending`, even if an
// earlier one is still unanswered.
bool ObjCalls::ExecPayment(int request, const std::string& id) {
    // Set first, because the answer may arrive before the call returns.
    Locked()->paymentState = PaymentState::Pending;
    if (callJava(java::kExecPayment, {request, id}))
        return true;
    // Replaces `Pending`, which would otherwise stay although the request did not go through.
    Locked()->paymentState = PaymentState::Failed;
    return false;
}

// Reading doesn't reset it, so an outcome stays until the next request or report, or a new Java
// side.
PaymentState ObjCalls::GetPaymentState() {
    return Locked()->paymentState;
}

std::string ObjCalls::GetPaymentLastError() {
    return Locked()->paymentError;
}

bool ObjCalls::PurchaseStored(const std::string& id) {
    // `callJava` would give the same empty result for no Java side and for a missing method.
    // `confirmStoredCredits` needs the difference: on false it keeps the id for a later try, on
    // true it drops it.
    const std::shared_ptr<JavaClass> javaClass = Locked()->javaClass;
    // A Java side without the method is not told, as for any missing method.
    if (javaClass)
        javaClass->call(java::kPurchaseStored, {id});
    return javaClass != nullptr;
}

void ObjCalls::ADS_Init() {
    // Both clocks start at now, so the first ad has to wait out its gap too: started at 1000 with
    // a gap of 60, it can come at 1060.
    Locked()->lastRewardTime = nowSeconds();
    ADS_ResetInterstitialWaittime();
    callJava(java::kStartAds);
    AdsBannerInit(0, 0, false);
}

void ObjCalls::AdsBannerInit(int /*unused*/, int position, bool flag) {
    // The caller's first argument is dropped, and `kBannerKind` goes in its place.
    callJava(java::kStartBanner, {kBannerKind, position, flag});
}

void ObjCalls::AdsBannerShutdown() {
    callJava(java::kStopBanner);
}

void ObjCalls::AdsBannerVisibled(bool visible) {
    // Records what the game asked for, whether or not Java carries it out.
    Locked()->bannerVisible = visible;
    callJava(java::kShowBanner, {visible});
}

bool ObjCalls::AdsBannerIsVisibled() {
    return Locked()->bannerVisible;
}

void ObjCalls::ADS_ShowInterstitial(int minGap) {
    // The gap is tested first, which spares a call to Java while it runs. A try that is turned
    // down here leaves the clock alone.
    if (!hasPassed(minGap, &State::lastInterstitialTime) || !ADS_HasInterstitialCached())
        return;
    callJava(java::kShowInterstitial);
    ADS_ResetInterstitialWaittime();
}

bool ObjCalls::ADS_HasInterstitialCached() {
    return javaSaysYes(java::kHasInterstitial);
}

void ObjCalls::ADS_ResetInterstitialWaittime() {
    Locked()->lastInterstitialTime = nowSeconds();
}

bool ObjCalls::ADS_IsRewardReady(int minGap) {
    return hasPassed(minGap, &State::lastRewardTime) && javaSaysYes(java::kHasVideo);
}

int ObjCalls::ADS_CacheReward() {
    // With a gap of 0 this stops only a time that lies before the stored one.
    if (!hasPassed(0, &State::lastRewardTime))
        return java::kNo;
    return askJava<int>(java::kHasVideo).value_or(java::kNo);
}

void ObjCalls::ADS_ShowReward() {
    // The gap to the next video counts from this start, not from the video's end.
    Locked()->lastRewardTime = nowSeconds();
    callJava(java::kShowVideo);
}

int ObjCalls::ADS_GetRewardStatus() {
    // `kVideoUnknown` is not an end, so `RewardVideoNode` goes on waiting until its patience runs
    // out.
    return askJava<int>(java::kVideoStatus).value_or(java::kVideoUnknown);
}
