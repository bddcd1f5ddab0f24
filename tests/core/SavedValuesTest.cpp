/*
 * Feeds the game settings files that are damaged, cut short or hold impossible values, and checks
 * what survives a launch. The game has to be closed while its file is replaced, and the launch
 * after that reads it, keeps the values that pass their rules and drops the others. When something
 * was lost, the original contents go into a second file ending in .unreadable and one notice is
 * posted, which says whether the coins were among the losses. One test works the other way round,
 * from the keys that a running game has written.
 */
#include "core/SavedValues.h"
#include "core/DailyRewardManager.h"
#include "core/HintManager.h"
#include "core/Notices.h"
#include "core/PackBonus.h"
#include "core/PreloadManager.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Settings.h"
#include "support/Fixtures.h"
#include "teaching/tutorial/TutorialView.h"

#include <algorithm>
#include <filesystem>

using namespace engine;
using namespace testing;

namespace {

/// The settings of a player well into the game, as the game writes them, with the coins as `coins` and `after`
/// behind the end.
std::string settingsWith(const std::string& coins, const std::string& after = "") {
    // The coins are pasted in without quotes, so a caller can put a fraction, null or a quoted
    // text there. The order of the keys matters to the cut files further down: the tutorial and
    // the streak come before the coins, the last login after them.
    return R"({"APP_FIRST_OPEN": "1790000000000", "APP_OPEN_COUNT": 12, "DATABASE_VERSION": 1, )"
           R"("VIEWED_TUTORIAL": true, "days_in_a_row": 3, "key_hint_count": )" +
           coins + R"(, "last_login": "1799990000", "paid_pack_bonuses": "101,102"})" + after;
}

struct Stored {
    const char* name;
    std::string contents;
    int coins; ///< shown after the launch
};

// GoogleTest finds this function by the type of its argument and prints the name in place of the
// raw bytes.
void PrintTo(const Stored& stored, std::ostream* out) {
    *out << stored.name;
}

/// A player whose save has been made, as the settings below say.
class PlayerTest : public GameTest {
protected:
    // The first launch makes the save, and the shutdown leaves its files free to be replaced.
    // Launches in the tests are therefore those of a player who has played before.
    PlayerTest() {
        launchBlank();
        shutDown();
    }
};

class SavedValuesTest : public PlayerTest, public WithParamInterface<Stored> {
protected:
    const std::string file = dataDir() + Settings::kFileName;
};

TEST_P(SavedValuesTest, EveryValueThatReadsIsKeptAndTheRestIsToldOfOnce) {
    replaceFile(file, GetParam().contents);
    launchBlank();
    // A file is whole if writing the expected coins gives the same text again. The row with 999999
    // passes. "14" in quotes expects 10, and the text with 10 differs. The row with junk expects
    // 14 but differs by its end.
    const bool whole = GetParam().contents == settingsWith(std::to_string(GetParam().coins));

    EXPECT_EQ(HintManager::getRemaining(), GetParam().coins);
    EXPECT_TRUE(TutorialView::wasTutorialViewed());
    EXPECT_EQ(settings().getInt(DailyRewardManager::kStreakKey), 3);
    EXPECT_EQ(settings().getString(DailyRewardManager::kLastLoginKey), "1799990000");
    EXPECT_EQ(settings().getString(PackBonus::kPaidKey), "101,102");
    EXPECT_EQ(settings().getInt(PreloadManager::kOpenCountKey), 12);
    EXPECT_EQ(readFile(file + ".unreadable"), whole ? std::nullopt : std::optional(GetParam().contents));
    // A balance of 14 came through, so just the damage is told. In the other damaged rows it has
    // fallen back to 10 and the notice says that coins were lost. Whole files get no notice, so
    // this label isn't used for them.
    const int told = GetParam().coins == 14 ? Text::kSettingsUnreadable : Text::kSettingsUnreadableCoinsLost;
    EXPECT_EQ(Notices::take(), whole ? std::nullopt : std::optional(Notices::Notice{told, {}}));

    // Spending a coin makes the game write its settings again. The next launch must then find a
    // sound file with one coin less, and the copy must still hold the damaged original.
    HintManager::add(-1); // a hint
    launchBlank();
    EXPECT_EQ(HintManager::getRemaining(), GetParam().coins - 1);
    EXPECT_TRUE(TutorialView::wasTutorialViewed());
    EXPECT_EQ(Notices::take(), std::nullopt) << "told once";
    EXPECT_EQ(readFile(file + ".unreadable"), whole ? std::nullopt : std::optional(GetParam().contents))
        << "the value that could not be read is never written over";
}

// A balance counts as readable if it is a whole number from 0 to 999999. Otherwise the player gets
// 10. The row with 99999999999 is also beyond an int, which ends at 2147483647. Names of rows
// become names of tests, so they need to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Coins, SavedValuesTest,
                         Values(Stored{"Whole", settingsWith("14"), 14}, Stored{"AText", settingsWith(R"("14")"), 10},
                                Stored{"AFraction", settingsWith("14.5"), 10},
                                Stored{"TooManyForAnInt", settingsWith("99999999999"), 10},
                                Stored{"TheMostAPlayerCanHold", settingsWith("999999"), 999999},
                                Stored{"MoreThanAPlayerCanHold", settingsWith("1000000"), 10},
                                Stored{"BelowZero", settingsWith("-50"), 10}, Stored{"Null", settingsWith("null"), 10},
                                Stored{"JunkAfterTheEnd", settingsWith("14", " junk"), 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, PaidPackBonusesAreKeptOnlyAsIdsBetweenCommas) {
    // Ids need a digit on both sides of a comma, so a leading, trailing or doubled comma spoils
    // the whole list. An empty list is valid.
    const std::pair<std::string, bool> cases[] = {
        {"", true},          {"101", true},   {"101,102", true}, {",,,", false},
        {"101,,102", false}, {",101", false}, {"101,", false},   {"101;102", false},
    };
    for (const auto& [ids, kept] : cases) {
        SCOPED_TRACE(ids);
        shutDown();
        replaceFile(dataDir() + Settings::kFileName,
                    R"({"DATABASE_VERSION": 1, "paid_pack_bonuses": ")" + ids + R"("})");
        launchBlank();
        // This file has no coins at all, yet the notice speaks of damage alone: a balance that is
        // absent from a complete file was not lost.
        EXPECT_EQ(Notices::take(), kept ? std::nullopt : std::optional(Notices::Notice{Text::kSettingsUnreadable, {}}));
        if (kept) {
            EXPECT_EQ(settings().getString(PackBonus::kPaidKey), ids);
        }
    }
}

/// Under whatever key the class that keeps a setting writes it, its rule goes with it: a value of another kind under
/// each key that a game in play has written is one that the game can't have written.
TEST_F(GameTest, EveryKeyThatTheGameWritesIsHeldToItsRule) {
    ASSERT_TRUE(launchToStartScreen());
    // These calls add the keys that reaching the start screen need not have written.
    HintManager::setCount(5);
    DailyRewardManager().updateDailyRewardLastLogin();
    TutorialView::setTutorialViewed();
    ASSERT_TRUE(settings().flush());

    std::vector<std::pair<std::string, Settings::Value>> written;
    // The filter says yes to every entry and so changes nothing. It serves to list the settings
    // into a copy, which the loop below needs because it alters them as it goes.
    settings().keepOnly([&](const std::string& key, const Settings::Value& value) {
        written.emplace_back(key, value);
        return true;
    });
    // Without this check a key that wasn't written would simply be left out of the loop below, and
    // the test would pass without having tried it.
    for (const char* key : {HintManager::kBalanceKey, DailyRewardManager::kLastLoginKey, DailyRewardManager::kStreakKey,
                            SavedValues::kTutorialViewedKey, PreloadManager::kFirstOpenKey,
                            PreloadManager::kOpenCountKey, SqliteManager::kVersionKey, PackBonus::kPaidKey})
        EXPECT_TRUE(std::ranges::count(written, key, &decltype(written)::value_type::first)) << key << " is written";

    for (const auto& [key, value] : written) {
        SCOPED_TRACE(key);
        // Numbers become text and everything else becomes a number. The streak turns into "7",
        // which could be read as a number but is still of the wrong kind and has to go.
        const Settings::Value otherKind =
            std::holds_alternative<int>(value) ? Settings::Value("7") : Settings::Value(7);
        settings().set({{key, otherKind}});
        SavedValues::check();
        EXPECT_FALSE(settings().contains(key));
        // The proper value goes back in, so that in the next round a single key is wrong.
        settings().set({{key, value}});
    }
}

class CutSettingsTest : public PlayerTest {};

TEST_F(CutSettingsTest, KeepWhatCameBeforeTheCutAndSayWhenTheCoinsWereLost) {
    // Files end just before the given text. The first cut falls behind the coins and keeps 14, the
    // second takes the key away, and the third leaves the key without its number.
    const std::pair<const char*, int> cuts[] = {
        {"\"last_login\"", Text::kSettingsUnreadable},
        {"\"key_hint_count\"", Text::kSettingsUnreadableCoinsLost},
        {": 14", Text::kSettingsUnreadableCoinsLost},
    };
    for (const auto& [before, told] : cuts) {
        SCOPED_TRACE(before);
        const std::string cut = settingsWith("14").substr(0, settingsWith("14").find(before));
        shutDown();
        // The copy from the round before is removed, so that the one compared below has to come
        // from this cut.
        std::filesystem::remove(dataDir() + Settings::kFileName + ".unreadable");
        replaceFile(dataDir() + Settings::kFileName, cut);
        launchBlank();
        EXPECT_EQ(HintManager::getRemaining(), told == Text::kSettingsUnreadable ? 14 : 10);
        EXPECT_TRUE(TutorialView::wasTutorialViewed());
        // The streak lies before all three cuts and the last login behind them, so one has to
        // survive and the other has to be absent in each round.
        EXPECT_EQ(settings().getInt(DailyRewardManager::kStreakKey), 3);
        EXPECT_FALSE(settings().contains(DailyRewardManager::kLastLoginKey));
        EXPECT_EQ(readFile(dataDir() + Settings::kFileName + ".unreadable"), cut);
        EXPECT_EQ(Notices::take(), std::optional(Notices::Notice{told, {}}));
    }
}

} // namespace
