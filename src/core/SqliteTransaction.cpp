#include "core/SqliteTransaction.h"

#include "core/SaveRetry.h"
#include "core/SqliteManager.h"

#include <sqlite3.h>

#include <string>

namespace {

/// A step of a change of the player's progress, whose failure the player is told of. Only the commit stores it.
bool execute(sqlite3* database, const char* statement, bool stores) {
    const int result = sqlite3_exec(database, statement, nullptr, nullptr, nullptr);
    SaveRetry::noteDatabaseWrite(result, stores);
    if (result != SQLITE_OK)
        SaveRetry::logDatabaseFailure(std::string("Error in SqliteTransaction (") + statement +
                                      "): " + sqlite3_errmsg(database));
    return result == SQLITE_OK;
}

} // namespace

SqliteTransaction::SqliteTransaction() {
    SqliteManager::open();
    SqliteManager::_held = true;
    begun_ = execute(SqliteManager::_db, "BEGIN", false);
}

SqliteTransaction::~SqliteTransaction() {
    // A failed write may have ended the transaction already, which SQLite does on a full disk or an I/O error.
    if (begun_ && !committed_ && !sqlite3_get_autocommit(SqliteManager::_db))
        sqlite3_exec(SqliteManager::_db, "ROLLBACK", nullptr, nullptr, nullptr);
    SqliteManager::_held = false;
    SqliteManager::close();
}

bool SqliteTransaction::commit() {
    committed_ = begun_ && !sqlite3_get_autocommit(SqliteManager::_db) && execute(SqliteManager::_db, "COMMIT", true);
    return committed_;
}
