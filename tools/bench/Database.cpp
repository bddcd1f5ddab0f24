/*
 * Fills the storage section of the table: the landing of a pack's last word, the reads, single
 * writes and the making of a new database. Each landing gets a game of its own, because solving
 * the pack's last level uses that game up. The other rows share one later game, whose launch
 * provides the database and the data folder. They go from reading to writing to deleting the file,
 * and the deletion has to stay last, since it throws away what the rows before it work on.
 */
#include "Sections.h"
#include "Table.h"
#include "Tour.h"
#include "core/GameData.h"
#include "core/SqliteManager.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <filesystem>

namespace bench {
namespace {

// Odd, so that the median is a true middle: of 21 sorted samples it is the eleventh, with ten on
// either side.
constexpr int kRepeats = 21;

// The work runs once per sample, so whatever it changes is changed 21 times. std::function<void()>
// drops a result, which lets functions that return a value be passed as they are.
double medianMillis(const std::function<void()>& work) {
    Samples samples(kRepeats);
    std::ranges::generate(samples, [&] { return millisOf(work); });
    return median(samples);
}

/// Every read there is, on the largest pack.
std::map<std::string, double> timeReads() {
    using Db = SqliteManager;
    const Locale locale = Db::getSelectedLocale();
    const int pack = GameData::mainListData.back().id;
    SubCategoryItem level;
    // Filled before the list below is built, because getWordsOfSubCategory is timed with this
    // level's id.
    Db::getSubCategoryItemByLevel(pack, 1, level);
    std::vector<MainCategoryItem> packs;
    std::vector<SubCategoryItem> levels;
    std::map<int, std::string> labels;
    std::vector<std::string> praise;
    return {
        {"getMainList", medianMillis([&] { Db::getMainList(packs); })},
        {"getSubList", medianMillis([&] { Db::getSubList(pack, levels); })},
        {"getSubCategoryItemByLevel", medianMillis([&] { Db::getSubCategoryItemByLevel(pack, 1, level); })},
        {"getWordsOfSubCategory", medianMillis([&] { Db::getWordsOfSubCategory(level.id); })},
        {"getIconPath", medianMillis([&] { Db::getIconPath(pack); })},
        {"getFinalMainId", medianMillis([&] { Db::getFinalMainId(locale.id); })},
        {"getFlags", medianMillis([&] { Db::getFlags(locale.id); })},
        {"getLocaleByCode", medianMillis([&] { Db::getLocaleByCode(locale.code.c_str()); })},
        {"getSelectedLocale", medianMillis(Db::getSelectedLocale)},
        {"fetchLanguage", medianMillis([&] { Db::fetchLanguage(locale, labels, praise); })},
        {"madeAReview", medianMillis(Db::madeAReview)},
        {"getSoundMuted", medianMillis(Db::getSoundMuted)},
    };
}

/// Of the step in which the last tile of a pack's last word lands, which stores the word, the level and the bonus.
struct Landing {
    double millis = 0;
    long syncs = 0;
};

Landing landPacksLastWord() {
    Tour tour;
    tour.openLargestLevel();
    tour.solveLevel();
    Landing landing;
    // Set only now, so that the steps which opened and solved the level aren't counted.
    tour.aroundStep = [&landing](const std::function<void()>& step) {
        const long before = syncsSoFar();
        const double millis = millisOf(step);
        // Steps without a sync stay out of the time as well. If steps of 2, 9 and 4 ms make 0, 2
        // and 1 syncs, the landing has 13 ms and 3 syncs.
        if (syncsSoFar() > before) {
            landing.millis += millis;
            landing.syncs += syncsSoFar() - before;
        }
    };
    tour.run(2);
    return landing;
}

} // namespace

void measureDatabase(Table& table) {
    constexpr int kLandings = 7;
    constexpr double kFrameMillis = 1000.0 / 60;
    table.addSection("Database and settings, median of " + std::to_string(kRepeats) + ", and of " +
                     std::to_string(kLandings) + " landings");
    Samples landingMillis;
    long landingSyncs = 0;
    for (int landing = 0; landing < kLandings; ++landing) {
        const auto [millis, syncs] = landPacksLastWord();
        landingMillis.push_back(millis);
        // The highest count of the landings, whereas their time is a median.
        landingSyncs = std::max(landingSyncs, syncs);
    }
    table.add("the pack's last word, until it is on the disk", {median(landingMillis), "ms"}, kFrameMillis);
    table.add("  its syncs", {static_cast<double>(landingSyncs), ""});

    const Tour tour;
    const auto reads = timeReads();
    // Both names refer into `reads`, which therefore has to outlive the row below.
    const auto& [name, millis] = *std::ranges::max_element(reads, {}, [](const auto& read) { return read.second; });
    table.add("slowest read (" + name + ")", {millis, "ms"}, 5);

    table.add("a write, until it is on the disk", {medianMillis([] { (void)SqliteManager::toggleSoundMute(); }), "ms"});
    const auto create = [&] {
        // Removed within the timed work, so that init() finds no database in any of the repeats.
        std::filesystem::remove(tour.dataDir() + SqliteManager::kFileName);
        SqliteManager::init();
    };
    // Each change to the settings is on the disk when its setter returns.
    int coins = 0;
    // Counts up from 1 to 21, so that no two calls store the same value.
    const auto saveSetting = [&coins] { engine::settings().setInt("bench", ++coins); };
    table.add("a settings write, until it is on the disk", {medianMillis(saveSetting), "ms"});
    table.add("creation", {medianMillis(create), "ms"}, 500);
}

} // namespace bench
