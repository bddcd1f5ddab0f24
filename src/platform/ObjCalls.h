#pragma once

#include <memory>
#include <string>
#include <string_view>

class JavaClass;

enum class PaymentState { Idle = 0, Pending = 1, Succeeded = 2, Failed = 3 };

/// One product, as the store words it.
struct ProductInfo {
    std::string id;
    std::string price;
    std::string title;
};

// libquillora.so exports the class, for native code that runs beside the game.
#pragma GCC visibility push(default)

/// The bridge between the game and the Java class: it passes calls on, and keeps what the Java side reports until the
/// game asks. Every operation may be called from any thread. A call that the Java side lacks is skipped.
class ObjCalls {
public:
    /// Starts afresh with this Java side. With null, every method is missing.
    static void connect(std::shared_ptr<JavaClass> javaClass);

    /// What the Java side reports. Texts are cut, between characters, to 255 bytes and the error to 1023.
    static void onCreate(std::string_view packageName, bool tablet);
    static void SetPackageName(std::string_view packageName);
    /// The first report of an id counts.
    static void SetProduct(const ProductInfo& product);
    static void onPaymentSuccess();
    static void onPaymentFail(std::string_view error);

    /// Asks for the products and starts the ads.
    static void onCreate();
    static std::string GetPackageName();
    static bool isTablet();
    static bool IsConnectionAvailable() { return true; }
    /// The last id that the Java side gave.
    static std::string GetDeviceID();
    /// These three are false when the Java side could not open the address or the mail.
    static bool OpenURL(const std::string& url);
    static bool SendMailTo(const std::string& address, const std::string& body);
    static bool ShowMoreApps();
    static void SleepEnabled(bool enabled);
    static bool RequestReview();

    /// Asks the store to report its products.
    static void GetProducts();
    static int GetProductsCount();
    /// The place in the order of arrival, or -1.
    static int GetProductIndex(std::string_view id);
    /// These three return false, and leave their outputs alone, when there is no such product.
    static bool GetProductName(std::string_view id, std::string& title, std::string& price);
    static bool GetProductPrice(std::string_view id, std::string& price);
    static bool GetProduct(int index, std::string& id, int& value);

    /// Whether the request went out. Its outcome shows in `GetPaymentState`.
    static bool BuyProductIdentifier(const std::string& id);
    static bool ExecPayment(int request, const std::string& id);
    static PaymentState GetPaymentState();
    static std::string GetPaymentLastError();
    /// Tells the Java side that the coins of a purchase of this product are on the disk, so that it may acknowledge
    /// the purchase to the store. False when there is no Java side yet to tell.
    static bool PurchaseStored(const std::string& id);

    /// Starts the ads, and with them the clocks that space them out.
    static void ADS_Init();
    static void AdsBannerInit(int unused, int position, bool flag);
    static void AdsBannerShutdown();
    static void AdsBannerVisibled(bool visible);
    static bool AdsBannerIsVisibled();

    /// Shows one if it is loaded and the last was at least `minGap` seconds ago.
    static void ADS_ShowInterstitial(int minGap);
    static bool ADS_HasInterstitialCached();
    static void ADS_ResetInterstitialWaittime();

    /// A video is loaded, and the last was at least `minGap` seconds ago.
    static bool ADS_IsRewardReady(int minGap);
    static int ADS_CacheReward();
    static void ADS_ShowReward();
    /// One of the `java::kVideo...` numbers; any other means that the video still runs.
    static int ADS_GetRewardStatus();
};

#pragma GCC visibility pop
