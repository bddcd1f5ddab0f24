/*
 * Runs ObjCalls against a real JVM and checks both directions: what Java records when C++ calls
 * it, and what C++ reads once Java has reported something. The fixture's tests share one JVM, so
 * SetUp connects the bridge again and resets the Java side, and TearDown looks for JNI complaints
 * and objects still held. Cases that need other settings or another class file can't use that JVM.
 * They run as death tests in a child process, which starts its own and hands its result back as
 * the exit code.
 */
#include "Jvm.h"
#include "core/AppConfig.h"
#include "platform/ObjCalls.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

using testing::HasSubstr;

namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

// What callers get when Java has no usable answer, whether its method throws or is absent. The
// payment state is read right after the refused purchase, so it must be Failed and not Pending.
void expectDefaults() {
    EXPECT_FALSE(ObjCalls::BuyProductIdentifier("sold"));
    EXPECT_EQ(ObjCalls::GetPaymentState(), PaymentState::Failed);
    EXPECT_FALSE(ObjCalls::RequestReview());
    EXPECT_FALSE(ObjCalls::ADS_HasInterstitialCached());
    EXPECT_FALSE(ObjCalls::ADS_IsRewardReady(0));
    EXPECT_EQ(ObjCalls::ADS_CacheReward(), 0);
    EXPECT_EQ(ObjCalls::ADS_GetRewardStatus(), -1);
    EXPECT_EQ(ObjCalls::GetDeviceID(), "");
    ObjCalls::OpenURL("https://example.com");
    ObjCalls::PurchaseStored("sold");
}

class JvmTest : public testing::Test {
protected:
    // Built at the first call and kept for the tests that follow, as the process can't start a
    // second JVM. The settings are loaded in the same initialiser, so they are in place before the
    // JVM starts.
    static Jvm& java() {
        static Jvm jvm = [] {
            // As a port does before Java may ask for the ad ids.
            EXPECT_EQ(AppConfig::load(QUILLORA_APP_JSON), "");
            return Jvm(QUILLORA_JARS_DIR "/full.jar");
        }();
        return jvm;
    }

    void SetUp() override {
        java().reload();
        java().run("reset");
    }

    // Taking the complaints also clears a pending exception, so the call to Java after it can run.
    // The prefix leaves the total open and demands that none of the objects is still held.
    void TearDown() override {
        EXPECT_EQ(java().takeComplaints(), "");
        EXPECT_THAT(java().ask("objectsStillHeld"), testing::StartsWith("0 of "));
    }
};

TEST_F(JvmTest, LaunchStartsTheAdsAndProductsArriveFromAnotherThread) {
    java().run("launch");

    EXPECT_EQ(java().ask("calls"), "onGetProducts() onADS_Init() onAdmobInit(8,0,false)");
    EXPECT_EQ(ObjCalls::GetPackageName(), "com.example.quillora");
    EXPECT_TRUE(ObjCalls::isTablet());
    EXPECT_EQ(ObjCalls::GetProductsCount(), 6);
    std::string title, price;
    EXPECT_TRUE(ObjCalls::GetProductName("quillora_coins_125", title, price));
    EXPECT_EQ(title, "Монеты 🪙");
    EXPECT_EQ(price, "2,99 €");
}

TEST_F(JvmTest, JavaReadsTheAppsSettings) {
    EXPECT_EQ(java().ask("settings"), QUILLORA_AD_IDS " true true");
    EXPECT_EQ(java().ask("productIds"), "quillora_coins_10 quillora_coins_50 quillora_coins_125 quillora_coins_200 "
                                        "quillora_coins_500 quillora_coins_1500");
}

