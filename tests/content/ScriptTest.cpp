/*
 * Runs the committed SQL scripts in databases in memory and compares them with what the generator
 * writes now, with the state a new player should find, and with the state before a script ran
 * again. Each test opens its own database, so changes made in one don't reach another. Tests on
 * progress first alter rows, take a snapshot of all tables, run a script and compare snapshots.
 */
#include "puzzles/Script.h"
#include "ShippedContent.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace content {
namespace {

using testing::ElementsAre;

// Lists the tables from the schema itself, so a new table is covered without a change here.
// Snapshots are compared by position, which means that the order of tables and rows counts too.
std::vector<std::vector<Database::Row>> everyTable(Database& database) {
    std::vector<std::vector<Database::Row>> tables;
    for (const auto& name : database.column("SELECT name FROM sqlite_master WHERE type = 'table'"))
        tables.push_back(database.query("SELECT * FROM " + name));
    return tables;
}

TEST(Script, IsUpToDateForEveryVersion) {
    const auto scripts = puzzles::writeScripts(puzzles::Edition::makeAll(assetsFolder()));
    ASSERT_EQ(scripts.size(), puzzles::kLatestVersion);
    // Compares inside EXPECT_TRUE so that a mismatch prints the hint below and not two whole
    // scripts. A script file that can't be read counts as empty text and fails here as well.
    for (const auto& [version, script] : scripts)
        EXPECT_TRUE(script == shippedScript(version))
            << "Build the target \"puzzles\" and commit assets/db/db_v_" << version << ".sql.";
    // A file numbered one above the latest version would be one that the generator doesn't write.
    EXPECT_FALSE(
        std::filesystem::exists(assetsFolder() / ("db/db_v_" + std::to_string(puzzles::kLatestVersion + 1) + ".sql")));
}

TEST(Script, StartsAPlayerAfresh) {
    Database database;
    // Joins three tables without a condition, which multiplies their row counts. Exactly one row
    // in the result thus shows that each table holds exactly one.
    EXPECT_THAT(database.query("SELECT rated, muted, locale_id FROM config_rate, config_mute, config_locale"),
                ElementsAre(ElementsAre("0", "0", "0")));
    // DISTINCT over the joined values leaves a single "00" when every row is at its start. A NULL
    // in either column would make the whole value NULL, read as an empty text, and fail.
    EXPECT_THAT(database.column("SELECT DISTINCT solved || hint_index FROM sub_category"), ElementsAre("00"));
    EXPECT_THAT(database.column("SELECT DISTINCT solved || hint_count || loc_hint FROM words"), ElementsAre("000"));
}

TEST(Script, KeepsAllProgressWhenRunAgain) {
    Database database;
    // Changes some of the rows and leaves others at their start, so the comparison notices both
    // progress that is lost and progress that appears from nowhere.
    database.query("UPDATE sub_category SET solved = 1, hint_index = 1 WHERE level < 3;"
                   "UPDATE words SET solved = 1, hint_count = 2, loc_hint = 1 WHERE word_order = 1;"
                   "UPDATE config_rate SET rated = 1; UPDATE config_mute SET muted = 1;"
                   "UPDATE config_locale SET locale_id = 4;");
    const auto before = everyTable(database);
    database.query(shippedScript());
    EXPECT_TRUE(everyTable(database) == before);
}

TEST(Script, OfALaterVersionLaysTheTextsAnewAndKeepsAllProgress) {
    Database database;
    database.query("UPDATE sub_category SET solved = 1, hint_index = 1 WHERE level < 3;"
                   "UPDATE words SET solved = 1, hint_count = 2, loc_hint = 1 WHERE word_order = 1;"
                   "UPDATE config_rate SET rated = 1; UPDATE config_mute SET muted = 1;"
                   "UPDATE config_locale SET locale_id = 4;");
    // Taken after the progress is set but before the texts are spoilt, so it holds the state to
    // return to: current texts with the player's progress.
    const auto now = everyTable(database);
    // Texts as an earlier version had them: fewer, others in their place, and praise that is gone.
    database.query("DELETE FROM labels WHERE id > 100; UPDATE labels SET en = 'Earlier', ru = NULL WHERE id = 1;"
                   "DELETE FROM feedback_text WHERE locale_id = 2; INSERT INTO feedback_text VALUES (9901, 'Old', 1);"
                   "UPDATE main_category SET label = 'Earlier' WHERE id IN (101, 710);");
    // The first run has to repair the spoilt texts, the second has to change nothing in a database
    // that is already up to date.
    for (int run = 1; run <= 2; ++run) {
        database.query(shippedScript(puzzles::kLatestVersion));
        EXPECT_TRUE(everyTable(database) == now) << "run " << run;
    }
}

TEST(Script, GivesEachLanguagesLastPackItsHighestId) {
    Database database;
    // The two orders agree when ids rise through the packs of a language and from each language to
    // the next.
    EXPECT_EQ(database.column("SELECT id FROM main_category ORDER BY locale_id, view_order"),
              database.column("SELECT id FROM main_category ORDER BY id"));
}

TEST(Script, IndexesWhatTheGameLooksUp) {
    Database database;
    for (const std::string query : {
             "SELECT * FROM main_category WHERE locale_id = 1 ORDER BY view_order",
             "SELECT * FROM sub_category WHERE main_cat_id = 101 ORDER BY level",
             "SELECT * FROM sub_category WHERE level = 1 AND main_cat_id = 101",
             "SELECT * FROM words WHERE sub_cat_id = 10101 ORDER BY word_order",
             "SELECT * FROM feedback_text WHERE locale_id = 1",
         })
        EXPECT_THAT(database.query("EXPLAIN QUERY PLAN " + query),
                    ElementsAre(testing::Contains(testing::StartsWith("SEARCH"))))
            << query;
}

} // namespace
} // namespace content
