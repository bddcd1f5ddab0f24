/*
 * Covers the ways to earn coins that the screens share: purchases, reward videos and the daily
 * reward. The sandbox plays the store and the video service and counts the calls to the Java side,
 * while DiskTrace makes saves fail with a chosen error. The tests hold the balance, the label, the
 * settings file and those calls against each other. Coins from a purchase show at once, but the
 * store hears of them only when the file holds them.
 */
#include "BareScreen.h"
#include "core/ConfigManager.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Settings.h"
#include "platform/CoinPacks.h"
#include "platform/IAP_Node.h"
#include "platform/JavaMethods.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/Toast.h"
#include "support/DiskTrace.h"

#include <algorithm>
#include <filesystem>
#include <optional>

using namespace engine;
using namespace testing;
using desktop::Sandbox;

namespace {

class CommonSceneTest : public BareScreenTest {
protected:
    /// The coins that buying the product brings.
    int buy(const std::string& productId) {
        const int before = HintManager::getRemaining();
        // The screen keeps the node alive and the test holds only a weak handle, which turns null
        // when the node goes. That marks the end of a purchase, paid or failed.
        const Weak<IAP_Node> purchase = IAP_Node::create();
        screen->addChild(purchase);
        purchase->BuyProduct(productId);
        EXPECT_TRUE(runUntil([&] { return !purchase; }));
        return HintManager::getRemaining() - before;
    }

    void tapVideoButton() {
        // The button isn't there right after the screen opens, so a tap without this wait could
        // come too early.
        awaitVideoButton();
        tap(screen->progressState()->videoButton);
        run(3);
    }

    // Can lag behind the balance while coins fly, so tests let time pass before comparing it.
    std::string shownBalance() const { return screen->topPanel->coinView->countLabel->text(); }
};

TEST_F(CommonSceneTest, APurchaseIsCreditedByItsIdWhateverTheStoreReported) {
    std::vector<ProductInfo> products = Sandbox::coinPacks();
    products.push_back({"no_ads", "1.99", "No ads"});
    // Puts no_ads first and the packs in reverse, so that crediting by place in the store's list
    // would give wrong amounts.
    std::ranges::reverse(products);
    sandbox().setProducts(products);
    openScreen();

    std::vector<int> credits;
    for (const CoinPack& pack : kCoinPacks)
        credits.push_back(buy(pack.productId));
    EXPECT_THAT(credits, ElementsAre(10, 70, 170, 275, 815, 2600));
    EXPECT_EQ(buy("no_ads"), 0);
    run(1.5f);
    // The 10 coins at the start plus the packs' 10 + 70 + 170 + 275 + 815 + 2600 = 3940.
    EXPECT_EQ(shownBalance(), "3950");

    // Drops the sounds of the paid purchases, so that only the failure's is left to compare.
    takeSounds();
    sandbox().setPayment(Sandbox::Payment::Fails);
    EXPECT_EQ(buy(kCoinPacks[0].productId), 0);
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kFail));
}

TEST_F(CommonSceneTest, CoinsPaidWhileTheirSaveFailsAreShownHeldAndStoredOnceItCan) {
    const std::string file = dataDir() + Settings::kFileName;
    const struct {
        const char* name;
        /// Earns them while `disk` refuses the settings' save, from the answer of the store or the end of the video.
        std::function<void(DiskTrace& disk)> earn;
        int coins;
        // A video has no purchase to acknowledge, hence 0 in its row.
        int acknowledged; ///< to the store, once they are stored
    } cases[] = {
        {"a purchase",
         [this](DiskTrace& disk) {
             disk.refuseWrites(ENOSPC);
             buy(kCoinPacks[1].productId);
         },
         70, 1},
        {"a video",
         [this](DiskTrace& disk) {
             // Offered and started while saves work, as no video is otherwise.
             const int started = sandbox().timesCalled(java::kShowVideo.name);
             tapVideoButton();
             tap(findLabel(Text::kYes));
             // Waits until the Java side was asked for the video. Refusing writes any earlier
             // would stop the offer instead of the coin's save.
             ASSERT_TRUE(runUntil([&] { return sandbox().timesCalled(java::kShowVideo.name) > started; }, 2));
             disk.refuseWrites(ENOSPC);
         },
         1, 0},
    };
    const auto acknowledgements = [this] { return sandbox().timesCalled(java::kPurchaseStored.name); };
    for (const auto& [name, earn, coins, acknowledged] : cases) {
        SCOPED_TRACE(name);
        const int before = HintManager::getRemaining();
        const std::optional<std::string> onDisk = readFile(file);
        const int acknowledgedBefore = acknowledgements();
        {
            // Writes are refused only as long as this trace lives; the checks after the block rely
            // on saves working again.
            DiskTrace disk(dataDir());
            earn(disk);
            EXPECT_TRUE(runUntil([this] { return findLabel(Text::kNotSavedNoRoom) != nullptr; }, 5));
            run(1);
            EXPECT_EQ(HintManager::getRemaining(), before + coins);
            EXPECT_EQ(shownBalance(), std::to_string(before + coins));
            EXPECT_EQ(readFile(file), onDisk) << "not yet on the disk";
            // If the store were told now, a crash could lose coins that it takes as delivered.
            EXPECT_EQ(acknowledgements(), acknowledgedBefore);
            back();
            run(3);
            EXPECT_THAT(screen->backStack, IsEmpty());
        }
        run(1.5f);
        // A new Settings reads the file itself, so coins that are held only in the game's memory
        // don't count here.
        EXPECT_EQ(Settings(dataDir()).getInt(HintManager::kBalanceKey), before + coins) << "stored by the next try";
        EXPECT_EQ(acknowledgements() - acknowledgedBefore, acknowledged);
    }
}

