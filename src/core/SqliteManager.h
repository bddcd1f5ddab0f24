#pragma once

#include "core/Records.h"

#include <map>
#include <optional>

struct sqlite3;

/// The word database: the puzzles and texts, and the player's progress and choices. Each operation opens the file and
/// closes it again, and no two may overlap. One that fails returns an empty or zero result and never throws.
class SqliteManager {
public:
    static constexpr const char* kFileName = "words.db";
    /// A setting: the version of the database, 0 until it has been made.
    static constexpr const char* kVersionKey = "DATABASE_VERSION";
    /// The version that the scripts db/db_v_1.sql up to db/db_v_<this>.sql bring a save to. A save of an earlier
    /// version runs those after its own, in order, which lay its texts anew.
    static constexpr int kCurrentVersion = 2;

    /// What was kept of a save that could not be read, when the launch made it anew from the game's content.
    struct Salvage {
        std::string
            keptAs;     ///< the name under which the damaged file is kept beside the save; empty when nothing was kept
        int levels = 0; ///< solved levels carried over
        int words = 0;  ///< found words carried over
        int hints = 0;  ///< words whose hints were carried over
        /// Files that earlier rebuilds kept aside, whose notice the damaged save still owed.
        std::vector<std::string> earlierKeptAs;
    };
    /// What the launch made of the save.
    struct Launch {
        /// Why the game can't be saved, which the player must mend: empty when it can.
        std::string refusal;
        /// The whole line, when the refusal is for a script of the game's own that does not run.
        std::string brokenScript;
        std::optional<Salvage> salvage;
    };

    /// While one lives, each opening of the database on this thread waits a moment for another program to let go of
    /// it. For the launch's steps, which run in the background: the game's thread must never wait.
    class LaunchWait {
    public:
        /// How long a launch may wait in all, over every step, in milliseconds.
        static constexpr int kMillis = 2000;
        /// `millisLeft` is what the launch may still wait; the steps share it, and each wait takes from it.
        explicit LaunchWait(int& millisLeft);
        ~LaunchWait();
        LaunchWait(const LaunchWait&) = delete;
        LaunchWait& operator=(const LaunchWait&) = delete;
    };

    /// The reason that a launch gives when another program holds the save past its wait.
    static constexpr const char* kHeldElsewhere = "another program is using it";
    /// Opens the database, making the file if there is none, and begins a change that it takes back. Returns the reason
    /// when the file can't be made or written, and nothing when it can or when it is damaged (which `init` mends).
    /// Waits for another program only under a `LaunchWait`.
    static std::string checkWritable();
    /// Why the file can't be opened, where SQLite would give no reason or a misleading one: that it or its journal is
    /// a link, which is never followed, a hard link, a pipe or no file at all, or that its path is too long. Empty when
    /// none is so.
    static std::string checkPath();
    /// Creates or upgrades the database, or makes it anew from the game's content when it can't be read or fails its
    /// check, and carries over what can still be read of the damaged file, which is kept aside. A file that a first
    /// launch left without tables is simply made again; one that had been made whole counts as damaged. Checks at the
    /// end that the save can be written. The salvage is also that of an earlier launch whose player was not told.
    static Launch init();
    /// On the game's thread, once `init` has returned: throws `FatalError` for a refusal, and tells the player what
    /// was kept of a damaged save. The new save holds that until the notice has been shown.
    static void report(const Launch& launch);
    /// Whether the file reads whole, as far as a quick check of every page can tell.
    static bool passesCheck();
    /// Runs a script of the resources in one transaction. A missing or empty one fails; `reason`, if given, then
    /// says why.
    static bool executeSqlScriptFromFile(const std::string& path, std::string* reason = nullptr);

    // The reads that screens wait for. Each is false, and changes nothing, when the file could not be read; then
    // `readResult` says why.
    /// Replaces `list` with the packs of `ConfigManager::locale`, in view order.
    static bool getMainList(std::vector<MainCategoryItem>& list);
    /// Appends the pack's levels, with only `solved` and `gridText` filled in.
    static bool getSubList(int mainCatId, std::vector<SubCategoryItem>& list);
    /// Leaves `item` alone when there is no such level.
    static bool getSubCategoryItemByLevel(int mainCatId, int level, SubCategoryItem& item);
    /// None when they could not be read.
    static std::vector<Word> getWordsOfSubCategory(int subCatId);
    /// SQLite's result code of the latest of those reads: `SQLITE_OK` when it went through.
    static int readResult();
    /// On the game's thread, for a read of the launch that failed after its wait: throws `FatalError` with the reason.
    [[noreturn]] static void refuseUnread();
    static std::string getIconPath(int mainCatId);
    /// The highest id of the language's packs: 0 when it has none, -1 on failure.
    static int getFinalMainId(int localeId);

    /// These writes tell whether they were stored. In a `SqliteTransaction` that is once it has been committed.
    static bool persistHintCountForWord(int wordId, int hintCount, bool locHint);
    static bool persistNextHintWordIndex(int subCatId, unsigned index);
    static bool updateSolved(int subCatId);
    static bool setWordSolved(int wordId);
    /// The packs whose last level is solved, but the last pack of each language: those that have earned a bonus.
    /// None when they can't be read.
    static std::optional<std::vector<int>> getPacksOwingBonus();

    /// The id and flag of every other language, the highest id first.
    static std::vector<Locale> getFlags(int exceptLocaleId);
    /// Without the logo.
    static Locale getLocaleByCode(const char* code);
    static Locale getSelectedLocale();
    /// False when it could not be stored.
    [[nodiscard]] static bool setSelectedLocale(int localeId);
    static std::string getLogoPathForPreload();
    /// Writes the language's texts over those in `labels`, and replaces `feedback`.
    static void fetchLanguage(const Locale& locale, std::map<int, std::string>& labels,
                              std::vector<std::string>& feedback);

    static bool madeAReview();
    // Each false when it could not be stored.
    [[nodiscard]] static bool setMadeAReview();
    [[nodiscard]] static bool setRate(int rated);

    static int getSoundMuted();
    [[nodiscard]] static bool setSoundMute(int muted);
    [[nodiscard]] static bool toggleSoundMute();

    /// Runs one statement and returns the number of rows that it changed.
    static int update(const char* sql);

private:
    friend class Query;
    friend class SqliteTransaction;

    /// Runs the scripts after version `from` in their order, up to one that fails, whose reason it returns.
    static std::string runScripts(int from);
    /// Makes the new save beside the damaged one, carries over what it can and puts it in its place.
    /// Makes the save anew, with what can be read of the damaged one, which is kept aside. An `empty` save, one that is
    /// gone or has no byte left, holds nothing to read or keep.
    static std::string rebuild(Salvage& salvage, bool empty);

    static void open();
    static void close();

    static inline sqlite3* _db = nullptr;
    /// While a transaction holds the connection, the operations don't open or close it.
    static inline bool _held = false;
};
