/*
 * Takes the save database through launches, restarts, locks, damage and simulated kills, and
 * checks what is read back, which files remain and what the player is told. The fixture starts
 * each of its tests with a launched blank game. Many tests then shut it down, swap or spoil the
 * file, launch again and compare notices, tables and the copy kept aside. The helper classes that
 * stand in for a kill or a full disk change state of the whole process, so they live in inner
 * blocks that end before the game is launched under ordinary conditions again.
 */
#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/Notices.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/system/FatalError.h"
#include "support/DiskTrace.h"
#include "support/Fixtures.h"
#include "support/ForeignLock.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sys/resource.h>

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kVersion = SqliteManager::kVersionKey;
constexpr const char* kCountTables = "SELECT count(*) FROM sqlite_master WHERE type = 'table'";

/// Permissions don't stop root. SQLite itself only reads a file whose header names a write version it doesn't know.
std::string withReadOnlyHeader(std::string database) {
    // In SQLite's header, byte 18 is the write version: 1 for a rollback journal, 2 for a
    // write-ahead log. The read version in byte 19 stays as it was, which is why the file can
    // still be read.
    constexpr std::size_t kWriteVersionOffset = 18;
    database.at(kWriteVersionOffset) = 3;
    return database;
}

/// Wraps SQLite's own access to the disk, and copies the database and its journal into `aside` just before the first
/// journal is deleted, which is the instant at which a commit is done: the disk as a kill at that instant leaves it.
class KillBeforeTheJournalGoes {
public:
    // The folder `aside` has to exist already, since copying a file doesn't create it. Only
    // connections opened while this object lives go through the wrapper; those opened earlier keep
    // the access they started with.
    explicit KillBeforeTheJournalGoes(std::string aside) : aside_(std::move(aside)) {
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the real one's sizes, data pointer and functions, so everything but the
        // deletion works as before.
        wrapper_ = *real_;
        wrapper_.zName = "kill-before-the-journal-goes";
        wrapper_.xDelete = &deleteFile;
        // SQLite calls a plain function that gets no pointer to this object, so the object is
        // found through a static one. That allows one instance at a time.
        current_ = this;
        sqlite3_vfs_register(&wrapper_, /*makeDflt=*/1);
    }
    ~KillBeforeTheJournalGoes() {
        // With the wrapper out of the list, the real access, next in line, is the default again. A
        // connection opened through the wrapper points into this object and must be closed before
        // it goes.
        sqlite3_vfs_unregister(&wrapper_);
        current_ = nullptr;
    }
    // SQLite and current_ both hold this object's address, which a copy would not have.
    KillBeforeTheJournalGoes(const KillBeforeTheJournalGoes&) = delete;
    KillBeforeTheJournalGoes& operator=(const KillBeforeTheJournalGoes&) = delete;

    bool struck() const { return struck_; }

private:
    // The disk is copied before the deletion is passed on, so the copy still has the journal while
    // the running game's commit completes as usual.
    static int deleteFile(sqlite3_vfs* /*vfs*/, const char* name, int syncFolder) {
        constexpr std::string_view kJournal = "-journal";
        const std::string_view file = name;
        // The name is tested first, so deleting some other file doesn't use up the one strike.
        // Once a journal has set the flag, later ones are deleted without a copy.
        if (file.ends_with(kJournal) && !std::exchange(current_->struck_, true)) {
            namespace fs = std::filesystem;
            // Dropping the 8 characters of the suffix turns words.db-journal into words.db.
            const fs::path database(file.substr(0, file.size() - kJournal.size()));
            fs::copy_file(database, current_->aside_ / database.filename());
            fs::copy_file(file, current_->aside_ / fs::path(file).filename());
        }
        // The real access is handed its own pointer, not the wrapper's, and its result goes back
        // to SQLite unchanged.
        return current_->real_->xDelete(current_->real_, name, syncFolder);
    }

    static inline KillBeforeTheJournalGoes* current_ = nullptr;
    std::filesystem::path aside_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs wrapper_{};
    bool struck_ = false;
};

