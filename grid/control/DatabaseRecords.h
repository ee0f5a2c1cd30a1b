#pragma once
// The records of a table, in the order of their rowid, written from and read
// into the cells of the grid widget.
#include "DatabaseEngine.h"
#include "DatabaseTable.h"

#include <QString>

#include <memory>
#include <vector>

class FlexGrid;

namespace CellaroDatabase {

// Writes grid rows into records: record k (in rowid order) takes data row
// firstRow + k. The statements are prepared at construction, where a failure
// is thrown; writing itself skips silently what the table refuses.
class RecordWriter {
public:
    // `fields` are the table's fields (to name its rowid); `written` the
    // names of the fields to write, one for each grid column of Write.
    RecordWriter(Connection& db, const QString& table, const std::vector<Field>& fields,
                 const std::vector<QString>& written);
    ~RecordWriter();

    // Makes the table hold exactly `rows` records (empty ones appended with
    // the texts, the last ones deleted) and writes the texts of `columns` of
    // grid rows firstRow .. firstRow + rows - 1 into them. A value or record
    // the table refuses is left as it was; only a failure that ends the
    // transaction is thrown, and VbError 5 for a text that UTF-8 cannot
    // hold unchanged (a lone UTF-16 surrogate).
    void Write(const FlexGrid& grid, qint32 firstRow, qint32 rows, const std::vector<qint32>& columns);

private:
    struct Statements;
    Connection& db_;
    std::unique_ptr<Statements> s_;
    std::vector<QByteArray> texts_;  // UTF-8 of the current row, bound while it is written

    void UpdateRecord(std::int64_t id);
    void InsertRecord();
    void UpdateEachField(std::int64_t id);
    // A step that failed: skipped when the table refused it, thrown when the
    // engine gave the transaction up.
    void Skip(int rc);
};

// Reads the named fields of every record, in rowid order.
class RecordReader {
public:
    RecordReader(Connection& db, const QString& table, const std::vector<Field>& fields,
                 const std::vector<QString>& read);
    ~RecordReader();

    std::int64_t Count();
    // Moves to the next record; false after the last.
    bool Next();
    // Field `i` of `read` in the current record as text: text as it is, whole
    // numbers in digits, real numbers with a decimal comma. VbError
    // dbInvalidUseOfNull for Null.
    QString Value(int i) const;

private:
    std::unique_ptr<Statement> count_;
    std::unique_ptr<Statement> select_;
    std::vector<QString> names_;
};

}  // namespace CellaroDatabase
