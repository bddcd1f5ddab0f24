#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

/// What becomes of a save that fails while the game runs. The player is told why, by a notice, once for each run of
/// failures. A change of the word database that could not be stored is kept here and tried again, in its order, until
/// it is: at the next change, on a timer, when the game goes to the background and when it closes. The settings keep
/// their own changes in memory, and this tries their save again with the rest. On the game's thread, but for
/// `noteDatabaseWrite`.
class SaveRetry {
public:
    /// Another program that holds the database for less than this is no failure to tell of while a change that it
    /// refused is owed: that is tried again on later frames.
    static constexpr float kPatience = 1;

    /// Stores a change with `write`, which answers whether it is on the disk, after those still owed. One that fails
    /// is kept. True when it and every change before it are stored.
    static bool store(std::function<bool()> write);
    /// Tries the owed changes again, and the settings' save. True when nothing is owed any more.
    static bool retry();
    /// A change of the word database is owed.
    static bool owes() { return !owed.empty(); }
    /// Run by each try that leaves the settings whole on the disk, for what waits on that above this layer: the
    /// screens have the Java side told here of the purchases whose coins are stored. So the game's hooks for the
    /// background and the close, whose last tries may be the first to store them, tell it too.
    static inline std::function<void()> afterSettingsStored;
    /// The database's latest write failed because another program holds it, which may be for a moment only.
    static bool isHeldByAnother();
    /// Held while a write that is not kept here is tried again on later frames, so that its failure waits for
    /// `kPatience` too. Copies share one hold, which ends when the last of them goes, however the tries end.
    class Tries {
    public:
        Tries();

    private:
        struct Hold;
        std::shared_ptr<Hold> hold_;
    };

    /// Posts the notices of the saves that have failed since the last call. `seconds` have passed since then.
    static void tellFailures(float seconds);
    /// Posts the notice of the database's last failure at once, without patience: for a step that the player took
    /// and that the game refuses because it could not be stored.
    static void tellDatabaseFailure();

    /// For every write of the word database: SQLite's result code, `SQLITE_OK` when it went through. `stored` when
    /// that put a change on the disk, as a commit or a write outside a transaction does, which ends a run of
    /// failures; the log then says so in a line of its own. Safe from any thread.
    static void noteDatabaseWrite(int code, bool stored = true);
    /// Logs the line of a write's failure, though only once in a run of failures: a save that waits is tried again
    /// every frame or so. Safe from any thread.
    static void logDatabaseFailure(const std::string& line);

    static void forgetLastRun();

    /// The notice for a failure of the word database's, by SQLite's result code, and of the settings', by `errno`.
    static int labelForDatabase(int code);
    static int labelForFile(int error);

private:
    static inline std::deque<std::function<bool()>> owed;
    static inline int tries = 0;
    /// Of the database's latest write.
    static inline std::atomic<int> latest = 0;
    /// The latest failure not yet told, but for a busy database, which waits for `kPatience`.
    static inline std::atomic<int> untold = 0;
    static inline float busySeconds = 0;
    /// The notices of the runs of failures that go on, 0 for none.
    static inline int toldDatabase = 0;
    static inline int toldSettings = 0;
    /// Of the run of the database's failures that goes on, for the log: how many writes failed, and the lines logged.
    static inline std::mutex logMutex;
    static inline int failedWrites = 0;
    static inline std::set<std::string> logged;
    /// The settings' save fails, as the log has said.
    static inline bool settingsFailing = false;
};