/// `count` bytes of noise.
std::string noise(std::size_t count, unsigned seed) {
    // The standard fixes this generator's sequence for a seed, so a failure can be repeated.
    // Another seed gives other bytes, which lets a test tell two damaged files apart.
    std::mt19937 random(seed);
    std::string bytes(count, 0);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

/// What the launch told the player, in its order.
std::vector<Notices::Notice> takeNotices() {
    std::vector<Notices::Notice> notices;
    // Taking a notice uses it up, so a second call without a launch between finds nothing. A test
    // therefore compares the whole list at once.
    while (const auto notice = Notices::take())
        notices.push_back(*notice);
    return notices;
}

/// While it lives, no file of this process grows past `bytes`, as on a disk with only that much room.
class RoomOnTheDisk {
public:
    explicit RoomOnTheDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. A process without privileges could not raise a lowered
        // hard limit again, and the destructor would fail to restore it.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal_ = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails, and doesn't end the process
    }
    ~RoomOnTheDisk() {
        // The limit goes back before the signal's handling, so that no write meets the low limit
        // while the signal can end the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    RoomOnTheDisk(const RoomOnTheDisk&) = delete;
    RoomOnTheDisk& operator=(const RoomOnTheDisk&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

class DatabaseTest : public GameTest {
protected:
    // Every test of this fixture thus begins with a complete save and a stored version, and one
    // that needs a first launch has to remove them.
    DatabaseTest() { launchBlank(); }

    /// The bytes of the save with noise from `seed` over one page of its words, which the launch's check finds
    /// damaged; the game is shut down first.
    std::string damagedByAPage(unsigned seed) {
        // The offset 150 * 4096 = 614400 is the start of the 151st page, as SQLite counts pages
        // from 1. The save has to reach that far, or replace() throws or makes the file longer.
        constexpr std::size_t kPage = 4096;
        shutDown();
        std::string damaged = *readFile(path());
        // Only the copy in memory is spoilt. The file stays whole until the caller writes these
        // bytes back, and the caller can later compare the kept file with them.
        damaged.replace(150 * kPage, kPage, noise(kPage, seed));
        return damaged;
    }
    /// Puts the same in place of the save.
    void damageAPage(unsigned seed) { replaceFile(path(), damagedByAPage(seed)); }

    /// Launches over a save that the game made as of commit a96b3f0, the last before it waited for the folder at
    /// every change: its connections ran with synchronous = NORMAL. There a new player in English on a 540x960 screen
    /// solved the first level through its tutorial, skipped the second one's tutorial and took one letter of its word
    /// as a hint. The files are zipped with bzip2 as they were on the disk.
    void restoreEarlierSave() {
        shutDown();
        const Archive save(QUILLORA_EARLIER_SAVE, "");
        // The settings go along with the save because they hold its version, from which the launch
        // decides which scripts to run.
        for (const char* file : {SqliteManager::kFileName, Settings::kFileName})
            replaceFile(dataDir() + file, save.read(file).value());
        launchBlank();
    }

    std::string path() const { return dataDir() + SqliteManager::kFileName; }
    // The index is a place in the list that the launch loaded, not an id of the database; one
    // outside the list throws.
    static int packId(int index) { return GameData::mainListData.at(index).id; }
    static SubCategoryItem level(int pack, int number) {
        // A level that can't be found or read leaves this item with its defaults, so a wrong
        // number shows up as a failed comparison and not as an error here.
        SubCategoryItem item;
        SqliteManager::getSubCategoryItemByLevel(packId(pack), number, item);
        return item;
    }
    static std::vector<MainCategoryItem> packs() {
        // The one blank entry tells a failed read from an empty table: a failure leaves the list
        // at size 1, while a successful read replaces the entry, giving 26 packs or none.
        std::vector<MainCategoryItem> list(1);
        SqliteManager::getMainList(list);
        return list;
    }
};

TEST_F(DatabaseTest, ReadsPacksLevelsAndWords) {
    const MainCategoryItem pack = packs().at(9);
    EXPECT_EQ(pack.label, "Reef");
    EXPECT_EQ(pack.gridSize, 5);
    EXPECT_TRUE(std::ranges::is_sorted(packs(), {}, &MainCategoryItem::viewOrder));
    EXPECT_EQ(pack.flag, SqliteManager::getIconPath(pack.id));
    EXPECT_EQ(pack.color, sql("SELECT color FROM flags WHERE icon = '" + pack.flag + "'"));
    EXPECT_EQ(SqliteManager::getFinalMainId(ConfigManager::locale.id), packs().back().id);
    EXPECT_EQ(SqliteManager::getFinalMainId(99), 0);

    // Unlike the list of packs, this one keeps what it held. The blank entry is at index 0 and
    // level 1 at index 1, so level 2 is levels[2] below.
    std::vector<SubCategoryItem> levels(1);
    SqliteManager::getSubList(pack.id, levels);
    ASSERT_EQ(std::ssize(levels), 1 + pack.total) << "appends";

    SubCategoryItem second = level(9, 2);
    EXPECT_EQ(second.gridText, levels[2].gridText);
    SqliteManager::getSubCategoryItemByLevel(pack.id, 999, second);
    EXPECT_EQ(second.level, 2) << "a level that doesn't exist changes nothing";

    const std::vector<Word> words = SqliteManager::getWordsOfSubCategory(second.id);
    // The mark '#' stands between words and not after the last, so three words have two marks.
    EXPECT_EQ(std::ssize(words), std::ranges::count(second.rows, '#') + 1);
    // Joined together, the words have to use up the grid's letters exactly, each as often as it
    // occurs there. A letter too many or too few would make the level impossible to clear.
    std::string letters;
    for (const Word& word : words)
        letters += word.word;
    EXPECT_TRUE(std::ranges::is_permutation(letters, second.gridText));
}

TEST_F(DatabaseTest, ProgressSurvivesARestartEvenWhenTheVersionWasNotStored) {
    const int levelId = level(9, 2).id;
    const std::vector<Word> before = SqliteManager::getWordsOfSubCategory(levelId);
    // Each kind of progress goes to a different field or row, so that a value lost or written to
    // the wrong word shows in the comparison after the restart.
    SqliteManager::setWordSolved(before[0].id);
    SqliteManager::persistHintCountForWord(before[1].id, 3, true);
    SqliteManager::persistNextHintWordIndex(levelId, 2);
    SqliteManager::updateSolved(levelId);
    ASSERT_TRUE(SqliteManager::setMadeAReview());
    // With version 0 stored, the next launch takes the save for one that no script has run on,
    // though it is full of progress. Bringing it up to date must not reset what was played.
    settings().setInt(kVersion, 0);

    launchBlank();

    EXPECT_EQ(settings().getInt(kVersion), SqliteManager::kCurrentVersion);
    // The three fields are compared together, so the solved word must have gained no hints and the
    // hinted word must not count as solved.
    const auto state = [](const Word& word) { return std::tuple(word.solved, word.hintCount, word.locHint); };
    const std::vector<Word> words = SqliteManager::getWordsOfSubCategory(levelId);
    ASSERT_EQ(words.size(), before.size());
    EXPECT_THAT(state(words[0]), FieldsAre(1, 0, false));
    EXPECT_THAT(state(words[1]), FieldsAre(0, 3, true));
    EXPECT_EQ(level(9, 2).nextHintWordIndex, 2);
    EXPECT_EQ(level(9, 2).solved, 1);
    EXPECT_EQ(packs()[9].completed, 1);
    EXPECT_TRUE(SqliteManager::madeAReview());
}

TEST_F(DatabaseTest, ASavedGameFromAnEarlierVersionOpensAsBefore) {
    restoreEarlierSave();
    const SubCategoryItem second = level(0, 2);
    EXPECT_EQ(level(0, 1).solved, 1);
    EXPECT_EQ(second.solved, 0);
    EXPECT_EQ(packs().at(0).completed, 1);
    const std::vector<Word> words = SqliteManager::getWordsOfSubCategory(second.id);
    ASSERT_THAT(words, ElementsAre(Field(&Word::word, "FISH")));
    EXPECT_EQ(words[0].hintCount, 1);
    EXPECT_EQ(ConfigManager::locale.code, "en");

    // Reading the old save is not enough: it also has to take new changes and still hold them
    // after another launch.
    SqliteManager::setWordSolved(words[0].id);
    SqliteManager::updateSolved(second.id);
    ASSERT_TRUE(SqliteManager::setSoundMute(1));
    launchBlank();
    EXPECT_EQ(SqliteManager::getWordsOfSubCategory(second.id)[0].solved, 1);
    EXPECT_EQ(packs().at(0).completed, 2);
    EXPECT_EQ(SqliteManager::getSoundMuted(), 1);
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
    // So that an earlier version can open it again: a rollback journal, and nothing beside the file between changes.
    constexpr std::size_t kWriteVersionOffset = 18;
    // A write-ahead log would leave 2 in this byte, and the setting stays in the file after it is
    // closed.
    constexpr char kRollbackJournal = 1;
    EXPECT_EQ(readFile(path())->at(kWriteVersionOffset), kRollbackJournal);
    for (const char* beside : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(path() + beside)) << beside;
}

TEST_F(DatabaseTest, ACommitThatAKillCutsShortIsUndoneAtTheNextOpening) {
    restoreEarlierSave();
    // The ids are fetched before the kill, because the database is then changed, swapped and
    // rolled back, and the same rows have to be found again.
    const int levelId = level(0, 2).id;
    const int wordId = SqliteManager::getWordsOfSubCategory(levelId).at(0).id;
    const std::string before = *readFile(path());
    const std::string disk = dataDir() + "disk/";
    std::filesystem::create_directory(disk);
    {
        // The block ends the interception before the copied files are put in place, so the next
        // opening uses the ordinary disk access.
        const KillBeforeTheJournalGoes kill(disk);
        SqliteManager::setWordSolved(wordId);
        ASSERT_TRUE(kill.struck());
    }
    ASSERT_EQ(SqliteManager::getWordsOfSubCategory(levelId)[0].solved, 1) << "the commit itself went through";

    // The running game has finished its commit, so its file is replaced by the pair copied at the
    // kill: a database already changed, and the journal with its former pages.
    shutDown();
    for (const std::string beside : {"", "-journal"})
        std::filesystem::rename(disk + SqliteManager::kFileName + beside, path() + beside);
    // Were the file still unchanged, the rollback would have nothing to undo and the rest of the
    // test would prove nothing.
    EXPECT_NE(readFile(path()), before) << "the kill came after the file had changed";
    launchBlank();
    EXPECT_EQ(SqliteManager::getWordsOfSubCategory(levelId)[0].solved, 0);
    EXPECT_EQ(level(0, 1).solved, 1) << "what was committed before stays";
    // SQLite finds the journal left beside the file and writes the old pages back, so the whole
    // file must match byte for byte, not just the one word.
    EXPECT_TRUE(readFile(path()) == before);
    EXPECT_FALSE(std::filesystem::exists(path() + "-journal"));
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
}

TEST_F(DatabaseTest, UpdateCountsTheChangedRows) {
    EXPECT_EQ(SqliteManager::update("UPDATE locale SET logo = '' WHERE id <= 3"), 3);
    // A refused statement gives 0, just like one that matches no row, so the result alone doesn't
    // tell a caller which it was.
    EXPECT_EQ(SqliteManager::update("UPDATE locale SET code = NULL"), 0);
    EXPECT_EQ(SqliteManager::update("nonsense"), 0);
}

TEST_F(DatabaseTest, TheScriptRunsAgainOnlyWhenTheTablesAreGone) {
    // The rows go but the table stays. Tables that exist, even empty ones, keep the script from
    // running, so the packs don't come back.
    sql("DELETE FROM main_category");
    SqliteManager::init();
    EXPECT_THAT(packs(), IsEmpty());

    // The stored version is still the current one, so only the missing tables can bring the script
    // to run here.
    std::filesystem::remove(path());
    EXPECT_EQ(SqliteManager::getLogoPathForPreload(), "") << "as the loading screen does, which leaves an empty file";
    SqliteManager::init();
    EXPECT_THAT(packs(), SizeIs(26));
}

TEST_F(DatabaseTest, NoRoomForTheFirstSaveRefusesTheLaunchUntilThereIsRoom) {
    shutDown();
    std::filesystem::remove(path());
    // Without a save, version 0 means that none was ever made. With the current version stored,
    // the same missing file would count as a lost save and the player would be told.
    Settings(dataDir()).setInt(kVersion, 0);
    {
        const RoomOnTheDisk room(1'000'000); // less than the save
        EXPECT_THAT([this] { launchBlank(); },
                    ThrowsMessage<FatalError>(StartsWith("can't save the game in " + path() + ": ")));
    }
    // The version may be stored only after the save is complete. Otherwise the next launch would
    // take the missing save for a lost one.
    EXPECT_EQ(settings().getInt(kVersion), 0);

    launchBlank();
    EXPECT_THAT(packs(), SizeIs(26));
    EXPECT_THAT(takeNotices(), IsEmpty()) << "a save that was never made is no damaged one";
    EXPECT_EQ(settings().getInt(kVersion), SqliteManager::kCurrentVersion);
}

TEST_F(DatabaseTest, AMissingOrEmptyScriptIsAFailure) {
    settings().setInt(kVersion, 0);
    // The data folder is now the only place searched, and it has no scripts yet, so this first
    // round meets a missing file and the rounds below meet empty ones.
    files().setSearchPaths({dataDir()});
    SqliteManager::init();
    EXPECT_TRUE(hasLogged("Error writing sql file db/db_v_1.sql"));
    EXPECT_EQ(settings().getInt(kVersion), 0);

    std::filesystem::create_directory(dataDir() + "db");
    // Each script in turn, run from the version before it, with the others as they should be.
    for (int version = 1; version <= SqliteManager::kCurrentVersion; ++version) {
        // Blank text counts as a failure like an empty file, while a statement that changes
        // nothing counts as a script that ran.
        for (const auto& [script, runs] : {std::pair{"", false}, {" \n", false}, {"SELECT 1;", true}}) {
            SCOPED_TRACE(testing::Message() << "script " << version << ": \"" << script << '"');
            // Script 2, for instance, starts from version 1: if it is blank, the version stays at
            // 1; if it runs, the launch goes on through the later scripts to the current version.
            settings().setInt(kVersion, version - 1);
            for (int other = 1; other <= SqliteManager::kCurrentVersion; ++other)
                replaceFile(dataDir() + "db/db_v_" + std::to_string(other) + ".sql",
                            other == version ? script : "SELECT 1;");
            SqliteManager::init();
            EXPECT_EQ(settings().getInt(kVersion), runs ? SqliteManager::kCurrentVersion : version - 1);
        }
    }
}

TEST_F(DatabaseTest, AScriptThatDoesNotRunIsNamedAndTheSaveIsNotBlamed) {
    const std::string whole = *readFile(path());
    files().setSearchPaths({dataDir()});
    std::filesystem::create_directory(dataDir() + "db");
    // Script 1 is run for either of two reasons, an old version or a save that can't be read. In
    // both the message must name the script, since the player's file is not the cause.
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"a save to bring up to date", [] { settings().setInt(kVersion, 0); }},
        {"a damaged save to make anew", [&] { replaceFile(path(), noise(5000, 3)); }},
    };
    const std::pair<const char*, const char*> scripts[] = {
        {"CREATE TABLE notes (", "incomplete input"},
        {"INSERT INTO no_such_table VALUES (1);", "no such table: no_such_table"},
        {" \n", "the script is missing or empty"},
    };
    for (const auto& [save, spoil] : saves) {
        for (const auto& [script, reason] : scripts) {
            SCOPED_TRACE(testing::Message() << save << ", " << script);
            // Each round starts from the whole save again, because the round before it spoilt the
            // file or may have had it replaced.
            replaceFile(path(), whole);
            spoil();
            replaceFile(dataDir() + "db/db_v_1.sql", script);
            // init() only returns how it went; report() turns a failure into the error that is
            // thrown.
            const SqliteManager::Launch launch = SqliteManager::init();
            EXPECT_THAT(
                [&] { SqliteManager::report(launch); },
                ThrowsMessage<FatalError>(StrEq(
                    std::string("the database script db/db_v_1.sql in the game's resources does not run: ") + reason)));
        }
    }
}

TEST_F(DatabaseTest, ASaveThatCantBeReadIsKeptAsideAndMadeAnew) {
    const std::string whole = *readFile(path());
    std::string otherTables;
    {
        // This is a sound SQLite file with none of the game's tables, so a check of its structure
        // alone would accept it.
        const std::string other = dataDir() + "other.db";
        sqlite3* handle = nullptr;
        sqlite3_open(other.c_str(), &handle);
        sqlite3_exec(handle, "CREATE TABLE notes (line); INSERT INTO notes VALUES ('not a game')", nullptr, nullptr,
                     nullptr);
        sqlite3_close(handle);
        otherTables = *readFile(other);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"cut to half", whole.substr(0, whole.size() / 2)},
        {"noise over its first 100 bytes", noise(100, 1) + whole.substr(100)},
        {"another program's database", otherTables},
        {"5000 bytes of noise", noise(5000, 2)},
    };
    int kept = 0;
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        shutDown();
        replaceFile(path(), damaged);
        launchBlank();

        // The old count is compared and the raised one printed, so the names run .unreadable,
        // .unreadable-2, .unreadable-3. The number is that of the copy, and the first has none.
        const std::string aside = path() + ".unreadable" + (kept++ == 0 ? "" : "-" + std::to_string(kept));
        EXPECT_TRUE(readFile(aside) == damaged) << "as it was, and never over the copy kept before";
        // The first notice is the one without figures, since none of these cases has progress to
        // carry over.
        EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnew, {}},
                                               Notices::Notice{Text::kDamagedSaveKeptAs,
                                                               {std::filesystem::path(aside).filename().string()}}));
        EXPECT_THAT(packs(), SizeIs(26));
        EXPECT_EQ(ConfigManager::locale.code, "en");
        EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
        // Neither a journal nor the file in which the new save is built may be left behind, as a
        // later launch could come upon it.
        for (const std::string& beside : {path() + "-journal", dataDir() + "anew.db"})
            EXPECT_FALSE(std::filesystem::exists(beside)) << beside;

        launchBlank();
        EXPECT_THAT(takeNotices(), IsEmpty()) << "told once";
    }
}

