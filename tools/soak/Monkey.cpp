/*
 * Plays the game at random from a seed and counts what happens. A session picks a device, prepares
 * a saved game, and then repeats one round: wait a little, look at what is visible, make one
 * weighted random move, and now and then draw, check up or relaunch. All choices come from one set
 * of dice, so adding, removing or reordering a draw changes what every later draw of a seed means.
 * At the end of the file, a large number of inputs is cut into sessions with seeds of their own,
 * which run as separate jobs.
 */
#include "Monkey.h"

#include "Checkup.h"
#include "Trials.h"
#include "core/DailyRewardManager.h"
#include "core/HintManager.h"
#include "core/PreloadManager.h"
#include "core/SqliteManager.h"
#include "engine/scene/Input.h"
#include "engine/system/Clock.h"
#include "harness/Navigating.h"
#include "menus/side_menu/MainMenu.h"
#include "scenes/common/CommonScene.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace soak {
namespace {

constexpr int kInputsPerMood = 100;
// A chance at each input, not an interval, so a session of 5000 inputs may well see no relaunch.
constexpr int kInputsPerRelaunch = 8000;
constexpr int kInputsPerDrawing = 25;

struct Device {
    Size screen;
    float cutout;
};

/// The shapes of phones, tablets and odd windows, in few pixels.
constexpr Device kDevices[] = {{kSmallPhone, 0}, {{135, 292}, 11}, {{135, 315}, 0}, {{192, 256}, 0},
                               {{150, 240}, 0},  {{160, 240}, 8},  {{200, 200}, 0}, {{284, 160}, 0}};

} // namespace

struct Monkey::Move {
    const char* name;
    void (Monkey::*make)();
    int weight;
};

// The names double as counters, and the weights are relative: before moods change them they add up
// to 1089, so taps on widgets make up about 30 percent.
const Monkey::Move Monkey::kMoves[] = {
    {"taps anywhere", &Monkey::tapAnywhere, 100},
    {"taps on widgets", &Monkey::tapWidget, 330},
    {"double taps", &Monkey::doubleTap, 70},
    {"drags", &Monkey::drag, 50},
    {"flicks", &Monkey::flickSideways, 60},
    {"long presses", &Monkey::hold, 50},
    {"back presses", &Monkey::pressBack, 40},
    {"double back presses", &Monkey::doubleBack, 10},
    {"right words", &Monkey::swipeRightWord, 170},
    {"scribbles", &Monkey::scribble, 40},
    {"sensible moves", &Monkey::playOn, 150},
    {"clock jumps", &Monkey::jumpClock, 12},
    {"changes of the services", &Monkey::changeServices, 7},
};

std::vector<std::string> Monkey::counterNames() {
    std::vector<std::string> names{
        "inputs", "inputs while input was off", "sessions", "relaunches", "frames", "frames drawn", "checkups"};
    for (const Move& move : kMoves)
        names.emplace_back(move.name);
    std::ranges::copy(Places::names(), std::back_inserter(names));
    return names;
}

// The dice have to be declared before the game in the class, because pickDevice already draws from
// them while the game is being constructed. It must not touch the members that are declared after
// the game.
Monkey::Monkey(const std::string& folder, std::uint32_t seed, Tally& tally)
    : dice_(seed), tally_(tally), places_(tally), game_(pickDevice(folder, seed)) {}

HarnessOptions Monkey::pickDevice(const std::string& folder, std::uint32_t seed) {
    const Device device = dice_.among(kDevices);
    const std::string language(dice_.oneIn(12) ? "ja" : dice_.among(kLanguages));
    note("seed %u: %.0f x %.0f, cut-out %.0f, language %s", seed, device.screen.width, device.screen.height,
         device.cutout, language.c_str());
    return {folder, device.screen, device.cutout, language, seed, HarnessOptions{}.now, true};
}