TEST_F(JvmTest, EveryMethodIsReachedFromAThreadThatJavaDoesNotKnow) {
    std::thread([] {
        ObjCalls::AdsBannerInit(3, 1, true);
        ObjCalls::AdsBannerVisibled(true);
        ObjCalls::AdsBannerShutdown();
        ObjCalls::SleepEnabled(false);
        ObjCalls::ADS_ShowInterstitial(0);
        EXPECT_TRUE(ObjCalls::ADS_IsRewardReady(0));
        ObjCalls::ADS_ShowReward();
        EXPECT_EQ(ObjCalls::ADS_GetRewardStatus(), 2);
        EXPECT_TRUE(ObjCalls::RequestReview());
        EXPECT_TRUE(ObjCalls::ExecPayment(7, "pack"));
        EXPECT_TRUE(ObjCalls::PurchaseStored("pack"));
        ObjCalls::OpenURL("https://example.com");
        ObjCalls::SendMailTo("a@example.com", "Hello");
        ObjCalls::GetDeviceID();
    }).join();

    // The thread has been joined, so its calls are complete. The log shows two things that the
    // calls above don't: the 3 given to AdsBannerInit reaches Java as 8, and ADS_ShowInterstitial
    // leads to two calls, onCB_HasCache and then onCB_Show.
    EXPECT_EQ(java().ask("calls"),
              "onAdmobInit(8,1,true) onAdmobVisibled(true) onAdmobShutdown() onSleepEnabled(false) onCB_HasCache() "
              "onCB_Show() onCB_HasReward() onCB_ShowReward() onCB_RewardStatus() onRequestReview() "
              "onIAP_execPayment(7,pack) onIAP_purchaseStored(pack) onCallOpenUrl(https://example.com) "
              "onSendMail(a@example.com,Hello) "
              "getUniquePsuedoID()");
}

TEST_F(JvmTest, PaymentsAreAnsweredFromAnotherThread) {
    // The declined product comes last, because the error text is read after the loop and belongs
    // to that payment.
    const std::pair<const char*, PaymentState> cases[] = {
        {"sold", PaymentState::Succeeded}, {"unanswered", PaymentState::Pending}, {"declined", PaymentState::Failed}};
    for (const auto& [product, state] : cases) {
        EXPECT_TRUE(ObjCalls::BuyProductIdentifier(product));
        EXPECT_EQ(ObjCalls::GetPaymentState(), state) << product;
    }
    EXPECT_EQ(ObjCalls::GetPaymentLastError(), "Ödeme başarısız 💳");
}

TEST_F(JvmTest, TextsKeepTheirCharactersBothWays) {
    ObjCalls::SendMailTo("", "ş😀 broken:\xFF");
    // Characters beyond ASCII are spelled as hex UTF-16 units: ş is 15f, the emoji U+1F600 is the
    // pair d83d de00, and the byte FF, which is not valid in UTF-8, arrives as the replacement
    // character fffd.
    EXPECT_EQ(java().ask("calls"), "onSendMail(,<15f><d83d><de00> broken:<fffd>)");
    EXPECT_EQ(ObjCalls::GetDeviceID(), "gerät-📱");
}

TEST_F(JvmTest, NullTextsAreEmptyOrChangeNothing) {
    java().run("reportNulls");
    EXPECT_EQ(ObjCalls::GetPackageName(), "");
    EXPECT_EQ(ObjCalls::GetProductIndex(""), -1);
    // A starting value other than the expected one proves that the empty price was written and not
    // just left alone.
    std::string price = "unset";
    EXPECT_TRUE(ObjCalls::GetProductPrice("blank", price));
    EXPECT_EQ(price, "");
    EXPECT_EQ(ObjCalls::GetPaymentState(), PaymentState::Failed);

    // Read while Java still has an id, so the second reading, after Java has lost it, shows that
    // the earlier answer is kept.
    const std::string id = ObjCalls::GetDeviceID();
    java().run("forgetDeviceId");
    EXPECT_EQ(ObjCalls::GetDeviceID(), id);
}

// The limits count bytes, and a character that doesn't fit whole is dropped. With room for 255
// bytes, 127 two-byte é take 254 and 63 four-byte coins take 252. The error takes 1 + 340 * 3 =
// 1021 bytes, and one more € would make it 1024.
TEST_F(JvmTest, LongTextsAreCutBetweenCharacters) {
    java().run("reportLongTexts");
    EXPECT_EQ(ObjCalls::GetPackageName(), repeated("p", 255));
    std::string title, price;
    EXPECT_TRUE(ObjCalls::GetProductName("long", title, price));
    EXPECT_EQ(price, repeated("é", 127));
    EXPECT_EQ(title, repeated("🪙", 63));
    EXPECT_EQ(ObjCalls::GetPaymentLastError(), "x" + repeated("€", 340));
}

