#pragma once

#include <string>

struct sqlite3_stmt;

/// One statement on the word database, from opening the file to closing it. One that could not be prepared has no
/// rows and doesn't complete. For `SqliteManager`, one at a time.
class Query {
public:
    /// Binds the integers and texts in their order.
    template <class... Values>
    explicit Query(const std::string& sql, const Values&... values) {
        prepare(sql);
        (bind(values), ...);
    }
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool isPrepared() const { return statement_ != nullptr; }
    /// Moves to the next row, if there is one.
    bool next();
    /// Of the current row. NULL reads as 0 and as the empty text.
    int integer(int column) const;
    std::string text(int column) const;

    /// Runs a statement that writes, and tells whether it completed.
    bool run();
    /// Runs further statements on the same connection, unless something has failed before.
    bool runScript(const std::string& script);
    int changedRows() const;
    /// Whether what it writes is on the disk once it completes, as it runs outside a transaction.
    bool storesAtOnce() const;

    bool hasFailed() const { return failed_; }
    /// SQLite's words for the failure.
    const char* error() const;
    /// SQLite's primary result code of the failure.
    int errorCode() const;

private:
    void prepare(const std::string& sql);
    void bind(long long value);
    void bind(const char* value);

    sqlite3_stmt* statement_ = nullptr;
    int boundValues_ = 0;
    bool failed_ = false;
};
