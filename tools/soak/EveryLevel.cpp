/*
 * Plays the given number of levels in each language with a bot that swipes the right words in
 * their order, then compares the database and the balance with what that play must have left. Each
 * language is a job with a folder of its own, and all jobs add to one tally. A run through all
 * levels ends on the start screen after the last celebration, a shorter one on the board of the
 * next level.
 */
#include "Bot.h"
#include "Trials.h"
#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "engine/scene/Input.h"
#include "menus/start/StartScene.h"
#include "scenes/celebrations/MainCategoryFinishedView.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "teaching/tutorial/TutorialView.h"

#include <algorithm>

using namespace engine;

namespace soak {
namespace {

constexpr int kStartingCoins = 10;
constexpr int kFirstDailyReward = 1;
constexpr int kPackBonus = 3;

void leaveLastCelebration(WatchedGame& game, Bot& bot) {
    require(game.runUntil([&] { return game.find<MainCategoryFinishedView>(); }), "no last celebration");
    // The bot itself taps the button that leaves the celebration. Waiting for input as well makes
    // sure that the change of screens is over.
    bot.actUntil("the start screen", [&] { return game.find<StartScene>() && input().isEnabled(); });
    require(GameData::isGameCompletelySolved(), "the start screen shows unsolved packs");
}

// Needs a moment at which no level is half done, since the last query wants each word's mark to
// equal that of its level.
void checkSavedGame(const WatchedGame& game, int levels) {
    const auto expect = [&game](int count, const std::string& rows) {
        const int found = game.sqlInt("SELECT count(*) FROM " + rows);
        require(found == count, std::to_string(found) + " and not " + std::to_string(count) + " in " + rows);
    };
    // This continues "SELECT count(*) FROM", and a further condition can be added at its end.
    const std::string ownLevels = "sub_category WHERE main_cat_id IN (SELECT id FROM main_category WHERE locale_id = " +
                                  std::to_string(ConfigManager::locale.id) + ")";
    expect(kLevelCount, ownLevels);
    // This language and all languages together must give the same number, so a level solved in
    // another language would be noticed.
    expect(levels, ownLevels + " AND solved");
    expect(levels, "sub_category WHERE solved");
    expect(0, "words JOIN sub_category level ON level.id = sub_cat_id WHERE words.solved <> level.solved");

    const auto packs = std::ranges::count_if(GameData::mainListData,
                                             [](const MainCategoryItem& pack) { return pack.completed == pack.total; });
    // With the tutorial seen and two packs complete, this is 10 + 1 + 3 * 2 = 17. The cap leaves
    // the last pack without a bonus, so completing all of them pays for kPackCount - 1.
    const long coins = kStartingCoins + (TutorialView::wasTutorialViewed() ? kFirstDailyReward : 0) +
                       kPackBonus * std::min<long>(packs, kPackCount - 1);
    require(HintManager::getRemaining() == coins,
            "the balance is " + std::to_string(HintManager::getRemaining()) + " and not " + std::to_string(coins));
}

void playThrough(const std::string& folder, const std::string& language, int levels, Tally& tally) {
    WatchedGame game({.dataDir = folder, .screen = kSmallPhone, .language = language, .printsLog = true});
    Bot bot(game);
    game.start();
    for (int played = 0; played < levels; ++played) {
        bot.finishLevel();
        note("solved level %d of pack %u", GameData::getSubCategoryItem()->level, GameData::mainListDataIndex + 1);
        // Each level must be solvable by swiping its words in the order of the list. The bot would
        // recover from a dead end by starting over, so the level's end alone wouldn't show it.
        require(bot.deadEnds() == 0, "the words, in their order, led into a dead end");
        game.checkLog();
        tally.add("levels");
        tally.add("words", std::ssize(GameData::wordsToFind));
    }
    require(ConfigManager::locale.code == language, "the game ran in " + ConfigManager::locale.code);
    if (levels == kLevelCount) {
        leaveLastCelebration(game, bot);
        tally.add("last celebrations");
    } else {
        // A daily reward waits for the next level to start.
        bot.actUntil("the next level", [] { return !GameData::getSubCategoryItem()->solved && input().isEnabled(); });
        // The balance is compared next, so the dialog must be gone and all coins owed must have
        // been paid.
        bot.actUntil("the board", [&] { return !game.screen()->dailyRewardDialog && game.ledger().owed() == 0; });
    }
    checkSavedGame(game, levels);
    tally.add("frames", game.frames());
}

} // namespace

bool playEveryLevel(const Workers& workers, const std::vector<std::string>& languages, int levels) {
    // The jobs refer to this tally and to the caller's languages, so run() has to be done with
    // them when it returns.
    Tally tally({"levels", "words", "last celebrations", "frames"});
    std::vector<Job> jobs;
    for (const std::string& language : languages)
        jobs.push_back({"levels --language " + language + " --levels " + std::to_string(levels),
                        [&](const std::filesystem::path& folder) { playThrough(folder, language, levels, tally); }});
    return workers.run(jobs, tally, levels * std::ssize(languages));
}

} // namespace soak
