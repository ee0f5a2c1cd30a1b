// LoadFromDatabase, LoadColumnFromDatabase and IsTableExist: a table's
// records into the grid's data cells, read-only and never creating a file.
#include "CellaroPrivate.h"
#include "DatabaseEngine.h"
#include "DatabaseRecords.h"
#include "DatabaseTable.h"

#include <algorithm>
#include <limits>

using namespace CellaroDatabase;

namespace {

// The records of the table, counted in a read snapshot (so that the walk
// meets the same ones); an empty table is an error before the grid changes.
std::int64_t CountRecords(RecordReader& reader, const QString& table) {
    const std::int64_t count = reader.Count();
    if (count == 0) throw VbError(Cellaro::dbNoCurrentRecord, "Нет текущей записи: таблица «" + table.toStdString() + "» пуста");
    return count;
}

qint32 RowsFor(qint32 fixedRows, std::int64_t records) {
    if (records > std::numeric_limits<qint32>::max() - std::int64_t(fixedRows))
        throw VbError(VbError::Overflow, "Переполнение");
    return qint32(fixedRows + records);
}

}  // namespace

void Cellaro::LoadFromDatabase(const QString& DataBaseName, const QString& TableName) {
    Connection db(DataBaseName, OpenFor::Load);
    db.Begin();
    const QString table = FindTable(db, TableName);
    const std::vector<Field> fields = Fields(db, table);
    std::vector<QString> names;
    for (const Field& field : fields) names.push_back(field.name);
    RecordReader reader(db, table, fields, names);
    const std::int64_t records = CountRecords(reader, table);

    FlexGrid& grid = *d->MSFlexGrid1;
    const qint32 rows = RowsFor(grid.FixedRows(), records);
    const qint32 cols = grid.FixedCols() + qint32(fields.size());
    // Both sizes are checked before either changes, so that a table too big
    // for the grid leaves it as it was.
    if (!FlexGrid::FitsCellLimit(rows, cols))
        throw VbError(VbError::InvalidCall, "Слишком много ячеек: таблица «" + table.toStdString() + "» (" +
                                                std::to_string(records) + " записей, " +
                                                std::to_string(fields.size()) + " полей) не уместится в сетке");
    setRows(rows);
    setCols(cols);
    const qint32 fixedCols = grid.FixedCols();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const qint32 c = fixedCols + qint32(i);
        setDataColName(c, fields[i].name);  // also the header in row 0
        setDataColSize(c, fields[i].size);
    }
    const auto count = int(fields.size());
    for (qint32 r = grid.FixedRows(); reader.Next(); ++r)
        for (int i = 0; i < count; ++i) grid.setTextMatrix(r, fixedCols + i, reader.Value(i));
    d->EditorFollowsCurrentCell();
}

void Cellaro::LoadColumnFromDatabase(const QString& DataBaseName, const QString& TableName, const QString& ColumnName,
                                     qint32 Column) {
    d->GridDataColumnEntry(Column);
    Connection db(DataBaseName, OpenFor::Load);
    db.Begin();
    const QString table = FindTable(db, TableName);
    const std::vector<Field> fields = Fields(db, table);
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return SameName(f.name, ColumnName); });
    if (field == fields.end())
        throw VbError(dbItemNotFound, "Поле «" + ColumnName.toStdString() + "» не найдено в таблице «" +
                                          table.toStdString() + "»");
    RecordReader reader(db, table, fields, {field->name});
    const std::int64_t records = CountRecords(reader, table);

    FlexGrid& grid = *d->MSFlexGrid1;
    const qint32 needed = RowsFor(grid.FixedRows(), records);
    if (grid.Rows() < needed) setRows(needed);  // never shrinks
    setDataColName(Column, ColumnName);
    setDataColSize(Column, field->size);
    for (qint32 r = grid.FixedRows(); reader.Next(); ++r) grid.setTextMatrix(r, Column, reader.Value(0));
    d->EditorFollowsCurrentCell();
}

bool Cellaro::IsTableExist(const QString& DataBaseName, const QString& TableName) {
    try {
        Connection db(DataBaseName, OpenFor::Load);
        FindTable(db, TableName);
        return true;
    } catch (const VbError&) {
        return false;  // no file, not a database, no such table: all a plain no
    }
}
