/*
 * Puts the game's bridge to its host to the test: products, payments, ads, the banner and the
 * opening of addresses. Most tests set what the sandbox will answer, launch the game, move the
 * clock or run frames, and then ask the bridge again through static calls. Time matters
 * throughout, as ads and videos are held back by gaps and payments are answered with a delay. The
 * last test does without the fixture and connects a Java class of its own that records what it is
 * asked to open.
 */
#include "core/AppConfig.h"
#include "platform/AdSDK.h"
#include "platform/JavaMethods.h"
#include "platform/ObjCalls.h"
#include "platform/SDK.h"
#include "support/Fixtures.h"

using desktop::Sandbox;
using testing::ElementsAre;

namespace {

class BridgeTest : public GameTest {
protected:
    // Returns the running total of ads shown, not those of this call alone, so the same number
    // twice in a row means that the request showed nothing.
    int interstitialsAfter(int seconds) {
        moveClock(seconds);
        AdSDK::showInterstitialAd();
        return sandbox().timesCalled("onCB_Show");
    }
};

TEST_F(BridgeTest, ProductsKeepTheirOrderOfArrivalAndTheirFirstReport) {
    // The second "fifty" neither adds a product nor changes the first: the count is 2, "ten" stays
    // at index 1, and the price read below is still 2 €.
    sandbox().setProducts({{"fifty", "2 €", "Fifty"}, {"ten", "1 €", "Ten"}, {"fifty", "9 €", "Again"}});
    launch();

    EXPECT_EQ(ObjCalls::GetProductsCount(), 2);
    EXPECT_EQ(ObjCalls::GetProductIndex("ten"), 1);
    EXPECT_EQ(ObjCalls::GetProductIndex("other"), -1);

    std::string id, title, price;
    EXPECT_TRUE(ObjCalls::GetProductName("fifty", title, price));
    EXPECT_FALSE(ObjCalls::GetProductName("other", title, price));
    EXPECT_EQ(title + " " + price, "Fifty 2 €");

    // Starts at 7 so that the 0 at the end must have been written by the call for index 1. The
    // indices -1 and 2 lie just outside the two products.
    int value = 7;
    EXPECT_FALSE(ObjCalls::GetProduct(-1, id, value));
    EXPECT_FALSE(ObjCalls::GetProduct(2, id, value));
    EXPECT_TRUE(ObjCalls::GetProduct(1, id, value));
    EXPECT_EQ(id, "ten");
    EXPECT_EQ(value, 0);
}

TEST_F(BridgeTest, InterstitialsAreThreeMinutesApartCountedFromTheStart) {
    sandbox().setInterstitialLoaded(true);
    launch();
    // The wait is 180 seconds: 179 are one too few, one more lets the ad through, and that ad
    // starts the next wait.
    EXPECT_EQ(interstitialsAfter(179), 0);
    EXPECT_EQ(interstitialsAfter(1), 1);
    EXPECT_EQ(interstitialsAfter(179), 1);

    sandbox().setInterstitialLoaded(false);
    EXPECT_EQ(interstitialsAfter(1), 1);
    sandbox().setInterstitialLoaded(true);
    EXPECT_EQ(interstitialsAfter(0), 2) << "finding no ad must not restart the wait";

    // 200 seconds have passed since the last ad, which would be enough, but only 100 since the
    // reset, so the total stays at 2.
    moveClock(100);
    ObjCalls::ADS_ResetInterstitialWaittime();
    EXPECT_EQ(interstitialsAfter(100), 2);
}

TEST_F(BridgeTest, AVideoIsReadyWhenOneIsLoadedAndTheGapHasPassed) {
    launch();
    EXPECT_TRUE(AdSDK::isRewardedVideoLoaded());
    EXPECT_FALSE(ObjCalls::ADS_IsRewardReady(60));
    moveClock(60);
    EXPECT_TRUE(ObjCalls::ADS_IsRewardReady(60));

    // Showing a video starts the gap again: 90 seconds after the launch, but 30 after the video, a
    // gap of 60 has not passed.
    ObjCalls::ADS_ShowReward();
    moveClock(30);
    EXPECT_FALSE(ObjCalls::ADS_IsRewardReady(60));
    EXPECT_EQ(ObjCalls::ADS_CacheReward(), 1);

    sandbox().setVideo(Sandbox::Video::NoneReady);
    EXPECT_FALSE(AdSDK::isRewardedVideoLoaded());
}

TEST_F(BridgeTest, TheSandboxAnswersEveryPaymentRequestInItsTurn) {
    launchBlank();
    sandbox().setPayment(Sandbox::Payment::Succeeds);
    ASSERT_TRUE(ObjCalls::BuyProductIdentifier("quillora_coins_10"));
    run(0.5f);
    ASSERT_TRUE(ObjCalls::BuyProductIdentifier("quillora_coins_50"));
    run(0.7f);
    EXPECT_EQ(ObjCalls::GetPaymentState(), PaymentState::Succeeded);
    // Both requests were made while payments succeed. The second is answered after this line and
    // fails, so the outcome is the one set when the answer falls due.
    sandbox().setPayment(Sandbox::Payment::Fails);
    run(0.5f);
    EXPECT_EQ(ObjCalls::GetPaymentState(), PaymentState::Failed);
}

TEST_F(BridgeTest, ALaunchStartsFromAFreshState) {
    launch();
    ObjCalls::AdsBannerVisibled(true);
    ObjCalls::BuyProductIdentifier("quillora_coins_10");
    EXPECT_TRUE(ObjCalls::AdsBannerIsVisibled());

    launchBlank();
    // Long enough for the purchase left open above to be answered, had it outlived the second
    // launch.
    run(2);
    EXPECT_FALSE(ObjCalls::AdsBannerIsVisibled());
    EXPECT_EQ(ObjCalls::GetPaymentState(), PaymentState::Idle);
}

TEST_F(BridgeTest, WithoutServicesOnlyAddressesWork) {
    sandbox().switchOffStoreAndVideos();
    launch();
    EXPECT_EQ(ObjCalls::GetProductsCount(), 0);
    EXPECT_FALSE(ObjCalls::BuyProductIdentifier("quillora_coins_10"));
    EXPECT_FALSE(AdSDK::isRewardedVideoLoaded());
    SDK::showMoreGames();
    EXPECT_THAT(openedUrls(), ElementsAre(AppConfig::publisherLink));
}

TEST_F(BridgeTest, AddressesReachTheHostEncoded) {
    options().language = "de";
    launchBlank();
    // The question mark and the equals sign must not start a header field of the mail, so they
    // arrive as %3F and %3D, while the @ stays.
    AppConfig::supportAddress = "help?cc=x@example.com";

    SDK::sendSupportEmail();
    SDK::openRateUs();
    // The space, the umlaut and the backquotes are encoded, the %20 that is there already is not
    // encoded twice, and ?, & and # stay separators.
    ObjCalls::OpenURL("https://example.com/größe 1%20`x`?a=b&c#d");

    EXPECT_THAT(openedUrls(),
                ElementsAre("mailto:help%3Fcc%3Dx@example.com?body="
                            "Please%20type%20your%20request%20below%20this%20line%3A%0D%0A%0D%0A%0D%0A%0D%0A"
                            "Game%3A%20Quillora%0D%0AVersion%3A%201.1.0%0D%0AGame%20Language%3A%20de%0D%0A",
                            AppConfig::publisherLink, "https://example.com/gr%C3%B6%C3%9Fe%201%20%60x%60?a=b&c#d"));
}

TEST(RateUsTest, OpensThePageOfThePackageThatJavaNamed) {
    struct Browser : JavaClass {
        std::optional<JavaValue> call(const JavaMethod& method, const std::vector<JavaValue>& arguments) override {
            if (method == java::kOpenUrl)
                opened.push_back(std::get<std::string>(arguments.at(0)));
            // An optional that holds an empty value, which is an answer, unlike nullopt.
            return std::make_optional<JavaValue>();
        }
        std::vector<std::string> opened;
    };
    const auto browser = std::make_shared<Browser>();
    ObjCalls::connect(browser);

    SDK::openRateUs();
    ObjCalls::SetPackageName("com.example.words");
    SDK::openRateUs();
    EXPECT_THAT(browser->opened, ElementsAre("market://details?id=", "market://details?id=com.example.words"));
}

} // namespace