TEST_F(CommonSceneTest, APurchaseFirstStoredAsTheGameLeavesIsAcknowledgedThen) {
    const auto acknowledgements = [this] { return sandbox().timesCalled(java::kPurchaseStored.name); };
    // Closing comes last because it ends the game, while a game in the background can return for
    // another pass.
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closes" : "goes to the background");
        const int coins = HintManager::getRemaining() + kCoinPacks[1].credit;
        const int acknowledgedBefore = acknowledgements();
        DiskTrace disk(dataDir());
        disk.refuseWrites(ENOSPC);
        buy(kCoinPacks[1].productId);
        // Makes sure that the purchase is still untold, or the count after leaving would prove
        // nothing.
        ASSERT_EQ(acknowledgements(), acknowledgedBefore);
        // Between two frames, so that only the game's leaving can store it.
        disk.allowWrites();
        if (closes) {
            shutDown();
        } else {
            application().onEnterBackground();
        }
        EXPECT_EQ(Settings(dataDir()).getInt(HintManager::kBalanceKey), coins);
        EXPECT_EQ(acknowledgements(), acknowledgedBefore + 1);
        if (!closes)
            application().onEnterForeground();
    }
}

TEST_F(CommonSceneTest, NoVideoStartsWhoseCoinCouldNotBeKept) {
    const auto started = [this] { return sandbox().timesCalled(java::kShowVideo.name); };
    const struct {
        const char* name;
        int coins;
        int error;     ///< of every save of the settings from `refusedAt` on; 0 for none
        int refusedAt; ///< 1 at the tap on the video button, 2 at the offer's yes, 0 never
        int reason;
    } cases[] = {
        {"on a full disk", 10, ENOSPC, 1, Text::kNotSavedNoRoom},
        {"on a save that can't be written", 10, EIO, 1, Text::kNotSavedUnwritable},
        {"on a disk that fills while the offer is up", 10, ENOSPC, 2, Text::kNotSavedNoRoom},
        {"at the most coins a player can hold", HintManager::kMaxCoins, 0, 1, Text::kCoinsBeyondMost},
        {"one short of them", HintManager::kMaxCoins - 1, 0, 0, 0},
    };
    // A refusal at the tap means that no offer opens; one at the yes means that the offer opened
    // but no video follows. One coin below the most must still work, as the video's coin exactly
    // fills the balance.
    for (const auto& [name, coins, error, refusedAt, reason] : cases) {
        SCOPED_TRACE(name);
        HintManager::setCount(coins);
        const int startedBefore = started();
        {
            DiskTrace disk(dataDir());
            // For the player who holds the most coins the error is 0: the disk works, and the
            // balance alone is the reason.
            if (refusedAt == 1)
                disk.refuseWrites(error);
            tapVideoButton();
            if (refusedAt != 1) {
                ASSERT_TRUE(find<ConfirmDialog>());
                if (refusedAt == 2)
                    disk.refuseWrites(error);
                tap(findLabel(Text::kYes));
                run(3);
            }
            EXPECT_EQ(started() - startedBefore, refusedAt == 0 ? 1 : 0);
            if (refusedAt != 0) {
                EXPECT_FALSE(find<ConfirmDialog>());
                EXPECT_TRUE(findLabel(reason)) << "says why";
            }
            EXPECT_EQ(HintManager::getRemaining(), refusedAt == 0 ? coins + 1 : coins);
        }
        // The refusal's toast, and the notice of the failure, which leaves once saves work again.
        for (int toasts = 0; toasts < 3 && find<Toast>(); ++toasts) {
            // One back for each toast. The limit of three keeps a toast that won't close from
            // looping forever, and the check after the loop then reports it.
            back();
            run(3);
        }
        ASSERT_THAT(screen->backStack, IsEmpty());
        // Only a disk error can be mended. A full balance would be refused again.
        if (error != 0) {
            SCOPED_TRACE("once saves work again");
            tapVideoButton();
            EXPECT_TRUE(find<ConfirmDialog>());
            back();
            run(3);
            ASSERT_THAT(screen->backStack, IsEmpty());
        }
    }
}

