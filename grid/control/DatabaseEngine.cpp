// Connections and statements over the SQLite C library, and the one place
// where the engine's failures become the control's numbered errors.
#include "DatabaseEngine.h"

#include <Cellaro/Cellaro.h>

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace CellaroDatabase {

namespace {

std::string Described(const char* what, const char* engineMessage) {
    return std::string(what) + " (" + engineMessage + ")";
}

}  // namespace

QByteArray QuotedName(const QString& name) {
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

bool SameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i].unicode()) != fold(b[i].unicode())) return false;
    return true;
}

void CheckName(const QString& name, const char* what) {
    if (name.isEmpty() || name.contains(QChar(u'\0')))
        throw VbError(Cellaro::dbInvalidName, std::string(what) + " недопустимо: «" + name.toStdString() + "»");
}

// ---- Connection ---------------------------------------------------------------------

Connection::Connection(const QString& DataBaseName, OpenFor mode) : mode_(mode) {
    const bool save = mode == OpenFor::Save;
    // A missing file: the saves create it where they can, the loads fail.
    const std::int32_t noFile = save ? Cellaro::dbInvalidPath : Cellaro::dbFileNotFound;
    if (DataBaseName.isEmpty() || DataBaseName.contains(QChar(u'\0')))
        throw VbError(noFile, "Недопустимое имя файла базы данных");
    // An absolute path: neither ":memory:" nor a "file:" address, which the
    // engine would otherwise read specially. Built by hand, because Qt's file
    // classes take a name beginning with ':' for one of its resources.
    path_ = DataBaseName.startsWith(u'/') ? DataBaseName : QDir::currentPath() + u'/' + DataBaseName;
    const QByteArray name = QFile::encodeName(path_);
    const std::string shown = path_.toStdString();
    const auto noAccess = [&] {
        return VbError(Cellaro::dbNoPermission,
                       Described(("Нет доступа к файлу " + shown).c_str(), sqlite3_errstr(SQLITE_PERM)));
    };

    struct stat status {};
    bool existed = ::stat(name.constData(), &status) == 0;
    // A folder on the way that the user may not enter hides the file: that
    // is a permission to ask for, not a missing file.
    if (!existed && errno == EACCES) throw noAccess();
    // A folder, a pipe or a device is no database file (and reading a pipe
    // could wait for ever).
    if (existed && !S_ISREG(status.st_mode)) throw VbError(noFile, "Путь указывает не на файл: " + shown);
    if (save && !existed) {
        // Made here and only here, so that a failed save removes only what
        // it made: another program may create the file at any moment.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            created_ = ::fstat(fd, &status) == 0;
            createdDevice_ = status.st_dev;
            createdInode_ = status.st_ino;
            ::close(fd);
        } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
            throw noAccess();
        } else if (errno != EEXIST) {
            throw VbError(noFile, "Не удалось создать файл " + shown);
        }
        existed = !created_;
    }

    // The file exists now: even a save never lets the engine create one.
    const int flags = save ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        RemoveIfStillCreated();
        const std::int32_t number = existed ? Cellaro::dbNoPermission : noFile;
        throw VbError(number, Described(("Не удалось открыть файл " + shown).c_str(), message.c_str()));
    }
    sqlite3_busy_timeout(db_, LockWaitMilliseconds);
    // A file from elsewhere may carry a schema written to do harm: no writing
    // of the schema table by statements, no functions with side effects in it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

Connection::~Connection() {
    if (inTransaction_ && !committed_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    if (!committed_) RemoveIfStillCreated();
}

void Connection::RemoveIfStillCreated() {
    if (!created_) return;
    created_ = false;
    // Still the file made here, and still empty: nothing of another program
    // was committed into it (a committed database is never empty).
    struct stat status {};
    const QByteArray name = QFile::encodeName(path_);
    if (::lstat(name.constData(), &status) == 0 && status.st_dev == createdDevice_ &&
        status.st_ino == createdInode_ && status.st_size == 0)
        ::unlink(name.constData());
}

void Connection::Begin() {
    Execute(mode_ == OpenFor::Save ? "BEGIN IMMEDIATE" : "BEGIN", Cellaro::dbEngineError,
            "Не удалось начать работу с базой данных");
    inTransaction_ = true;
}

void Connection::Commit() {
    if (TransactionLost())
        Fail(sqlite3_errcode(db_), Cellaro::dbEngineError, "Изменения отменены ядром базы данных");
    Execute("COMMIT", Cellaro::dbEngineError, "Не удалось сохранить изменения");
    committed_ = true;
}

void Connection::Execute(const QByteArray& sql, std::int32_t number, const char* what) {
    Statement statement(*this, sql, number, what);
    const int rc = statement.Run();
    if (rc != SQLITE_DONE) Fail(rc, number, what);
}

void Connection::Fail(int rc, std::int32_t number, const char* what) const {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: number = Cellaro::dbNotADatabase; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: number = Cellaro::dbLocked; break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: number = Cellaro::dbNoPermission; break;
    case SQLITE_ERROR: break;  // the statement itself was refused: the caller's case
    default: number = Cellaro::dbEngineError; break;
    }
    throw VbError(number, Described(what, sqlite3_errmsg(db_)));
}

bool Connection::TransactionLost() const { return inTransaction_ && sqlite3_get_autocommit(db_); }

// ---- Statement ----------------------------------------------------------------------

Statement::Statement(Connection& db, const QByteArray& sql, std::int32_t number, const char* what)
    : db_(db), number_(number), what_(what) {
    const int rc = sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) db.Fail(rc, number, what);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::BindText(int index, const QByteArray& utf8) {
    sqlite3_bind_text(stmt_, index, utf8.isEmpty() ? "" : utf8.constData(), int(utf8.size()), SQLITE_STATIC);
}

void Statement::BindInt64(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

bool Statement::Next() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.Fail(rc, number_, what_);
}

int Statement::Run() {
    const int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    return rc;
}

void Statement::Reset() { sqlite3_reset(stmt_); }

int Statement::Type(int column) const { return sqlite3_column_type(stmt_, column); }
std::int64_t Statement::Int64(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Double(int column) const { return sqlite3_column_double(stmt_, column); }
QString Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

}  // namespace CellaroDatabase