TEST_F(DatabaseTest, ABadPageInTheMiddleOfASaveCostsOnlyWhatIsOnIt) {
    // Three levels solved, and a fourth begun with a word found and another one hinted.
    std::vector<int> solvedWords;
    for (int number = 1; number <= 3; ++number) {
        // updateSolved marks only the level; its words are marked one by one, and counted for the
        // notice expected below.
        SqliteManager::updateSolved(level(9, number).id);
        for (const Word& word : SqliteManager::getWordsOfSubCategory(level(9, number).id)) {
            SqliteManager::setWordSolved(word.id);
            solvedWords.push_back(word.id);
        }
    }
    const SubCategoryItem begun = level(9, 4);
    const std::vector<Word> words = SqliteManager::getWordsOfSubCategory(begun.id);
    ASSERT_GE(words.size(), 2u);
    SqliteManager::setWordSolved(words[0].id);
    SqliteManager::persistHintCountForWord(words[1].id, 1, true);
    SqliteManager::persistNextHintWordIndex(begun.id, 1);
    ASSERT_TRUE(SqliteManager::setSoundMute(1));
    ASSERT_TRUE(SqliteManager::setRate(1));
    ASSERT_TRUE(SqliteManager::setSelectedLocale(4));
    shutDown();

    // As `dd bs=4096 count=2 seek=150 conv=notrunc` of noise would: two pages of words.
    constexpr std::size_t kPage = 4096;
    std::string damaged = *readFile(path());
    damaged.replace(150 * kPage, 2 * kPage, noise(2 * kPage, 3));
    replaceFile(path(), damaged);

    launchBlank();
    const std::string aside = path() + ".unreadable";
    EXPECT_TRUE(readFile(aside) == damaged);
    // The notice's figures are levels solved, words found and words hinted. The word found in the
    // fourth level is added to those of the three solved ones.
    const std::string levels = "3", found = std::to_string(solvedWords.size() + 1), hinted = "1";
    EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {levels, found, hinted}},
                                           Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
    // The settings kept in the database, such as language, sound and review, are carried over
    // along with the progress.
    EXPECT_EQ(ConfigManager::locale.id, 4);
    EXPECT_EQ(SqliteManager::getSoundMuted(), 1);
    EXPECT_TRUE(SqliteManager::madeAReview());
    EXPECT_EQ(sqlInt("SELECT count(*) FROM sub_category WHERE solved"), 3);
    EXPECT_EQ(sqlInt("SELECT hint_index FROM sub_category WHERE id = " + std::to_string(begun.id)), 1);
    EXPECT_EQ(sqlInt("SELECT count(*) FROM words WHERE solved"), std::ssize(solvedWords) + 1);
    // SQL's || joins the two values as text, so a hint count of 1 and a set flag give "11".
    EXPECT_EQ(sql("SELECT hint_count || loc_hint FROM words WHERE id = " + std::to_string(words[1].id)), "11");
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");

    shutDown();
    // The kept file is put back in place of the new save and checked, so that the test can't pass
    // on a file in which the noise did no harm.
    std::filesystem::rename(aside, path());
    EXPECT_THROW(sql("PRAGMA integrity_check"), std::runtime_error) << "the damage was real";
}