TEST_F(JvmTest, AMethodThatThrowsIsLoggedAndGivesItsDefault) {
    java().run("startThrowing");
    // Capturing lasts until the defaults have been checked, because it is the purchase in
    // expectDefaults that puts the expected line in the log.
    testing::internal::CaptureStderr();
    java().run("launch");
    expectDefaults();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("onIAP_execPayment threw java.lang.IllegalStateException: out of order"));
}

// Runs in a child process. The parent sees no more than the exit code, so failed checks are turned
// into one. _Exit runs no destructors, neither the JVM's nor those of statics.
[[noreturn]] void runWithBareClass() {
    Jvm java(QUILLORA_JARS_DIR "/bare.jar");
    java.run("launch");
    EXPECT_EQ(ObjCalls::GetPackageName(), "com.example.bare");
    expectDefaults();
    EXPECT_EQ(java.takeComplaints(), "");
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// Reads the settings from `contents`, or from no file when it is empty, or not at all when it is null.
[[noreturn]] void askForAdIdsWithSettings(const char* contents) {
    const std::string file = testing::TempDir() + "unreadable-app.json";
    // A file left by an earlier case or run would otherwise stand in for the missing one.
    std::filesystem::remove(file);
    if (contents && *contents)
        std::ofstream(file) << contents;
    if (contents) {
        EXPECT_THAT(AppConfig::load(file), HasSubstr(file));
    }
    Jvm java(QUILLORA_JARS_DIR "/full.jar");
    // The blanks in front are the separators between ids that are all empty.
    EXPECT_EQ(java.ask("settings"), "     true true");
    EXPECT_EQ(java.takeComplaints(), "");
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

TEST(JvmWithoutSettingsTest, AMissingOrBrokenFileStillLoadsTheLibraryAndGivesNoAdIds) {
    // A reading that succeeds is kept for the process, so each case needs one of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Never read, missing, cut off in the middle, and whole but without ids. The cast gives the
    // braces a single element type to deduce.
    for (const char* contents : {static_cast<const char*>(nullptr), "", "{\"ads\": ", "{\"ads\": {}}"})
        EXPECT_EXIT(askForAdIdsWithSettings(contents), testing::ExitedWithCode(EXIT_SUCCESS), "")
            << (contents ? contents : "never read");
}

/// A phone's order: the JVM loads the library and asks for the ids before the game's files are in place, and the
/// game reads the file once they are.
[[noreturn]] void readSettingsOnceTheyAreInPlace() {
    const std::string file = testing::TempDir() + "later-app.json";
    std::filesystem::remove(file);
    Jvm java(QUILLORA_JARS_DIR "/full.jar");
    // Three readings show the rule. A failure is not remembered, so the file is read once it has
    // been copied; a success is, so the path ending in .gone gives no error although nothing is
    // there.
    EXPECT_THAT(AppConfig::load(file), HasSubstr("is missing"));
    EXPECT_EQ(java.ask("settings"), "     true true");

    std::filesystem::copy_file(QUILLORA_APP_JSON, file);
    EXPECT_EQ(AppConfig::load(file), "");
    EXPECT_EQ(java.ask("settings"), QUILLORA_AD_IDS " true true");
    EXPECT_EQ(AppConfig::load(file + ".gone"), "") << "a success is kept";
    EXPECT_EQ(java.takeComplaints(), "");
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

TEST(JvmWithoutSettingsTest, AFileThatArrivesAfterAFailedReadingIsReadThen) {
    // This style starts the test program anew for the child, which therefore inherits no JVM from
    // the tests before it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readSettingsOnceTheyAreInPlace(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(JvmWithBareClassTest, AMissingMethodGivesItsDefault) {
    // Another class of the same name needs another JVM, and so a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runWithBareClass(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
