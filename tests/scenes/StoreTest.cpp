/*
 * Buys coin packs against the sandbox's store, which can be told to let a payment succeed, fail,
 * hang or be unavailable, and compares the requests sent out with the coins credited. A typical
 * test calls start(), opens the store with the plus button, taps a row and lets the game settle. A
 * payment that hangs is ended by a later setPayment(), which decides the outcome of the request
 * already under way. takeEarnings() and takeSounds() hand over what has gathered since their last
 * call, so calling them without using the result clears the slate for the next check. The
 * recurring rule is that a purchase is asked for once and credited at most once, whatever the
 * player does meanwhile.
 */
#include "CoinScreenTest.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "engine/storage/Settings.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "platform/CoinPacks.h"
#include "platform/IAP_Node.h"
#include "platform/JavaMethods.h"
#include "scenes/dialogs/DialogCloseButton.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/store/LoadingView.h"
#include "scenes/store/StoreContentBox.h"
#include "scenes/store/StoreView.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "support/DiskTrace.h"

#include <algorithm>
#include <optional>

using namespace engine;
using desktop::Sandbox;

namespace {

constexpr const char* kSpinner = "loading_circle.png";
// Taken from the code under test, so that a run of this time plus one second ends just after the
// store has been given up on, even if the patience changes.
constexpr float kPaymentPatience = IAP_Node::kPatience;

// Packs are named by their index in kCoinPacks: 0 gives 10 coins, 1 gives 70, 2 gives 170, 3 gives
// 275, 4 gives 815 and 5 gives 2600.
class StoreTest : public CoinScreenTest {
protected:
    // Doesn't check that the store has opened, because one test expects that it doesn't. The plus
    // button must be within reach, so close toasts and an open store first.
    void openStore() {
        tap(screen()->topPanel->coinView->plusButton);
        run(0.7f);
    }

    // Looks the row up by product and not by position, so it finds the right one in whatever order
    // the products came. The store must be open, as there is no content box to search otherwise.
    Node* row(std::size_t pack) const { return find<StoreContentBox>()->childNamed(kCoinPacks.at(pack).productId); }
    // A running total. Tests that buy in a loop note it beforehand and compare the difference.
    int paymentsAsked() { return sandbox().timesCalled(java::kExecPayment.name); }

