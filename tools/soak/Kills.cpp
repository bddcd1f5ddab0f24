/*
 * Kills a running game at a chosen moment of its saving and checks that the next launch has lost
 * nothing. The victim plays in its own process and reports its holdings through a pipe, while the
 * parent counts changes in the save folder, waits a little and kills it. The next launch then runs
 * in another process on a copy of the folder and is held against the last report. One saved game
 * goes through several such lives, and its seed decides the bot's and the killer's choices.
 */
#include "Bot.h"
#include "Dice.h"
#include "Trials.h"
#include "core/HintManager.h"
#include "engine/storage/Settings.h"
#include "harness/Playing.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace soak {
namespace {

/// So many kills hit one saved game, the first of them in its first launch.
constexpr int kKillsPerGame = 8;
constexpr int kDearestHint = priceOf(HintType::WordAndLocation);

/// What the player has been seen to own.
struct Holdings {
    // These go through the pipe as raw bytes, so the fields must stay plain values without
    // pointers.
    int levels = 0;
    int words = 0;
    int hints = 0;
    int coins = 0;

    static Holdings of(const WatchedGame& game) {
        // In SQLite, total() gives 0 where there are no rows to add, while sum() would give null.
        return {game.sqlInt("SELECT total(solved) FROM sub_category"), game.sqlInt("SELECT total(solved) FROM words"),
                game.sqlInt("SELECT total(hint_count + loc_hint) FROM words"), HintManager::getRemaining()};
    }
    void print(const char* when) const {
        note("%s: %d levels, %d words, %d hints, %d coins", when, levels, words, hints, coins);
    }
};

/// Plays for ever, and writes its holdings to `witness` now and then, and whenever the balance has changed.
void live(const HarnessOptions& options, int witness) {
    WatchedGame game(options);
    Bot bot(game);
    Dice dice(options.seed);
    // Without coins the bot could buy few hints, so one poor game in three is given 100 before it
    // starts.
    if (engine::Settings(options.dataDir).getInt(HintManager::kBalanceKey) < kDearestHint && dice.oneIn(3))
        game.storeSetting(HintManager::kBalanceKey, 100);
    game.start();
    game.step();
    game.awaitInput();
    if (dice.oneIn(2))
        game.back(); // skips the tutorial, if one is up

    // The loop has no end of its own; the kill or an exception stops it. Starting from -1 makes
    // the first round report, as that differs from any balance of 0 or more.
    for (int coins = -1;;) {
        if (playing::takesSwipes(game) && dice.oneIn(3))
            playing::pressHint(game,
                               dice.among({HintType::SingleLetter, HintType::WholeWord, HintType::WordAndLocation}));
        else
            bot.actAndPause();
        // exchange() stores the new balance and returns the one before, so the comparison is
        // between this round and the last.
        if (std::exchange(coins, HintManager::getRemaining()) != HintManager::getRemaining() || dice.oneIn(4)) {
            const Holdings holdings = Holdings::of(game);
            // A write this small enters a pipe whole or not at all, so the kill can't leave half a
            // report.
            require(write(witness, &holdings, sizeof(holdings)) > 0, "the witness has gone");
        }
    }
}

/// Returns as the folder is changed for the given time. A kill by the clock alone would seldom hit a write.
void awaitChanges(int watch, int changes) {
    constexpr int kPatienceMillis = 120'000;
    // The buffer has room for one event with the longest name. Events with short names are
    // smaller, so one read can take in several, and they count as one change here.
    alignas(inotify_event) std::array<char, sizeof(inotify_event) + NAME_MAX + 1> events;
    for (pollfd waiting{watch, POLLIN, 0}; changes > 0; --changes)
        require(poll(&waiting, 1, kPatienceMillis) > 0 && read(watch, events.data(), events.size()) > 0,
                "the game has stopped saving");
}

/// Returns what the victim was last seen to own.
Holdings liveAndDie(const HarnessOptions& options, Holdings holdings, int changes, std::chrono::microseconds pause) {
    std::array<int, 2> witness{};
    // The parent holds the writing end too, so an empty pipe never reports its end. Without
    // O_NONBLOCK the reading loop below would wait for ever.
    require(pipe2(witness.data(), O_NONBLOCK) == 0, "can't make a pipe");
    // The watch is set before the victim starts, so its very first changes are counted too.
    const int watch = inotify_init();
    require(inotify_add_watch(watch, options.dataDir.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO) >= 0,
            "can't watch the saved game");

    const pid_t victim = spawn([&] { live(options, witness[1]); });
    awaitChanges(watch, changes);
    std::this_thread::sleep_for(pause);
    kill(victim, SIGKILL);
    const int status = await(victim);
    // A victim that failed or finished by itself has another status, and its error isn't mistaken
    // for the kill.
    require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before it was killed");

    // Each report overwrites the one before, so the last one stays. If the victim sent none, the
    // holdings passed in from the life before remain the measure.
    while (read(witness[0], &holdings, sizeof(holdings)) > 0) {
    }
    // Every life opens these three anew, and a long run would use up the descriptors if they
    // stayed open.
    for (const int descriptor : {witness[0], witness[1], watch})
        close(descriptor);
    return holdings;
}

void checkNextLaunch(const HarnessOptions& options, const Holdings& before) {
    WatchedGame game(options);
    game.start();
    game.step();
    game.awaitInput();
    require(game.sql("PRAGMA integrity_check") == "ok", "the database is damaged");
    require(!game.hasLogged(engine::Settings::kFileName), "the settings are damaged");
    require(game.sqlInt("SELECT count(*) FROM sub_category") == kLevelCount * std::ssize(kLanguages),
            "levels are missing");

    // More than before is fine, as the victim may have got further after its last report. Less
    // means that something it had already seen as its own wasn't kept.
    const Holdings after = Holdings::of(game);
    after.print("next launch");
    require(after.levels >= before.levels && after.words >= before.words && after.hints >= before.hints,
            "progress is gone");
    // The kill may have come between buying a hint and telling of it.
    require(after.coins >= before.coins - (after.hints > before.hints ? kDearestHint : 0), "coins are gone");
    // The saved game must also be playable, so a level is finished on it before the log is
    // checked.
    Bot(game).finishLevel();
    game.checkLog();
}

void killOneGame(const fs::path& folder, std::uint32_t seed, int kills, Tally& tally) {
    const fs::path saves = folder / "saves";
    const fs::path copy = folder / "copy";
    fs::create_directory(saves);
    Dice dice(seed);
    HarnessOptions options{.screen = kSmallPhone, .language = std::string(dice.among(kLanguages)), .printsLog = true};
    Holdings holdings;

    for (int life = 0; life < kills; ++life) {
        // The first kill comes after few changes, to fall into the first launch. Later ones come
        // after up to 10 or up to 150, with even odds, so both the start and longer play are hit.
        const int changes = life == 0 ? dice.between(1, 6) : dice.between(1, dice.among({10, 150}));
        // A third of the kills follow the change at once, a third within 300 microseconds and a
        // third within 60 milliseconds.
        const std::chrono::microseconds pause(dice.between(0, dice.among({0, 300, 60'000})));
        note("kill %ld us after change %d of the saved game", pause.count(), changes);
        options.dataDir = saves;
        options.seed = dice.between(1, 1'000'000);
        options.now += kDay + kDay / 2;
        holdings = liveAndDie(options, holdings, changes, pause);
        holdings.print("last seen");
        tally.add("kills");
        tally.add("in a first launch", life == 0);
        // SQLite keeps this journal beside the database during a write, so finding it after the
        // kill shows that one was cut short. The test adds 1 or 0 to the tally.
        tally.add("in a write to the database", fs::exists(saves / "words.db-journal"));
        tally.add("in a write to the settings", fs::exists(saves / "settings.json.new"));

        // On a copy, so that the next victim finds the wreckage too.
        fs::remove_all(copy);
        // The old copy has to go first, because copy() reports an error for files that already
        // exist.
        fs::copy(saves, copy);
        options.dataDir = copy;
        require(await(spawn([&] { checkNextLaunch(options, holdings); })) == 0, "the next launch failed");
    }
    tally.add("levels kept", holdings.levels);
    tally.add("hints kept", holdings.hints);
}

} // namespace

bool killGames(const Workers& workers, int kills, std::uint32_t firstSeed) {
    Tally tally({"kills", "in a first launch", "in a write to the database", "in a write to the settings",
                 "levels kept", "hints kept"});
    std::vector<Job> jobs;
    // Twenty kills make three games with 8, 8 and 4 of them, and their seeds are firstSeed and the
    // two numbers after it. A game can thus be repeated alone from the seed and share in its job's
    // name.
    for (int left = kills; left > 0; left -= kKillsPerGame) {
        const std::uint32_t seed = firstSeed + jobs.size();
        const int share = std::min(left, kKillsPerGame);
        jobs.push_back({"kills --seed " + std::to_string(seed) + " --kills " + std::to_string(share),
                        [=, &tally](const fs::path& folder) { killOneGame(folder, seed, share, tally); }});
    }
    return workers.run(jobs, tally, kills);
}

} // namespace soak
