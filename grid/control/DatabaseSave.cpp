// SaveToDatabase and SaveColumnToDatabase: the grid's data cells into a
// table, in one transaction.
#include "CellaroPrivate.h"
#include "DatabaseEngine.h"
#include "DatabaseRecords.h"
#include "DatabaseTable.h"

#include <algorithm>

using namespace CellaroDatabase;

namespace {

// Writes grid columns `columns` (field `fields[i]` for columns[i]) of the
// data rows into the table: table and missing fields created first, then the
// records. Every error before the records rolls the whole save back.
void SaveFields(const FlexGrid& grid, const QString& DataBaseName, const QString& TableName,
                const std::vector<Field>& fields, const std::vector<qint32>& columns) {
    CheckName(TableName, "Имя таблицы");
    Connection db(DataBaseName, OpenFor::Save);
    db.Begin();
    const bool exists = HasTableExactly(db, TableName);
    std::vector<Field> layout = exists ? Fields(db, TableName) : std::vector<Field>();
    std::vector<Field> added;
    for (const Field& field : fields) {
        const bool present =
            std::any_of(layout.begin(), layout.end(), [&](const Field& f) { return f.name == field.name; });
        if (!present) added.push_back(field);
    }
    // A table whose record order no name reaches is refused before it is
    // created or changed.
    std::vector<Field> finalLayout = layout;
    finalLayout.insert(finalLayout.end(), added.begin(), added.end());
    RowIdName(finalLayout, TableName);
    if (exists) {
        for (const Field& field : added) {
            AddField(db, TableName, field, layout);
            layout.push_back(field);
        }
    } else {
        CreateTable(db, TableName, fields);
        layout = fields;
    }

    std::vector<QString> names;
    for (const Field& field : fields) names.push_back(field.name);
    RecordWriter writer(db, TableName, layout, names);
    writer.Write(grid, grid.FixedRows(), grid.Rows() - grid.FixedRows(), columns);
    db.Commit();
}

bool HasDataCells(const FlexGrid& grid) {
    return grid.Cols() - grid.FixedCols() >= 1 && grid.Rows() - grid.FixedRows() >= 1;
}

}  // namespace

void Cellaro::SaveToDatabase(const QString& DataBaseName, const QString& TableName) {
    const FlexGrid& grid = *d->MSFlexGrid1;
    if (!HasDataCells(grid)) return;

    std::vector<qint32> columns;
    std::vector<Field> fields;
    for (qint32 c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const std::size_t entry = d->GridDataColumnEntry(c);
        // A header in row 0 names its column.
        const QString header = grid.FixedRows() > 0 ? grid.TextMatrix(0, c) : QString();
        if (!header.isEmpty()) d->DataColNames[entry] = header;
        columns.push_back(c);
        fields.push_back({d->DataColNames[entry], d->DataColSizes[entry]});
    }
    // Two columns of one name would write into one field, the last one's
    // texts winning: refused, as a new table with them would be.
    CheckDistinct(fields);
    SaveFields(grid, DataBaseName, TableName, fields, columns);
}

void Cellaro::SaveColumnToDatabase(const QString& DataBaseName, const QString& TableName, qint32 Column) {
    const FlexGrid& grid = *d->MSFlexGrid1;
    if (!HasDataCells(grid)) return;

    const std::size_t entry = d->GridDataColumnEntry(Column);
    const QString header = grid.FixedRows() > 0 ? grid.TextMatrix(0, Column) : QString();
    if (!header.isEmpty()) d->DataColNames[entry] = header;
    SaveFields(grid, DataBaseName, TableName, {{d->DataColNames[entry], d->DataColSizes[entry]}}, {Column});
}