TEST_F(CommonSceneTest, TheJavaSideHearsOnlyOfTheGamesOwnPacksAsStored) {
    const std::string pack = kCoinPacks[0].productId;
    const std::string other = kCoinPacks[5].productId;
    std::string madeUp = "made_up_0";
    std::string onePackTooOften = pack;
    // Both lists start with one id and gain 59,999 more, which makes 60,000.
    for (int id = 1; id < 60'000; ++id) {
        madeUp += ",made_up_" + std::to_string(id);
        onePackTooOften += "," + pack;
    }
    const struct {
        const char* name;
        std::string untold; ///< as the settings hold it at launch
        int told;
        // Whether the list is accepted as a whole. If not, nothing in it is told, not even real
        // packs beside an empty id, and the settings file is kept under another name.
        bool readable;
    } cases[] = {
        {"two packs", pack + "," + other, 2, true},
        {"beside a product that is no pack", pack + ",no_ads," + other, 2, true},
        {"60,000 made-up ids", madeUp, 0, false},
        {"one pack, 60,000 times", onePackTooOften, 0, false},
        {"an empty id", pack + ",," + other, 0, false},
        {"no list of ids", "Quillora Coins 10", 0, false},
    };
    const std::string kept = dataDir() + Settings::kFileName + ".unreadable";
    for (const auto& [name, untold, told, readable] : cases) {
        SCOPED_TRACE(name);
        // The list is read at launch, so it has to be written while the game is down.
        shutDown();
        // A file kept by an earlier case would otherwise pass for one of this case.
        std::filesystem::remove(kept);
        storeSetting(IAP_Node::kUntoldKey, untold);
        const int toldBefore = sandbox().timesCalled(java::kPurchaseStored.name);
        openScreen();
        run(1.5f);
        EXPECT_EQ(sandbox().timesCalled(java::kPurchaseStored.name) - toldBefore, told);
        // Emptied in every case, so the next launch doesn't tell the same packs again.
        EXPECT_EQ(settings().getString(IAP_Node::kUntoldKey), "");
        EXPECT_EQ(readFile(kept).has_value(), !readable);
    }
}

TEST_F(CommonSceneTest, TheVideoIsOfferedInThePlayersLanguage) {
    for (const auto& [code, question] : {std::pair{"tr", "Bir video izleyip 1 altın kazanmak ister misin?"},
                                         std::pair{"en", "Want to watch a video and earn a coin?"}}) {
        // Set before init, which loads the texts for it, and both before the tap that builds the
        // offer.
        ConfigManager::locale = SqliteManager::getLocaleByCode(code);
        Language::init();
        tapVideoButton();
        EXPECT_TRUE(findText(question)) << code;
        EXPECT_TRUE(findLabel(Text::kVideoOfferTitle)) << code;
        back();
        run(3);
        EXPECT_THAT(screen->backStack, IsEmpty());
    }
}

TEST_F(CommonSceneTest, TheVideoButtonDoesNotFlashUpAndSaysWhenItsVideoHasGone) {
    // A button that shows before a video is known to be ready would be seen here.
    EXPECT_FALSE(findImage("ic_video.png"));
    awaitVideoButton();
    const Node* button = findImage("ic_video.png");
    ASSERT_TRUE(button);
    // The video goes after the button has appeared, so the tap meets an offer that no longer
    // holds.
    sandbox().setVideo(Sandbox::Video::NoneReady);
    tap(button);
    run(1);
    EXPECT_TRUE(findLabel(Text::kNoVideo));
}

TEST_F(CommonSceneTest, ADailyRewardOpensOneDialogAndIsPaidOnce) {
    EXPECT_FALSE(screen->openDailyRewardDialog());
    screen->dailyRewardManager.open_reward_flag = true;
    screen->dailyRewardManager.days_in_a_row = 3;
    EXPECT_TRUE(screen->openDailyRewardDialog());
    // A second call also reports an open dialog but must not stack another one.
    EXPECT_TRUE(screen->openDailyRewardDialog());
    EXPECT_THAT(screen->backStack, SizeIs(1));

    run(2);
    back();
    // Reaches a dialog that is already closing. The balance must still go only from 10 to 15.
    back();
    run(4);
    EXPECT_EQ(HintManager::getRemaining(), 15);
    EXPECT_FALSE(screen->openDailyRewardDialog());
}

} // namespace