    /// Buys the pack of 70 coins, and closes the store on a payment that hangs.
    void abandonPayment() {
        // Must come before the tap, so that the request meets a store that doesn't answer. The
        // sandbox is left in this state, and the caller decides the outcome with another
        // setPayment().
        sandbox().setPayment(Sandbox::Payment::Hangs);
        openStore();
        tap(row(1));
        settle();
        ASSERT_TRUE(findImage(kSpinner));
        back();
        settle();
        ASSERT_TRUE(isClear());
        ASSERT_FALSE(findImage(kSpinner));
    }
};

TEST_F(StoreTest, EachPackCreditsItsAmountInWhateverOrderTheProductsArrive) {
    std::vector<ProductInfo> products = Sandbox::coinPacks();
    // A product that is no coin pack, which must not disturb the matching of the others. Together
    // with the reversal it shows that rows and credits don't go by the position in the list.
    products.push_back({.id = "no_ads", .price = "1", .title = "No ads"});
    std::ranges::reverse(products);
    sandbox().setProducts(products);
    start();

    std::size_t pack = 0;
    for (const int credit : {10, 70, 170, 275, 815, 2600}) {
        openStore();
        if (pack > 0) {
            // The y axis points up, so each pack must lie below the one before it. The first has
            // no neighbour to compare with.
            EXPECT_LT(row(pack)->y(), row(pack - 1)->y());
        }
        tap(row(pack++));
        settle();
        EXPECT_EQ(takeEarnings(), credit);
        EXPECT_TRUE(isClear());
        // The new balance has to be on the screen too, and not just in HintManager.
        EXPECT_TRUE(findText(std::to_string(HintManager::getRemaining())));
    }
}

TEST_F(StoreTest, AFailedPaymentCreditsNothingSaysWhyAndLeavesTheStoreOpen) {
    start();
    openStore();
    // The third case repeats the first without sound, as the toast and the open store must not
    // depend on a sound being played.
    const struct {
        Sandbox::Payment payment;
        bool soundOn;
        int reason;
    } cases[] = {
        {Sandbox::Payment::Fails, true, Text::kPurchaseFailed},
        {Sandbox::Payment::Unavailable, true, Text::kStoreUnreachable},
        {Sandbox::Payment::Fails, false, Text::kPurchaseFailed},
    };
    for (const auto& [payment, soundOn, reason] : cases) {
        SCOPED_TRACE(Language::getLabel(reason) + (soundOn ? "" : ", with the sound off"));
        SoundManager::setEnabled(soundOn);
        sandbox().setPayment(payment);
        // Drops the sounds of opening the store and of the previous case, so that the exact list
        // below holds those of this tap alone.
        takeSounds();
        tap(row(2));
        settle();
        if (soundOn) {
            EXPECT_THAT(takeSounds(), testing::ElementsAre(sound::kClick, sound::kFail, sound::kAlert));
        }
        EXPECT_TRUE(find<Toast>());
        EXPECT_TRUE(findLabel(reason));
        EXPECT_EQ(takeEarnings(), 0);
        tap(find<Toast>());
        settle();
        EXPECT_FALSE(find<Toast>());
        ASSERT_TRUE(screen()->storeView) << "the store stays open";
    }
    tap(find<DialogCloseButton>());
    settle();
    EXPECT_TRUE(isClear());
}

TEST_F(StoreTest, QuickTapsStartOnePurchase) {
    start();
    openStore();
    // The taps follow each other without settling. The first one wins: 10 coins are credited, and
    // neither a second 10 nor the 2600 of pack 5.
    for (const std::size_t pack : {0u, 0u, 5u})
        tap(row(pack));
    settle();
    EXPECT_EQ(paymentsAsked(), 1);
    EXPECT_EQ(takeEarnings(), 10);
}

TEST_F(StoreTest, APaymentIsCreditedOnceWheneverTheBackKeyComes) {
    start();
    // From before the purchase starts until after it is paid.
    for (const int frames : {0, 8, 14, 30, 36, 40, 60, 72, 76, 90}) {
        SCOPED_TRACE(frames);
        const int asked = paymentsAsked();
        openStore();
        tap(row(0));
        step(frames);
        back();
        settle();
        // The request goes out somewhere between frame 8 and frame 14. Back after 8 frames still
        // calls the purchase off, with nothing asked and nothing credited. Back after 14 comes too
        // late: one request is out, and its 10 coins must arrive although the player has left the
        // store.
        EXPECT_EQ(paymentsAsked() - asked, frames < 12 ? 0 : 1);
        EXPECT_EQ(takeEarnings(), frames < 12 ? 0 : 10);
        ASSERT_TRUE(isClear());
    }
}

TEST_F(StoreTest, AHangingPaymentFollowsThePlayerFromScreenToScreen) {
    // Three places where the payment can catch the player: inside a level, on the old screen after
    // a visit to a level, and on a screen that was built anew because the language changed.
    enum class Goes { IntoALevel, IntoALevelAndBack, BackToARebuiltScreen };
    for (const Goes goes : {Goes::IntoALevel, Goes::IntoALevelAndBack, Goes::BackToARebuiltScreen}) {
        SCOPED_TRACE(static_cast<int>(goes));
        start();
        abandonPayment();
        ASSERT_TRUE(enterLevel(*this));
        if (goes != Goes::IntoALevel) {
            // Set before going back, as the return from the level is when the flag matters.
            GameScene::changedLanguage = goes == Goes::BackToARebuiltScreen;
            back();
            settle();
            ASSERT_FALSE(playing::screen(*this));
        }
        EXPECT_EQ(takeEarnings(), 0);
        // No new purchase is started here. The payment left hanging by abandonPayment() now
        // succeeds, and its 70 coins have to reach the player on the current screen.
        sandbox().setPayment(Sandbox::Payment::Succeeds);
        settle();
        EXPECT_EQ(takeEarnings(), 70);
        // One more change of screen, to show that the same payment isn't credited again.
        back();
        settle();
        EXPECT_EQ(takeEarnings(), 0);
    }
}

TEST_F(StoreTest, ARowTappedWhileAPaymentHangsWaitsForThatPayment) {
    start();
    ASSERT_TRUE(enterLevel(*this));
    abandonPayment();
    openStore();
    tap(row(5));
    settle();
    EXPECT_TRUE(findImage(kSpinner));

    sandbox().setPayment(Sandbox::Payment::Succeeds);
    settle();
    // The tap on pack 5 sent no request of its own. The 70 coins belong to pack 1, whose payment
    // was still open, and nothing of pack 5's 2600 arrives.
    EXPECT_EQ(paymentsAsked(), 1);
    EXPECT_EQ(takeEarnings(), 70);
    EXPECT_TRUE(isClear());
    EXPECT_TRUE(playing::takesSwipes(*this));
}

TEST_F(StoreTest, AStoreThatNeverAnswersLetsThePlayerGoAndIsCreditedOnceWhenItDoes) {
    // Both rounds expect the same coins and the same number of requests, so a second try changes
    // nothing but the spinner.
    for (const bool triesAgain : {false, true}) {
        SCOPED_TRACE(triesAgain ? "tries again" : "waits");
        const int asked = paymentsAsked();
        start();
        sandbox().setPayment(Sandbox::Payment::Hangs);
        openStore();
        tap(row(1));
        // One second past the limit the spinner gives way to a toast, but the purchase isn't
        // dropped: the note on its row stays, because the store may still take the money.
        run(kPaymentPatience + 1);
        EXPECT_FALSE(findImage(kSpinner));
        EXPECT_THAT(takeSounds(), testing::Contains(sound::kFail));
        EXPECT_TRUE(findLabel(Text::kStoreNoAnswer));
        EXPECT_EQ(takeEarnings(), 0);
        ASSERT_TRUE(screen()->storeView);
        EXPECT_TRUE(findLabel(Text::kConfirmingPurchase));
        tap(find<Toast>());
        settle();

        if (triesAgain) {
            // Another pack, while the store still owes the answer for the first: no second request goes out.
            tap(row(5));
            run(0.5f);
            EXPECT_TRUE(findImage(kSpinner));
        }
        sandbox().setPayment(Sandbox::Payment::Succeeds);
        settle();
        EXPECT_EQ(takeEarnings(), 70);
        EXPECT_EQ(paymentsAsked() - asked, 1);
        EXPECT_TRUE(isClear());

        // Once the late answer is in, the store must sell again. This purchase is the second
        // request of the round.
        openStore();
        EXPECT_FALSE(findLabel(Text::kConfirmingPurchase));
        tap(row(0));
        settle();
        EXPECT_EQ(takeEarnings(), 10);
        EXPECT_EQ(paymentsAsked() - asked, 2);
    }
}

TEST_F(StoreTest, TheRowsShowWhileAPurchaseIsBeingConfirmed) {
    start();
    sandbox().setPayment(Sandbox::Payment::Hangs);
    openStore();
    EXPECT_FALSE(findLabel(Text::kConfirmingPurchase));
    tap(row(3));
    run(1);
    const Node* note = findLabel(Text::kConfirmingPurchase);
    ASSERT_TRUE(note);
    // The note has to sit on the row being bought. That row keeps its full opacity while the
    // others are dimmed.
    EXPECT_TRUE(row(3)->worldBounds().contains(note->worldBounds().centre()));
    EXPECT_EQ(row(3)->opacity(), 255);
    EXPECT_LT(row(0)->opacity(), 255);

    // Left, and found again in the store as it was.
    back();
    settle();
    openStore();
    EXPECT_TRUE(findLabel(Text::kConfirmingPurchase));

    // The outcome applies to the purchase of pack 3, which is still open. With its end the note
    // disappears and the dimmed rows come back to full opacity.
    sandbox().setPayment(Sandbox::Payment::Fails);
    tap(row(0));
    settle();
    EXPECT_EQ(takeEarnings(), 0);
    ASSERT_TRUE(screen()->storeView);
    EXPECT_FALSE(findLabel(Text::kConfirmingPurchase));
    EXPECT_EQ(row(0)->opacity(), 255);
}

TEST_F(StoreTest, APaymentThatThePlayerLeftEndsQuietlyOnAnotherScreen) {
    for (const auto outcome : {Sandbox::Payment::Fails, Sandbox::Payment::Succeeds}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        start();
        abandonPayment();
        ASSERT_TRUE(enterLevel(*this));
        // Clears the sounds made so far, so that a fail sound found below could only come from the
        // payment.
        takeSounds();
        // The patience runs out here as well, but the player has left the store, so there is no
        // sound. The purchase still counts as running, since its answer can yet come.
        run(kPaymentPatience + 1);
        EXPECT_THAT(takeSounds(), testing::Not(testing::Contains(sound::kFail)));
        EXPECT_TRUE(IAP_Node::isPurchaseRunning());

        sandbox().setPayment(outcome);
        settle();
        EXPECT_THAT(takeSounds(), testing::Not(testing::Contains(sound::kFail)));
        EXPECT_EQ(takeEarnings(), outcome == Sandbox::Payment::Succeeds ? 70 : 0);
        EXPECT_FALSE(IAP_Node::isPurchaseRunning());
        EXPECT_TRUE(playing::takesSwipes(*this));
    }
}

TEST_F(StoreTest, NoPackIsSoldWhileTheSettingsCantBeSavedAndOneIsOnceTheyCan) {
    start();
    openStore();
    // Optional, so that reset() can end the refusal halfway through the test, as if room had been
    // made on the disk.
    std::optional<DiskTrace> disk(dataDir());
    disk->refuseWrites(ENOSPC);
    HintManager::add(1); // a coin earned on a full disk
    // Its notice, which is told once.
    ASSERT_TRUE(runUntil([this] { return findLabel(Text::kNotSavedNoRoom); }, 5));
    // The first notice has to be gone, or the one found after the tap below could be this old one.
    tap(find<Toast>());
    settle();
    ASSERT_FALSE(find<Toast>());

    tap(row(1));
    settle();
    // The purchase is stopped before the store is asked, so nobody pays for coins that couldn't be
    // saved.
    EXPECT_EQ(paymentsAsked(), 0);
    EXPECT_FALSE(findImage(kSpinner));
    ASSERT_TRUE(findLabel(Text::kNotSavedNoRoom)) << "says why";
    tap(find<Toast>());
    settle();
    ASSERT_TRUE(screen()->storeView) << "the store stays open";

    disk.reset();
    tap(row(1));
    settle();
    EXPECT_EQ(paymentsAsked(), 1);
    // The coin earned on the full disk and the 70 that were bought: 1 + 70 = 71.
    EXPECT_EQ(takeEarnings(), 71);
    // Reads the settings afresh from the disk, so the balance has really been written and isn't
    // just held in memory.
    EXPECT_EQ(Settings(dataDir()).getInt(HintManager::kBalanceKey), HintManager::getRemaining());
    EXPECT_EQ(sandbox().timesCalled(java::kPurchaseStored.name), 1);
}

TEST_F(StoreTest, NoPackIsSoldOnADiskThatFilledSinceTheLastSave) {
    start();
    openStore();
    DiskTrace disk(dataDir());
    // No failed save has given a warning yet, unlike in the test above, so the purchase itself has
    // to find out that the disk is full before it asks for a payment.
    disk.refuseWrites(ENOSPC); // and nothing has tried to save since
    const int coins = HintManager::getRemaining();

    tap(row(1));
    settle();
    EXPECT_EQ(paymentsAsked(), 0);
    EXPECT_TRUE(findLabel(Text::kNotSavedNoRoom)) << "says why";
    EXPECT_EQ(HintManager::getRemaining(), coins);
}

TEST_F(StoreTest, APackWhoseCoinsCantAllBeHeldIsNotSold) {
    start();
    HintManager::setCount(HintManager::kMaxCoins - 70);
    // Setting the balance counts as a change too, so it is cleared before the first purchase is
    // measured.
    takeEarnings();
    const struct {
        std::size_t pack;
        bool sold;
    } cases[] = {{2, false}, {1, true}, {0, false}};
    // The order matters. With room for 70 coins, pack 2 with 170 doesn't fit and pack 1 with 70
    // fits exactly. After that the balance is at its maximum, and even the 10 of pack 0 are too
    // many.
    for (const auto& [pack, sold] : cases) {
        SCOPED_TRACE(kCoinPacks.at(pack).productId);
        const int asked = paymentsAsked();
        openStore();
        tap(row(pack));
        settle();
        EXPECT_EQ(paymentsAsked() - asked, sold ? 1 : 0);
        EXPECT_EQ(takeEarnings(), sold ? kCoinPacks.at(pack).credit : 0);
        ASSERT_EQ(findLabel(Text::kCoinsBeyondMost) != nullptr, !sold);
        // A refused purchase leaves both a toast and the store to close. A successful one closes
        // the store by itself.
        if (!sold) {
            tap(find<Toast>());
            settle();
            back();
            settle();
        }
        ASSERT_TRUE(isClear());
    }
    EXPECT_EQ(HintManager::getRemaining(), HintManager::kMaxCoins);
}

TEST_F(StoreTest, WithAPackMissingOnlyAToastIsLeft) {
    std::vector<ProductInfo> five = Sandbox::coinPacks();
    five.pop_back();
    // One pack missing and no products at all must end alike: the store opens with the full set or
    // not at all.
    for (const auto& products : {five, {}}) {
        sandbox().setProducts(products);
        start();
        openStore();
        EXPECT_FALSE(screen()->storeView);
        EXPECT_TRUE(findLabel(Text::kStoreUnavailable));
        EXPECT_THAT(screen()->backStack, testing::ElementsAre(find<Toast>()));
        // The single blur is the toast's own. A second would be a backdrop left behind by the
        // store that didn't open.
        EXPECT_EQ(findAll<SpriteBlur>().size(), 1u);
        back();
        settle();
        EXPECT_TRUE(isClear());
    }
}

TEST_F(StoreTest, APaymentClosesTheStoreFromUnderAToast) {
    start();
    openStore();
    tap(row(0));
    run(0.5f);
    // Shown while the payment is under way, so the toast lies above the store. The payment must
    // then take the store out from beneath it and leave the toast as the sole entry of the back
    // stack.
    screen()->showToast("Meanwhile");
    settle();
    EXPECT_EQ(takeEarnings(), 10);
    EXPECT_THAT(screen()->backStack, testing::ElementsAre(find<Toast>()));
    back();
    settle();
    EXPECT_TRUE(isClear());
}

TEST_F(StoreTest, LongTitlesAndPricesStayInsideTheirCells) {
    std::vector<ProductInfo> products = Sandbox::coinPacks();
    products[3].title = "An enormous chest that is brimming with coins (Quillora: the word puzzle)";
    products[3].price = "1.234.567.890.123,00 Indonesian rupiah, tax included";
    sandbox().setProducts(products);
    options().screen = kTablet;
    start();
    openStore();

    const Node* title = findText(products[3].title);
    const Node* price = findText(products[3].price);
    const Rect area = row(3)->worldBounds();
    // The title has to end where the ribbon begins, while the price may go on to the right edge of
    // the row.
    EXPECT_LE(title->worldBounds().right(), findImage("ribbon.png")->worldBounds().x);
    EXPECT_LE(price->worldBounds().right(), area.right());
    for (const Node* label : {title, price}) {
        // With y pointing up, y is the lower edge and top() the upper one, so a label that wrapped
        // onto too many lines would fail one of the two.
        EXPECT_GE(label->worldBounds().y, area.y);
        EXPECT_LE(label->worldBounds().top(), area.top());
    }
}

TEST_F(StoreTest, TheDesktopsPacksSayInThePlayersLanguageThatTheyAreFreeTests) {
    options().language = "ru";
    start();
    openStore();
    const std::string& free = Language::getLabel(Text::kFreeTestPrice);
    // An empty label would match every node without text and make the count below meaningless.
    ASSERT_NE(free, "");
    for (std::size_t pack = 0; pack < kCoinPacks.size(); ++pack) {
        const Rect area = row(pack)->worldBounds();
        // Counts just the nodes whose centre lies in this row, so each pack must carry the text
        // once itself and can't pass by its neighbour's.
        EXPECT_EQ(std::ranges::count_if(visibleNodes(),
                                        [&](const Node* node) {
                                            return node->shownText() == free &&
                                                   area.contains(node->worldBounds().centre());
                                        }),
                  1)
            << pack;
    }
}

TEST_F(StoreTest, TheLoadingViewLightsOneSquareAfterAnotherRoundAndRound) {
    launchBlank();
    LoadingView* view = LoadingView::create();
    scene()->addChild(view);
    // With eight squares, 18 turns make two full rounds and two steps more: turn 8 is back at the
    // first square and turn 17 ends at the second. This covers the jump from the last square to
    // the first twice.
    for (std::size_t turn = 0; turn < 18; ++turn) {
        const Node* square = view->children().at(turn % 8);
        ASSERT_TRUE(runUntil([&] { return square->color().r < 130; }, 0.2f)) << turn;
        // The lit square is the darker one. It has to fall below 130 within the time limit, and at
        // that moment no other may be below 200, so the one before must have faded by then.
        EXPECT_EQ(std::ranges::count_if(view->children(), [](const Node* box) { return box->color().r < 200; }), 1);
    }
}

} // namespace
