#include "core/SqliteManager.h"

#include "core/ConfigManager.h"
#include "core/Notices.h"
#include "core/Query.h"
#include "core/SaveRetry.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include "engine/storage/Disk.h"
#include "engine/storage/DiskSteps.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/system/FatalError.h"
#include "engine/system/Log.h"
#include "engine/system/Owned.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

using namespace engine;

namespace {

/// Room for a line of the log with SQLite's message, which is short.
constexpr std::size_t kLogLineSize = 1024;
/// A wait for another program is taken in slices, so that it ends soon after the program lets go.
constexpr int kWaitSliceMillis = 20;
/// Beside the save, the new one that takes the place of a damaged file. SQLite holds its path, as the save's, to the
/// room that its journal's name leaves, so its name is no longer than the save's.
constexpr const char* kRebuiltName = "anew.db";
/// The name that earlier versions gave it.
constexpr const char* kEarlierRebuiltSuffix = ".rebuilt";
/// In a save made anew, what was kept of the damaged one, until the player has been told.
constexpr const char* kMakeUntold = "CREATE TABLE untold_salvage (kept_as TEXT NOT NULL, levels INTEGER NOT NULL, "
                                    "words INTEGER NOT NULL, hints INTEGER NOT NULL)";
constexpr const char* kNoteUntold = "INSERT INTO untold_salvage VALUES (?, ?, ?, ?)";
/// The first row is the latest rebuild's; any other names a file that an earlier one kept aside.
constexpr const char* kReadUntold = "SELECT kept_as, levels, words, hints FROM untold_salvage ORDER BY rowid";
constexpr const char* kForgetUntold = "DROP TABLE IF EXISTS untold_salvage";
/// The tables that every version of the save has had since the first: a file that lacks one is no save of this game.
constexpr std::array<const char*, 11> kTables{"locale",       "flags",       "display",       "main_category",
                                              "sub_category", "words",       "feedback_text", "labels",
                                              "config_rate",  "config_mute", "config_locale"};

/// Why the game's own script did not run, where the fault is the script's and not the save's: for `init` to tell.
thread_local std::string scriptFault;

/// Whether SQLite's result code blames the statements that it ran, rather than the file that they ran on.
bool isFaultOfStatements(int code) {
    switch (code & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
        return true;
    default:
        return false;
    }
}

/// What the launch on this thread may still wait, in milliseconds; nothing outside a `LaunchWait`.
thread_local int* waitLeft = nullptr;

int waitForOtherProgram(void* /*unused*/, int /*tries*/) {
    if (!waitLeft || *waitLeft <= 0)
        return 0;
    const int slice = std::min(*waitLeft, kWaitSliceMillis);
    sqlite3_sleep(slice);
    *waitLeft -= slice;
    return 1;
}

/// Under a `LaunchWait`, a connection that finds the file held waits while the launch may.
void waitPatiently(sqlite3* database) {
    sqlite3_busy_handler(database, waitForOtherProgram, nullptr);
}

/// The last failure on the connection, in the player's terms where it is for want of room. SQLite calls only a full
/// disk so; a file that may grow no further, or a quota, is a write that failed.
std::string reasonOf(sqlite3* database) {
    switch (sqlite3_extended_errcode(database)) {
    case SQLITE_FULL:
        return "there is no room for it on the disk";
    case SQLITE_IOERR_WRITE:
        return "the disk refuses to write it; is it full?";
    default:
        return sqlite3_errmsg(database);
    }
}

/// Beside the save while a change is under way, and after a kill in the middle of one.
constexpr const char* kJournalSuffix = "-journal";

/// What makes the file at `path` no place for the game to keep its save, or null when it is none or there is none.
/// A file with a second name, a hard link, is one that the game would write into elsewhere, as through a link.
const char* describeOddFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::file_status status = fs::symlink_status(path, failed);
    switch (failed ? fs::file_type::not_found : status.type()) {
    case fs::file_type::not_found:
        return nullptr;
    case fs::file_type::directory:
        return "is a folder";
    case fs::file_type::symlink:
        return "is a link";
    case fs::file_type::fifo:
        return "is a named pipe, not a file";
    case fs::file_type::regular:
        return hasNamesBesideItsCopies(path) ? "is a hard link: the file has another name as well" : nullptr;
    default:
        return "is not a file";
    }
}