TEST_F(DatabaseTest, AFoundWordIsCarriedOverOnlyWhereItsRowStillHoldsTheSameWord) {
    const std::vector<Word> words = SqliteManager::getWordsOfSubCategory(level(9, 4).id);
    ASSERT_GE(words.size(), 2u);
    for (const Word& word : {words[0], words[1]})
        SqliteManager::setWordSolved(word.id);
    // Under the same id, the damaged file has another word, as levels that were dealt anew would leave it.
    sql("UPDATE words SET word = 'Q' || substr(word, 2) WHERE id = " + std::to_string(words[1].id));
    // The damage is what makes the launch build a new save; with an intact file, the changed word
    // would simply stay. The noise is laid over the file after the update above is in it.
    damageAPage(4);

    launchBlank();
    // Two words were found, but only the one whose text matches the new save's row is carried over
    // and counted.
    EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"0", "1", "0"}},
                                           Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
    EXPECT_EQ(sqlInt("SELECT solved FROM words WHERE id = " + std::to_string(words[0].id)), 1);
    EXPECT_EQ(sqlInt("SELECT solved FROM words WHERE id = " + std::to_string(words[1].id)), 0)
        << "the word that the player found is not this one";
}

TEST_F(DatabaseTest, AKillAtAnyStepOfMakingASaveAnewLosesNeitherItNorTheDamagedFile) {
    const int solved = level(9, 1).id;
    SqliteManager::updateSolved(solved);
    const std::string damaged = damagedByAPage(5);
    // Every pass begins from this same folder, kept outside the data folder because that one is
    // deleted each time.
    const std::string start = diskCopyPath() + ".start";
    std::filesystem::remove_all(start);
    std::filesystem::copy(dataDir(), start);
    replaceFile(start + "/" + SqliteManager::kFileName, damaged);

    std::vector<std::string> steps;
    // The first pass has no kill and records the steps; the passes after it stop before one step
    // each. With three steps, four passes run: not killed, then killed before steps 0, 1 and 2.
    for (std::optional<std::size_t> kill; !kill || *kill < steps.size(); kill = kill ? *kill + 1 : 0) {
        SCOPED_TRACE(kill ? "killed before " + steps.at(*kill) : "not killed");
        shutDown();
        std::filesystem::remove_all(dataDir());
        std::filesystem::copy(start, dataDir());
        {
            DiskTrace trace(dataDir());
            // The launch itself runs to its end. What a kill would leave is the copy of the disk
            // taken just before the chosen step.
            if (kill)
                trace.copyBefore(*kill, diskCopyPath());
            launchBlank();
            if (!kill)
                steps = trace.steps();
        }
        if (kill)
            crash(diskCopyPath());
        // In the pass without a kill, this second launch comes before the notices were taken, so
        // they have to last through a restart too.
        launchBlank();

        EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = " + std::to_string(solved)), 1);
        EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
        EXPECT_TRUE(readFile(path() + ".unreadable") == damaged);
        // A kill after the damaged file was kept, but before the new save took its place, must not
        // make the next launch keep it once more under another name.
        EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable-2")) << "the same file, kept twice";
        // Nothing was shown before the kill.
        EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"1", "0", "0"}},
                                               Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
        EXPECT_FALSE(std::filesystem::exists(dataDir() + "anew.db"));
    }
    // Without this step in the list, the passes would have missed the moment at which the new save
    // takes its final name.
    EXPECT_THAT(steps, Contains("rename anew.db"));
}

