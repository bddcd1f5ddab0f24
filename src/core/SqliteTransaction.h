#pragma once

/// Gathers the database writes of one step of the game into one transaction: they reach the disk with one commit, and
/// all of them or none. The operations of `SqliteManager` that run while it lives share its connection. One at a time.
class SqliteTransaction {
public:
    SqliteTransaction();
    /// Undoes what was not committed.
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    /// To be called only when every write in it has succeeded. True when they are all on the disk; false, and none of
    /// them is stored, when the commit failed.
    [[nodiscard]] bool commit();

private:
    bool begun_ = false;
    bool committed_ = false;
};
