#pragma once
// The grid control's access to database files: SQLite through its C library,
// one private connection per call, so that a host's own database connections
// are never touched. Names reach SQL only quoted as identifiers and values
// only as bound parameters, so no name or text can change what a statement
// does. Failures are thrown as VbError with the numbers of
// Cellaro::DatabaseErrorConst and the engine's own message.
#include <PavoraCore/VbError.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace CellaroDatabase {

enum class OpenFor {
    Save,  // read-write; a missing file is created
    Load,  // read-only; a missing file is an error, never a new database
};

// How long a call waits for another connection's lock before it gives up.
constexpr int LockWaitMilliseconds = 2000;

// Name in double quotes with every embedded double quote doubled.
QByteArray QuotedName(const QString& name);

// Whether SQLite takes the two names as the same (ASCII letters without
// regard to case, everything else exactly).
bool SameName(const QString& a, const QString& b);

// A name the control refuses before the engine sees it: empty, or holding a
// NUL character (which would cut a statement short).
void CheckName(const QString& name, const char* what);

// One open database file. A Save connection runs its work in one write
// transaction (Begin/Commit); whatever is not committed is rolled back when
// the connection closes, and a file that the connection created is removed
// again, so a failed save leaves the disk as it was. A missing file is
// created exclusively before the engine opens it, and removed only while it
// is still that file and still empty: another program may create the same
// file meanwhile, or open the new one and commit its own tables into it.
// A path the user may not reach (a folder without search permission) is
// dbNoPermission, not a missing file.
class Connection {
public:
    Connection(const QString& DataBaseName, OpenFor mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Save: takes the write lock at once (waiting for another writer).
    // Load: a read snapshot, so that counting and reading agree.
    void Begin();
    void Commit();

    // Runs a statement without parameters or results.
    void Execute(const QByteArray& sql, std::int32_t number, const char* what);

    // Throws the engine's last failure (code `rc`) as the VbError of its
    // case: a lock or a file that is not a database by their own numbers,
    // otherwise `number`. `what` opens the description.
    [[noreturn]] void Fail(int rc, std::int32_t number, const char* what) const;
    // The engine rolled the transaction back by itself (disk full, I/O
    // error): nothing further may be written.
    bool TransactionLost() const;

    sqlite3* handle() const { return db_; }

private:
    void RemoveIfStillCreated();

    sqlite3* db_ = nullptr;
    OpenFor mode_;
    QString path_;
    // The file this connection created: its device and inode.
    bool created_ = false;
    std::uint64_t createdDevice_ = 0;
    std::uint64_t createdInode_ = 0;
    bool inTransaction_ = false;
    bool committed_ = false;
};

// One prepared statement; parameters are numbered from 1, result columns
// from 0.
class Statement {
public:
    Statement(Connection& db, const QByteArray& sql, std::int32_t number, const char* what);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds UTF-8 text; the bytes must stay alive until the statement is
    // reset. An empty text binds the empty string, never Null.
    void BindText(int index, const QByteArray& utf8);
    void BindInt64(int index, std::int64_t value);

    // Next row: true for a row, false when done; a failure is thrown.
    bool Next();
    // Runs a statement to its end and resets it; the engine's result code
    // (SQLITE_DONE on success).
    int Run();
    void Reset();

    // Column type (SQLITE_NULL, SQLITE_TEXT, ...) and values of the current row.
    int Type(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    QString Text(int column) const;

private:
    Connection& db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::int32_t number_;
    const char* what_;
};

}  // namespace CellaroDatabase