/// SQLite takes no link anywhere in the path, which the folder may be.
std::string databasePath() {
    std::error_code failed;
    std::filesystem::path folder = std::filesystem::canonical(files().writablePath(), failed);
    return (failed ? std::filesystem::path(files().writablePath()) : folder) / SqliteManager::kFileName;
}

/// Why nothing can be made of what lies in the save's place, where SQLite would tell no more than that it can't be
/// opened. Empty when it may be a save.
std::string refusalOfPlace() {
    std::error_code ignored;
    return std::filesystem::is_directory(databasePath(), ignored) ? "it is a folder" : "";
}

using Connection = Owned<sqlite3, sqlite3_close>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

/// What lies in the save's place.
enum class Found { Nothing, Sound, Damaged };

struct Inspection {
    Found found = Found::Nothing;
    std::string refusal;
};

Inspection finding(Found found) {
    return {found, {}};
}

Inspection refusing(std::string reason) {
    return {Found::Nothing, std::move(reason)};
}

/// A query that could not be read: a damaged file, or one that the player must let the game have.
Inspection failed(const Query& query) {
    switch (query.errorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return finding(Found::Damaged);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return refusing(SqliteManager::kHeldElsewhere);
    default:
        return refusing(query.error());
    }
}

Inspection inspect() {
    std::set<std::string> tables;
    {
        Query query("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (query.next())
            tables.insert(query.text(0));
        if (query.hasFailed())
            return failed(query);
    }
    if (tables.empty())
        return finding(Found::Nothing); // new, or a first launch that was cut short and rolled back
    if (!std::ranges::all_of(kTables, [&tables](const char* table) { return tables.contains(table); }))
        return finding(Found::Damaged);
    Query check("PRAGMA quick_check");
    const bool passes = check.next() && check.text(0) == "ok" && !check.next();
    if (check.hasFailed())
        return failed(check);
    return finding(passes ? Found::Sound : Found::Damaged);
}

Statement prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    return Statement(statement);
}

bool isHeld(int result) {
    return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
}

/// What a read of the damaged file gave: a row, none (it is not there, or it is on a bad page), or nothing yet, as
/// another program holds the file.
enum class Read { Row, None, Held };

/// One row of the damaged file by its id.
class OldRow {
public:
    OldRow(sqlite3* database, const std::string& sql) : statement_(prepare(database, sql)) {
        if (!statement_)
            held_ = isHeld(sqlite3_errcode(database));
    }

    Read find(int id) {
        if (!statement_)
            return held_ ? Read::Held : Read::None;
        sqlite3_reset(statement_.get());
        sqlite3_bind_int(statement_.get(), 1, id);
        const int result = sqlite3_step(statement_.get());
        return result == SQLITE_ROW ? Read::Row : isHeld(result) ? Read::Held : Read::None;
    }
    int integer(int column) const { return sqlite3_column_int(statement_.get(), column); }
    std::string text(int column) const {
        const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
        return bytes ? reinterpret_cast<const char*>(bytes) : "";
    }

private:
    Statement statement_;
    bool held_ = false;
};

/// Where a file of SQLite describes itself: among others its page size and its number of pages.
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kPageSizeAt = 16; ///< two bytes, high first; 1 stands for `kLargestPage`
constexpr std::size_t kLargestPage = 65536;
constexpr std::size_t kPageCountAt = 28; ///< four bytes, high first
/// A save of this game is a few megabytes. A damaged file larger than this is not copied into memory, and gives up
/// only what SQLite can read of it as it is.
constexpr std::size_t kLargestCopy = 64 << 20;

