#include "core/SqliteTransaction.h"

#include "core/SqliteManager.h"
#include "engine/system/Log.h"

#include <sqlite3.h>

using namespace engine;

namespace {

bool execute(sqlite3* database, const char* statement) {
    if (sqlite3_exec(database, statement, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    logError("Error in SqliteTransaction (%s): %s", statement, sqlite3_errmsg(database));
    return false;
}

} // namespace

SqliteTransaction::SqliteTransaction() {
    SqliteManager::open();
    SqliteManager::_held = true;
    begun_ = execute(SqliteManager::_db, "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    // A failed write may have ended the transaction already, which SQLite does on a full disk or an I/O error.
    if (begun_ && !committed_ && !sqlite3_get_autocommit(SqliteManager::_db))
        execute(SqliteManager::_db, "ROLLBACK");
    SqliteManager::_held = false;
    SqliteManager::close();
}

bool SqliteTransaction::commit() {
    committed_ = begun_ && !sqlite3_get_autocommit(SqliteManager::_db) && execute(SqliteManager::_db, "COMMIT");
    return committed_;
}
