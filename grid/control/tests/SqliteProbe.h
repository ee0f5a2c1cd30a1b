#pragma once
// The tests' own look into a database file, straight through SQLite, so that
// what the grid control wrote is checked by the engine and not by the
// control's code.
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

class SqliteProbe {
public:
    explicit SqliteProbe(const QString& path, bool create = true) {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK)
            throw std::runtime_error("probe cannot open " + path.toStdString());
    }
    ~SqliteProbe() { sqlite3_close_v2(db_); }
    SqliteProbe(const SqliteProbe&) = delete;
    SqliteProbe& operator=(const SqliteProbe&) = delete;

    // Runs statements; throws with the engine's message on failure.
    void exec(const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in " + sql.toStdString());
        }
    }
    // Result code of one statement (SQLITE_OK or the failure).
    int tryExec(const QString& sql) { return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

    // The rows of a query, each row's values joined with "|", Null as "∅".
    QStringList rows(const QString& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql.toStdString());
        QStringList result;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList values;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                values << (sqlite3_column_type(stmt, i) == SQLITE_NULL
                               ? QStringLiteral("∅")
                               : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
            result << values.join('|');
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql.toStdString());
        return result;
    }

    // Field names and declared types of a table: "name TYPE".
    QStringList layout(const QString& table) {
        QString quoted = table;
        quoted.replace('\'', "''");
        return rows("SELECT name || ' ' || type FROM pragma_table_info('" + quoted + "') ORDER BY cid");
    }

    // Names of the tables, in name order.
    QStringList tables() { return rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); }

private:
    sqlite3* db_ = nullptr;
};