/// The damaged file, to be read. When not even its header reads, a copy in memory with the header of a new save of
/// the same content in its place, which finds the pages that are still whole.
Connection openDamaged(const std::string& path, const std::string& header) {
    sqlite3* reader = nullptr;
    sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    Connection old(reader);
    waitPatiently(old.get());
    if (sqlite3_exec(old.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_NOTADB ||
        header.size() != kHeaderSize)
        return old;

    std::string bytes = readFile(path, kLargestCopy).value_or("");
    if (bytes.size() <= kHeaderSize)
        return old;
    bytes.replace(0, kHeaderSize, header);
    const auto byte = [&header](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    const std::size_t pageSize = byte(kPageSizeAt) << 8 | byte(kPageSizeAt + 1);
    const std::size_t pages = bytes.size() / (pageSize == 1 ? kLargestPage : pageSize);
    for (std::size_t at = 0; at < 4; ++at)
        bytes[kPageCountAt + at] = static_cast<char>(pages >> (8 * (3 - at)));
    sqlite3_open(":memory:", &reader);
    Connection copy(reader);
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!buffer)
        return old;
    std::memcpy(buffer, bytes.data(), bytes.size());
    sqlite3_deserialize(copy.get(), "main", buffer, bytes.size(), bytes.size(),
                        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    return copy;
}

/// The first integer of a one-row table of the damaged file, when it reads.
Read oldSetting(sqlite3* database, const char* sql, std::optional<int>& value) {
    const Statement statement = prepare(database, sql);
    const int result = statement ? sqlite3_step(statement.get()) : sqlite3_errcode(database);
    if (result != SQLITE_ROW)
        return isHeld(result) ? Read::Held : Read::None;
    value = sqlite3_column_int(statement.get(), 0);
    return Read::Row;
}

/// A table of the player's progress, carried over row by row.
struct Carried {
    const char* table;
    /// The columns that name a row, on which the damaged file must still agree.
    std::vector<const char*> identity;
    /// The columns of progress, each with the most that it may be in the new save, as SQL on its row.
    std::vector<std::pair<const char*, const char*>> progress;
    /// Adds what one row carried over, in the order of `progress`, to the counts.
    void (*count)(const std::vector<int>& values, SqliteManager::Salvage& salvage);
};

const std::vector<Carried>& carriedTables() {
    using Salvage = SqliteManager::Salvage;
    static const std::vector<Carried> tables{
        {"sub_category",
         {"main_cat_id", "level"},
         {{"solved", "1"}, {"hint_index", "(SELECT count(*) FROM words WHERE sub_cat_id = sub_category.id) - 1"}},
         [](const std::vector<int>& values, Salvage& salvage) { salvage.levels += values[0]; }},
        {"words",
         {"sub_cat_id", "word"},
         {{"solved", "1"}, {"hint_count", "length(word)"}, {"loc_hint", "1"}},
         [](const std::vector<int>& values, Salvage& salvage) {
             salvage.words += values[0];
             salvage.hints += values[1] > 0 || values[2] > 0;
         }},
    };
    return tables;
}

/// Copies one table's progress, on the new save's connection, where the row still names the same thing.
Read carryTable(sqlite3* old, const Carried& carried, SqliteManager::Salvage& salvage) {
    std::string identity, progress, limits;
    for (const char* column : carried.identity)
        identity += std::string(", ") + column;
    for (const auto& [column, most] : carried.progress) {
        progress += std::string(", ") + column;
        limits += std::string(", ") + most;
    }
    struct Row {
        int id;
        std::vector<std::string> identity;
        std::vector<int> most;
    };
    std::vector<Row> rows;
    {
        const int named = static_cast<int>(carried.identity.size());
        Query query("SELECT id" + identity + limits + " FROM " + carried.table);
        while (query.next()) {
            Row& row = rows.emplace_back(Row{query.integer(0), {}, {}});
            for (int column = 1; column <= named; ++column)
                row.identity.push_back(query.text(column));
            for (std::size_t column = 0; column < carried.progress.size(); ++column)
                row.most.push_back(std::max(query.integer(1 + named + static_cast<int>(column)), 0));
        }
    }
    OldRow oldRow(old, "SELECT " + (identity + progress).substr(2) + " FROM " + carried.table + " WHERE id = ?");
    for (const Row& row : rows) {
        const Read read = oldRow.find(row.id);
        if (read == Read::Held)
            return read;
        const int named = static_cast<int>(row.identity.size());
        bool same = read == Read::Row;
        for (int column = 0; same && column < named; ++column)
            same = oldRow.text(column) == row.identity[column];
        if (!same)
            continue;
        std::vector<int> values;
        for (std::size_t column = 0; column < row.most.size(); ++column)
            values.push_back(std::clamp(oldRow.integer(named + static_cast<int>(column)), 0, row.most[column]));
        if (std::ranges::none_of(values, [](int value) { return value != 0; }))
            continue;
        std::string sets; // of integers only
        for (std::size_t column = 0; column < values.size(); ++column)
            sets += std::string(column == 0 ? "" : ", ") + carried.progress[column].first + " = " +
                    std::to_string(values[column]);
        if (Query("UPDATE " + std::string(carried.table) + " SET " + sets + " WHERE id = ?", row.id).run())
            carried.count(values, salvage);
    }
    return Read::Row;
}

/// Copies into the new save, on the connection that it holds, the progress and the choices that can be read of the
/// damaged file, row by row, so that a bad page costs only the rows on it. A row counts only where it still names the
/// same level or word. False when another program holds the damaged file past the launch's wait, as what it would
/// give can't be told from what is lost.
bool carryOver(sqlite3* old, SqliteManager::Salvage& salvage) {
    for (const Carried& carried : carriedTables()) {
        if (carryTable(old, carried, salvage) == Read::Held)
            return false;
    }

    const auto isChoice = [](std::optional<int> value) { return value == 0 || value == 1; };
    std::optional<int> rated, muted, locale;
    if (oldSetting(old, "SELECT rated FROM config_rate", rated) == Read::Held ||
        oldSetting(old, "SELECT muted FROM config_mute", muted) == Read::Held ||
        oldSetting(old, "SELECT locale_id FROM config_locale", locale) == Read::Held)
        return false;
    // A damaged save made anew at an earlier launch may not have told of the file that it kept aside.
    if (const Statement untold = prepare(old, kReadUntold)) {
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(untold.get())) == SQLITE_ROW) {
            if (const unsigned char* name = sqlite3_column_text(untold.get(), 0))
                salvage.earlierKeptAs.emplace_back(reinterpret_cast<const char*>(name));
        }
        if (isHeld(result))
            return false;
    }
    if (isChoice(rated))
        (void)SqliteManager::setRate(*rated);
    if (isChoice(muted))
        (void)SqliteManager::setSoundMute(*muted);
    if (locale && Query("SELECT id FROM locale WHERE id = ?", *locale).next())
        (void)SqliteManager::setSelectedLocale(*locale);
    return true;
}