TEST_F(DatabaseTest, ASaveWhoseHeaderIsNoiseStillGivesUpWhatIsBehindIt) {
    const int first = level(0, 1).id;
    SqliteManager::updateSolved(first);
    ASSERT_TRUE(SqliteManager::setSoundMute(1));
    shutDown();
    // The bytes are read after the shutdown, so they include the progress made above and serve as
    // the base of two cases.
    const std::string fresh = *readFile(path());
    // A later version's script may add a table, which SQLite finds by a page after those of a fresh save.
    sql("CREATE TABLE trophies (id INTEGER PRIMARY KEY, earned INTEGER); INSERT INTO trophies VALUES (1, 1)");
    const std::string grown = *readFile(path());
    ASSERT_GT(grown.size(), fresh.size());
    // The first 100 bytes are SQLite's header, which holds the page size and the file's length in
    // pages. With them gone, the length can't be taken from the header, so files shorter and
    // longer than a fresh save are tried.
    const std::pair<const char*, std::string> cases[] = {
        {"as long as a fresh save", fresh},
        {"shorter, its last pages cut off", fresh.substr(0, fresh.size() - 2 * 4096)},
        {"longer", grown},
    };
    int kept = 0;
    for (const auto& [name, save] : cases) {
        SCOPED_TRACE(name);
        shutDown();
        const std::string damaged = noise(100, 4) + save.substr(100);
        replaceFile(path(), damaged);

        launchBlank();
        // The copies of earlier rounds stay in the folder, so the second case is kept with -2 and
        // the third with -3.
        const std::string aside = "words.db.unreadable" + (kept++ == 0 ? "" : "-" + std::to_string(kept));
        EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"1", "0", "0"}},
                                               Notices::Notice{Text::kDamagedSaveKeptAs, {aside}}));
        EXPECT_EQ(level(0, 1).solved, 1);
        EXPECT_EQ(SqliteManager::getSoundMuted(), 1);
        EXPECT_TRUE(readFile(dataDir() + aside) == damaged);
    }
}

