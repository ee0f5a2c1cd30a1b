// Writing grid rows into the records of a table and reading them back.
#include "DatabaseRecords.h"

#include "FlexGrid.h"
#include <PavoraCore/NumberText.h>

#include <Cellaro/Cellaro.h>

#include <sqlite3.h>

#include <algorithm>

namespace CellaroDatabase {

namespace {

constexpr const char* PrepareWrite = "Не удалось открыть записи таблицы";

// Joins the quoted names with ", ". For example, Name and Qty give "Name", "Qty". No names give an
// empty list.
QByteArray FieldList(const std::vector<QString>& names) {
    QByteArray list;
    for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + QuotedName(names[i]);
    return list;
}

}  // namespace

// ---- RecordWriter -------------------------------------------------------------------

struct RecordWriter::Statements {
    Statement ids;            // the records' rowids in order
    Statement deleteFrom;     // ?1: the first rowid to delete; it and every later one go
    Statement update;         // every written field of one record; ?n+1: rowid
    Statement insert;         // a record with every written field
    Statement insertEmpty;    // a record with no value
    // One statement for each written field, in the order of `written`, so that index i here
    // matches texts_[i] and parameter ?i+1 of update and insert.
    std::vector<std::unique_ptr<Statement>> updateField;  // one field of one record: ?1 value, ?2 rowid
};

RecordWriter::RecordWriter(Connection& db, const QString& table, const std::vector<Field>& fields,
                           const std::vector<QString>& written)
    : db_(db), texts_(written.size()) {
    const QByteArray t = QuotedName(table);
    const QByteArray id = RowIdName(fields, table);
    const auto n = int(written.size());
    QByteArray set, values;
    // Written field i becomes parameter ?i+1. For two fields a and b, update is SET "a" = ?1, "b"
    // = ?2 WHERE rowid = ?3 and insert takes VALUES (?1, ?2).
    for (int i = 0; i < n; ++i) {
        set += (i ? ", " : "") + QuotedName(written[std::size_t(i)]) + " = ?" + QByteArray::number(i + 1);
        values += (i ? ", ?" : "?") + QByteArray::number(i + 1);
    }
    const std::int32_t failed = Cellaro::dbEngineError;
    // Every statement is prepared here, so a table or field the engine cannot find throws
    // dbEngineError before any record changes. The braces leave updateField empty until the loop
    // below fills it.
    s_.reset(new Statements{
        Statement(db, "SELECT " + id + " FROM " + t + " ORDER BY " + id, failed, PrepareWrite),
        Statement(db, "DELETE FROM " + t + " WHERE " + id + " >= ?1", failed, PrepareWrite),
        Statement(db, "UPDATE " + t + " SET " + set + " WHERE " + id + " = ?" + QByteArray::number(n + 1), failed,
                  PrepareWrite),
        Statement(db, "INSERT INTO " + t + " (" + FieldList(written) + ") VALUES (" + values + ")", failed, PrepareWrite),
        Statement(db, "INSERT INTO " + t + " DEFAULT VALUES", failed, PrepareWrite),
        {}});
    for (const QString& name : written)
        s_->updateField.push_back(std::make_unique<Statement>(
            db, "UPDATE " + t + " SET " + QuotedName(name) + " = ?1 WHERE " + id + " = ?2", failed, PrepareWrite));
}

RecordWriter::~RecordWriter() = default;

void RecordWriter::Write(const FlexGrid& grid, qint32 firstRow, qint32 rows, const std::vector<qint32>& columns) {
    // All rowids are collected before anything is written, because deleting and inserting would
    // otherwise change what this walk sees. The Reset lets a later Write run the query again.
    std::vector<std::int64_t> ids;
    while (s_->ids.Next()) ids.push_back(s_->ids.Int64(0));
    s_->ids.Reset();

    const auto records = qint64(ids.size());
    // The rowids are in ascending order, so deleting from ids[rows] on removes exactly the
    // surplus. For example, 5 records and 3 rows delete ids[3] and ids[4]. A refused delete goes
    // to Skip and leaves those records in place.
    if (records > rows) {
        s_->deleteFrom.BindInt64(1, ids[std::size_t(rows)]);
        if (const int rc = s_->deleteFrom.Run(); rc != SQLITE_DONE) Skip(rc);
    }
    for (qint32 k = 0; k < rows; ++k) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString text = grid.TextMatrix(firstRow + k, columns[i]);
            // UTF-8 has no form for half a surrogate pair: such a text would
            // be stored changed, so the whole save is refused instead.
            if (!QStringView(text).isValidUtf16())
                throw VbError(VbError::InvalidCall,
                              "Текст ячейки (" + std::to_string(firstRow + k) + ", " + std::to_string(columns[i]) +
                                  ") содержит половину суррогатной пары UTF-16 и не может быть сохранен без искажения");
            // The UTF-8 bytes are kept in texts_ because BindText needs them alive until the
            // statement is reset, which Run does at its end.
            texts_[i] = text.toUtf8();
        }
        // Existing records are overwritten in rowid order and the rest are appended. With 2
        // records and 4 rows, rows 0 and 1 update and rows 2 and 3 insert.
        if (k < records)
            UpdateRecord(ids[std::size_t(k)]);
        else
            InsertRecord();
    }
}