// One session in five is a new player. Of the others, one in five is still in the tutorial, which
// makes 16 percent of all, and 64 percent are returning players. The settings are stored before
// the launch, so that the ledger opens with these coins.
void Monkey::startFromSavedGame() {
    if (dice_.oneIn(5)) {
        note("a new player");
        game_.start();
        return;
    }
    const bool isLearning = dice_.oneIn(5);
    if (!isLearning) {
        game_.makeReturningPlayer();
        game_.storeSetting(DailyRewardManager::kStreakKey, dice_.between(1, 7));
    }
    // Values that are listed twice are drawn twice as often. By the ledger's prices, 1 buys a
    // letter, 8 a word and a letter, and 16 a location and a letter.
    const int coins = dice_.among({0, 1, 8, 16, 5000, 5000, 999'990});
    const int launches = dice_.among({1, 20}); // after 20, a rating is asked for
    game_.storeSetting(HintManager::kBalanceKey, coins);
    game_.storeSetting(PreloadManager::kOpenCountKey, launches);
    game_.storeSetting(PreloadManager::kFirstOpenKey, std::to_string(nowMillis() - 5 * kDay * 1000));

    // The database is made and filled in ahead of the loading screen, which saves a launch.
    game_.start();
    SqliteManager::init();
    const int pack = isLearning ? 0 : dice_.among({0, 1, dice_.between(2, kPackCount - 2), kPackCount - 1});
    const int levels = game_.sqlInt("SELECT count(*) FROM sub_category WHERE main_cat_id = (SELECT id FROM "
                                    "main_category ORDER BY locale_id, view_order LIMIT 1 OFFSET " +
                                    std::to_string(pack) + ")");
    // This is the number of levels already solved, so play begins on the one after. In a pack of
    // 20 the choices 0, 18, 19 and 19 lead to levels 1, 19, 20 and 20, and half of these sessions
    // start on the pack's last level.
    const int level = isLearning ? dice_.between(1, 3) : dice_.among({0, levels - 2, levels - 1, levels - 1});
    solveLevelsBefore(game_, pack, level);
    note("level %d of pack %d, %d coins, %d launches%s", level + 1, pack + 1, coins, launches,
         isLearning ? ", in the tutorial" : "");
}

void Monkey::play(long inputs) {
    startFromSavedGame();
    // Frequent checkups see damage before chance has mended it, and rare ones let it pile up.
    const int inputsPerCheckup = dice_.among({60, 600, 600, 600});
    for (long made = 0; made < inputs; ++made) {
        // This also holds for the first input, which fills the weights before makeMove needs them.
        if (made % kInputsPerMood == 0)
            changeMood();
        wait();
        // Looking comes after waiting, because the frames that pass may add or remove nodes, and
        // the move aims at the nodes found here.
        look();
        std::fprintf(stderr, "%ld, frame %ld, %s%s: ", made + 1, game_.frames(), places_.current(),
                     input().isEnabled() ? "" : " (input off)");
        makeMove();
        if (dice_.oneIn(kInputsPerDrawing)) {
            game_.draw();
            tally_.add("frames drawn");
        }
        if (dice_.oneIn(inputsPerCheckup))
            checkUp();
        if (dice_.oneIn(kInputsPerRelaunch))
            relaunch();
    }
    checkUp();
    tally_.add("sessions");
    tally_.add("frames", game_.frames());
}

void Monkey::changeMood() {
    const bool isKeen = dice_.oneIn(3);
    weights_.clear();
    // A move is left out of a mood one time in five and made four times as likely equally often.
    // In a keen mood sensible moves get 150 * 15 = 2250, which outweighs most other mixtures.
    for (const Move& move : kMoves)
        weights_.push_back(move.weight * (isKeen && move.make == &Monkey::playOn ? 15 : dice_.among({0, 1, 1, 1, 4})));
    ++weights_.front(); // never all zero
}

void Monkey::checkUp() {
    input().touchCancel();
    const auto [name, check] = dice_.among({std::pair{"levels can be finished", &checkLevelsCanBeFinished},
                                            std::pair{"the screen comes to rest", &checkScreenComesToRest},
                                            std::pair{"back leads home", &checkBackLeadsHome}});
    note("checking that %s", name);
    try {
        check(game_);
    } catch (const std::runtime_error&) {
        // The picture shows the screen as the failed check left it, and the error then goes on to
        // end the session.
        game_.screenshot(game_.dataDir() + "stuck.png");
        throw;
    }
    game_.checkLog();
    tally_.add("checkups");
}

/// Faults gather in the first frames after input has come back, and in those just after an input.
void Monkey::wait() {
    // The wait may run out with input still off, so some moves are made against a game that
    // ignores input.
    game_.runUntil([] { return input().isEnabled(); }, dice_.among({0.f, 0.1f, 0.5f, 3.f}));
    game_.step(dice_.between(0, dice_.among({0, 0, 2, 2, 2, 8, 8, 30})));
}

void Monkey::look() {
    // No card leads to the privacy page unless the app asks for it.
    MainMenu* menu = game_.screen()->mainMenu;
    if (menu && menu->isAtRest() && !menu->openRow && !menu->rows[MainMenu::moreGamesRowIndex]->page && dice_.oneIn(20))
        menu->setPrivacyContentBox();
    nodes_ = game_.visibleNodes();
    places_.look(nodes_);
}

void Monkey::makeMove() {
    // The roll starts at 1, so a move of weight 0 can't be chosen: taking away 0 leaves the roll
    // above zero and the loop goes on. With weights 101 and 330, a roll of 150 leaves 49 after the
    // first and falls below zero at the second, which is made.
    int roll = dice_.between(1, std::reduce(weights_.begin(), weights_.end()));
    const Move* move = kMoves;
    for (auto weight = weights_.begin(); (roll -= *weight) > 0; ++weight)
        ++move;
    tally_.add("inputs while input was off", !input().isEnabled());
    (this->*move->make)();
    tally_.add(move->name);
    tally_.add("inputs");
}

bool unleashMonkeys(const Workers& workers, const MonkeyPlan& plan) {
    Tally tally(Monkey::counterNames());
    std::vector<Job> jobs;
    // With 12000 inputs and sessions of 5000, the jobs get 5000, 5000 and 2000 inputs. The session
    // length must be above zero, or the loop would not end.
    for (long left = plan.inputs; left > 0; left -= plan.sessionLength) {
        const std::uint32_t seed = plan.firstSeed + jobs.size();
        const long inputs = std::min(left, plan.sessionLength);
        const std::string count = std::to_string(inputs);
        // The label gives the same number as total and as session length, which describes a plan
        // of just this one session. The jobs hold the tally by reference, so it has to outlive the
        // run.
        jobs.push_back(
            {"monkey --seed " + std::to_string(seed) + " --inputs " + count + " --session " + count,
             [=, &tally](const std::filesystem::path& folder) { Monkey(folder, seed, tally).play(inputs); }});
    }
    bool passed = workers.run(jobs, tally, plan.inputs);
    for (const std::string& place : Places::names())
        if (plan.mustReachEverything && tally[place] == 0) {
            std::printf("Never reached: %s\n", place.c_str());
            passed = false;
        }
    return passed;
}

} // namespace soak