TEST_F(DatabaseTest, ALockThatLandsWhileADamagedSaveIsMadeAnewRefusesTheLaunchAndLosesNothing) {
    for (int number = 1; number <= 4; ++number)
        SqliteManager::updateSolved(level(9, number).id);
    const std::string damaged = damagedByAPage(6);
    replaceFile(path(), damaged);

    // Declared outside the block because the lock has to outlast the refused launch; closing the
    // connection afterwards releases it.
    sqlite3* other = nullptr;
    {
        DiskTrace trace(dataDir());
        trace.beforeNext("sync anew.db", [&] { // the new save's content is in, and nothing carried yet
            sqlite3_open(path().c_str(), &other);
            // BEGIN EXCLUSIVE takes the lock at once, not at the first write, so it is in place
            // when the launch goes on to read the damaged save.
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        });
        EXPECT_THAT([this] { launchBlank(); }, ThrowsMessage<FatalError>(StrEq("can't save the game in " + path() +
                                                                               ": another program is using it")));
    }
    sqlite3_close(other);
    // The refused launch must leave the damaged save under its own name with no copy kept aside,
    // so that the next launch can start over from it.
    EXPECT_TRUE(readFile(path()) == damaged);
    EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable"));

    launchBlank();
    EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"4", "0", "0"}},
                                           Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
}

TEST_F(DatabaseTest, ARebuildWhoseOwnWriteFailsKeepsTheDamagedFileInPlaceAndSaysSo) {
    SqliteManager::updateSolved(level(9, 1).id);
    const std::string damaged = damagedByAPage(7);
    replaceFile(path(), damaged);
    {
        DiskTrace trace(dataDir());
        // The first sync of the new save is its content's; the second, what is carried over. Only that one fails.
        trace.beforeNext("sync anew.db", [&] {
            // Set from within the first hook, this one waits for the following sync of the same
            // file.
            trace.beforeNext("sync anew.db", [&] {
                trace.refuseWrites();
                trace.beforeNext("", [&] { trace.allowWrites(); });
            });
        });
        EXPECT_THAT([this] { launchBlank(); },
                    ThrowsMessage<FatalError>(EndsWith("words.db: there is no room for it on the disk")));
    }
    // The damaged file may give up its place only once the new save is complete, and the half-made
    // one is removed.
    EXPECT_TRUE(readFile(path()) == damaged);
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "anew.db"));

    // With writes allowed again, the same damaged file gives up its one solved level, so the
    // failed attempt cost nothing.
    launchBlank();
    EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"1", "0", "0"}},
                                           Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
}

TEST_F(DatabaseTest, ADamagedSaveInAFolderOfTheLongestPathThatTheGameTakesIsMadeAnew) {
    shutDown();
    // As long as the save's journal allows, in folders of at most 200 characters.
    const std::size_t longest =
        sqlite3_vfs_find(nullptr)->mxPathname - std::strlen("-journal") - std::strlen(SqliteManager::kFileName);
    // The path is resolved first, because a link in it would make the length counted here differ
    // from the real one. With a limit of 512, the folder may take 512 - 8 - 8 = 496 characters.
    std::string folder = std::filesystem::canonical(dataDir()).string() + "/";
    // Each part takes at most 200 letters and a slash, and the division rounds up. For 500
    // characters left, 700 / 201 gives 3 parts, of 167, 167 and 166 with their slashes.
    const std::size_t left = longest - folder.size(), parts = (left + 200) / 201;
    for (std::size_t part = 0; part < parts; ++part)
        folder += std::string(left / parts + (part < left % parts ? 1 : 0) - 1, 'd') + "/";
    ASSERT_EQ(folder.size(), longest);
    std::filesystem::create_directories(folder);
    options().dataDir = folder;

    launchBlank();
    SqliteManager::updateSolved(level(9, 1).id);
    damageAPage(8);

    // The kept file's suffix has 11 characters against the journal's 8, so its full path is 3
    // characters longer than the limit SQLite gives.
    launchBlank();
    EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"1", "0", "0"}},
                                           Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
}

TEST_F(DatabaseTest, ASaveMadeAnewThatIsDamagedAgainBeforeItsNoticeStillTellsOfTheFirstFileKept) {
    SqliteManager::updateSolved(level(0, 1).id);
    shutDown();
    const std::string start = diskCopyPath() + ".start";
    std::filesystem::remove_all(start);
    std::filesystem::copy(dataDir(), start);
    // Either way the first damage's notices are never taken before the second damage. The second
    // case adds one more restart, so both damages' notices have to come from what was stored.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "at the launch after a kill before the notices" : "at the launch that made it");
        shutDown();
        std::filesystem::remove_all(dataDir());
        std::filesystem::copy(start, dataDir());
        for (int damage = 1; damage <= 2; ++damage) {
            shutDown(); // before the notice was shown, the first time
            const std::string whole = *readFile(path());
            // The seed differs between the rounds, so the two kept files differ and can't be taken
            // for one file kept twice.
            replaceFile(path(), noise(100, damage) + whole.substr(100));
            launchBlank();
        }
        if (killed) {
            shutDown();
            launchBlank();
        }
        // The progress is told of once, with the level that came through both rebuilds, then each
        // kept file has its own notice, the latest first.
        EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnewKeeping, {"1", "0", "0"}},
                                               Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable-2"}},
                                               Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
        EXPECT_EQ(level(0, 1).solved, 1);

        shutDown();
        launchBlank();
        EXPECT_THAT(takeNotices(), IsEmpty()) << "told once";
    }
}

TEST_F(DatabaseTest, ADamagedSaveLargerThanAnyRealOneIsMadeAnewWithoutACopyInMemory) {
    SqliteManager::updateSolved(level(0, 1).id);
    shutDown();
    replaceFile(path(), noise(100, 5));
    std::error_code error;
    // Extending the file leaves a hole that reads as zeros. File systems that have no holes or no
    // files of this size report an error, and the test is then skipped.
    std::filesystem::resize_file(path(), std::uintmax_t{1} << 40, error); // with a hole, which takes no room
    if (error)
        GTEST_SKIP() << "no file of a tebibyte here: " << error.message();

    launchBlank();
    EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnew, {}},
                                           Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
    EXPECT_EQ(level(0, 1).solved, 0);
    // The kept file still has its full length, so it was neither cut nor replaced by a shorter
    // copy.
    EXPECT_EQ(std::filesystem::file_size(path() + ".unreadable"), std::uintmax_t{1} << 40);
}