/// Logs the query's failure, if any, by a format that takes SQLite's message.
void logFailure(const Query& query, const char* format) {
    if (query.hasFailed())
        logError(format, query.error());
}

/// Of the latest read that a screen waits for.
std::atomic<int> latestRead = SQLITE_OK;

/// Ends a read that a screen waits for, and tells whether it went through. A failure is logged once for each run of
/// them, as the screen tries the read again about every frame until it works.
bool finishRead(const Query& query, const char* format) {
    const int result = query.hasFailed() ? query.errorCode() : SQLITE_OK;
    if (latestRead.exchange(result) != result)
        logFailure(query, format);
    return result == SQLITE_OK;
}

/// Runs the statement, which writes, and tells whether it went through; so is the player told when it didn't. A
/// failure is logged by `format`, which takes SQLite's message, once in a run of failures.
bool runWrite(Query& query, const char* format = nullptr) {
    const bool stored = query.run();
    SaveRetry::noteDatabaseWrite(stored ? SQLITE_OK : query.errorCode(), query.storesAtOnce());
    if (!stored && format) {
        std::array<char, kLogLineSize> line{};
        std::snprintf(line.data(), line.size(), format, query.error());
        SaveRetry::logDatabaseFailure(line.data());
    }
    return stored;
}

/// Runs one statement that writes, and tells whether it went through.
template <class... Values>
bool write(const std::string& sql, const Values&... values) {
    Query query(sql, values...);
    return runWrite(query);
}

/// Notes in the new save, on the connection that it holds, what the player is to be told of it.
bool noteUntold(const SqliteManager::Salvage& salvage) {
    if (!Query(kMakeUntold).run() ||
        !Query(kNoteUntold, salvage.keptAs.c_str(), salvage.levels, salvage.words, salvage.hints).run())
        return false;
    return std::ranges::all_of(salvage.earlierKeptAs,
                               [](const std::string& name) { return Query(kNoteUntold, name.c_str(), 0, 0, 0).run(); });
}

/// What a save made anew at an earlier launch has still to tell, as a kill came before its notice was shown.
std::optional<SqliteManager::Salvage> untold() {
    Query query(kReadUntold);
    if (!query.next())
        return std::nullopt;
    SqliteManager::Salvage salvage{query.text(0), query.integer(1), query.integer(2), query.integer(3), {}};
    while (query.next())
        salvage.earlierKeptAs.push_back(query.text(0));
    return salvage;
}

