#include "core/SqliteManager.h"

#include "core/ConfigManager.h"
#include "core/Query.h"
#include "core/SaveRetry.h"
#include "core/StringUtil.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/system/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

constexpr int kCurrentVersion = 1;

/// SQLite takes no link anywhere in the path, which the folder may be.
std::string databasePath() {
    std::error_code failed;
    std::filesystem::path folder = std::filesystem::canonical(files().writablePath(), failed);
    return (failed ? std::filesystem::path(files().writablePath()) : folder) / SqliteManager::kFileName;
}

/// Logs the query's failure, if any, by a format that takes SQLite's message.
void logFailure(const Query& query, const char* format) {
    if (query.hasFailed())
        logError(format, query.error());
}

/// False for a file that can't be read, which must be left as it is.
bool hasNoTables() {
    Query query("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    return query.next() && query.integer(0) == 0;
}

/// Runs the statement, which writes, and tells whether it went through; so is the player told when it didn't.
bool runWrite(Query& query) {
    const bool stored = query.run();
    SaveRetry::noteDatabaseWrite(stored ? SQLITE_OK : query.errorCode());
    return stored;
}

/// Runs one statement that writes, and tells whether it went through.
template <class... Values>
bool write(const std::string& sql, const Values&... values) {
    Query query(sql, values...);
    return runWrite(query);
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
}

void SqliteManager::close() {
    if (!_held)
        sqlite3_close(std::exchange(_db, nullptr));
}

std::string SqliteManager::checkPath() {
    const std::string path = databasePath();
    if (std::error_code ignored; std::filesystem::is_symlink(path, ignored))
        return "it is a link";
    // SQLite names its journal by adding to the path.
    constexpr std::size_t kJournalSuffix = std::char_traits<char>::length("-journal");
    if (path.size() + kJournalSuffix > static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname))
        return "the path is too long";
    return {};
}

std::string SqliteManager::checkWritable() {
    std::error_code ignored;
    if (std::filesystem::is_directory(databasePath(), ignored))
        return "it is a folder";
    // A writer's lock alone is granted on a file that SQLite may only read. A table made, and never committed,
    // makes the journal and changes the file in memory only: closing the connection rolls it back.
    Query probe("BEGIN IMMEDIATE");
    if (probe.run() && probe.runScript("CREATE TABLE probe_of_writing (x)"))
        return {};
    switch (probe.errorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {};
    default:
        return probe.error();
    }
}

void SqliteManager::init() {
    const int stored = settings().getInt(kVersionKey);
    logDebug("old db version: %d, new db version: %d", stored, kCurrentVersion);
    for (int version = hasNoTables() ? 0 : std::max(stored, 0); version < kCurrentVersion;) {
        ++version;
        if (!executeSqlScriptFromFile("db/db_v_" + std::to_string(version) + ".sql"))
            return;
        settings().setInt(kVersionKey, version);
    }
}

bool SqliteManager::executeSqlScriptFromFile(const std::string& path) {
    const auto fail = [&path](const char* reason) {
        logError("Error writing sql file %s :%s", path.c_str(), reason);
        return false;
    };
    std::string script = files().read(path).value_or("");
    if (StringUtil::trim(script).empty())
        return fail("the script is missing or empty");

    Query transaction("BEGIN"); // closing the connection rolls back what was not committed
    if (!transaction.run() || !transaction.runScript(script) || !transaction.runScript("COMMIT"))
        return fail(transaction.error());
    logDebug("sql file %s written successfully", path.c_str());
    return true;
}

void SqliteManager::getMainList(std::vector<MainCategoryItem>& list) {
    list.clear();
    Query query("SELECT main_category.id, label, grid_size, view_order, "
                "(SELECT count(*) FROM sub_category WHERE main_cat_id = main_category.id AND solved = 1) as completed, "
                "(SELECT count(*) FROM sub_category WHERE main_cat_id = main_category.id) as total, "
                "(SELECT flags.icon FROM flags WHERE flags.id = main_category.icon) as flag, "
                "(SELECT flags.color FROM flags WHERE flags.id = main_category.icon) as color "
                "FROM main_category WHERE locale_id = ? ORDER BY view_order ASC",
                ConfigManager::locale.id);
    while (query.next())
        list.push_back({.id = query.integer(0),
                        .label = query.text(1),
                        .flag = query.text(6),
                        .gridSize = query.integer(2),
                        .viewOrder = query.integer(3),
                        .total = query.integer(5),
                        .completed = query.integer(4),
                        .color = query.text(7)});
    logFailure(query, "Error in SqliteManager::getMainList:%s");
}

void SqliteManager::getSubList(int mainCatId, std::vector<SubCategoryItem>& list) {
    Query query("SELECT solved, grid_text FROM sub_category WHERE main_cat_id = ? ORDER BY level ASC", mainCatId);
    while (query.next())
        list.push_back({.solved = query.integer(0), .gridText = query.text(1)});
    logFailure(query, "Error in SqliteManager::getSubList:%s");
}

void SqliteManager::getSubCategoryItemByLevel(int mainCatId, int level, SubCategoryItem& item) {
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
    logFailure(query, "Error in SqliteManager::getSubCategoryItemByLevel: %s\n");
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
    logFailure(query, "Error in SqliteManager::getWordsOfSubCategory:%s");
    return words;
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
    const bool stored = runWrite(query);
    logFailure(query, query.isPrepared() ? "Error in SqliteManager::persistHintCountForWord(a): %s\n"
                                         : "Error in SqliteManager::persistHintCountForWord(b): %s\n");
    return stored;
}

bool SqliteManager::persistNextHintWordIndex(int subCatId, unsigned index) {
    Query query("UPDATE sub_category SET hint_index = ? WHERE id = ?", index, subCatId);
    const bool stored = runWrite(query);
    logFailure(query, query.isPrepared() ? "Error in SqliteManager::persistNextHintWordIndex(a): %s"
                                         : "Error in SqliteManager::persistNextHintWordIndex(b): %s");
    return stored;
}

bool SqliteManager::updateSolved(int subCatId) {
    Query query("UPDATE sub_category SET solved = 1 WHERE id = ?", subCatId);
    const bool stored = runWrite(query);
    if (!stored && query.isPrepared())
        logFailure(query, "Error in SqliteManager::updateSolved: %s\n");
    return stored;
}

bool SqliteManager::setWordSolved(int wordId) {
    Query query("UPDATE words SET solved = 1 WHERE id = ?", wordId);
    const bool stored = runWrite(query);
    if (!stored && query.isPrepared())
        logFailure(query, "Error in SqliteManager::setWordSolved: %s\n");
    return stored;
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