TEST_F(DatabaseTest, AFirstLaunchThatWasCutShortIsMadeAgainWithoutAWord) {
    shutDown();
    // Both files have to go: with the settings left, their version would say that a save had been
    // made before.
    for (const char* file : {SqliteManager::kFileName, Settings::kFileName})
        std::filesystem::remove(dataDir() + file);
    const std::string disk = dataDir() + "disk/";
    std::filesystem::create_directory(disk);
    {
        // The strike comes at the first commit of the launch, while the very first save is still
        // being made. The launch itself then runs on to its end.
        const KillBeforeTheJournalGoes kill(disk);
        launchBlank();
        ASSERT_TRUE(kill.struck());
    }
    shutDown();
    for (const std::string beside : {"", "-journal"})
        std::filesystem::rename(disk + SqliteManager::kFileName + beside, path() + beside);
    std::filesystem::remove(dataDir() + Settings::kFileName); // the kill came before the version was stored

    launchBlank();
    // Rolling back that first commit leaves a file without the game's tables. As no version is
    // stored, it is a launch to be finished and not a damaged save.
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_THAT(packs(), SizeIs(26));
    EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable"));
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
}

TEST_F(DatabaseTest, ASaveThatIsGoneOrEmptyAfterPlayIsToldOf) {
    SqliteManager::updateSolved(level(0, 1).id);
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"emptied", [this] { replaceFile(path(), ""); }},
        {"deleted", [this] { std::filesystem::remove(path()); }},
    };
    for (const auto& save : cases) {
        SCOPED_TRACE(save.name);
        shutDown();
        save.spoil();
        // The file is missing or empty as before a first launch, but the stored version stays, and
        // that is what sets a lost save apart.
        launchBlank();
        // No file is named as kept, since it would hold nothing of the player's.
        EXPECT_THAT(takeNotices(), ElementsAre(Notices::Notice{Text::kSaveMadeAnew, {}}))
            << "once the version is stored, a save had been made";
        EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable"));
        EXPECT_THAT(packs(), SizeIs(26));
        shutDown();
        launchBlank();
        EXPECT_THAT(takeNotices(), IsEmpty()) << "told once";
    }
}

TEST_F(DatabaseTest, AFileThatCantBeOpenedGivesDefaults) {
    std::filesystem::remove(path());
    // SQLite can't open a folder as a database, so every call after this one fails at the opening.
    std::filesystem::create_directory(path());
    SqliteManager::init();
    std::vector<MainCategoryItem> list(1);
    EXPECT_FALSE(SqliteManager::getMainList(list));
    // A failed read must not clear the list, so the caller still has what it held before.
    EXPECT_THAT(list, SizeIs(1)) << "left as it was";
    EXPECT_EQ(SqliteManager::update("UPDATE config_mute SET muted = 1"), 0);
}

TEST_F(DatabaseTest, ASaveThatCantBeWrittenRefusesTheLaunchAndIsLeftAlone) {
    const std::string readOnly = withReadOnlyHeader(*readFile(path()));
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* reason;
    } cases[] = {
        {"a folder",
         [&] {
             std::filesystem::remove(path());
             std::filesystem::create_directory(path());
         },
         "it is a folder"},
        {"read-only",
         [&] {
             // The folder left by the case before has to go first, as no file can be put in its
             // place.
             std::filesystem::remove(path());
             replaceFile(path(), readOnly);
         },
         "attempt to write a readonly database"},
    };
    for (const auto& save : cases) {
        SCOPED_TRACE(save.name);
        shutDown();
        save.spoil();
        EXPECT_THAT([this] { launchBlank(); },
                    ThrowsMessage<FatalError>(StrEq("can't save the game in " + path() + ": " + save.reason)));
    }
    // Only the last case leaves a file to compare, and the refused launch must not have written to
    // it or put a new save there.
    EXPECT_TRUE(readFile(path()) == readOnly);
}

TEST_F(DatabaseTest, WritesThatCantBeStoredAfterTheLaunchSaySo) {
    const int levelId = level(0, 1).id;
    const std::string whole = *readFile(path());
    const std::string readOnly = withReadOnlyHeader(whole);
    // The lock has to outlive the function that takes it, through all the checks of its round, so
    // it is held here until reset() releases it.
    std::optional<ForeignLock> other;
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* reason;
    } cases[] = {
        {"read-only", [&] { replaceFile(path(), readOnly); }, "attempt to write a readonly database"},
        {"locked", [&] { other.emplace(dataDir()); }, "database is locked"},
    };
    for (const auto& save : cases) {
        SCOPED_TRACE(save.name);
        save.spoil();
        // Taken after the spoiling, because the file differs by case: a changed header in the
        // first, the untouched save in the second.
        const std::string spoilt = *readFile(path());
        EXPECT_FALSE(SqliteManager::setSoundMute(1));
        EXPECT_FALSE(SqliteManager::toggleSoundMute());
        EXPECT_FALSE(SqliteManager::setSelectedLocale(2));
        EXPECT_FALSE(SqliteManager::setMadeAReview());
        EXPECT_FALSE(SqliteManager::setRate(1));
        EXPECT_EQ(SqliteManager::update("UPDATE config_mute SET muted = 1"), 0);
        // This call returns nothing, so the log is the only sign that the write was refused.
        SqliteManager::updateSolved(levelId);
        EXPECT_TRUE(hasLogged(std::string("Error in SqliteManager::updateSolved: ") + save.reason));

        // This lock keeps out writers and not readers, so both cases still show every pack and the
        // values from before the refused writes.
        EXPECT_THAT(packs(), SizeIs(26)) << "it is still read";
        EXPECT_EQ(SqliteManager::getSoundMuted(), 0);
        EXPECT_EQ(SqliteManager::getSelectedLocale().code, "en");
        EXPECT_FALSE(SqliteManager::madeAReview());
        EXPECT_EQ(level(0, 1).solved, 0);
        EXPECT_TRUE(readFile(path()) == spoilt);
        // The lock is released before the file is replaced; in the first case there is none, and
        // this does nothing.
        other.reset();
        replaceFile(path(), whole);
    }
    // Writes work again without a new launch, so a failure must not leave the manager refusing
    // them.
    EXPECT_TRUE(SqliteManager::setSoundMute(1));
    EXPECT_TRUE(SqliteManager::setSelectedLocale(2));
    EXPECT_TRUE(SqliteManager::setRate(1));
}