bool isPlainIdentifier(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

void SqliteManager::open() {
    if (_held)
        return;
    // Never through a link, which would store the game elsewhere.
    sqlite3_open_v2(databasePath().c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                    nullptr);
    // Safe against a power cut: the journal is on the disk before the file changes, and the file before the journal
    // goes, which is the commit. EXTRA also waits for the folder after that, without which a power cut could bring
    // the journal back and undo the last change. So each change is on the disk when its operation returns. A
    // write-ahead log would cost as much per write, but twice as much per read, as each operation opens and closes
    // the file; and the file stays as earlier versions wrote it.
    sqlite3_exec(_db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    waitPatiently(_db);
}

void SqliteManager::close() {
    if (!_held)
        sqlite3_close(std::exchange(_db, nullptr));
}

std::string SqliteManager::checkPath() {
    const std::string path = databasePath();
    if (const char* oddity = describeOddFile(path))
        return std::string("it ") + oddity;
    // SQLite names its journal by adding to the path, and would follow a link there, or take a pipe for a journal.
    if (const char* oddity = describeOddFile(path + kJournalSuffix))
        return std::string("its journal ") + kFileName + kJournalSuffix + " " + oddity;
    if (path.size() + std::char_traits<char>::length(kJournalSuffix) >
        static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname))
        return "the path is too long";
    return {};
}

SqliteManager::LaunchWait::LaunchWait(int& millisLeft) {
    waitLeft = &millisLeft;
}

SqliteManager::LaunchWait::~LaunchWait() {
    waitLeft = nullptr;
}

std::string SqliteManager::checkWritable() {
    if (std::string refusal = refusalOfPlace(); !refusal.empty())
        return refusal;
    // A writer's lock alone is granted on a file that SQLite may only read. A table made, and never committed,
    // makes the journal and changes the file in memory only: closing the connection rolls it back.
    Query probe("BEGIN IMMEDIATE");
    if (probe.run() && probe.runScript("CREATE TABLE probe_of_writing (x)"))
        return {};
    switch (probe.errorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kHeldElsewhere;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {}; // for `init` to make anew
    default:
        return reasonOf(_db);
    }
}

SqliteManager::Launch SqliteManager::init() {
    const int stored = settings().getInt(kVersionKey);
    logDebug("old db version: %d, new db version: %d", stored, kCurrentVersion);
    Launch launch;
    scriptFault.clear();
    latestRead = SQLITE_OK;
    if (launch.refusal = refusalOfPlace(); !launch.refusal.empty())
        return launch;
    // An empty file holds nothing to keep aside: it is what opening a save that is gone leaves, or what is left of
    // one emptied.
    std::error_code unknown;
    const bool empty =
        !std::filesystem::exists(databasePath(), unknown) || std::filesystem::file_size(databasePath(), unknown) == 0;
    Inspection inspection = inspect();
    if (!inspection.refusal.empty()) {
        launch.refusal = inspection.refusal;
        return launch;
    }
    // The version is stored once the save has been made whole: a file without tables after that has lost what the
    // player did, and is no first launch that was cut short.
    if (inspection.found == Found::Nothing && stored > 0)
        inspection.found = Found::Damaged;
    if (inspection.found == Found::Damaged) {
        launch.refusal = rebuild(launch.salvage.emplace(), empty && !unknown);
        if (!launch.refusal.empty()) {
            launch.salvage.reset();
            launch.brokenScript = std::exchange(scriptFault, {});
            return launch;
        }
    } else {
        if (const int from = inspection.found == Found::Nothing ? 0 : std::max(stored, 0); from < kCurrentVersion) {
            launch.refusal = runScripts(from);
            if (!launch.refusal.empty()) {
                launch.brokenScript = std::exchange(scriptFault, {});
                return launch;
            }
        }
        // A save made anew by an earlier version may still owe its notice.
        if (inspection.found == Found::Sound)
            launch.salvage = untold();
    }
    if (stored != kCurrentVersion)
        settings().setInt(kVersionKey, kCurrentVersion);
    launch.refusal = checkWritable();
    return launch;
}

void SqliteManager::report(const Launch& launch) {
    if (!launch.brokenScript.empty())
        throw FatalError(launch.brokenScript); // no fault of the save, which the player would look for in vain
    if (!launch.refusal.empty())
        throw FatalError("can't save the game in " + databasePath() + ": " + launch.refusal);
    if (!launch.salvage)
        return;
    const Salvage& salvage = *launch.salvage;
    // The save stops owing its notices once the last of them has been shown.
    const std::function<void()> forget = [] { (void)Query(kForgetUntold).run(); };
    const bool keptNone = salvage.keptAs.empty() && salvage.earlierKeptAs.empty(); // the save was gone or empty
    if (salvage.levels + salvage.words + salvage.hints > 0)
        Notices::post(Text::kSaveMadeAnewKeeping,
                      {std::to_string(salvage.levels), std::to_string(salvage.words), std::to_string(salvage.hints)});
    else
        Notices::post(Text::kSaveMadeAnew, {}, keptNone ? forget : std::function<void()>{});
    if (!salvage.keptAs.empty())
        Notices::post(Text::kDamagedSaveKeptAs, {salvage.keptAs},
                      salvage.earlierKeptAs.empty() ? forget : std::function<void()>{});
    for (std::size_t at = 0; at < salvage.earlierKeptAs.size(); ++at)
        Notices::post(Text::kDamagedSaveKeptAs, {salvage.earlierKeptAs[at]},
                      at + 1 == salvage.earlierKeptAs.size() ? forget : std::function<void()>{});
}

bool SqliteManager::passesCheck() {
    return inspect().found == Found::Sound;
}

std::string SqliteManager::runScripts(int from) {
    for (int version = from + 1; version <= kCurrentVersion; ++version) {
        if (std::string reason; !executeSqlScriptFromFile("db/db_v_" + std::to_string(version) + ".sql", &reason))
            return reason;
    }
    return {};
}

std::string SqliteManager::rebuild(Salvage& salvage, bool empty) {
    namespace fs = std::filesystem;
    const std::string save = databasePath();
    const std::string rebuilt = (fs::path(save).parent_path() / kRebuiltName).string();
    std::error_code ignored;
    for (const std::string& left : {rebuilt, save + kEarlierRebuiltSuffix}) {
        for (const char* beside : {"", "-journal"})
            fs::remove(left + beside, ignored); // what a kill left of an earlier try
    }

    std::string reason;
    {
        sqlite3_open(rebuilt.c_str(), &_db);
        sqlite3_exec(_db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
        _held = true;
        reason = runScripts(0);
        if (reason.empty()) {
            const Connection old = openDamaged(save, readFile(rebuilt).value_or("").substr(0, kHeaderSize));
            sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr);
            // The damaged file stays in its place until the new one takes it, in one step, so that a kill before
            // that leaves it to be found again.
            std::optional<std::string> aside;
            if (!carryOver(old.get(), salvage)) {
                reason = kHeldElsewhere;
            } else if (aside = empty ? std::optional<std::string>("") : keepAside(save); !aside) {
                reason = std::string("it can't be read, nor kept aside: ") + std::strerror(errno);
            } else {
                salvage.keptAs = aside->empty() ? "" : fs::path(*aside).filename().string();
                std::erase(salvage.earlierKeptAs, salvage.keptAs); // told of once
                if (!noteUntold(salvage) || sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                    reason = reasonOf(_db);
            }
        }
        _held = false;
        close();
    }
    if (!reason.empty()) {
        fs::remove(rebuilt, ignored);
        return reason;
    }

    const std::string aside = (fs::path(save).parent_path() / salvage.keptAs).string();
    if (!empty && fs::exists(save + "-journal", ignored))
        diskSteps().rename(save + "-journal", aside + "-journal"); // it belongs to the damaged file
    if (diskSteps().rename(rebuilt, save) != 0 || !syncToDisk(fs::path(save).parent_path().string()))
        return std::strerror(errno);
    if (empty)
        logError("%s is gone or empty, though the game had made it whole; the game has made it anew", save.c_str());
    else
        logError("%s can't be read and is kept as %s; the game has made it anew", save.c_str(), aside.c_str());
    return {};
}

bool SqliteManager::executeSqlScriptFromFile(const std::string& path, std::string* reason) {
    const auto fail = [&path, reason](const std::string& why) {
        logError("Error writing sql file %s :%s", path.c_str(), why.c_str());
        if (reason)
            *reason = why;
        return false;
    };
    const auto failOfScript = [&](const std::string& reason) {
        scriptFault = "the database script " + path + " in the game's resources does not run: " + reason;
        return fail(reason);
    };
    std::string script = files().read(path).value_or("");
    if (StringUtil::trim(script).empty())
        return failOfScript("the script is missing or empty");

    Query transaction("BEGIN"); // closing the connection rolls back what was not committed
    if (!transaction.run())
        return fail(reasonOf(_db));
    if (!transaction.runScript(script))
        return isFaultOfStatements(sqlite3_extended_errcode(_db)) ? failOfScript(reasonOf(_db)) : fail(reasonOf(_db));
    if (!transaction.runScript("COMMIT"))
        return fail(reasonOf(_db));
    logDebug("sql file %s written successfully", path.c_str());
    return true;
}

bool SqliteManager::getMainList(std::vector<MainCategoryItem>& list) {
    std::vector<MainCategoryItem> packs;
    Query query("SELECT main_category.id, label, grid_size, view_order, "
                "(SELECT count(*) FROM sub_category WHERE main_cat_id = main_category.id AND solved = 1) as completed, "
                "(SELECT count(*) FROM sub_category WHERE main_cat_id = main_category.id) as total, "
                "(SELECT flags.icon FROM flags WHERE flags.id = main_category.icon) as flag, "
                "(SELECT flags.color FROM flags WHERE flags.id = main_category.icon) as color "
                "FROM main_category WHERE locale_id = ? ORDER BY view_order ASC",
                ConfigManager::locale.id);
    while (query.next())
        packs.push_back({.id = query.integer(0),
                         .label = query.text(1),
                         .flag = query.text(6),
                         .gridSize = query.integer(2),
                         .viewOrder = query.integer(3),
                         .total = query.integer(5),
                         .completed = query.integer(4),
                         .color = query.text(7)});
    if (!finishRead(query, "Error in SqliteManager::getMainList:%s"))
        return false;
    // In the same storage, which holders of a pack may still point into.
    list.assign(std::make_move_iterator(packs.begin()), std::make_move_iterator(packs.end()));
    return true;
}

bool SqliteManager::getSubList(int mainCatId, std::vector<SubCategoryItem>& list) {
    std::vector<SubCategoryItem> levels;
    Query query("SELECT solved, grid_text FROM sub_category WHERE main_cat_id = ? ORDER BY level ASC", mainCatId);
    while (query.next())
        levels.push_back({.solved = query.integer(0), .gridText = query.text(1)});
    if (!finishRead(query, "Error in SqliteManager::getSubList:%s"))
        return false;
    list.insert(list.end(), std::make_move_iterator(levels.begin()), std::make_move_iterator(levels.end()));
    return true;
}

bool SqliteManager::getSubCategoryItemByLevel(int mainCatId, int level, SubCategoryItem& item) {
    Query query("SELECT sub_category.id, level, solved, grid_text, hint_index, rows FROM sub_category "
                "LEFT JOIN display ON sub_category.display_id = display.id WHERE level = ? AND main_cat_id = ?",
                level, mainCatId);
    if (query.next())
        item = {.id = query.integer(0),
                .level = query.integer(1),
                .solved = query.integer(2),
                .gridText = query.text(3),
                .nextHintWordIndex = query.integer(4),
                .rows = query.text(5)};
    return finishRead(query, "Error in SqliteManager::getSubCategoryItemByLevel: %s\n");
}

std::vector<Word> SqliteManager::getWordsOfSubCategory(int subCatId) {
    Query query("SELECT words.id, word, category, hint_count, loc_hint, solved FROM words "
                "WHERE sub_cat_id = ? ORDER BY word_order",
                subCatId);
    std::vector<Word> words;
    while (query.next())
        words.push_back({.id = query.integer(0),
                         .word = query.text(1),
                         .category = query.text(2),
                         .solved = query.integer(5),
                         .hintCount = query.integer(3),
                         .locHint = query.integer(4) != 0});
    if (!finishRead(query, "Error in SqliteManager::getWordsOfSubCategory:%s"))
        words.clear();
    return words;
}

int SqliteManager::readResult() {
    return latestRead;
}

void SqliteManager::refuseUnread() {
    const int code = latestRead & 0xff;
    const bool held = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    throw FatalError("can't read the game in " + databasePath() + ": " +
                     (held ? kHeldElsewhere : sqlite3_errstr(code)));
}

std::string SqliteManager::getIconPath(int mainCatId) {
    Query query("SELECT icon FROM flags WHERE id = (SELECT icon FROM main_category WHERE id = ?)", mainCatId);
    return query.next() ? query.text(0) : "";
}

int SqliteManager::getFinalMainId(int localeId) {
    Query query("SELECT MAX(id) FROM main_category WHERE locale_id = ?", localeId);
    return query.next() ? query.integer(0) : -1;
}

bool SqliteManager::persistHintCountForWord(int wordId, int hintCount, bool locHint) {
    Query query("UPDATE words SET hint_count = ?, loc_hint = ? WHERE id = ?", hintCount, locHint, wordId);
    return runWrite(query, query.isPrepared() ? "Error in SqliteManager::persistHintCountForWord(a): %s\n"
                                              : "Error in SqliteManager::persistHintCountForWord(b): %s\n");
}

bool SqliteManager::persistNextHintWordIndex(int subCatId, unsigned index) {
    Query query("UPDATE sub_category SET hint_index = ? WHERE id = ?", index, subCatId);
    return runWrite(query, query.isPrepared() ? "Error in SqliteManager::persistNextHintWordIndex(a): %s"
                                              : "Error in SqliteManager::persistNextHintWordIndex(b): %s");
}

bool SqliteManager::updateSolved(int subCatId) {
    Query query("UPDATE sub_category SET solved = 1 WHERE id = ?", subCatId);
    return runWrite(query, query.isPrepared() ? "Error in SqliteManager::updateSolved: %s\n" : nullptr);
}

bool SqliteManager::setWordSolved(int wordId) {
    Query query("UPDATE words SET solved = 1 WHERE id = ?", wordId);
    return runWrite(query, query.isPrepared() ? "Error in SqliteManager::setWordSolved: %s\n" : nullptr);
}

std::optional<std::vector<int>> SqliteManager::getPacksOwingBonus() {
    Query query(
        "SELECT id FROM main_category WHERE view_order < "
        "(SELECT max(view_order) FROM main_category AS later WHERE later.locale_id = main_category.locale_id) "
        "AND (SELECT solved FROM sub_category WHERE main_cat_id = main_category.id ORDER BY level DESC LIMIT 1)");
    std::vector<int> packs;
    while (query.next())
        packs.push_back(query.integer(0));
    logFailure(query, "Error in SqliteManager::getPacksOwingBonus: %s");
    return query.hasFailed() ? std::nullopt : std::optional(packs);
}

std::vector<Locale> SqliteManager::getFlags(int exceptLocaleId) {
    Query query("SELECT id, flag FROM locale WHERE id <> ? ORDER BY id DESC", exceptLocaleId);
    std::vector<Locale> locales;
    while (query.next())
        locales.push_back({.id = query.integer(0), .flag = query.text(1)});
    return locales;
}

Locale SqliteManager::getLocaleByCode(const char* code) {
    Query query("SELECT id, code, flag FROM locale WHERE code = ?", code);
    return query.next() ? Locale{query.integer(0), query.text(1), query.text(2)} : Locale{};
}

Locale SqliteManager::getSelectedLocale() {
    Query query("SELECT config_locale.locale_id, locale.code, locale.flag, locale.logo "
                "FROM config_locale LEFT JOIN locale ON config_locale.locale_id = locale.id");
    return query.next() ? Locale{query.integer(0), query.text(1), query.text(2), query.text(3)} : Locale{};
}

bool SqliteManager::setSelectedLocale(int localeId) {
    return write("UPDATE config_locale SET locale_id = ?", localeId);
}

std::string SqliteManager::getLogoPathForPreload() {
    return getSelectedLocale().logo;
}

void SqliteManager::fetchLanguage(const Locale& locale, std::map<int, std::string>& labels,
                                  std::vector<std::string>& feedback) {
    // A column's name can't be bound. In brackets it is a column or an error, never a keyword, a number or a text.
    if (isPlainIdentifier(locale.code)) {
        Query texts("SELECT id, [" + locale.code + "] FROM labels");
        while (texts.next())
            labels[texts.integer(0)] = texts.text(1);
    }
    feedback.clear();
    Query praise("SELECT feedback FROM feedback_text WHERE locale_id = ?", locale.id);
    while (praise.next())
        feedback.push_back(praise.text(0));
}

bool SqliteManager::madeAReview() {
    Query query("SELECT rated FROM config_rate");
    return query.next() && query.integer(0) != 0;
}

bool SqliteManager::setMadeAReview() {
    return setRate(1);
}

bool SqliteManager::setRate(int rated) {
    return write("UPDATE config_rate SET rated = ?", rated);
}

int SqliteManager::getSoundMuted() {
    Query query("SELECT muted FROM config_mute");
    return query.next() ? query.integer(0) : 0;
}

bool SqliteManager::setSoundMute(int muted) {
    return write("UPDATE config_mute SET muted = ?", muted);
}

bool SqliteManager::toggleSoundMute() {
    return write("UPDATE config_mute SET muted = (1 - muted)");
}

int SqliteManager::update(const char* sql) {
    Query query(sql);
    return query.run() ? query.changedRows() : 0;
}
