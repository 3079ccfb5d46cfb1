/*
 * Keeps a map of typed values in one SQLite table, reading it whole and writing chosen keys in one
 * transaction. The constructor opens the file and, unless it is only to be read, checks its
 * integrity and makes the table that `Read` and `Write` use. A `Statement` lives for one scope or
 * expression and is finalized at its end. Errors pass through `Check`, which throws a `Failure`
 * whose kind lets the caller choose between replacing the file, trying again and giving up.
 */
#include "engine/platform/PrefsDatabase.h"

#include <sqlite3.h>

#include "engine/platform/WebRequest.h"

namespace Engine {
namespace {

using Kind = PrefsDatabase::Failure::Kind;

constexpr int OpeningPatienceMilliseconds = 5000;

// Whatever is neither damage nor a lock held elsewhere, such as a full disk (SQLITE_FULL), counts
// as unwritable.
Kind KindOf(int status) {
    switch (status) {
        case SQLITE_ERROR:  // Our statements are sound, so the table is not ours.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Kind::Damaged;
        case SQLITE_BUSY: return Kind::Busy;
        default: return Kind::Unwritable;
    }
}

}  // namespace

class PrefsDatabase::Statement {
public:
    Statement(PrefsDatabase& database, const char* sql) : _database(database) {
        _database.Check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    /// True while it yields a row.
    bool Step() { return _database.Check(sqlite3_step(_statement)) == SQLITE_ROW; }

    // Parameters count from 1. An empty value binds nothing, and SQLite takes an unbound parameter
    // as NULL.
    Statement& Bind(int parameter, const PrefValue& value) {
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(_statement, parameter, *integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            sqlite3_bind_double(_statement, parameter, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive this call.
            sqlite3_bind_text64(_statement, parameter, text->data(), text->size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
        }
        return *this;
    }

    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(_statement, column);
        // The bytes are counted after the text is fetched, since fetching may convert the column
        // and change its length.
        return {text, text + sqlite3_column_bytes(_statement, column)};
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(_statement, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(_statement, column);
            case SQLITE_TEXT: return Text(column);
            // NULL and blobs both come out as the empty alternative.
            default: return {};
        }
    }

private:
    PrefsDatabase& _database;
    sqlite3_stmt* _statement = nullptr;
};

// In the URI, "/a b/prefs.db" becomes "file:%2Fa%20b%2Fprefs.db", which SQLite decodes again.
// Unencoded, a "?" or "#" in a folder name would end the path early.
PrefsDatabase::PrefsDatabase(const std::string& file, Access access) {
    // Only as "immutable" can the file be read in a folder where its companion files cannot be made.
    const std::string uri =
        "file:" + PercentEncode(file) + (access == Access::ReadOnly ? "?immutable=1" : "");
    const int mode =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // A failed opening usually yields a connection too. Owning it before the check lets `Check`
    // read its message and still has it closed when that throws.
    _connection.reset(connection);
    Check(status);
    if (access == Access::ReadOnly) return;

    sqlite3_busy_timeout(connection, OpeningPatienceMilliseconds);
    // A sound file yields the single row "ok"; otherwise the rows describe the problems.
    if (Statement check(*this, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
        throw Failure(Kind::Damaged, "it fails its integrity check");
    }
    // Busy means that another process is making this very change, which holds for the file.
    const int switched = sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (switched != SQLITE_BUSY) Check(switched);
    // In WAL mode, NORMAL does not sync at each commit: a power cut may lose the latest ones but
    // leaves the file consistent. The value column has no type, so integers, reals and text keep
    // the type they were bound with.
    Execute("PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PrefValues PrefsDatabase::Read() {
    PrefValues values;
    for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PrefsDatabase::Write(const std::set<std::string>& keys, const PrefValues& values,
                          int patienceMilliseconds) {
    sqlite3_busy_timeout(_connection.get(), patienceMilliseconds);
    // IMMEDIATE takes the write lock at once, so a busy file shows here, before any key is
    // written. It stands outside the `try` because a failed BEGIN leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                Statement(*this, "REPLACE INTO prefs(key, value) VALUES(?, ?)")
                    .Bind(1, key)
                    .Bind(2, found->second)
                    .Step();
            } else {
                Statement(*this, "DELETE FROM prefs WHERE key = ?").Bind(1, key).Step();
            }
        }
        Execute("COMMIT");
    } catch (const Failure&) {
        // Without this the transaction could stay open and make the next BEGIN fail. Its own
        // status is ignored, as the first failure is the one to report.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

// The message is that of the connection's latest call, so the status must be checked before
// another call is made on it.
int PrefsDatabase::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    throw Failure(KindOf(status), sqlite3_errmsg(_connection.get()));
}

void PrefsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

}  // namespace Engine