// The texts are bound as ?1..?n and the rowid as ?n+1. If the whole-record update is refused, for
// example because one text breaks its field's CHECK, the fields are tried one by one so the others
// are still written.
void RecordWriter::UpdateRecord(std::int64_t id) {
    Statement& update = s_->update;
    for (std::size_t i = 0; i < texts_.size(); ++i) update.BindText(int(i) + 1, texts_[i]);
    update.BindInt64(int(texts_.size()) + 1, id);
    if (const int rc = update.Run(); rc != SQLITE_DONE) {
        Skip(rc);
        UpdateEachField(id);  // the values the table takes
    }
}

// If the full insert is refused, an empty record is inserted and then filled field by field
// through its new rowid. If even the empty insert is refused, for example by a NOT NULL field
// without a default, this grid row gets no record unless Skip throws.
void RecordWriter::InsertRecord() {
    Statement& insert = s_->insert;
    for (std::size_t i = 0; i < texts_.size(); ++i) insert.BindText(int(i) + 1, texts_[i]);
    if (const int rc = insert.Run(); rc != SQLITE_DONE) {
        Skip(rc);
        // An empty record, then the values the table takes.
        if (const int empty = s_->insertEmpty.Run(); empty != SQLITE_DONE) return Skip(empty);
        UpdateEachField(sqlite3_last_insert_rowid(db_.handle()));
    }
}

// Each field is updated alone. A refused field keeps its previous value, or its default in a
// record just inserted empty.
void RecordWriter::UpdateEachField(std::int64_t id) {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        Statement& update = *s_->updateField[i];
        update.BindText(1, texts_[i]);
        update.BindInt64(2, id);
        if (const int rc = update.Run(); rc != SQLITE_DONE) Skip(rc);
    }
}

void RecordWriter::Skip(int rc) {
    // The mask reduces an extended result code to its primary code, so SQLITE_CONSTRAINT_CHECK
    // counts as SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:  // a CHECK (a text longer than its field), NOT NULL, UNIQUE, a trigger
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_ERROR:
        // These refusals are skipped only while the transaction is still open. After the engine
        // has rolled back, and for any other code, Fail throws dbEngineError.
        if (!db_.TransactionLost()) return;
        break;
    default: break;
    }
    db_.Fail(rc, Cellaro::dbEngineError, "Не удалось записать записи");
}

// ---- RecordReader -------------------------------------------------------------------

RecordReader::RecordReader(Connection& db, const QString& table, const std::vector<Field>& fields,
                           const std::vector<QString>& read)
    : names_(read) {
    const QByteArray t = QuotedName(table);
    const QByteArray id = RowIdName(fields, table);
    const char* what = "Не удалось прочитать записи таблицы";
    // Both statements are prepared up front. The select orders by the name RowIdName returns, so a
    // field that is named rowid cannot take the place of the record order.
    count_ = std::make_unique<Statement>(db, "SELECT count(*) FROM " + t, Cellaro::dbEngineError, what);
    select_ = std::make_unique<Statement>(db, "SELECT " + FieldList(read) + " FROM " + t + " ORDER BY " + id,
                                          Cellaro::dbEngineError, what);
}

RecordReader::~RecordReader() = default;

// count(*) always yields exactly one row, so one step suffices. The reset lets Count run again,
// and inside the Load snapshot the number matches what select_ walks.
std::int64_t RecordReader::Count() {
    count_->Next();
    const std::int64_t count = count_->Int64(0);
    count_->Reset();
    return count;
}

bool RecordReader::Next() { return select_->Next(); }

// Whole numbers become decimal digits, so 42 gives "42". Reals go through TextFromNumber, and
// every other type is read by Text.
QString RecordReader::Value(int i) const {
    switch (select_->Type(i)) {
    case SQLITE_NULL:
        throw VbError(Cellaro::dbInvalidUseOfNull,
                      "Недопустимое использование Null (поле «" + names_[std::size_t(i)].toStdString() + "»)");
    case SQLITE_INTEGER: return QString::number(select_->Int64(i));
    case SQLITE_FLOAT: return QString::fromStdString(TextFromNumber(select_->Double(i)));
    default: return select_->Text(i);
    }
}

}  // namespace CellaroDatabase
