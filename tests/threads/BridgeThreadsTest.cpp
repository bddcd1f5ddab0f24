/*
 * Uses the bridge, the settings and the sandbox's payments from more than one thread at once, and
 * checks that what one thread reads fits together with what another wrote. The first two tests run
 * their helpers on std::jthread, which joins when it goes out of scope, so whatever a helper
 * refers to has to be declared before it.
 */
#include "core/AppConfig.h"
#include "desktop/Sandbox.h"
#include "desktop/SandboxThread.h"
#include "engine/system/Clock.h"
#include "platform/ObjCalls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

/// A second passes whenever it is read, so that no wait takes real time.
class RacingClock : public engine::Clock {
public:
    RacingClock() { engine::setClock(this); }
    ~RacingClock() override { engine::setClock(nullptr); }
    std::int64_t microsSinceEpoch() const override {
        // fetch_add returns the value before the step, so readings go 0, 1'000'000, 2'000'000, and
        // two threads never get the same one. Relaxed order is enough, as no other data is passed
        // along with the number.
        return seconds_.fetch_add(1, std::memory_order_relaxed) * 1'000'000;
    }

private:
    mutable std::atomic<std::int64_t> seconds_ = 0;
};

TEST(BridgeThreadsTest, OneThreadReportsWhileAnotherPolls) {
    constexpr int kProducts = 300;
    ObjCalls::connect(nullptr);
    const std::jthread java([] {
        for (int i = 0; i < kProducts; ++i) {
            const std::string id = std::to_string(i);
            ObjCalls::onCreate("package " + id, i % 2 == 0);
            ObjCalls::onPaymentFail("declined");
            ObjCalls::onPaymentSuccess();
            ObjCalls::SetProduct({.id = id, .price = "price " + id, .title = "title " + id});
        }
    });

    for (int count = 0; count < kProducts;) {
        count = ObjCalls::GetProductsCount();
        std::string id, title, price;
        // The index is -1 until the first product arrives, and the checks inside count on a false
        // result for it.
        if (int value = 0; ObjCalls::GetProduct(count - 1, id, value)) {
            ASSERT_EQ(ObjCalls::GetProductIndex(id), count - 1);
            ASSERT_TRUE(ObjCalls::GetProductName(id, title, price));
            ASSERT_EQ(title, "title " + id);
        }
        // State and error are read in two calls, and the other thread may report a success in
        // between. The error text therefore has to outlast onPaymentSuccess.
        if (ObjCalls::GetPaymentState() == PaymentState::Failed) {
            ASSERT_EQ(ObjCalls::GetPaymentLastError(), "declined");
        }
        ObjCalls::GetPackageName();
        ObjCalls::isTablet();
        ObjCalls::ADS_ShowInterstitial(0);
        ObjCalls::ADS_IsRewardReady(0);
        ObjCalls::ADS_ShowReward();
    }
}

TEST(BridgeThreadsTest, JavaAsksForTheAdIdsWhileTheGameReadsTheSettings) {
    // Java's thread asks until it gets the ids, or both readings are over; the game and a port read the file at the
    // same time.
    std::atomic<bool> readingsAreOver = false;
    const std::jthread java([&readingsAreOver] {
        while (AppConfig::adIds().bannerId.empty() && !readingsAreOver.load())
            std::this_thread::yield();
        EXPECT_FALSE(AppConfig::adIds().bannerId.empty());
        EXPECT_FALSE(AppConfig::adIds().appId.empty());
    });
    std::jthread port([] { EXPECT_EQ(AppConfig::load(QUILLORA_APP_JSON), ""); });
    // This must not be an ASSERT: returning early would skip the flag below, and the destructor of
    // `java` would then wait for a loop that may never end.
    EXPECT_EQ(AppConfig::load(QUILLORA_APP_JSON), "");
    port.join();
    readingsAreOver = true;
    EXPECT_FALSE(AppConfig::archivePassword.empty());
}

TEST(BridgeThreadsTest, TheSandboxAnswersPaymentsFromItsOwnThread) {
    using desktop::Sandbox;
    const RacingClock clock;
    const auto sandbox = std::make_shared<Sandbox>([](const std::string&) { return true; });
    sandbox->connect();
    const desktop::SandboxThread thread(sandbox);

    for (const auto& [payment, outcome] : {std::pair{Sandbox::Payment::Succeeds, PaymentState::Succeeded},
                                           std::pair{Sandbox::Payment::Fails, PaymentState::Failed}}) {
        sandbox->setPayment(payment);
        ASSERT_TRUE(ObjCalls::BuyProductIdentifier("quillora_coins_10"));
        // The second round starts with Succeeded left from the first, so the purchase must already
        // be Pending when the call above returns, or the old outcome would be read.
        while (ObjCalls::GetPaymentState() == PaymentState::Pending)
            std::this_thread::yield();
        EXPECT_EQ(ObjCalls::GetPaymentState(), outcome);
    }
}

} // namespace
