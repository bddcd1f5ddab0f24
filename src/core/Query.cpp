/*
 * Wraps one SQLite statement together with the opening and closing of its connection. A failure is
 * remembered in `failed_`, after which next and runScript do nothing more.
 */
#include "core/Query.h"

#include "core/SqliteManager.h"

#include <sqlite3.h>

Query::~Query() {
    // The statement goes before the connection that it belongs to. Finalizing null does nothing.
    sqlite3_finalize(statement_);
    SqliteManager::close();
}

void Query::prepare(const std::string& sql) {
    SqliteManager::open();
    sqlite3_prepare_v2(SqliteManager::_db, sql.c_str(), -1, &statement_, nullptr);
    failed_ = !isPrepared();
}

void Query::bind(long long value) {
    // SQLite numbers parameters from 1, hence the increment before use.
    if (isPrepared())
        sqlite3_bind_int64(statement_, ++boundValues_, value);
}

void Query::bind(const char* value) {
    if (isPrepared())
        sqlite3_bind_text(statement_, ++boundValues_, value, -1, SQLITE_TRANSIENT);
}

bool Query::next() {
    if (failed_)
        return false;
    const int result = sqlite3_step(statement_);
    failed_ = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

int Query::integer(int column) const {
    return sqlite3_column_int(statement_, column);
}

std::string Query::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_, column);
    return bytes ? reinterpret_cast<const char*>(bytes) : "";
}

bool Query::run() {
    // next returns false at the end and on failure alike, so `failed_` decides. A statement that
    // yields a row doesn't count as completed.
    return !next() && !failed_;
}

bool Query::runScript(const std::string& script) {
    failed_ = failed_ || sqlite3_exec(SqliteManager::_db, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK;
    return !failed_;
}

int Query::changedRows() const {
    return sqlite3_changes(SqliteManager::_db);
}

bool Query::storesAtOnce() const {
    return sqlite3_get_autocommit(SqliteManager::_db) != 0;
}

const char* Query::error() const {
    return sqlite3_errmsg(SqliteManager::_db);
}

int Query::errorCode() const {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes SQLITE_BUSY, 5.
    return sqlite3_errcode(SqliteManager::_db) & 0xff;
}