TEST_F(DatabaseTest, ALockedFileRefusesWritesUntilItIsFree) {
    const int levelId = level(0, 1).id;
    {
        const ForeignLock other(dataDir());

        SqliteManager::updateSolved(levelId);
        SqliteManager::persistNextHintWordIndex(levelId, 1);
        // These calls return nothing, and the refused change is not put off until later: the level
        // is still unsolved below and has to be marked again once the lock is gone.
        EXPECT_TRUE(hasLogged("Error in SqliteManager::updateSolved: database is locked"));
        EXPECT_TRUE(hasLogged("Error in SqliteManager::persistNextHintWordIndex(a): database is locked"));
        EXPECT_EQ(level(0, 1).solved, 0);
    }
    SqliteManager::updateSolved(levelId);
    EXPECT_EQ(level(0, 1).solved, 1);
}

TEST_F(DatabaseTest, AReadThatAnotherProgramKeepsOutChangesNothingAndTellsWhy) {
    // The class has to be named, because the local variable hides the method within its own
    // initializer.
    std::vector<MainCategoryItem> packs = DatabaseTest::packs();
    std::vector<SubCategoryItem> levels(1);
    SubCategoryItem item{.id = 7};
    {
        // The exclusive kind keeps out readers too, unlike the lock of the tests above.
        const ForeignLock other(dataDir(), ForeignLock::Kind::Exclusive);
        // The second round checks that a failed read leaves nothing behind that would change how
        // the next one ends.
        for (int tries = 0; tries < 2; ++tries) {
            EXPECT_FALSE(SqliteManager::getMainList(packs));
            EXPECT_FALSE(SqliteManager::getSubList(packId(0), levels));
            EXPECT_FALSE(SqliteManager::getSubCategoryItemByLevel(packId(0), 1, item));
            EXPECT_EQ(SqliteManager::readResult(), SQLITE_BUSY);
        }
        EXPECT_THAT(packs, SizeIs(26));
        EXPECT_THAT(levels, SizeIs(1));
        // The id given at the start is still there, so the failed read didn't reset the item
        // before it found the file locked.
        EXPECT_EQ(item.id, 7);
        EXPECT_THAT(
            [] { SqliteManager::refuseUnread(); },
            ThrowsMessage<FatalError>(StrEq("can't read the game in " + path() + ": another program is using it")));
    }
    EXPECT_TRUE(SqliteManager::getSubList(packId(0), levels));
    EXPECT_THAT(levels, SizeIs(Gt(1u)));
    // The result is that of the latest read, so a success clears the earlier failure and a caller
    // has to ask before reading anything else.
    EXPECT_EQ(SqliteManager::readResult(), SQLITE_OK);
}

TEST_F(DatabaseTest, APackOwesItsBonusFromItsLastLevelOnAndTheLastPackOfALanguageNever) {
    // A failed read becomes a list with -1, so it can't pass for a list in which no pack owes a
    // bonus.
    const auto owing = [] { return SqliteManager::getPacksOwingBonus().value_or(std::vector<int>{-1}); };
    // The last pack of a language is the one with the highest view order among those with its
    // locale. The ids come back as one text joined by commas, which fits straight into the IN list
    // below.
    const std::string lastPacks = sql("SELECT group_concat(id) FROM main_category AS pack WHERE view_order = "
                                      "(SELECT max(view_order) FROM main_category WHERE locale_id = pack.locale_id)");
    const int first = packId(0);
    // In a pack with a single level, the first would also be the last, and solving it would owe
    // the bonus at once.
    ASSERT_GT(packs().at(0).total, 1);
    // This writes straight to the table, so levels can be marked in states that ordinary play
    // would not reach, such as the last one before those in the middle.
    const auto solve = [this](const std::string& levels) { sql("UPDATE sub_category SET solved = 1 WHERE " + levels); };

    solve("level = 1 AND main_cat_id = " + std::to_string(first));
    EXPECT_THAT(owing(), IsEmpty()) << "a pack whose first level alone is solved";
    solve("main_cat_id IN (" + lastPacks + ")");
    EXPECT_THAT(owing(), IsEmpty()) << "the last pack of each language";
    solve("main_cat_id = " + std::to_string(first) + " AND level = " + std::to_string(packs().at(0).total));
    EXPECT_THAT(owing(), ElementsAre(first)) << "its last level, though those before it are not all solved";
}

TEST_F(DatabaseTest, SelectingALevelLoadsItsWordsAfresh) {
    SqliteManager::updateSolved(level(0, 1).id);
    GameData::setSubCategoryItem(level(0, 1));
    EXPECT_TRUE(GameData::solvedSubCategoryBefore);
    // The state is made stale on purpose, with a found word and a moved index, and selecting the
    // next level has to replace both.
    GameData::wordsToFind.at(0).stillToFind = false;
    GameData::currentWordIndex = 1;

    GameData::setSubCategoryItem(level(0, 2));
    EXPECT_FALSE(GameData::solvedSubCategoryBefore);
    EXPECT_EQ(GameData::currentWordIndex, 0);
    EXPECT_EQ(GameData::getSubCategoryItem()->level, 2);
    EXPECT_THAT(GameData::wordsToFind, ElementsAre(AllOf(Field(&Word::word, "FISH"), Field(&Word::stillToFind, true))));
    // The null grid is never used, as the word still to find settles the answer first; with all
    // words found, the call would need a real one.
    EXPECT_FALSE(GameData::isSubCategoryCompletelySolved(nullptr)) << "an unsolved word decides without the grid";
}

TEST(GameDataTest, TheSelectedPackIsNeverOutsideTheList) {
    GameData::mainListData = {{.id = 1, .total = 5, .completed = 4}, {.id = 2, .total = 5, .completed = 5}};
    // Index 7 in a list of two is brought back to the last entry, whose id is 2.
    GameData::setMainListDataIndex(7);
    EXPECT_EQ(GameData::getMainCategoryItem()->id, 2);
    EXPECT_TRUE(GameData::isMainCategoryCompletelySolved());
    // The first pack has 4 of its 5 levels, so the game isn't finished, though the selected pack
    // is.
    EXPECT_FALSE(GameData::isGameCompletelySolved());

    GameData::mainListData.clear();
    // With an empty list, the call still gives an item that can be written to, but a change to it
    // must not show in the next call.
    ++GameData::getMainCategoryItem()->completed;
    EXPECT_EQ(GameData::getMainCategoryItem()->completed, 0);
    EXPECT_TRUE(GameData::isGameCompletelySolved());
}

} // namespace
